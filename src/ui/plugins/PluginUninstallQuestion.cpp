/*
 * Builds the question, runs it in its own event loop and turns the button pressed into a bool.
 */
#include "ui/plugins/PluginUninstallQuestion.hpp"

#include "ui/widgets/DialogUtils.hpp"

#include <QCoreApplication>
#include <QMessageBox>

bool confirm_plugin_uninstall(QWidget* parent, const QString& plugin_name)
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("PluginsDialog", "Uninstall plugin"),
                    QCoreApplication::translate("PluginsDialog", "Uninstall the plugin %1?").arg(plugin_name),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    DialogUtils::make_room_for_title(box);
    // Escape or the window's close button counts as No, so only an explicit Yes returns true.
    return box.exec() == QMessageBox::Yes;
}
