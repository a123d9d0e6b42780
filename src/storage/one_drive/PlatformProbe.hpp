#pragma once

#include "storage/one_drive/PathInspection.hpp"
#include "storage/one_drive/SyncRootDetection.hpp"

#include <filesystem>

namespace one_drive {

// What the sync-folder layer asks the platform about a path. The default
// inspection is portable: existence, size and time, no identity, no flags.
class PlatformProbe {
public:
    virtual ~PlatformProbe();
    virtual SyncRootDetection detect_sync_root(const std::filesystem::path& path) const = 0;
    virtual PathInspection inspect_path(const std::filesystem::path& path) const;
};

} // namespace one_drive
