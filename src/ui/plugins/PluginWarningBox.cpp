/*
 * Runs a modal box in its own event loop, so the caller resumes only after the user dismisses it.
 */
#include "ui/plugins/PluginWarningBox.hpp"

#include "ui/widgets/DialogUtils.hpp"

#include <QMessageBox>

void show_plugin_warning(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    DialogUtils::make_room_for_title(box);
    box.exec();
}
