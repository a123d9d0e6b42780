#pragma once

#include "plugin_packages/FolderStructurePluginPublicKey.hpp"
#include "plugin_packages/PluginArchiveExtractor.hpp"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

// A key trusted to sign storage plugin packages: the same layout as the
// folder-structure key, so the one Ed25519 check serves both kinds.
using StoragePluginPackagePublicKey = FolderStructurePluginPublicKey;

// What a successful check found.
struct StoragePluginPackageVerification {
    std::string signer_key_id;
    // Every listed payload path, normalised, in byte order.
    std::set<std::string> signed_paths;
    // The bytes of "manifest.json" whose digest was checked. Callers parse
    // these rather than reading the file again, so what they use is exactly
    // what was signed.
    std::string manifest_bytes;
};

namespace StoragePluginPackagePaths {

// Stricter than the folder-structure rule: a backslash, a trailing "/", a
// root, or a path that climbs out is refused; "./a" and "a/../b" fold to
// "a" and "b". The result uses "/" separators.
std::optional<std::string> safe_relative_package_path(const std::string& text);

} // namespace StoragePluginPackagePaths

// Checks an extracted storage plugin package: "plugin-signature.json"
// signed by one of `trusted_keys` through "plugin-signature.sig", listing
// each payload file once with its SHA-256, covering manifest.json, and
// matching exactly the regular files present. A symbolic link or any other
// special entry anywhere in the package is refused. Never falls back to a
// built-in key list; changes nothing on disk.
bool verify_storage_plugin_package(const std::filesystem::path& package_root,
                                   const std::vector<StoragePluginPackagePublicKey>& trusted_keys,
                                   StoragePluginPackageVerification* verification, std::string* error);

// The built-in storage plugin keys: the build setting
// TESSARY_STORAGE_PLUGIN_KEYS, empty unless the build names some.
std::vector<StoragePluginPackagePublicKey> default_storage_plugin_package_public_keys();

// A signed built-in bundle may carry only its manifest and signature files
// (empty folders aside).
bool validate_builtin_payload(const PluginArchiveExtractor::ExtractionResult& extraction,
                              const StoragePluginPackageVerification& verification, std::string* error);
