#pragma once

#include "storage/StorageMutationResult.hpp"

#include <optional>
#include <string>
#include <vector>

// The moves of one batch into the folders below one base folder (an apply
// into the chosen folder, or the undo of one). A batch may keep what it
// opened until it goes, so it lives no longer than the batch: folders
// renamed between batches are looked up again. Paths are UTF-8 texts as in
// IStorageProvider; nothing is thrown, every failure is in the records.
// Used from one thread at a time.
class StorageMoveBatch {
public:
    virtual ~StorageMoveBatch();

    // The entry on the way from the base down to folder through which a
    // move into folder would leave the base (IStorageProvider's
    // destination_escape); checked again by every move.
    virtual std::optional<std::string> destination_escape(const std::string& folder) = 0;
    // Creates folder below the base and its missing ancestors; a folder on
    // the way that leads out refuses with DestinationContainment's reason.
    virtual bool ensure_directory(const std::string& folder, std::string* error) = 0;
    // move_entry's checks, refusals and results, for a destination whose
    // folder lies below the base: a destination folder reached only through
    // an entry that leads out is skipped with DestinationContainment's
    // reason. The destination's folder is created when missing.
    virtual StorageMutationResult move_entry(const std::string& source, const std::string& destination) = 0;
    // IStorageProvider's undo_move with the created directories.
    virtual StorageMutationResult undo_move(const std::string& source, const std::string& destination,
                                            const std::vector<std::string>& created_directories) = 0;
};
