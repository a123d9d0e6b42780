#pragma once

#include "storage/one_drive/SyncProvider.hpp"
#include "storage/one_drive/SyncRootDetection.hpp"

#include <QByteArray>

#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

// Recognises OneDrive and Dropbox folders by the File Provider domain
// attribute ("com.apple.file-provider-domain-id") of the nearest enclosing
// directory that carries one, on the same volume.
namespace one_drive {

// Returns the attribute's bytes when present, nothing when absent, and sets
// the error (returning nothing) when reading failed for another reason.
using FileProviderAttributeReader =
    std::function<std::optional<QByteArray>(const std::filesystem::path& path, std::error_code& error)>;

// The reader of this platform. Linux has no File Provider domains, so it
// finds nothing, and no folder is ever detected through it.
std::optional<QByteArray> read_file_provider_domain(const std::filesystem::path& path, std::error_code& error);

// An empty reader throws std::bad_function_call.
SyncRootDetection detect_macos_sync_root(const std::filesystem::path& path, SyncProvider provider,
                                         const FileProviderAttributeReader& reader);
SyncRootDetection detect_macos_sync_root(const std::filesystem::path& path, SyncProvider provider);
SyncRootDetection detect_macos_onedrive_root(const std::filesystem::path& path,
                                             const FileProviderAttributeReader& reader);
SyncRootDetection detect_macos_onedrive_root(const std::filesystem::path& path);

} // namespace one_drive
