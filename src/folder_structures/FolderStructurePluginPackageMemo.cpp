#include "folder_structures/FolderStructurePluginPackageMemo.hpp"

#include <sys/stat.h>

#include <system_error>

namespace fs = std::filesystem;

namespace {

// Longer than the timestamp step of any file system a configuration folder
// may sit on (two seconds on FAT).
constexpr std::chrono::seconds kSettleMargin{3};

std::int64_t nanoseconds(const timespec& time)
{
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

bool stamp_one(const fs::path& path, const std::string& relative, FolderStructurePluginPackageMemo::Stamps& stamps)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return false;
    stamps.push_back({relative, static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                      static_cast<std::uint32_t>(info.st_mode), static_cast<std::int64_t>(info.st_size),
                      nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)});
    return true;
}

} // namespace

std::optional<FolderStructurePluginPackageMemo::Stamps> FolderStructurePluginPackageMemo::stamp(const fs::path& folder)
{
    Stamps stamps;
    if (!stamp_one(folder, ".", stamps)) return std::nullopt;
    std::error_code ec;
    fs::recursive_directory_iterator walk(folder, fs::directory_options::none, ec);
    for (; !ec && walk != fs::recursive_directory_iterator(); walk.increment(ec)) {
        if (!stamp_one(walk->path(), walk->path().lexically_relative(folder).string(), stamps)) return std::nullopt;
    }
    if (ec) return std::nullopt;
    return stamps;
}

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

std::optional<std::vector<FolderStructurePluginProfile>> FolderStructurePluginPackageMemo::profiles(
    const fs::path& folder, const Stamps& stamps) const
{
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(folder);
    if (found == entries_.end() || found->second.stamps != stamps) return std::nullopt;
    return found->second.profiles;
}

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
    if (found != entries_.end() && found->second.stamps == stamps) found->second.profiles = profiles;
}
