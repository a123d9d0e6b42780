/*
 * Builds the benchmark dialog and runs the GUI side of a run. Full runs and retries all pass
 * through start_attempts, which takes the runtime lease, copies the settings into inputs_ and
 * starts the worker thread. The worker sends log lines and finished rows back as queued calls, and
 * its last one is finish_benchmark, which joins the thread, saves the outcome and releases the
 * lease. While running_ is set, results_ holds the live table on the GUI thread and
 * pending_results_ belongs to the worker. Log lines are recorded as HTML, so a later dialog can
 * replay them from the settings.
 */
#include "ui/benchmark/SuitabilityBenchmarkDialog.hpp"

#include "config/Logger.hpp"
#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "llm/BackendPackCatalog.hpp"
#include "ui/benchmark/BenchmarkBackendLabel.hpp"
#include "ui/widgets/AlertLabelAccessible.hpp"
#include "ui/widgets/AppTheme.hpp"
#include "ui/widgets/DialogUtils.hpp"
#include "ui/benchmark/BenchmarkModelPlan.hpp"
#include "ui/benchmark/BenchmarkReport.hpp"
#include "ui/widgets/SettingsSaver.hpp"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <utility>

using SuitabilityBenchmark::backend_label;
using SuitabilityBenchmark::Result;

namespace {

// Stands for a check that does not apply to the kind of model. refresh_results_table also compares
// cells with it, to leave those uncoloured.
const QString kDash = QStringLiteral("\u2014");

// The seconds count only for a passed step. The plain "Failed" is what remains for a failed step
// that has no detail to show.
QString step_text(bool success, double seconds)
{
    if (!success) return QCoreApplication::translate("QObject", "Failed");
    return QCoreApplication::translate("QObject", "Passed (%1)")
        .arg(QString::fromStdString(SuitabilityBenchmark::format_seconds(seconds)));
}

// A result's detail is stored in English; the worker's own sentences are
// shown translated, anything else (a library's message) as it is.
QString detail_text(const std::string& detail)
{
    return QCoreApplication::translate("QObject", detail.c_str());
}

} // namespace

// The order of the calls matters: retranslate_ui writes into widgets that setup_ui creates, and
// the table is refreshed again after load_previous_results because the refresh inside
// retranslate_ui ran while results_ was still empty. The settings are kept by reference, so they
// must outlive the dialog.
SuitabilityBenchmarkDialog::SuitabilityBenchmarkDialog(Settings& settings, QWidget* parent,
                                                       std::filesystem::path runtime_dir)
    : QDialog(parent)
    , settings_(settings)
    , runtime_lock_(runtime_dir.empty() ? Utils::utf8_to_path(settings.get_config_dir()) / "runtime"
                                        : std::move(runtime_dir))
{
    setWindowModality(Qt::WindowModal);
    resize(820, 560);
    setup_ui();
    retranslate_ui();
    load_previous_results();
    refresh_results_table();
}

SuitabilityBenchmarkDialog::~SuitabilityBenchmarkDialog()
{
    // The flag goes up before the join, otherwise the destructor would wait for the whole plan
    // instead of the current step. The settings are written in finish_benchmark, which is queued
    // to this dialog and no longer runs once it is destroyed, so a run cut off here leaves the
    // stored results as they were.
    stop_requested_.store(true);
    if (worker_.joinable()) worker_.join();
}

// Visual models are looked for only when there is no text model, since one of either kind is
// enough. True does not promise a run with pairs to measure: the worker also drops models whose
// files give no identity, and then reports that no matching pairs are available.
bool SuitabilityBenchmarkDialog::models_available(const Settings& settings)
{
    const std::vector<CustomLLM>& custom = settings.get_custom_llms();
    if (!SuitabilityBenchmark::collect_local_models(custom).empty()) return true;
    return !SuitabilityBenchmark::collect_visual_models(custom).empty();
}

void SuitabilityBenchmarkDialog::closeEvent(QCloseEvent* event)
{
    // Closing the window during a run is refused without stopping anything, unlike reject(), which
    // turns the same wish into a stop request. The Close button needs no such check, because
    // set_running_state disables it for the run.
    if (running_.load()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void SuitabilityBenchmarkDialog::reject()
{
    // The dialog stays open after the stop request, because the worker still has to post its last
    // rows and finish_benchmark. Once the run has ended, a second reject closes it.
    if (running_.load()) {
        request_stop();
        return;
    }
    QDialog::reject();
}

void SuitabilityBenchmarkDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The base class handles the event first; only a language change needs more, as all other
    // texts and states stay valid.
    if (event->type() == QEvent::LanguageChange) retranslate_ui();
}

void SuitabilityBenchmarkDialog::setup_ui()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);

    intro_label_ = new QLabel(this);
    intro_label_->setTextFormat(Qt::RichText);
    intro_label_->setWordWrap(true);
    layout->addWidget(intro_label_);

    auto* backend_row = new QHBoxLayout();
    auto* backend_label_widget = new QLabel(this);
    backend_label_widget->setObjectName(QStringLiteral("benchmarkBackendLabel"));
    backend_combo_ = new QComboBox(this);
    backend_combo_->setObjectName(QStringLiteral("benchmarkBackendCombo"));
    // The label is a local, not a field: retranslate_ui finds it again by its object name, so the
    // two strings must stay the same.
    backend_label_widget->setBuddy(backend_combo_);
    // The item data is the key the code works with, and the visible text is only a translation of
    // it. Both special entries start with an empty text and must stay at positions 0 and 1, where
    // retranslate_ui fills them in by index.
    backend_combo_->addItem(QString(), QStringLiteral("auto"));
    backend_combo_->addItem(QString(), QStringLiteral("all"));
    for (const char* key : {"cpu", "cuda", "vulkan", "metal"}) {
        backend_combo_->addItem(backend_label(key), QString::fromLatin1(key));
    }
    // A GPU backend whose pack this build does not have is not offered,
    // before any run has probed the devices too (a CPU-only build offers
    // the CPU alone): a disabled entry is still read out as a choice.
    // Without a readable pack list nothing is ruled out.
    try {
        const BackendPackCatalog catalog(Utils::utf8_to_path(QCoreApplication::applicationDirPath().toStdString()), {});
        // Counts down because removeItem shifts the later entries: going up, the entry after a
        // removed one would be skipped. "auto", "all" and "cpu" depend on no pack, so the first
        // two keep their positions.
        for (int i = backend_combo_->count() - 1; i >= 0; --i) {
            const std::string key = backend_combo_->itemData(i).toString().toStdString();
            if (key == "auto" || key == "all" || key == "cpu") continue;
            const bool packed = std::any_of(catalog.packs().begin(), catalog.packs().end(),
                                            [&key](const BackendPack& pack) { return pack.id == key; });
            if (!packed) backend_combo_->removeItem(i);
        }
    } catch (const std::exception&) {
    }
    backend_combo_->setCurrentIndex(0);
    backend_row->addWidget(backend_label_widget);
    backend_row->addWidget(backend_combo_, 1);
    layout->addLayout(backend_row);

    results_table_ = new QTableWidget(0, 5, this);
    results_table_->setObjectName(QStringLiteral("benchmarkResultsTable"));
    results_table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    results_table_->setSelectionMode(QAbstractItemView::SingleSelection);
    results_table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_table_->verticalHeader()->setVisible(false);
    DialogUtils::leave_on_tab(results_table_);
    // The model name takes the width that is left, while the backend and the three check columns
    // are as wide as their contents.
    results_table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 5; ++c)
        results_table_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    results_table_->setMinimumHeight(100);
    results_table_->setMaximumHeight(210);
    layout->addWidget(results_table_);

    auto* retry_row = new QHBoxLayout();
    retry_selected_button_ = new QPushButton(this);
    retry_selected_button_->setObjectName(QStringLiteral("benchmarkRetrySelected"));
    retry_failed_button_ = new QPushButton(this);
    retry_failed_button_->setObjectName(QStringLiteral("benchmarkRetryFailed"));
    try_backend_button_ = new QPushButton(this);
    try_backend_button_->setObjectName(QStringLiteral("benchmarkTryBackend"));
    try_backend_button_->setToolTip(
        QCoreApplication::translate("QObject", "Test the selected model using the backend chosen above."));
    retry_row->addWidget(retry_selected_button_);
    retry_row->addWidget(retry_failed_button_);
    retry_row->addWidget(try_backend_button_);
    retry_row->addStretch();
    layout->addLayout(retry_row);

    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("benchmarkActivityCard"));
    auto* card_layout = new QVBoxLayout(card);
    card_layout->setContentsMargins(10, 10, 10, 10);
    card_layout->setSpacing(0);
    activity_view_ = new QTextEdit(card);
    activity_view_->setObjectName(QStringLiteral("benchmarkActivityView"));
    activity_view_->setReadOnly(true);
    activity_view_->setAcceptRichText(true);
    activity_view_->setLineWrapMode(QTextEdit::WidgetWidth);
    card_layout->addWidget(activity_view_);
    layout->addWidget(card, 1);

    auto* progress_row = new QWidget(this);
    progress_row->setObjectName(QStringLiteral("benchmarkProgressRow"));
    auto* progress_layout = new QHBoxLayout(progress_row);
    progress_layout->setContentsMargins(0, 2, 0, 0);
    progress_layout->setSpacing(0);
    progress_bar_ = new QProgressBar(progress_row);
    progress_bar_->setObjectName(QStringLiteral("benchmarkProgressBar"));
    // An empty range makes Qt show a busy indicator instead of a percentage; set_running_state
    // only shows and hides it.
    progress_bar_->setRange(0, 0);
    progress_bar_->setTextVisible(false);
    progress_bar_->setFixedWidth(320);
    progress_layout->addStretch();
    progress_layout->addWidget(progress_bar_, 0, Qt::AlignCenter);
    outcome_label_ = new QLabel(progress_row);
    outcome_label_->setObjectName(QStringLiteral("benchmarkOutcomeLabel"));
    outcome_label_->setWordWrap(true);
    outcome_label_->setTextFormat(Qt::PlainText);
    AlertLabelAccessible::mark(outcome_label_);
    outcome_label_->hide();
    progress_layout->addWidget(outcome_label_, 1);
    progress_layout->addStretch();
    progress_bar_->hide();
    layout->addWidget(progress_row);

    auto* bottom_row = new QHBoxLayout();
    suppress_checkbox_ = new QCheckBox(this);
    suppress_checkbox_->setObjectName(QStringLiteral("benchmarkSuppressCheckbox"));
    // Set before toggled is connected further down, so that showing the stored value does not
    // count as a change and write the settings again.
    suppress_checkbox_->setChecked(settings_.get_suitability_benchmark_suppressed());
    stop_button_ = new QPushButton(this);
    stop_button_->setObjectName(QStringLiteral("benchmarkStopButton"));
    stop_button_->setEnabled(false);
    run_button_ = new QPushButton(this);
    run_button_->setObjectName(QStringLiteral("benchmarkRunButton"));
    close_button_ = new QPushButton(this);
    close_button_->setObjectName(QStringLiteral("benchmarkCloseButton"));
    bottom_row->addWidget(suppress_checkbox_);
    bottom_row->addStretch();
    bottom_row->addWidget(stop_button_);
    bottom_row->addWidget(run_button_);
    bottom_row->addWidget(close_button_);
    layout->addLayout(bottom_row);

    connect(results_table_, &QTableWidget::itemSelectionChanged, this, [this] { update_retry_controls(); });
    // Both buttons work on the current row. False repeats the pair on the backend it was measured
    // on, true replaces that backend with the one chosen in the combo box.
    connect(retry_selected_button_, &QPushButton::clicked, this, [this] { retry_selected(false); });
    connect(try_backend_button_, &QPushButton::clicked, this, [this] { retry_selected(true); });
    connect(retry_failed_button_, &QPushButton::clicked, this, [this] { retry_failed(); });
    connect(run_button_, &QPushButton::clicked, this, [this] { start_benchmark(); });
    connect(stop_button_, &QPushButton::clicked, this, [this] { request_stop(); });
    connect(close_button_, &QPushButton::clicked, this, &QDialog::accept);
    connect(suppress_checkbox_, &QCheckBox::toggled, this, [this](bool checked) {
        settings_.set_suitability_benchmark_suppressed(checked);
        save_settings_or_report();
    });

    update_retry_controls();
    apply_platform_styling();
}

void SuitabilityBenchmarkDialog::apply_platform_styling()
{
    if (activity_view_) activity_view_->document()->setDocumentMargin(4);
    if (progress_bar_) progress_bar_->setTextVisible(false);
}

// Called once by the constructor and again at each language change, so it must be repeatable and
// may only set texts. Everything that holds translated words is rebuilt here, including the table
// cells and, while it is on show, the replayed report.
void SuitabilityBenchmarkDialog::retranslate_ui()
{
    setWindowTitle(QCoreApplication::translate("QObject", "Compatibility Benchmark"));
    if (auto* label = findChild<QLabel*>(QStringLiteral("benchmarkBackendLabel")))
        label->setText(QCoreApplication::translate("QObject", "Backend"));
    if (backend_combo_) {
        backend_combo_->setItemText(0, QCoreApplication::translate("QObject", "Automatic (try CPU if GPU fails)"));
        backend_combo_->setItemText(1, QCoreApplication::translate("QObject", "All available backends"));
        for (int i = 2; i < backend_combo_->count(); ++i) {
            backend_combo_->setItemText(i, backend_label(backend_combo_->itemData(i).toString().toStdString()));
        }
    }
    if (results_table_) {
        results_table_->setHorizontalHeaderLabels(
            {QCoreApplication::translate("QObject", "Model"), QCoreApplication::translate("QObject", "Backend"),
             QCoreApplication::translate("QObject", "Categorization"),
             QCoreApplication::translate("QObject", "Documents"), QCoreApplication::translate("QObject", "Images")});
        refresh_results_table();
    }
    retry_selected_button_->setText(QCoreApplication::translate("QObject", "Retry selected"));
    retry_failed_button_->setText(QCoreApplication::translate("QObject", "Retry failed"));
    try_backend_button_->setText(QCoreApplication::translate("QObject", "Try chosen backend"));
    intro_label_->setText(
        QCoreApplication::translate(
            "QObject", "Run a quick performance check to estimate how image analysis, document analysis, and file "
                       "categorization will perform on your system.")
            .toHtmlEscaped() +
        QStringLiteral("<br><br>") +
        QCoreApplication::translate(
            "QObject",
            "Tests all downloaded local text and visual models, including custom GGUF models. API services and "
            "folder-routing accuracy are not benchmarked.")
            .toHtmlEscaped() +
        QStringLiteral("<br><br><span style=\"color:#d73a49; font-weight:600;\">") +
        QCoreApplication::translate(
            "QObject", "It is recommended to quit any CPU- and GPU-intensive applications before running this test.")
            .toHtmlEscaped() +
        QStringLiteral("</span>"));
    run_button_->setText(QCoreApplication::translate("QObject", "Run benchmark"));
    suppress_checkbox_->setText(QCoreApplication::translate("QObject", "Do not auto-show this dialog again"));
    stop_button_->setText(QCoreApplication::translate("QObject", "Stop Benchmark"));
    close_button_->setText(QCoreApplication::translate("QObject", "Close"));
    results_table_->setAccessibleName(QCoreApplication::translate("QObject", "Benchmark results"));
    activity_view_->setAccessibleName(QCoreApplication::translate("CategorizationProgressDialog", "Activity log"));
    // Only the replay can be rebuilt, from last_run_ and last_report_. Once a run has begun, its
    // lines stay in the language they were written in, and start_attempts has cleared the flag.
    if (showing_previous_results_) render_previous_results();
}

void SuitabilityBenchmarkDialog::load_previous_results()
{
    last_run_ = QString::fromStdString(settings_.get_benchmark_last_run());
    last_report_ = QString::fromStdString(settings_.get_benchmark_last_report());
    results_ = SuitabilityBenchmark::deserialize_results(settings_.get_benchmark_results_json());
    render_previous_results();
}

// Clears the log and writes the stored report into it. Recording is switched off meanwhile and put
// back on both ways out, since append_line would otherwise copy the replayed lines into
// report_lines_ as if a run had produced them.
void SuitabilityBenchmarkDialog::render_previous_results()
{
    if (!activity_view_) return;
    const bool recording = recording_report_;
    recording_report_ = false;
    activity_view_->clear();
    showing_previous_results_ = true;
    // Needs its own case: splitting an empty string still gives one empty line, which would appear
    // under the "Previous results" heading.
    if (last_report_.isEmpty()) {
        append_line(QCoreApplication::translate("QObject", "No previous results yet."), false);
        recording_report_ = recording;
        return;
    }
    if (!last_run_.isEmpty()) append_line(QCoreApplication::translate("QObject", "Last run: %1").arg(last_run_), false);
    append_line(QCoreApplication::translate("QObject", "Previous results:"), false);
    // Stored lines are the HTML the log showed (plain lines were escaped and
    // their amounts coloured when recorded): every one goes back in as HTML,
    // so "R&amp;D" reads "R&D" instead of being escaped a second time.
    for (const QString& line : last_report_.split(QLatin1Char('\n'))) append_line(line, true);
    activity_view_->verticalScrollBar()->setValue(activity_view_->verticalScrollBar()->maximum());
    recording_report_ = recording;
}

// Rebuilds the whole table from results_, one row per result in the same order. The retry code
// relies on this and uses the current row directly as an index into results_, so the table must
// not be sorted or filtered on its own.
void SuitabilityBenchmarkDialog::refresh_results_table()
{
    if (!results_table_) return;
    const int row_before = results_table_->currentRow();
    // Resizing and selecting rows would fire itemSelectionChanged and run update_retry_controls in
    // the middle of the rebuild. It is called once at the end instead, after the former blocking
    // state is back.
    const bool blocked = results_table_->blockSignals(true);
    results_table_->setRowCount(static_cast<int>(results_.size()));
    const QString failed = QCoreApplication::translate("QObject", "Failed");
    for (int row = 0; row < static_cast<int>(results_.size()); ++row) {
        const Result& r = results_[static_cast<std::size_t>(row)];
        const QString stopped = QCoreApplication::translate("QObject", "Stopped");
        const QString not_run = QCoreApplication::translate("QObject", "Not run");
        // Text of one check cell. Stopped and not run come before success, because a row that was
        // not run may be a copy of an earlier result that still carries its old success flags and
        // seconds.
        const auto step = [&](bool success, double seconds) {
            if (r.stopped) return stopped;
            if (r.not_run) return not_run;
            // A failed step says why in the table itself, not only in its tooltip.
            if (!success && !r.detail.empty()) {
                return QCoreApplication::translate("QObject", "Failed: %1").arg(detail_text(r.detail));
            }
            return step_text(success, seconds);
        };
        // A visual model fills only the last column and a text model only the two before it. For a
        // text model that categorized but failed on the document, the cells read: label, backend,
        // "Passed (...)", "Failed: ..." and a dash.
        const QString texts[5] = {
            QString::fromStdString(r.label),
            backend_label(r.backend),
            r.visual ? kDash : step(r.categorization_success, r.categorization_seconds),
            r.visual ? kDash : step(r.document_success, r.document_seconds),
            r.visual ? step(r.image_success, r.image_seconds) : kDash,
        };
        const QString tooltip =
            detail_text(r.detail) + QLatin1Char('\n') +
            QCoreApplication::translate("QObject", "Last tested: %1").arg(QString::fromStdString(r.tested_at)) +
            QLatin1Char('\n') + QString::fromStdString(r.model_path);
        for (int column = 0; column < 5; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            item->setToolTip(tooltip);
            // Colours only real outcomes: dashes, stopped and not-run cells keep the normal text
            // colour. Red is chosen by the start of the text, so in each language the translation
            // of "Failed: %1" has to begin with the translation of "Failed".
            if (column >= 2 && texts[column] != kDash && !r.stopped && !r.not_run) {
                item->setForeground(AppTheme::status_colour_on_rows(
                    QColor(texts[column].startsWith(failed) ? "#d73a49" : "#1b9e3c"), results_table_->palette()));
            }
            // The table takes ownership of the item and deletes the one that was in the cell
            // before.
            results_table_->setItem(row, column, item);
        }
    }
    // Rows arrive one by one during a run, so the selection is kept by position. With row 4
    // selected and only 3 rows left, row 0 is selected; an empty table selects nothing and the
    // retry buttons go grey.
    if (row_before >= 0 && row_before < results_table_->rowCount()) {
        results_table_->selectRow(row_before);
    } else if (results_table_->rowCount() > 0) {
        results_table_->selectRow(0);
    }
    results_table_->blockSignals(blocked);
    update_retry_controls();
}

// Brings the three buttons in line with running_, the current row and results_, so it has to be
// called after a change to any of them. Retrying the failed pairs needs no selection, only at
// least one failed pair.
void SuitabilityBenchmarkDialog::update_retry_controls()
{
    const bool idle = !running_.load();
    const int row = results_table_ ? results_table_->currentRow() : -1;
    const bool valid_row = row >= 0 && row < static_cast<int>(results_.size());
    if (retry_selected_button_) retry_selected_button_->setEnabled(idle && valid_row);
    if (try_backend_button_) try_backend_button_->setEnabled(idle && valid_row);
    if (retry_failed_button_) {
        retry_failed_button_->setEnabled(idle && !SuitabilityBenchmark::failed_pairs(results_).empty());
    }
}

// Adds one line at the end of the log and, during a run, to the report. Plain text is escaped
// here; HTML goes in untouched, so a caller passing true must have escaped it already. GUI thread
// only: the worker comes here through queued calls.
void SuitabilityBenchmarkDialog::append_line(const QString& text, bool is_html)
{
    if (!activity_view_) return;
    QString html;
    if (is_html) {
        html = text;
    } else {
        // Matches a number with its unit, as in "Took 2.5 s on 512 MiB", where "2.5 s" and "512
        // MiB" turn blue. The closing word boundary keeps "3 steps" plain, since the "s" there
        // runs on into a word.
        static const QRegularExpression amount(QStringLiteral("\\b\\d+(?:\\.\\d+)?\\s*(?:MiB|s)\\b"));
        const QString escaped = text.toHtmlEscaped();
        // Marks the end of what has been copied. In "Took 2.5 s on 512 MiB" the first match covers
        // 5 to 10, so "Took " is copied and at becomes 10; the second starts at 14, so " on "
        // follows. The rest after the last match is added behind the loop, which is the whole text
        // when nothing matched.
        qsizetype at = 0;
        auto it = amount.globalMatch(escaped);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            html += escaped.mid(at, match.capturedStart() - at);
            html += QStringLiteral("<span style=\"color:#1f6feb;\">") + match.captured() + QStringLiteral("</span>");
            at = match.capturedEnd();
        }
        html += escaped.mid(at);
    }
    // Writes through a cursor of its own placed at the end, so a selection or click by the user
    // cannot make the line land in the middle. The new block gives the next line its own
    // paragraph.
    QTextCursor cursor(activity_view_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertHtml(html);
    cursor.insertBlock();
    activity_view_->setTextCursor(cursor);
    activity_view_->verticalScrollBar()->setValue(activity_view_->verticalScrollBar()->maximum());
    if (recording_report_) report_lines_.append(html);
}

// No attempts and no retry: the worker then plans every model it discovers on the chosen backend.
void SuitabilityBenchmarkDialog::start_benchmark() { start_attempts({}, false); }

void SuitabilityBenchmarkDialog::retry_failed()
{
    if (running_.load()) return;
    std::vector<Result> failed = SuitabilityBenchmark::failed_pairs(results_);
    if (failed.empty()) return;
    start_attempts(std::move(failed), true);
}

void SuitabilityBenchmarkDialog::retry_selected(bool use_chosen_backend)
{
    if (running_.load() || !results_table_) return;
    const int row = results_table_->currentRow();
    if (row < 0 || row >= static_cast<int>(results_.size())) return;
    // A copy, as the row itself must stay unchanged until the new result is merged. The chosen key
    // may be "auto" or "all", so one attempt can grow into several pairs. Only pairs planned from
    // "auto" get a CPU fallback; a retry on the row's own backend does not.
    Result attempt = results_[static_cast<std::size_t>(row)];
    if (use_chosen_backend) attempt.backend = backend_combo_->currentData().toString().toStdString();
    start_attempts({std::move(attempt)}, true);
}

// The single way into a run. Each early return leaves the dialog idle and gives back a lease it
// has taken. From set_running_state(true) on, either finish_benchmark or the catch block below
// must undo the state.
void SuitabilityBenchmarkDialog::start_attempts(std::vector<Result> attempts, bool is_retry)
{
    if (running_.load()) return;
    // Assigning to a std::thread that is still joinable terminates the program, so an ended but
    // unjoined thread is collected before worker_ is reused.
    if (worker_.joinable()) worker_.join();

    AnalysisRuntimeLock::Metadata metadata;
    metadata.owner = AnalysisRuntimeLock::Owner::Gui;
    metadata.description = "System compatibility check";
    std::string error;
    auto failure = AnalysisRuntimeLock::Failure::Held;
    std::optional<AnalysisRuntimeLock::Lease> lease = runtime_lock_.try_acquire(std::move(metadata), &error, &failure);
    // Only this failure shows the lock's own message; every other one is reported as a busy
    // runtime, which is also what the preset value Held stands for.
    if (!lease && failure == AnalysisRuntimeLock::Failure::NotCreated) {
        say_outcome(QString::fromStdString(error));
        return;
    }
    if (!lease) {
        say_outcome(QCoreApplication::translate(
            "QObject",
            "The analysis runtime is busy. Wait for the current analysis or compatibility check to "
            "finish, then try again."));
        return;
    }
    runtime_lease_.reset();
    runtime_lease_ = std::move(lease);

    // Asked only after the lease is held, so this exit has to release it. The log is cleared for
    // the message, but the stored report is untouched because recording has not begun.
    if (!models_available(settings_)) {
        activity_view_->clear();
        say_outcome(QCoreApplication::translate(
            "QObject",
            "No usable local LLM files detected. Download a model or add a valid custom GGUF model to "
            "run the benchmark."));
        runtime_lease_.reset();
        return;
    }

    activity_view_->clear();
    // Empties the outcome left by an earlier refused start, which would otherwise stand beside the
    // new run.
    AlertLabelAccessible::say(outcome_label_, QString());
    recording_report_ = true;
    showing_previous_results_ = false;
    report_lines_.clear();
    // All flags must be in place before the thread exists: a stop request left from the last run
    // would end this one before its first pair.
    stop_requested_.store(false);
    set_running_state(true);

    BenchmarkInputs inputs;
    inputs.llm_storage_dir = settings_.get_llm_storage_dir();
    inputs.custom_llms = settings_.get_custom_llms();
    inputs.sorting_mode = settings_.get_sorting_mode();
    inputs.attempts = std::move(attempts);
    inputs.is_retry = is_retry;
    inputs.backend_choice = backend_combo_->currentData().toString().toStdString();
    // The worker reads these copies and not the settings or the combo box. Nothing on the GUI side
    // writes inputs_ again until the next start, which is refused while a run is on, so no lock is
    // needed.
    inputs_ = std::move(inputs);

    // The worker edits this copy, dropping models that are gone and merging new outcomes, while
    // results_ follows through queued calls. Starting from the old results keeps the rows of pairs
    // that this run does not measure.
    pending_results_ = results_;
    pending_results_valid_ = true;

    try {
        worker_ = std::thread([this] { run_benchmark_worker(); });
    } catch (const std::exception& e) {
        say_outcome(QCoreApplication::translate("QObject", "Could not start the compatibility check: %1")
                        .arg(QString::fromUtf8(e.what())));
        recording_report_ = false;
        pending_results_valid_ = false;
        pending_results_.clear();
        runtime_lease_.reset();
        set_running_state(false);
    }
}

void SuitabilityBenchmarkDialog::say_outcome(const QString& text)
{
    append_line(text, false);
    AlertLabelAccessible::say(outcome_label_, text);
}

// Only raises the flag; the worker looks at it before each pair and again after measuring one. The
// line is added while recording, so it becomes part of the stored report.
void SuitabilityBenchmarkDialog::request_stop()
{
    if (!running_.load()) return;
    stop_requested_.store(true);
    append_line(
        QCoreApplication::translate("QObject", "[STOP] Benchmark will stop after the current step is processed."),
        false);
}

void SuitabilityBenchmarkDialog::set_running_state(bool running)
{
    // Stored first because update_retry_controls at the end reads it.
    running_.store(running);
    // The control that stays in reach takes the focus first, so that the
    // keyboard never lands on a button that is about to be disabled.
    QPushButton* in_reach = running ? stop_button_ : run_button_;
    // A disabled widget cannot take the focus, so the target is enabled before it is focused, and
    // the others are disabled only after that. At the start the focus moves from an idle-only
    // control to Stop; at the end it moves from Stop to Run. A focus elsewhere, such as in the
    // log, is left alone.
    in_reach->setEnabled(true);
    const QWidget* focused = focusWidget();
    const QWidget* idle_only[] = {backend_combo_, run_button_, close_button_, retry_selected_button_,
                                  retry_failed_button_, try_backend_button_};
    const bool loses_focus =
        focused == nullptr || (running ? std::find(std::begin(idle_only), std::end(idle_only), focused) != std::end(idle_only)
                                       : focused == stop_button_);
    if (loses_focus) in_reach->setFocus(Qt::OtherFocusReason);
    stop_button_->setEnabled(running);
    backend_combo_->setEnabled(!running);
    run_button_->setEnabled(!running);
    close_button_->setEnabled(!running);
    progress_bar_->setVisible(running);
    update_retry_controls();
}

// Runs on the GUI thread as the worker's last queued call, so the lines and rows posted before it
// have been handled. It also follows stopped and failed runs, whose report and rows are saved as
// well; only the completed flag is kept for a run that reached its summary.
void SuitabilityBenchmarkDialog::finish_benchmark(bool completed)
{
    // Must come before pending_results_ is touched. The join also waits for the worker's scope
    // guards, which put the environment back, so the lease is not released while those are still
    // at work.
    if (worker_.joinable()) worker_.join();
    if (pending_results_valid_) {
        // Replaces the live table's rows with the worker's list. This is the moment when rows of
        // models that were not found any more disappear. If the worker failed before changing the
        // list, it still equals the earlier results and nothing is lost.
        results_ = std::move(pending_results_);
        pending_results_.clear();
        pending_results_valid_ = false;
    }
    refresh_results_table();
    recording_report_ = false;
    settings_.set_benchmark_last_run(
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString());
    // One recorded line per row of text, the form in which render_previous_results splits it
    // again.
    settings_.set_benchmark_last_report(report_lines_.join(QLatin1Char('\n')).toStdString());
    settings_.set_benchmark_results_json(SuitabilityBenchmark::serialize_results(results_));
    if (completed) settings_.set_suitability_benchmark_completed(true);
    // Given back before the buttons are enabled, so that a new run started at once can get the
    // lock.
    runtime_lease_.reset();
    set_running_state(false);
    SettingsSaver::save(settings_, this);
}

void SuitabilityBenchmarkDialog::save_settings_or_report()
{
    SettingsSaver::save(settings_, this);
}
