#pragma once

#include "analysis/AnalysisRuntimeLock.hpp"
#include "analysis/IFilePreviewService.hpp"
#include "analysis/ReviewFileNaming.hpp"
#include "records/CategorizedFile.hpp"
#include "records/CategoryLanguage.hpp"
#include "records/FileType.hpp"
#include "storage/StorageEntryIdentity.hpp"
#include "storage/StorageMutationResult.hpp"
#include "store/UserLearningStore.hpp"
#include "ui/review/DryRunPreviewDialog.hpp"

#include <QDialog>
#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class DatabaseManager;
class IStorageProvider;
class StorageMoveBatch;
class QCheckBox;
class QCloseEvent;
class QEvent;
class QLabel;
class QModelIndex;
class QProgressBar;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QVBoxLayout;
class FolderTreeRoutingRecordBuilder;
class ReviewBatchProgress;
class ReviewHistoryStore;
class UserLearningStore;

namespace spdlog {
class logger;
}

// The outcome of one review row, kept in the Status cell.
enum class ReviewRowStatus : std::int32_t {
    None = 0,
    Moved = 1,
    Renamed = 2,
    RenamedAndMoved = 3,
    Skipped = 4,
    NotSelected = 5,
    Preview = 6,
    // Selected, and applying it had nothing to do (a rename-only row whose
    // name stays): nothing was moved, so it does not say Moved.
    Unchanged = 7,
    // The analysis gave the row nothing to apply (its reason is kept).
    Failed = 8,
};

// The modal "Review and Confirm" window: one table row per analysed entry
// with its name, type, suggested name, labels, folder-tree target, outcome
// and the destination applying it would give. Nothing on disk changes while
// the user reviews; the destination is computed from the table as it stands.
//
// The dialog shares ownership of its storage provider: the host may replace
// its provider (a registry rebuild) while it keeps its last dialog, and a
// later language change still recomputes destinations through a live one.
//
// The members are public, as in the main window: the host and the tests
// reach the controls and the table through them.
class CategorizationDialog : public QDialog {
public:
    enum Column : int {
        kColumnProcess = 0,
        kColumnFile = 1,
        kColumnType = 2,
        kColumnSuggestedName = 3,
        kColumnCategory = 4,
        kColumnSubcategory = 5,
        kColumnTargetFolder = 6,
        kColumnStatus = 7,
        kColumnDestination = 8,
    };
    static constexpr int kColumnCount = 9;

    enum Role : int {
        kRoleEntryKind = Qt::UserRole + 0,
        kRoleDirPath = Qt::UserRole + 1,
        kRoleUsedConsistencyHints = Qt::UserRole + 2,
        kRoleRenameOnly = Qt::UserRole + 3,
        kRoleFileType = Qt::UserRole + 4,
        kRoleRenameApplied = Qt::UserRole + 5,
        kRoleRenameSettled = Qt::UserRole + 6,
        kRoleStashedCategory = Qt::UserRole + 7,
        kRoleStashedSubcategory = Qt::UserRole + 8,
        kRoleFileName = Qt::UserRole + 9,
        kRoleOriginalCategory = Qt::UserRole + 10,
        kRoleOriginalSubcategory = Qt::UserRole + 11,
        kRoleCanonicalCategory = Qt::UserRole + 12,
        kRoleCanonicalSubcategory = Qt::UserRole + 13,
        kRoleLearningContext = Qt::UserRole + 14,
        kRoleTargetFolder = Qt::UserRole + 15,
        kRoleTargetFolderSuggestedNew = Qt::UserRole + 16,
        kRoleTargetFolderExists = Qt::UserRole + 17,
        kRoleFolderTreeAllowNewFolders = Qt::UserRole + 18,
        kRoleRoutingExplanation = Qt::UserRole + 19,
        // File cell: why the analysis gave the row no labels or target.
        kRoleUnassignedReason = Qt::UserRole + 20,
        // File cell: the entry's type, size and time when it was shown.
        kRoleReviewedState = Qt::UserRole + 21,
        // The entry's folder and name as the scan found them (bytes, not
        // necessarily UTF-8); the File cell's text only displays them.
        kRoleDirPathBytes = Qt::UserRole + 22,
        kRoleFileNameBytes = Qt::UserRole + 23,
        // Destination cell: a file stands where the row's folder would be made.
        kRoleBlockedByFile = Qt::UserRole + 40,
        kRoleStatus = Qt::UserRole + 100,
        // Status cell: why the row was skipped or failed.
        kRoleStatusReason = Qt::UserRole + 101,
    };

    // What applying one row would do, without doing it.
    struct PreviewRecord {
        std::string source_path;
        std::string destination_path;
        std::string source_name;
        std::string destination_name;
        std::string category;    // empty for a rename
        std::string subcategory; // the category when the row has none; empty for a rename
        std::string target_folder; // normalized, folder-tree rows only
        bool target_folder_is_new = false;
        bool use_subcategory = false;
        bool rename_only = false;
    };

    // One applied move of the last batch, for undo. The row is followed
    // through sorting (the File cell's index), never kept as a number.
    struct MoveRecord {
        QPersistentModelIndex row;
        std::string source;
        std::string destination;
        std::uint64_t size = 0;
        std::int64_t mtime = 0;
        std::string stable_identity;
        std::string revision_token;
        std::vector<std::string> created_directories; // ordered for removal
        std::int64_t history_id = 0;                  // 0: no history entry
        StorageMoveIdentity identity{};               // what the move worked on
    };

    CategorizationDialog(DatabaseManager* database, std::shared_ptr<IStorageProvider> provider,
                         bool show_subcategories, std::string undo_dir, CategoryLanguage language,
                         QWidget* parent = nullptr, UserLearningStore* learning_store = nullptr,
                         ReviewHistoryStore* history_store = nullptr);
    // On the process-wide local file-system provider.
    CategorizationDialog(DatabaseManager* database, bool show_subcategories, std::string undo_dir,
                         CategoryLanguage language, QWidget* parent = nullptr,
                         UserLearningStore* learning_store = nullptr, ReviewHistoryStore* history_store = nullptr);
    ~CategorizationDialog() override;

    // Loads the entries, fills the table and runs the dialog modally; the
    // result of the modal run.
    int show_results(const std::vector<CategorizedFile>& files, const std::string& destination_root,
                     bool include_subdirectories, bool offer_rename_images, bool offer_rename_documents,
                     bool auto_approve_renames, bool auto_approve_sorting);

    // The size the review opens at on a screen of the given free area: the
    // size the user gave it last ("<width>x<height>", kept within the
    // screen), else most of the screen, never less than the built-in size.
    static QSize opening_size(const QSize& available, const std::string& remembered);
    // The size the user gave the review last, as opening_size reads it; set
    // before show_results.
    std::string remembered_size;
    // The review's size now, as opening_size reads it.
    std::string size_to_remember() const;

    bool review_auto_approve_filename_changes_enabled() const;
    bool review_auto_approve_categorization_enabled() const;

    // Nothing when the value is the one held.
    void set_show_subcategory_column(bool show);
    bool show_subcategory_column() const { return show_subcategories; }
    void set_show_rename_column(bool show);
    // None installs the default service again.
    void set_file_preview_service(std::unique_ptr<IFilePreviewService> service);
    bool is_dialog_valid() const;
    void clear_move_history();
    // For a closed review its window keeps: drops the rows and what its
    // batches kept of them, so that it holds no memory for them. The rows
    // go in short slices from the event loop, so that the window that
    // showed the review keeps answering; released runs once the last one
    // has gone. A review shown again first lets go of the rest at once.
    void release_rows(std::function<void()> released = {});
    bool releasing_rows() const { return rows_releasing; }

    // --- Rows -----------------------------------------------------------------

    std::optional<PreviewRecord> build_preview_record_for_row(int row, std::string* error) const;
    // The line of the dry-run window for a row's record.
    DryRunPreviewDialog::Entry preview_entry_for_record(int row, const PreviewRecord& record) const;

    // The File cell's name and folder as bytes (the display text when the
    // cell has no bytes of them).
    static std::string file_name_of(const QStandardItem* file_item);
    static std::string folder_of(const QStandardItem* file_item);
    static void set_file_name_of(QStandardItem* file_item, const std::string& name);
    // The cell's text, or the label a rename-only switch keeps under role.
    static std::string read_item_or_hidden_text(const QStandardItem* item, int role);
    bool row_is_supported_image(int row) const;
    bool row_is_supported_document(int row) const;
    bool resolve_row_flags(int row, bool& rename_only, bool& used_consistency_hints, FileType& file_type) const;
    std::string resolve_destination_name(const std::string& file_name, const std::string& suggested_name) const;
    bool validate_filename(const std::string& name, std::string& error) const;
    void update_status_column(int row, bool success, bool selected, bool renamed, bool moved);
    // Skipped, with the reason as the Status cell's tooltip.
    void mark_row_skipped(int row, const std::string& reason);
    // Failed: the analysis gave the row nothing to apply; the reason shows
    // in the Status cell and its tooltip.
    void mark_row_failed(int row, const std::string& reason);
    void set_preview_status(int row, const std::string& destination_path);
    // The analysis's reason why the row has nothing to apply, while that is
    // still so (no labels, or in folder-tree mode no target folder; a row
    // the user gave labels or a target no longer has one).
    std::optional<std::string> unassigned_reason(int row) const;
    // Keeps what the entry is now (type, size, time) for the change check.
    void remember_reviewed_state(int row);
    // Why the row's entry at source is no longer what the table showed, or
    // nothing (the rule the headless apply uses).
    std::optional<std::string> changed_since_review(int row, const std::string& source) const;
    // Tells the batch which object each row's file was when it was
    // reviewed, so a file of the same name put in its place is not moved.
    void expect_reviewed_sources(StorageMoveBatch& batch) const;
    void set_unchanged_status(int row);

    // --- Derived cells -----------------------------------------------------------

    void ensure_unique_suggested_names_in_model();
    void update_type_icon(QStandardItem* item);
    void apply_status_text(QStandardItem* item) const;
    // The line under the table: the counts of the last batch, the failed rows
    // of the analysis, or what the last bulk edit left unchanged; hidden
    // when there is nothing to say. Built again on a language change.
    void set_summary_line(std::function<QString()> text);
    void show_loaded_summary();
    // One line under the summary: the database lost the cache rows the
    // batch wrote, and why.
    // Adds a line (a translatable text with %1 for the reason) below the
    // summary.
    void add_summary_line(const char* source_text, const std::string& reason);
    void say_cache_loss(const std::string& reason);
    void say_history_loss(const std::string& reason);
    void show_batch_summary();
    // The Apply button's text in a dry run, with the key Apply has.
    static QString dry_run_button_text();
    // The summary takes the focus, once, so that a screen reader says what
    // the batch did; after a batch, once the batch has ended.
    void say_summary();
    int status_from_item(const QStandardItem* item) const;
    void update_preview_column(int row);
    // Columns sized to their texts within a share of the table each, so that
    // a long label never squeezes Destination; a cell's later text widens its
    // column within the same share.
    void fit_columns_to_contents();
    void widen_column_for(const QStandardItem* item);
    std::optional<std::string> compute_preview_path(int row) const;
    // The name the batch's unique-name pass gives the row when it moves (the
    // desired name when the pass leaves it alone, or when no pass runs),
    // from the table as it stands. The Destination and the dry run show it.
    std::string planned_move_name(int row, const std::string& desired) const;
    // After a change that may give other rows other move names: every
    // Destination cell whose name changed is written again.
    void sync_move_names();
    // Every row's Destination again, once the state it depends on is final.
    void refresh_all_destinations();
    void take_batch_break();
    // A long sort of the rows runs as a batch (the window paints and shows
    // its count between rows) once it has taken a moment; the table shows
    // its old order until the new one is in place.
    void sort_progress(int placed, int rows);
    void sort_ended();
    struct SortBreaks;
    std::unique_ptr<SortBreaks> sort_breaks;
    void apply_rename_visibility();
    void update_select_all_state();
    void update_preview_button_state();

    // --- Loading and column visibility ------------------------------------------

    void populate_model();
    void apply_category_visibility();
    void apply_subcategory_visibility();
    // A row whose file a checked rename-only box (pictures or documents)
    // covers, so its labels are put aside.
    bool row_covered_by_rename_only(int row) const;
    // Whether the label columns still matter: always, unless a rename-only
    // box is checked and no row it leaves alone carries a category.
    bool labels_still_needed() const;
    void update_rename_only_checkbox_state();
    void update_subcategory_checkbox_state();
    void on_rename_images_only_toggled(bool checked);
    void on_rename_documents_only_toggled(bool checked);

    static QString status_text(int status);

    // --- Selection, automatic selection, edits, preview -----------------------

    void on_select_all_toggled(bool checked);
    void apply_select_all(bool checked);
    // Checks the highlighted rows (also Ctrl+Space); never unchecks.
    void on_select_highlighted_clicked();
    void on_auto_approve_filename_changes_toggled(bool checked);
    void on_auto_approve_categorization_toggled(bool checked);
    // As the boxes, without their toggled signal.
    void set_review_auto_approve_filename_changes_enabled(bool value);
    void set_review_auto_approve_categorization_enabled(bool value);
    void apply_auto_approval_to_rows();
    void update_auto_approval_for_row(int row);
    bool row_is_auto_approval_candidate(int row) const;
    void on_item_changed(QStandardItem* item);
    void on_bulk_edit_clicked();
    void on_table_double_clicked(const QModelIndex& index);
    void on_preview_button_clicked();
    std::optional<int> current_preview_row() const;
    bool preview_row(int row);
    // The highlighted rows, ascending, each once.
    std::vector<int> selected_row_indices() const;
    void apply_check_state_to_rows(const std::vector<int>& rows, Qt::CheckState state);
    void apply_rename_only_row_visibility();
    bool row_is_already_renamed_with_category(int row) const;
    void on_show_subcategories_toggled(bool checked);
    // Records the table in the categorization cache and closes; nothing is
    // learned, moved or renamed.
    void on_continue_later_button_clicked();

    // --- Recording, applying and undo ---------------------------------------------

    // Writes what the table shows into the categorization cache; applying
    // also notes what the selected rows would teach the learning store.
    // False when an error stopped it (the user was told which file and why;
    // with failure given, the caller is told instead).
    bool record_categorization_to_db(bool applying,
                                     std::optional<std::pair<std::string, std::string>>* failure = nullptr);
    // After an applied batch: the rows it really moved teach the learning
    // store what the record pass noted for them, tied to their moves so that
    // undoing a move takes its teaching back. Rows that stayed teach nothing.
    void learn_applied_moves();
    // Undone moves take back what they taught.
    void withdraw_learning(const std::vector<MoveRecord>& undone);
    void on_confirm_and_sort_button_clicked();
    // The steps of one press of Apply (or of a dry run), in order.
    struct ApplyRun;
    bool record_before_apply(ApplyRun& run);
    void reset_for_apply(ApplyRun& run);
    int count_rows_to_apply() const;
    void open_apply_batch(ApplyRun& run);
    void save_undo_plan_ahead(ApplyRun& run);
    void apply_selected_rows(ApplyRun& run);
    void apply_one_row(ApplyRun& run, int row);
    void show_dry_run_outcome(ApplyRun& run);
    void close_apply_batch(ApplyRun& run);
    void report_apply_outcome(ApplyRun& run);
    // The row after a move: its status, and on failure why it stays.
    bool note_move_result(int row, const std::string& file_name, bool renames, const StorageMutationResult& moved,
                          std::vector<std::string>& unmoved);
    void handle_selected_row(int row, const std::string& file_name, const std::string& suggested_name,
                             const std::string& category, const std::string& subcategory, const std::string& folder,
                             const std::string& base_folder, std::vector<std::string>& unmoved, FileType file_type,
                             bool rename_only, bool used_consistency_hints, bool dry_run,
                             std::vector<std::string>& created);
    std::int64_t record_review_history(int row, const std::string& operation, const std::string& source,
                                       const std::string& destination, const std::string& original_name,
                                       const std::string& final_name, const std::string& category,
                                       const std::string& subcategory, std::uint64_t size, std::int64_t mtime,
                                       const std::string& stable_identity, const std::string& revision_token,
                                       const std::vector<std::string>& created_directories,
                                       const StorageMoveIdentity& identity = {});
    void record_move_for_undo(int row, const std::string& source, const std::string& destination, std::uint64_t size,
                              std::int64_t mtime, const std::string& stable_identity,
                              const std::string& revision_token, std::int64_t history_id,
                              std::vector<std::string> created_directories, const StorageMoveIdentity& identity = {},
                              const std::string& warning = {});
    // The batch's undo plan now holds exactly move_history (removed when it
    // is empty).
    void persist_move_plan();
    void restore_action_buttons();
    void show_close_button();
    void on_undo_button_clicked();
    // True when at least one move was taken back; the records taken back
    // leave move_history, the others stay for another attempt.
    // An error stops the walk; failure (when given) then names the file and
    // the reason.
    bool undo_move_history(std::optional<std::pair<std::string, std::string>>* failure = nullptr);
    // batch (may be null): the undo's moves below the folder that holds
    // every source.
    bool move_file_back(const std::string& source, const std::string& destination,
                        const std::vector<std::string>& created_directories, std::string* error = nullptr,
                        StorageMoveBatch* batch = nullptr, const StorageMoveIdentity& identity = {}, std::int64_t size = 0,
                        std::int64_t mtime = 0);
    // The deepest folder that holds every source of move_history.
    std::string common_source_folder() const;
    void update_status_after_undo();

    // The cross-process analysis lock the window hands over: applying and
    // undoing take it, as a headless apply does. None: nothing to take.
    std::optional<AnalysisRuntimeLock> analysis_lock;
    // Replaceable for tests: runs on the thread that takes the lock (taking)
    // or lets go of it, just before.
    std::function<void(bool taking)> analysis_lock_file_step;
    // The undo plan of the last applied batch; empty when none is kept.
    std::string undo_plan_path;
    // The state of the batch being applied, while one runs.
    struct ApplyBatch;
    ApplyBatch* active_batch = nullptr;
    // The moves the last undo took back, by their row (the status refresh).
    std::vector<MoveRecord> last_undone;
    // What an applying record pass found worth learning, by row: only the
    // rows the batch then moves teach it.
    struct PendingLearning {
        QPersistentModelIndex file_index;
        UserLearningStore::ApprovedMapping mapping;
    };
    std::vector<PendingLearning> pending_learning;
    // An error stopped the last batch: the next Apply goes on with the rows
    // it did not reach, and its moves join the same undo plan.
    bool batch_interrupted = false;
    // A close ended the last batch early: the selected rows it did not
    // reach, of the rows it had to do.
    int rows_not_reached = 0;
    int rows_of_last_batch = 0;
    // The table row a move record belongs to now; -1 when the row is gone.
    int row_of(const MoveRecord& record) const;
    // The row was applied by this dialog (moved or renamed).
    bool row_already_applied(int row) const;

    DatabaseManager* database = nullptr;
    UserLearningStore* learning_store = nullptr;
    ReviewHistoryStore* history_store = nullptr;
    std::shared_ptr<IStorageProvider> storage_provider;
    CategoryLanguage category_language;
    bool show_subcategories = false;
    bool include_subdirectories = false;
    bool folder_tree_mode = false;
    bool folder_tree_allows_new_folders = false;
    bool offer_rename_images = true;
    bool offer_rename_documents = true;
    bool show_rename_column = false;
    // Set by the host when its run sorted into an existing folder tree (the
    // value: whether new folders may be made there). The table is then in
    // folder-tree mode even when no row could be routed, so a row without a
    // target is never moved into category folders instead.
    std::optional<bool> host_folder_tree;
    // The entries being loaded; emptied once the table holds them (the rows
    // are the review from then on, and a second copy would double its
    // memory).
    std::vector<CategorizedFile> files;
    std::shared_ptr<spdlog::logger> core_logger;
    std::shared_ptr<spdlog::logger> db_logger;
    std::shared_ptr<spdlog::logger> ui_logger;
    QPointer<QTableView> table_view;
    QPointer<QStandardItemModel> model;
    QPointer<QPushButton> confirm_button;
    QPointer<QPushButton> continue_later_button;
    QPointer<QPushButton> close_button;
    QPointer<QPushButton> preview_button;
    QPointer<QCheckBox> select_all_checkbox;
    QPointer<QCheckBox> auto_approve_renames_checkbox;
    QPointer<QCheckBox> auto_approve_sorting_checkbox;
    QPointer<QPushButton> select_highlighted_button;
    QPointer<QPushButton> bulk_edit_button;
    QPointer<QCheckBox> create_subfolders_checkbox;
    QPointer<QCheckBox> dry_run_checkbox;
    QPointer<QCheckBox> rename_images_only_checkbox;
    QPointer<QCheckBox> rename_documents_only_checkbox;
    QPointer<QPushButton> undo_button;
    QPointer<QLabel> tip_label;
    // The count of a long batch (loading, applying, undoing), shown beside
    // the buttons while it runs.
    QPointer<QLabel> batch_progress_label;
    QPointer<QProgressBar> batch_progress_bar;
    // The break-taker of the batch that runs; none between batches.
    ReviewBatchProgress* batch_progress = nullptr;
    QPointer<QLabel> summary_label;
    std::function<QString()> summary_text;
    std::vector<MoveRecord> move_history;
    bool updating_checks = false;
    bool updating_model = false;
    bool auto_approve_renames = false;
    bool auto_approve_sorting = false;
    bool applying_theme = false;
    bool review_kept_on_close = false;
    // The pass that keeps the review as it is left: no close request ends it.
    bool leaving_review = false;
    std::string undo_dir;
    std::string base_dir;
    // What base_dir was when the review was loaded: the apply refuses
    // another folder of that name (one swapped for a link meanwhile).
    StorageEntryIdentity base_identity;
    std::unique_ptr<IFilePreviewService> preview_service;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setup_ui();
    // The steps of setup_ui, in the order the controls are made.
    void add_review_options(QWidget* content, QVBoxLayout* content_layout);
    void add_review_table(QWidget* content, QVBoxLayout* content_layout);
    void add_review_notes(QWidget* content, QVBoxLayout* content_layout);
    void make_action_buttons();
    void add_button_row(QVBoxLayout* main_layout);
    void set_focus_order();
    // The handlers that live with the table itself.
    void connect_table_signals();
    void retranslate_ui();
    // Writes what the table shows back into the cache when the review is
    // left without applying (every way out runs it once).
    void keep_review_on_exit();
    void apply_theme_styles();
    void on_rename_only_toggled(bool checked, bool pictures);
    // The subcategory box's tip: why it is off, while a rename-only box
    // keeps it off.
    void explain_subcategory_switch();
    // The handlers of selection, editing and preview, and Ctrl+Space.
    void connect_editing_signals();
    void connect_apply_signals();
    // Takes the analysis lock for a batch or an undo, and lets go of it. Its
    // files are written and deleted durably, which on a busy disk waits for
    // the file system's journal: with a batch's progress on, on a thread of
    // their own while the window paints. On refusal, error says why.
    std::optional<AnalysisRuntimeLock::Lease> take_analysis_lock(const char* description, std::string& error);
    void let_go_of_analysis_lock(std::optional<AnalysisRuntimeLock::Lease>& lease);
    // Logs and shows the refusal take_analysis_lock gave.
    void report_lock_refusal(const char* description, const std::string& error);
    // "Undo this change" under the lock, with its progress on; then what it
    // says once the progress is gone.
    void undo_under_lock(ReviewBatchProgress& progress, bool& undone,
                         std::optional<std::pair<std::string, std::string>>& failure);
    void show_undo_outcome(bool undone, const std::optional<std::pair<std::string, std::string>>& failure);
    void rename_form(int row, const std::string& file_name, const std::string& destination_name,
                     const std::string& folder, FileType file_type, bool used_consistency_hints, bool dry_run,
                     std::vector<std::string>& unmoved);
    void folder_tree_form(int row, const std::string& file_name, const std::string& destination_name,
                          const std::string& folder, const std::string& base_folder, FileType file_type,
                          bool used_consistency_hints, bool dry_run, std::vector<std::string>& unmoved,
                          std::vector<std::string>& created);
    void category_form(int row, const std::string& file_name, const std::string& destination_name,
                       const std::string& category, const std::string& subcategory, const std::string& folder,
                       const std::string& base_folder, FileType file_type, bool used_consistency_hints, bool dry_run,
                       std::vector<std::string>& unmoved, std::vector<std::string>& created);
    void refresh_renamed_row(int row, const std::string& destination_name);
    // Asks the batch's undo journal before a move: false (the row is
    // skipped) when the saved plan cannot cover it.
    bool journal_allows_move(int row, const std::string& file_name, const std::string& source,
                             const std::string& destination, const std::vector<std::string>& created,
                             std::vector<std::string>& unmoved);
    // Gives the rows the move names of the batch's plan.
    void unique_name_pass(const std::vector<std::string>& names);
    // The batch's plan, changing nothing, per row: the move name it gives
    // (empty where the row takes no part, or with plan_names false) and
    // whether a file blocks the row's folder. Unselected rows, when asked
    // for, are given theirs after every selected row, as if ticked last.
    ReviewFileNaming::MovePlan plan_moves(const std::string& base_folder, bool with_unselected,
                                          bool plan_names) const;
    // The Destination cell of one row, from its preview record.
    void write_destination_cell(int row);
    // The file that stands where a folder of the row's move would be made.
    std::optional<std::string> file_blocking(const PreviewRecord& record) const;
    // The Select all box follows the ticks once the current step is done.
    void post_select_all_sync();
    bool select_all_sync_posted = false;
    // The planned name a Destination cell written now is built with; empty
    // where it is built from the desired name.
    std::string shown_move_name_for(int row) const;
    void connect_move_name_plan();
    void post_move_name_sync();
    void run_posted_move_name_sync();
    // The move-name plan of the table and the one its Destination cells show.
    mutable std::vector<std::string> move_name_plan;
    mutable bool move_name_plan_dirty = true;
    mutable std::string move_name_plan_key;
    std::vector<std::string> shown_move_names;
    mutable std::uint64_t move_name_plan_generation = 0;
    std::uint64_t move_name_synced_generation = 0;
    // A cell was written while the plan was held.
    bool move_names_shown_stale = false;
    bool move_name_sync_posted = false;
    // The rows of a closed review are being let go of (release_rows), and
    // what the batches kept of them before the rows.
    bool rows_releasing = false;
    std::function<void()> rows_released;
    std::vector<MoveRecord> leaving_moves;
    std::vector<PendingLearning> leaving_learning;
    std::vector<CategorizedFile> leaving_files;
    void release_row_slice();
    void finish_releasing_rows();
    // While rows are appended or a batch or an undo runs: the names in the
    // table are the ones the pass gave, and nothing is planned anew.
    bool holding_move_names = false;
    // While a bulk edit writes the same labels into many rows: a changed
    // cell does not widen its column, the edit does so once.
    bool holding_column_widths = false;
    // The width a changed cell's text needed, by text and column; kept
    // until the columns are fitted again.
    QHash<QString, QHash<int, int>> measured_widths;
    // The one error box of a batch (or an undo) that an error stopped: the
    // file it stopped at, when known, and why.
    // The record pass itself; current_file follows the row it is at.
    void record_reviewed_rows(bool applying, std::string& current_file);
    // The steps of one row of the record pass. read_reviewed_row is false
    // for a row the pass leaves alone (no file cell, or already applied); it
    // and the show steps use the cells, store_reviewed_row (on the pass's
    // worker) only what was read from them and the stores.
    struct ReviewedRow;
    bool read_reviewed_row(int row, ReviewedRow& out, std::string& current_file);
    void store_reviewed_row(ReviewedRow& reviewed, bool applying, FolderTreeRoutingRecordBuilder& routing);
    static bool labels_unchanged(const ReviewedRow& reviewed);
    void record_row_routing(const ReviewedRow& reviewed, FolderTreeRoutingRecordBuilder& routing);
    // The cache write of one row, with its folder-tree target.
    void write_reviewed_row(ReviewedRow& reviewed, bool rename_only);
    void show_rename_only_row(const ReviewedRow& reviewed, bool applying, std::vector<int>& changed_rows);
    void show_labelled_row(const ReviewedRow& reviewed, bool applying, std::vector<int>& changed_rows);
    // What an applied row teaches, kept until the batch has moved it.
    void queue_row_learning(const ReviewedRow& reviewed);
    // The label cells after an applied batch; true when any changed.
    bool refresh_label_cells(const ReviewedRow& reviewed);
    void report_record_failure(const std::string& file_name, const std::string& reason);
    void show_batch_failure(const std::pair<std::string, std::string>& failure, bool undoing = false);
};
