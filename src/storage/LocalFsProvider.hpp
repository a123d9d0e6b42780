#pragma once

#include "storage/FileScanner.hpp"
#include "storage/IStorageProvider.hpp"
#include "storage/LocalFileTransfer.hpp"

#include <memory>
#include <string>
#include <vector>

struct stat;

// The provider of the plain local file system and the fallback for every
// folder: it recognises any path with the lowest confidence. Lists through
// the file scanner, moves through LocalFileTransfer. Holds no state beyond
// those two; all operations are const.
class LocalFsProvider : public IStorageProvider {
public:
    LocalFsProvider() = default;
    // The transfer's operations then serve every move of this provider.
    explicit LocalFsProvider(LocalFileTransfer transfer);

    std::string id() const override;
    // NFC normalisation, case kept.
    std::string comparison_key(const std::string& path) const override;
    StorageProviderDetection detect(const std::string& path) const override;
    StorageProviderCapabilities capabilities() const override;
    std::vector<FileEntry> list_directory(const std::string& directory, FileScanOptions options) const override;
    StoragePathStatus inspect_path(const std::string& path) const override;
    StorageMovePreflight preflight_move(const std::string& source, const std::string& destination) const override;
    // Does not follow a final link: a dangling link exists.
    bool path_exists(const std::string& path) const override;
    std::optional<std::string> destination_escape(const std::string& base,
                                                  const std::string& folder) const override;
    bool ensure_directory(const std::string& directory, std::string* error) const override;
    StorageMutationResult move_entry(const std::string& source, const std::string& destination) const override;
    // The exclusive rename itself refuses an occupied destination and a
    // missing source, so after the caller's preflight the move goes straight
    // to it; the destination's folder is created only when the rename found
    // it missing. Results are those of move_entry.
    StorageMutationResult move_checked_entry(const std::string& source,
                                             const std::string& destination) const override;
    // Without a record of the folders the move created, none is removed:
    // which of the emptied folders this application made cannot be told.
    StorageMutationResult undo_move(const std::string& source, const std::string& destination) const override;
    StorageMutationResult undo_move(const std::string& source, const std::string& destination,
                                    const std::vector<std::string>& created_directories) const override;
    // A LocalMoveBatch over this provider's transfer.
    std::unique_ptr<StorageMoveBatch> begin_move_batch(const std::string& base) const override;

    // Size, modification time, identity and revision token of the entry at
    // path, from its own status (lstat); a link is described by its target.
    static StorageEntryMetadata metadata_from_status(const std::string& path, const struct stat* status);

private:
    // The rename of a checked move, with the refusals named as the
    // preflight names them; metadata of the moved entry on success.
    StorageMutationResult transfer_checked(const std::string& source, const std::string& destination) const;
    StorageMutationResult restore_moved_entry(const std::string& source, const std::string& destination) const;

    FileScanner scanner_;
    LocalFileTransfer transfer_;
};
