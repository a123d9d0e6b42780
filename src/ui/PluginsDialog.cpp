/*
 * Shares ownership of both plugin managers, so they stay alive at least as long as the dialog.
 */
#include "ui/PluginsDialog.hpp"

#include "folder_structures/FolderStructurePluginManager.hpp"
#include "storage/StoragePluginManager.hpp"

PluginsDialog::PluginsDialog(std::shared_ptr<FolderStructurePluginManager> folder_structure_plugins,
                             std::shared_ptr<StoragePluginManager> storage_plugins, QWidget* parent)
    : QDialog(parent),
      folder_structure_plugins_(std::move(folder_structure_plugins)),
      storage_plugins_(std::move(storage_plugins))
{
}

int PluginsDialog::exec()
{
    // Sets the stored result too, so result() matches the returned value.
    setResult(QDialog::Rejected);
    return QDialog::Rejected;
}
