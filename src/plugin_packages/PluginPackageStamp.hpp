#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The identity of one entry of a package folder as lstat sees it: device,
// inode, type and mode, size, modification and change times. Any write,
// chmod or replacement changes at least one of them.
struct PluginPackageStamp {
    std::string path;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint32_t mode = 0;
    std::int64_t size = 0;
    std::int64_t modified_ns = 0;
    std::int64_t changed_ns = 0;
    bool operator==(const PluginPackageStamp&) const = default;

    // The folder itself (as ".") and every entry below it, links not
    // followed; nothing when the walk fails.
    static std::optional<std::vector<PluginPackageStamp>> of_folder(const std::filesystem::path& folder);
};
