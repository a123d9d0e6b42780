/*
 * Builds the addresses of the plugin site from build settings, each with a default that applies
 * only when the build defines none. The page address and publisher host are derived from base_url,
 * while the catalog addresses are complete literals fixed at compile time.
 */
#include "plugin_packages/PluginSite.hpp"

#include <QString>
#include <QUrl>

#ifndef TESSARY_PLUGIN_SITE
#define TESSARY_PLUGIN_SITE "https://downloads.tessary.invalid"
#endif
#ifndef TESSARY_FOLDER_STRUCTURE_PLUGIN_CATALOG_DEFAULT_URL
// Joined by the compiler from adjacent string literals, so a TESSARY_PLUGIN_SITE set by the build
// must be a quoted literal; changing it moves this default too.
#define TESSARY_FOLDER_STRUCTURE_PLUGIN_CATALOG_DEFAULT_URL TESSARY_PLUGIN_SITE "/api/plugins/folder-structures/catalog/"
#endif
#ifndef TESSARY_STORAGE_PLUGIN_CATALOG_DEFAULT_URL
#define TESSARY_STORAGE_PLUGIN_CATALOG_DEFAULT_URL TESSARY_PLUGIN_SITE "/download/plugins/storage/catalog.json"
#endif

std::string PluginSite::base_url()
{
    std::string base = TESSARY_PLUGIN_SITE;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

std::string PluginSite::publisher_host()
{
    return QUrl(QString::fromStdString(base_url())).host().toStdString();
}

std::string PluginSite::page_url(const std::string& slug)
{
    // Relies on base_url() having removed trailing slashes, so that just one stands before
    // "plugins".
    return base_url() + "/plugins/" + slug + "/";
}

std::string PluginSite::default_folder_structure_catalog_url()
{
    return TESSARY_FOLDER_STRUCTURE_PLUGIN_CATALOG_DEFAULT_URL;
}

std::string PluginSite::default_storage_catalog_url()
{
    return TESSARY_STORAGE_PLUGIN_CATALOG_DEFAULT_URL;
}
