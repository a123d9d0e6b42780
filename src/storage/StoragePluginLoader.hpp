#pragma once

#include "storage/IStorageProvider.hpp"
#include "storage/StoragePluginManifest.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Turns storage plugin manifests into providers. No entry-point handler is
// registered yet, so it creates no providers and supports no plugin.
class StoragePluginLoader {
public:
    explicit StoragePluginLoader(std::filesystem::path manifest_dir);

    std::vector<std::shared_ptr<IStorageProvider>> create_detection_providers() const;
    std::vector<std::shared_ptr<IStorageProvider>> create_providers_for_installed_plugins(
        const std::vector<StoragePluginManifest>& manifests) const;
    std::optional<StoragePluginManifest> find_plugin_for_provider(const std::string& provider_id) const;
    bool supports_plugin(const StoragePluginManifest& manifest, std::string* error = nullptr) const;

    const std::filesystem::path& manifest_dir() const { return manifest_dir_; }

private:
    std::filesystem::path manifest_dir_;
};
