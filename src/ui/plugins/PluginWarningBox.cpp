#include "ui/plugins/PluginWarningBox.hpp"

#include <QMessageBox>

void show_plugin_warning(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
