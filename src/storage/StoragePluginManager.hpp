#pragma once

#include "storage/StoragePluginManifest.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The installed storage plugins of one configuration folder. Installing is
// not available yet: nothing is ever recorded as installed, and callers
// already go through this interface.
class StoragePluginManager {
public:
    explicit StoragePluginManager(std::string config_dir);

    // "<config>/plugins/storage/manifests".
    static std::filesystem::path manifest_directory_for_config_dir(const std::string& config_dir);

    std::vector<StoragePluginManifest> installed_plugin_manifests() const;
    std::optional<StoragePluginManifest> find_plugin_for_provider(const std::string& provider_id) const;
    bool supports_plugin(const std::string& plugin_id) const;
    bool is_installed(const std::string& plugin_id) const;
    // Always false with a message in error, until installing exists.
    bool install(const std::string& plugin_id, std::string& error);

    const std::string& config_dir() const { return config_dir_; }

private:
    std::string config_dir_;
};
