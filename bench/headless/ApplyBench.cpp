// Applying a reviewed plan of 10,000 (and 50,000) files against bare
// exclusive renames of the same moves. The figure that matters is the ratio
// of the two, and that it stays flat as the plan grows. The ratios to the
// renames with a checked move's own system calls around them (*_over_checked)
// show how much of it is the apply's records rather than its checks.
#include "records/CategorizedFile.hpp"
#include "config/Utils.hpp"
#include "headless/HeadlessReviewApplyService.hpp"
#include "storage/LocalFsProvider.hpp"
#include "store/DatabaseManager.hpp"
#include "store/DatabaseWriteBatch.hpp"
#include "store/ReviewHistoryStore.hpp"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kFiles = 10000;

struct Batch {
    explicit Batch(int count = kFiles) : files(count) {}

    int files;
    QTemporaryDir dir;
    fs::path root{dir.path().toStdString()};
    fs::path in = root / "in";
    fs::path out = root / "out";

    std::string category(int i) const { return "Cat" + std::to_string(i % 20); }
    std::string subcategory(int i) const { return "Sub" + std::to_string(i % 5); }
    std::string name(int i) const { return "file" + std::to_string(i) + ".txt"; }

    void create_sources() const
    {
        fs::create_directories(in);
        for (int i = 0; i < files; ++i) {
            std::ofstream(in / name(i)) << i;
        }
    }
    std::vector<CategorizedFile> entries() const
    {
        std::vector<CategorizedFile> list;
        for (int i = 0; i < files; ++i) {
            CategorizedFile entry;
            entry.filePath = in.string();
            entry.fileName = name(i);
            entry.category = category(i);
            entry.subcategory = subcategory(i);
            list.push_back(entry);
        }
        return list;
    }
};

// The same moves with nothing around them: the folders, then one exclusive
// rename per file.
void BM_BareRenames(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto owned = std::make_unique<Batch>();
        Batch& batch = *owned;
        batch.create_sources();
        state.ResumeTiming();
        for (int i = 0; i < kFiles; ++i) {
            const fs::path folder = batch.out / batch.category(i) / batch.subcategory(i);
            if (i < 100) {
                fs::create_directories(folder);
            }
            const fs::path from = batch.in / batch.name(i);
            const fs::path to = folder / batch.name(i);
            if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
                state.SkipWithError("rename failed");
            }
        }
        // Removing the temporary tree is no part of the moves.
        state.PauseTiming();
        owned.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}

// The apply service with the review history and the undo plan (kept ahead
// of the moves); with_cache adds the categorization cache rows.
void apply_batch(benchmark::State& state, bool with_history, bool with_cache)
{
    for (auto _ : state) {
        state.PauseTiming();
        {
            Batch batch;
            batch.create_sources();
            const auto entries = batch.entries();
            const std::string config = (batch.root / "config").string();
            LocalFsProvider provider;
            ReviewHistoryStore history(config);
            std::unique_ptr<DatabaseManager> database;
            if (with_cache) {
                database = std::make_unique<DatabaseManager>(config);
            }
            HeadlessReviewApplyService service(database.get(), provider, nullptr,
                                               with_history ? &history : nullptr);
            HeadlessReviewApplyService::Options options;
            options.base_dir = batch.out.string();
            options.undo_dir = (batch.root / "undo").string();
            state.ResumeTiming();
            const auto result = service.apply(entries, options);
            // Closing the stores and removing the temporary tree are no part
            // of the apply.
            state.PauseTiming();
            if (result.moved_count != static_cast<std::size_t>(kFiles) || !result.undo_plan_saved) {
                state.SkipWithError("apply did not move every file");
            }
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}

// Without the history: what the moves and the undo plan cost alone.
void BM_ApplyWithUndoPlanOnly(benchmark::State& state)
{
    apply_batch(state, false, false);
}

void BM_ApplyWithHistoryAndUndoPlan(benchmark::State& state)
{
    apply_batch(state, true, false);
}

void BM_ApplyWithHistoryUndoPlanAndCache(benchmark::State& state)
{
    apply_batch(state, true, true);
}

// The three measured side by side in every iteration, so that a machine
// busy with other work weighs on floor and apply alike: the counters are the
// ratios to the bare renames of the same iteration, by elapsed time and by
// the CPU time of this thread.
struct Cost {
    double wall = 0;
    double cpu = 0;
};

double thread_cpu_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

template <typename Work>
Cost measure(Work&& work)
{
    const auto started = std::chrono::steady_clock::now();
    const double cpu_started = thread_cpu_seconds();
    work();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
            thread_cpu_seconds() - cpu_started};
}

Cost bare_once(int files)
{
    Batch batch(files);
    batch.create_sources();
    return measure([&] {
        for (int i = 0; i < files; ++i) {
            const fs::path folder = batch.out / batch.category(i) / batch.subcategory(i);
            if (i < 100) {
                fs::create_directories(folder);
            }
            const fs::path from = batch.in / batch.name(i);
            const fs::path to = folder / batch.name(i);
            ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
        }
    });
}

// The same moves with the system calls a move that checks what it moves
// makes around its rename: the source looked at, a write lease taken and
// given up (nobody is still writing it), the destination folder looked at,
// the exclusive rename, the arrival looked at. What the apply costs beyond
// this is its records: the undo plan, the history and the cache rows.
Cost checked_once(int files)
{
    Batch batch(files);
    batch.create_sources();
    const int source = ::open(batch.in.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::vector<int> folders;
    const Cost cost = measure([&] {
        for (int i = 0; i < files; ++i) {
            if (i < 100) {
                const fs::path folder = batch.out / batch.category(i) / batch.subcategory(i);
                fs::create_directories(folder);
                folders.push_back(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            }
            const int target = folders[static_cast<std::size_t>(i % 100)];
            const std::string name = batch.name(i);
            struct stat status{};
            ::fstatat(source, name.c_str(), &status, AT_SYMLINK_NOFOLLOW);
            const int file = ::openat(source, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            if (file >= 0) {
                ::fcntl(file, F_SETLEASE, F_RDLCK);
                ::fcntl(file, F_SETLEASE, F_UNLCK);
                ::close(file);
            }
            ::fstatat(target, ".", &status, 0);
            ::renameat2(source, name.c_str(), target, name.c_str(), RENAME_NOREPLACE);
            ::fstatat(target, name.c_str(), &status, AT_SYMLINK_NOFOLLOW);
        }
    });
    for (const int folder : folders) ::close(folder);
    ::close(source);
    return cost;
}

Cost apply_once(int files, bool with_cache, bool& complete)
{
    Batch batch(files);
    batch.create_sources();
    const auto entries = batch.entries();
    const std::string config = (batch.root / "config").string();
    LocalFsProvider provider;
    ReviewHistoryStore history(config);
    std::unique_ptr<DatabaseManager> database;
    if (with_cache) {
        database = std::make_unique<DatabaseManager>(config);
        // An apply follows the analysis that stored every file's row: each
        // moved row follows its file, as in a real batch.
        DatabaseWriteBatch rows(*database);
        for (const CategorizedFile& entry : entries) {
            const auto resolved = database->resolve_category(entry.category, entry.subcategory);
            database->insert_or_update_file_with_categorization(entry.fileName, "F", entry.filePath, resolved, false,
                                                                "", false, false);
            rows.step();
        }
        rows.finish();
    }
    HeadlessReviewApplyService service(database.get(), provider, nullptr, &history);
    HeadlessReviewApplyService::Options options;
    options.base_dir = batch.out.string();
    options.undo_dir = (batch.root / "undo").string();
    HeadlessReviewApplyService::Result result;
    const Cost cost = measure([&] { result = service.apply(entries, options); });
    complete = result.moved_count == static_cast<std::size_t>(files) && result.undo_plan_saved;
    return cost;
}

// state.range(0): the files of the plan. The load average of the machine
// at the end goes with the figures.
void BM_ApplyRatiosToBareRenames(benchmark::State& state)
{
    const int files = static_cast<int>(state.range(0));
    Cost bare;
    Cost checked;
    Cost history;
    Cost cache;
    for (auto _ : state) {
        bool complete = true;
        bool with_cache_complete = true;
        const Cost b = bare_once(files);
        const Cost k = checked_once(files);
        const Cost h = apply_once(files, false, complete);
        const Cost c = apply_once(files, true, with_cache_complete);
        if (!complete || !with_cache_complete) {
            state.SkipWithError("apply did not move every file");
        }
        bare.wall += b.wall;
        bare.cpu += b.cpu;
        checked.wall += k.wall;
        history.wall += h.wall;
        history.cpu += h.cpu;
        cache.wall += c.wall;
        cache.cpu += c.cpu;
    }
    state.counters["bare_ms"] = bare.wall * 1000.0 / static_cast<double>(state.iterations());
    state.counters["history_ratio"] = history.wall / bare.wall;
    state.counters["cache_ratio"] = cache.wall / bare.wall;
    state.counters["checked_ms"] = checked.wall * 1000.0 / static_cast<double>(state.iterations());
    state.counters["history_over_checked"] = history.wall / checked.wall;
    state.counters["cache_over_checked"] = cache.wall / checked.wall;
    state.counters["history_cpu_ratio"] = history.cpu / bare.cpu;
    state.counters["cache_cpu_ratio"] = cache.cpu / bare.cpu;
    double load[1] = {0};
    if (getloadavg(load, 1) == 1) state.counters["load_1min"] = load[0];
}

} // namespace

BENCHMARK(BM_ApplyRatiosToBareRenames)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareRenames)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ApplyWithUndoPlanOnly)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ApplyWithHistoryAndUndoPlan)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ApplyWithHistoryUndoPlanAndCache)->Unit(benchmark::kMillisecond)->Iterations(1);
