#include "storage/StoragePluginVerifiedPackages.hpp"

#include <sys/stat.h>

#include <system_error>

namespace fs = std::filesystem;

namespace {

std::int64_t nanoseconds(const timespec& time)
{
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

bool stamp_one(const fs::path& path, const std::string& relative, StoragePluginVerifiedPackages::Stamps& stamps)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return false;
    stamps.push_back({relative, static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                      static_cast<std::uint32_t>(info.st_mode), static_cast<std::int64_t>(info.st_size),
                      nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)});
    return true;
}

fs::path key_of(const fs::path& folder)
{
    return folder.lexically_normal();
}

} // namespace

std::optional<StoragePluginVerifiedPackages::Stamps> StoragePluginVerifiedPackages::stamp(const fs::path& folder)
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
        if (path == prefix || path.starts_with(prefix + "/")) {
            it = folders_.erase(it);
        } else {
            ++it;
        }
    }
}

bool StoragePluginVerifiedPackages::admits(const fs::path& folder) const
{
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
