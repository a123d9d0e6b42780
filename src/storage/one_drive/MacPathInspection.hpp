#pragma once

#include "storage/one_drive/PathInspection.hpp"
#include "storage/one_drive/PlatformProbe.hpp"
#include "storage/one_drive/ScanEntryInfo.hpp"
#include "storage/one_drive/SyncProvider.hpp"

#include <QString>

#include <filesystem>
#include <system_error>

// The platform half of the sync-folder layer: inspection of one item
// without following a final link and without reading its data, its stable
// identity ("onedrive:mac-fileid:<volume key>:<inode>"), its write revision
// ("mac-write-v1:..."), and a content revision (SHA-256 of its bytes) taken
// only from a local regular file within 2.5 seconds.
//
// On Linux the facts come from statx: no item is online-only, the volume
// key is "dev-<device number>", the change token is the status-change time,
// the immutable and append-only attributes lock an item, and there is no
// Finder information, so no item is an alias or invisible by flag.
namespace one_drive {

struct FinderFlags {
    bool invisible = false;
    bool alias = false;
};

PathInspection inspect_macos_path(const std::filesystem::path& path);
bool is_retryable_macos_error(int error_number);
FinderFlags read_macos_finder_flags(const std::filesystem::path& path, std::error_code& error);

// Listing flags of one entry. Throw std::filesystem::filesystem_error
// ("Read directory entry", "Read Finder metadata").
ScanEntryInfo scan_macos_entry(const std::filesystem::path& path, bool hidden_by_name);
ScanEntryInfo scan_entry_info(const std::filesystem::path& path);

// The item at path (not following a final link), or at an open descriptor.
PathInspection macos_metadata_for_path(const std::filesystem::path& path);
PathInspection macos_metadata_for_descriptor(int descriptor);

// "onedrive:sha256:<hex>" of the file's bytes, or empty when the file is not
// a local regular file, is not the expected item or version, changed while
// being read, or could not be read within the time limit.
QString macos_content_revision(const std::filesystem::path& path, const QString& expected_identity,
                               const QString& expected_write_revision);
QString local_content_revision(const std::filesystem::path& path, const QString& expected_identity,
                               const QString& expected_write_revision);

// The process-wide probe of each sync client, built on first use.
const PlatformProbe& default_platform_probe(SyncProvider provider);

} // namespace one_drive
