/*
 * Shows an analysis run as a table with one row per entry and one column per stage, above a log
 * and below a stage list and a summary. Status reports are recorded at once in the item map, the
 * per-stage counts and the row sets, while a single-shot timer of about one screen frame carries
 * them to the widgets later. A new plan starts with configure_stages, and the mark calls then move
 * entries from state to state, adding stages or entries the plan lacked. The table, summary and
 * log readers force the waiting work through first. At the end, dispose empties the dialog in
 * small steps and deletes it.
 */
#include "ui/main_window/CategorizationProgressDialog.hpp"

#include "config/FileFamily.hpp"
#include "config/Logger.hpp"
#include "config/UnicodeText.hpp"
#include "config/Utils.hpp"
#include "content/DocumentTextAnalyzer.hpp"
#include "ui/widgets/AppTheme.hpp"
#include "ui/widgets/DialogUtils.hpp"
#include "ui/widgets/MenuMnemonicController.hpp"
#include "ui/main_window/MainApp.hpp"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <iterator>

namespace {

// The context string has to match the one in the translation files; Qt returns the English source
// text when it finds no entry.
QString tr_dialog(const char* text) { return QCoreApplication::translate("CategorizationProgressDialog", text); }

// One turn of the spinner. refresh_spinner and refresh_row both wrap at 4, so a different number
// of frames means changing both. rebuild_headers measures the column with the first frame alone,
// so the frames should be about equally wide.
const QString kSpinnerFrames[] = {QStringLiteral("\u25D0"), QStringLiteral("\u25D3"), QStringLiteral("\u25D1"),
                                  QStringLiteral("\u25D2")};

QString strip_markup(QString text)
{
    text.remove(QStringLiteral("<b>"));
    text.remove(QStringLiteral("</b>"));
    return text;
}

} // namespace

// The last parameter is not used. setup_ui has to come first: it creates the widgets without their
// texts, and retranslate_ui then fills those in. A null app is accepted and makes request_stop do
// nothing.
CategorizationProgressDialog::CategorizationProgressDialog(QWidget* parent, MainApp* app, bool)
    : QDialog(parent), app(app)
{
    resize(900, 650);
    setup_ui();
    retranslate_ui();
}

CategorizationProgressDialog::~CategorizationProgressDialog() = default;

// The readers see every change recorded so far, as the next frame shows it.
QTableWidget* CategorizationProgressDialog::table() const
{
    // Rendering changes the widgets and the bookkeeping, hence the cast in a const reader. It also
    // fills all rows still without cells in one go, so a first call on a large plan can take long.
    const_cast<CategorizationProgressDialog*>(this)->render_pending();
    return status_table.data();
}
QLabel* CategorizationProgressDialog::summary() const
{
    const_cast<CategorizationProgressDialog*>(this)->render_pending();
    return summary_label.data();
}
QLabel* CategorizationProgressDialog::stage_list() const { return stage_list_label.data(); }
QPlainTextEdit* CategorizationProgressDialog::log() const
{
    const_cast<CategorizationProgressDialog*>(this)->render_pending();
    return log_view.data();
}
QPushButton* CategorizationProgressDialog::stop() const { return stop_button.data(); }

void CategorizationProgressDialog::setup_ui()
{
    setObjectName(QStringLiteral("analysisProgressDialog"));
    apply_theme_styles();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);

    stage_list_label = new QLabel(this);
    stage_list_label->setObjectName(QStringLiteral("analysisStageListLabel"));
    stage_list_label->setTextFormat(Qt::RichText);
    layout->addWidget(stage_list_label);
    summary_label = new QLabel(this);
    summary_label->setObjectName(QStringLiteral("analysisSummaryLabel"));
    layout->addWidget(summary_label);

    auto* status_panel = new QFrame(this);
    status_panel->setObjectName(QStringLiteral("analysisStatusPanel"));
    auto* status_layout = new QVBoxLayout(status_panel);
    status_layout->setContentsMargins(1, 1, 1, 1);
    status_layout->setSpacing(0);
    status_table = new QTableWidget(0, 2, status_panel);
    status_table->setObjectName(QStringLiteral("analysisStatusTable"));
    status_table->setSelectionMode(QAbstractItemView::NoSelection);
    status_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    status_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    status_table->setAlternatingRowColors(true);
    status_table->setShowGrid(false);
    status_table->verticalHeader()->setVisible(false);
    DialogUtils::leave_on_tab(status_table);
    status_layout->addWidget(status_table);
    // The table gets two parts of the spare height and the log panel below gets one.
    layout->addWidget(status_panel, 2);

    auto* log_panel = new QFrame(this);
    log_panel->setObjectName(QStringLiteral("analysisLogPanel"));
    auto* log_layout = new QVBoxLayout(log_panel);
    log_layout->setContentsMargins(10, 8, 10, 10);
    log_layout->setSpacing(6);
    log_label = new QLabel(log_panel);
    log_label->setObjectName(QStringLiteral("analysisLogLabel"));
    log_layout->addWidget(log_label);
    log_view = new QPlainTextEdit(log_panel);
    log_view->setObjectName(QStringLiteral("analysisLogView"));
    log_view->setReadOnly(true);
    log_view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    log_layout->addWidget(log_view, 1);
    layout->addWidget(log_panel, 1);

    auto* button_row = new QHBoxLayout();
    button_row->addStretch();
    stop_button = new QPushButton(this);
    stop_button->setObjectName(QStringLiteral("stopAnalysisButton"));
    QIcon stop_icon = QIcon::fromTheme(QStringLiteral("process-stop"));
    // Not every platform has an icon theme with this name, so the style's own stop icon stands in.
    if (stop_icon.isNull()) stop_icon = style()->standardIcon(QStyle::SP_BrowserStop);
    stop_button->setIcon(stop_icon);
    stop_button->setIconSize(QSize(18, 18));
    connect(stop_button, &QPushButton::clicked, this, [this] { request_stop(); });
    button_row->addWidget(stop_button);
    layout->addLayout(button_row);

    spinner_timer = new QTimer(this);
    // Four frames of 140 ms make one full turn in 560 ms.
    spinner_timer->setInterval(140);
    connect(spinner_timer, &QTimer::timeout, this, [this] { refresh_spinner(); });

    // One frame of the screen: the changes of a frame reach the widgets in
    // one go, so they are laid out and painted once.
    render_timer = new QTimer(this);
    render_timer->setSingleShot(true);
    // Without a screen, or with a reported rate below 1, 60 Hz is assumed. 60 Hz gives 1000 / 60 =
    // 16.7, rounded to 17 ms, and 144 Hz gives 7 ms. The lower bound of 1 keeps a very high rate
    // from rounding to a zero interval, which would fire on each pass of the event loop.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal rate = screen != nullptr && screen->refreshRate() >= 1 ? screen->refreshRate() : 60.0;
    render_timer->setInterval(std::max(1, qRound(1000.0 / rate)));
    connect(render_timer, &QTimer::timeout, this, [this] { render_frame(); });
}

// Writes all fixed texts again in place, for the first display, a language change or a new sorting
// mode. The headers come first because their column widths depend on the translated texts. Log
// lines already received stay as they are.
void CategorizationProgressDialog::retranslate_ui()
{
    setWindowTitle(tr_dialog("Analyzing Files"));
    if (stop_button) stop_button->setText(tr_dialog("&Stop Analysis"));
    if (log_label) log_label->setText(tr_dialog("Activity log"));
    rebuild_headers();
    refresh_stage_overview();
    for (int row = 0; row < static_cast<int>(row_items.size()); ++row) refresh_row(row);
    refresh_summary();
    apply_accessibility_metadata();
}

void CategorizationProgressDialog::apply_theme_styles()
{
    // Setting a style sheet can send a palette change back through changeEvent, and the flag ends
    // that recursion. The comparison below avoids styling all child widgets again for an unchanged
    // sheet.
    if (applying_theme_styles) return;
    applying_theme_styles = true;
    const QString sheet = AppTheme::progress_dialog_style_sheet(QApplication::palette());
    if (styleSheet() != sheet) setStyleSheet(sheet);
    applying_theme_styles = false;
}

void CategorizationProgressDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    switch (event->type()) {
    case QEvent::ApplicationPaletteChange:
    case QEvent::PaletteChange: apply_theme_styles(); break;
    case QEvent::LanguageChange: retranslate_ui(); break;
    default: break;
    }
}

// Hides QWidget::show, which is not virtual: a call through a QWidget or QDialog pointer skips the
// steps below. The stop button takes the focus so that the keyboard reaches it at once, and the
// log starts at its newest line.
void CategorizationProgressDialog::show()
{
    QDialog::show();
    raise();
    activateWindow();
    apply_accessibility_metadata();
    if (stop_button) stop_button->setFocus();
    if (log_view) log_view->moveCursor(QTextCursor::End);
    QString announcement = windowTitle();
    if (active_stage) announcement += QStringLiteral(" - ") + stage_label(*active_stage);
    announce_accessibility_message(announcement);
}

void CategorizationProgressDialog::hide()
{
    // What the run reported last reaches the widgets before they go.
    render_pending();
    // show does not start the spinner again; update_spinner_timer does so at the next status
    // change that leaves an entry in progress.
    if (spinner_timer) spinner_timer->stop();
    QDialog::hide();
}

// Hides the window at once and then takes it apart on a zero-interval timer, so the event loop can
// run between steps. Each tick does one kind of work, in this order: waiting log lines, table
// rows, the log view, the item records, and last the dialog itself. Since it ends in deleteLater,
// the dialog must live on the heap, and callers must not use it afterwards.
void CategorizationProgressDialog::dispose()
{
    // What the run reported last reaches the widgets before they go; rows
    // that never got their cells are not made now. A run that reported
    // faster than the log could show (a cached run lists every file) leaves
    // tens of thousands of lines waiting: they go in a frame's worth at a
    // time after the window has gone, still in their order, before the log.
    render_changes(kLogLinesPerFrame);
    // render_changes starts this timer again when log lines are left over. From here on the step
    // timer takes those lines, so the frame timer must not run beside it.
    if (render_timer) render_timer->stop();
    if (spinner_timer) spinner_timer->stop();
    QDialog::hide();
    auto* step = new QTimer(this);
    step->setInterval(0);
    connect(step, &QTimer::timeout, this, [this, step] {
        const int rows = status_table ? status_table->rowCount() : 0;
        if (!pending_log_lines.empty() && log_view) {
            render_changes(kLogLinesPerFrame);
            if (render_timer) render_timer->stop();
        } else if (rows > 0) {
            // Lowering the row count cuts rows from the end, and the bound of 0 covers a last
            // slice smaller than the step.
            status_table->setRowCount(std::max(0, rows - kDisposeRowsPerStep));
        } else if (log_view) {
            // Gone, not emptied: whoever follows the log keeps its last text.
            delete log_view.data();
        } else if (!items.empty()) {
            // row_items points into items, so both are emptied in the same tick. The table has no
            // rows left by now, which keeps refresh_row from following those pointers.
            items = {};
            row_items = {};
            row_entries = {};
            for (auto& stage : stages) stage = StageState{};
        } else {
            step->stop();
            deleteLater();
        }
    });
    step->start();
}

bool CategorizationProgressDialog::spinner_running() const { return spinner_timer && spinner_timer->isActive(); }

void CategorizationProgressDialog::append_text(const std::string& line)
{
    if (!log_view) {
        if (auto logger = Logger::get_logger("core_logger")) logger->error("Progress dialog text view is null");
        return;
    }
    // As it came: it is made into its shown text when its frame comes.
    pending_log_lines.push_back(line);
    schedule_render();
}

void CategorizationProgressDialog::append_lines(std::deque<std::string> lines)
{
    if (lines.empty()) return;
    if (!log_view) {
        if (auto logger = Logger::get_logger("core_logger")) logger->error("Progress dialog text view is null");
        return;
    }
    // With nothing waiting the whole queue is taken over without touching single lines. Otherwise
    // the new lines go behind the older ones, so the log keeps the order of arrival.
    if (pending_log_lines.empty()) {
        pending_log_lines = std::move(lines);
    } else {
        std::move(lines.begin(), lines.end(), std::back_inserter(pending_log_lines));
    }
    schedule_render();
}

// Queues a row for the next frame, at most once: the flag tells whether it is in the list already.
// A row reported three times within one frame is refreshed once, with its last state. Entries kept
// without a table have row -1 and are ignored here.
void CategorizationProgressDialog::mark_row_changed(int row)
{
    if (row < 0) return;
    const auto index = static_cast<std::size_t>(row);
    // Grows to the full number of rows at once, so the flags are not resized again for each later
    // row.
    if (row_changed.size() <= index) row_changed.resize(std::max(index + 1, row_items.size()), false);
    if (!row_changed[index]) {
        row_changed[index] = true;
        changed_rows.push_back(row);
    }
    schedule_render();
}

void CategorizationProgressDialog::schedule_render()
{
    // A running timer is left alone. Starting it again would push the frame back with each report,
    // and a steady stream of reports would then never be painted.
    if (render_timer && !render_timer->isActive()) render_timer->start();
}

// Brings the widgets fully up to date without the limits render_frame keeps to. The rows are
// filled first because render_changes can refresh and scroll to filled rows only.
void CategorizationProgressDialog::render_pending()
{
    fill_rows(static_cast<int>(row_items.size()));
    render_changes();
}

void CategorizationProgressDialog::render_frame()
{
    // A plan of tens of thousands of items gets its rows over a few frames,
    // a slice each that leaves the frame time to paint.
    QElapsedTimer slice;
    slice.start();
    // The clock is read between steps and not between rows, so a slice can run over by up to one
    // step.
    while (filled_rows < static_cast<int>(row_items.size()) && slice.elapsed() < kFillMsPerFrame) {
        fill_rows(std::min(static_cast<int>(row_items.size()), filled_rows + kFillRowsPerStep));
    }
    render_changes(kLogLinesPerFrame);
    // render_changes has stopped the timer, and it starts it again for log lines only. Rows still
    // to be filled have to ask for their own next frame.
    if (filled_rows < static_cast<int>(row_items.size())) schedule_render();
}

// Gives the rows from filled_rows up to end their cells, in order. The caller must keep end within
// row_entries. The table already has these rows, empty, since its row count is set when the
// entries are taken in.
void CategorizationProgressDialog::fill_rows(int end)
{
    if (!status_table) return;
    while (filled_rows < end) {
        // The counter moves on before refresh_row is called, as refresh_row skips any row at or
        // beyond filled_rows. The type is worked out before it too, because refresh_row writes it
        // into the second cell.
        const int row = filled_rows++;
        const FileEntry& entry = row_entries[static_cast<std::size_t>(row)];
        type_row(row);
        auto* name = new QTableWidgetItem(QString::fromStdString(entry.file_name));
        name->setToolTip(UnicodeText::path_in_reading_order(QString::fromStdString(entry.full_path)));
        status_table->setItem(row, 0, name);
        refresh_row(row);
    }
}

void CategorizationProgressDialog::type_row(int row)
{
    const auto index = static_cast<std::size_t>(row);
    if (row_typed[index]) return;
    row_items[index]->display_type = classify_display_type(row_entries[index]);
    row_typed[index] = true;
}

// Applies what was recorded since the last frame: rows, then the summary, then scrolling, then the
// log. A negative limit takes all waiting log lines. Otherwise the rest stays queued and a new
// frame is scheduled: with a limit of 100, 250 lines go in as 100, 100 and 50.
void CategorizationProgressDialog::render_changes(qsizetype max_log_lines)
{
    // This call does the work of the frame that was waiting, so that frame need not come as well.
    if (render_timer) render_timer->stop();
    for (const int row : changed_rows) {
        row_changed[static_cast<std::size_t>(row)] = false;
        // A row without cells yet is skipped and still leaves the list. Nothing is lost, since
        // fill_rows reads the current state when it reaches that row.
        refresh_row(row);
    }
    changed_rows.clear();
    if (summary_changed) {
        summary_changed = false;
        refresh_summary();
    }
    // A row that is not filled yet stays remembered for a later frame. With 500 rows filled, a
    // request for row 900 waits until filled_rows has passed it.
    if (row_to_show >= 0 && row_to_show < filled_rows) {
        ensure_row_visible(row_to_show);
        row_to_show = -1;
    }
    if (!pending_log_lines.empty() && log_view) {
        // One insertion for the frame's lines: each still is a paragraph of
        // its own, and only what is in view gets laid out. A run that lists
        // tens of thousands of entries at once gets them over a few frames.
        const std::size_t count = max_log_lines < 0 ? pending_log_lines.size()
                                                    : std::min(pending_log_lines.size(),
                                                               static_cast<std::size_t>(max_log_lines));
        QString shown;
        for (std::size_t i = 0; i < count; ++i) {
            const std::string& line = pending_log_lines[i];
            QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
            // One paragraph per line: the paragraph itself ends the line.
            if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
            if (i > 0) shown += QLatin1Char('\n');
            // A right-to-left file name, label or folder keeps its place in
            // the line; without marks "name -> category / subcategory" read
            // backwards.
            shown += UnicodeText::lines_in_reading_order(text);
        }
        log_view->appendPlainText(shown);
        pending_log_lines.erase(pending_log_lines.begin(), pending_log_lines.begin() + static_cast<std::ptrdiff_t>(count));
        // appendPlainText follows the end only if the view was there already. This moves to the
        // newest line even when the user had scrolled up.
        if (QScrollBar* bar = log_view->verticalScrollBar()) bar->setValue(bar->maximum());
        if (!pending_log_lines.empty()) schedule_render();
    }
}

// Maps a stage to its slot in stages, status_counts, pending_rows and in_progress_rows, which all
// have to hold three entries. Stage ids other than the two named share slot 2 and so count as one
// stage.
int CategorizationProgressDialog::stage_index(AnalysisProgressStageId stage)
{
    switch (stage) {
    case AnalysisProgressStageId::ImageAnalysis: return 0;
    case AnalysisProgressStageId::DocumentAnalysis: return 1;
    default: return 2;
    }
}

// The type is part of the key, so a file and a directory reported under the same path get separate
// rows.
std::string CategorizationProgressDialog::make_item_key(const FileEntry& entry)
{
    return entry.full_path + "|" + std::to_string(static_cast<int>(entry.type));
}

QString CategorizationProgressDialog::stage_label(AnalysisProgressStageId stage) const
{
    switch (stage_index(stage)) {
    case 0: return tr_dialog("Image analysis");
    case 1: return tr_dialog("Document analysis");
    default:
        return sorting_mode == SortingMode::GeneratedCategories ? tr_dialog("Choosing categories")
                                                                : tr_dialog("Finding destinations");
    }
}

// The label of the third stage depends on the mode and appears in both the table header and the
// stage list, so a change has to write the texts again.
void CategorizationProgressDialog::set_sorting_mode(SortingMode mode)
{
    if (sorting_mode == mode) return;
    sorting_mode = mode;
    retranslate_ui();
}

QString CategorizationProgressDialog::display_type_label(DisplayType type) const
{
    switch (type) {
    case DisplayType::Directory: return tr_dialog("Directory");
    case DisplayType::Image: return tr_dialog("Image");
    case DisplayType::Document: return tr_dialog("Document");
    default: return tr_dialog("File");
    }
}

// The directory test comes first, so that a folder named like "photos.jpg" is not taken for an
// image.
CategorizationProgressDialog::DisplayType CategorizationProgressDialog::classify_display_type(const FileEntry& entry)
{
    if (entry.type == FileType::Directory) return DisplayType::Directory;
    const auto path = Utils::utf8_to_path(entry.full_path);
    if (FileFamily::is_analysable_image(path)) return DisplayType::Image;
    if (DocumentTextAnalyzer::is_supported_document(path)) return DisplayType::Document;
    return DisplayType::File;
}

// Columns 0 and 1 hold the name and the type, and the stages follow in the order of stage_order.
// If documents come before images, documents are column 2 and images column 3. The result is -1
// for a stage without a column.
int CategorizationProgressDialog::column_for_stage(AnalysisProgressStageId stage) const
{
    for (std::size_t i = 0; i < stage_order.size(); ++i) {
        if (stage_index(stage_order[i]) == stage_index(stage)) return 2 + static_cast<int>(i);
    }
    return -1;
}

// Moves an entry to a new status and keeps the counts and the row sets in step with it. The old
// status must have been counted before, so that the counts of a slot still add up to the number of
// entries. From Pending to InProgress, one count drops, the other rises, and the row changes sets.
// Callers refresh the row themselves.
void CategorizationProgressDialog::store_status(ItemState& item, int slot, ItemStatus status)
{
    const ItemStatus old = item.statuses[slot];
    if (old == status) return;
    --status_counts[slot][static_cast<int>(old)];
    ++status_counts[slot][static_cast<int>(status)];
    if (old == ItemStatus::Pending) pending_rows[slot].erase(item.row);
    if (old == ItemStatus::InProgress) in_progress_rows[slot].erase(item.row);
    if (status == ItemStatus::Pending) pending_rows[slot].insert(item.row);
    if (status == ItemStatus::InProgress) in_progress_rows[slot].insert(item.row);
    item.statuses[slot] = status;
}

// Drops the previous plan and takes in a new one; log lines and the sorting mode are kept. An
// entry named by several stages gets one row, at the place where it first appeared. The stages get
// their columns in the order of the plans, and the first becomes the active one. The cells are
// left to the coming frames.
void CategorizationProgressDialog::configure_stages(const std::vector<AnalysisProgressStagePlan>& plans)
{
    stage_order.clear();
    spinner_frame = 0;
    active_stage.reset();
    items.clear();
    row_items.clear();
    for (auto& stage : stages) stage = StageState{};
    status_counts = {};
    for (auto& rows : pending_rows) rows.clear();
    for (auto& rows : in_progress_rows) rows.clear();
    changed_rows.clear();
    row_changed.clear();
    row_entries.clear();
    row_typed.clear();
    filled_rows = 0;
    row_to_show = -1;
    summary_changed = false;
    if (status_table) status_table->setRowCount(0);

    // One key per entry and one look-up of it: a plan of tens of thousands
    // of entries is taken in while the worker waits for it. An entry's type
    // is worked out once its row gets its cells.
    std::size_t planned = 0;
    for (const auto& plan : plans) planned += plan.items.size();
    items.reserve(planned);
    for (const auto& plan : plans) {
        const int slot = stage_index(plan.stage);
        // A second plan for the same slot adds its entries to the column that is already there.
        if (!stages[slot].enabled) {
            stages[slot].enabled = true;
            stage_order.push_back(plan.stage);
        }
        stages[slot].item_keys.reserve(stages[slot].item_keys.size() + plan.items.size());
        for (const auto& entry : plan.items) {
            auto [it, added] = items.try_emplace(make_item_key(entry));
            ItemState& item = it->second;
            if (added) {
                item.row = static_cast<int>(row_items.size());
                // Points into items, which therefore must not move its elements as it grows.
                row_items.push_back(&item);
                row_entries.push_back(entry);
                row_typed.push_back(false);
            }
            stages[slot].item_keys.insert(it->first);
            // An entry listed twice in the same stage is counted once.
            if (item.statuses[slot] != ItemStatus::Pending) {
                item.statuses[slot] = ItemStatus::Pending;
                ++status_counts[slot][static_cast<int>(ItemStatus::Pending)];
                // The end is a hint for the set. It fits while rows are added in rising order and
                // costs only speed where it does not.
                pending_rows[slot].insert(pending_rows[slot].end(), item.row);
            }
        }
    }
    // At this point an entry is either Pending or None in a slot, so the rest follows by
    // subtraction. With 10 entries of which 4 are planned for images, the image slot has 6 at
    // None. A stage not in the plan has all of them there.
    for (auto& counts : status_counts) counts[static_cast<int>(ItemStatus::None)] = static_cast<int>(items.size()) - counts[static_cast<int>(ItemStatus::Pending)];
    if (!stage_order.empty()) active_stage = stage_order.front();
    rebuild_headers();
    if (status_table) status_table->setRowCount(static_cast<int>(row_items.size()));
    if (!row_items.empty()) schedule_render();
    refresh_stage_overview();
    refresh_summary();
    update_spinner_timer();
}

// Sets the columns from stage_order, starting at 2, as refresh_row and column_for_stage expect. It
// has to run again whenever a stage is added, or the labels or the language change.
void CategorizationProgressDialog::rebuild_headers()
{
    if (!status_table) return;
    QStringList labels{tr_dialog("File"), tr_dialog("Type")};
    for (const auto stage : stage_order) labels << stage_label(stage);
    status_table->setColumnCount(static_cast<int>(labels.size()));
    status_table->setHorizontalHeaderLabels(labels);
    const QString joined = labels.join(QStringLiteral(", "));
    status_table->setAccessibleName(joined);
    status_table->setAccessibleDescription(joined);
    QHeaderView* header = status_table->horizontalHeader();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    // The type and status columns fit their contents. Their texts come from
    // fixed sets, so the widths are measured from those sets once here:
    // resizing to contents would measure every row at each change (a scroll
    // into view forces it), which makes a large plan quadratic.
    const QFontMetrics metrics = status_table->fontMetrics();
    const QFontMetrics header_metrics = header->fontMetrics();
    // The focus margin on both sides plus 24 pixels: a margin of 3 gives 2 * 3 + 24 = 30.
    const int padding = 2 * status_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, status_table) + 24;
    int type_width = header_metrics.horizontalAdvance(labels[1]);
    for (const auto type : {DisplayType::Directory, DisplayType::File, DisplayType::Image, DisplayType::Document}) {
        type_width = std::max(type_width, metrics.horizontalAdvance(display_type_label(type)));
    }
    // These have to be the texts refresh_row writes, in the same form. The columns are fixed, so a
    // longer text missing here could be cut off.
    int status_width = 0;
    for (const QString& text :
         {QStringLiteral("\u2014"), QStringLiteral("\u25CB %1").arg(tr_dialog("Pending")),
          QStringLiteral("%1 %2").arg(kSpinnerFrames[0], tr_dialog("In progress")),
          QStringLiteral("\u2713 %1").arg(tr_dialog("Complete")), QStringLiteral("! %1").arg(tr_dialog("Skipped")),
          QStringLiteral("\u2717 %1").arg(tr_dialog("Failed"))}) {
        status_width = std::max(status_width, metrics.horizontalAdvance(text));
    }
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    header->resizeSection(1, type_width + padding);
    for (int column = 2; column < status_table->columnCount(); ++column) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        header->resizeSection(column, std::max(status_width, header_metrics.horizontalAdvance(labels[column])) + padding);
    }
}

// Adds a row for an entry not seen before; for a known key it changes nothing. Without a table it
// records nothing, a case upsert_stage_item handles itself.
void CategorizationProgressDialog::upsert_item(const FileEntry& entry)
{
    if (!status_table) return;
    std::string key = make_item_key(entry);
    if (items.contains(key)) return;
    const int row = static_cast<int>(row_items.size());
    if (status_table->rowCount() <= row) status_table->setRowCount(row + 1);

    ItemState state;
    state.row = row;
    for (int slot = 0; slot < 3; ++slot) {
        // Callers put the key into item_keys before this call, so a new entry starts as Pending in
        // their stage. All three slots are counted, also those at None, as store_status later
        // takes the old status off its count.
        const bool planned = stages[slot].enabled && stages[slot].item_keys.contains(key);
        state.statuses[slot] = planned ? ItemStatus::Pending : ItemStatus::None;
        ++status_counts[slot][static_cast<int>(state.statuses[slot])];
        if (planned) pending_rows[slot].insert(row);
    }
    auto [it, inserted] = items.emplace(std::move(key), state);
    row_items.push_back(&it->second);
    // Its cells, and its type, come with the next frame's rows.
    row_entries.push_back(entry);
    row_typed.push_back(false);
    schedule_render();
}

// Lets a stage that was not in the plan report: it gets a column to the right of the others, and
// becomes active if no stage was. Rows already filled get their cell for it at their next refresh.
void CategorizationProgressDialog::ensure_stage_enabled(AnalysisProgressStageId stage)
{
    const int slot = stage_index(stage);
    if (stages[slot].enabled) return;
    stages[slot].enabled = true;
    if (column_for_stage(stage) < 0) stage_order.push_back(stage);
    if (!active_stage) active_stage = stage;
    rebuild_headers();
    refresh_stage_overview();
}

// Replaces the list of one stage. Entries no longer listed go back to None, and listed ones
// without a status become Pending. An entry that is listed and already finished keeps its result.
// Other stages are not touched.
void CategorizationProgressDialog::set_stage_items(AnalysisProgressStageId stage, const std::vector<FileEntry>& list)
{
    ensure_stage_enabled(stage);
    const int slot = stage_index(stage);
    stages[slot].item_keys.clear();
    // All keys go in before the first upsert_item, which looks there to choose the starting
    // status.
    for (const auto& entry : list) stages[slot].item_keys.insert(make_item_key(entry));
    for (const auto& entry : list) upsert_item(entry);
    for (auto& [key, item] : items) {
        if (!stages[slot].item_keys.contains(key)) {
            store_status(item, slot, ItemStatus::None);
        } else if (item.statuses[slot] == ItemStatus::None) {
            store_status(item, slot, ItemStatus::Pending);
        }
    }
    // store_status marks no rows as changed, and a new column may need its cells, so all filled
    // rows are refreshed here.
    for (int row = 0; row < static_cast<int>(row_items.size()); ++row) refresh_row(row);
    refresh_stage_overview();
    refresh_summary();
    update_spinner_timer();
}

// Makes sure that the stage, the entry and its place in that stage exist, and returns its record.
// The reference points into items and ends with the next configure_stages.
CategorizationProgressDialog::ItemState& CategorizationProgressDialog::upsert_stage_item(AnalysisProgressStageId stage,
                                                                                        const FileEntry& entry)
{
    ensure_stage_enabled(stage);
    const int slot = stage_index(stage);
    std::string key = make_item_key(entry);
    stages[slot].item_keys.insert(key);
    upsert_item(entry);
    auto it = items.find(key);
    if (it == items.end()) {
        // Without a table there are no rows; keep the state all the same.
        ItemState state;
        state.row = -1;
        it = items.emplace(std::move(key), state).first;
        // Counts the new entry as None in all three slots: for slot 2 these are 2, 0 and 1. The
        // status change below can then take it off the None count of its own stage.
        ++status_counts[slot][0];
        ++status_counts[(slot + 1) % 3][0];
        ++status_counts[(slot + 2) % 3][0];
    }
    // Applies to an entry known from another stage, or to one just kept without a table. A row
    // newly made by upsert_item is Pending already.
    if (it->second.statuses[slot] == ItemStatus::None) store_status(it->second, slot, ItemStatus::Pending);
    return it->second;
}

// Records a report without touching a cell, so an entry that starts and finishes within one frame
// shows just its end state. Starting an entry also asks for its row to be scrolled into view; when
// several start in one frame, the last one wins.
void CategorizationProgressDialog::set_stage_item_status(AnalysisProgressStageId stage, const FileEntry& entry,
                                                         ItemStatus status)
{
    ItemState& item = upsert_stage_item(stage, entry);
    const int slot = stage_index(stage);
    if (item.statuses[slot] != status) {
        store_status(item, slot, status);
        mark_row_changed(item.row);
        summary_changed = true;
        update_spinner_timer();
        if (status == ItemStatus::InProgress && item.row >= 0) row_to_show = item.row;
    } else if (status == ItemStatus::InProgress) {
        mark_row_changed(item.row);
        if (item.row >= 0) row_to_show = item.row;
    }
    schedule_render();
}

void CategorizationProgressDialog::mark_stage_item_pending(AnalysisProgressStageId stage, const FileEntry& item)
{
    set_stage_item_status(stage, item, ItemStatus::Pending);
}

void CategorizationProgressDialog::mark_stage_item_in_progress(AnalysisProgressStageId stage, const FileEntry& item)
{
    set_stage_item_status(stage, item, ItemStatus::InProgress);
}

void CategorizationProgressDialog::mark_stage_item_completed(AnalysisProgressStageId stage, const FileEntry& item)
{
    set_stage_item_status(stage, item, ItemStatus::Completed);
}

void CategorizationProgressDialog::mark_stage_item_skipped(AnalysisProgressStageId stage, const FileEntry& item)
{
    set_stage_item_status(stage, item, ItemStatus::Skipped);
}

void CategorizationProgressDialog::mark_stage_item_failed(AnalysisProgressStageId stage, const FileEntry& item)
{
    set_stage_item_status(stage, item, ItemStatus::Failed);
}

void CategorizationProgressDialog::update_spinner_timer()
{
    if (!spinner_timer) return;
    if (has_in_progress_item()) {
        // Starting an active timer begins its interval anew. With reports closer together than 140
        // ms the spinner would then stand still.
        if (!spinner_timer->isActive()) spinner_timer->start();
    } else {
        spinner_timer->stop();
    }
}

// Does nothing for a stage that is not enabled. The stage list and the summary change at once,
// while scrolling to the stage's first open row waits for the next frame.
void CategorizationProgressDialog::set_active_stage(AnalysisProgressStageId stage)
{
    if (!stages[stage_index(stage)].enabled) return;
    active_stage = stage;
    refresh_stage_overview();
    refresh_summary();
    announce_accessibility_message(stage_label(stage));
    const int row = find_stage_row(stage);
    if (row >= 0) {
        row_to_show = row;
        schedule_render();
    }
}

// Finds the row to show for a stage. The sets are sorted, so the first element is the topmost row,
// and work in progress goes before waiting work. With rows 7 and 12 in progress and row 3 pending,
// the result is 7; with neither, it is -1.
int CategorizationProgressDialog::find_stage_row(AnalysisProgressStageId stage) const
{
    const int slot = stage_index(stage);
    if (!in_progress_rows[slot].empty()) return *in_progress_rows[slot].begin();
    if (!pending_rows[slot].empty()) return *pending_rows[slot].begin();
    return -1;
}

void CategorizationProgressDialog::ensure_row_visible(int row)
{
    if (!status_table || row < 0 || row >= status_table->rowCount()) return;
    if (QTableWidgetItem* cell = status_table->item(row, 0)) {
        status_table->scrollToItem(cell, QAbstractItemView::EnsureVisible);
    }
}

// Looks at the row sets and not at the entries, so the check stays cheap on a large plan although
// it runs at each status change.
bool CategorizationProgressDialog::has_in_progress_item() const
{
    for (const auto stage : stage_order) {
        if (!in_progress_rows[stage_index(stage)].empty()) return true;
    }
    return false;
}

void CategorizationProgressDialog::refresh_spinner()
{
    if (!has_in_progress_item()) {
        if (spinner_timer) spinner_timer->stop();
        return;
    }
    spinner_frame = (spinner_frame + 1) % 4;
    // A row in progress in two stages is refreshed once. The other rows show no spinner and are
    // left alone.
    std::set<int> rows;
    for (const auto stage : stage_order) {
        const auto& in_progress = in_progress_rows[stage_index(stage)];
        rows.insert(in_progress.begin(), in_progress.end());
    }
    for (const int row : rows) refresh_row(row);
}

// Writes the type and the stage cells of a row from its record. Texts and colours are set only
// where they differ, because each change to an item makes the table update and this runs for
// running rows at every spinner tick.
void CategorizationProgressDialog::refresh_row(int row)
{
    // A row not filled yet shows its state once it is.
    if (row < 0 || !status_table || row >= status_table->rowCount() || row >= filled_rows) return;
    const ItemState& item = *row_items[row];
    // Makes the cell on first use, centred. Column 0 is not made here: fill_rows creates it with
    // the name and the tooltip.
    const auto cell = [this, row](int column) {
        QTableWidgetItem* existing = status_table->item(row, column);
        if (existing == nullptr) {
            existing = new QTableWidgetItem();
            existing->setTextAlignment(Qt::AlignCenter);
            status_table->setItem(row, column, existing);
        }
        return existing;
    };
    const QString type_label = display_type_label(item.display_type);
    QTableWidgetItem* type_cell = cell(1);
    if (type_cell->text() != type_label) type_cell->setText(type_label);

    const QPalette& palette = status_table->palette();
    for (std::size_t i = 0; i < stage_order.size(); ++i) {
        QString text;
        QColor color;
        switch (item.statuses[stage_index(stage_order[i])]) {
        case ItemStatus::None:
            text = QStringLiteral("\u2014");
            color = palette.color(QPalette::Disabled, QPalette::Text);
            break;
        case ItemStatus::Pending:
            text = QStringLiteral("\u25CB %1").arg(tr_dialog("Pending"));
            color = palette.color(QPalette::PlaceholderText);
            break;
        case ItemStatus::InProgress:
            text = QStringLiteral("%1 %2").arg(kSpinnerFrames[spinner_frame % 4], tr_dialog("In progress"));
            color = palette.color(QPalette::Link);
            break;
        case ItemStatus::Completed:
            text = QStringLiteral("\u2713 %1").arg(tr_dialog("Complete"));
            color = AppTheme::status_colour_on_rows(QColor(QStringLiteral("#2e9d57")), palette);
            break;
        case ItemStatus::Skipped:
            text = QStringLiteral("! %1").arg(tr_dialog("Skipped"));
            color = AppTheme::status_colour_on_rows(QColor(QStringLiteral("#ff9f43")), palette);
            break;
        case ItemStatus::Failed:
            text = QStringLiteral("\u2717 %1").arg(tr_dialog("Failed"));
            color = AppTheme::status_colour_on_rows(QColor(QStringLiteral("#d64545")), palette);
            break;
        }
        QTableWidgetItem* status_cell = cell(2 + static_cast<int>(i));
        if (status_cell->text() != text) status_cell->setText(text);
        if (status_cell->foreground().color() != color) status_cell->setForeground(color);
    }
}

void CategorizationProgressDialog::refresh_stage_overview()
{
    if (!stage_list_label) return;
    if (stage_order.empty()) {
        stage_list_label->setText(QString());
        stage_list_label->setAccessibleName(QString());
        stage_list_label->setAccessibleDescription(QString());
        return;
    }
    QStringList lines;
    // The same lines without the bold tags, for screen readers.
    QStringList plain;
    for (std::size_t i = 0; i < stage_order.size(); ++i) {
        const QString line =
            tr_dialog("Stage %1: %2").arg(static_cast<int>(i) + 1).arg(stage_label(stage_order[i]));
        plain << line;
        const bool active = active_stage && stage_index(*active_stage) == stage_index(stage_order[i]);
        lines << (active ? QStringLiteral("<b>%1</b>").arg(line) : line);
    }
    stage_list_label->setText(lines.join(QStringLiteral("<br/>")));
    stage_list_label->setAccessibleName(strip_markup(plain.front()));
    stage_list_label->setAccessibleDescription(plain.join(QLatin1Char('\n')));
}

// Builds the line from the counts of the active stage, or from zeros without one. Index 1 is
// pending, 2 in progress, and 3 to 5 are completed, skipped and failed. With 4 pending, 1 in
// progress, 3 completed, 1 skipped and 1 failed it reads 5/10 processed, so failures count as
// processed and are also named separately.
void CategorizationProgressDialog::refresh_summary()
{
    if (!summary_label) return;
    int processed = 0;
    int total = 0;
    int in_progress = 0;
    int pending = 0;
    int failed = 0;
    if (active_stage) {
        const int slot = stage_index(*active_stage);
        const auto& counts = status_counts[slot];
        processed = counts[3] + counts[4] + counts[5];
        failed = counts[5];
        in_progress = counts[2];
        pending = counts[1];
        total = static_cast<int>(stages[slot].item_keys.size());
    }
    QString text = tr_dialog("Processed %1/%2  |  In progress: %3  |  Pending: %4")
                       .arg(processed)
                       .arg(total)
                       .arg(in_progress)
                       .arg(pending);
    if (failed > 0) text += tr_dialog("  |  Failed: %1").arg(failed);
    if (summary_label->text() != text) summary_label->setText(text);
    summary_label->setAccessibleName(text);
    summary_label->setAccessibleDescription(text);
}

// Asks the application to stop and leaves the dialog open. The message is reported before the
// request.
void CategorizationProgressDialog::request_stop()
{
    if (app == nullptr) return;
    const QString text = tr_dialog("[STOP] Analysis will stop after the current item is processed.");
    const QByteArray bytes = text.toUtf8();
    app->report_progress(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    announce_accessibility_message(text);
    app->request_stop_analysis();
}

// Escape and the window's close button end up here. Both ask for a stop, and QDialog::reject is
// not called, so the window stays until hide or dispose.
void CategorizationProgressDialog::reject()
{
    if (stop_button && stop_button->isEnabled()) request_stop();
}

void CategorizationProgressDialog::apply_accessibility_metadata()
{
    setAccessibleName(windowTitle());
    const QString description = accessibleDescription().trimmed();
    if (!description.isEmpty()) setAccessibleDescription(description);
    if (stage_list_label && stage_list_label->accessibleName().isEmpty()) {
        stage_list_label->setAccessibleName(stage_list_label->accessibleDescription());
    }
    if (summary_label) {
        summary_label->setAccessibleName(summary_label->text());
        summary_label->setAccessibleDescription(summary_label->text());
    }
    if (log_label) log_label->setAccessibleName(log_label->text());
    if (log_view) {
        const QString name = log_label ? log_label->text() : log_view->objectName();
        log_view->setAccessibleName(name);
        log_view->setAccessibleDescription(name);
    }
    // The "&" that marks the shortcut letter would otherwise become part of the accessible name.
    if (stop_button) stop_button->setAccessibleName(MenuMnemonicController::strip_mnemonic_markers(stop_button->text()));
}

// Passes a message on as the accessible description of the dialog. A repeat of the previous
// message is dropped: A, A, B, A is announced as A, B, A.
void CategorizationProgressDialog::announce_accessibility_message(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed == last_announcement) return;
    last_announcement = trimmed;
    setAccessibleDescription(trimmed);
}
