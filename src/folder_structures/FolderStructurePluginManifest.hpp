#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The validated manifest of a folder-structure plugin package.
struct FolderStructurePluginManifest {
    std::string id{};
    std::string name{};
    std::string description{};
    std::string version{};
    std::string entry_point_kind{};              // "folder_structure_profile"
    std::vector<std::string> profile_paths{};    // as written (trimmed); made safe again when loaded
    std::vector<std::string> platforms{};        // normalised; empty: every platform
    std::vector<std::string> architectures{};    // normalised; empty: every architecture
    std::filesystem::path manifest_path{};       // its folder is the package root
    std::string signing_key_id{};                // set by the manager from the verified signature
};
