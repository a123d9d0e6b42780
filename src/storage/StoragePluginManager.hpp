#pragma once

#include "plugin_packages/PluginPackageFetcher.hpp"
#include "storage/StoragePluginLoader.hpp"
#include "storage/StoragePluginManifest.hpp"
#include "storage/StoragePluginPackageFetcher.hpp"
#include "storage/StoragePluginPackageVerifier.hpp"
#include "storage/StoragePluginVerifiedPackages.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The storage plugins of one configuration folder: which are installed
// ("plugins/storage_plugins.json"), which can be (the built-in rows, the
// manifest folder, installed signed packages, the cached remote catalog),
// the remote catalog refresh, and installing, updating and uninstalling.
//
// No plugin program is installed or started unless its signed package was
// verified in this process: an external-process plugin lives as its
// verified package tree in packages/<id>/<version>/ and is checked again at
// every start and whenever one of its files changes. Its manifest in the
// manifest folder is written for listing only; nothing starts from it.
//
// Two locks: the state lock guards the records and the catalog and is held
// only to read them or swap results in (never across a download, an
// extraction, a signature check or a child process), so lookups never wait
// for the network; the operation lock serialises installs, updates,
// uninstalls, refreshes and reloads.
class StoragePluginManager {
public:
    struct InstalledPluginRecord {
        std::string id;
        std::string version;
        // A signed built-in bundle: the manifest of its verified package,
        // `source_path` the stored package file.
        std::optional<StoragePluginManifest> signed_manifest;
        // An external program: the manifest of its verified package tree,
        // `source_path` that tree's manifest.json.
        std::optional<StoragePluginManifest> package_manifest;
    };

    // An empty download function selects the libcurl transfer; empty
    // trusted keys select the built-in list.
    explicit StoragePluginManager(std::string config_dir, PluginPackageFetcher::DownloadFunction download = {},
                                  std::vector<StoragePluginPackagePublicKey> trusted_keys = {});
    virtual ~StoragePluginManager() = default;
    StoragePluginManager(const StoragePluginManager&) = delete;
    StoragePluginManager& operator=(const StoragePluginManager&) = delete;

    static std::filesystem::path manifest_directory_for_config_dir(const std::string& config_dir);
    static std::filesystem::path download_directory_for_config_dir(const std::string& config_dir);
    static std::filesystem::path catalog_directory_for_config_dir(const std::string& config_dir);
    static std::filesystem::path package_directory_for_config_dir(const std::string& config_dir);

    bool reload(std::string* error = nullptr);
    bool save(std::string* error = nullptr) const;
    void load_cached_remote_catalog();

    virtual std::vector<StoragePluginManifest> available_plugins() const;
    std::vector<StoragePluginManifest> merged_available_plugins() const;
    virtual std::optional<StoragePluginManifest> find_plugin(const std::string& plugin_id) const;
    std::optional<StoragePluginManifest> find_plugin_for_provider(const std::string& provider_id) const;
    virtual bool is_installed(const std::string& plugin_id) const;
    std::vector<std::string> installed_plugin_ids() const;
    // Only what may operate: signed bundles, external packages still as
    // verified, and the free compatibility bundle.
    std::vector<StoragePluginManifest> installed_plugin_manifests() const;
    virtual bool supports_plugin(const std::string& plugin_id) const;

    bool remote_catalog_configured() const;
    virtual bool can_check_for_updates() const;
    virtual bool refresh_remote_catalog(std::string* error);
    bool persist_remote_catalog(const std::vector<StoragePluginManifest>& manifests, std::string* error);
    virtual bool can_update(const std::string& plugin_id) const;

    std::vector<StoragePluginPackagePublicKey> trusted_package_keys() const;

    std::filesystem::path install_state_path() const;
    std::filesystem::path manifest_path_for_plugin(const std::string& plugin_id) const;
    std::filesystem::path package_directory_for_plugin(const StoragePluginManifest& manifest) const;
    // Fills the package manifest's empty update sources from the listing
    // written when it was installed.
    void keep_recorded_sources(StoragePluginManifest& manifest) const;
    bool persist_manifest(const StoragePluginManifest& manifest, std::string* error) const;

    // The form the window's dialogs call.
    virtual bool install(const std::string& plugin_id, std::string& error);
    bool install(const std::string& plugin_id, std::string* error);
    virtual bool update(const std::string& plugin_id, std::string* error);
    virtual bool uninstall(const std::string& plugin_id, std::string* error);
    // Install can work for this plugin without a package file from the
    // user: its entry names a package or a remote manifest to fetch, or it
    // is the free bundle. A plugin program or another signed bundle only
    // ever comes from its signed package ("Install from File…").
    virtual bool installs_without_a_file(const std::string& plugin_id) const;
    virtual bool install_from_archive(const std::filesystem::path& archive, std::string* installed_id,
                                      std::string* error);

    // Admits exactly the packages this manager verified; give it to every
    // loader that should run installed plugin programs.
    StoragePluginLoader::ProgramGate program_gate() const;

    static bool version_is_newer(const std::string& candidate, const std::string& installed);
    // The free compatibility bundle of the built-in rows.
    static bool is_bundled_compatibility_mode(const StoragePluginManifest& manifest);

    const std::string& config_dir() const { return config_dir_; }

private:
    std::map<std::string, InstalledPluginRecord> records_snapshot() const;
    std::vector<StoragePluginManifest> remote_catalog_snapshot() const;

    // The verified manifest of packages/<id>/<version>/ (an external
    // program), admitted for running; nothing when it does not verify.
    std::optional<StoragePluginManifest> load_installed_package(const std::string& id,
                                                                const std::string& version) const;
    std::optional<StoragePluginManifest> load_installed_builtin(const std::string& id,
                                                                const std::string& version) const;
    // Reads a verified package's manifest from the bytes the check hashed.
    static std::optional<StoragePluginManifest> manifest_from_verification(
        const StoragePluginPackageVerification& verification, const std::filesystem::path& manifest_path,
        std::string* error);

    // Installation (StoragePluginManagerInstall.cpp); called with the
    // operation lock held.
    bool install_locked(const std::string& plugin_id, std::string* error);
    // The available plugin of that id, resolved for installing; nothing,
    // with the reason in `error`, when it is unknown or cannot be resolved.
    std::optional<StoragePluginManifest> resolve_available_plugin(const std::string& plugin_id,
                                                                  std::string* error) const;
    std::optional<StoragePluginManifest> resolve_install_manifest(const StoragePluginManifest& manifest,
                                                                  std::string* error) const;
    bool install_from_remote_package(const StoragePluginManifest& manifest, std::string* error);
    bool install_from_archive_internal(const std::filesystem::path& archive,
                                       const std::optional<StoragePluginManifest>& expected, std::string* installed_id,
                                       std::string* error);
    bool install_declarative(const StoragePluginManifest& manifest, std::string* error);
    bool install_signed_builtin(const StoragePluginManifest& manifest, const std::filesystem::path& package_file,
                                std::string* error);
    bool install_external_package(const StoragePluginManifest& manifest, const std::filesystem::path& package_root,
                                  const StoragePluginPackageVerification& verification, std::string* error);
    bool check_installable(const StoragePluginManifest& manifest, std::string* error) const;
    // Stores the record and saves; on a failed save the previous record (or
    // none) is put back and false returned with the save's text.
    bool commit_record(InstalledPluginRecord record, std::string* error);
    bool remove_plugin_artifacts(const std::string& plugin_id, std::string* error) const;

    std::string config_dir_;
    std::shared_ptr<StoragePluginVerifiedPackages> verified_;
    StoragePluginLoader loader_;
    StoragePluginPackageFetcher fetcher_;
    std::vector<StoragePluginPackagePublicKey> trusted_keys_;
    std::string catalog_url_;

    mutable std::recursive_mutex state_mutex_;
    std::map<std::string, InstalledPluginRecord> records_;
    std::vector<StoragePluginManifest> remote_catalog_;

    std::recursive_mutex operation_mutex_;
};
