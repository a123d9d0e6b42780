/*
 * Remembers admitted package folders, each with the stamps handed over at that moment, and
 * confirms a folder later by stamping it again and comparing the two lists. A folder without an
 * entry, a failed walk and a difference all give false. The mutex guards the map alone.
 */
#include "storage/StoragePluginVerifiedPackages.hpp"

namespace fs = std::filesystem;

namespace {

fs::path key_of(const fs::path& folder)
{
    return folder.lexically_normal();
}

} // namespace

std::optional<StoragePluginVerifiedPackages::Stamps> StoragePluginVerifiedPackages::stamp(const fs::path& folder)
{
    return PluginPackageStamp::of_folder(folder);
}

void StoragePluginVerifiedPackages::admit(const fs::path& folder, Stamps stamps)
{
    std::lock_guard lock(mutex_);
    folders_[key_of(folder)] = std::move(stamps);
}

void StoragePluginVerifiedPackages::revoke(const fs::path& folder)
{
    std::lock_guard lock(mutex_);
    folders_.erase(key_of(folder));
}

void StoragePluginVerifiedPackages::revoke_below(const fs::path& folder)
{
    const std::string prefix = key_of(folder).string();
    std::lock_guard lock(mutex_);
    for (auto it = folders_.begin(); it != folders_.end();) {
        const std::string path = it->first.string();
        // The added "/" spares siblings: revoking "/p/a" drops "/p/a/b" but keeps "/p/ab".
        if (path == prefix || path.starts_with(prefix + "/")) {
            it = folders_.erase(it);
        } else {
            ++it;
        }
    }
}

bool StoragePluginVerifiedPackages::admits(const fs::path& folder) const
{
    // Copied out under the lock so that the walk over the folder runs without holding it.
    Stamps recorded;
    {
        std::lock_guard lock(mutex_);
        const auto found = folders_.find(key_of(folder));
        if (found == folders_.end()) return false;
        recorded = found->second;
    }
    const auto now = stamp(folder);
    return now && *now == recorded;
}

bool StoragePluginVerifiedPackages::admits_manifest(const StoragePluginManifest& manifest) const
{
    return !manifest.source_path.empty() && admits(manifest.source_path.parent_path());
}
