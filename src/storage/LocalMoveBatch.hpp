#pragma once

#include "storage/ContainedFolders.hpp"
#include "storage/StorageMoveBatch.hpp"

#include <string>
#include <unordered_map>
#include <unordered_set>

class LocalFileTransfer;

// The local provider's batch: every folder a move goes into is opened once
// per batch, below the base through ContainedFolders (elsewhere as
// written), and each move is one exclusive rename between the two open
// folders, so the folder that was checked is the folder moved into. The
// folder a move takes its entry from is opened as written: what lies there
// is the user's entry, wherever the path leads, as long as it is the very
// entry that was reviewed (expect_source). A file another program holds
// open (a download still being written) is not moved: the rename runs
// under a write lease, which the kernel grants only to the one holder.
class LocalMoveBatch : public StorageMoveBatch {
public:
    // transfer must outlive the batch.
    LocalMoveBatch(const LocalFileTransfer& transfer, const std::string& base);
    ~LocalMoveBatch() override;
    LocalMoveBatch(const LocalMoveBatch&) = delete;
    LocalMoveBatch& operator=(const LocalMoveBatch&) = delete;

    std::optional<std::string> destination_escape(const std::string& folder) override;
    bool ensure_directory(const std::string& folder, std::string* error) override;
    StorageMutationResult move_entry(const std::string& source, const std::string& destination) override;
    StorageMutationResult undo_move(const std::string& source, const std::string& destination,
                                    const std::vector<std::string>& created_directories) override;
    std::optional<std::string> check_base(const StorageEntryIdentity& reviewed) override;
    StorageEntryIdentity base_identity() const override;
    void expect_source(const std::string& source, const StorageEntryIdentity& reviewed) override;
    bool check_next_source(SourceCheck check) override;
    StorageMutationResult undo_moved_entry(const std::string& source, const std::string& destination,
                                           const std::vector<std::string>& created_directories,
                                           const MovedEntry& moved) override;

private:
    struct Folder {
        int fd = -1;
        std::optional<std::string> escape;
        std::error_code error;
        StorageEntryIdentity identity; // unknown where not looked at yet
    };
    // A folder a move goes into, below the base as a move reaches it; one
    // that may lie elsewhere (an undo's way back) is opened there as written.
    Folder target_folder(const std::string& folder, bool create, bool may_lie_elsewhere);
    // The same, with folder's path made already.
    Folder target_folder(const std::string& folder, const std::filesystem::path& path, bool create,
                         bool may_lie_elsewhere);
    // A folder a move takes its entry from.
    Folder origin_folder(const std::string& folder);
    // The folder an undo takes an entry back from, when it lies outside the
    // base: with no link followed on the way, or, where the move recorded
    // the folder, as written and only when it is that very folder.
    Folder moved_into_folder(const std::string& folder, const StorageEntryIdentity& recorded);
    // Before an operation: closes every open folder once there are many, so
    // a batch over thousands of folders stays below the limit of open files.
    // Folders are opened again, and checked again, as they are needed.
    void keep_open_folders_few();
    void close_folders();

    std::string base_;
    ContainedFolders contained_;
    // A folder opened as written, owned, with what it is: a descriptor
    // names one folder for as long as it is open, so it is looked at once.
    struct OpenOrigin {
        int fd = -1;
        StorageEntryIdentity identity;
    };
    std::unordered_map<std::string, OpenOrigin> origins_;
    // What each reviewed source was, by its path.
    std::unordered_map<std::string, StorageEntryIdentity> expected_sources_;
    SourceCheck next_source_check_;
    // Folders a look found missing, with no way out in the part that exists.
    std::unordered_set<std::string> still_missing_;
    const LocalFileTransfer& transfer_;
};
