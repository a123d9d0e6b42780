#include "storage/StoragePluginLoader.hpp"

StoragePluginLoader::StoragePluginLoader(std::filesystem::path manifest_dir) : manifest_dir_(std::move(manifest_dir))
{
}

std::vector<std::shared_ptr<IStorageProvider>> StoragePluginLoader::create_detection_providers() const { return {}; }

std::vector<std::shared_ptr<IStorageProvider>> StoragePluginLoader::create_providers_for_installed_plugins(
    const std::vector<StoragePluginManifest>&) const
{
    return {};
}

std::optional<StoragePluginManifest> StoragePluginLoader::find_plugin_for_provider(const std::string&) const
{
    return std::nullopt;
}

bool StoragePluginLoader::supports_plugin(const StoragePluginManifest& manifest, std::string* error) const
{
    if (error != nullptr) *error = "No handler for the entry point '" + manifest.entry_point_kind + "'.";
    return false;
}
