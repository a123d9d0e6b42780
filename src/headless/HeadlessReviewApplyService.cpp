#include "headless/HeadlessReviewApplyService.hpp"

#include "headless/HeadlessEntrySources.hpp"

#include "analysis/FolderTreeRoutingRecordBuilder.hpp"
#include "analysis/MovableCategorizedFile.hpp"
#include "analysis/ReviewFileNaming.hpp"
#include "analysis/ReviewNameValidator.hpp"
#include "analysis/ReviewedEntryCheck.hpp"
#include "categorize/CategoryLabelText.hpp"
#include "config/OrderedWorker.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "analysis/ApplyUndoJournal.hpp"
#include "routing/FolderTreeCatalog.hpp"
#include "storage/IStorageProvider.hpp"
#include "storage/StorageMoveBatch.hpp"
#include "storage/StorageUndoCleanup.hpp"
#include "store/DatabaseManager.hpp"
#include "store/DatabaseWriteBatch.hpp"
#include "store/ReviewHistoryWriteBatch.hpp"
#include "store/UndoManager.hpp"

#include <QString>

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace fs = std::filesystem;

namespace {

constexpr const char* kWaitingForApproval = "Waiting for review approval.";
constexpr const char* kUndoPlanNotSaved = "Could not save the undo plan.";

// How often an apply commits its cache and history rows. Each commit writes
// every page it changed to the log once more, and the cache waits a pause
// after it so that another program's write gets in: a long batch commits
// about once a second, well within the five seconds another connection
// waits for the lock.
constexpr std::chrono::milliseconds kApplyCommitInterval{1000};

// --- Destination name rules ------------------------------------------------

std::string display_category(const CategorizedFile& entry)
{
    return entry.category.empty() ? entry.canonicalCategory : entry.category;
}

std::string display_subcategory(const CategorizedFile& entry)
{
    return entry.subcategory.empty() ? entry.canonicalSubcategory : entry.subcategory;
}

bool is_missing_category_label(const std::string& label)
{
    return ReviewNameValidator::is_missing_category_label(label);
}

bool contains_only_allowed_chars(const std::string& text)
{
    return CategoryLabelText::contains_only_allowed_chars(text);
}

bool has_leading_or_trailing_space_or_dot(const std::string& text)
{
    return CategoryLabelText::has_leading_or_trailing_space_or_dot(text);
}

bool is_reserved_windows_name(const std::string& name)
{
    return CategoryLabelText::is_reserved_windows_name(name);
}

bool looks_like_extension_label(const std::string& label)
{
    return CategoryLabelText::looks_like_extension_label(label);
}

std::string extension_of(const std::string& name)
{
    return Utils::path_to_utf8(Utils::utf8_to_path(name).extension());
}

// The name the entry carries at its destination.
std::string target_name_for(const CategorizedFile& entry, const HeadlessReviewApplyService::Options& options)
{
    if (!options.apply_suggested_names || entry.renameApplied) {
        return entry.fileName;
    }
    const std::string suggestion = CategoryLabelText::trim(entry.suggestedName);
    if (suggestion.empty() || suggestion == entry.fileName) {
        return entry.fileName;
    }
    if (!extension_of(suggestion).empty()) {
        return suggestion;
    }
    const std::string file_extension = extension_of(entry.fileName);
    if (file_extension.empty()) {
        return suggestion;
    }
    return suggestion + file_extension;
}

std::optional<std::string> file_name_refusal(const std::string& name)
{
    if (name.empty() || name == "." || name == "..") {
        return "Filename is invalid.";
    }
    if (!contains_only_allowed_chars(name)) {
        return "Filename contains disallowed characters.";
    }
    if (has_leading_or_trailing_space_or_dot(name)) {
        return "Filename has leading/trailing space or dot.";
    }
    if (is_reserved_windows_name(Utils::path_to_utf8(Utils::utf8_to_path(name).stem()))) {
        return "Filename is a reserved name.";
    }
    return std::nullopt;
}

std::optional<std::string> label_pair_refusal(const std::string& category, const std::string& subcategory,
                                              bool use_subcategories)
{
    if (!TextEncoding::label_within_limits(category) || !TextEncoding::label_within_limits(subcategory)) {
        return "Category or subcategory exceeds max length.";
    }
    if (!contains_only_allowed_chars(category) || !contains_only_allowed_chars(subcategory)) {
        return "Category or subcategory contains disallowed characters.";
    }
    if (looks_like_extension_label(category) || looks_like_extension_label(subcategory)) {
        return "Category or subcategory looks like a file extension.";
    }
    if (is_reserved_windows_name(category) || is_reserved_windows_name(subcategory)) {
        return "Category or subcategory is a reserved name.";
    }
    if (has_leading_or_trailing_space_or_dot(category) || has_leading_or_trailing_space_or_dot(subcategory)) {
        return "Category or subcategory has leading/trailing space or dot.";
    }
    if (use_subcategories &&
        CategoryLabelText::to_lower_copy(category) == CategoryLabelText::to_lower_copy(subcategory)) {
        return "Category and subcategory are identical.";
    }
    return std::nullopt;
}

// The review's one plan of the batch: with subfolders, the names it gives a
// batch from several folders, so that two files of one name get "README"
// and "README (1)" in the plan and in the apply, as in the window (empty
// otherwise: each entry keeps the name it asks for); and the entries a file
// blocks, decided before the first move whatever the entries' order.
ReviewFileNaming::MovePlan plan_moves(const std::vector<CategorizedFile>& entries,
                                      const HeadlessReviewApplyService::Options& options)
{
    if (!options.move_categorized_entries) {
        return {};
    }
    std::vector<ReviewFileNaming::MoveNameRequest> requests;
    requests.reserve(entries.size());
    for (const CategorizedFile& entry : entries) {
        requests.push_back({&entry, target_name_for(entry, options)});
    }
    ReviewFileNaming::MovePlan plan = ReviewFileNaming::plan_moves(requests, options.base_dir,
                                                                   options.use_subcategories,
                                                                   options.include_subdirectories);
    // A plan that names nothing, or blocks nothing, is kept as none: every
    // entry reads the same from an empty one, and a long batch holds two
    // slots less per entry through its moves.
    if (std::all_of(plan.names.begin(), plan.names.end(), [](const std::string& name) { return name.empty(); })) {
        std::vector<std::string>().swap(plan.names);
    }
    if (std::none_of(plan.blocked.begin(), plan.blocked.end(),
                     [](const std::optional<std::string>& reason) { return reason.has_value(); })) {
        std::vector<std::optional<std::string>>().swap(plan.blocked);
    }
    return plan;
}

// --- Where an entry may come from ---------------------------------------

// Per entry position: why its source may not be applied (outside the
// reviewed paths, or named by another entry too), or nothing.
HeadlessEntrySources source_refusals_for(const std::vector<CategorizedFile>& entries,
                                         const HeadlessReviewApplyService::Options& options)
{
    HeadlessEntrySources sources(options.allowed_source_roots);
    for (const auto& entry : entries) {
        sources.add(entry);
    }
    // A batch of 100,000 entries held every source's text for nothing.
    sources.forget_sources();
    return sources;
}

// Why the entry is no longer what the user approved, or nothing.
std::optional<std::string> changed_after_review(const HeadlessReviewApplyService::Options& options,
                                                std::size_t index, const std::string& source)
{
    if (index >= options.reviewed_states.size()) {
        return std::nullopt;
    }
    return ReviewedEntryCheck::changed_since(options.reviewed_states[index], source);
}

// Whether the entry's move is a category move (category_branch), whose
// store writes may run beside the next moves; the others are a rename or a
// folder-tree move.
bool takes_category_branch(const CategorizedFile& entry, const HeadlessReviewApplyService::Options& options)
{
    return !entry.renameOnly && options.move_categorized_entries && !entry.folderTreeMode;
}

// Takes back a source check handed to the batch for a move that was never
// made (a refusal or an exception on the way), so that it cannot hold the
// next entry's move to this one's review.
struct ClearedSourceCheck {
    StorageMoveBatch* batch = nullptr;
    ~ClearedSourceCheck()
    {
        if (batch != nullptr) batch->check_next_source({});
    }
};

// Why a batch may not change anything, or nothing.
std::optional<std::string> batch_refusal(const HeadlessReviewApplyService::Options& options)
{
    if (!options.apply_changes) {
        return std::nullopt;
    }
    if (options.base_dir.empty() || !Utils::utf8_to_path(options.base_dir).is_absolute()) {
        return "No absolute destination folder is set.";
    }
    if (options.undo_dir.empty()) {
        return "No undo folder is set.";
    }
    return std::nullopt;
}

// A move across file systems that copied the entry but could not remove
// the original (a read-only source): said in the entry and counted, not
// passed off as a clean move.
template <typename Context> void note_kept_original(Context& context, const StorageMutationResult& moved)
{
    if (!moved.moved_with_warning) return;
    context.entry_result.message = moved.message;
    ++context.result.kept_original_count;
}

void append_skipped(HeadlessReviewApplyService::Result& result, HeadlessReviewApplyService::EntryResult entry)
{
    entry.skipped = true;
    ++result.skipped_count;
    result.entries.push_back(std::move(entry));
}

// The entries a stop request (or an undo plan that could not be saved)
// left unapplied, from position first on.
void skip_stopped_entries(const std::vector<CategorizedFile>& entries, std::size_t first,
                          HeadlessReviewApplyService::Result& result,
                          const char* message = "Not applied: the job was stopped.")
{
    for (std::size_t i = first; i < entries.size(); ++i) {
        const CategorizedFile& entry = entries[i];
        HeadlessReviewApplyService::EntryResult skipped;
        skipped.source =
            Utils::path_to_utf8(Utils::utf8_to_path(entry.filePath) / Utils::utf8_to_path(entry.fileName));
        skipped.file_name = entry.fileName;
        skipped.category = display_category(entry);
        skipped.subcategory = display_subcategory(entry);
        skipped.target_folder = entry.targetFolder;
        skipped.folder_tree_mode = entry.folderTreeMode;
        skipped.rename_only = entry.renameOnly;
        skipped.message = message;
        append_skipped(result, std::move(skipped));
    }
}

std::string file_type_code(const CategorizedFile& entry)
{
    return entry.type == FileType::Directory ? "D" : "F";
}

DatabaseManager::ResolvedCategory resolve_category_for_storage(DatabaseManager& database,
                                                               const CategorizedFile& entry,
                                                               const std::string& category,
                                                               const std::string& subcategory,
                                                               CategoryLanguage language)
{
    if (entry.canonicalCategory.empty()) {
        return database.resolve_category_for_language(category, subcategory, language);
    }
    return database.resolve_category(entry.canonicalCategory,
                                     entry.canonicalSubcategory.empty() ? subcategory : entry.canonicalSubcategory);
}

void persist_folder_tree_route(DatabaseManager& database, FolderTreeRoutingRecordBuilder& routing,
                               const CategorizedFile& entry, const std::string& file_name, const std::string& folder,
                               const std::string& target_folder, bool allow_new_folders, bool target_exists,
                               bool suggested_new, const DatabaseManager::ResolvedCategory& resolved)
{
    auto record = routing.build(resolved.category, resolved.subcategory, target_folder, allow_new_folders,
                                target_exists);
    if (!record) {
        return;
    }
    record->target_folder_suggested_new = suggested_new;
    database.insert_or_update_folder_tree_routing(file_name, file_type_code(entry), folder, *record);
}

// The display labels for storage and for the move.
std::pair<std::string, std::string> storage_labels(const CategorizedFile& entry)
{
    const std::string category = display_category(entry);
    return {category, ReviewFileNaming::subcategory_or_category(category, display_subcategory(entry))};
}

// The name the batch's plan gives entry i, or none.
const std::string& planned_name(const ReviewFileNaming::MovePlan& move_plan, std::size_t i)
{
    static const std::string none;
    return i < move_plan.names.size() ? move_plan.names[i] : none;
}

// Why entry i may not be applied, as decided before the first move.
std::optional<std::string> entry_refusal(const HeadlessEntrySources& source_refusals,
                                         const ReviewFileNaming::MovePlan& move_plan, std::size_t i)
{
    if (auto refusal = source_refusals.refusal(i)) {
        return refusal;
    }
    return i < move_plan.blocked.size() ? move_plan.blocked[i] : std::nullopt;
}

// Once asked, the answer stays: the batch never resumes after a stop.
bool stop_now(const HeadlessReviewApplyService::Options& options, HeadlessReviewApplyService::Result& result)
{
    if (!result.stopped && options.stop_requested && options.stop_requested()) {
        result.stopped = true;
    }
    return result.stopped;
}

// Every folder the batch checks, makes and moves into is opened once, below
// the destination folder, for the planning and the moves alike. The
// destination is opened once, and only when it is the folder the review was
// made for; every move goes down from it. When it is not, the result says
// so (base_refusal) and lists every entry as skipped.
std::unique_ptr<StorageMoveBatch> open_move_batch(IStorageProvider& provider,
                                                  const std::vector<CategorizedFile>& working,
                                                  const HeadlessReviewApplyService::Options& options,
                                                  HeadlessReviewApplyService::Result& result)
{
    std::unique_ptr<StorageMoveBatch> move_batch;
    if (options.apply_changes && !batch_refusal(options)) {
        move_batch = provider.begin_move_batch(options.base_dir);
        if (auto refusal = move_batch->check_base(options.base_identity)) {
            result.base_refusal = std::move(*refusal);
            skip_stopped_entries(working, 0, result, result.base_refusal.c_str());
            return move_batch;
        }
        // A batch that holds each move's source to a check on its own look
        // (check_next_source) is handed the review of every entry reviewed
        // as a file with its move; the others' objects are listed here.
        // Listing all of them held a text of every source for the batch.
        const bool checks_with_moves = move_batch->check_next_source({});
        for (std::size_t i = 0; i < working.size() && i < options.reviewed_states.size(); ++i) {
            if (checks_with_moves && ReviewedEntryCheck::checks_as_file(options.reviewed_states[i])) {
                continue;
            }
            move_batch->expect_source(HeadlessEntrySources::joined(working[i].filePath, working[i].fileName),
                                      options.reviewed_states[i].identity);
        }
    }
    return move_batch;
}

// The history rows first, then the cache rows: what failed to be saved is
// said, and the undo plan still lists every move.
void finish_write_batches(std::optional<ReviewHistoryWriteBatch>& history_batch,
                          std::optional<DatabaseWriteBatch>& cache_batch, HeadlessReviewApplyService::Result& result,
                          const std::shared_ptr<spdlog::logger>& logger)
{
    if (history_batch && !history_batch->finish()) {
        if (result.history_error.empty()) {
            result.history_error = "some of its rows could not be saved";
        }
        if (logger) {
            logger->warn("Some review history rows of this batch could not be saved; its undo plan lists every "
                         "move.");
        }
    }
    if (cache_batch && !cache_batch->finish() && logger) {
        logger->warn("Some cache rows of this batch could not be saved; the moved entries are analysed again "
                     "next time.");
    }
}

} // namespace

struct HeadlessReviewApplyService::EntryContext {
    const CategorizedFile& entry;
    const Options& options;
    Result& result;
    std::vector<MoveRecord>& moves;
    BatchDirectories& batch_created_directories;
    std::size_t index = 0;
    ApplyUndoJournal* journal = nullptr;
    std::vector<std::pair<std::size_t, MoveRecord>>* planned = nullptr;
    EntryResult entry_result;
    std::string source;
    std::string target_name;
    bool name_changed = false;
    bool appended = false;
    FolderTreeRoutingRecordBuilder* routing = nullptr;
    DestinationChecks* destination_checks = nullptr;
    // The batch's moves below the destination folder; null in a preview.
    StorageMoveBatch* move_batch = nullptr;
    // Where a move's store writes go while the batch runs; null: at once.
    OrderedWorker* stores = nullptr;
    // Whether the entry is still the one reviewed is asked by
    // category_branch, just before its move, instead of first.
    bool review_checked_at_move = false;

    bool preview() const { return !options.apply_changes || planned != nullptr; }

    // Hands the move batch the check of an entry reviewed as a file, made
    // on the look the next move takes at its source; whether the batch took
    // it.
    bool hand_review_check() const
    {
        if (move_batch == nullptr || index >= options.reviewed_states.size()) {
            return false;
        }
        const ReviewedEntryCheck::State& reviewed = options.reviewed_states[index];
        return ReviewedEntryCheck::checks_as_file(reviewed) &&
               move_batch->check_next_source([&reviewed](const struct stat& looked_at) {
                   return ReviewedEntryCheck::file_changed_since(reviewed, looked_at);
               });
    }

    void skip(const std::string& message)
    {
        entry_result.message = message;
        append_skipped(result, std::move(entry_result));
        appended = true;
    }
    // The entry's result is final once appended: it goes, not a copy.
    void append()
    {
        result.entries.push_back(std::move(entry_result));
        appended = true;
    }
    // The preview's end: a planning pass also notes the move it would make.
    void wait_for_approval(const std::string& move_source, const std::string& move_destination,
                           std::vector<std::string> created_directories)
    {
        if (planned != nullptr) {
            MoveRecord record;
            record.source = move_source;
            record.destination = move_destination;
            record.created_directories = std::move(created_directories);
            planned->emplace_back(index, std::move(record));
        }
        entry_result.message = kWaitingForApproval;
        append();
    }
    // Makes sure the saved undo plan lists the move before it is made.
    bool journal_allows(const std::string& move_source, const std::string& move_destination,
                        const std::vector<std::string>& created_directories)
    {
        if (journal == nullptr) {
            return true;
        }
        MoveRecord record;
        record.source = move_source;
        record.destination = move_destination;
        record.created_directories = created_directories;
        if (journal->before_move(index, record, moves)) {
            return true;
        }
        skip(kUndoPlanNotSaved);
        result.undo_plan_error = journal->save_error();
        return false;
    }
};

HeadlessReviewApplyService::HeadlessReviewApplyService(DatabaseManager* database, IStorageProvider& provider,
                                                       std::shared_ptr<spdlog::logger> logger,
                                                       ReviewHistoryStore* history)
    : database_(database), provider_(provider), logger_(std::move(logger)), history_(history)
{
    if (database_ != nullptr) {
        // The provider outlives the service; the database only borrows it.
        database_->set_storage_provider(std::shared_ptr<const IStorageProvider>(&provider_, [](const auto*) {}));
    }
}

HeadlessReviewApplyService::Result HeadlessReviewApplyService::apply(const std::vector<CategorizedFile>& entries,
                                                                     const Options& options) const
{
    Result result;
    result.entries.reserve(entries.size());
    result.entry_count = entries.size();

    // A copy only where suggested names are made unique.
    std::vector<CategorizedFile> renamed;
    if (options.apply_suggested_names) {
        renamed = entries;
        ReviewFileNaming::ensure_unique_suggested_names(renamed, options.base_dir, options.use_subcategories,
                                                        options.move_categorized_entries);
    }
    const std::vector<CategorizedFile>& working = options.apply_suggested_names ? renamed : entries;
    const ReviewFileNaming::MovePlan move_plan = plan_moves(working, options);

    std::vector<MoveRecord> moves;
    moves.reserve(working.size());
    DestinationChecks destination_checks;
    BatchDirectories batch_created_directories;
    const HeadlessEntrySources source_refusals = source_refusals_for(working, options);

    // One scan of the destination tree serves the routing decisions of the
    // whole batch; a folder the batch creates makes the next one scan again.
    FolderTreeRoutingRecordBuilder routing(options.base_dir);
    const std::unique_ptr<StorageMoveBatch> move_batch = open_move_batch(provider_, working, options, result);
    if (!result.base_refusal.empty()) {
        return result;
    }
    std::optional<ApplyUndoJournal> journal;
    if (options.apply_changes && !batch_refusal(options)) {
        // Plan every move first (a preview that changes nothing) and save
        // that plan before the first move.
        std::vector<std::pair<std::size_t, MoveRecord>> intents;
        {
            Result planning;
            std::vector<MoveRecord> no_moves;
            BatchDirectories simulated_directories;
            for (std::size_t i = 0; i < working.size() && !stop_now(options, result); ++i) {
                apply_entry(working[i], options, planning, no_moves, simulated_directories, i, nullptr, &intents,
                            entry_refusal(source_refusals, move_plan, i), nullptr, nullptr,
                            planned_name(move_plan, i), move_batch.get());
                // The pass keeps its intents; what it would report of each
                // entry is never read.
                planning.entries.clear();
            }
        }
        if (!result.stopped) {
            journal.emplace(options.undo_dir, options.base_dir, provider_.id(), logger_,
                            std::chrono::milliseconds(kUndoPlanSaveIntervalMs));
            if (!journal->begin(std::move(intents))) {
                if (logger_) {
                    logger_->warn("Headless apply stopped: the undo plan could not be saved in '{}'.",
                                  options.undo_dir);
                }
                result.undo_plan_error = journal->save_error();
            }
        }
    }

    // The cache rows of the batch go in a few commits, not one per call:
    // the moves themselves are accounted for by the undo plan and the
    // history, which keep their own pace.
    std::optional<DatabaseWriteBatch> cache_batch;
    if (database_ != nullptr && options.apply_changes) {
        // Its log's checkpoints, each a wait for the disk, come once at the
        // end instead of every few commits.
        cache_batch.emplace(*database_, kApplyCommitInterval, std::function<void()>{},
                            DatabaseWriteBatch::Pause::Wait, DatabaseWriteBatch::Checkpoints::Spaced);
    }
    // The history rows too: the undo plan, saved ahead of the moves, is
    // what accounts for them; a crash costs at most the history rows of the
    // last commit interval. Committed also when an exception ends the batch.
    std::optional<ReviewHistoryWriteBatch> history_batch;
    if (history_ != nullptr && history_->is_open() && options.apply_changes) {
        history_batch.emplace(*history_, kApplyCommitInterval, std::function<void()>{},
                              ReviewHistoryWriteBatch::Checkpoints::Spaced);
    }
    // The store writes of the category moves run beside the moves, on one
    // thread that has the stores from here until it is drained. The other
    // kinds of move write theirs at once, once what came before is written:
    // a folder-tree move also shares the tree's routing state with the
    // moves that follow it. Declared after the write batches, whose rows it
    // makes, so that even an exception drains it before they finish.
    std::optional<OrderedWorker> stores;
    if (options.apply_changes && (database_ != nullptr || history_ != nullptr)) {
        stores.emplace();
    }
    const auto step_batches = [&cache_batch, &history_batch] {
        if (cache_batch) {
            cache_batch->step();
        }
        if (history_batch) {
            history_batch->step();
        }
    };
    try {
        for (std::size_t i = 0; i < working.size(); ++i) {
            // Without a saved plan nothing more moves: one failed save ends
            // the batch instead of one more attempt per entry.
            if (!result.undo_plan_error.empty()) {
                skip_stopped_entries(working, i, result, kUndoPlanNotSaved);
                break;
            }
            if (stop_now(options, result)) {
                skip_stopped_entries(working, i, result);
                break;
            }
            if (stores && !takes_category_branch(working[i], options)) {
                stores->drain();
            }
            apply_entry(working[i], options, result, moves, batch_created_directories, i,
                        journal ? &*journal : nullptr, nullptr, entry_refusal(source_refusals, move_plan, i),
                        &routing, options.apply_changes ? nullptr : &destination_checks,
                        planned_name(move_plan, i), move_batch.get(), stores ? &*stores : nullptr);
            if (journal) {
                journal->entry_finished(i, moves);
                // The plan keeps the moves' texts; nothing else reads the
                // records back.
                journal->release_kept(moves);
            }
            if (stores) {
                stores->post(step_batches);
            } else {
                step_batches();
            }
        }
    } catch (...) {
        // Whatever ends the batch, the moves made so far keep their plan.
        if (journal) {
            journal->finish(moves);
        }
        remove_unused_folders(batch_created_directories);
        throw;
    }
    // The last plan is written and synced while the history and the cache
    // commit their last rows: neither waits for the other's disk.
    if (journal) {
        journal->start_finish(moves);
    } else {
        result.undo_plan_saved = persist_undo_plan(options, moves);
    }
    remove_unused_folders(batch_created_directories);
    if (stores) {
        // Both batches are this thread's again once their rows are made.
        stores->drain();
    }
    finish_write_batches(history_batch, cache_batch, result, logger_);
    if (journal) {
        result.undo_plan_saved = journal->collect_finish();
    }
    return result;
}

std::string HeadlessReviewApplyService::kept_original_sentence(const Result& result)
{
    if (result.kept_original_count == 0) {
        return {};
    }
    // The batch's sentence, not an entry's reason.
    std::string sentence = " Of the moved files, ";
    sentence += std::to_string(result.kept_original_count);
    sentence += " were copied and their originals could not be removed; their entries say why.";
    return sentence;
}

std::string HeadlessReviewApplyService::history_failure_sentence(const Result& result)
{
    if (result.history_error.empty()) {
        return {};
    }
    return " The review history could not record this batch: " + result.history_error +
           ". Its undo plan was saved as usual.";
}

HeadlessReviewApplyService::EntryResult HeadlessReviewApplyService::preview_entry(
    const CategorizedFile& entry, const Options& options, std::size_t index,
    const std::optional<std::string>& source_refusal, DestinationChecks& destination_checks) const
{
    Result result;
    std::vector<MoveRecord> no_moves;
    BatchDirectories no_directories;
    // A preview's options are used as they are; only an apply's are copied
    // to turn it into a preview (a running preview asks for every entry).
    std::optional<Options> preview;
    if (options.apply_changes) {
        preview.emplace(options);
        preview->apply_changes = false;
    }
    apply_entry(entry, preview ? *preview : options, result, no_moves, no_directories, index, nullptr, nullptr,
                source_refusal, nullptr, &destination_checks);
    return std::move(result.entries.back());
}

void HeadlessReviewApplyService::remove_unused_folders(const BatchDirectories& batch_created_directories) const
{
    if (batch_created_directories.attempted.empty()) {
        return;
    }
    const std::size_t removed =
        StorageUndoCleanup::remove_empty_created_directories(batch_created_directories.attempted);
    if (removed > 0 && logger_) {
        logger_->info("Headless apply removed {} empty folder(s) it had created for skipped entries.", removed);
    }
}

void HeadlessReviewApplyService::apply_entry(const CategorizedFile& entry, const Options& options, Result& result,
                                             std::vector<MoveRecord>& moves,
                                             BatchDirectories& batch_created_directories, std::size_t index,
                                             ApplyUndoJournal* journal,
                                             std::vector<std::pair<std::size_t, MoveRecord>>* planned,
                                             const std::optional<std::string>& source_refusal,
                                             FolderTreeRoutingRecordBuilder* routing,
                                             DestinationChecks* destination_checks,
                                             const std::string& planned_name, StorageMoveBatch* move_batch,
                                             OrderedWorker* stores) const
{
    EntryContext context{entry, options, result, moves, batch_created_directories, index, journal, planned,
                         {},    {},      {},     false, false, routing, destination_checks, move_batch,
                         stores};
    context.target_name = planned_name.empty() ? target_name_for(entry, options) : planned_name;
    context.name_changed = context.target_name != entry.fileName;
    context.source = HeadlessEntrySources::joined(entry.filePath, entry.fileName);

    EntryResult& r = context.entry_result;
    r.source = context.source;
    r.file_name = entry.fileName;
    r.destination_name = context.target_name;
    r.category = display_category(entry);
    r.subcategory = display_subcategory(entry);
    r.target_folder = entry.targetFolder;
    if (entry.folderTreeMode && !entry.renameOnly && options.move_categorized_entries) {
        r.folder_tree_routing_explanation = entry.folderTreeRoutingExplanation;
    }
    r.folder_tree_mode = entry.folderTreeMode;
    r.target_folder_suggested_new = entry.targetFolderSuggestedNew;
    r.target_folder_exists = entry.targetFolderExists;
    r.rename_only = entry.renameOnly;

    if (const auto refusal = HeadlessEntrySources::origin_refusal(entry)) {
        context.skip(*refusal);
        return;
    }
    if (source_refusal) {
        context.skip(*source_refusal);
        return;
    }
    // Looked at when the entry's turn comes; the planning pass before the
    // moves leaves it to then (a move it lists but that is never made costs
    // the undo plan nothing). A category move of an applying pass is looked
    // at just before it is made, where its own look at the source serves.
    context.review_checked_at_move = planned == nullptr && move_batch != nullptr && options.apply_changes &&
                                     destination_checks == nullptr && takes_category_branch(entry, options);
    if (const auto refusal = planned == nullptr && !context.review_checked_at_move
                                 ? changed_after_review(options, index, context.source)
                                 : std::nullopt) {
        context.skip(*refusal);
        return;
    }
    if (const auto refusal = planned == nullptr ? batch_refusal(options) : std::nullopt) {
        context.skip(*refusal);
        return;
    }
    if (entry.renameOnly && !options.apply_suggested_names) {
        context.skip("Rename-only entry skipped by categorization operation.");
        return;
    }
    if (context.name_changed) {
        if (const auto refusal = file_name_refusal(context.target_name)) {
            context.skip(*refusal);
            return;
        }
    }

    try {
        if (takes_category_branch(entry, options)) {
            category_branch(context);
        } else if (entry.renameOnly || !options.move_categorized_entries) {
            rename_branch(context);
        } else {
            folder_tree_branch(context);
        }
    } catch (const std::exception& error) {
        if (context.appended) {
            throw; // the entry is already reported; nothing may hide that
        }
        if (logger_ && planned == nullptr) {
            logger_->warn("Headless apply skipped '{}': {}", entry.fileName, error.what());
        }
        context.skip(error.what());
    }
}

void HeadlessReviewApplyService::rename_branch(EntryContext& context) const
{
    const CategorizedFile& entry = context.entry;
    EntryResult& r = context.entry_result;
    r.destination =
        Utils::path_to_utf8(Utils::utf8_to_path(entry.filePath) / Utils::utf8_to_path(context.target_name));
    if (!context.name_changed) {
        context.skip(entry.suggestedName.empty() ? "No rename suggested." : "No rename needed.");
        return;
    }
    if (context.preview()) {
        context.wait_for_approval(context.source, r.destination, {});
        return;
    }
    if (!context.journal_allows(context.source, r.destination, {})) {
        return;
    }
    const StorageMutationResult moved = provider_.move_entry(context.source, r.destination);
    if (!moved.success) {
        context.skip(moved.message.empty() ? "Rename failed." : moved.message);
        return;
    }
    r.renamed = true;
    note_kept_original(context, moved);
    ++context.result.renamed_count;
    context.moves.push_back(MoveRecord{context.source, r.destination, static_cast<std::int64_t>(moved.metadata.size_bytes),
                                       moved.metadata.mtime, moved.metadata.stable_identity,
                                       moved.metadata.revision_token, {}, moved.metadata.identity});
    record_history_entry(context.result.history_error, entry, ReviewHistoryStore::Operation::Rename, context.source,
                         r.destination, context.target_name, {}, {}, moved.metadata, {});
    context.append();

    if (database_ == nullptr) {
        return;
    }
    try {
        DatabaseManager::ResolvedCategory resolved;
        const std::string category = display_category(entry);
        if (!is_missing_category_label(category)) {
            const auto [storage_category, storage_subcategory] = storage_labels(entry);
            resolved = resolve_category_for_storage(*database_, entry, storage_category, storage_subcategory,
                                                    context.options.category_language);
        }
        resolved.target_folder = entry.targetFolder;
        resolved.folder_tree_mode = entry.folderTreeMode;
        resolved.target_folder_suggested_new = entry.targetFolderSuggestedNew;
        resolved.target_folder_exists = entry.targetFolderExists;
        resolved.folder_tree_allow_new_folders = entry.folderTreeAllowNewFolders;
        database_->follow_moved_entry(
            entry.filePath, entry.fileName, entry.type, context.target_name, file_type_code(entry), entry.filePath,
            resolved, entry.usedConsistencyHints, context.target_name, entry.renameOnly || resolved.category.empty(),
            true);
        if (entry.folderTreeMode) {
            const bool allow_new = context.options.allow_new_folder_targets || entry.folderTreeAllowNewFolders;
            if (context.routing != nullptr) persist_folder_tree_route(*database_, *context.routing, entry, context.target_name, entry.filePath,
                                      entry.targetFolder, allow_new,
                                      entry.targetFolderExists, entry.targetFolderSuggestedNew, resolved);
        }
    } catch (const std::exception& error) {
        if (logger_) {
            logger_->warn("Could not update the cache for '{}': {}", entry.fileName, error.what());
        }
    }
}

void HeadlessReviewApplyService::folder_tree_branch(EntryContext& context) const
{
    const CategorizedFile& entry = context.entry;
    const Options& options = context.options;
    EntryResult& r = context.entry_result;

    // The containment check: a target that runs through a link out of the
    // destination is refused like an invalid one.
    const auto validation =
        FolderTreeCatalog::validate_target_within_root(Utils::utf8_to_path(options.base_dir), entry.targetFolder);
    if (!validation.valid) {
        context.skip(validation.error);
        return;
    }
    const std::string target_folder =
        Utils::path_to_utf8(Utils::utf8_to_path(options.base_dir) / Utils::utf8_to_path(validation.normalized_path));
    const bool exists = provider_.path_exists(target_folder);
    r.target_folder = validation.normalized_path;
    r.target_folder_exists = exists;
    r.target_folder_suggested_new = !exists;
    r.destination =
        Utils::path_to_utf8(Utils::utf8_to_path(target_folder) / Utils::utf8_to_path(context.target_name));
    // A file of the target's name, or of a folder on its way, is no folder
    // to move into: said in the plan, not found at the move.
    if (const auto file = MovableCategorizedFile::file_in_the_way(options.base_dir, target_folder)) {
        context.skip(MovableCategorizedFile::file_in_the_way_reason(*file));
        return;
    }
    const bool allow_new = options.allow_new_folder_targets || entry.folderTreeAllowNewFolders;
    if (!exists && !allow_new) {
        context.skip("Target folder does not exist.");
        return;
    }

    std::vector<std::string> missing;
    if (!exists) {
        missing = StorageUndoCleanup::missing_directories_for_target(provider_, target_folder);
    }
    if (context.preview()) {
        std::vector<std::string> created;
        if (context.planned != nullptr) {
            context.batch_created_directories.add(missing);
            created = context.batch_created_directories.recorded_for(target_folder);
        }
        context.wait_for_approval(context.source, r.destination, std::move(created));
        return;
    }
    if (!exists) {
        context.batch_created_directories.attempt(missing);
        std::string error;
        if (!(context.move_batch != nullptr ? context.move_batch->ensure_directory(target_folder, &error)
                                            : provider_.ensure_directory(target_folder, &error))) {
            context.skip(error.empty() ? "Could not create target folder." : error);
            return;
        }
        context.batch_created_directories.add(missing);
        if (context.routing != nullptr) context.routing->invalidate();
    }
    const std::vector<std::string> created = context.batch_created_directories.recorded_for(target_folder);
    if (!context.journal_allows(context.source, r.destination, created)) {
        return;
    }
    // Looked at before already; the move holds its source to the review
    // again, on its own look.
    const ClearedSourceCheck cleared{context.move_batch};
    context.hand_review_check();
    const StorageMutationResult moved = context.move_batch != nullptr
                                            ? context.move_batch->move_entry(context.source, r.destination)
                                            : provider_.move_entry(context.source, r.destination);
    if (!moved.success) {
        context.skip(moved.message.empty() ? "Move failed." : moved.message);
        return;
    }
    const auto [derived_category, derived_subcategory] =
        FolderTreeCatalog::derive_category_pair(validation.normalized_path);
    r.category = derived_category;
    r.subcategory = derived_subcategory;
    r.moved = true;
    note_kept_original(context, moved);
    r.renamed = context.name_changed;
    ++context.result.moved_count;
    if (context.name_changed) {
        ++context.result.renamed_count;
    }
    context.moves.push_back(MoveRecord{context.source, r.destination, static_cast<std::int64_t>(moved.metadata.size_bytes),
                                       moved.metadata.mtime, moved.metadata.stable_identity,
                                       moved.metadata.revision_token, created, moved.metadata.identity});
    record_history_entry(context.result.history_error, entry,
                         context.name_changed ? ReviewHistoryStore::Operation::RenameAndCategorize
                                              : ReviewHistoryStore::Operation::Categorize,
                         context.source, r.destination, context.target_name, derived_category, derived_subcategory,
                         moved.metadata, created);
    context.append();

    if (database_ == nullptr) {
        return;
    }
    try {
        DatabaseManager::ResolvedCategory resolved;
        if (!is_missing_category_label(display_category(entry))) {
            const auto [storage_category, storage_subcategory] = storage_labels(entry);
            resolved = resolve_category_for_storage(*database_, entry, storage_category, storage_subcategory,
                                                    options.category_language);
        }
        resolved.target_folder = validation.normalized_path;
        resolved.folder_tree_mode = true;
        resolved.target_folder_suggested_new = false;
        resolved.target_folder_exists = true;
        resolved.folder_tree_allow_new_folders = allow_new;
        database_->follow_moved_entry(
            entry.filePath, entry.fileName, entry.type, context.target_name, file_type_code(entry), target_folder,
            resolved, entry.usedConsistencyHints, context.name_changed ? context.target_name : entry.suggestedName,
            false, context.name_changed || entry.renameApplied);
        if (context.routing != nullptr) persist_folder_tree_route(*database_, *context.routing, entry, context.target_name, target_folder,
                                  validation.normalized_path, allow_new, true, false, resolved);
    } catch (const std::exception& error) {
        if (logger_) {
            logger_->warn("Could not update the cache for '{}': {}", entry.fileName, error.what());
        }
    }
}

void HeadlessReviewApplyService::category_branch(EntryContext& context) const
{
    const CategorizedFile& entry = context.entry;
    const Options& options = context.options;
    EntryResult& r = context.entry_result;

    const std::string category = display_category(entry);
    if (is_missing_category_label(category)) {
        // The analysis knows why an entry has no category; saying so tells
        // the user what to change.
        context.skip(entry.unassignedReason.empty() ? std::string("Category is missing.") : entry.unassignedReason);
        return;
    }
    const std::string subcategory = storage_labels(entry).second;
    if (context.destination_checks != nullptr) {
        preview_category_entry(context, category, subcategory);
        return;
    }
    if (const auto refusal = label_pair_refusal(category, subcategory, options.use_subcategories)) {
        context.skip(*refusal);
        return;
    }

    const MovableCategorizedFile request(provider_, entry.filePath, options.base_dir, category, subcategory,
                                         entry.fileName, context.target_name, context.move_batch);
    const auto preview_paths = request.preview_move_paths(options.use_subcategories);
    r.destination = preview_paths.destination;
    // The folder the destination was joined from, without taking it apart
    // again.
    const std::string destination_folder =
        options.use_subcategories ? request.get_subcategory_path() : request.get_category_path();
    BatchDirectories& batch_directories = context.batch_created_directories;
    // A folder is looked at once a pass: a planning pass changes nothing on
    // disk, and an applying pass has made or found the folder itself. What
    // stands in its place later fails the move, which then names it
    // (move_file), as this check would.
    const bool folder_looked_at = context.preview()
                                      ? context.planned != nullptr &&
                                            batch_directories.missing_seen.contains(destination_folder)
                                      : batch_directories.ensured.contains(destination_folder);
    if (!folder_looked_at) {
        if (const auto refusal = request.destination_refusal(options.use_subcategories)) {
            context.skip(*refusal);
            return;
        }
    }
    if (context.preview()) {
        std::vector<std::string> created;
        if (context.planned != nullptr) {
            batch_directories.add(batch_directories.missing_for(provider_, destination_folder));
            created = batch_directories.recorded_for(destination_folder);
        }
        context.wait_for_approval(preview_paths.source, preview_paths.destination, std::move(created));
        return;
    }

    // Into a folder this pass has made or found already, the move itself
    // holds the entry to the review, on the look it takes at its source
    // anyway; before a first move into a folder, the entry is looked at
    // first, so that no folder is made for an entry that is not moved.
    const ClearedSourceCheck cleared{context.move_batch};
    if (context.review_checked_at_move && context.index < options.reviewed_states.size()) {
        const bool by_move = context.hand_review_check();
        if (!by_move || !batch_directories.ensured.contains(destination_folder)) {
            if (const auto refusal = ReviewedEntryCheck::changed_since(options.reviewed_states[context.index],
                                                                       context.source)) {
                context.skip(*refusal);
                return;
            }
        }
    }
    if (!batch_directories.ensured.contains(destination_folder)) {
        const std::vector<std::string> missing =
            StorageUndoCleanup::missing_directories_for_target(provider_, destination_folder);
        batch_directories.attempt(missing);
        request.create_cat_dirs(options.use_subcategories);
        batch_directories.add(missing);
        batch_directories.ensured.insert(destination_folder);
    }
    const std::vector<std::string> created = context.batch_created_directories.recorded_for(destination_folder);
    if (!context.journal_allows(preview_paths.source, preview_paths.destination, created)) {
        return;
    }
    const StorageMutationResult moved = request.move_file(options.use_subcategories);
    if (!moved.success) {
        context.skip(moved.message.empty() ? "Move failed." : moved.message);
        return;
    }
    r.moved = true;
    note_kept_original(context, moved);
    r.renamed = context.name_changed;
    ++context.result.moved_count;
    if (context.name_changed) {
        ++context.result.renamed_count;
    }
    context.moves.push_back(MoveRecord{preview_paths.source, preview_paths.destination,
                                       static_cast<std::int64_t>(moved.metadata.size_bytes), moved.metadata.mtime,
                                       moved.metadata.stable_identity, moved.metadata.revision_token, created,
                                       moved.metadata.identity});
    context.append();

    // The move's history row, then its cache row. The batch's store writer
    // makes them while the next moves go on; the entry itself lives as long
    // as the batch, and its results are final already.
    auto record = [this, &entry, &history_error = context.result.history_error, source = preview_paths.source,
                   destination = preview_paths.destination, target_name = context.target_name,
                   name_changed = context.name_changed, category, subcategory, metadata = moved.metadata,
                   created, destination_folder, language = options.category_language]() {
        try {
            record_history_entry(history_error, entry,
                                 name_changed ? ReviewHistoryStore::Operation::RenameAndCategorize
                                              : ReviewHistoryStore::Operation::Categorize,
                                 source, destination, target_name, category, subcategory, metadata, created);
        } catch (const std::exception& error) {
            // The file has moved: the batch goes on, and says its history is
            // short of this row.
            if (history_error.empty()) {
                history_error = error.what();
            }
            if (logger_) {
                logger_->warn("Failed to record review history for '{}': {}", entry.fileName, error.what());
            }
        }
        // The row follows the file, as an undo brings it back: left at the
        // old place, it would answer for the next file to arrive under that
        // name.
        if (database_ == nullptr) {
            return;
        }
        try {
            const auto resolved = resolve_category_for_storage(*database_, entry, category, subcategory, language);
            database_->follow_moved_entry(entry.filePath, entry.fileName, entry.type, target_name,
                                          file_type_code(entry), destination_folder, resolved,
                                          entry.usedConsistencyHints, name_changed ? target_name : entry.suggestedName,
                                          false, name_changed || entry.renameApplied);
        } catch (const std::exception& error) {
            if (logger_) {
                logger_->warn("Could not update the cache for '{}': {}", entry.fileName, error.what());
            }
        }
    };
    if (context.stores != nullptr) {
        context.stores->post(std::move(record));
    } else {
        record();
    }
}

// A preview's category entry, worked out once for each pair of labels: the
// checks and the folder depend on the labels alone (the entry's own folder
// and names passed their checks before), and a preview changes nothing on
// disk. Only the name at the destination is the entry's own.
void HeadlessReviewApplyService::preview_category_entry(EntryContext& context, const std::string& category,
                                                        const std::string& subcategory) const
{
    const CategorizedFile& entry = context.entry;
    const Options& options = context.options;
    std::string key = category;
    key += '\0';
    key += subcategory;
    auto [at, first] = context.destination_checks->try_emplace(std::move(key));
    LabelDestination& labels = at->second;
    if (first) {
        labels.label_refusal = label_pair_refusal(category, subcategory, options.use_subcategories);
    }
    if (labels.label_refusal) {
        context.skip(*labels.label_refusal);
        return;
    }
    if (!labels.folder_known) {
        // Whatever this throws leaves nothing known; the next entry with
        // these labels tries again.
        const MovableCategorizedFile request(provider_, entry.filePath, options.base_dir, category, subcategory,
                                             entry.fileName, context.target_name);
        labels.folder = Utils::path_to_utf8(
            Utils::utf8_to_path(request.preview_move_paths(options.use_subcategories).destination).parent_path());
        labels.folder_refusal = request.destination_refusal(options.use_subcategories);
        labels.folder_known = true;
    }
    EntryResult& r = context.entry_result;
    r.destination = HeadlessEntrySources::joined(labels.folder, context.target_name);
    if (labels.folder_refusal) {
        context.skip(*labels.folder_refusal);
        return;
    }
    context.wait_for_approval(context.source, r.destination, {});
}

bool HeadlessReviewApplyService::persist_undo_plan(const Options& options, const std::vector<MoveRecord>& moves) const
{
    if (options.undo_dir.empty() || options.base_dir.empty() || moves.empty()) {
        return false;
    }
    std::vector<UndoManager::Entry> entries;
    entries.reserve(moves.size());
    for (const auto& move : moves) {
        entries.push_back(UndoManager::Entry{move.source, move.destination, move.size, move.mtime,
                                             move.stable_identity, move.revision_token, move.created_directories,
                                             move.identity});
    }
    return UndoManager(options.undo_dir, nullptr).save_plan(options.base_dir, provider_.id(), entries, logger_);
}

void HeadlessReviewApplyService::record_history_entry(std::string& history_error, const CategorizedFile& entry,
                                                      ReviewHistoryStore::Operation operation,
                                                      const std::string& source, const std::string& destination,
                                                      const std::string& final_name, const std::string& category,
                                                      const std::string& subcategory,
                                                      const StorageEntryMetadata& metadata,
                                                      const std::vector<std::string>& created_directories) const
{
    if (history_ == nullptr) {
        return;
    }
    if (!history_->is_open()) {
        if (history_error.empty()) {
            history_error = history_->unavailable_reason().empty() ? std::string("the history is not open")
                                                                   : history_->unavailable_reason();
        }
        return;
    }
    ReviewHistoryStore::Entry record;
    record.provider_id = provider_.id();
    record.operation = operation;
    record.source_path = source;
    record.destination_path = destination;
    record.original_file_name = entry.fileName;
    record.final_file_name = final_name;
    record.category = category;
    record.subcategory = subcategory;
    record.file_description = ReviewNameValidator::strip_history_description_label(entry.learningContext);
    record.size_bytes = metadata.size_bytes;
    record.mtime = metadata.mtime;
    record.stable_identity = metadata.stable_identity;
    record.revision_token = metadata.revision_token;
    record.created_directories = created_directories;
    record.identity = metadata.identity;
    std::string error;
    if (!history_->record_entry(record, &error)) {
        if (history_error.empty()) {
            history_error = error;
        }
        if (logger_) {
            logger_->warn("Failed to record review history for '{}': {}", entry.fileName, error);
        }
    }
}
