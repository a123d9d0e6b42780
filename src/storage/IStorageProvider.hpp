#pragma once

#include "records/FileEntry.hpp"
#include "records/FileScanOptions.hpp"
#include "storage/StorageMoveBatch.hpp"
#include "storage/StorageMovePreflight.hpp"
#include "storage/StorageMutationResult.hpp"
#include "storage/StoragePathStatus.hpp"
#include "storage/StorageProviderCapabilities.hpp"
#include "storage/StorageProviderDetection.hpp"
#include "storage/StorageUndoCheck.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Every listing, inspection, folder creation, move and undo of a user's file
// goes through this interface. Paths are UTF-8 texts (Utils::path_to_utf8).
// Only list_directory throws; every other failure comes back in the records.
class IStorageProvider {
public:
    virtual ~IStorageProvider();

    virtual std::string id() const = 0;
    // Paths with equal keys are the same path for this provider. The base
    // returns the path unchanged.
    virtual std::string comparison_key(const std::string& path) const;
    virtual StorageProviderDetection detect(const std::string& path) const = 0;
    virtual StorageProviderCapabilities capabilities() const = 0;
    // Throws an exception derived from std::runtime_error when the folder
    // cannot be listed.
    virtual std::vector<FileEntry> list_directory(const std::string& directory,
                                                  FileScanOptions options) const = 0;
    virtual StoragePathStatus inspect_path(const std::string& path) const = 0;
    virtual StorageMovePreflight preflight_move(const std::string& source,
                                                const std::string& destination) const = 0;
    virtual bool path_exists(const std::string& path) const = 0;
    // The entry on the way from base down to folder (both absolute) through
    // which a move into folder would leave base: a link that leads out, or
    // folder itself when it is not below base. The base cannot tell and
    // answers none; providers of local folders resolve every link.
    virtual std::optional<std::string> destination_escape(const std::string& base,
                                                          const std::string& folder) const;
    // Creates the directory and its missing ancestors; error may be null.
    virtual bool ensure_directory(const std::string& directory, std::string* error) const = 0;
    // Moves to a destination that must not exist; never overwrites.
    virtual StorageMutationResult move_entry(const std::string& source,
                                             const std::string& destination) const = 0;
    // The same move right after the caller's own preflight_move allowed it.
    // The base runs move_entry, which checks again; a provider whose move
    // refuses by itself what the preflight refuses (with the same results)
    // may skip the repeated checks.
    virtual StorageMutationResult move_checked_entry(const std::string& source,
                                                     const std::string& destination) const;
    // Moves the entry from destination back to source (where it was before
    // the move); what folders it then removes is the provider's rule.
    virtual StorageMutationResult undo_move(const std::string& source,
                                            const std::string& destination) const = 0;
    // As above; on success removes those of the listed (recorded as created)
    // directories that are empty, deepest first, and no other.
    virtual StorageMutationResult undo_move(const std::string& source, const std::string& destination,
                                            const std::vector<std::string>& created_directories) const = 0;
    // The base inspects the path and compares no content.
    virtual StorageUndoCheck inspect_for_undo(const std::string& path,
                                              const std::string& expected_revision_token) const;
    // The moves of one batch below base (absolute); the provider must
    // outlive the batch. The base's batch answers with this provider's own
    // calls (destination_escape, preflight_move and move_checked_entry,
    // ensure_directory, undo_move); a local provider moves between the
    // folders it opened, so a folder checked is the folder moved into.
    virtual std::unique_ptr<StorageMoveBatch> begin_move_batch(const std::string& base) const;
};
