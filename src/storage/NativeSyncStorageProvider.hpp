#pragma once

#include "storage/IStorageProvider.hpp"
#include "storage/one_drive/PlatformProbe.hpp"
#include "storage/one_drive/SyncProvider.hpp"

#include <filesystem>
#include <string>
#include <vector>

// The provider of OneDrive ("onedrive") and Dropbox ("dropbox_native")
// folders managed by the system's File Provider: recognised by their domain,
// listed without downloading online-only items, every path judged by the
// sync client's rules before a move, moves made with identity checks and an
// exclusive rename, and every moved file given a content revision so that
// undo can tell whether it changed since.
//
// On Linux no folder carries a File Provider domain, so with the default
// probe this provider never matches a real folder.
class NativeSyncStorageProvider : public IStorageProvider {
public:
    NativeSyncStorageProvider(one_drive::SyncProvider provider, bool detection_only);
    // The probe must outlive the provider.
    NativeSyncStorageProvider(one_drive::SyncProvider provider, bool detection_only,
                              const one_drive::PlatformProbe& probe);

    std::string id() const override;
    StorageProviderDetection detect(const std::string& path) const override;
    StorageProviderCapabilities capabilities() const override;
    std::vector<FileEntry> list_directory(const std::string& directory, FileScanOptions options) const override;
    StoragePathStatus inspect_path(const std::string& path) const override;
    StorageMovePreflight preflight_move(const std::string& source, const std::string& destination) const override;
    bool path_exists(const std::string& path) const override;
    std::optional<std::string> destination_escape(const std::string& base,
                                                  const std::string& folder) const override;
    bool ensure_directory(const std::string& directory, std::string* error) const override;
    StorageMutationResult move_entry(const std::string& source, const std::string& destination) const override;
    // Removes no folder: without the record, which ones this application
    // made cannot be told.
    StorageMutationResult undo_move(const std::string& source, const std::string& destination) const override;
    StorageMutationResult undo_move(const std::string& source, const std::string& destination,
                                    const std::vector<std::string>& created_directories) const override;
    StorageUndoCheck inspect_for_undo(const std::string& path,
                                      const std::string& expected_revision_token) const override;

private:
    StorageMutationResult rename_path(const std::filesystem::path& from, const std::filesystem::path& to,
                                      const std::vector<std::string>& created_directories, bool capture) const;

    one_drive::SyncProvider provider_;
    bool detection_only_ = false;
    const one_drive::PlatformProbe& probe_;
};
