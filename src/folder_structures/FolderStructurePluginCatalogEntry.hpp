#pragma once

#include <string>

// One plugin of the folder-structure catalog, also an element of the
// manager's list of catalog and installed plugins.
struct FolderStructurePluginCatalogEntry {
    std::string id{};
    std::string name{};
    std::string description{};
    std::string version{};
    std::string package_download_url{};  // empty: no package published yet
    std::string package_sha256{};        // empty exactly when the URL is
};
