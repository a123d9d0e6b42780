#pragma once

#include "folder_structures/FolderStructurePluginCatalogEntry.hpp"
#include "folder_structures/FolderStructurePluginCatalogFetcher.hpp"
#include "folder_structures/FolderStructurePluginInstallError.hpp"
#include "folder_structures/FolderStructurePluginManifest.hpp"
#include "folder_structures/FolderStructurePluginPackageMemo.hpp"
#include "plugin_packages/FolderStructurePluginPublicKey.hpp"
#include "plugin_packages/PluginPackageFetcher.hpp"
#include "routing/FolderStructurePluginProfile.hpp"

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The store of folder-structure plugins of one configuration folder, under
// "plugins/folder-structures": installed packages in "packages/<id>/<version>"
// (each verified again whenever it is listed, so a package changed on disk
// stops guiding at once), the remote catalog and its cache in "downloads",
// temporary extractions in "staging", the disabled ids in "state.json".
// Nothing is created until something is installed or saved.
class FolderStructurePluginManager {
public:
    // Copies a verified package folder onto a new folder; replaceable in
    // tests to make a copy fail.
    using CopyFunction =
        std::function<bool(const std::filesystem::path& source, const std::filesystem::path& target, std::string* error)>;

    // No trusted keys: the built-in key list. No download function: the
    // libcurl transfer.
    explicit FolderStructurePluginManager(std::string config_dir,
                                          std::vector<FolderStructurePluginPublicKey> trusted_keys = {},
                                          PluginPackageFetcher::DownloadFunction download = {});
    virtual ~FolderStructurePluginManager();
    FolderStructurePluginManager(const FolderStructurePluginManager&) = delete;
    FolderStructurePluginManager& operator=(const FolderStructurePluginManager&) = delete;

    static std::filesystem::path download_directory_for_config_dir(const std::string& config_dir);
    static std::filesystem::path package_directory_for_config_dir(const std::string& config_dir);
    static std::filesystem::path staging_directory_for_config_dir(const std::string& config_dir);

    // The catalog merged with the installed plugins, sorted by name, then id.
    std::vector<FolderStructurePluginCatalogEntry> available_plugins() const;
    // Every installed package that verifies now.
    std::vector<FolderStructurePluginManifest> installed_plugins() const;
    virtual std::optional<FolderStructurePluginCatalogEntry> find_plugin(const std::string& id) const;
    virtual bool remote_catalog_configured() const;
    // The address the remote catalog is read from (empty: none).
    const std::string& catalog_url() const { return catalog_url_; }
    bool can_update(const std::string& id) const;
    std::optional<FolderStructurePluginCatalogEntry> remote_catalog_entry(const std::string& id) const;
    // The profiles of the installed plugins that are not disabled.
    virtual std::vector<FolderStructurePluginProfile> installed_profiles() const;
    std::vector<std::string> disabled_plugin_ids() const;
    virtual bool is_installed(const std::string& id) const;
    virtual bool is_enabled(const std::string& id) const;

    std::filesystem::path package_root() const;
    std::filesystem::path staging_root() const;
    std::filesystem::path state_file() const;
    std::vector<FolderStructurePluginPublicKey> trusted_keys() const;
    const std::string& config_dir() const { return config_dir_; }

    // Downloads the catalog; the previous one stays when that fails or the
    // catalog is empty.
    virtual bool refresh_remote_catalog(std::string* error);
    virtual bool set_enabled(const std::string& id, bool enabled, std::string* error);
    virtual bool install(const std::string& id, FolderStructurePluginInstallError* error);
    bool install(const std::string& id, std::string* error);
    bool install_from_archive(const std::filesystem::path& archive, std::string* installed_id,
                              FolderStructurePluginInstallError* error);
    bool install_from_archive(const std::filesystem::path& archive, std::string* installed_id, std::string* error);
    virtual bool uninstall(const std::string& id, std::string* error);

    void set_copy_function_for_testing(CopyFunction copy);

private:
    struct VerifiedPackage {
        std::filesystem::path folder;
        std::optional<FolderStructurePluginPackageMemo::Stamps> stamps;
        std::chrono::system_clock::time_point checked;
        FolderStructurePluginManifest manifest;
    };
    std::vector<VerifiedPackage> verified_packages() const;
    void load_cached_remote_catalog();
    std::optional<FolderStructurePluginManifest> load_verified_manifest(const std::filesystem::path& package_folder,
                                                                        std::string* error) const;
    bool save_disabled_plugin_ids(std::vector<std::string> ids, std::string* error) const;
    // `refused`, when given, tells a package that was refused (not a
    // package, badly signed, another plugin) from a failure of this machine
    // (no staging folder, a copy that failed).
    bool install_from_archive_internal(const std::filesystem::path& archive,
                                       const std::optional<FolderStructurePluginCatalogEntry>& catalog_entry,
                                       std::string* installed_id, std::string* error, bool* refused = nullptr);
    void remove_downloaded_archive(const std::filesystem::path& archive) const;
    bool store_package(const std::filesystem::path& package_root, const FolderStructurePluginManifest& manifest,
                       std::string* error);
    std::filesystem::path plugins_root() const;

    std::string config_dir_;
    std::vector<FolderStructurePluginPublicKey> trusted_keys_;
    FolderStructurePluginCatalogFetcher catalog_fetcher_;
    std::string catalog_url_;
    std::vector<FolderStructurePluginCatalogEntry> remote_catalog_;
    CopyFunction copy_;
    // Verification results of unchanged packages (listing runs per file).
    mutable FolderStructurePluginPackageMemo memo_;
    mutable std::recursive_mutex mutex_;
    // Serialises refreshes, which download without `mutex_` so that queries
    // answer meanwhile.
    std::mutex refresh_mutex_;
};
