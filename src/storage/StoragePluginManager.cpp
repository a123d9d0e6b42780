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

std::vector<StoragePluginManifest> StoragePluginManager::available_plugins() const
{
    std::vector<StoragePluginManifest> plugins;
    for (const auto& manifest : builtin_storage_plugin_manifests()) {
        const bool compatibility_bundle = manifest.entry_point_kind == "builtin_bundle"
                                          && manifest.id == "cloud_storage_compat"
                                          && manifest.entry_point == "cloud_storage_compat_bundle";
        if (compatibility_bundle && !is_installed(manifest.id)) continue;
        plugins.push_back(manifest);
    }
    return plugins;
}

std::optional<StoragePluginManifest> StoragePluginManager::find_plugin(const std::string& plugin_id) const
{
    return find_storage_plugin_manifest(plugin_id);
}

bool StoragePluginManager::can_update(const std::string&) const { return false; }

bool StoragePluginManager::can_check_for_updates() const { return false; }

bool StoragePluginManager::refresh_remote_catalog(std::string* error)
{
    if (error) *error = "No remote plugin update sources are configured.";
    return false;
}

bool StoragePluginManager::update(const std::string& plugin_id, std::string* error)
{
    if (error) *error = "Storage plugin '" + plugin_id + "' cannot be updated in this build.";
    return false;
}

bool StoragePluginManager::uninstall(const std::string& plugin_id, std::string* error)
{
    if (error) *error = "Storage plugin '" + plugin_id + "' cannot be uninstalled in this build.";
    return false;
}

bool StoragePluginManager::install_from_archive(const std::filesystem::path&, std::string*, std::string* error)
{
    if (error) *error = "Storage plugin packages cannot be installed in this build.";
    return false;
}
