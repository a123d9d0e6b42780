#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class FolderStructurePluginDialog;
class FolderStructurePluginManager;
class QTabWidget;
class StoragePluginDialog;
class StoragePluginManager;

// The plugin manager window: the folder-structure plugin dialog and the
// storage plugin dialog as its two tabs. Each page is a whole dialog shown as
// a plain child widget; closing either page closes the window with the same
// result.
class PluginsDialog : public QDialog {
public:
    PluginsDialog(std::shared_ptr<FolderStructurePluginManager> folder_structure_plugins,
                  std::shared_ptr<StoragePluginManager> storage_plugins, QWidget* parent = nullptr);

    void add_plugin_tab(QDialog* dialog, const QString& title);

    QTabWidget* tabs() const { return tabs_; }
    FolderStructurePluginDialog* folder_structure_page() const { return folder_structure_page_; }
    StoragePluginDialog* storage_page() const { return storage_page_; }

private:
    QTabWidget* tabs_ = nullptr;
    FolderStructurePluginDialog* folder_structure_page_ = nullptr;
    StoragePluginDialog* storage_page_ = nullptr;
};
