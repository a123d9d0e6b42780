#pragma once

#include "storage/StorageEntryIdentity.hpp"
#include "storage/StorageMutationResult.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct stat;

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

    // Opens the base now and holds on to it for the batch; a base that is
    // not the folder reviewed (when its identity is known) is refused with
    // the reason, and then nothing of the batch moves. The base batch of a
    // provider without open folders cannot tell and answers none.
    virtual std::optional<std::string> check_base(const StorageEntryIdentity& reviewed);
    // The base's identity as the batch opened it (unknown where it cannot
    // tell), for the undo plan.
    virtual StorageEntryIdentity base_identity() const;
    // The entry at source was this object when it was reviewed: a move
    // finds another there (a decoy of the same name, size and time) and
    // skips it as changed after review.
    virtual void expect_source(const std::string& source, const StorageEntryIdentity& reviewed);
    // Why the entry a move found at its source is no longer the one
    // reviewed (given the move's own look at it, links not followed), or
    // nothing.
    using SourceCheck = std::function<std::optional<std::string>(const struct stat&)>;
    // The next move_entry also holds its source to check, on the look it
    // takes anyway, and skips it with check's reason; that move alone, and
    // an empty check takes one back. False where the batch takes no look of
    // its own: the caller then looks itself.
    virtual bool check_next_source(SourceCheck check);

    // What an undo knows of the move it takes back: the objects the move
    // recorded, and for moves recorded without them, size and time (0 or
    // less: unknown).
    struct MovedEntry {
        StorageMoveIdentity identity{};
        std::int64_t size = 0;
        std::int64_t mtime = 0;
    };
    // undo_move that takes back only the entry that was moved, from the
    // folder it went into, into the folder it came from; anything else
    // there is skipped with the reason and stays where it is.
    virtual StorageMutationResult undo_moved_entry(const std::string& source, const std::string& destination,
                                                   const std::vector<std::string>& created_directories,
                                                   const MovedEntry& moved);
};
