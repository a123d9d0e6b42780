#pragma once

#include "storage/StorageMutationResult.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class IStorageProvider;
class StorageMoveBatch;

// The request to move one approved entry into its category folder, through
// the caller's storage provider: show where it would go, create the category
// folders, move it. Refused input throws std::runtime_error from the
// constructor (and from the setters, which check the new label the same way
// and leave the request unchanged on refusal).
//
// Both folders must be absolute, and both names must be single path
// components: a name holding "/" or being "." or ".." could otherwise move
// the entry out of its folders.
//
// use_subcategories, the argument of the three steps, tells whether the
// subcategory is a folder level below the category folder.
//
// The steps go through a move batch below dir_path: the caller's, which
// serves a whole apply (each folder opened once), or one of the request's
// own. Either way the folder checked is the folder created and moved into.
class MovableCategorizedFile {
public:
    struct MovePaths {
        std::string source;
        std::string destination;
    };
    struct PreviewPaths {
        std::string source;
        std::string destination;
    };

    // An empty destination_file_name keeps the current name. batch (may be
    // null) must be one of provider's below dir_path and outlive the request.
    MovableCategorizedFile(const IStorageProvider& provider, const std::string& source_dir_path,
                           const std::string& dir_path, const std::string& category, const std::string& subcategory,
                           const std::string& file_name, const std::string& destination_file_name,
                           StorageMoveBatch* batch = nullptr);
    // The entry's folder is dir_path itself.
    MovableCategorizedFile(const IStorageProvider& provider, const std::string& dir_path, const std::string& category,
                           const std::string& subcategory, const std::string& file_name,
                           const std::string& destination_file_name);

    PreviewPaths preview_move_paths(bool use_subcategories) const;
    // Why the move's folder would not be the one it names below dir_path: a
    // folder on the way is a link that leads out of it, or a file of that
    // name is in its place. Checked again by create_cat_dirs and the move,
    // since links can change in between.
    std::optional<std::string> destination_refusal(bool use_subcategories) const;
    // The first entry from below base down to folder (both absolute, folder
    // below base) that is there but is no folder: a file named like a
    // category, in whose place no folder can be made.
    static std::optional<std::string> file_in_the_way(const std::string& base, const std::string& folder);
    // The reason a row gives for that file.
    static std::string file_in_the_way_reason(const std::string& file);
    // Throws std::runtime_error with the provider's reason.
    void create_cat_dirs(bool use_subcategories) const;
    // Never throws for a refused or failed move.
    StorageMutationResult move_file(bool use_subcategories) const;
    MovePaths build_move_paths(bool use_subcategories) const;
    StorageMutationResult perform_move(const std::string& source, const std::string& destination) const;

    std::string get_file_name() const { return file_name_; }
    std::string get_destination_file_name() const { return destination_file_name_; }
    std::string get_source_dir_path() const { return source_dir_path_; }
    std::string get_dir_path() const { return dir_path_; }
    std::string get_category() const { return category_; }
    std::string get_subcategory() const { return subcategory_; }
    std::string get_category_path() const;
    std::string get_subcategory_path() const;
    std::string get_destination_path() const;

    // Re-check the pair with the new label and recompute the paths.
    void set_category(const std::string& category);
    void set_subcategory(const std::string& subcategory);

private:
    void check_and_compute_paths();
    StorageMoveBatch& batch() const;

    const IStorageProvider& provider_;
    std::string file_name_;
    std::string destination_file_name_;
    std::string source_dir_path_;
    std::string dir_path_;
    std::string category_;
    std::string subcategory_;
    std::string category_path_;
    std::string subcategory_path_;
    std::string destination_path_;
    StorageMoveBatch* batch_ = nullptr;
    mutable std::unique_ptr<StorageMoveBatch> own_batch_;
};
