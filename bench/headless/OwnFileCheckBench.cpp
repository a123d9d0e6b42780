// A rerun's look at the status file and the review plan an earlier job left
// where it is about to write its own: is each one of this program's files?
// The files are the program's own final status and plan of a batch of small
// files, made once per size; before each look their times are touched, so
// that the look is a fresh one and not the answer remembered for the file.
// Beside them, the layout of a whole plan in memory, as its reader finds it.
#include "ReviewedNotesBatch.hpp"
#include "config/JsonObjectLayout.hpp"
#include "config/Utils.hpp"
#include "headless/HeadlessJobPaths.hpp"
#include "headless/HeadlessStatusJson.hpp"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A folder of notes with the final status and the review plan of a batch
// over it.
struct Batch {
    explicit Batch(std::size_t count)
        : root(Utils::utf8_to_path(dir.path().toStdString())), notes(root, count), status(root / "job.json"),
          plan(root / "job.review.json")
    {
    }

    QTemporaryDir dir;
    fs::path root;
    ReviewedNotesBatch notes;
    fs::path status;
    fs::path plan;
    std::string error;
};

const Batch& batch_of(std::size_t count)
{
    static std::map<std::size_t, std::unique_ptr<Batch>> made;
    auto& slot = made[count];
    if (slot) {
        return *slot;
    }
    slot = std::make_unique<Batch>(count);
    Batch& batch = *slot;
    const ReviewedNotesBatch& notes = batch.notes;
    if (!HeadlessStatusJson::write_review_plan_file(batch.plan, notes.options, notes.entries, notes.apply_options,
                                                    &batch.error, &notes.preview)) {
        return batch;
    }
    const HeadlessStatusJson::EntryArrays arrays(notes.preview.entries);
    const QJsonObject extra = arrays.members(notes.preview, true);
    const QJsonObject object = HeadlessStatusJson::status_object(notes.options, "review_required", "Review entries.",
                                                                 {}, std::nullopt, &extra);
    std::ofstream line("/dev/null");
    HeadlessStatusJson::write_status_line_and_file(notes.options, object, line, line, true, arrays);
    return batch;
}

// A file whose change time moved is looked at again.
void touch(const fs::path& file)
{
    ::utimensat(AT_FDCWD, file.c_str(), nullptr, 0);
}

void report(benchmark::State& state, const std::vector<fs::path>& files)
{
    std::uintmax_t bytes = 0;
    for (const auto& file : files) {
        bytes += fs::file_size(file);
    }
    state.counters["file_mib"] = static_cast<double>(bytes) / 1024.0 / 1024.0;
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
}

// One file, as the status reporter and the plan's writer ask.
void BM_MayReplace(benchmark::State& state)
{
    const Batch& batch = batch_of(static_cast<std::size_t>(state.range(0)));
    if (!batch.error.empty()) {
        state.SkipWithError(batch.error.c_str());
        return;
    }
    const fs::path& file = state.range(1) == 0 ? batch.status : batch.plan;
    for (auto _ : state) {
        state.PauseTiming();
        touch(file);
        state.ResumeTiming();
        std::string reason;
        if (!HeadlessJobPaths::may_replace(file, &reason)) {
            state.SkipWithError(reason.c_str());
            return;
        }
    }
    report(state, {file});
}

// Both files, as the command line's check asks before the job starts.
void BM_OwnFileRefusal(benchmark::State& state)
{
    const Batch& batch = batch_of(static_cast<std::size_t>(state.range(0)));
    if (!batch.error.empty()) {
        state.SkipWithError(batch.error.c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        touch(batch.status);
        touch(batch.plan);
        state.ResumeTiming();
        if (const auto refusal = HeadlessJobPaths::own_file_refusal(batch.notes.options)) {
            state.SkipWithError(refusal->c_str());
            return;
        }
    }
    report(state, {batch.status, batch.plan});
}

// The layout of a whole plan held in memory, as the plan's reader finds its
// members before it parses its entries one at a time.
void BM_WholePlanMembers(benchmark::State& state)
{
    const Batch& batch = batch_of(static_cast<std::size_t>(state.range(0)));
    if (!batch.error.empty()) {
        state.SkipWithError(batch.error.c_str());
        return;
    }
    QFile file(QString::fromStdString(Utils::path_to_utf8(batch.plan)));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the plan could not be read");
        return;
    }
    const QByteArray text = file.readAll();
    for (auto _ : state) {
        const auto members = JsonObjectLayout::members(text);
        if (!members) {
            state.SkipWithError("the plan is not laid out as one object");
            return;
        }
        benchmark::DoNotOptimize(members->size());
    }
    report(state, {batch.plan});
}

} // namespace

// file: 0 the status, 1 the plan.
BENCHMARK(BM_MayReplace)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->ArgNames({"entries", "file"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OwnFileRefusal)->Arg(100000)->ArgNames({"entries"})->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholePlanMembers)->Arg(100000)->ArgNames({"entries"})->UseRealTime()->Unit(benchmark::kMillisecond);
