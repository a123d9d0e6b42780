#pragma once

#include <QString>

#include <string>

class QMessageBox;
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

// The width a window needs for its title in a title bar: the window manager
// shows it with the application's name, often in bold, beside the window's
// icon and buttons.
int title_bar_width(const QWidget& window);

// Widens a message box whose short text would cut its title.
void make_room_for_title(QMessageBox& box);

} // namespace DialogUtils
