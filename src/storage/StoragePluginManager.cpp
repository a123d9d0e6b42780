#include "storage/StoragePluginManager.hpp"

#include "config/Utils.hpp"

StoragePluginManager::StoragePluginManager(std::string config_dir) : config_dir_(std::move(config_dir)) {}

std::filesystem::path StoragePluginManager::manifest_directory_for_config_dir(const std::string& config_dir)
{
    return Utils::utf8_to_path(config_dir) / "plugins" / "storage" / "manifests";
}

std::vector<StoragePluginManifest> StoragePluginManager::installed_plugin_manifests() const { return {}; }

std::optional<StoragePluginManifest> StoragePluginManager::find_plugin_for_provider(const std::string&) const
{
    return std::nullopt;
}

bool StoragePluginManager::supports_plugin(const std::string&) const { return false; }

bool StoragePluginManager::is_installed(const std::string&) const { return false; }

bool StoragePluginManager::install(const std::string& plugin_id, std::string& error)
{
    error = "Storage plugin '" + plugin_id + "' cannot be installed in this build.";
    return false;
}
