#pragma once

#include "plugin_packages/PluginPackageStamp.hpp"
#include "storage/StoragePluginManifest.hpp"

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The package folders whose signature was checked in this process, each
// with the identity of every entry it held then (device, inode, type and
// mode, size, modification and change times). A folder counts as verified
// only while all of them still match: any write, chmod, replacement,
// addition or removal ends it, and the package must be checked again
// before its program may start. Thread-safe.
class StoragePluginVerifiedPackages {
public:
    using Stamp = PluginPackageStamp;
    using Stamps = std::vector<Stamp>;

    // The folder and every entry below it (links not followed); nothing
    // when the walk fails.
    static std::optional<Stamps> stamp(const std::filesystem::path& folder);

    void admit(const std::filesystem::path& folder, Stamps stamps);
    void revoke(const std::filesystem::path& folder);
    // Every admitted folder at or below `folder`.
    void revoke_below(const std::filesystem::path& folder);
    bool admits(const std::filesystem::path& folder) const;
    // The manifest was read from an admitted folder.
    bool admits_manifest(const StoragePluginManifest& manifest) const;

private:
    mutable std::mutex mutex_;
    std::map<std::filesystem::path, Stamps> folders_;
};
