/*
 * Keeps one verification result per package folder and hands it out only while the caller's fresh
 * stamps equal the stored ones. The caller takes the stamps, checks that they are settled, and
 * stores the manifest before the profiles; the storing methods do not check settling themselves.
 * One mutex guards the map, and results are returned as copies.
 */
#include "folder_structures/FolderStructurePluginPackageMemo.hpp"

namespace fs = std::filesystem;

namespace {

// Longer than the timestamp step of any file system a configuration folder
// may sit on (two seconds on FAT).
constexpr std::chrono::seconds kSettleMargin{3};

} // namespace

std::optional<FolderStructurePluginPackageMemo::Stamps> FolderStructurePluginPackageMemo::stamp(const fs::path& folder)
{
    return PluginPackageStamp::of_folder(folder);
}

// With a start at 12:00:10 the limit is 12:00:07: an entry written at 12:00:06 passes, while one
// at exactly 12:00:07 or with a time in the future fails. Both times must pass, since a file's
// modification time can be set back while its change time stays recent.
bool FolderStructurePluginPackageMemo::settled(const Stamps& stamps, std::chrono::system_clock::time_point started)
{
    const auto limit =
        std::chrono::duration_cast<std::chrono::nanoseconds>((started - kSettleMargin).time_since_epoch()).count();
    for (const auto& stamp : stamps) {
        if (stamp.modified_ns >= limit || stamp.changed_ns >= limit) return false;
    }
    return true;
}

std::optional<FolderStructurePluginManifest> FolderStructurePluginPackageMemo::manifest(const fs::path& folder,
                                                                                       const Stamps& stamps) const
{
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(folder);
    if (found == entries_.end() || found->second.stamps != stamps) return std::nullopt;
    return found->second.manifest;
}

// Empty also when the manifest is known but its profiles were not stored yet; a stored empty list
// comes back as an empty list.
std::optional<std::vector<FolderStructurePluginProfile>> FolderStructurePluginPackageMemo::profiles(
    const fs::path& folder, const Stamps& stamps) const
{
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(folder);
    if (found == entries_.end() || found->second.stamps != stamps) return std::nullopt;
    return found->second.profiles;
}

// Replaces the whole entry, so profiles stored for earlier stamps cannot outlive them.
void FolderStructurePluginPackageMemo::remember_manifest(const fs::path& folder, const Stamps& stamps,
                                                         const FolderStructurePluginManifest& manifest)
{
    std::lock_guard lock(mutex_);
    entries_[folder] = Entry{stamps, manifest, std::nullopt};
}

void FolderStructurePluginPackageMemo::remember_profiles(const fs::path& folder, const Stamps& stamps,
                                                         const std::vector<FolderStructurePluginProfile>& profiles)
{
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(folder);
    // Without a matching entry the profiles are silently dropped, which costs only a later reload.
    if (found != entries_.end() && found->second.stamps == stamps) found->second.profiles = profiles;
}
