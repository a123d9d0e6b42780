// A fully cached analysis run over a large folder against the floor of the
// same work: one directory walk and one indexed lookup per file through raw
// SQLite. The run's figure divided by the floor's is the overhead of the
// run's bookkeeping (listing through the provider, cache filters, review
// pairing); it should stay within a small constant factor.
//
// Counters: files per second, and the heap the host holds after the run
// (its cached and review lists) plus the process's peak resident size.
#include "analysis/AnalysisCoordinator.hpp"
#include "analysis/ResultsCoordinator.hpp"
#include "categorize/CategorizationService.hpp"
#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "storage/LocalFsProvider.hpp"
#include "store/DatabaseManager.hpp"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/null_sink.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The constant is both the number of files made and the number of results each benchmark demands.
// Both benchmarks draw on one lazily built fixture, a temporary folder plus a cache database
// holding one row per file. One sends that folder through the whole coordinator, the other repeats
// the walk and the lookups by hand. Each iteration checks its count against this constant, so a
// run that missed rows ends in an error instead of a flattering time.
constexpr int kFiles = 10000;

// Zero padding keeps the names equally long: 7 gives scan_00007.dat, 14 characters. Rows and files
// both take their names from here, so the lookups match by construction.
std::string file_name(int i)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "scan_%05d.dat", i);
    return buffer;
}

void exec_or_throw(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(db));
    }
}

// A folder of kFiles files, each with a stored answer.
struct CachedFolder {
    QTemporaryDir root;
    std::string config_dir;
    std::string folder;

    // The order matters: the environment is set before the database manager is built, and the
    // manager is opened before the raw connection, which takes the path and the taxonomy id from
    // it.
    CachedFolder()
    {
        const fs::path base = root.path().toStdString();
        config_dir = Utils::path_to_utf8(base / "config");
        folder = Utils::path_to_utf8(base / "inbox");
        fs::create_directories(base / "config");
        fs::create_directories(base / "inbox");
        Utils::setenv_utf8("TESSARY_CONFIG_DIR", config_dir);
        Utils::setenv_utf8("XDG_DATA_HOME", Utils::path_to_utf8(base / "data"));
        Utils::setenv_utf8("XDG_CACHE_HOME", Utils::path_to_utf8(base / "cache"));
        for (int i = 0; i < kFiles; ++i) {
            // The temporary stream is flushed and closed at the end of the statement, so only one
            // file is open at a time. Each file holds its own index as text, one to four bytes.
            std::ofstream(base / "inbox" / file_name(i)) << i;
        }
        DatabaseManager manager(config_dir);
        if (!manager.is_open()) throw std::runtime_error("cache did not open");
        const int taxonomy = manager.resolve_category("Documents", "Scans").taxonomy_id;

        sqlite3* db = nullptr;
        sqlite3_open(manager.database_path().c_str(), &db);
        // One transaction spans all the inserts; without it SQLite would commit each row on its
        // own, and the setup would take far longer.
        exec_or_throw(db, "BEGIN;");
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO file_categorization (file_name, file_type, dir_path, category, subcategory, "
                           "suggested_name, taxonomy_id) VALUES (?1, 'F', ?2, 'Documents', 'Scans', '', ?3);",
                           -1, &insert, nullptr);
        for (int i = 0; i < kFiles; ++i) {
            const std::string name = file_name(i);
            // SQLITE_TRANSIENT makes SQLite take its own copy, as name is gone at the end of each
            // pass.
            sqlite3_bind_text(insert, 1, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, folder.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 3, taxonomy);
            sqlite3_step(insert);
            // A statement that has been stepped must be reset before its parameters can be bound
            // again.
            sqlite3_reset(insert);
        }
        // Finalizing comes before the close, because sqlite3_close refuses a connection that still
        // has prepared statements.
        sqlite3_finalize(insert);
        exec_or_throw(db, "COMMIT;");
        sqlite3_close(db);
    }
};

// The fixture is built on the first call and then shared until the process exits. Both benchmarks
// call this ahead of their timing loop, so the build is never measured.
CachedFolder& cached_folder()
{
    static CachedFolder folder;
    return folder;
}

// Linux reports ru_maxrss in KiB, so 204800 becomes 200. It is a high-water mark for the whole
// process: it never falls, and it includes building the fixture and any benchmark that ran
// earlier.
double peak_rss_mb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double heap_in_use_kb()
{
    return static_cast<double>(mallinfo2().uordblks) / 1024.0;
}

void BM_CachedAnalysisRun(benchmark::State& state)
{
    CachedFolder& data = cached_folder();
    auto logger = std::make_shared<spdlog::logger>("bench", std::make_shared<spdlog::sinks::null_sink_mt>());
    Settings settings;
    settings.set_sorting_mode(SortingMode::GeneratedCategories);
    DatabaseManager database(data.config_dir);
    CategorizationService service(settings, database, logger, nullptr);
    LocalFsProvider provider;
    ResultsCoordinator results(provider);

    // Declared outside the loop so that the last completed iteration's figure is still there for
    // the counter.
    double held_kb = 0;
    for (auto _ : state) {
        bool local = true;
        // Fresh lists in each iteration keep one run's entries out of the next one's count. Their
        // destruction at the end of the body falls within the measured time.
        std::vector<CategorizedFile> cached, fresh, review;
        std::vector<FileEntry> pending;
        std::atomic<bool> stop{false};
        std::optional<bool> text_cpu;
        const double heap_before = heap_in_use_kb();
        // The context holds pointers and references to this iteration's locals, so it must not
        // outlive the loop body. The callbacks do next to nothing, which leaves the run's own work
        // to be measured, and the client factory returns null because a fully cached run should
        // need no model.
        AnalysisWorkflowContext context{
            .settings = settings,
            .database = database,
            .categorization_service = service,
            .results_coordinator = results,
            .logger = logger,
            .local_model_selected = &local,
            .cached_entries = &cached,
            .new_entries = &fresh,
            .pending_entries = &pending,
            .files_to_sort = &review,
            .stop_requested = &stop,
            .text_cpu_fallback_answer = &text_cpu,
            .folder_path = [&] { return data.folder; },
            .translate = [](const char* text) { return QString::fromUtf8(text); },
            .should_stop = [] { return false; },
            .append_message = [](const std::string&) {},
            .prune_empty_cached_entries = [&](const std::string& dir) { service.prune_empty_cached_entries(dir); },
            .log_cached_summary = [] {},
            .log_pending_queue = [] {},
            .scan_options = [] { return FileScanOptions::Files; },
            .filter_entries = {},
            .results_changed = [] {},
            .offer_johnny_decimal_plugin = {},
            .configure_stages = [](const std::vector<AnalysisProgressStagePlan>&) {},
            .set_stage_items = [](AnalysisProgressStageId, const std::vector<FileEntry>&) {},
            .set_active_stage = [](AnalysisProgressStageId) {},
            .mark_stage_item_in_progress = [](AnalysisProgressStageId, const FileEntry&) {},
            .mark_stage_item_completed = [](AnalysisProgressStageId, const FileEntry&) {},
            .mark_stage_item_skipped = [](AnalysisProgressStageId, const FileEntry&) {},
            .make_llm_client = [] { return std::unique_ptr<ILLMClient>(); },
            .prompt_logging_enabled = [] { return false; },
            .localize_suggested_names = true,
            .prompt_visual_cpu_fallback = [](const std::string&) { return false; },
            .prompt_continue_without_visual_analysis = [](const std::string&) { return false; },
            .notify_recategorization_reset = [](const CategorizedFile&, const std::string&) {},
        };
        // The coordinator is a temporary that owns the moved context; both are destroyed when this
        // statement ends, before the heap is read again.
        const auto result = AnalysisCoordinator(std::move(context)).execute();
        // Finishing is not enough: 9999 entries for review would also stop the benchmark, since
        // the figure only means something if every stored answer was reused.
        if (result.status != AnalysisRunResult::Status::Finished || review.size() != kFiles) {
            state.SkipWithError(("run did not reuse every result: " + result.error).c_str());
            break;
        }
        // Read while the lists are still alive, so the difference covers them and whatever else
        // the run allocated and has not released.
        held_kb = heap_in_use_kb() - heap_before;
        benchmark::DoNotOptimize(review.data());
    }
    // Three iterations count as 30000 items, from which the library derives files per second.
    state.SetItemsProcessed(state.iterations() * kFiles);
    state.counters["held_heap_kb"] = held_kb;
    state.counters["peak_rss_mb"] = peak_rss_mb();
}

// The floor: the walk and one indexed lookup per listed file.
void BM_WalkAndIndexedLookupFloor(benchmark::State& state)
{
    CachedFolder& data = cached_folder();
    DatabaseManager manager(data.config_dir); // same file, same page cache
    sqlite3* db = nullptr;
    sqlite3_open_v2(manager.database_path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    // Prepared once outside the loop, so parsing and planning the SQL are not part of the floor.
    sqlite3_prepare_v2(db,
                       "SELECT category, subcategory, suggested_name FROM file_categorization "
                       "WHERE file_name = ?1 AND file_type = 'F' AND dir_path = ?2;",
                       -1, &select, nullptr);
    for (auto _ : state) {
        std::size_t found = 0;
        for (const auto& item : fs::directory_iterator(Utils::utf8_to_path(data.folder))) {
            const std::string name = Utils::path_to_utf8(item.path().filename());
            sqlite3_bind_text(select, 1, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(select, 2, data.folder.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(select) == SQLITE_ROW) {
                ++found;
            }
            // The step stops at the first row, which leaves the statement active; the reset ends
            // that read and lets the next name be bound.
            sqlite3_reset(select);
        }
        if (found != kFiles) {
            state.SkipWithError("floor did not find every row");
            break;
        }
        benchmark::DoNotOptimize(found);
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kFiles);
}

} // namespace

// Benchmarks run in the order they are registered, so by default the floor goes first and builds
// the shared folder.
BENCHMARK(BM_WalkAndIndexedLookupFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CachedAnalysisRun)->Unit(benchmark::kMillisecond);
