#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// One storage plugin's description, as read from a manifest file, a plugin
// package, the remote catalog or the built-in catalog. A plain value.
struct StoragePluginManifest {
    std::string id;
    std::string name;
    std::string description;
    std::string version;
    // Every non-empty string of the "provider_ids" array, in order.
    std::vector<std::string> provider_ids;
    // Normalised platform and architecture names; empty means every one.
    std::vector<std::string> platforms;
    std::vector<std::string> architectures;
    std::string remote_manifest_url;
    std::string package_download_url;
    std::string package_sha256;
    // "builtin_bundle" or "external_process" (other kinds are kept as read).
    std::string entry_point_kind;
    // The compiled-in bundle's name, or the program an external plugin runs.
    std::string entry_point;
    std::vector<std::string> package_paths;
    // The manifest file this manifest was read from; empty for built-in and
    // catalog manifests. Never part of the JSON form.
    std::filesystem::path source_path;
    std::string verified_signer_key_id;
};

// The platform and processor architecture manifests are matched against.
std::string storage_plugin_current_platform();
std::string storage_plugin_current_architecture();

// The two built-in rows, built on first use and kept for the process.
const std::vector<StoragePluginManifest>& builtin_storage_plugin_manifests();
std::optional<StoragePluginManifest> find_storage_plugin_manifest(const std::string& id);
// The first built-in row whose provider ids hold `provider_id`.
std::optional<StoragePluginManifest> find_storage_plugin_manifest_for_provider(const std::string& provider_id);

// Whether the manifest's platform and architecture lists admit the given
// pair (platform first); on false the reason goes to error (may be null).
bool storage_plugin_manifest_matches_runtime(const StoragePluginManifest& manifest, const std::string& platform,
                                             const std::string& architecture, std::string* error);
// The same for the platform this build runs as.
bool storage_plugin_manifest_matches_current_runtime(const StoragePluginManifest& manifest, std::string* error);
// 2 for a platform list without "any", plus 1 for such an architecture list.
int storage_plugin_manifest_specificity(const StoragePluginManifest& manifest);
// One manifest per id among those matching the pair: a later one of an id
// replaces an earlier one of no higher specificity, in the earlier one's
// place.
std::vector<StoragePluginManifest> select_best_runtime_manifests(const std::vector<StoragePluginManifest>& manifests,
                                                                 const std::string& platform,
                                                                 const std::string& architecture);

// Reads one manifest from a JSON file; source_path is set to the file. On
// failure returns nothing and writes the reason to error (which may be null).
std::optional<StoragePluginManifest> load_storage_plugin_manifest_from_file(const std::filesystem::path& path,
                                                                            std::string* error);
// The same from JSON text; source_path stays empty.
std::optional<StoragePluginManifest> load_storage_plugin_manifest_from_json(const std::string& text,
                                                                            std::string* error);

// Every "*.json" file of the folder (name order, hidden files left out),
// one manifest per id for this runtime. A missing folder is no error; the
// first file that fails is reported and skipped.
std::vector<StoragePluginManifest> load_storage_plugin_manifests_from_directory(const std::filesystem::path& directory,
                                                                                std::string* error);
// A catalog: an array of manifests, {"plugins": [...]}, or one manifest
// object. The first problem is reported; valid entries are returned all the
// same, one per id for this runtime.
std::vector<StoragePluginManifest> load_storage_plugin_manifests_from_json(const std::string& text,
                                                                           std::string* error);
// Writes the manifest as indented JSON with sorted keys (no "package_paths"
// for built-in bundles; never the source path), through a temporary file
// committed by rename.
bool save_storage_plugin_manifest_to_file(const StoragePluginManifest& manifest, const std::filesystem::path& path,
                                          std::string* error);
