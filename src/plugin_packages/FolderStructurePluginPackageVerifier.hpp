#pragma once

#include "plugin_packages/FolderStructurePluginPublicKey.hpp"

#include <filesystem>
#include <string>
#include <vector>

// Whether an extracted folder-structure plugin package may be installed or
// used: "plugin-signature.json" signed with one of `trusted_keys` by
// "plugin-signature.sig", listing every payload file under its SHA-256, no
// file that runs code, no symbolic link. On success the signer key id gets
// the manifest's "key_id"; on failure the error gets one text and the signer
// key id is left alone. Never falls back to the built-in key list; changes
// nothing on disk.
// Why no package can be accepted while no signing key is trusted, and what
// the user can do about it.
const char* folder_structure_plugin_no_trusted_keys_text();

bool verify_folder_structure_plugin_package(const std::filesystem::path& package_root,
                                            const std::vector<FolderStructurePluginPublicKey>& trusted_keys,
                                            std::string* signer_key_id, std::string* error);
