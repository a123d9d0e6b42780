// Each step a user takes in a long review, and the longest time the window
// stops answering in it (the lateness of a 10 ms timer): sorting by every
// column both ways; then, in the order the review loaded or sorted by Type,
// "Select all" off and on again, "Edit selected..." on every row, the
// dry-run list, Apply, the main window's folder views catching up with the
// moves, and Close after the apply (the rows torn down with it). What a
// click costs must not depend on the order the rows are shown in. The
// review opens over the main window showing the folder, as a user has it.
// Rows: the first argument, or TESSARY_BENCH_ROWS for one size.
#include "records/CategorizedFile.hpp"
#include "store/DatabaseManager.hpp"
#include "store/ReviewHistoryStore.hpp"
#include "store/UserLearningStore.hpp"
#include "ui/review/BulkEditDialog.hpp"
#include "ui/review/CategorizationDialog.hpp"
#include "ui/review/DryRunPreviewDialog.hpp"

#include "StallMeter.hpp"
#include "WindowOnFolder.hpp"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Types the review shows with their own icons and sorts by kind.
const char* const kSuffixes[] = {".txt", ".pdf", ".jpg", ".mp3", ".zip"};

struct Review {
    explicit Review(int rows) : count(rows)
    {
        fs::create_directories(in);
        fs::create_directories(out);
        list.reserve(static_cast<std::size_t>(rows));
        for (int i = 0; i < rows; ++i) {
            const std::string name = "file_" + std::to_string(i) + kSuffixes[i % 5];
            std::ofstream(in / name) << i;
            CategorizedFile entry;
            entry.filePath = in.string();
            entry.fileName = name;
            entry.category = "Cat" + std::to_string(i % 20);
            entry.subcategory = "Sub" + std::to_string(i % 5);
            list.push_back(entry);
        }
    }
    int count;
    QTemporaryDir dir;
    fs::path root{dir.path().toStdString()};
    fs::path in = root / "in";
    fs::path out = root / "out";
    std::vector<CategorizedFile> list;
};

// Runs the event loop until nothing has been late for a while, so that a
// step's paints and queued work count as its own.
void settle(int quiet_ms = 150)
{
    QElapsedTimer quiet;
    quiet.start();
    QElapsedTimer turn;
    while (quiet.elapsed() < quiet_ms) {
        turn.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (turn.elapsed() > 20) quiet.restart();
    }
}

// With TESSARY_BENCH_STEP_TIMES set, each step's start and end on the
// system's monotonic clock go to standard error, to be matched with what an
// outside meter saw meanwhile; the window then idles over a second on each
// side of a step, so that a meter summing up each second sees one step at a
// time.
double monotonic_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

qint64 measure(const std::function<void()>& step)
{
    const bool tell = std::getenv("TESSARY_BENCH_STEP_TIMES") != nullptr;
    if (tell) settle(1200);
    if (tell) std::fprintf(stderr, "step-start %.3f\n", monotonic_seconds());
    StallMeter meter;
    step();
    settle();
    if (tell) std::fprintf(stderr, "step-end %.3f\n", monotonic_seconds());
    if (tell) settle(1200);
    return meter.longest_ms();
}

void wait_until(const std::function<bool()>& done)
{
    const auto start = std::chrono::steady_clock::now();
    while (!done() && std::chrono::steady_clock::now() - start < std::chrono::minutes(30)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// Answers the next modal window of type Window with answer once it shows.
template <typename Window>
void answer_next(std::function<void(Window&)> answer)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, answer = std::move(answer)] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = dynamic_cast<Window*>(widget);
            if (window == nullptr || !window->isVisible()) continue;
            poll->stop();
            poll->deleteLater();
            answer(*window);
            return;
        }
    });
    poll->start();
}

void open_review(Review& review, const std::function<void(CategorizationDialog&)>& steps,
                 std::unique_ptr<CategorizationDialog>& dialog, WindowOnFolder& shown, DatabaseManager& database,
                 UserLearningStore& learning, ReviewHistoryStore& history)
{
    dialog = std::make_unique<CategorizationDialog>(&database, true, (review.root / "undo").string(),
                                                    CategoryLanguage::English, &shown.window(), &learning, &history);
    CategorizationDialog* open = dialog.get();
    QTimer start;
    start.setInterval(20);
    QObject::connect(&start, &QTimer::timeout, [&] {
        if (open->batch_progress != nullptr || open->model->rowCount() != review.count || !open->isVisible() ||
            !open->confirm_button->isEnabled()) {
            return;
        }
        start.stop();
        settle();
        steps(*open);
    });
    start.start();
    open->show_results(review.list, review.out.string(), false, false, false, false, false);
}

// As the window does with a review that has closed: it lets go of the rows
// (in slices, while the window answers) and, here, then of the review.
void release_and_delete(std::unique_ptr<CategorizationDialog>& dialog)
{
    bool released = false;
    dialog->release_rows([&released] { released = true; });
    wait_until([&] { return released; });
    dialog.reset();
}

const char* const kColumnNames[] = {"process", "file",   "type",   "suggested",  "category",
                                    "subcategory", "target", "status", "destination"};

void BM_ReviewSorts(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Review review(rows);
        const std::string config = (review.root / "config").string();
        DatabaseManager database(config);
        UserLearningStore learning(config);
        ReviewHistoryStore history(config);
        WindowOnFolder shown(review.root, review.in);
        if (!shown.ready()) return state.SkipWithError(shown.error().c_str());
        std::unique_ptr<CategorizationDialog> dialog;
        open_review(
            review,
            [&](CategorizationDialog& open) {
                // Besides the longest stall: the longest a sort took from the
                // click until the rows were in their order.
                qint64 longest_sort = 0;
                for (int column = 0; column < CategorizationDialog::kColumnCount; ++column) {
                    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
                        const qint64 ms = measure([&] {
                            QElapsedTimer whole;
                            whole.start();
                            open.table_view->sortByColumn(column, order);
                            longest_sort = std::max(longest_sort, whole.elapsed());
                        });
                        state.counters[std::string("sort_") + kColumnNames[column] +
                                       (order == Qt::AscendingOrder ? "_up_ms" : "_down_ms")] =
                            static_cast<double>(ms);
                    }
                }
                state.counters["sort_longest_whole_ms"] = static_cast<double>(longest_sort);
                open.reject();
            },
            dialog, shown, database, learning, history);
        state.counters["close_ms"] = static_cast<double>(measure([&] { release_and_delete(dialog); }));
    }
}

// Range 1: 0 in the order the review loaded, 1 sorted by Type, descending.
void BM_ReviewSteps(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const bool by_type = state.range(1) != 0;
    for (auto _ : state) {
        Review review(rows);
        const std::string config = (review.root / "config").string();
        DatabaseManager database(config);
        UserLearningStore learning(config);
        ReviewHistoryStore history(config);
        WindowOnFolder shown(review.root, review.in);
        if (!shown.ready()) return state.SkipWithError(shown.error().c_str());
        std::unique_ptr<CategorizationDialog> dialog;
        std::unique_ptr<StallMeter> closing;
        std::size_t moved = 0;
        const auto put = [&](const char* name, qint64 ms) {
            state.counters[name] = static_cast<double>(ms);
            if (std::getenv("TESSARY_BENCH_STEP_TIMES") != nullptr) std::fprintf(stderr, "step %s %lld\n", name, ms);
        };
        open_review(
            review,
            [&](CategorizationDialog& open) {
                if (by_type) {
                    put("sort_type_up_ms", measure([&] {
                            open.table_view->sortByColumn(CategorizationDialog::kColumnType, Qt::AscendingOrder);
                        }));
                    put("sort_type_down_ms", measure([&] {
                            open.table_view->sortByColumn(CategorizationDialog::kColumnType, Qt::DescendingOrder);
                        }));
                }
                put("select_all_off_ms", measure([&] { open.select_all_checkbox->click(); }));
                put("select_all_on_ms", measure([&] { open.select_all_checkbox->click(); }));
                open.table_view->selectAll();
                settle();
                QElapsedTimer opened;
                qint64 open_ms = 0;
                answer_next<BulkEditDialog>([&](BulkEditDialog& editor) {
                    open_ms = opened.elapsed();
                    editor.category_edit->setText(QStringLiteral("Edited"));
                    editor.accept();
                });
                put("bulk_edit_ms", measure([&] {
                        opened.start();
                        open.bulk_edit_button->click();
                    }));
                put("bulk_edit_opens_ms", open_ms);
                open.dry_run_checkbox->setChecked(true);
                answer_next<DryRunPreviewDialog>([](DryRunPreviewDialog& list) { list.accept(); });
                put("dry_run_list_ms", measure([&] { open.confirm_button->click(); }));
                open.dry_run_checkbox->setChecked(false);
                settle();
                QElapsedTimer applying;
                applying.start();
                put("apply_ms", measure([&] {
                        open.confirm_button->click();
                        wait_until([&] { return !open.close_button->isHidden(); });
                    }));
                state.counters["apply_s"] = static_cast<double>(applying.elapsed()) / 1000.0;
                moved = open.move_history.size();
                // The main window's folder views drop the rows of the files
                // that went.
                StallMeter refilling;
                if (!shown.settle()) {
                    open.reject();
                    return;
                }
                put("views_after_apply_ms", refilling.longest_ms());
                settle();
                if (std::getenv("TESSARY_BENCH_STEP_TIMES") != nullptr) {
                    settle(1200);
                    std::fprintf(stderr, "step-start %.3f\n", monotonic_seconds());
                }
                closing = std::make_unique<StallMeter>();
                open.close_button->click();
            },
            dialog, shown, database, learning, history);
        // As the window does once the review has closed.
        if (closing) {
            release_and_delete(dialog);
            settle();
            if (std::getenv("TESSARY_BENCH_STEP_TIMES") != nullptr) {
                std::fprintf(stderr, "step-end %.3f\n", monotonic_seconds());
                // Longer: the folders' removal comes next.
                settle(3000);
            }
            put("close_after_apply_ms", closing->longest_ms());
        }
        if (moved != static_cast<std::size_t>(rows)) state.SkipWithError("not every file moved");
    }
    state.SetLabel(by_type ? "sorted by Type" : "order as loaded");
}

void sizes(benchmark::internal::Benchmark* bench, bool with_order)
{
    std::vector<int> rows{10000, 100000};
    if (const char* only = std::getenv("TESSARY_BENCH_ROWS")) rows = {std::atoi(only)};
    for (const int count : rows) {
        if (with_order) {
            bench->Args({count, 0});
            bench->Args({count, 1});
        } else {
            bench->Args({count});
        }
    }
}

BENCHMARK(BM_ReviewSorts)
    ->ArgNames({"rows"})
    ->Apply([](benchmark::internal::Benchmark* bench) { sizes(bench, false); })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(BM_ReviewSteps)
    ->ArgNames({"rows", "by_type"})
    ->Apply([](benchmark::internal::Benchmark* bench) { sizes(bench, true); })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Offscreen unless a platform is given (a real display for the outside ping meter).
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
