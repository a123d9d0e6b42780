#pragma once

#include <string>

// The plugin site of this build (the build setting TESSARY_PLUGIN_SITE): the
// catalogs, the plugin pages and the publisher host the plugin dialogs show
// all come from it.
class PluginSite {
public:
    // "https://…" without a trailing "/".
    static std::string base_url();
    // The host of the base address, as the dialogs name the publisher.
    static std::string publisher_host();
    // base + "/plugins/" + slug + "/".
    static std::string page_url(const std::string& slug);
    // The folder-structure catalog endpoint built in (the build setting
    // TESSARY_FOLDER_STRUCTURE_PLUGIN_CATALOG_DEFAULT_URL, by default on the
    // plugin site).
    static std::string default_folder_structure_catalog_url();
    // The storage plugin catalog endpoint built in (the build setting
    // TESSARY_STORAGE_PLUGIN_CATALOG_DEFAULT_URL, by default on the plugin
    // site).
    static std::string default_storage_catalog_url();
};
