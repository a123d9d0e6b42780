#pragma once

#include "folder_structures/FolderStructurePluginCatalogEntry.hpp"
#include "plugin_packages/PluginPackageFetcher.hpp"

#include <filesystem>
#include <string>
#include <vector>

// Downloads the folder-structure catalog into its cache file and the
// packages it names into the package cache, both below one download folder.
class FolderStructurePluginCatalogFetcher {
public:
    FolderStructurePluginCatalogFetcher(std::filesystem::path download_directory,
                                        PluginPackageFetcher::DownloadFunction download);
    FolderStructurePluginCatalogFetcher(std::filesystem::path download_directory,
                                        PluginPackageFetcher::DownloadFunction download, PluginTransferLimits limits);

    // download directory / "catalog" / "folder-structure-plugin-catalog.json"
    static std::filesystem::path catalog_cache_path(const std::filesystem::path& download_directory);

    std::vector<FolderStructurePluginCatalogEntry> fetch_catalog_entries(const std::string& url,
                                                                         std::string* error) const;
    bool fetch_package_archive(const FolderStructurePluginCatalogEntry& entry, std::filesystem::path* archive_path,
                               std::string* error) const;

private:
    std::filesystem::path download_directory_;
    PluginPackageFetcher package_fetcher_;
};
