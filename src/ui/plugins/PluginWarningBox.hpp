#pragma once

#include <QString>

class QWidget;

// The warning box of the plugin dialogs: modal to `parent`, one OK button,
// the text shown as plain text (error texts carry file names, URLs and
// catalog data, none of which may be read as markup).
void show_plugin_warning(QWidget* parent, const QString& title, const QString& text);
