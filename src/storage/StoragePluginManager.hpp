#pragma once

#include "storage/StoragePluginManifest.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The installed storage plugins of one configuration folder. Installing is
// not available yet: nothing is ever recorded as installed, the built-in
// rows are all that can be listed, there is no update source and every
// change fails with a fixed text. Callers already go through this interface;
// its members are virtual so that tests can script every answer.
class StoragePluginManager {
public:
    explicit StoragePluginManager(std::string config_dir);
    virtual ~StoragePluginManager() = default;

    // "<config>/plugins/storage/manifests".
    static std::filesystem::path manifest_directory_for_config_dir(const std::string& config_dir);

    std::vector<StoragePluginManifest> installed_plugin_manifests() const;
    std::optional<StoragePluginManifest> find_plugin_for_provider(const std::string& provider_id) const;
    virtual bool supports_plugin(const std::string& plugin_id) const;
    virtual bool is_installed(const std::string& plugin_id) const;
    // Always false with a message in error, until installing exists.
    virtual bool install(const std::string& plugin_id, std::string& error);

    // The plugins that can be listed, for display: the built-in rows without
    // the compatibility bundle unless it is installed.
    virtual std::vector<StoragePluginManifest> available_plugins() const;
    virtual std::optional<StoragePluginManifest> find_plugin(const std::string& plugin_id) const;
    virtual bool can_update(const std::string& plugin_id) const;
    virtual bool can_check_for_updates() const;
    virtual bool refresh_remote_catalog(std::string* error);
    virtual bool update(const std::string& plugin_id, std::string* error);
    virtual bool uninstall(const std::string& plugin_id, std::string* error);
    virtual bool install_from_archive(const std::filesystem::path& archive, std::string* installed_id,
                                      std::string* error);

    const std::string& config_dir() const { return config_dir_; }

private:
    std::string config_dir_;
};
