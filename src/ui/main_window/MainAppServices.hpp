#pragma once

#include <memory>

class FolderStructurePluginManager;
class StoragePluginManager;

// The services a main window is built with. A member left empty gets the
// window's own default over its data folder; tests hand in their own (a
// manager that fails its installs, one that counts its calls) through the
// same constructor the application uses.
struct MainAppServices {
    // Null: the real manager over the data folder, with the trusted keys
    // configured in config.ini.
    std::shared_ptr<StoragePluginManager> storage_plugins;
    // Null: the real manager over the data folder, with the trusted keys
    // configured in config.ini. Shared with the categorization service's
    // profile provider and the plugins dialog.
    std::shared_ptr<FolderStructurePluginManager> folder_structure_plugins;
};
