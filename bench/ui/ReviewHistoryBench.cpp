// The review history dialog over a long history: what one keystroke in its
// search field costs (the search runs again and the table is rebuilt); and,
// over the history of three batches of 100,000 files, the longest time the
// window stops answering as the history opens, as seven letters are typed
// into its search and as it closes, with the memory the process holds after
// each.
#include "storage/LocalFsProvider.hpp"
#include "storage/StorageProviderRegistry.hpp"
#include "store/ReviewHistoryStore.hpp"
#include "store/ReviewHistoryWriteBatch.hpp"
#include "ui/review/ReviewHistoryDialog.hpp"

#include "StallMeter.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kRows = 20000;

// A store of rows entries, made once per size.
ReviewHistoryStore& history(int rows = kRows)
{
    static std::map<int, std::pair<std::unique_ptr<QTemporaryDir>, std::unique_ptr<ReviewHistoryStore>>> stores;
    auto& [folder, store] = stores[rows];
    if (!store) {
        folder = std::make_unique<QTemporaryDir>();
        store = std::make_unique<ReviewHistoryStore>(folder->path().toStdString());
        ReviewHistoryWriteBatch batch(*store);
        for (int i = 0; i < rows; ++i) {
            ReviewHistoryStore::Entry entry;
            const std::string name = (i % 7 == 0 ? "invoice_" : "photo_") + std::to_string(i) + ".pdf";
            entry.provider_id = "local_fs";
            entry.operation = static_cast<ReviewHistoryStore::Operation>(i % 3);
            entry.source_path = "/home/user/Downloads/" + name;
            entry.destination_path = "/home/user/Sorted/Finance/Bills/" + name;
            entry.original_file_name = name;
            entry.final_file_name = name;
            entry.category = "Finance";
            entry.subcategory = "Bills";
            entry.file_description = std::string(200, 'd');
            entry.size_bytes = 1000 + static_cast<std::uint64_t>(i);
            store->record_entry(entry);
            batch.step();
        }
        batch.finish();
    }
    return *store;
}

// Every entry listed: the search text is cleared and typed again.
void BM_ListEveryEntry(benchmark::State& state)
{
    LocalFsProvider provider;
    StorageProviderRegistry registry;
    ReviewHistoryDialog dialog(history(), provider, &registry);
    bool toggle = false;
    for (auto _ : state) {
        dialog.search_edit->setText(toggle ? QStringLiteral(" ") : QString());
        toggle = !toggle;
        benchmark::DoNotOptimize(dialog.model->rowCount());
    }
    state.counters["rows"] = dialog.model->rowCount();
}
BENCHMARK(BM_ListEveryEntry)->Unit(benchmark::kMillisecond)->Iterations(5);

// A narrowing keystroke: a seventh of the entries match.
void BM_SearchKeystroke(benchmark::State& state)
{
    LocalFsProvider provider;
    StorageProviderRegistry registry;
    ReviewHistoryDialog dialog(history(), provider, &registry);
    bool toggle = false;
    for (auto _ : state) {
        dialog.search_edit->setText(toggle ? QStringLiteral("invoic") : QStringLiteral("invoice"));
        toggle = !toggle;
        benchmark::DoNotOptimize(dialog.model->rowCount());
    }
    state.counters["rows"] = dialog.model->rowCount();
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond)->Iterations(5);

// The store's part of a keystroke, for comparison.
void BM_StoreSearchOnly(benchmark::State& state)
{
    ReviewHistoryStore& store = history();
    for (auto _ : state) benchmark::DoNotOptimize(store.search_entries("", 0).size());
}
BENCHMARK(BM_StoreSearchOnly)->Unit(benchmark::kMillisecond)->Iterations(5);

// Resident memory of the process, in MB.
double resident_mb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Runs the event loop until nothing has been late for a while.
void settle(int quiet_ms = 400)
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

// Three batches of 100,000 files: open, type "invoice" letter by letter (a
// key every 120 ms, as a quick typist), close.
void BM_HistoryOf300000(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    ReviewHistoryStore& store = history(rows);
    for (auto _ : state) {
        LocalFsProvider provider;
        StorageProviderRegistry registry;
        const double before_mb = resident_mb();
        std::unique_ptr<ReviewHistoryDialog> dialog;
        {
            StallMeter meter;
            dialog = std::make_unique<ReviewHistoryDialog>(store, provider, &registry);
            dialog->show();
            settle();
            state.counters["open_ms"] = static_cast<double>(meter.longest_ms());
        }
        state.counters["open_rss_mb"] = resident_mb() - before_mb;
        {
            StallMeter meter;
            dialog->search_edit->setFocus();
            for (const char letter : std::string("invoice")) {
                QTest::keyClick(dialog->search_edit, letter);
                QElapsedTimer gap;
                gap.start();
                while (gap.elapsed() < 120) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            }
            settle();
            state.counters["seven_keys_ms"] = static_cast<double>(meter.longest_ms());
        }
        state.counters["search_rows"] = dialog->model->rowCount();
        state.counters["search_rss_mb"] = resident_mb() - before_mb;
        {
            StallMeter meter;
            dialog->close();
            dialog.reset();
            settle();
            state.counters["close_ms"] = static_cast<double>(meter.longest_ms());
        }
        state.counters["closed_rss_mb"] = resident_mb() - before_mb;
    }
}
BENCHMARK(BM_HistoryOf300000)
    ->ArgNames({"entries"})
    ->Arg(300000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
