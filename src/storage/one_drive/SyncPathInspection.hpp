#pragma once

#include "storage/one_drive/PathInspection.hpp"
#include "storage/one_drive/PlatformProbe.hpp"
#include "storage/one_drive/SyncProvider.hpp"
#include "storage/one_drive/SyncRootDetection.hpp"

#include <QString>

#include <filesystem>
#include <system_error>

// The portable core of the sync-folder layer: the sync clients' own marks
// (conflict copies, transfer files and folders, Dropbox metadata) on top of
// what the platform probe reports, and the path conversions of the layer.
// Nothing here throws.
namespace one_drive {

// The probe's inspection with the sync client's name rules applied.
PathInspection inspect_sync_path(const std::filesystem::path& path, const PlatformProbe& probe, SyncProvider provider);
PathInspection inspect_onedrive_path(const std::filesystem::path& path, const PlatformProbe& probe);
SyncRootDetection detect_onedrive_root(const std::filesystem::path& path, const PlatformProbe& probe);

// UTF-8 in both directions, no normalisation; invalid bytes become U+FFFD,
// so such a path does not survive the round trip.
QString path_to_qstring(const std::filesystem::path& path);
std::filesystem::path path_from_qstring(const QString& text);
// Absolute (when it can be made so), "/" separators, cleaned.
QString normalized_path_text(const std::filesystem::path& path);

// ".dropbox", ".dropbox.cache" or ".dropbox.attr" in any letter case.
bool is_dropbox_metadata_name(const QString& name);
// Any component of the path is a Dropbox metadata name.
bool is_dropbox_metadata_path(const std::filesystem::path& path);

bool is_retryable_move_error(const std::error_code& error);
QString move_lock_message();

// "Dropbox" or "OneDrive".
QString provider_label(SyncProvider provider);

} // namespace one_drive
