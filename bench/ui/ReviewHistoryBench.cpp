// The review history dialog over a long history: what one keystroke in its
// search field costs (the search runs again and the table is rebuilt).
#include "storage/LocalFsProvider.hpp"
#include "storage/StorageProviderRegistry.hpp"
#include "store/ReviewHistoryStore.hpp"
#include "store/ReviewHistoryWriteBatch.hpp"
#include "ui/review/ReviewHistoryDialog.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int kRows = 20000;

// A store of kRows entries, made once.
ReviewHistoryStore& history()
{
    static QTemporaryDir folder;
    static std::unique_ptr<ReviewHistoryStore> store;
    if (!store) {
        store = std::make_unique<ReviewHistoryStore>(folder.path().toStdString());
        ReviewHistoryWriteBatch batch(*store);
        for (int i = 0; i < kRows; ++i) {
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
