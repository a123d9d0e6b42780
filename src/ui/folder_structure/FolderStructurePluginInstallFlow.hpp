#pragma once

#include <memory>
#include <string>

class FolderStructurePluginManager;
class QWidget;

// Installs (or updates) one plugin of the remote catalog on the calling
// thread, which it blocks until the download and the install have ended.
// Returns 0 when the plugin was installed; 2 when it failed, after a warning
// box over `parent` has said why. The caller shows any success message.
int install_folder_structure_plugin_from_catalog(QWidget* parent,
                                                 const std::shared_ptr<FolderStructurePluginManager>& manager,
                                                 const std::string& plugin_id);
