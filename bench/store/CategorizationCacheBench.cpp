// What the categorization cache costs an analysis run: the per-entry lookup
// of cached results against a bare indexed query on the same file, the
// rebuild of the path-alias table after another process wrote to the file,
// storing one new result per file as a run does (in its write batch), and
// the routing lookups of a run into an existing folder tree.
#include "config/Utils.hpp"
#include "store/DatabaseManager.hpp"
#include "store/DatabaseWriteBatch.hpp"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr const char* kFolder = "/home/user/Downloads";

std::string entry_name(int i, bool accented)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "file_%06d", i);
    // "é" in NFD, as names arrive from some file systems.
    return std::string(buffer) + (accented ? "_re\xCC\x81sume\xCC\x81.pdf" : ".pdf");
}

void exec_or_throw(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(db));
    }
}

// Fills the cache through a second connection in one transaction.
void populate(const std::string& db_file, int folders, int files_per_folder, bool accented)
{
    sqlite3* db = nullptr;
    sqlite3_open(db_file.c_str(), &db);
    exec_or_throw(db, "BEGIN;");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO file_categorization (file_name, file_type, dir_path, category, subcategory, "
                       "suggested_name, taxonomy_id) VALUES (?1, 'F', ?2, 'Documents', 'Invoices', '', 1);",
                       -1, &insert, nullptr);
    for (int f = 0; f < folders; ++f) {
        const std::string dir = folders == 1 ? std::string(kFolder) : std::string(kFolder) + "/" + std::to_string(f);
        for (int i = 0; i < files_per_folder; ++i) {
            const std::string name = entry_name(i, accented);
            sqlite3_bind_text(insert, 1, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, dir.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
    }
    sqlite3_finalize(insert);
    exec_or_throw(db, "COMMIT;");
    sqlite3_close(db);
}

struct CacheFixture {
    QTemporaryDir dir;
    std::unique_ptr<DatabaseManager> manager;

    CacheFixture(int folders, int files_per_folder, bool accented)
    {
        manager = std::make_unique<DatabaseManager>(Utils::path_to_utf8(dir.path().toStdString()));
        if (!manager->is_open()) throw std::runtime_error("cache did not open");
        populate(manager->database_path(), folders, files_per_folder, accented);
        manager->ensure_path_aliases();
    }
};

constexpr int kFolderSize = 10000;

void BM_GetCategorizedFile_Folder(benchmark::State& state)
{
    const bool accented = state.range(0) != 0;
    CacheFixture fixture(1, kFolderSize, accented);
    std::vector<std::string> names;
    for (int i = 0; i < kFolderSize; ++i) names.push_back(entry_name(i, accented));
    for (auto _ : state) {
        for (const auto& name : names) {
            auto entry = fixture.manager->get_categorized_file(kFolder, name, FileType::File);
            benchmark::DoNotOptimize(entry);
        }
    }
    state.SetItemsProcessed(state.iterations() * kFolderSize);
}
BENCHMARK(BM_GetCategorizedFile_Folder)->Arg(0)->Arg(1)->ArgName("nfd_names")->Unit(benchmark::kMillisecond);

// The start of a run into an existing folder tree asks the cache for an
// earlier routing decision of every cached entry: 20,000 entries of one
// folder, none routed into this tree before (as on its first run), inside
// the run's write batch.
void BM_FolderTreeRoutingLookups(benchmark::State& state)
{
    constexpr int kEntries = 20000;
    CacheFixture fixture(1, kEntries, false);
    std::vector<std::string> names;
    for (int i = 0; i < kEntries; ++i) names.push_back(entry_name(i, false));
    for (auto _ : state) {
        DatabaseWriteBatch batch(*fixture.manager);
        for (const auto& name : names) {
            auto stored = fixture.manager->get_folder_tree_routing(name, FileType::File, kFolder, "/home/user/Library",
                                                                   "tree", false, "Documents", "Invoices");
            benchmark::DoNotOptimize(stored);
        }
        batch.finish();
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_FolderTreeRoutingLookups)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_RawIndexedQuery_Folder(benchmark::State& state)
{
    const bool accented = state.range(0) != 0;
    CacheFixture fixture(1, kFolderSize, accented);
    sqlite3* db = nullptr;
    sqlite3_open(fixture.manager->database_path().c_str(), &db);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT dir_path, file_name, file_type, category, subcategory, suggested_name, taxonomy_id, "
                       "categorization_style, rename_only, rename_applied FROM file_categorization "
                       "WHERE file_name = ?1 AND file_type = 'F' AND dir_path = ?2;",
                       -1, &select, nullptr);
    std::vector<std::string> names;
    for (int i = 0; i < kFolderSize; ++i) names.push_back(entry_name(i, accented));
    for (auto _ : state) {
        for (const auto& name : names) {
            sqlite3_bind_text(select, 1, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(select, 2, kFolder, -1, SQLITE_STATIC);
            while (sqlite3_step(select) == SQLITE_ROW) {
                std::string category(reinterpret_cast<const char*>(sqlite3_column_text(select, 3)));
                benchmark::DoNotOptimize(category);
            }
            sqlite3_reset(select);
        }
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kFolderSize);
}
BENCHMARK(BM_RawIndexedQuery_Folder)->Arg(0)->Arg(1)->ArgName("nfd_names")->Unit(benchmark::kMillisecond);

// 100,000 rows in 100 folders; each iteration another connection writes one
// row, and the next query of the manager rebuilds the alias table.
void BM_AliasRebuildAfterForeignWrite(benchmark::State& state)
{
    CacheFixture fixture(100, 1000, false);
    sqlite3* other = nullptr;
    sqlite3_open(fixture.manager->database_path().c_str(), &other);
    int serial = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(other,
                           "INSERT INTO file_categorization (file_name, file_type, dir_path, category) "
                           "VALUES (?1, 'F', '/elsewhere', 'Misc');",
                           -1, &insert, nullptr);
        const std::string name = "foreign_" + std::to_string(serial++);
        sqlite3_bind_text(insert, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_finalize(insert);
        state.ResumeTiming();
        if (!fixture.manager->ensure_path_aliases()) {
            state.SkipWithError("the alias table was not rebuilt");
            break;
        }
    }
    sqlite3_close(other);
}
BENCHMARK(BM_AliasRebuildAfterForeignWrite)->Unit(benchmark::kMillisecond)->Iterations(20);

// A run's stores: a new result per file into a growing folder, through the
// run's write batch, as the categorization service writes them. With
// run_shape, as an analysis run has them: labels resolved in the taxonomy
// (each row's label is counted) and a batch that writes on through the pause
// after each commit; us_per_store stays flat as the folder grows.
void BM_StoreNewResults(benchmark::State& state)
{
    const auto files = static_cast<int>(state.range(0));
    const bool run_shape = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        DatabaseManager manager(Utils::path_to_utf8(dir.path().toStdString()));
        if (!manager.is_open()) {
            state.SkipWithError("cache did not open");
            return;
        }
        DatabaseManager::ResolvedCategory resolved;
        resolved.category = "Finance";
        resolved.subcategory = "Taxes";
        if (run_shape) {
            resolved = manager.resolve_category("Finance", "Taxes");
        }
        state.ResumeTiming();
        const auto started = std::chrono::steady_clock::now();
        {
            DatabaseWriteBatch batch(manager, DatabaseWriteBatch::kDefaultCommitInterval, {},
                                     run_shape ? DatabaseWriteBatch::Pause::WriteOn : DatabaseWriteBatch::Pause::Wait);
            for (int i = 0; i < files; ++i) {
                if (!manager.insert_or_update_file_with_categorization(entry_name(i, false), "F", kFolder, resolved,
                                                                       false, "", false, false)) {
                    state.SkipWithError("a store failed");
                    return;
                }
                batch.step();
            }
        }
        const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - started;
        state.counters["us_per_store"] = spent.count() / files;
    }
}
BENCHMARK(BM_StoreNewResults)
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->ArgNames({"files", "run_shape"})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// A run's resolutions: the model's few answers, each met again for file
// after file.
void BM_ResolveRepeatedLabels(benchmark::State& state)
{
    QTemporaryDir dir;
    DatabaseManager manager(Utils::path_to_utf8(dir.path().toStdString()));
    if (!manager.is_open()) {
        state.SkipWithError("cache did not open");
        return;
    }
    const std::pair<const char*, const char*> answers[] = {
        {"Finance", "Taxes"}, {"Documents", "Invoices"}, {"Images", "Screenshots"}, {"Music", "Live Recordings"}};
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& [category, subcategory] = answers[next++ % std::size(answers)];
        auto resolved = manager.resolve_category(category, subcategory);
        benchmark::DoNotOptimize(resolved);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ResolveRepeatedLabels);

} // namespace
