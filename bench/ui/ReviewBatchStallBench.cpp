// How long the review window stops answering while it opens, applies and
// undoes a batch and as it closes: the lateness of a 10 ms timer, the longest one per phase,
// and the apply's cost per row. The batches run on the GUI thread with
// breaks in which the window paints; a long step between two breaks shows up
// here. The review opens over the main window showing the folder, as a user
// has it, with the rows in one label pair or spread over many (the learning
// pass works pair by pair).
#include "records/CategorizedFile.hpp"
#include "store/DatabaseManager.hpp"
#include "store/ReviewHistoryStore.hpp"
#include "store/UserLearningStore.hpp"
#include "ui/review/CategorizationDialog.hpp"

#include "StallMeter.hpp"
#include "WindowOnFolder.hpp"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// With subfolders, files of one name from several folders meet in one
// target folder: the review plans their move names as the apply gives them,
// again after every change.
void run_batch_stall(benchmark::State& state, bool from_subfolders)
{
    const int rows = static_cast<int>(state.range(0));
    const int pairs = static_cast<int>(state.range(1));
    for (auto _ : state) {
        QTemporaryDir dir;
        const fs::path root(dir.path().toStdString());
        const fs::path in = root / "in";
        const fs::path out = root / "out";
        fs::create_directories(in);
        fs::create_directories(out);
        std::vector<CategorizedFile> entries;
        entries.reserve(static_cast<std::size_t>(rows));
        for (int i = 0; i < rows; ++i) {
            // From subfolders: fifty folders of the same hundred names.
            const fs::path folder = from_subfolders ? in / ("folder" + std::to_string(i / 100)) : in;
            const std::string name = "file" + std::to_string(from_subfolders ? i % 100 : i) + ".txt";
            fs::create_directories(folder);
            std::ofstream(folder / name) << i;
            CategorizedFile entry;
            entry.filePath = folder.string();
            entry.fileName = name;
            entry.category = "Cat" + std::to_string(i % pairs);
            entry.subcategory = "Sub";
            entries.push_back(entry);
        }
        const std::string config = (root / "config").string();
        DatabaseManager database(config);
        UserLearningStore learning(config);
        ReviewHistoryStore history(config);
        // Opened over the main window, as it opens it: a long list then
        // loads in the open review.
        WindowOnFolder shown(root, in);
        if (!shown.ready()) return state.SkipWithError(shown.error().c_str());
        CategorizationDialog dialog(&database, true, (root / "undo").string(), CategoryLanguage::English,
                                    &shown.window(), &learning, &history);
        qint64 open_ms = 0;
        qint64 tick_ms = 0;
        qint64 apply_ms = 0;
        qint64 undo_ms = 0;
        qint64 close_ms = 0;
        double apply_seconds = 0;
        std::size_t moved = 0;
        std::string settle_error;
        auto opening = std::make_unique<StallMeter>();
        // The phases start once the review has loaded (the timer also fires
        // in the breaks the loading takes).
        QTimer start;
        start.setInterval(20);
        QObject::connect(&start, &QTimer::timeout, [&] {
            if (dialog.batch_progress != nullptr || dialog.model->rowCount() != rows || !dialog.isVisible() ||
                !dialog.confirm_button->isEnabled()) {
                return;
            }
            start.stop();
            open_ms = opening->longest_ms();
            {
                // A row left out and ticked again: every Destination follows.
                StallMeter meter;
                QStandardItem* process = dialog.model->item(0, CategorizationDialog::kColumnProcess);
                process->setCheckState(Qt::Unchecked);
                QApplication::processEvents();
                process->setCheckState(Qt::Checked);
                QApplication::processEvents();
                tick_ms = meter.longest_ms();
            }
            {
                StallMeter meter;
                QElapsedTimer took;
                took.start();
                dialog.confirm_button->click();
                apply_seconds = static_cast<double>(took.nsecsElapsed()) / 1e9;
                apply_ms = meter.longest_ms();
            }
            moved = dialog.move_history.size();
            // The user reads the summary while the folder's views read the
            // folder afresh.
            if (!shown.settle()) {
                settle_error = shown.error();
                dialog.accept();
                return;
            }
            {
                StallMeter meter;
                dialog.undo_button->click();
                undo_ms = meter.longest_ms();
            }
            {
                // Leaving the review records every row it shows.
                StallMeter meter;
                dialog.accept();
                close_ms = meter.longest_ms();
            }
        });
        start.start();
        dialog.show_results(entries, out.string(), from_subfolders, false, false, false, false);
        if (!settle_error.empty()) return state.SkipWithError(settle_error.c_str());
        if (moved != static_cast<std::size_t>(rows)) state.SkipWithError("not every file moved");
        state.counters["open_longest_stall_ms"] = static_cast<double>(open_ms);
        state.counters["tick_longest_stall_ms"] = static_cast<double>(tick_ms);
        state.counters["apply_longest_stall_ms"] = static_cast<double>(apply_ms);
        state.counters["undo_longest_stall_ms"] = static_cast<double>(undo_ms);
        state.counters["close_longest_stall_ms"] = static_cast<double>(close_ms);
        state.counters["apply_us_per_row"] = apply_seconds * 1e6 / rows;
    }
}
void BM_ReviewBatchStall(benchmark::State& state)
{
    run_batch_stall(state, false);
}

void BM_ReviewBatchStallFromSubfolders(benchmark::State& state)
{
    run_batch_stall(state, true);
}

// Rows, label pairs.
BENCHMARK(BM_ReviewBatchStall)
    ->ArgNames({"rows", "pairs"})
    ->Args({1000, 1})
    ->Args({1000, 20})
    ->Args({20000, 1})
    ->Args({20000, 20})
    ->Args({100000, 1})
    ->Args({100000, 20})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(BM_ReviewBatchStallFromSubfolders)
    ->ArgNames({"rows", "pairs"})
    ->Args({5000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
