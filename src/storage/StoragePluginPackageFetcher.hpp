#pragma once

#include "plugin_packages/PluginPackageFetcher.hpp"
#include "storage/StoragePluginManifest.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The storage plugins' link to the network, over the shared plugin
// downloader and one cache folder: the remote catalog, a plugin's remote
// manifest and its package archive. Synchronous; no state.
class StoragePluginPackageFetcher {
public:
    StoragePluginPackageFetcher(std::filesystem::path download_directory, PluginPackageFetcher::DownloadFunction download);

    // download directory / "catalog" / "storage-plugin-catalog.json".
    static std::filesystem::path catalog_cache_path(const std::filesystem::path& download_directory);
    // download directory / id / "remote-manifest.json".
    static std::filesystem::path manifest_cache_path(const std::filesystem::path& download_directory,
                                                     const StoragePluginManifest& manifest);

    std::vector<StoragePluginManifest> fetch_catalog_manifests(const std::string& catalog_url, std::string* error) const;
    std::optional<StoragePluginManifest> fetch_remote_manifest(const StoragePluginManifest& manifest,
                                                               std::string* error) const;
    // The cached archive whose SHA-256 is the manifest's, downloaded first
    // when needed.
    bool fetch_package_archive(const StoragePluginManifest& manifest, std::filesystem::path* archive_path,
                               std::string* error) const;

private:
    std::filesystem::path download_directory_;
    PluginPackageFetcher fetcher_;
};
