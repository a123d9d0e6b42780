#pragma once

#include "analysis/ApplyBatchDirectories.hpp"
#include "analysis/ApplyMoveRecord.hpp"
#include "analysis/ReviewedEntryCheck.hpp"
#include "records/CategorizedFile.hpp"
#include "records/CategoryLanguage.hpp"
#include "records/FileType.hpp"
#include "storage/StorageEntryIdentity.hpp"
#include "store/ReviewHistoryStore.hpp"

#include <spdlog/logger.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class DatabaseManager;
class IStorageProvider;
class ApplyUndoJournal;
class FolderTreeRoutingRecordBuilder;
class StorageMoveBatch;
class OrderedWorker;
struct StorageEntryMetadata;

// Applies reviewed entries without a window: decides each entry's name and
// destination, checks names and labels, creates folders, moves or renames
// through the storage provider, updates the cache, records history and saves
// one undo plan for the batch. With apply_changes false it is a preview that
// works out destinations and reasons to skip and changes nothing.
//
// Nothing moves without an undo plan: applying needs an absolute destination
// root and an undo folder, and the plan is written ahead of the moves (and
// kept current while they run), so a batch that is interrupted leaves every
// moved entry listed in the saved plan.
class HeadlessReviewApplyService {
public:
    // What an entry was when it was reviewed (the rule both front ends use).
    using ReviewedState = ReviewedEntryCheck::State;

    struct Options {
        std::string base_dir;
        std::string undo_dir;
        // What base_dir was when the review was made (unknown for plans
        // written before it was recorded): another folder under that name
        // is refused and nothing moves.
        StorageEntryIdentity base_identity;
        bool use_subcategories = true;
        bool include_subdirectories = false;
        bool apply_suggested_names = false;
        bool move_categorized_entries = true;
        bool allow_new_folder_targets = false;
        CategoryLanguage category_language = CategoryLanguage::English;
        bool apply_changes = true;
        // When set, an entry is applied only when its source lies at or
        // below one of these absolute paths (the paths a plan was made for),
        // compared with every link of the entry's folder resolved.
        std::optional<std::vector<std::string>> allowed_source_roots;
        // By entry position (a shorter list leaves the later entries
        // unchecked): an entry that is no longer what was reviewed is
        // skipped, since the user approved something else.
        std::vector<ReviewedState> reviewed_states;
        // Asked before each entry: true stops the batch there. The entry
        // in progress is finished first; the rest are skipped, and the undo
        // plan holds exactly the moves made.
        std::function<bool()> stop_requested;
    };

    struct EntryResult {
        std::string source;
        std::string destination;
        std::string file_name;
        std::string destination_name;
        std::string category;
        std::string subcategory;
        std::string target_folder;
        std::string folder_tree_routing_explanation;
        bool folder_tree_mode = false;
        bool target_folder_suggested_new = false;
        bool target_folder_exists = false;
        std::string message;
        bool rename_only = false;
        bool moved = false;
        bool renamed = false;
        bool skipped = false;

        bool operator==(const EntryResult&) const = default;
    };

    struct Result {
        std::vector<EntryResult> entries;
        std::size_t entry_count = 0;
        std::size_t moved_count = 0;
        std::size_t renamed_count = 0;
        std::size_t skipped_count = 0;
        // Of the moved entries, those copied whose original could not be
        // removed (their message says why); both copies exist.
        std::size_t kept_original_count = 0;
        bool undo_plan_saved = false;
        bool stopped = false; // a stop request ended the batch early
        // Not empty when the undo plan could not be saved: nothing moves
        // without one, so the batch ended at that point (before the first
        // move when the first save failed), and this says why.
        std::string undo_plan_error;
        // Not empty when the review history could not record the moves of
        // this batch (or some of them), saying why; the undo plan lists
        // every move all the same.
        std::string history_error;
        // Not empty when the destination folder is not the one reviewed
        // (replaced, or swapped for a link): nothing moved, and this says
        // why.
        std::string base_refusal;
    };

    // The sentence a status message ends with when the history failed:
    // empty when it did not.
    static std::string history_failure_sentence(const Result& result);
    // Likewise for moves that left their original in place.
    static std::string kept_original_sentence(const Result& result);

    using MoveRecord = ApplyMoveRecord;

    HeadlessReviewApplyService(DatabaseManager* database, IStorageProvider& provider,
                               std::shared_ptr<spdlog::logger> logger, ReviewHistoryStore* history);

    Result apply(const std::vector<CategorizedFile>& entries, const Options& options) const;

    // In a preview, by the labels an entry is sorted by (category, a NUL,
    // subcategory): what the labels say, where they lead and why no entry
    // may go there. The entries of a batch share a few label pairs, and a
    // preview changes nothing on disk; an apply checks each move afresh.
    struct LabelDestination {
        std::optional<std::string> label_refusal;
        bool folder_known = false;
        std::string folder; // where entries with these labels go
        std::optional<std::string> folder_refusal;
    };
    using DestinationChecks = std::unordered_map<std::string, LabelDestination>;
    // The preview of one entry, as apply() with apply_changes false gives
    // it at position index of a batch: entry as apply() works with it (its
    // proposed name made unique within the batch), source_refusal what the
    // batch's sources say of it (HeadlessEntrySources), destination_checks
    // the folders checked so far (for a disk that does not change).
    EntryResult preview_entry(const CategorizedFile& entry, const Options& options, std::size_t index,
                              const std::optional<std::string>& source_refusal,
                              DestinationChecks& destination_checks) const;

    // The least time between two saves of the undo plan while a batch runs.
    static constexpr int kUndoPlanSaveIntervalMs = 1000;

private:
    struct EntryContext;
    using BatchDirectories = ApplyBatchDirectories;

    void apply_entry(const CategorizedFile& entry, const Options& options, Result& result,
                     std::vector<MoveRecord>& moves, BatchDirectories& batch_created_directories,
                     std::size_t index, ApplyUndoJournal* journal,
                     std::vector<std::pair<std::size_t, MoveRecord>>* planned,
                     const std::optional<std::string>& source_refusal,
                     FolderTreeRoutingRecordBuilder* routing = nullptr,
                     DestinationChecks* destination_checks = nullptr, const std::string& planned_name = {},
                     StorageMoveBatch* move_batch = nullptr, OrderedWorker* stores = nullptr) const;
    void remove_unused_folders(const BatchDirectories& batch_created_directories) const;
    void rename_branch(EntryContext& context) const;
    void folder_tree_branch(EntryContext& context) const;
    void category_branch(EntryContext& context) const;
    void preview_category_entry(EntryContext& context, const std::string& category,
                                const std::string& subcategory) const;
    bool persist_undo_plan(const Options& options, const std::vector<MoveRecord>& moves) const;
    // A failure to record goes into history_error (the first): the result's,
    // which the store writer fills while it has the batch's stores.
    void record_history_entry(std::string& history_error, const CategorizedFile& entry,
                              ReviewHistoryStore::Operation operation,
                              const std::string& source, const std::string& destination,
                              const std::string& final_name, const std::string& category,
                              const std::string& subcategory, const StorageEntryMetadata& metadata,
                              const std::vector<std::string>& created_directories) const;

    DatabaseManager* database_ = nullptr;
    IStorageProvider& provider_;
    std::shared_ptr<spdlog::logger> logger_;
    ReviewHistoryStore* history_ = nullptr;
};
