/*
 * Takes a snapshot of a folder as a list of lstat records, the folder first and then the entries
 * the walk reaches, each with its path relative to the folder. The first failed lstat or walk step
 * discards the list, so a caller gets no partial snapshot.
 */
#include "plugin_packages/PluginPackageStamp.hpp"

#include <sys/stat.h>

#include <system_error>

namespace fs = std::filesystem;

namespace {

std::int64_t nanoseconds(const timespec& time)
{
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

bool stamp_one(const fs::path& path, const std::string& relative, std::vector<PluginPackageStamp>& stamps)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return false;
    stamps.push_back({relative, static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                      static_cast<std::uint32_t>(info.st_mode), static_cast<std::int64_t>(info.st_size),
                      nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)});
    return true;
}

} // namespace

std::optional<std::vector<PluginPackageStamp>> PluginPackageStamp::of_folder(const fs::path& folder)
{
    std::vector<PluginPackageStamp> stamps;
    if (!stamp_one(folder, ".", stamps)) return std::nullopt;
    std::error_code ec;
    fs::recursive_directory_iterator walk(folder, fs::directory_options::none, ec);
    for (; !ec && walk != fs::recursive_directory_iterator(); walk.increment(ec)) {
        if (!stamp_one(walk->path(), walk->path().lexically_relative(folder).string(), stamps)) return std::nullopt;
    }
    // An error also ends the loop, because the iterator then becomes the end iterator; only ec
    // tells a broken walk from a finished one.
    if (ec) return std::nullopt;
    return stamps;
}
