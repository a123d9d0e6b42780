/*
 * Fetches storage plugin data in three steps of growing detail: the catalog, one plugin's remote
 * manifest, then its package archive. Transfers go through the shared fetcher, while this code
 * picks the cache paths, refuses unusable input before any download and parses what arrives.
 * Manifest ids double as folder names, so they are checked before a path is built from them.
 * Failures leave their reason in the caller's error string.
 */
#include "storage/StoragePluginPackageFetcher.hpp"

#include "config/TextConversions.hpp"
#include "plugin_packages/PluginPlatform.hpp"

namespace {

using text_conversions::fail;

} // namespace

StoragePluginPackageFetcher::StoragePluginPackageFetcher(std::filesystem::path download_directory,
                                                         PluginPackageFetcher::DownloadFunction download)
    : download_directory_(download_directory), fetcher_(std::move(download_directory), std::move(download))
{
}

std::filesystem::path StoragePluginPackageFetcher::catalog_cache_path(const std::filesystem::path& download_directory)
{
    return download_directory / "catalog" / "storage-plugin-catalog.json";
}

std::filesystem::path StoragePluginPackageFetcher::manifest_cache_path(const std::filesystem::path& download_directory,
                                                                       const StoragePluginManifest& manifest)
{
    return download_directory / manifest.id / "remote-manifest.json";
}

std::vector<StoragePluginManifest> StoragePluginPackageFetcher::fetch_catalog_manifests(const std::string& catalog_url,
                                                                                        std::string* error) const
{
    if (catalog_url.empty()) {
        fail(error, "No plugin catalog URL is configured.");
        return {};
    }
    const auto text = fetcher_.fetch_text(catalog_url, catalog_cache_path(download_directory_), error);
    if (!text) return {};
    // Error may be set although the list is not empty, since valid entries survive a bad
    // neighbour; an empty list alone does not tell failure from an empty catalog.
    return load_storage_plugin_manifests_from_json(*text, error);
}

std::optional<StoragePluginManifest> StoragePluginPackageFetcher::fetch_remote_manifest(
    const StoragePluginManifest& manifest, std::string* error) const
{
    if (manifest.remote_manifest_url.empty()) {
        fail(error, "No remote manifest URL is configured for this plugin.");
        return std::nullopt;
    }
    if (!PluginPlatform::is_valid_identifier(manifest.id)) {
        fail(error, "Invalid declarative plugin identifier or version.");
        return std::nullopt;
    }
    const auto cache = manifest_cache_path(download_directory_, manifest);
    if (!fetcher_.fetch_to_cache(manifest.remote_manifest_url, cache, error)) return std::nullopt;
    // Parsing reports into its own string, so an empty reason can be replaced by a general text.
    std::string parse_error;
    auto fetched = load_storage_plugin_manifest_from_file(cache, &parse_error);
    if (!fetched) {
        fail(error, parse_error.empty() ? "Failed to parse downloaded plugin manifest." : parse_error);
        return std::nullopt;
    }
    // A URL can serve another plugin's manifest; accepting it would file that plugin under the
    // requested id's folder.
    if (fetched->id != manifest.id) {
        fail(error, "Downloaded plugin manifest does not match the requested plugin id.");
        return std::nullopt;
    }
    return fetched;
}

bool StoragePluginPackageFetcher::fetch_package_archive(const StoragePluginManifest& manifest,
                                                        std::filesystem::path* archive_path, std::string* error) const
{
    // The version is checked as well here, because both values are handed on to identify the
    // archive.
    if (!PluginPlatform::is_valid_identifier(manifest.id) || !PluginPlatform::is_valid_identifier(manifest.version)) {
        return fail(error, "Invalid declarative plugin identifier or version.");
    }
    return fetcher_.fetch_package_archive(
        {manifest.id, manifest.version, manifest.package_download_url, manifest.package_sha256}, archive_path, error);
}
