#pragma once

#include <QString>

#include <string>

class QWidget;

// The common error box of every window.
namespace DialogUtils {

// A modal critical box titled "Error" with one OK button; returns when it is
// closed. The message is shown as plain text, so markup inside an exception
// text is never interpreted.
void show_error_dialog(QWidget* parent, const std::string& message);

// The text of a menu entry or button that opens a window, as that window's
// title: the ellipsis that promises a further step ("...", "…") and the
// blanks before it are dropped.
QString window_title(const QString& menu_text);

} // namespace DialogUtils
