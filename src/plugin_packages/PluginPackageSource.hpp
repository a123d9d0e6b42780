#pragma once

#include <string>

// What one package fetch needs: the plugin id and version (the two folder
// levels of the archive cache), the archive's URL and its expected SHA-256
// (hex; white space and letter case do not matter).
struct PluginPackageSource {
    std::string id;
    std::string version;
    std::string package_download_url;
    std::string package_sha256;
};
