// Applying 5,000 reviewed rows through the review dialog against the
// headless apply service on the same tree, into generated category folders
// and into an existing tree of 500 folders. The figure that matters is the
// ratio of the dialog to the service in each mode.
#include "config/Utils.hpp"
#include "headless/HeadlessReviewApplyService.hpp"
#include "records/CategorizedFile.hpp"
#include "storage/LocalFsProvider.hpp"
#include "store/DatabaseManager.hpp"
#include "store/ReviewHistoryStore.hpp"
#include "store/UserLearningStore.hpp"
#include "ui/CategorizationDialog.hpp"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kRows = 5000;

struct Batch {
    explicit Batch(bool tree) : folder_tree(tree)
    {
        fs::create_directories(in);
        for (int i = 0; i < kRows; ++i) std::ofstream(in / name(i)) << i;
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
        list.reserve(kRows);
        for (int i = 0; i < kRows; ++i) {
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

    bool folder_tree;
    QTemporaryDir dir;
    fs::path root{dir.path().toStdString()};
    fs::path in = root / "in";
    fs::path out = root / "out";
    std::string config = (root / "config").string();
    std::string undo = (root / "undo").string();
};

void BM_HeadlessApply(benchmark::State& state)
{
    const bool tree = state.range(0) != 0;
    for (auto _ : state) {
        Batch batch(tree);
        const auto entries = batch.entries();
        LocalFsProvider provider;
        ReviewHistoryStore history(batch.config);
        DatabaseManager database(batch.config);
        HeadlessReviewApplyService service(&database, provider, nullptr, &history);
        HeadlessReviewApplyService::Options options;
        options.base_dir = batch.out.string();
        options.undo_dir = batch.undo;
        const auto start = std::chrono::steady_clock::now();
        const auto result = service.apply(entries, options);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (result.moved_count != static_cast<std::size_t>(kRows)) state.SkipWithError("not every file moved");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.SetLabel(tree ? "500-folder tree" : "generated categories");
}

// The batch as the user starts it: the record pass (cache and learning),
// the undo plan ahead of the moves, every row, history and cache follow-up.
void BM_DialogApply(benchmark::State& state)
{
    const bool tree = state.range(0) != 0;
    for (auto _ : state) {
        Batch batch(tree);
        const auto entries = batch.entries();
        DatabaseManager database(batch.config);
        UserLearningStore learning(batch.config);
        ReviewHistoryStore history(batch.config);
        CategorizationDialog dialog(&database, true, batch.undo, CategoryLanguage::English, nullptr, &learning,
                                    &history);
        double seconds = 0;
        QTimer::singleShot(0, &dialog, [&] {
            const auto start = std::chrono::steady_clock::now();
            dialog.confirm_button->click();
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            dialog.accept();
        });
        dialog.show_results(entries, batch.out.string(), false, false, false, false, false);
        state.SetIterationTime(seconds);
        if (dialog.move_history.size() != static_cast<std::size_t>(kRows)) state.SkipWithError("not every file moved");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.SetLabel(tree ? "500-folder tree" : "generated categories");
}

BENCHMARK(BM_HeadlessApply)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DialogApply)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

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
