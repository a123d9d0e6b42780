#pragma once

#include "storage/one_drive/PlatformFileInfo.hpp"

#include <cstdint>

namespace one_drive {

// One inspected path.
struct PathInspection {
    bool exists = false;
    // Size of a regular file, 0 for everything else.
    std::uint64_t size_bytes = 0;
    // Whole seconds since the epoch.
    std::int64_t mtime = 0;
    PlatformFileInfo info;
};

} // namespace one_drive
