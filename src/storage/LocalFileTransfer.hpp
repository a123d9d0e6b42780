#pragma once

#include "storage/StorageMutationResult.hpp"

#include <filesystem>
#include <functional>
#include <system_error>

// Moves one file, directory or symbolic link between local paths without
// ever replacing anything. Within one file system the move is one exclusive
// rename. Across file systems the source is copied into a hidden staging
// folder (".tsry-move-XXXXXX") beside the destination, published with an
// exclusive rename, and only then removed, entry by entry as it was copied.
// So the destination name only ever shows a complete copy, the source keeps
// its name until then (a crash at any point leaves each file visible under
// its own name, at one place or both), and nothing is deleted that was not
// copied: what changed or appeared in the source meanwhile stays there.
class LocalFileTransfer {
public:
    using PathPairOperation = std::function<void(const std::filesystem::path& from,
                                                 const std::filesystem::path& to, std::error_code& error)>;
    using PathOperation = std::function<void(const std::filesystem::path& path, std::error_code& error)>;

    // Each step of a move; a step reports failure by setting the error code.
    // Empty steps take their defaults (before_copy stays unused when empty).
    struct Operations {
        PathPairOperation rename;    // first attempt of a move
        PathPairOperation copy;      // copies the source into the staging folder
        PathOperation remove;        // removes the source after the publish (the default: only what was copied)
        PathOperation before_copy;   // called for every source entry before it is copied
        PathPairOperation copy_file; // copies one regular file; fails when the target exists
        PathPairOperation publish;   // renames the staged copy to the destination
    };

    LocalFileTransfer();
    explicit LocalFileTransfer(Operations operations);

    // The caller makes sure the source exists, the destination does not and
    // the destination's parent exists. Results carry no metadata.
    StorageMutationResult move(const std::filesystem::path& from, const std::filesystem::path& to) const;
    // The same move between two open folders (or AT_FDCWD with whole
    // paths): from_name in from_folder to to_name in to_folder. A copy
    // across file systems is staged and published in to_folder itself, so a
    // folder renamed or swapped for a link meanwhile changes nothing. The
    // paths (UTF-8 texts) name the two entries for the hooks and the
    // messages; a step replaced by a hook works on them.
    // before_copy (may be empty) runs when the rename was refused across
    // file systems, before the copy opens the source.
    StorageMutationResult move_between(int from_folder, const char* from_name, int to_folder, const char* to_name,
                                       const std::string& from, const std::string& to,
                                       const std::function<void()>& before_copy = {}) const;
    // The cross-file-system path of move().
    StorageMutationResult copy_and_remove(const std::filesystem::path& from,
                                          const std::filesystem::path& to) const;

    // renameat2 with RENAME_NOREPLACE: fails with EEXIST instead of replacing.
    // Where the file system refuses the flag, a non-directory is moved with
    // link and unlink, which cannot replace either.
    static void rename_exclusively(const std::filesystem::path& from, const std::filesystem::path& to,
                                   std::error_code& error);
    // The same, with each name relative to an open directory (or AT_FDCWD).
    static void rename_exclusively_at(int from_directory, const char* from, int to_directory, const char* to,
                                      std::error_code& error);

private:
    StorageMutationResult copy_and_remove_into(const std::filesystem::path& from, int to_folder, const char* to_name,
                                               const std::filesystem::path& to) const;

    Operations operations_;
    bool default_remove_ = false; // the removal is ours: it removes only what was copied
    bool default_rename_ = false; // the renames are ours: they may work on open folders
    bool default_publish_ = false;
};
