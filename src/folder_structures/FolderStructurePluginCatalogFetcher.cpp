/*
 * Binds the general package fetcher to the folder-structure catalog, giving it the cache location
 * and translating catalog entries into package sources.
 */
#include "folder_structures/FolderStructurePluginCatalogFetcher.hpp"

#include "folder_structures/FolderStructurePluginCatalog.hpp"

namespace fs = std::filesystem;

FolderStructurePluginCatalogFetcher::FolderStructurePluginCatalogFetcher(
    fs::path download_directory, PluginPackageFetcher::DownloadFunction download)
    : FolderStructurePluginCatalogFetcher(std::move(download_directory), std::move(download), PluginTransferLimits{})
{
}

// download_directory_ is declared first and therefore copied before the parameter is moved into
// the package fetcher.
FolderStructurePluginCatalogFetcher::FolderStructurePluginCatalogFetcher(
    fs::path download_directory, PluginPackageFetcher::DownloadFunction download, PluginTransferLimits limits)
    : download_directory_(download_directory), package_fetcher_(std::move(download_directory), std::move(download), limits)
{
}

// Static, so that the manager can read the cached catalog at start-up without a download.
fs::path FolderStructurePluginCatalogFetcher::catalog_cache_path(const fs::path& download_directory)
{
    return download_directory / "catalog" / "folder-structure-plugin-catalog.json";
}

// An empty list stands for a failed download, unreadable text and a catalog without entries alike;
// the error text tells them apart. It can also be set beside a non-empty list when single entries
// were dropped.
std::vector<FolderStructurePluginCatalogEntry> FolderStructurePluginCatalogFetcher::fetch_catalog_entries(
    const std::string& url, std::string* error) const
{
    if (url.empty()) {
        if (error) *error = "No folder-structure plugin catalog URL is configured.";
        return {};
    }
    const auto text = package_fetcher_.fetch_text(url, catalog_cache_path(download_directory_), error);
    if (!text) return {};
    return load_folder_structure_plugin_catalog_entries_from_json(*text, error);
}

bool FolderStructurePluginCatalogFetcher::fetch_package_archive(const FolderStructurePluginCatalogEntry& entry,
                                                                fs::path* archive_path, std::string* error) const
{
    // Filled by position: id, version, address, checksum.
    const PluginPackageSource source{entry.id, entry.version, entry.package_download_url, entry.package_sha256};
    return package_fetcher_.fetch_package_archive(source, archive_path, error);
}
