#pragma once

#include "storage/StorageMutationResult.hpp"

#include <filesystem>
#include <functional>
#include <system_error>

// Moves one file, directory or symbolic link between local paths without
// ever replacing anything. Within one file system the move is one exclusive
// rename. Across file systems the source is first claimed (renamed into a
// hidden ".tsry-move-" folder beside it), copied into a hidden staging
// folder beside the destination, published with an exclusive rename, and
// only then is the claim removed; a failure before the publish puts the
// source back. So the destination name only ever shows a complete copy, and
// nothing is deleted that was not copied.
class LocalFileTransfer {
public:
    using PathPairOperation = std::function<void(const std::filesystem::path& from,
                                                 const std::filesystem::path& to, std::error_code& error)>;
    using PathOperation = std::function<void(const std::filesystem::path& path, std::error_code& error)>;

    // Each step of a move; a step reports failure by setting the error code.
    // Empty steps take their defaults (before_copy stays unused when empty).
    struct Operations {
        PathPairOperation rename;    // first attempt of a move
        PathPairOperation copy;      // copies the claimed source into the staging folder
        PathOperation remove;        // removes the claimed source after the publish
        PathOperation before_copy;   // called for every source entry before it is copied
        PathPairOperation copy_file; // copies one regular file; fails when the target exists
        PathPairOperation publish;   // renames the staged copy to the destination
    };

    LocalFileTransfer();
    explicit LocalFileTransfer(Operations operations);

    // The caller makes sure the source exists, the destination does not and
    // the destination's parent exists. Results carry no metadata.
    StorageMutationResult move(const std::filesystem::path& from, const std::filesystem::path& to) const;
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
    Operations operations_;
};
