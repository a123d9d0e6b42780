// Applying reviewed rows through the review dialog against the headless
// apply service on the same tree, into generated category folders and into
// an existing tree of 500 folders; the dialog's memory at 20,000 rows; and
// undoing a whole batch from its undo plan, as "Undo last run" does. The
// dialog opens over the main window showing the folder being applied, as a
// user has it: the folder's views must not make a move cost more in a
// larger folder.
//
// The figures that matter are ratios, printed in a summary after the run:
// dialog against headless in each mode, the folder tree against generated
// categories, and the cost per row at 20,000 rows against 1,000 rows, and
// of opening and applying at 100,000 rows against 10,000 rows (with the
// peak memory per row at each size). The window's own undos ("Undo last
// run" and the history's "Undo selected") report the time to their question
// and their rate over the first and the second half of a batch; three
// reviews from the window, the resident memory after each open, apply and
// close.
#include "config/Utils.hpp"
#include "headless/HeadlessReviewApplyService.hpp"
#include "records/CategorizedFile.hpp"
#include "storage/LocalFsProvider.hpp"
#include "store/DatabaseManager.hpp"
#include "store/DatabaseWriteBatch.hpp"
#include "store/ReviewHistoryStore.hpp"
#include "store/UndoManager.hpp"
#include "store/UserLearningStore.hpp"
#include "ui/review/CategorizationDialog.hpp"
#include "ui/review/ReviewHistoryDialog.hpp"

#include "PrivateProfile.hpp"
#include "StallMeter.hpp"
#include "WindowOnFolder.hpp"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMessageBox>
#include <QTableView>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardItemModel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Mean seconds per iteration of each measured case, for the summary.
std::map<std::string, double>& figures()
{
    static std::map<std::string, double> values;
    return values;
}

std::string key(const char* what, int rows, bool tree)
{
    return std::string(what) + "/" + std::to_string(rows) + (tree ? "/tree" : "/categories");
}

// Processor time of the whole process, in seconds: on a machine shared with
// other work it varies far less than the time on the clock.
double cpu_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct Batch {
    Batch(int rows, bool tree) : count(rows), folder_tree(tree)
    {
        fs::create_directories(in);
        for (int i = 0; i < count; ++i) std::ofstream(in / name(i)) << i;
        if (folder_tree) {
            for (int top = 0; top < 50; ++top) {
                for (int sub = 0; sub < 10; ++sub) fs::create_directories(out / top_name(top) / sub_name(sub));
            }
        } else {
            fs::create_directories(out);
        }
    }

    static std::string name(int i) { return "file" + std::to_string(i) + ".txt"; }
    static std::string top_name(int i) { return "Area" + std::to_string(i); }
    static std::string sub_name(int i) { return "Shelf" + std::to_string(i); }

    std::vector<CategorizedFile> entries() const
    {
        std::vector<CategorizedFile> list;
        list.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            CategorizedFile entry;
            entry.filePath = in.string();
            entry.fileName = name(i);
            if (folder_tree) {
                entry.category = top_name(i % 50);
                entry.subcategory = sub_name(i % 10);
                entry.folderTreeMode = true;
                entry.targetFolder = top_name(i % 50) + "/" + sub_name(i % 10);
                entry.targetFolderExists = true;
            } else {
                entry.category = "Cat" + std::to_string(i % 20);
                entry.subcategory = "Sub" + std::to_string(i % 5);
            }
            list.push_back(entry);
        }
        return list;
    }

    // What the analysis left in the cache for these rows: one row per entry
    // under the labels it proposed, as a review always starts from.
    void seed_cache(DatabaseManager& database, const std::vector<CategorizedFile>& list) const
    {
        DatabaseWriteBatch batch(database);
        for (const CategorizedFile& entry : list) {
            DatabaseManager::ResolvedCategory resolved = database.resolve_category(entry.category, entry.subcategory);
            resolved.target_folder = entry.targetFolder;
            resolved.folder_tree_mode = entry.folderTreeMode;
            resolved.target_folder_exists = entry.targetFolderExists;
            database.insert_or_update_file_with_categorization(entry.fileName, "F", entry.filePath, resolved, false,
                                                               entry.suggestedName, false, false);
            batch.step();
        }
        batch.finish();
    }

    int count;
    bool folder_tree;
    QTemporaryDir dir;
    fs::path root{dir.path().toStdString()};
    fs::path in = root / "in";
    fs::path out = root / "out";
    std::string config = (root / "config").string();
    std::string undo = (root / "undo").string();
};

HeadlessReviewApplyService::Result headless_apply(const Batch& batch, const std::vector<CategorizedFile>& entries,
                                                  DatabaseManager& database, ReviewHistoryStore& history)
{
    LocalFsProvider provider;
    HeadlessReviewApplyService service(&database, provider, nullptr, &history);
    HeadlessReviewApplyService::Options options;
    options.base_dir = batch.out.string();
    options.undo_dir = batch.undo;
    return service.apply(entries, options);
}

void BM_HeadlessApply(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const bool tree = state.range(1) != 0;
    double total = 0;
    double cpu = 0;
    for (auto _ : state) {
        Batch batch(rows, tree);
        const auto entries = batch.entries();
        ReviewHistoryStore history(batch.config);
        DatabaseManager database(batch.config);
        batch.seed_cache(database, entries);
        const auto start = std::chrono::steady_clock::now();
        const double cpu_start = cpu_seconds();
        const auto result = headless_apply(batch, entries, database, history);
        cpu += cpu_seconds() - cpu_start;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
        if (result.moved_count != static_cast<std::size_t>(rows)) state.SkipWithError("not every file moved");
    }
    figures()[key("headless", rows, tree)] = total / static_cast<double>(state.iterations());
    figures()[key("cpu:headless", rows, tree)] = cpu / static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = cpu * 1000 / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * rows);
    state.SetLabel(tree ? "500-folder tree" : "generated categories");
}

// Runs start once the review has loaded its rows: over a window a long list
// loads in the open review, in breaks where timers fire too.
void when_loaded(CategorizationDialog& dialog, int rows, std::function<void()> start)
{
    auto* poll = new QTimer(&dialog);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, &dialog, [&dialog, rows, poll, start = std::move(start)] {
        if (dialog.batch_progress != nullptr || dialog.model->rowCount() != rows || !dialog.isVisible() ||
            !dialog.confirm_button->isEnabled()) {
            return;
        }
        poll->stop();
        start();
    });
    poll->start();
}

// The batch as the user starts it: the record pass (cache and, with range 2
// set, learning), the undo plan ahead of the moves, every row, history and
// cache follow-up. A 10 ms timer runs alongside: its longest wait is the
// longest time the window could not paint.
void BM_DialogApply(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const bool tree = state.range(1) != 0;
    const bool learn = state.range(2) != 0;
    double total = 0;
    double cpu = 0;
    double longest_stall = 0;
    for (auto _ : state) {
        Batch batch(rows, tree);
        const auto entries = batch.entries();
        DatabaseManager database(batch.config);
        batch.seed_cache(database, entries);
        std::optional<UserLearningStore> learning;
        if (learn) learning.emplace(batch.config);
        ReviewHistoryStore history(batch.config);
        WindowOnFolder shown(batch.root, batch.in);
        if (!shown.ready()) return state.SkipWithError(shown.error().c_str());
        double seconds = 0;
        {
            CategorizationDialog dialog(&database, true, batch.undo, CategoryLanguage::English, &shown.window(),
                                        learning ? &*learning : nullptr, &history);
            when_loaded(dialog, rows, [&] {
                QElapsedTimer since_tick;
                double stall = 0;
                QTimer ticker;
                ticker.setInterval(10);
                QObject::connect(&ticker, &QTimer::timeout, [&] {
                    stall = std::max(stall, since_tick.elapsed() / 1000.0);
                    since_tick.restart();
                });
                ticker.start();
                since_tick.start();
                const auto start = std::chrono::steady_clock::now();
                const double cpu_start = cpu_seconds();
                dialog.confirm_button->click();
                // The batch may go on after the click returns; it is over
                // once the dialog offers Close.
                while (dialog.close_button != nullptr && dialog.close_button->isHidden() &&
                       std::chrono::steady_clock::now() - start < std::chrono::minutes(30)) {
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                }
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                cpu += cpu_seconds() - cpu_start;
                stall = std::max(stall, since_tick.elapsed() / 1000.0);
                longest_stall = std::max(longest_stall, stall);
                dialog.accept();
            });
            dialog.show_results(entries, batch.out.string(), false, false, false, false, false);
            if (dialog.move_history.size() != static_cast<std::size_t>(rows)) {
                state.SkipWithError("not every file moved");
            }
        }
        state.SetIterationTime(seconds);
        total += seconds;
    }
    figures()[key(learn ? "dialog" : "dialog-without-learning", rows, tree)] =
        total / static_cast<double>(state.iterations());
    figures()[key(learn ? "cpu:dialog" : "cpu:dialog-without-learning", rows, tree)] =
        cpu / static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = cpu * 1000 / static_cast<double>(state.iterations());
    state.counters["stall_ms"] = longest_stall * 1000;
    state.SetItemsProcessed(state.iterations() * rows);
    state.SetLabel(std::string(tree ? "500-folder tree" : "generated categories") +
                   (learn ? "" : ", without learning"));
}

// The dialog's own "Undo this change" after applying every row: each move
// back, its history row marked, the rows' status and destination rewritten.
void BM_DialogUndo(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    double total = 0;
    for (auto _ : state) {
        Batch batch(rows, false);
        const auto entries = batch.entries();
        DatabaseManager database(batch.config);
        batch.seed_cache(database, entries);
        UserLearningStore learning(batch.config);
        ReviewHistoryStore history(batch.config);
        WindowOnFolder shown(batch.root, batch.in);
        if (!shown.ready()) return state.SkipWithError(shown.error().c_str());
        CategorizationDialog dialog(&database, true, batch.undo, CategoryLanguage::English, &shown.window(),
                                    &learning, &history);
        double seconds = 0;
        bool restored = false;
        std::string settle_error;
        when_loaded(dialog, rows, [&] {
            const auto wait_until = [](const std::function<bool()>& done) {
                const auto start = std::chrono::steady_clock::now();
                while (!done() && std::chrono::steady_clock::now() - start < std::chrono::minutes(30)) {
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                }
            };
            dialog.confirm_button->click();
            wait_until([&] { return dialog.close_button == nullptr || !dialog.close_button->isHidden(); });
            // The user reads the summary while the folder's views read the
            // folder afresh.
            if (!shown.settle()) {
                settle_error = shown.error();
                dialog.accept();
                return;
            }
            const auto start = std::chrono::steady_clock::now();
            // The window keeps painting while the files go back.
            StallMeter stalls;
            dialog.undo_button->click();
            // Over once the dialog offers Apply again.
            wait_until([&] { return dialog.confirm_button == nullptr || !dialog.confirm_button->isHidden(); });
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            state.counters["undo_longest_stall_ms"] = static_cast<double>(stalls.longest_ms());
            restored = dialog.move_history.empty() && fs::exists(batch.in / Batch::name(rows - 1));
            dialog.accept();
        });
        dialog.show_results(entries, batch.out.string(), false, false, false, false, false);
        if (!settle_error.empty()) return state.SkipWithError(settle_error.c_str());
        if (!restored) state.SkipWithError("not every file came back");
        state.SetIterationTime(seconds);
        total += seconds;
    }
    figures()[key("dialog-undo", rows, false)] = total / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * rows);
}

// Opening the review: show_results until the dialog runs (the table filled,
// every row's icons, destination and columns), the time the user waits
// before the window answers.
void BM_DialogOpen(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    double total = 0;
    for (auto _ : state) {
        Batch batch(rows, false);
        const auto entries = batch.entries();
        DatabaseManager database(batch.config);
        batch.seed_cache(database, entries);
        ReviewHistoryStore history(batch.config);
        CategorizationDialog dialog(&database, true, batch.undo, CategoryLanguage::English, nullptr, nullptr,
                                    &history);
        double seconds = 0;
        const auto start = std::chrono::steady_clock::now();
        QTimer::singleShot(0, &dialog, [&] {
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            dialog.reject();
        });
        dialog.show_results(entries, batch.out.string(), false, false, false, false, false);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    figures()[key("open", rows, false)] = total / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * rows);
}

constexpr const char* kMemoryProbeOption = "--review-dialog-memory-rows=";

// The peak resident memory of this process, in bytes.
std::size_t peak_resident_bytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stoull(line.substr(6)) * 1024;
    }
    return 0;
}

// Run in a process of its own (freed memory stays with a process, so a
// peak is only comparable from a fresh start): a batch of the given rows,
// and with open_dialog its dialog opened and applied with learning on; then
// the process's peak.
int run_memory_probe(int rows, bool open_dialog)
{
    Batch batch(rows, false);
    const auto entries = batch.entries();
    DatabaseManager database(batch.config);
    batch.seed_cache(database, entries);
    UserLearningStore learning(batch.config);
    ReviewHistoryStore history(batch.config);
    double seconds = 0;
    if (open_dialog) {
        const auto start = std::chrono::steady_clock::now();
        CategorizationDialog dialog(&database, true, batch.undo, CategoryLanguage::English, nullptr, &learning,
                                    &history);
        QTimer::singleShot(0, &dialog, [&] {
            dialog.confirm_button->click();
            const auto clicked = std::chrono::steady_clock::now();
            while (dialog.close_button != nullptr && dialog.close_button->isHidden() &&
                   std::chrono::steady_clock::now() - clicked < std::chrono::minutes(30)) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            }
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            dialog.accept();
        });
        dialog.show_results(entries, batch.out.string(), false, false, false, false, false);
    }
    std::printf("seconds=%.6f\n", seconds);
    std::printf("peak_bytes=%zu\n", peak_resident_bytes());
    return 0;
}

struct ProbeResult {
    double peak_bytes = 0;
    double seconds = 0; // opening and applying the dialog
};

// A negative count: the batch alone, without the dialog.
std::optional<ProbeResult> run_probe(int rows, bool open_dialog)
{
    QProcess probe;
    probe.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kMemoryProbeOption) + QString::number(open_dialog ? rows : -rows)});
    if (!probe.waitForFinished(-1) || probe.exitCode() != 0) return std::nullopt;
    const QString output = QString::fromLocal8Bit(probe.readAllStandardOutput());
    const auto value = [&output](const QString& name) -> std::optional<double> {
        const qsizetype at = output.indexOf(name + QLatin1Char('='));
        if (at < 0) return std::nullopt;
        const qsizetype start = at + name.size() + 1;
        const qsizetype end = output.indexOf(QLatin1Char('\n'), start);
        return output.mid(start, end < 0 ? -1 : end - start).trimmed().toDouble();
    };
    const auto peak = value(QStringLiteral("peak_bytes"));
    const auto seconds = value(QStringLiteral("seconds"));
    if (!peak || !seconds) return std::nullopt;
    return ProbeResult{*peak, *seconds};
}

std::optional<double> probe_peak_bytes(int rows, bool open_dialog)
{
    const auto result = run_probe(rows, open_dialog);
    if (!result) return std::nullopt;
    return result->peak_bytes;
}

// The dialog's own share of the peak: a process that opens and applies a
// dialog of range(0) rows against one that only prepares the same batch
// (its files, the entries handed to the dialog, the stores).
void BM_DialogPeakMemory(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    double growth = 0;
    for (auto _ : state) {
        const auto without = probe_peak_bytes(rows, false);
        const auto with = probe_peak_bytes(rows, true);
        if (!without || !with) {
            state.SkipWithError("memory probe failed");
            break;
        }
        growth = *with - *without;
    }
    figures()[key("dialog-peak-bytes", rows, false)] = growth;
    state.counters["peak_MB"] = growth / 1e6;
    state.counters["kB_per_row"] = growth / rows / 1e3;
}

// Opening and applying a review of range(0) rows in a fresh process, with
// learning on: the time per row and the dialog's share of the peak memory
// per row, so that the cost per row can be compared across sizes.
void BM_DialogOpenApplyScaling(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const auto without = run_probe(rows, false);
        const auto with = run_probe(rows, true);
        if (!without || !with) {
            state.SkipWithError("probe failed");
            break;
        }
        state.SetIterationTime(with->seconds);
        figures()[key("open-apply", rows, false)] = with->seconds;
        state.counters["ms_per_row"] = with->seconds * 1000 / rows;
        state.counters["kB_per_row"] = (with->peak_bytes - without->peak_bytes) / rows / 1e3;
    }
}

// "Undo last run" of a whole batch: the plan's entries checked and moved
// back, the plan removed, and the batch's history rows marked undone.
void BM_UndoPlan(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    double total = 0;
    double plan_seconds = 0;
    double mark_seconds = 0;
    for (auto _ : state) {
        Batch batch(rows, false);
        const auto entries = batch.entries();
        ReviewHistoryStore history(batch.config);
        DatabaseManager database(batch.config);
        headless_apply(batch, entries, database, history);
        const UndoManager manager(batch.undo, nullptr);
        const std::optional<QString> plan = manager.latest_plan_path();
        if (!plan) {
            state.SkipWithError("no undo plan");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        std::optional<std::chrono::steady_clock::time_point> half;
        const UndoManager::UndoResult result = manager.undo_plan(*plan, [&half](std::size_t done, std::size_t total) {
            if (!half && done >= total / 2) half = std::chrono::steady_clock::now();
        });
        const auto restored = std::chrono::steady_clock::now();
        if (half) {
            state.counters["first_half_files_per_s"] =
                rows / 2.0 / std::chrono::duration<double>(*half - start).count();
            state.counters["second_half_files_per_s"] =
                rows / 2.0 / std::chrono::duration<double>(restored - *half).count();
        }
        std::vector<std::pair<std::string, std::string>> moves;
        for (const auto& entry : result.restored_entries) moves.emplace_back(entry.source, entry.destination);
        history.mark_moves_undone(moves);
        const auto marked = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(marked - start).count();
        plan_seconds += std::chrono::duration<double>(restored - start).count();
        mark_seconds += std::chrono::duration<double>(marked - restored).count();
        state.SetIterationTime(seconds);
        total += seconds;
        if (result.restored_count != rows) state.SkipWithError("not every file restored");
    }
    figures()[key("undo", rows, false)] = total / static_cast<double>(state.iterations());
    state.counters["plan_s"] = plan_seconds / static_cast<double>(state.iterations());
    state.counters["history_s"] = mark_seconds / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * rows);
}

// Answers the message boxes a window's undo asks and tells, as a user does:
// the question with OK (its time after the click kept), the report too (the
// time the undo ended kept).
class UndoBoxAnswerer {
public:
    explicit UndoBoxAnswerer(std::chrono::steady_clock::time_point clicked) : clicked_(clicked)
    {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible() || box == answered_) return;
            answered_ = box;
            const auto now = std::chrono::steady_clock::now();
            if (!question_) {
                question_ = now;
            } else {
                report_ = now;
            }
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                ok->click();
            } else {
                box->accept();
            }
        });
        poll_.start();
    }
    double question_seconds() const
    {
        return question_ ? std::chrono::duration<double>(*question_ - clicked_).count() : -1;
    }
    std::optional<std::chrono::steady_clock::time_point> question() const { return question_; }
    std::optional<std::chrono::steady_clock::time_point> report() const { return report_; }

private:
    QTimer poll_;
    std::chrono::steady_clock::time_point clicked_;
    QMessageBox* answered_ = nullptr;
    std::optional<std::chrono::steady_clock::time_point> question_;
    std::optional<std::chrono::steady_clock::time_point> report_;
};

// When the middle file of the batch is back, and when both its first and
// its last are, whichever end the undo starts from: the rate of the moves
// over the first half against the second.
class HalfWayWatch {
public:
    HalfWayWatch(fs::path first, fs::path middle, fs::path last)
        : first_(std::move(first)), middle_(std::move(middle)), last_(std::move(last))
    {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            const auto now = std::chrono::steady_clock::now();
            if (!half_ && fs::exists(middle_)) half_ = now;
            if (!end_ && fs::exists(first_) && fs::exists(last_)) end_ = now;
        });
        poll_.start();
    }
    std::optional<std::chrono::steady_clock::time_point> half() const { return half_; }
    std::optional<std::chrono::steady_clock::time_point> end() const { return end_; }

private:
    QTimer poll_;
    fs::path first_;
    fs::path middle_;
    fs::path last_;
    std::optional<std::chrono::steady_clock::time_point> half_;
    std::optional<std::chrono::steady_clock::time_point> end_;
};

void report_undo_rates(benchmark::State& state, int rows, const UndoBoxAnswerer& boxes, const HalfWayWatch& watch)
{
    if (!boxes.question()) return state.SkipWithError("the undo asked nothing");
    if (!boxes.report()) return state.SkipWithError("the undo reported nothing");
    if (!watch.half() || !watch.end()) return state.SkipWithError("the files did not come back");
    const double first = std::chrono::duration<double>(*watch.half() - *boxes.question()).count();
    const double second = std::chrono::duration<double>(*watch.end() - *watch.half()).count();
    const double total = std::chrono::duration<double>(*boxes.report() - *boxes.question()).count();
    state.SetIterationTime(total);
    state.counters["question_s"] = boxes.question_seconds();
    state.counters["first_half_files_per_s"] = rows / 2.0 / first;
    state.counters["second_half_files_per_s"] = rows / 2.0 / second;
    state.counters["files_per_s"] = rows / total;
}

// A batch applied by the headless service into the stores and the undo
// folder of a window that shows the folder the files came from, as a
// window's undo finds it.
struct AppliedUnderWindow {
    AppliedUnderWindow(int rows) : batch(rows, false), shown(batch.root, batch.in)
    {
        const auto entries = batch.entries();
        MainApp& window = shown.window();
        batch.seed_cache(window.database, entries);
        HeadlessReviewApplyService service(&window.database, provider, nullptr, &window.review_history);
        HeadlessReviewApplyService::Options options;
        options.base_dir = batch.out.string();
        options.undo_dir = window.undo_manager.undo_directory();
        applied = service.apply(entries, options).moved_count == static_cast<std::size_t>(rows);
        // The views follow the moves as the disk reports them.
        settled = shown.ready() && shown.settle();
    }
    // Times the undo that undo() starts and reports its rates.
    void measure(benchmark::State& state, const std::function<void()>& undo)
    {
        const int rows = batch.count;
        UndoBoxAnswerer boxes(std::chrono::steady_clock::now());
        HalfWayWatch watch(batch.in / Batch::name(0), batch.in / Batch::name(rows / 2),
                           batch.in / Batch::name(rows - 1));
        StallMeter stalls;
        undo();
        report_undo_rates(state, rows, boxes, watch);
        // The window keeps painting through the undo and its closing steps.
        state.counters["longest_stall_ms"] = static_cast<double>(stalls.longest_ms());
        // And while its folder views read the files that came back, as the
        // user sees them after the report.
        StallMeter refilling;
        if (!shown.settle()) return state.SkipWithError(shown.error().c_str());
        state.counters["views_refill_stall_ms"] = static_cast<double>(refilling.longest_ms());
        double load[1] = {0};
        if (getloadavg(load, 1) == 1) state.counters["load_1min"] = load[0];
    }

    Batch batch;
    WindowOnFolder shown;
    LocalFsProvider provider;
    bool applied = false;
    bool settled = false;
};

// "Undo last run" from the window that shows the folder the files come back
// to: from the click to the question, and the rate over the first and the
// second half of the batch (the report box ends the time).
void BM_WindowUndoLastRun(benchmark::State& state)
{
    for (auto _ : state) {
        AppliedUnderWindow under(static_cast<int>(state.range(0)));
        if (!under.applied) return state.SkipWithError("not every file moved");
        if (!under.settled) return state.SkipWithError(under.shown.error().c_str());
        under.measure(state, [&] { under.shown.window().undo_last_run(); });
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The review history's "Undo selected" over every entry of a batch, from
// its dialog over the window that shows the folder.
void BM_HistoryUndoSelected(benchmark::State& state)
{
    for (auto _ : state) {
        AppliedUnderWindow under(static_cast<int>(state.range(0)));
        if (!under.applied) return state.SkipWithError("not every file moved");
        if (!under.settled) return state.SkipWithError(under.shown.error().c_str());
        MainApp& window = under.shown.window();
        ReviewHistoryDialog dialog(window.review_history, under.provider, nullptr, &window);
        dialog.set_categorization_database(&window.database);
        dialog.show();
        if (dialog.model->rowCount() < state.range(0)) return state.SkipWithError("the history lacks the batch");
        dialog.table_view->selectAll();
        QCoreApplication::processEvents();
        under.measure(state, [&] { dialog.undo_button->click(); });
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The resident memory of this process now, in bytes.
double resident_bytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

// The longest a review of the window may take to load, and then to apply.
constexpr qint64 kReviewStepDeadlineMs = 10 * 60 * 1000;

// Reviews from the window, three in a row, each of range(0) new files:
// opened, applied, closed. The resident memory after each step: a closed
// review keeps none of its rows, so the window comes back to where it was.
void BM_ReviewMemoryAfterClose(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        QTemporaryDir dir;
        const fs::path root = dir.path().toStdString();
        const fs::path in = root / "in";
        fs::create_directories(in);
        WindowOnFolder shown(root, in);
        if (!shown.ready()) return state.SkipWithError(shown.error().c_str());
        MainApp& window = shown.window();
        // Into category folders: with no folder tree to route into, a
        // review in folder-tree mode skips every row and moves nothing.
        window.settings.set_sorting_mode(SortingMode::GeneratedCategories);
        const double before = resident_bytes();
        state.counters["start_MB"] = before / 1e6;
        for (int round = 1; round <= 3; ++round) {
            std::vector<CategorizedFile> files;
            for (int i = 0; i < rows; ++i) {
                CategorizedFile entry;
                entry.filePath = in.string();
                entry.fileName = "r" + std::to_string(round) + "_" + std::to_string(i) + ".txt";
                entry.category = "Cat" + std::to_string(i % 20);
                entry.subcategory = "Sub" + std::to_string(i % 5);
                std::ofstream(in / entry.fileName) << i;
                files.push_back(entry);
            }
            double opened = 0;
            double applied = 0;
            // Each step has its deadline: a review that never loads or an
            // apply that never ends closes the review and says which.
            std::string failed;
            QElapsedTimer round_clock;
            round_clock.start();
            const auto past_deadline = [&round_clock] { return round_clock.elapsed() > kReviewStepDeadlineMs; };
            QTimer poll;
            poll.setInterval(20);
            QObject::connect(&poll, &QTimer::timeout, [&] {
                // The review is the window's: the one that is modal right
                // now may be a box over it.
                CategorizationDialog* review = window.review_dialog.get();
                if (past_deadline()) {
                    poll.stop();
                    failed = "the review did not load its rows in time";
                    if (review != nullptr) review->reject();
                    return;
                }
                if (review == nullptr || !review->isVisible() || review->batch_progress != nullptr ||
                    review->model->rowCount() != rows || !review->confirm_button->isEnabled()) {
                    return;
                }
                poll.stop();
                opened = resident_bytes();
                round_clock.restart();
                review->confirm_button->click();
                while (review->close_button != nullptr && review->close_button->isHidden() && !past_deadline()) {
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                }
                if (review->close_button != nullptr && review->close_button->isHidden()) {
                    failed = "the apply did not end in time";
                }
                applied = resident_bytes();
                review->accept();
            });
            poll.start();
            window.show_results_dialog(files);
            poll.stop();
            if (!failed.empty()) return state.SkipWithError(("round " + std::to_string(round) + ": " + failed).c_str());
            const double closed = resident_bytes();
            for (const auto& left : fs::directory_iterator(in)) {
                if (left.is_regular_file()) {
                    state.SkipWithError("not every file moved");
                    return;
                }
            }
            const std::string name = "round" + std::to_string(round);
#ifdef __GLIBC__
            // What the heap still holds in use, against what stays resident.
            state.counters[name + "_closed_heap_in_use_MB"] = static_cast<double>(mallinfo2().uordblks) / 1e6;
            // What the closed review (kept for a language switch) still
            // holds: the heap it gives back when it goes.
            const double with_review = static_cast<double>(mallinfo2().uordblks);
            window.review_dialog.reset();
            state.counters[name + "_closed_review_holds_MB"] =
                (with_review - static_cast<double>(mallinfo2().uordblks)) / 1e6;
#endif
            state.counters[name + "_open_MB"] = opened / 1e6;
            state.counters[name + "_applied_MB"] = applied / 1e6;
            state.counters[name + "_closed_MB"] = closed / 1e6;
        }
    }
}

BENCHMARK(BM_HeadlessApply)
    ->Args({1000, 0})
    ->Args({5000, 0})
    ->Args({5000, 1})
    ->Args({20000, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_DialogApply)
    ->Args({1000, 0, 1})
    ->Args({5000, 0, 1})
    ->Args({5000, 1, 1})
    ->Args({5000, 0, 0})
    ->Args({5000, 1, 0})
    ->Args({20000, 0, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_DialogUndo)->Arg(1000)->Arg(20000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DialogOpen)->Arg(1000)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DialogPeakMemory)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DialogOpenApplyScaling)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(50000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_WindowUndoLastRun)->Arg(20000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HistoryUndoSelected)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReviewMemoryAfterClose)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_UndoPlan)->Arg(1000)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void print_ratio(const char* label, const std::string& numerator, const std::string& denominator, double scale,
                 double target)
{
    const auto& values = figures();
    const auto top = values.find(numerator);
    const auto bottom = values.find(denominator);
    if (top == values.end() || bottom == values.end() || bottom->second <= 0) {
        std::printf("  %-58s n/a (not measured in this run)\n", label);
        return;
    }
    const double ratio = top->second / bottom->second * scale;
    const auto cpu_top = values.find("cpu:" + numerator);
    const auto cpu_bottom = values.find("cpu:" + denominator);
    std::string cpu_text;
    if (cpu_top != values.end() && cpu_bottom != values.end() && cpu_bottom->second > 0) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "  processor time %.2f", cpu_top->second / cpu_bottom->second * scale);
        cpu_text = buffer;
    }
    std::printf("  %-58s %6.2f  (target <= %.1f)%s%s\n", label, ratio, target, ratio <= target ? "" : "  OVER",
                cpu_text.c_str());
}

void print_summary()
{
    std::printf("\nSummary\n");
    print_ratio("dialog / headless, generated categories, 5,000 rows", key("dialog", 5000, false),
                key("headless", 5000, false), 1, 2);
    print_ratio("dialog / headless, generated categories, 20,000 rows", key("dialog", 20000, false),
                key("headless", 20000, false), 1, 2);
    print_ratio("dialog / headless, 500-folder tree, 5,000 rows", key("dialog", 5000, true),
                key("headless", 5000, true), 1, 2);
    print_ratio("dialog without learning / headless, generated categories",
                key("dialog-without-learning", 5000, false), key("headless", 5000, false), 1, 2);
    print_ratio("dialog without learning / headless, 500-folder tree", key("dialog-without-learning", 5000, true),
                key("headless", 5000, true), 1, 2);
    print_ratio("headless folder tree / generated categories, 5,000 rows", key("headless", 5000, true),
                key("headless", 5000, false), 1, 2);
    print_ratio("dialog per row, 20,000 rows / 1,000 rows", key("dialog", 20000, false),
                key("dialog", 1000, false), 1000.0 / 20000.0, 1.5);
    print_ratio("headless per row, 20,000 rows / 1,000 rows", key("headless", 20000, false),
                key("headless", 1000, false), 1000.0 / 20000.0, 1.5);
    print_ratio("opening the review per row, 20,000 rows / 1,000 rows", key("open", 20000, false),
                key("open", 1000, false), 1000.0 / 20000.0, 1.5);
    print_ratio("dialog undo per row, 20,000 rows / 1,000 rows", key("dialog-undo", 20000, false),
                key("dialog-undo", 1000, false), 1000.0 / 20000.0, 1.5);
    print_ratio("undo per row, 20,000 rows / 1,000 rows", key("undo", 20000, false), key("undo", 1000, false),
                1000.0 / 20000.0, 1.5);
    print_ratio("opening and applying per row, 100,000 rows / 10,000 rows", key("open-apply", 100000, false),
                key("open-apply", 10000, false), 10000.0 / 100000.0, 1.3);
    const auto peak = figures().find(key("dialog-peak-bytes", 20000, false));
    if (peak != figures().end()) {
        std::printf("  %-58s %6.0f MB (%.1f kB per row)\n", "peak memory of a 20,000-row dialog (apply included)",
                    peak->second / 1e6, peak->second / 20000.0 / 1e3);
    }
    const auto open = figures().find(key("open", 20000, false));
    if (open != figures().end()) {
        std::printf("  %-58s %6.2f s\n", "opening a 20,000-row review", open->second);
    }
    const auto undo = figures().find(key("undo", 20000, false));
    if (undo != figures().end()) {
        std::printf("  %-58s %6.2f s\n", "Undo last run of a 20,000-row plan", undo->second);
    }
    const auto dialog_undo = figures().find(key("dialog-undo", 20000, false));
    if (dialog_undo != figures().end()) {
        std::printf("  %-58s %6.2f s\n", "the dialog's undo of 20,000 rows", dialog_undo->second);
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // First of all, so that every store a bench opens without a folder of
    // its own finds the private one.
    const PrivateProfile profile;
    QApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind(kMemoryProbeOption, 0) == 0) {
            const int rows = std::stoi(argument.substr(std::string(kMemoryProbeOption).size()));
            return run_memory_probe(std::abs(rows), rows > 0);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    print_summary();
    return 0;
}
