#pragma once

#include "analysis/AnalysisProgressStageId.hpp"
#include "analysis/AnalysisProgressStagePlan.hpp"
#include "config/SortingMode.hpp"
#include "records/FileEntry.hpp"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class MainApp;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;

// The modeless "Analyzing Files" window of a running analysis: one row per
// file or folder a stage will process, one status column per stage, the
// active stage and its counts, an activity log and a Stop button. GUI
// thread only; the run reaches it through the progress controller.
//
// Every change costs the same whatever the plan's size: the counts of each
// stage slot are kept per status and the rows in progress in a set, so the
// summary and the spinner never walk the whole table. A change is recorded
// at once (a run waits for each of its states) but reaches the widgets at
// most once per frame of the screen: the rows it touched, the summary, the
// scroll to the item in progress and the log lines of the frame in one
// append, so a run of many fast items is not held to one repaint per item.
// The rows of a new plan get their cells over the next frames, a slice per
// frame, and so do the log lines of a burst of thousands, so that a plan of
// tens of thousands of items does not freeze the window while it is built;
// taking the plan in costs one key per item.
class CategorizationProgressDialog : public QDialog {
public:
    // Failed: the stage gave the item no usable result (a model error, no
    // valid target folder).
    enum class ItemStatus : std::int32_t { None = 0, Pending = 1, InProgress = 2, Completed = 3, Skipped = 4, Failed = 5 };
    enum class DisplayType : std::int32_t { Directory = 0, File = 1, Image = 2, Document = 3 };

    struct StageState {
        bool enabled = false;
        std::unordered_set<std::string> item_keys;
    };
    struct ItemState {
        int row = -1;
        DisplayType display_type = DisplayType::File;
        std::array<ItemStatus, 3> statuses{ItemStatus::None, ItemStatus::None, ItemStatus::None};
    };

    // The subcategory flag has no effect on this dialog.
    CategorizationProgressDialog(QWidget* parent, MainApp* app, bool show_subcategory_col);
    ~CategorizationProgressDialog() override;

    void show();
    void hide();
    // Hides the window for good and deletes it once it has freed its rows,
    // a slice per turn of the event loop: a table of tens of thousands of
    // rows takes a while to free, and the window that closes it goes on
    // meanwhile. The caller gives up its ownership.
    void dispose();
    void append_text(const std::string& line);
    // Lines of the log in their order, as append_text takes them one by one.
    void append_lines(std::deque<std::string> lines);
    // The last stage asks the model for categories, or, into an existing
    // tree, for a destination folder; its name says which (an existing tree
    // until told).
    void set_sorting_mode(SortingMode mode);
    void configure_stages(const std::vector<AnalysisProgressStagePlan>& stages);
    void set_stage_items(AnalysisProgressStageId stage, const std::vector<FileEntry>& items);
    void set_active_stage(AnalysisProgressStageId stage);
    void mark_stage_item_pending(AnalysisProgressStageId stage, const FileEntry& item);
    void mark_stage_item_in_progress(AnalysisProgressStageId stage, const FileEntry& item);
    void mark_stage_item_completed(AnalysisProgressStageId stage, const FileEntry& item);
    void mark_stage_item_skipped(AnalysisProgressStageId stage, const FileEntry& item);
    void mark_stage_item_failed(AnalysisProgressStageId stage, const FileEntry& item);
    void request_stop();

    // Puts every recorded change into the widgets now. The readers below do
    // it themselves.
    void render_pending();

    // Read by tests and the screenshots.
    QTableWidget* table() const;
    QLabel* summary() const;
    QLabel* stage_list() const;
    QPlainTextEdit* log() const;
    QPushButton* stop() const;
    bool spinner_running() const;
    std::optional<AnalysisProgressStageId> current_stage() const { return active_stage; }
    QString last_announced() const { return last_announcement; }

    static std::string make_item_key(const FileEntry& entry);
    static int stage_index(AnalysisProgressStageId stage);

    // Escape and the window's close button stop the run, as Stop does; the
    // window stays until the run has ended and the host hides it.
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void setup_ui();
    void retranslate_ui();
    void apply_theme_styles();
    void apply_accessibility_metadata();
    void announce_accessibility_message(const QString& text);
    void notify_accessible_text_insert() {}
    void refresh_spinner();
    void rebuild_headers();
    void upsert_item(const FileEntry& entry);
    ItemState& upsert_stage_item(AnalysisProgressStageId stage, const FileEntry& entry);
    void ensure_stage_enabled(AnalysisProgressStageId stage);
    void set_stage_item_status(AnalysisProgressStageId stage, const FileEntry& entry, ItemStatus status);
    void store_status(ItemState& item, int slot, ItemStatus status);
    void refresh_row(int row);
    void mark_row_changed(int row);
    void schedule_render();
    void render_frame();
    // Appends at most max_log_lines of the waiting log lines (all when negative).
    void render_changes(qsizetype max_log_lines = -1);
    // Gives the rows up to end their cells.
    void fill_rows(int end);
    void type_row(int row);
    void refresh_stage_overview();
    void refresh_summary();
    bool has_in_progress_item() const;
    int find_stage_row(AnalysisProgressStageId stage) const;
    void ensure_row_visible(int row);
    void update_spinner_timer();
    QString stage_label(AnalysisProgressStageId stage) const;
    int column_for_stage(AnalysisProgressStageId stage) const;
    QString display_type_label(DisplayType type) const;
    static DisplayType classify_display_type(const FileEntry& entry);

    MainApp* app;
    QPointer<QLabel> stage_list_label;
    QPointer<QLabel> summary_label;
    QPointer<QLabel> log_label;
    QPointer<QTableWidget> status_table;
    QPointer<QPlainTextEdit> log_view;
    QPointer<QPushButton> stop_button;
    QPointer<QTimer> spinner_timer;
    std::array<StageState, 3> stages{};
    std::vector<AnalysisProgressStageId> stage_order;
    std::optional<AnalysisProgressStageId> active_stage;
    std::unordered_map<std::string, ItemState> items;
    int spinner_frame = 0;
    QString last_announcement;
    bool applying_theme_styles = false;
    SortingMode sorting_mode = SortingMode::ExistingFolderTree;

    // The item of each row, and per slot the number of items in each status
    // and the rows pending and in progress.
    std::vector<ItemState*> row_items;
    std::array<std::array<int, 6>, 3> status_counts{};
    std::array<std::set<int>, 3> pending_rows;
    std::array<std::set<int>, 3> in_progress_rows;

    // Changes waiting for the next frame, and the rows that have no cells
    // yet (from filled_rows on), with their entries.
    static constexpr qint64 kFillMsPerFrame = 8;
    static constexpr int kFillRowsPerStep = 200;
    static constexpr qsizetype kLogLinesPerFrame = 1000;
    static constexpr int kDisposeRowsPerStep = 2000;
    QPointer<QTimer> render_timer;
    std::vector<FileEntry> row_entries;
    // Whether the row's display type has been worked out from its entry.
    std::vector<bool> row_typed;
    int filled_rows = 0;
    std::vector<int> changed_rows;
    std::vector<bool> row_changed;
    bool summary_changed = false;
    int row_to_show = -1;
    std::deque<std::string> pending_log_lines;
};
