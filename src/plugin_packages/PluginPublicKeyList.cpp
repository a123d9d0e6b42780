/*
 * Reads signing keys from text, which comes either from a build setting or from the settings file.
 * The other functions only choose the text and hand it to parse, so built-in and configured keys
 * follow the same format and the same skipping of bad entries. The built-in and configured lists
 * are returned separately and are not merged here.
 */
#include "plugin_packages/PluginPublicKeyList.hpp"

#include "config/IniConfig.hpp"
#include "config/TextEncoding.hpp"
#include "plugin_packages/PluginPackageSignature.hpp"

#include <algorithm>

#ifndef TESSARY_FOLDER_STRUCTURE_PLUGIN_KEYS
#define TESSARY_FOLDER_STRUCTURE_PLUGIN_KEYS ""
#endif
#ifndef TESSARY_STORAGE_PLUGIN_KEYS
#define TESSARY_STORAGE_PLUGIN_KEYS ""
#endif

std::vector<FolderStructurePluginPublicKey> PluginPublicKeyList::parse(const std::string& text)
{
    std::string joined = text;
    std::replace(joined.begin(), joined.end(), ';', ',');
    std::vector<FolderStructurePluginPublicKey> keys;
    std::size_t start = 0;
    // "<=" is deliberate: text ending in a separator makes start equal to the size, where substr
    // still works and gives an empty entry that is skipped. After the last entry start is size +
    // 1, which ends the loop.
    while (start <= joined.size()) {
        const std::size_t comma = joined.find(',', start);
        const std::size_t end = comma == std::string::npos ? joined.size() : comma;
        const std::string entry = TextEncoding::trim_ascii(std::string_view(joined).substr(start, end - start));
        start = end + 1;
        // The first colon divides the entry, so a key id cannot contain one; neither Base64
        // alphabet uses it.
        const std::size_t colon = entry.find(':');
        if (entry.empty() || colon == std::string::npos) continue;
        const std::string id = TextEncoding::trim_ascii(std::string_view(entry).substr(0, colon));
        const std::string key_text = TextEncoding::trim_ascii(std::string_view(entry).substr(colon + 1));
        if (id.empty() || key_text.empty()) continue;
        auto bytes = decode_base64_strict(key_text, false);
        // The alphabets differ in only two characters, so a key using neither decodes on the first
        // attempt. The second one serves keys written with "-" or "_".
        if (!bytes || bytes->size() != 32) bytes = decode_base64_strict(key_text, true);
        // The length must be settled before the copy below, which does no bounds check of its own.
        if (!bytes || bytes->size() != 32) continue;
        FolderStructurePluginPublicKey key;
        key.key_id = id;
        std::copy(bytes->begin(), bytes->end(), key.key.begin());
        keys.push_back(std::move(key));
    }
    return keys;
}

std::vector<FolderStructurePluginPublicKey> PluginPublicKeyList::default_folder_structure_keys()
{
    return parse(TESSARY_FOLDER_STRUCTURE_PLUGIN_KEYS);
}

std::vector<FolderStructurePluginPublicKey> PluginPublicKeyList::configured_folder_structure_keys(
    const std::string& config_path)
{
    IniConfig config;
    if (config_path.empty() || !config.load(config_path)) return {};
    return parse(config.getValue("Settings", "FolderStructurePluginTrustedKeys", ""));
}

std::vector<FolderStructurePluginPublicKey> PluginPublicKeyList::default_storage_keys()
{
    return parse(TESSARY_STORAGE_PLUGIN_KEYS);
}

std::vector<FolderStructurePluginPublicKey> PluginPublicKeyList::configured_storage_keys(const std::string& config_path)
{
    IniConfig config;
    if (config_path.empty() || !config.load(config_path)) return {};
    return parse(config.getValue("Settings", "StoragePluginTrustedKeys", ""));
}

std::vector<FolderStructurePluginPublicKey> default_folder_structure_plugin_public_keys()
{
    return PluginPublicKeyList::default_folder_structure_keys();
}
