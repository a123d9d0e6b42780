#pragma once

#include "storage/one_drive/PlatformProbe.hpp"
#include "storage/one_drive/SyncProvider.hpp"

namespace one_drive {

// The probe of this platform: sync roots by File Provider domain, items by
// inspect_macos_path.
class DefaultPlatformProbe : public PlatformProbe {
public:
    explicit DefaultPlatformProbe(SyncProvider provider) : provider_(provider) {}
    SyncRootDetection detect_sync_root(const std::filesystem::path& path) const override;
    PathInspection inspect_path(const std::filesystem::path& path) const override;

private:
    SyncProvider provider_;
};

} // namespace one_drive
