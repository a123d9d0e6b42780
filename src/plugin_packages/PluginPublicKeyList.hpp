#pragma once

#include "plugin_packages/FolderStructurePluginPublicKey.hpp"

#include <string>
#include <vector>

// Lists of trusted signing keys written as text: entries of a key id, ":"
// and the 32-byte key in Base64 (or Base64url), separated by "," or ";".
class PluginPublicKeyList {
public:
    // The keys in the order of the text; an entry without ":", with a blank
    // side, or whose key does not decode to 32 bytes is skipped silently.
    static std::vector<FolderStructurePluginPublicKey> parse(const std::string& text);

    // The folder-structure keys built into this program (the build setting
    // TESSARY_FOLDER_STRUCTURE_PLUGIN_KEYS; empty unless the build names some).
    static std::vector<FolderStructurePluginPublicKey> default_folder_structure_keys();

    // The keys of the config.ini key "FolderStructurePluginTrustedKeys"
    // (section "Settings") of the settings file at `config_path`; empty when
    // the file or key is missing or yields no key. The value is never logged.
    static std::vector<FolderStructurePluginPublicKey> configured_folder_structure_keys(
        const std::string& config_path);

    // The storage plugin keys built into this program (the build setting
    // TESSARY_STORAGE_PLUGIN_KEYS; empty unless the build names some).
    static std::vector<FolderStructurePluginPublicKey> default_storage_keys();
    // The keys of the config.ini key "StoragePluginTrustedKeys" (section
    // "Settings"), read as the folder-structure key is. Never logged.
    static std::vector<FolderStructurePluginPublicKey> configured_storage_keys(const std::string& config_path);
};

// The built-in folder-structure key list.
std::vector<FolderStructurePluginPublicKey> default_folder_structure_plugin_public_keys();
