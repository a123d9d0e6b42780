/*
 * Forwards probe calls to the platform functions; the provider fixed at construction matters only
 * for finding the sync root.
 */
#include "storage/one_drive/DefaultPlatformProbe.hpp"

#include "storage/one_drive/MacPathInspection.hpp"
#include "storage/one_drive/MacSyncRootDetection.hpp"

namespace one_drive {

SyncRootDetection DefaultPlatformProbe::detect_sync_root(const std::filesystem::path& path) const
{
    return detect_macos_sync_root(path, provider_);
}

PathInspection DefaultPlatformProbe::inspect_path(const std::filesystem::path& path) const
{
    return inspect_macos_path(path);
}

// Both probes are built on the first call, whichever provider it names. Any value other than
// Dropbox yields the OneDrive probe.
const PlatformProbe& default_platform_probe(SyncProvider provider)
{
    static const DefaultPlatformProbe onedrive(SyncProvider::OneDrive);
    static const DefaultPlatformProbe dropbox(SyncProvider::Dropbox);
    return provider == SyncProvider::Dropbox ? dropbox : onedrive;
}

} // namespace one_drive
