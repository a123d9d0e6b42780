#pragma once

#include "folder_structures/FolderStructurePluginManifest.hpp"
#include "plugin_packages/PluginPackageStamp.hpp"
#include "routing/FolderStructurePluginProfile.hpp"

#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// Remembers what verifying an installed package gave (its manifest, its
// profiles) together with the identity of every entry of the package folder
// (device, inode, type, size, modification and change times). A later call
// whose entries all still match skips the signature and digest work; any
// write to a file changes its change time, and an added or removed file
// changes the listing, so a changed package is verified again. Entries
// written in the last few seconds are never remembered, because on coarse
// clocks a second write could keep all their times.
class FolderStructurePluginPackageMemo {
public:
    using Stamp = PluginPackageStamp;
    using Stamps = std::vector<Stamp>;

    // The folder itself and every entry below it (links not followed);
    // nothing when the walk fails.
    static std::optional<Stamps> stamp(const std::filesystem::path& folder);
    // Every entry was last written well before `started`.
    static bool settled(const Stamps& stamps, std::chrono::system_clock::time_point started);

    std::optional<FolderStructurePluginManifest> manifest(const std::filesystem::path& folder,
                                                          const Stamps& stamps) const;
    std::optional<std::vector<FolderStructurePluginProfile>> profiles(const std::filesystem::path& folder,
                                                                      const Stamps& stamps) const;
    void remember_manifest(const std::filesystem::path& folder, const Stamps& stamps,
                           const FolderStructurePluginManifest& manifest);
    // Only beside a remembered manifest of the same stamps.
    void remember_profiles(const std::filesystem::path& folder, const Stamps& stamps,
                           const std::vector<FolderStructurePluginProfile>& profiles);

private:
    struct Entry {
        Stamps stamps;
        FolderStructurePluginManifest manifest;
        std::optional<std::vector<FolderStructurePluginProfile>> profiles;
    };
    mutable std::mutex mutex_;
    std::map<std::filesystem::path, Entry> entries_;
};
