/*
 * Runs a catalog install through the manager and turns a failure into a warning box, leaving the
 * caller only a return code to check.
 */
#include "ui/folder_structure/FolderStructurePluginInstallFlow.hpp"

#include "folder_structures/FolderStructurePluginManager.hpp"
#include "ui/plugins/PluginWarningBox.hpp"

#include <QCoreApplication>

namespace {

constexpr const char* kContext = "FolderStructurePluginInstallFlow";

void show_install_failed(QWidget* parent, const std::string& message)
{
    // A failure without a message still gets a readable text: the generic sentence stands in for
    // an empty one.
    const QString text = message.empty()
                             ? QCoreApplication::translate("FolderStructurePluginInstallFlow", "Failed to install folder-structure plugin.")
                             : QString::fromStdString(message);
    show_plugin_warning(parent, QCoreApplication::translate("FolderStructurePluginInstallFlow", "Install failed"), text);
}

} // namespace

int install_folder_structure_plugin_from_catalog(QWidget* parent,
                                                 const std::shared_ptr<FolderStructurePluginManager>& manager,
                                                 const std::string& plugin_id)
{
    // A null manager or an empty id ends here, before install() is called; the empty message
    // selects the generic text.
    if (!manager || plugin_id.empty()) {
        show_install_failed(parent, {});
        return 2;
    }
    FolderStructurePluginInstallError error;
    if (manager->install(plugin_id, &error)) return 0;
    show_install_failed(parent, error.message);
    return 2;
}
