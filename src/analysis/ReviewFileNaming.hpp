#pragma once

#include "records/CategorizedFile.hpp"
#include "records/FileType.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Stateless rules the review step applies before anything is moved or
// renamed: which entries are pictures or documents, which folder an approved
// entry ends up in, and how proposed names and move names are made unique,
// within the batch and against what already lies in the target folder.
//
// The collision state of one target folder belongs to the caller: used_names
// holds the names given out so far in ASCII lower case, counters the next
// suffix number per lower-cased base name. The builders do not add their
// result to used_names; the caller inserts it (lower-cased) right after each
// call. Callers key that state by the exact text of the target folder.
namespace ReviewFileNaming {

using UsedNames = std::unordered_set<std::string>;
using SuffixCounters = std::unordered_map<std::string, std::int32_t>;

std::string to_lower_copy_str(std::string text);

bool is_supported_image_entry(const std::string& dir_path, const std::string& file_name, FileType type);
bool is_supported_document_entry(const std::string& dir_path, const std::string& file_name, FileType type);

// The subcategory an entry is filed under: a missing one (empty or
// "Uncategorized") stands for the category.
std::string subcategory_or_category(const std::string& category, const std::string& subcategory);

// The folder a moved entry goes to: base/targetFolder for an entry routed
// into a destination tree with a valid target; else base/category, and
// below it the subcategory, where a missing subcategory stands for the
// category. Nothing for an entry without a category. An empty base_dir
// means the entry's own folder.
std::optional<std::filesystem::path> move_target_dir(const CategorizedFile& file, const std::string& base_dir,
                                                     bool use_subcategories);

// The folder in which the entry will be after applying: its own folder for
// rename-only entries, when nothing is moved or when it has no category;
// else the folder it moves to.
std::filesystem::path build_suggested_target_dir(const CategorizedFile& file, const std::string& base_dir,
                                                 bool use_subcategories, bool move_to_category_folders);

// A proposed name free in the target folder: "stem_N.ext". force_suffix
// numbers a name that several entries of the batch share.
std::string build_unique_suggested_name(const std::string& desired_name, const std::filesystem::path& target_dir,
                                        UsedNames& used_names, SuffixCounters& counters, bool force_suffix);

// A move name free in the target folder: "stem (N).ext".
std::string build_unique_move_name(const std::string& desired_name, const std::filesystem::path& target_dir,
                                   UsedNames& used_names, SuffixCounters& counters);

// One entry of a batch whose move names are planned together.
struct MoveNameRequest {
    // Its folder, name, labels, target folder and rename-only flag.
    const CategorizedFile* file = nullptr;
    // The name it is to have where it goes (its own, or the proposal).
    std::string desired_name;
};

// The one plan of move names of a batch from several folders, taken by the
// review and by the headless plan and apply alike: in the given order, each
// entry gets its desired name in the folder it moves to, numbered
// "stem (N).ext" when an earlier entry of the batch was given that name there
// or a file of that name is already there; an entry that is already where it
// would go keeps its name. Entries that do not move (rename only, no
// category outside a destination tree) get an empty name. A subcategory that
// is missing stands for the category, as in the move itself.
std::vector<std::string> plan_move_names(const std::vector<MoveNameRequest>& requests, const std::string& base_dir,
                                         bool use_subcategories);

// What a batch will do with each of its entries, decided once before its
// first move, so that the table, the dry run, the headless plan and the
// apply agree whatever the order of the entries.
struct MovePlan {
    // As plan_move_names gives them (all empty when names are not planned).
    std::vector<std::string> names;
    // Why an entry cannot move: a file stands where a folder of its move
    // would have to be made. Decided on the disk as it is before the batch:
    // a file in the way that the batch itself moves away still blocks the
    // entry, whether it comes before it or after it. A blocked entry takes
    // no name.
    std::vector<std::optional<std::string>> blocked;
};

// The plan of a batch; with plan_names false only the blocked entries.
MovePlan plan_moves(const std::vector<MoveNameRequest>& requests, const std::string& base_dir,
                    bool use_subcategories, bool plan_names);

// Rewrites the suggestedName of entries whose proposals collide, per target
// folder. Directories, entries without a proposal, proposals that only
// change letter case and entries already renamed take no part.
void ensure_unique_suggested_names(std::vector<CategorizedFile>& files, const std::string& base_dir,
                                   bool use_subcategories, bool move_to_category_folders);

} // namespace ReviewFileNaming
