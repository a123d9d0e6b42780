// Routing scans the destination once per run and scores every catalog folder
// for every file; these show both costs on a Johnny.Decimal-like tree of
// about 5,000 folders.
#include "routing/FolderStructurePattern.hpp"
#include "routing/FolderTreeCatalog.hpp"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

// Both trees pick names by index, so the order counts: the starter tree takes the first six areas
// and the first seven topics.
constexpr std::array<const char*, 10> kAreas = {"Admin", "Finance", "Projects", "Media", "Travel",
                                                "Health", "Home", "Learning", "Software", "Archive"};
constexpr std::array<const char*, 10> kTopics = {"Contracts", "Invoices", "Receipts", "Reports", "Photos",
                                                 "Tickets", "Insurance", "Manuals", "Letters", "Notes"};

// 10 areas x 10 categories x 49 identifiers: 5,010 folders.
class DestinationTree {
public:
    // Area 1, category 1, identifier 12 becomes "20-29 Finance/21 Invoices/21.12 Reports 2012":
    // the area starts at (1 + 1) * 10, the category adds 1, and topic (1 + 12) % 10 = 3 is
    // Reports. The folders add up as 10 + 100 + 4,900.
    DestinationTree()
    {
        for (int a = 0; a < 10; ++a) {
            const int area_start = (a + 1) * 10;
            const std::string area = std::to_string(area_start) + "-" + std::to_string(area_start + 9) + " " + kAreas[a];
            for (int c = 0; c < 10; ++c) {
                const std::string category_number = std::to_string(area_start + c);
                const std::string category = category_number + " " + kTopics[c];
                for (int id = 1; id <= 49; ++id) {
                    const std::string name = category_number + "." + FolderStructurePattern::format_number(id, 2)
                        + " " + kTopics[(c + id) % 10] + " " + std::to_string(2000 + id);
                    // Creates the missing parents too, so area and category folders need no step
                    // of their own.
                    fs::create_directories(root() / area / category / name);
                }
            }
        }
    }
    fs::path root() const { return fs::path(dir_.path().toStdString()); }

private:
    QTemporaryDir dir_;
};

// Built on the first call and shared by the benches that follow. They call it before their loops,
// which keeps the building out of the timing.
const DestinationTree& tree()
{
    static const DestinationTree instance;
    return instance;
}

void BM_ScanDestinationTree(benchmark::State& state)
{
    const fs::path root = tree().root();
    std::size_t count = 0;
    for (auto _ : state) {
        // The largest 64-bit value stands in for no folder limit, so that depth alone bounds the
        // scan.
        const auto catalog = FolderTreeCatalog::Catalog::scan(root, 8, std::numeric_limits<std::uint64_t>::max());
        count = catalog.entries.size();
        benchmark::DoNotOptimize(catalog.entries.data());
    }
    state.counters["folders"] = static_cast<double>(count);
}
BENCHMARK(BM_ScanDestinationTree)->Unit(benchmark::kMillisecond);

// The analysis run's own bound: depth 8, at most 500 folders.
void BM_ScanDestinationTreeRunLimit(benchmark::State& state)
{
    const fs::path root = tree().root();
    for (auto _ : state) {
        // The temporary catalog is also destroyed within the timed loop, as in the bench above, so
        // the two figures differ by the folder limit alone.
        benchmark::DoNotOptimize(FolderTreeCatalog::Catalog::scan(root, 8, 500).entries.data());
    }
}
BENCHMARK(BM_ScanDestinationTreeRunLimit)->Unit(benchmark::kMillisecond);

// One file's semantic match against the whole 5,000-folder catalog.
void BM_BestSemanticMatchPerFile(benchmark::State& state)
{
    const auto catalog = FolderTreeCatalog::Catalog::scan(tree().root(), 8, std::numeric_limits<std::uint64_t>::max());
    // The names of the first two pairs occur in the tree, those of the last two do not, so the
    // figure mixes files with an obvious folder and files without one.
    const std::array<std::pair<const char*, const char*>, 4> labels = {
        {{"Finance", "Invoices"}, {"Travel", "Tickets"}, {"Documents", "General"}, {"Misc", "Stuff"}}};
    std::size_t i = 0;
    for (auto _ : state) {
        // Takes the pairs in turn, so the time is a mean over the four kinds.
        const auto& [category, subcategory] = labels[i++ % labels.size()];
        benchmark::DoNotOptimize(FolderTreeCatalog::best_semantic_match(catalog, category, subcategory));
    }
    state.counters["folders"] = static_cast<double>(catalog.entries.size());
}
BENCHMARK(BM_BestSemanticMatchPerFile)->Unit(benchmark::kMillisecond);

// A 46-folder starter tree: 6 areas with up to 7 subfolders each.
class StarterTree {
public:
    // Six full areas would make 6 * 8 = 48 folders. The first five take 40, the sixth is the 41st,
    // and its subfolders stop after five, at 46.
    StarterTree()
    {
        int folders = 0;
        for (std::size_t a = 0; a < 6 && folders < 46; ++a) {
            fs::create_directories(root() / kAreas[a]);
            ++folders;
            // The count goes up with each subfolder, so the limit is checked before every new one.
            for (std::size_t t = 0; t < 7 && folders < 46; ++t, ++folders) {
                fs::create_directories(root() / kAreas[a] / kTopics[t]);
            }
        }
    }
    fs::path root() const { return fs::path(dir_.path().toStdString()); }

private:
    QTemporaryDir dir_;
};

// The start of a run into an existing tree checks every cached entry's
// labels against the tree: 20,000 entries and a 46-folder tree, the tree's
// side worked out per entry (range 0, as the run did) or once (range 1).
void BM_CachedEntriesAgainstAStarterTree(benchmark::State& state)
{
    // Static, so both ranges run against the same tree.
    static const StarterTree starter;
    constexpr int kEntries = 20000;
    const auto catalog = FolderTreeCatalog::Catalog::scan(starter.root(), 8, 500);
    const std::array<std::pair<const char*, const char*>, 4> labels = {
        {{"Finance", "Invoices"}, {"Travel", "Tickets"}, {"Documents", "General"}, {"Misc", "Stuff"}}};
    const bool one_index = state.range(0) == 1;
    for (auto _ : state) {
        // Created inside the timed loop: range 1 pays for building the index once per pass over
        // all entries, and range 0 leaves it empty.
        std::optional<FolderTreeCatalog::SemanticIndex> index;
        if (one_index) index.emplace(catalog);
        for (int i = 0; i < kEntries; ++i) {
            const auto& [category, subcategory] = labels[static_cast<std::size_t>(i) % labels.size()];
            benchmark::DoNotOptimize(one_index ? index->best_match(category, subcategory)
                                               : FolderTreeCatalog::best_semantic_match(catalog, category,
                                                                                        subcategory));
        }
    }
    state.counters["folders"] = static_cast<double>(catalog.entries.size());
    // Counts entries rather than passes, so the report shows a rate per entry.
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_CachedEntriesAgainstAStarterTree)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
