// Pairing a folder listing with its results, as the end of every analysis
// run does, through the local provider's comparison key (NFC). Reported per
// listed file: the figure must stay flat as the folder grows, since the
// results are indexed once and every listed file is one lookup.
#include "analysis/ResultsCoordinator.hpp"
#include "storage/LocalFsProvider.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kFolder = "/home/user/Downloads";

struct Folder {
    std::vector<FileEntry> listing;
    std::vector<CategorizedFile> results;
};

// n listed files in 100 subfolders, with one result each, the results in
// reverse order so that no result sits where its entry is listed.
Folder make_folder(int n)
{
    Folder folder;
    folder.listing.reserve(n);
    folder.results.reserve(n);
    for (int i = 0; i < n; ++i) {
        const std::string sub = std::string(kFolder) + "/batch-" + std::to_string(i % 100);
        const std::string name = "Scan " + std::to_string(i) + " caf\xC3\xA9 invoice.pdf";
        folder.listing.push_back(FileEntry{sub + "/" + name, name, FileType::File});
    }
    for (int i = n - 1; i >= 0; --i) {
        CategorizedFile file;
        const auto& entry = folder.listing[static_cast<std::size_t>(i)];
        file.filePath = entry.full_path.substr(0, entry.full_path.size() - entry.file_name.size() - 1);
        file.fileName = entry.file_name;
        file.category = "Finance";
        file.subcategory = "Invoices";
        folder.results.push_back(std::move(file));
    }
    return folder;
}

void match(benchmark::State& state, bool full_paths)
{
    const int n = static_cast<int>(state.range(0));
    const Folder folder = make_folder(n);
    LocalFsProvider provider;
    const ResultsCoordinator coordinator(provider);
    for (auto _ : state) {
        auto to_sort = coordinator.compute_files_to_sort(kFolder, FileScanOptions::Files, folder.listing,
                                                         folder.results, full_paths);
        if (to_sort.size() != folder.listing.size()) state.SkipWithError("not every file matched");
        benchmark::DoNotOptimize(to_sort);
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["per_file"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_MatchResultsByName(benchmark::State& state) { match(state, false); }
void BM_MatchResultsByFullPath(benchmark::State& state) { match(state, true); }

void BM_ExtractKeys(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const Folder folder = make_folder(n);
    LocalFsProvider provider;
    const ResultsCoordinator coordinator(provider);
    for (auto _ : state) {
        auto keys = coordinator.extract_file_names(folder.results, true);
        benchmark::DoNotOptimize(keys);
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["per_file"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_MatchResultsByName)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchResultsByFullPath)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtractKeys)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
