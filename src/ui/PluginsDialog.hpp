#pragma once

#include <QDialog>

#include <memory>

class FolderStructurePluginManager;
class StoragePluginManager;

// The plugin manager window (folder-structure and storage plugins). Not
// built yet: running it closes at once as cancelled.
class PluginsDialog : public QDialog {
public:
    PluginsDialog(std::shared_ptr<FolderStructurePluginManager> folder_structure_plugins,
                  std::shared_ptr<StoragePluginManager> storage_plugins, QWidget* parent = nullptr);

    int exec() override;

private:
    std::shared_ptr<FolderStructurePluginManager> folder_structure_plugins_;
    std::shared_ptr<StoragePluginManager> storage_plugins_;
};
