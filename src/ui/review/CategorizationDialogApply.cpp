// Applying the review: the batch (record pass, unique move names, every
// selected row), one row's rename or move, the records each applied row
// leaves behind, and the undo plan that is saved before the first move.
#include "ui/review/CategorizationDialog.hpp"

#include "analysis/ApplyBatchDirectories.hpp"
#include "analysis/ApplyUndoJournal.hpp"
#include "analysis/FolderTreeRoutingRecordBuilder.hpp"
#include "analysis/MovableCategorizedFile.hpp"
#include "analysis/ReviewFileNaming.hpp"
#include "analysis/ReviewNameValidator.hpp"
#include "config/CallWithBreaks.hpp"
#include "config/ReleaseInSlices.hpp"
#include "config/ShownReasonText.hpp"
#include "config/StepWorker.hpp"
#include "config/TextConversions.hpp"
#include "config/Utils.hpp"
#include "routing/FolderTreeCatalog.hpp"
#include "storage/IStorageProvider.hpp"
#include "storage/StorageUndoCleanup.hpp"
#include "store/DatabaseManager.hpp"
#include "store/DatabaseWriteBatch.hpp"
#include "store/ReviewHistoryStore.hpp"
#include "store/ReviewHistoryWriteBatch.hpp"
#include "store/UndoManager.hpp"
#include "ui/review/CategorizationDialogText.hpp"
#include "ui/widgets/DialogUtils.hpp"
#include "ui/review/DryRunPreviewDialog.hpp"
#include "ui/widgets/FlagScope.hpp"
#include "ui/review/ReviewBatchProgress.hpp"
#include "ui/review/TableSortingPause.hpp"
#include "ui/widgets/TestHooks.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QLabel>
#include <QProgressBar>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTimer>

#include <spdlog/logger.h>

#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <unordered_map>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace {

using CategorizationDialogText::tr_text;

constexpr const char* kUndoPlanRefusal = "Could not save the undo plan.";
constexpr std::chrono::milliseconds kUndoPlanSaveInterval{1000};
// Each record holds a few texts: a slice's blocks merge in a few ms.
constexpr std::size_t kMoveRecordsPerSlice = 2048;
// The same for the entries a plan of the moves is made from.
constexpr std::size_t kPlanEntriesPerSlice = 1024;

using text_conversions::to_utf8;

// The labels a moved row is cached under: those the model gave, resolved by
// their canonical names, while the user left them as they were; otherwise
// the edited labels, resolved in the category language. The model is read
// on the window's thread; the database resolves them where the row's cache
// write runs.
struct RowLabels {
    bool unchanged = false;
    std::string category;
    std::string subcategory;
};

RowLabels row_labels(const QStandardItemModel& model, int row, const std::string& category,
                     const std::string& effective_subcategory)
{
    using Dialog = CategorizationDialog;
    const QStandardItem* category_item = model.item(row, Dialog::kColumnCategory);
    const QStandardItem* subcategory_item = model.item(row, Dialog::kColumnSubcategory);
    const auto role_text = [](const QStandardItem* item, int role) {
        return item != nullptr ? to_utf8(item->data(role).toString()) : std::string();
    };
    const std::string original_category = role_text(category_item, Dialog::kRoleOriginalCategory);
    const std::string original_subcategory = ReviewFileNaming::subcategory_or_category(
        original_category, role_text(subcategory_item, Dialog::kRoleOriginalSubcategory));
    std::string canonical_category = role_text(category_item, Dialog::kRoleCanonicalCategory);
    const bool unchanged = category == original_category && effective_subcategory == original_subcategory &&
                           !canonical_category.empty();
    if (!unchanged) return RowLabels{false, category, effective_subcategory};
    return RowLabels{true, std::move(canonical_category),
                     role_text(subcategory_item, Dialog::kRoleCanonicalSubcategory)};
}

DatabaseManager::ResolvedCategory resolve_labels(DatabaseManager& database, CategoryLanguage language,
                                                 const RowLabels& labels)
{
    return labels.unchanged ? database.resolve_category(labels.category, labels.subcategory)
                            : database.resolve_category_for_language(labels.category, labels.subcategory, language);
}

using text_conversions::from_utf8;
using text_conversions::join_utf8;

std::string parent_utf8(const std::string& path)
{
    return Utils::path_to_utf8(Utils::utf8_to_path(path).parent_path());
}

std::string or_default(const std::string& text, const char* fallback)
{
    return text.empty() ? std::string(fallback) : text;
}

// Restores the cursor however the batch ends.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Runs its action however the scope ends.
class ScopeExit {
public:
    explicit ScopeExit(std::function<void()> action) : action_(std::move(action)) {}
    ~ScopeExit() { action_(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    std::function<void()> action_;
};

} // namespace

// What one applied batch keeps while it runs.
struct CategorizationDialog::ApplyBatch {
    // wait_step lets the window paint while the cache and history batches
    // wait.
    ApplyBatch(DatabaseManager* database, ReviewHistoryStore* history, const IStorageProvider* provider,
               const std::string& destination_root, std::function<void()> wait_step)
        : routing(destination_root), wait_step(wait_step)
    {
        if (provider != nullptr) moves = provider->begin_move_batch(destination_root);
        if (database != nullptr) cache.emplace(*database, DatabaseWriteBatch::kDefaultCommitInterval, wait_step);
        if (history != nullptr && history->is_open()) {
            history_rows.emplace(*history, ReviewHistoryWriteBatch::kDefaultCommitInterval, std::move(wait_step));
        }
    }

    // Empty when there is no undo folder: then nothing may move.
    std::optional<ApplyUndoJournal> journal;
    std::vector<ApplyMoveRecord> journal_moves; // move_history as the journal sees it
    ApplyBatchDirectories directories;          // attempted: folders to remove again when left empty
    FolderTreeRoutingRecordBuilder routing;
    std::optional<DatabaseWriteBatch> cache;
    std::optional<ReviewHistoryWriteBatch> history_rows;
    // Why the history could not record moves of this batch (the first
    // reason); empty while it recorded every one.
    std::string history_error;
    // Every folder below the destination folder that the batch makes and
    // moves into, opened once: the folder checked is the folder moved into.
    std::unique_ptr<StorageMoveBatch> moves;
    // What a row does to the disk (its folders, its rename) waits there,
    // while the window turns; the rest of the row stays on its thread.
    std::function<void()> wait_step;
    StepWorker disk;
};

namespace {

// A row's step that changes the disk: on the batch's worker while the
// window paints, or here for a row applied on its own. Another program
// writing to the same disk can hold a rename or a new folder for most of
// a second in the file system's journal.
template <typename Batch, typename Work>
std::invoke_result_t<Work&> on_disk(Batch* batch, Work&& work)
{
    if (batch == nullptr) return work();
    return batch->disk.run(work, batch->wait_step);
}

// The suggestion a moved row's cache row keeps, and whether it was applied:
// a renamed row's new name was the suggestion; a row that kept its name
// keeps what its old cache row suggested.
std::pair<std::string, bool> kept_suggestion(DatabaseManager& database, bool same_name, const std::string& folder,
                                             const std::string& file_name, FileType file_type,
                                             const std::string& destination_name)
{
    if (!same_name) return {destination_name, true};
    const auto cached = database.get_categorized_file(folder, file_name, file_type);
    return {cached ? cached->suggestedName : std::string(), cached && cached->renameApplied};
}

} // namespace

void CategorizationDialog::connect_apply_signals()
{
    connect_move_name_plan();
    if (confirm_button != nullptr) {
        connect(confirm_button, &QPushButton::clicked, this, [this] { on_confirm_and_sort_button_clicked(); });
    }
    if (undo_button != nullptr) {
        connect(undo_button, &QPushButton::clicked, this, [this] { on_undo_button_clicked(); });
    }
}

std::optional<AnalysisRuntimeLock::Lease> CategorizationDialog::take_analysis_lock(const char* description,
                                                                                 std::string& error)
{
    if (!analysis_lock) return std::nullopt;
    AnalysisRuntimeLock::Metadata metadata;
    metadata.owner = AnalysisRuntimeLock::Owner::Gui;
    metadata.description = description;
    const auto take = [&] {
        if (analysis_lock_file_step) analysis_lock_file_step(true);
        return analysis_lock->try_acquire(metadata, &error);
    };
    if (batch_progress == nullptr) return take();
    return call_with_breaks(take, [this] { take_batch_break(); });
}

void CategorizationDialog::let_go_of_analysis_lock(std::optional<AnalysisRuntimeLock::Lease>& lease)
{
    if (!lease) return;
    const auto let_go = [&] {
        if (analysis_lock_file_step) analysis_lock_file_step(false);
        lease.reset();
    };
    if (batch_progress == nullptr) {
        let_go();
        return;
    }
    call_with_breaks(let_go, [this] { take_batch_break(); });
}

void CategorizationDialog::report_lock_refusal(const char* description, const std::string& error)
{
    if (core_logger) core_logger->warn("{} refused: {}", description, or_default(error, "unknown error"));
    DialogUtils::show_error_dialog(this, or_default(error, "Analysis is already running."));
}

ReviewFileNaming::MovePlan CategorizationDialog::plan_moves(const std::string& base_folder, bool with_unselected,
                                                            bool plan_names) const
{
    ReviewFileNaming::MovePlan plan;
    const auto rows_in_table = model != nullptr ? static_cast<std::size_t>(model->rowCount()) : 0;
    plan.names.resize(rows_in_table);
    plan.blocked.resize(rows_in_table);
    if (model == nullptr) return plan;
    // The rows as entries of the batch, in the order their names are given.
    std::vector<CategorizedFile> entries;
    std::vector<int> rows;
    entries.reserve(rows_in_table);
    rows.reserve(rows_in_table);
    std::vector<std::string> desired_names;
    desired_names.reserve(rows_in_table);
    const auto plan_row = [&](int row) {
        if (row_already_applied(row)) return;
        const QStandardItem* file_item = model->item(row, kColumnFile);
        const QStandardItem* category_item = model->item(row, kColumnCategory);
        if (file_item == nullptr || category_item == nullptr) return;
        bool rename_only = false;
        bool used_hints = false;
        FileType type = FileType::File;
        if (!resolve_row_flags(row, rename_only, used_hints, type) || rename_only) return;
        const std::string category = read_item_or_hidden_text(category_item, kRoleStashedCategory);
        if (!folder_tree_mode && ReviewNameValidator::is_missing_category_label(category)) return;
        const std::string subcategory =
            read_item_or_hidden_text(model->item(row, kColumnSubcategory), kRoleStashedSubcategory);
        const std::string file_name = file_name_of(file_item);
        const QStandardItem* suggested_item = model->item(row, kColumnSuggestedName);
        const std::string suggested = suggested_item != nullptr ? to_utf8(suggested_item->text()) : std::string();
        std::string folder = folder_of(file_item);
        if (folder.empty()) folder = base_folder;

        CategorizedFile entry;
        entry.filePath = folder;
        entry.fileName = file_name;
        entry.type = type;
        entry.category = category;
        entry.subcategory = subcategory;
        entry.renameOnly = false;
        if (const QStandardItem* target = model->item(row, kColumnTargetFolder)) {
            entry.targetFolder = to_utf8(target->text());
            entry.folderTreeMode = !entry.targetFolder.empty();
            entry.targetFolderSuggestedNew = target->data(kRoleTargetFolderSuggestedNew).toBool();
            entry.targetFolderExists = target->data(kRoleTargetFolderExists).toBool();
            entry.folderTreeAllowNewFolders = target->data(kRoleFolderTreeAllowNewFolders).toBool();
        }
        entries.push_back(std::move(entry));
        desired_names.push_back(resolve_destination_name(file_name, suggested));
        rows.push_back(row);
    };
    const auto selected = [this](int row) {
        const QStandardItem* process = model->item(row, kColumnProcess);
        return process == nullptr || process->checkState() == Qt::Checked;
    };
    for (int row = 0; row < model->rowCount(); ++row) {
        // The apply's own pass lets the window paint between rows; the plan
        // the Destination shows is one short step, taken in no break.
        if (!with_unselected && batch_progress != nullptr) batch_progress->advance(0);
        if (selected(row)) plan_row(row);
    }
    if (with_unselected) {
        for (int row = 0; row < model->rowCount(); ++row) {
            if (!selected(row)) plan_row(row);
        }
    }
    std::vector<ReviewFileNaming::MoveNameRequest> requests;
    requests.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) requests.push_back({&entries[i], desired_names[i]});
    // The apply's plan of tens of thousands of rows is one long step: a
    // worker makes it while the window paints (the batch holds the input
    // back, and the requests are the worker's alone meanwhile).
    const auto make_plan = [&] {
        return ReviewFileNaming::plan_moves(requests, base_folder, show_subcategories, plan_names);
    };
    std::function<void()> wait_step;
    if (!with_unselected && batch_progress != nullptr) {
        wait_step = [progress = batch_progress] { progress->advance(progress->done()); };
    }
    ReviewFileNaming::MovePlan planned = call_with_breaks(make_plan, wait_step);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto at = static_cast<std::size_t>(rows[i]);
        plan.names[at] = std::move(planned.names[i]);
        plan.blocked[at] = std::move(planned.blocked[i]);
    }
    if (wait_step) {
        // The batch's entries, each with its texts, go between breaks rather
        // than in one piece as the plan returns.
        release_in_slices(requests, kPlanEntriesPerSlice, wait_step);
        release_in_slices(desired_names, kPlanEntriesPerSlice, wait_step);
        release_in_slices(entries, kPlanEntriesPerSlice, wait_step);
    }
    return plan;
}

void CategorizationDialog::unique_name_pass(const std::vector<std::string>& names)
{
    for (int row = 0; row < model->rowCount() && static_cast<std::size_t>(row) < names.size(); ++row) {
        const std::string& unique = names[static_cast<std::size_t>(row)];
        if (unique.empty()) continue;
        QStandardItem* suggested_item = model->item(row, kColumnSuggestedName);
        const std::string suggested = suggested_item != nullptr ? to_utf8(suggested_item->text()) : std::string();
        if (unique == resolve_destination_name(file_name_of(model->item(row, kColumnFile)), suggested)) continue;
        if (suggested_item != nullptr) suggested_item->setText(from_utf8(unique));
        update_preview_column(row);
    }
}

std::string CategorizationDialog::planned_move_name(int row, const std::string& desired) const
{
    // Only a batch from several folders makes its move names unique; while
    // a batch runs the table already holds the names it gave.
    if (!include_subdirectories || holding_move_names || model == nullptr || row < 0 || row >= model->rowCount()) {
        return desired;
    }
    const std::string key = base_dir + '\0' + (show_subcategories ? '1' : '0') + (folder_tree_mode ? '1' : '0');
    if (move_name_plan_dirty || key != move_name_plan_key ||
        move_name_plan.size() != static_cast<std::size_t>(model->rowCount())) {
        move_name_plan = plan_moves(base_dir, true, true).names;
        move_name_plan_key = key;
        move_name_plan_dirty = false;
        ++move_name_plan_generation;
    }
    const std::string& planned = move_name_plan[static_cast<std::size_t>(row)];
    return planned.empty() ? desired : planned;
}

void CategorizationDialog::sync_move_names()
{
    if (model == nullptr || holding_move_names || !include_subdirectories) return;
    // Asking for any row brings the plan up to date.
    if (model->rowCount() > 0) planned_move_name(0, {});
    if (move_name_plan_generation == move_name_synced_generation && !move_names_shown_stale) return;
    move_name_synced_generation = move_name_plan_generation;
    move_names_shown_stale = false;
    const std::vector<std::string> plan = move_name_plan;
    const FlagScope rewriting(updating_model);
    for (int row = 0; row < model->rowCount() && static_cast<std::size_t>(row) < plan.size(); ++row) {
        const std::size_t index = static_cast<std::size_t>(row);
        const std::string shown = index < shown_move_names.size() ? shown_move_names[index] : std::string();
        if (plan[index] != shown) write_destination_cell(row);
    }
}

std::string CategorizationDialog::shown_move_name_for(int row) const
{
    if (!include_subdirectories || holding_move_names || row < 0) return {};
    planned_move_name(row, {});
    return static_cast<std::size_t>(row) < move_name_plan.size() ? move_name_plan[static_cast<std::size_t>(row)]
                                                                 : std::string();
}

void CategorizationDialog::post_move_name_sync()
{
    if (move_name_sync_posted) return;
    move_name_sync_posted = true;
    QMetaObject::invokeMethod(this, [this] { run_posted_move_name_sync(); }, Qt::QueuedConnection);
}

void CategorizationDialog::run_posted_move_name_sync()
{
    if (rows_releasing) {
        // The rows are on their way out: none needs a name.
        move_name_sync_posted = false;
        return;
    }
    if (holding_move_names || batch_progress != nullptr) {
        // A batch, an undo or a load is under way (its window paints
        // meanwhile, and its rows change between breaks): the names follow
        // once it has ended.
        QTimer::singleShot(20, this, [this] { run_posted_move_name_sync(); });
        return;
    }
    move_name_sync_posted = false;
    sync_move_names();
}

void CategorizationDialog::connect_move_name_plan()
{
    if (model == nullptr) return;
    // Any change but a Destination cell's may give a row another move name:
    // a tick, a name, a label, a target, a status (an applied row takes no
    // part), the rows and their order.
    const auto changed = [this] {
        move_name_plan_dirty = true;
        post_move_name_sync();
    };
    connect(model, &QStandardItemModel::itemChanged, this, [this, changed](QStandardItem* item) {
        if (item != nullptr && item->column() != kColumnDestination) changed();
    });
    // Rows that come or go: the names shown move with their rows (a new
    // row shows none yet), so only the rows that came need writing, and a
    // table filled row by row keeps each row's cost.
    const auto stale = [changed, this] {
        move_names_shown_stale = true;
        changed();
    };
    connect(model, &QAbstractItemModel::rowsInserted, this, [this, stale](const QModelIndex&, int first, int last) {
        const auto at = static_cast<std::size_t>(first);
        if (at < shown_move_names.size()) {
            shown_move_names.insert(shown_move_names.begin() + first, static_cast<std::size_t>(last - first + 1),
                                    std::string());
        }
        stale();
    });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this, stale](const QModelIndex&, int first, int last) {
        const auto begin = std::min(static_cast<std::size_t>(first), shown_move_names.size());
        const auto end = std::min(static_cast<std::size_t>(last) + 1, shown_move_names.size());
        shown_move_names.erase(shown_move_names.begin() + static_cast<std::ptrdiff_t>(begin),
                               shown_move_names.begin() + static_cast<std::ptrdiff_t>(end));
        stale();
    });
    // Rows that change places: what each cell shows is known no more.
    const auto rearranged = [this, stale] {
        shown_move_names.clear();
        stale();
    };
    connect(model, &QAbstractItemModel::modelReset, this, rearranged);
    connect(model, &QAbstractItemModel::layoutChanged, this, rearranged);
}

// What one press of Apply (or one dry run) keeps from its start to its report.
struct CategorizationDialog::ApplyRun {
    bool dry_run = false;
    // A batch that moves runs under the analysis lock, like a headless apply.
    std::optional<AnalysisRuntimeLock::Lease> lease;
    std::optional<WaitCursor> wait_cursor;
    // A long batch shows its count and lets the window paint; nothing the
    // user does reaches it meanwhile.
    std::optional<ReviewBatchProgress> progress;
    // Set when the review was loaded: the destination, or the first row's folder.
    std::string base_folder;
    // After an error stopped a batch, Apply goes on with the rows it did not
    // reach: the moves made stay in the same batch and undo plan.
    bool continuing = false;
    // What the batch does with each row, decided before its first move.
    ReviewFileNaming::MovePlan plan;
    std::optional<ApplyBatch> batch;
    std::vector<std::string> unmoved;
    std::vector<std::string> created;
    // The first error ends the batch: the file it happened on and why.
    std::optional<std::pair<std::string, std::string>> failure;
    // Why the database lost cache rows this batch wrote, when it did.
    std::optional<std::string> cache_loss;
    // Why the history did not record moves of this batch, when it did not.
    std::optional<std::string> history_loss;
    int selected = 0;
    int done = 0;
    // Closing the window stops the batch after the row in progress.
    bool closing = false;

    void fail(const std::string& file_name, const char* reason)
    {
        if (!failure) failure.emplace(file_name, reason);
    }
    const std::optional<std::string>& blocked(int row) const
    {
        static const std::optional<std::string> none;
        const auto at = static_cast<std::size_t>(row);
        return at < plan.blocked.size() ? plan.blocked[at] : none;
    }
};

void CategorizationDialog::on_confirm_and_sort_button_clicked()
{
    // A click that arrives while a batch runs never starts a second one.
    if (active_batch != nullptr) return;
    ApplyRun run;
    run.dry_run = dry_run_checkbox != nullptr && dry_run_checkbox->isChecked();
    const ScopeExit clear_progress([this] { batch_progress = nullptr; });
    if (!record_before_apply(run)) return;
    reset_for_apply(run);

    const FlagScope batch_rewriting(updating_model);
    // The batch gives the move names itself (the same pass); the
    // Destinations follow its outcome once it has ended.
    const FlagScope planning_later(holding_move_names);
    const ScopeExit plan_afterwards([this] { post_move_name_sync(); });
    // The rows keep their places while the batch runs: the batch and its
    // journal address them by position.
    const TableSortingPause sorting_pause(table_view);

    run.selected = count_rows_to_apply();
    run.progress->restart(run.dry_run ? ReviewBatchProgress::Kind::Previewing : ReviewBatchProgress::Kind::Applying,
                          run.selected);
    rows_not_reached = 0;
    rows_of_last_batch = run.selected;

    open_apply_batch(run);
    apply_selected_rows(run);
    if (run.failure && core_logger) {
        core_logger->error("The batch stopped at '{}': {}", run.failure->first, run.failure->second);
    }
    if (run.dry_run) {
        show_dry_run_outcome(run);
        return;
    }
    close_apply_batch(run);
    report_apply_outcome(run);
}

bool CategorizationDialog::record_before_apply(ApplyRun& run)
{
    run.wait_cursor.emplace();
    // A dry run moves nothing: the folder views go on following the disk
    // instead of reading every folder they show again afterwards.
    run.progress.emplace(this, batch_progress_label, batch_progress_bar, ReviewBatchProgress::Kind::Recording,
                         model != nullptr ? model->rowCount() : 0, !run.dry_run);
    batch_progress = &*run.progress;
    const auto end_progress = [&] {
        batch_progress = nullptr;
        run.progress.reset();
    };
    // When another process holds the lock, nothing is recorded or moved; a
    // close while it is taken does neither.
    if (!run.dry_run && analysis_lock) {
        std::string lock_error;
        run.lease = take_analysis_lock("GUI apply", lock_error);
        if (!run.lease || run.progress->close_requested()) {
            end_progress();
            run.wait_cursor.reset();
            if (!run.lease) report_lock_refusal("GUI apply", lock_error);
            return false;
        }
    }
    // Nothing moves when the review could not be recorded.
    std::optional<std::pair<std::string, std::string>> record_failure;
    if (!record_categorization_to_db(!run.dry_run, &record_failure)) {
        end_progress();
        run.wait_cursor.reset();
        report_record_failure(record_failure->first, record_failure->second);
        return false;
    }
    if (model == nullptr || model->rowCount() == 0) {
        if (ui_logger) ui_logger->warn("No categorized files available for sorting.");
        return false;
    }
    if (run.progress->close_requested()) {
        // Asked to close while the review was recorded: nothing has moved.
        end_progress();
        return false;
    }
    return true;
}

void CategorizationDialog::reset_for_apply(ApplyRun& run)
{
    run.base_folder = base_dir;
    run.continuing = !run.dry_run && batch_interrupted && !move_history.empty();
    batch_interrupted = false;
    if (!run.continuing) {
        move_history.clear();
        undo_plan_path.clear();
    }
    if (undo_button != nullptr) {
        undo_button->setEnabled(false);
        undo_button->setVisible(false);
    }
    if (run.dry_run && core_logger) core_logger->info("Dry run enabled; will not move files.");
}

int CategorizationDialog::count_rows_to_apply() const
{
    int selected = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        // A hundred thousand rows take a while: the batch's breaks let the
        // window paint meanwhile, its count staying where it was.
        if (batch_progress != nullptr) batch_progress->advance(batch_progress->done());
        const QStandardItem* process = model->item(row, kColumnProcess);
        if ((process == nullptr || process->checkState() == Qt::Checked) && !row_already_applied(row)) ++selected;
    }
    return selected;
}

void CategorizationDialog::open_apply_batch(ApplyRun& run)
{
    try {
        // Decided once, on the folders as they are before the first move:
        // a row whose folder a file blocks is skipped whatever the order
        // of the rows, also when that file is one the batch moves away.
        run.plan = plan_moves(run.base_folder, false, include_subdirectories);
        if (include_subdirectories) unique_name_pass(run.plan.names);
        if (run.dry_run) return;
        run.batch.emplace(database, history_store, storage_provider.get(), run.base_folder,
                          [this] { take_batch_break(); });
        if (run.batch->moves) {
            if (const auto refusal = run.batch->moves->check_base(base_identity)) throw std::runtime_error(*refusal);
            expect_reviewed_sources(*run.batch->moves);
        }
        // Each vector below takes one entry a selected row at most:
        // reserved once, none is grown by doubling to up to twice that.
        const std::size_t most = move_history.size() + static_cast<std::size_t>(run.selected);
        move_history.reserve(most);
        run.batch->journal_moves.reserve(most);
        for (const MoveRecord& record : move_history) {
            run.batch->journal_moves.push_back(ApplyMoveRecord{
                record.source, record.destination, static_cast<std::int64_t>(record.size), record.mtime,
                record.stable_identity, record.revision_token, record.created_directories, record.identity});
        }
        if (!undo_dir.empty()) {
            save_undo_plan_ahead(run);
        } else if (core_logger) {
            core_logger->warn("No undo folder is set; nothing will be moved.");
        }
        active_batch = &*run.batch;
    } catch (const std::exception& error) {
        run.fail({}, error.what());
    } catch (...) {
        run.fail({}, "unknown error");
    }
}

void CategorizationDialog::save_undo_plan_ahead(ApplyRun& run)
{
    // The plan is saved before the first move, with every move the batch
    // intends to make: a batch killed at any point leaves a plan that
    // covers each moved file.
    std::vector<ApplyUndoJournal::Intent> intents;
    intents.reserve(static_cast<std::size_t>(run.selected));
    ApplyBatchDirectories simulated;
    ReviewBatchProgress& progress = *run.progress;
    for (int row = 0; row < model->rowCount() && !progress.close_requested(); ++row) {
        progress.advance(0);
        const QStandardItem* process = model->item(row, kColumnProcess);
        if (process != nullptr && process->checkState() != Qt::Checked) continue;
        if (row_already_applied(row) || run.blocked(row)) continue;
        const auto record = build_preview_record_for_row(row, nullptr);
        if (!record || record->source_path == record->destination_path) continue;
        ApplyMoveRecord intent;
        intent.source = record->source_path;
        intent.destination = record->destination_path;
        if (!record->rename_only && storage_provider != nullptr) {
            const std::string folder = parent_utf8(record->destination_path);
            simulated.add(simulated.missing_for(*storage_provider, folder));
            intent.created_directories = simulated.recorded_for(folder);
        }
        intents.emplace_back(static_cast<std::size_t>(row), std::move(intent));
    }
    // Asked to close meanwhile, the batch ends before its first move and
    // leaves no plan of its own.
    if (progress.close_requested()) return;
    ApplyBatch& batch = *run.batch;
    batch.journal.emplace(undo_dir, run.base_folder, storage_provider ? storage_provider->id() : "local_fs",
                          core_logger, kUndoPlanSaveInterval, [this] { take_batch_break(); });
    if (!batch.journal->begin(std::move(intents), batch.journal_moves,
                              run.continuing ? undo_plan_path : std::string()) &&
        core_logger) {
        core_logger->warn("The undo plan could not be saved in '{}'; rows are skipped until it can be.", undo_dir);
    }
}

void CategorizationDialog::apply_selected_rows(ApplyRun& run)
{
    // The plan took a while since the cache batch opened: its timer may have
    // committed meanwhile, and the first row must go into a transaction too.
    if (run.batch && run.batch->cache) run.batch->cache->step();
    for (int row = 0; !run.failure && row < model->rowCount(); ++row) {
        if (run.progress->close_requested()) {
            run.closing = true;
            break;
        }
        // A row an earlier, stopped batch applied is done.
        if (row_already_applied(row)) continue;
        const QStandardItem* process = model->item(row, kColumnProcess);
        if (process != nullptr && process->checkState() != Qt::Checked) {
            // A failed row left out keeps saying why it failed.
            if (status_from_item(model->item(row, kColumnStatus)) != static_cast<int>(ReviewRowStatus::Failed)) {
                update_status_column(row, false, false, false, false);
            }
            continue;
        }
        apply_one_row(run, row);
    }
}

void CategorizationDialog::apply_one_row(ApplyRun& run, int row)
{
    QStandardItem* file_item = model->item(row, kColumnFile);
    QStandardItem* category_item = model->item(row, kColumnCategory);
    bool rename_only = false;
    bool used_hints = false;
    FileType type = FileType::File;
    if (file_item == nullptr || category_item == nullptr || !resolve_row_flags(row, rename_only, used_hints, type)) {
        mark_row_skipped(row, "The row has no file or category cell.");
        return;
    }
    const std::string file_name = file_name_of(file_item);
    const std::size_t moves_before = move_history.size();
    try {
        if (const auto& blocked = run.blocked(row)) {
            mark_row_skipped(row, *blocked);
            run.unmoved.push_back(file_name);
            if (core_logger) core_logger->warn("File {} was not moved: {}", file_name, *blocked);
        } else {
            const std::string category = read_item_or_hidden_text(category_item, kRoleStashedCategory);
            const std::string subcategory =
                read_item_or_hidden_text(model->item(row, kColumnSubcategory), kRoleStashedSubcategory);
            const QStandardItem* suggested_item = model->item(row, kColumnSuggestedName);
            const std::string suggested =
                suggested_item != nullptr ? to_utf8(suggested_item->text()) : std::string();
            std::string folder = folder_of(file_item);
            if (folder.empty()) folder = run.base_folder;
            handle_selected_row(row, file_name, suggested, category, subcategory, folder, run.base_folder,
                                run.unmoved, type, rename_only, used_hints, run.dry_run, run.created);
        }
        run.progress->advance(++run.done);
        if (run.batch) {
            if (run.batch->journal) run.batch->journal->entry_finished(static_cast<std::size_t>(row), run.batch->journal_moves);
            if (run.batch->cache) run.batch->cache->step();
            if (run.batch->history_rows) run.batch->history_rows->step();
        }
    } catch (const std::exception& error) {
        run.fail(file_name, error.what());
    } catch (...) {
        run.fail(file_name, "unknown error");
    }
    if (run.failure && move_history.size() == moves_before) {
        // The row did not move; it keeps the reason for the next try.
        mark_row_skipped(row, run.failure->second);
        run.unmoved.push_back(file_name);
    }
}

void CategorizationDialog::show_dry_run_outcome(ApplyRun& run)
{
    const auto end_progress = [&] {
        batch_progress = nullptr;
        run.progress.reset();
    };
    if (!run.failure) {
        if (core_logger) core_logger->info("Dry run completed. No files were moved.");
        std::vector<DryRunPreviewDialog::Entry> entries;
        entries.reserve(static_cast<std::size_t>(model->rowCount()));
        for (int row = 0; row < model->rowCount(); ++row) {
            // The list of a long review takes a while: the window paints meanwhile.
            take_batch_break();
            const QStandardItem* process = model->item(row, kColumnProcess);
            if (process != nullptr && process->checkState() != Qt::Checked) continue;
            if (model->item(row, kColumnFile) == nullptr || model->item(row, kColumnCategory) == nullptr) continue;
            // A row the apply would skip goes nowhere.
            if (run.blocked(row)) continue;
            std::string error;
            const auto record = build_preview_record_for_row(row, &error);
            if (!record) {
                if (core_logger) core_logger->warn("Dry run preview skipped row {}: {}", row, error);
                continue;
            }
            entries.push_back(preview_entry_for_record(row, *record));
        }
        if (core_logger) core_logger->info("Dry run preview entries built: {}", entries.size());
        end_progress();
        run.wait_cursor.reset();
        DryRunPreviewDialog preview(std::move(entries), this);
        preview.exec();
    }
    if (undo_button != nullptr) {
        undo_button->setVisible(false);
        undo_button->setEnabled(false);
    }
    restore_action_buttons();
    end_progress();
    run.wait_cursor.reset();
    if (run.failure) show_batch_failure(*run.failure);
}

void CategorizationDialog::close_apply_batch(ApplyRun& run)
{
    if (!run.unmoved.empty()) {
        if (ui_logger) ui_logger->info("Categorization complete. Unmoved files: {}", run.unmoved.size());
    } else if (!run.failure && core_logger) {
        core_logger->info("All files have been sorted and moved successfully.");
    }
    try {
        if (run.batch) {
            ApplyBatch& batch = *run.batch;
            // Each closing step of a long batch takes a while: the window
            // paints between them.
            persist_move_plan();
            take_batch_break();
            learn_applied_moves();
            take_batch_break();
            // Folders made for rows that then could not move go again.
            StorageUndoCleanup::remove_empty_created_directories(batch.directories.attempted);
            take_batch_break();
            if (batch.history_rows && !batch.history_rows->finish() && batch.history_error.empty()) {
                batch.history_error = "some of its rows could not be saved";
            }
            if (!batch.history_error.empty()) run.history_loss = batch.history_error;
            take_batch_break();
            if (batch.cache && !batch.cache->finish()) run.cache_loss = batch.cache->loss_reason();
            take_batch_break();
        }
    } catch (const std::exception& error) {
        run.fail({}, error.what());
    } catch (...) {
        run.fail({}, "unknown error");
    }
    active_batch = nullptr;
    if (run.batch) {
        // The open folders and what each reviewed source was: a hundred
        // thousand entries, let go of here, between breaks, rather than as the
        // batch's outcome is shown and the folder views catch up.
        run.batch->moves.reset();
        merge_freed_blocks();
        take_batch_break();
        // A batch of tens of thousands of moves holds as many records, each
        // with a few texts: let go of in slices the window paints between,
        // each slice's freed blocks merged before the next, instead of all
        // of them in one merge at the summary's paint.
        release_in_slices(run.batch->journal_moves, kMoveRecordsPerSlice, [this] { take_batch_break(); });
        // The plan's entries gave up their texts as they finished; what is
        // left (the texts the worker made) a worker frees while the window
        // paints.
        call_with_breaks([&batch = run.batch] { batch->journal.reset(); }, [this] { take_batch_break(); });
    }
    // Nothing moves any more: another analysis or apply may start while the
    // outcome is shown.
    let_go_of_analysis_lock(run.lease);
}

void CategorizationDialog::report_apply_outcome(ApplyRun& run)
{
    if (!move_history.empty() && undo_button != nullptr) {
        undo_button->setVisible(true);
        undo_button->setEnabled(true);
    }
    if (run.failure || run.closing) {
        // The rows not reached can still be applied (the window closes once
        // the batch has ended, when that was asked for).
        batch_interrupted = true;
        if (run.closing) {
            rows_not_reached = std::max(0, run.selected - run.done);
            if (core_logger) {
                core_logger->info("The review was closed during its batch: {} of {} rows were not reached.",
                                  rows_not_reached, run.selected);
            }
        }
        restore_action_buttons();
        batch_progress = nullptr;
        run.progress.reset();
        run.wait_cursor.reset();
        if (run.cache_loss) say_cache_loss(*run.cache_loss);
        if (run.history_loss) say_history_loss(*run.history_loss);
        if (run.failure) show_batch_failure(*run.failure);
        return;
    }
    show_batch_summary();
    if (run.cache_loss) say_cache_loss(*run.cache_loss);
    if (run.history_loss) say_history_loss(*run.history_loss);
    // The summary takes the focus as the batch ends, before Apply (which may
    // have it) goes: the focus moves once, and is heard once.
    batch_progress = nullptr;
    run.progress.reset();
    show_close_button();
}

void CategorizationDialog::add_summary_line(const char* source_text, const std::string& reason)
{
    std::function<QString()> before = summary_text;
    set_summary_line([before = std::move(before), source_text, reason = from_utf8(reason)] {
        const QString line = tr_text(source_text).arg(reason);
        const QString earlier = before ? before() : QString();
        return earlier.isEmpty() ? line : earlier + QLatin1Char('\n') + line;
    });
}

void CategorizationDialog::say_cache_loss(const std::string& reason)
{
    if (core_logger) core_logger->warn("The cache rows of this batch were not kept: {}", reason);
    add_summary_line(QT_TRANSLATE_NOOP("CategorizationDialog", "The cached results of this batch were not kept: %1"),
                     reason);
}

void CategorizationDialog::say_history_loss(const std::string& reason)
{
    if (core_logger) {
        core_logger->warn("The review history could not record this batch ({}); its undo plan lists every move.",
                          reason);
    }
    add_summary_line(QT_TRANSLATE_NOOP("CategorizationDialog",
                                       "The review history could not record this batch: %1. Its undo plan was "
                                       "saved as usual."),
                     reason);
}

bool CategorizationDialog::journal_allows_move(int row, const std::string& file_name, const std::string& source,
                                               const std::string& destination,
                                               const std::vector<std::string>& created,
                                               std::vector<std::string>& unmoved)
{
    if (active_batch == nullptr) return true;
    if (active_batch->journal) {
        ApplyMoveRecord planned;
        planned.source = source;
        planned.destination = destination;
        planned.created_directories = created;
        if (active_batch->journal->before_move(static_cast<std::size_t>(row), planned, active_batch->journal_moves)) {
            return true;
        }
    }
    mark_row_skipped(row, kUndoPlanRefusal);
    unmoved.push_back(file_name);
    if (core_logger) core_logger->warn("File {} was not moved: {}", file_name, kUndoPlanRefusal);
    return false;
}

void CategorizationDialog::handle_selected_row(int row, const std::string& file_name,
                                               const std::string& suggested_name, const std::string& category,
                                               const std::string& subcategory, const std::string& folder,
                                               const std::string& base_folder, std::vector<std::string>& unmoved,
                                               FileType file_type, bool rename_only, bool used_consistency_hints,
                                               bool dry_run, std::vector<std::string>& created)
{
    const std::string destination_name = resolve_destination_name(file_name, suggested_name);
    const bool same_name = destination_name == file_name;

    if (const auto& probe = TestHooks::categorization_move_probe()) {
        TestHooks::CategorizationMoveInfo info;
        info.use_subcategory = show_subcategories;
        info.category = category;
        info.subcategory = ReviewFileNaming::subcategory_or_category(category, subcategory);
        info.file_name = file_name;
        probe(info);
        update_status_column(row, true, true, !same_name, !rename_only);
        return;
    }
    // What the user approved is the entry the table showed: one that changed
    // since is left alone (the same rule and words as the headless apply).
    if (!dry_run) {
        if (const auto changed = changed_since_review(row, join_utf8(folder, file_name))) {
            mark_row_skipped(row, *changed);
            unmoved.push_back(file_name);
            if (core_logger) core_logger->warn("File {} was not moved: {}", file_name, *changed);
            return;
        }
    }
    // A row the analysis gave no labels or target has nothing to apply; it
    // stays failed, in the analysis's words, also when ticked.
    if (const auto reason = unassigned_reason(row)) {
        mark_row_failed(row, *reason);
        unmoved.push_back(file_name);
        if (core_logger) core_logger->warn("File {} was not moved: {}", file_name, *reason);
        return;
    }
    if (!same_name) {
        std::string error;
        if (!ReviewNameValidator::validate_filename(destination_name, error)) {
            mark_row_skipped(row, error);
            unmoved.push_back(file_name);
            if (core_logger) {
                core_logger->warn("Skipping rename for '{}' due to invalid filename: {} (rename='{}')", file_name,
                                  error, destination_name);
            }
            return;
        }
    }
    // A rename-only row that keeps its name has nothing to do; it did not
    // move either, so it says so instead of Moved.
    if (same_name && rename_only) {
        set_unchanged_status(row);
        return;
    }
    if (rename_only) {
        rename_form(row, file_name, destination_name, folder, file_type, used_consistency_hints, dry_run, unmoved);
        return;
    }
    if (folder_tree_mode) {
        folder_tree_form(row, file_name, destination_name, folder, base_folder, file_type, used_consistency_hints,
                         dry_run, unmoved, created);
    } else {
        category_form(row, file_name, destination_name, category, subcategory, folder, base_folder, file_type,
                      used_consistency_hints, dry_run, unmoved, created);
    }
}

void CategorizationDialog::rename_form(int row, const std::string& file_name, const std::string& destination_name,
                                       const std::string& folder, FileType file_type, bool used_consistency_hints,
                                       bool dry_run, std::vector<std::string>& unmoved)
{
    const std::string source = join_utf8(folder, file_name);
    const std::string destination = join_utf8(folder, destination_name);
    if (dry_run) {
        set_preview_status(row, destination);
        if (core_logger) core_logger->info("Dry run: would rename '{}' to '{}'", source, destination);
        return;
    }
    const auto skip = [&](const std::string& reason) {
        mark_row_skipped(row, reason);
        unmoved.push_back(file_name);
    };
    if (storage_provider == nullptr || !on_disk(active_batch, [&] { return storage_provider->path_exists(source); })) {
        skip("Source path is missing.");
        if (core_logger) core_logger->warn("Source file missing when renaming '{}'", file_name);
        return;
    }
    if (on_disk(active_batch, [&] { return storage_provider->path_exists(destination); })) {
        skip("Destination path already exists.");
        if (core_logger) core_logger->warn("Destination already exists for rename '{}'", destination_name);
        return;
    }
    if (!journal_allows_move(row, file_name, source, destination, {}, unmoved)) return;
    const StorageMutationResult moved =
        on_disk(active_batch, [&] { return storage_provider->move_entry(source, destination); });
    if (!moved.success) {
        skip(or_default(moved.message, "Rename failed."));
        if (core_logger) core_logger->error("Failed to rename '{}': {}", file_name, or_default(moved.message, "unknown error"));
        return;
    }
    update_status_column(row, true, true, true, false);
    const std::int64_t history_id =
        record_review_history(row, "rename", source, destination, file_name, destination_name, {}, {},
                              moved.metadata.size_bytes, moved.metadata.mtime, moved.metadata.stable_identity,
                              moved.metadata.revision_token, {}, moved.metadata.identity);
    record_move_for_undo(row, source, destination, moved.metadata.size_bytes, moved.metadata.mtime,
                         moved.metadata.stable_identity, moved.metadata.revision_token, history_id, {},
                         moved.metadata.identity, moved.moved_with_warning ? moved.message : std::string());
    // The cache follows the file where the rename waited: its pages may have
    // to be read back from a disk another program keeps busy.
    if (database != nullptr) {
        on_disk(active_batch, [&] {
            DatabaseManager::ResolvedCategory resolved;
            if (const auto cached = database->get_categorized_file(folder, file_name, file_type)) {
                if (!ReviewNameValidator::is_missing_category_label(cached->category)) {
                    resolved.category = cached->category;
                    resolved.taxonomy_id = cached->taxonomyId;
                    if (!ReviewNameValidator::is_missing_category_label(cached->subcategory)) {
                        resolved.subcategory = cached->subcategory;
                    }
                }
            }
            if (const auto& probe = TestHooks::categorization_cache_write_probe()) probe(destination_name);
            database->remove_file_categorization(folder, file_name, file_type);
            database->insert_or_update_file_with_categorization(destination_name,
                                                                file_type == FileType::Directory ? "D" : "F", folder,
                                                                resolved, used_consistency_hints, destination_name,
                                                                true, true);
        });
    }
    refresh_renamed_row(row, destination_name);
}

void CategorizationDialog::folder_tree_form(int row, const std::string& file_name,
                                            const std::string& destination_name, const std::string& folder,
                                            const std::string& base_folder, FileType file_type,
                                            bool used_consistency_hints, bool dry_run,
                                            std::vector<std::string>& unmoved, std::vector<std::string>& created)
{
    QStandardItem* target_item = model->item(row, kColumnTargetFolder);
    const auto skip = [&](const std::string& reason) {
        mark_row_skipped(row, reason);
        unmoved.push_back(file_name);
    };
    if (target_item == nullptr) {
        skip("No target folder.");
        return;
    }
    // The containment check of the table guards the move too: a target that
    // runs through a link out of the destination is never created or used.
    const auto validation =
        FolderTreeCatalog::validate_target_within_root(Utils::utf8_to_path(base_folder), to_utf8(target_item->text()));
    if (!validation.valid) {
        skip(validation.error);
        if (core_logger) {
            core_logger->warn("Skipping move for '{}' due to invalid target folder: {}", file_name, validation.error);
        }
        return;
    }
    const std::string source = join_utf8(folder, file_name);
    const std::string target_dir = join_utf8(base_folder, validation.normalized_path);
    const bool exists = storage_provider != nullptr &&
                        on_disk(active_batch, [&] { return storage_provider->path_exists(target_dir); });
    const bool allow_new = target_item->data(kRoleFolderTreeAllowNewFolders).toBool() || folder_tree_allows_new_folders;
    if (!allow_new && !exists) {
        skip("Target folder does not exist.");
        if (core_logger) {
            core_logger->warn("Skipping move for '{}' because target folder '{}' does not exist.", file_name,
                              validation.normalized_path);
        }
        return;
    }
    const std::string destination = join_utf8(target_dir, destination_name);
    const auto [derived_category, derived_subcategory] =
        FolderTreeCatalog::derive_category_pair(validation.normalized_path);
    // A dry run changes nothing but the Status column.
    if (!dry_run) {
        target_item->setText(from_utf8(validation.normalized_path));
        target_item->setData(from_utf8(validation.normalized_path), kRoleTargetFolder);
        target_item->setData(!exists, kRoleTargetFolderSuggestedNew);
        target_item->setData(exists, kRoleTargetFolderExists);
    }
    if (dry_run) {
        set_preview_status(row, destination);
        if (core_logger) core_logger->info("Dry run: would move '{}' to '{}'", source, destination);
        return;
    }
    // The folder checked is the folder made and moved into: through the
    // batch's moves, or (a row applied on its own) moves of the row's own.
    std::unique_ptr<StorageMoveBatch> own_moves;
    if (active_batch == nullptr || active_batch->moves == nullptr) {
        own_moves = storage_provider->begin_move_batch(base_folder);
    }
    StorageMoveBatch& moves = own_moves != nullptr ? *own_moves : *active_batch->moves;
    if (!exists) {
        const std::vector<std::string> missing = on_disk(active_batch, [&] {
            return StorageUndoCleanup::missing_directories_for_target(*storage_provider, target_dir);
        });
        if (active_batch != nullptr) active_batch->directories.attempt(missing);
        std::string error;
        if (!on_disk(active_batch, [&] { return moves.ensure_directory(target_dir, &error); })) {
            // The first folder missing is the one that could not be made.
            skip(or_default(error, "unknown error") + " creating " + (missing.empty() ? target_dir : missing.front()));
            if (core_logger) {
                core_logger->warn("Failed to create target folder '{}' for '{}': {}", validation.normalized_path,
                                  file_name, or_default(error, "unknown error"));
            }
            return;
        }
        created.insert(created.end(), missing.begin(), missing.end());
        if (active_batch != nullptr) {
            active_batch->directories.add(missing);
            active_batch->routing.invalidate();
        }
    }
    std::vector<std::string> row_created =
        active_batch != nullptr ? active_batch->directories.recorded_for(target_dir)
                                : StorageUndoCleanup::recorded_directories_for_target(created, target_dir);
    if (!journal_allows_move(row, file_name, source, destination, row_created, unmoved)) return;
    const bool same_name = destination_name == file_name;
    const StorageMutationResult moved = on_disk(active_batch, [&] { return moves.move_entry(source, destination); });
    if (!note_move_result(row, file_name, !same_name, moved, unmoved)) return;
    const std::int64_t history_id = record_review_history(
        row, same_name ? "categorize" : "rename_and_categorize", source, destination, file_name, destination_name,
        derived_category, derived_subcategory, moved.metadata.size_bytes, moved.metadata.mtime,
        moved.metadata.stable_identity, moved.metadata.revision_token, row_created, moved.metadata.identity);
    record_move_for_undo(row, source, destination, moved.metadata.size_bytes, moved.metadata.mtime,
                         moved.metadata.stable_identity, moved.metadata.revision_token, history_id, row_created,
                         moved.metadata.identity, moved.moved_with_warning ? moved.message : std::string());

    if (database != nullptr) {
        QStandardItem* category_item = model->item(row, kColumnCategory);
        QStandardItem* subcategory_item = model->item(row, kColumnSubcategory);
        std::string category = read_item_or_hidden_text(category_item, kRoleStashedCategory);
        if (category.empty()) category = derived_category;
        std::string subcategory = read_item_or_hidden_text(subcategory_item, kRoleStashedSubcategory);
        if (subcategory.empty()) subcategory = derived_subcategory;
        const std::string effective_subcategory = ReviewFileNaming::subcategory_or_category(category, subcategory);
        const RowLabels labels = row_labels(*model, row, category, effective_subcategory);
        on_disk(active_batch, [&] {
            DatabaseManager::ResolvedCategory resolved = resolve_labels(*database, category_language, labels);
            const auto [suggestion, rename_applied] =
                kept_suggestion(*database, same_name, folder, file_name, file_type, destination_name);
            const std::string type_letter = file_type == FileType::Directory ? "D" : "F";
            resolved.target_folder = validation.normalized_path;
            resolved.folder_tree_mode = true;
            resolved.target_folder_exists = true;
            resolved.target_folder_suggested_new = false;
            resolved.folder_tree_allow_new_folders = allow_new;
            if (const auto& probe = TestHooks::categorization_cache_write_probe()) probe(destination_name);
            database->remove_file_categorization(folder, file_name, file_type);
            database->insert_or_update_file_with_categorization(destination_name, type_letter, target_dir, resolved,
                                                                used_consistency_hints, suggestion, false,
                                                                rename_applied);
            std::optional<FolderTreeRoutingRecordBuilder> local_routing;
            FolderTreeRoutingRecordBuilder* routing = nullptr;
            if (active_batch != nullptr) {
                routing = &active_batch->routing;
            } else {
                routing = &local_routing.emplace(base_folder);
            }
            if (auto record = routing->build(resolved.category, resolved.subcategory, validation.normalized_path,
                                             allow_new, true)) {
                database->insert_or_update_folder_tree_routing(destination_name, type_letter, target_dir, *record);
            }
        });
    }
    if (!same_name) refresh_renamed_row(row, destination_name);
}

void CategorizationDialog::category_form(int row, const std::string& file_name, const std::string& destination_name,
                                         const std::string& category, const std::string& subcategory,
                                         const std::string& folder, const std::string& base_folder,
                                         FileType file_type, bool used_consistency_hints, bool dry_run,
                                         std::vector<std::string>& unmoved, std::vector<std::string>& created)
{
    const std::string effective_subcategory = ReviewFileNaming::subcategory_or_category(category, subcategory);
    std::string label_error;
    if (!ReviewNameValidator::validate_labels(category, effective_subcategory, label_error, !show_subcategories)) {
        mark_row_skipped(row, label_error);
        unmoved.push_back(file_name);
        if (core_logger) {
            core_logger->warn("Skipping move for '{}' due to invalid category/subcategory: {} (cat='{}', sub='{}')",
                              file_name, label_error, category, effective_subcategory);
        }
        return;
    }
    // Building the move may refuse the row (a label the move request
    // rejects, a folder that cannot be made): only this row is skipped. What
    // fails from the move on ends the batch (its caller reports it).
    std::optional<MovableCategorizedFile> move;
    MovableCategorizedFile::PreviewPaths paths;
    std::string destination_dir;
    std::vector<std::string> row_created;
    try {
        move.emplace(*storage_provider, folder, base_folder, category, effective_subcategory, file_name,
                     destination_name, active_batch != nullptr ? active_batch->moves.get() : nullptr);
        paths = move->preview_move_paths(show_subcategories);
        if (const auto refusal = move->destination_refusal(show_subcategories)) {
            mark_row_skipped(row, *refusal);
            unmoved.push_back(file_name);
            return;
        }
        if (dry_run) {
            set_preview_status(row, paths.destination);
            if (core_logger) core_logger->info("Dry run: would move '{}' to '{}'", paths.source, paths.destination);
            return;
        }
        destination_dir = parent_utf8(paths.destination);
        // A folder that cannot be made skips the row; the first folder
        // missing is the one that could not be made.
        const auto make_folders = [&](const std::vector<std::string>& missing) {
            try {
                on_disk(active_batch, [&] { move->create_cat_dirs(show_subcategories); });
                return true;
            } catch (const std::exception& error) {
                mark_row_skipped(row, std::string(error.what()) + " creating " +
                                          (missing.empty() ? destination_dir : missing.front()));
                unmoved.push_back(file_name);
                if (core_logger) core_logger->error("Failed to move '{}': {}", file_name, error.what());
                return false;
            }
        };
        if (active_batch != nullptr) {
            // Each destination folder is looked at and made once per batch,
            // not once per row that goes there.
            ApplyBatchDirectories& directories = active_batch->directories;
            if (!directories.ensured.contains(destination_dir)) {
                const std::vector<std::string> missing = on_disk(active_batch, [&] {
                    return StorageUndoCleanup::missing_directories_for_target(*storage_provider, destination_dir);
                });
                directories.attempt(missing);
                if (!make_folders(missing)) return;
                created.insert(created.end(), missing.begin(), missing.end());
                directories.add(missing);
                directories.ensured.insert(destination_dir);
            }
            row_created = directories.recorded_for(destination_dir);
        } else {
            const std::vector<std::string> missing =
                StorageUndoCleanup::missing_directories_for_target(*storage_provider, destination_dir);
            if (!make_folders(missing)) return;
            created.insert(created.end(), missing.begin(), missing.end());
            row_created = StorageUndoCleanup::recorded_directories_for_target(created, destination_dir);
        }
    } catch (const std::exception& error) {
        mark_row_skipped(row, error.what());
        unmoved.push_back(file_name);
        if (core_logger) core_logger->error("Failed to move '{}': {}", file_name, error.what());
        return;
    }
    if (!journal_allows_move(row, file_name, paths.source, paths.destination, row_created, unmoved)) return;
    const StorageMutationResult moved = on_disk(active_batch, [&] { return move->move_file(show_subcategories); });
    const bool same_name = destination_name == file_name;
    if (!note_move_result(row, file_name, !same_name, moved, unmoved)) return;
    const std::int64_t history_id = record_review_history(
        row, same_name ? "categorize" : "rename_and_categorize", paths.source, paths.destination, file_name,
        destination_name, category, effective_subcategory, moved.metadata.size_bytes, moved.metadata.mtime,
        moved.metadata.stable_identity, moved.metadata.revision_token, row_created, moved.metadata.identity);
    record_move_for_undo(row, paths.source, paths.destination, moved.metadata.size_bytes, moved.metadata.mtime,
                         moved.metadata.stable_identity, moved.metadata.revision_token, history_id, row_created,
                         moved.metadata.identity, moved.moved_with_warning ? moved.message : std::string());
    // The row shows its new name before the cache follows the file.
    if (!same_name) refresh_renamed_row(row, destination_name);

    // The row follows the file, as an undo brings it back: left at the old
    // place, it would answer for the next file to arrive under that name.
    if (database == nullptr) return;
    const RowLabels labels = row_labels(*model, row, category, effective_subcategory);
    // Where the rename waited: the cache's pages may have to be read back
    // from a disk another program keeps busy.
    on_disk(active_batch, [&] {
        const DatabaseManager::ResolvedCategory resolved = resolve_labels(*database, category_language, labels);
        const auto [suggestion, rename_applied] =
            kept_suggestion(*database, same_name, folder, file_name, file_type, destination_name);
        if (const auto& probe = TestHooks::categorization_cache_write_probe()) probe(destination_name);
        database->remove_file_categorization(folder, file_name, file_type);
        database->insert_or_update_file_with_categorization(destination_name,
                                                            file_type == FileType::Directory ? "D" : "F",
                                                            destination_dir, resolved, used_consistency_hints,
                                                            suggestion, false, rename_applied);
    });
}

bool CategorizationDialog::note_move_result(int row, const std::string& file_name, bool renames,
                                            const StorageMutationResult& moved, std::vector<std::string>& unmoved)
{
    update_status_column(row, moved.success, true, moved.success && renames, moved.success);
    if (moved.success) return true;
    mark_row_skipped(row, or_default(moved.message, "Move failed."));
    unmoved.push_back(file_name);
    if (core_logger) {
        core_logger->warn("File {} was not moved: {}", file_name, or_default(moved.message, "operation skipped"));
    }
    return false;
}

void CategorizationDialog::refresh_renamed_row(int row, const std::string& destination_name)
{
    QStandardItem* file_item = model->item(row, kColumnFile);
    if (file_item != nullptr) {
        if (!file_item->data(kRoleFileName).isValid()) file_item->setData(file_item->text(), kRoleFileName);
        file_item->setData(true, kRoleRenameApplied);
        file_item->setData(true, kRoleRenameSettled);
    }
    if (QStandardItem* suggested = model->item(row, kColumnSuggestedName)) {
        suggested->setText(from_utf8(destination_name));
    }
    update_preview_column(row);
}

std::int64_t CategorizationDialog::record_review_history(
    int row, const std::string& operation, const std::string& source, const std::string& destination,
    const std::string& original_name, const std::string& final_name, const std::string& category,
    const std::string& subcategory, std::uint64_t size, std::int64_t mtime, const std::string& stable_identity,
    const std::string& revision_token, const std::vector<std::string>& created_directories,
    const StorageMoveIdentity& identity)
{
    if (history_store == nullptr) return 0;
    if (!history_store->is_open()) {
        if (active_batch != nullptr && active_batch->history_error.empty()) {
            active_batch->history_error = history_store->unavailable_reason().empty()
                                              ? std::string("the history is not open")
                                              : history_store->unavailable_reason();
        }
        return 0;
    }
    ReviewHistoryStore::Entry entry;
    entry.provider_id = storage_provider ? storage_provider->id() : "local_fs";
    entry.operation = ReviewHistoryStore::operation_from_string(operation);
    entry.source_path = source;
    entry.destination_path = destination;
    entry.original_file_name = original_name;
    entry.final_file_name = final_name;
    entry.category = category;
    entry.subcategory = subcategory;
    if (model != nullptr && row >= 0 && row < model->rowCount()) {
        if (const QStandardItem* file_item = model->item(row, kColumnFile)) {
            entry.file_description = ReviewNameValidator::strip_history_description_label(
                to_utf8(file_item->data(kRoleLearningContext).toString()));
        }
    }
    entry.size_bytes = size;
    entry.mtime = mtime;
    entry.stable_identity = stable_identity;
    entry.revision_token = revision_token;
    entry.created_directories = created_directories;
    entry.identity = identity;
    std::string error;
    // Its pages may have to be read back from a busy disk: where the
    // rename waited.
    const std::optional<std::int64_t> id =
        on_disk(active_batch, [&] { return history_store->record_entry(entry, &error); });
    if (!id) {
        if (core_logger) core_logger->warn("Failed to record review history for '{}': {}", original_name, error);
        if (active_batch != nullptr && active_batch->history_error.empty()) active_batch->history_error = error;
        return 0;
    }
    return *id;
}

void CategorizationDialog::record_move_for_undo(int row, const std::string& source, const std::string& destination,
                                                std::uint64_t size, std::int64_t mtime,
                                                const std::string& stable_identity,
                                                const std::string& revision_token, std::int64_t history_id,
                                                std::vector<std::string> created_directories,
                                                const StorageMoveIdentity& identity, const std::string& warning)
{
    // Copied, but the original is still in place: the row says so.
    if (!warning.empty() && model != nullptr && row >= 0 && row < model->rowCount()) {
        if (QStandardItem* status = model->item(row, kColumnStatus)) {
            status->setData(QString::fromStdString(warning), kRoleStatusReason);
            apply_status_text(status);
        }
    }
    if (active_batch != nullptr) {
        active_batch->journal_moves.push_back(ApplyMoveRecord{source, destination, static_cast<std::int64_t>(size),
                                                              mtime, stable_identity, revision_token,
                                                              created_directories, identity});
    }
    const QPersistentModelIndex index(model != nullptr ? model->index(row, kColumnFile) : QModelIndex());
    move_history.push_back(MoveRecord{index, source, destination, size, mtime, stable_identity, revision_token,
                                      std::move(created_directories), history_id, identity});
}

void CategorizationDialog::persist_move_plan()
{
    if (active_batch != nullptr) {
        // The plan saved ahead of the moves now holds exactly the moves made
        // (or goes, when none was made).
        if (active_batch->journal) {
            active_batch->journal->finish(active_batch->journal_moves);
            undo_plan_path = move_history.empty() ? std::string() : active_batch->journal->plan_path();
        }
        return;
    }
    // After an in-dialog undo: the plan keeps the moves that are still out.
    if (undo_plan_path.empty() || undo_dir.empty()) return;
    const UndoManager manager(undo_dir, nullptr);
    if (move_history.empty()) {
        // Removing it waits for the disk like a rename: the window paints.
        call_with_breaks(
            [&] {
                std::error_code ignored;
                std::filesystem::remove(Utils::utf8_to_path(undo_plan_path), ignored);
            },
            [this] { take_batch_break(); });
        undo_plan_path.clear();
        return;
    }
    // The plan's base folder: the deepest folder that holds every source.
    const std::string common = common_source_folder();
    const std::string provider_id = storage_provider ? storage_provider->id() : "local_fs";
    // Tens of thousands of moves still out take a while to serialise and
    // write: a worker does it while the window paints (the batch holds the
    // input back, so nothing changes the moves meanwhile).
    call_with_breaks(
        [&] {
            std::vector<QByteArray> texts;
            texts.reserve(move_history.size());
            for (const MoveRecord& record : move_history) {
                texts.push_back(UndoManager::serialize_entry(UndoManager::Entry{
                    record.source, record.destination, static_cast<std::int64_t>(record.size), record.mtime,
                    record.stable_identity, record.revision_token, record.created_directories, record.identity}));
            }
            std::vector<const QByteArray*> pointers;
            pointers.reserve(texts.size());
            for (const QByteArray& text : texts) pointers.push_back(&text);
            manager.replace_serialized_plan(undo_plan_path, common, provider_id, pointers, core_logger);
        },
        [this] { take_batch_break(); });
}

void CategorizationDialog::restore_action_buttons()
{
    if (confirm_button != nullptr) confirm_button->setVisible(true);
    if (continue_later_button != nullptr) continue_later_button->setVisible(true);
    if (close_button != nullptr) close_button->setVisible(false);
    if (confirm_button != nullptr) confirm_button->setDefault(true);
}

void CategorizationDialog::show_close_button()
{
    if (confirm_button != nullptr) confirm_button->setVisible(false);
    if (continue_later_button != nullptr) continue_later_button->setVisible(false);
    if (close_button != nullptr) close_button->setVisible(true);
    if (close_button != nullptr) close_button->setDefault(true);
}

void CategorizationDialog::set_unchanged_status(int row)
{
    if (row < 0 || model == nullptr || row >= model->rowCount()) return;
    QStandardItem* item = model->item(row, kColumnStatus);
    if (item == nullptr) return;
    item->setData(static_cast<int>(ReviewRowStatus::Unchanged), kRoleStatus);
    item->setForeground(QBrush(QApplication::palette().color(QPalette::Active, QPalette::Text)));
    apply_status_text(item);
}

int CategorizationDialog::row_of(const MoveRecord& record) const
{
    return record.row.isValid() && record.row.model() == model ? record.row.row() : -1;
}

bool CategorizationDialog::row_already_applied(int row) const
{
    if (model == nullptr || row < 0 || row >= model->rowCount()) return false;
    const auto status = static_cast<ReviewRowStatus>(status_from_item(model->item(row, kColumnStatus)));
    return status == ReviewRowStatus::Moved || status == ReviewRowStatus::Renamed ||
           status == ReviewRowStatus::RenamedAndMoved;
}

void CategorizationDialog::show_batch_failure(const std::pair<std::string, std::string>& failure, bool undoing)
{
    // A refusal of the batch (another folder than the one reviewed) in the
    // window's language; a system's own error stays as it came.
    const QString reason = ShownReasonText::translated(failure.second);
    QString text;
    if (undoing) {
        text = failure.first.empty()
                   ? tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Undo stopped: %1")).arg(reason)
                   : tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Undo stopped at \"%1\": %2"))
                         .arg(from_utf8(failure.first), reason);
        text += QStringLiteral("\n\n") +
                tr_text(QT_TRANSLATE_NOOP("CategorizationDialog",
                                          "The files not moved back yet stay listed; choose %1 to try again."))
                    .arg(tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Undo this change")));
    } else {
        text = failure.first.empty()
                   ? tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Applying stopped: %1")).arg(reason)
                   : tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Applying stopped at \"%1\": %2"))
                         .arg(from_utf8(failure.first), reason);
        text += QStringLiteral("\n\n") +
                tr_text(QT_TRANSLATE_NOOP("CategorizationDialog",
                                          "The files moved so far can be undone; choose %1 again to go on with the "
                                          "rows that were not reached."))
                    .arg(tr_text(QT_TRANSLATE_NOOP("CategorizationDialog", "Apply changes")));
    }
    DialogUtils::show_error_dialog(this, text.toStdString());
}

std::string CategorizationDialog::common_source_folder() const
{
    std::string common;
    // The sources of a batch share few folders: each folder text is taken
    // apart once, not once a record (an undo of tens of thousands of
    // records held the window a quarter second here).
    std::unordered_set<std::string_view> seen;
    for (const MoveRecord& record : move_history) {
        const std::string_view raw_folder = std::string_view(record.source).substr(0, record.source.rfind('/') + 1);
        if (!seen.insert(raw_folder).second) continue;
        const std::filesystem::path folder = Utils::utf8_to_path(parent_utf8(record.source)).lexically_normal();
        if (common.empty()) {
            common = Utils::path_to_utf8(folder);
        } else {
            const std::filesystem::path known = Utils::utf8_to_path(common);
            std::filesystem::path shared;
            for (auto a = known.begin(), b = folder.begin(); a != known.end() && b != folder.end() && *a == *b;
                 ++a, ++b) {
                if (!a->empty()) shared /= *a;
            }
            common = Utils::path_to_utf8(shared);
        }
    }
    return common;
}
