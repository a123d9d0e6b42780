// The end of a headless job that waits for review, in process: the review
// plan and the final status (its line and its file) of a batch of small
// files, as a cached rerun writes them. Reports the time per entry of each
// and the bytes written, for 10,000 and 100,000 entries. The files are
// real, so the plan's look at each entry (what it is as the plan is written)
// is measured too.
#include "ReviewedNotesBatch.hpp"
#include "config/Utils.hpp"
#include "headless/HeadlessStatusJson.hpp"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A folder of notes with the entries of a batch over it, made once per size.
struct Batch {
    explicit Batch(std::size_t count) : notes(Utils::utf8_to_path(dir.path().toStdString()), count) {}

    QTemporaryDir dir;
    ReviewedNotesBatch notes;
};

const ReviewedNotesBatch& batch_of(std::size_t count)
{
    static std::map<std::size_t, std::unique_ptr<Batch>> made;
    auto& slot = made[count];
    if (!slot) {
        slot = std::make_unique<Batch>(count);
    }
    return slot->notes;
}

void report(benchmark::State& state, std::size_t count, const fs::path& file)
{
    // Entries in millions: the inverted rate is microseconds per entry.
    state.counters["us_per_entry"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()) / 1e6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["file_mib"] = static_cast<double>(fs::file_size(file)) / 1024.0 / 1024.0;
}

void BM_ReviewPlanWrite(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const ReviewedNotesBatch& batch = batch_of(count);
    const fs::path plan = batch.folder.parent_path() / "job.review.json";
    for (auto _ : state) {
        std::string error;
        if (!HeadlessStatusJson::write_review_plan_file(plan, batch.options, batch.entries, batch.apply_options,
                                                        &error, &batch.preview)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    report(state, count, plan);
}

void BM_FinalStatusWrite(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const ReviewedNotesBatch& batch = batch_of(count);
    std::ofstream line("/dev/null");
    for (auto _ : state) {
        const HeadlessStatusJson::EntryArrays arrays(batch.preview.entries);
        const QJsonObject extra = arrays.members(batch.preview, true);
        const QJsonObject object = HeadlessStatusJson::status_object(batch.options, "review_required",
                                                                     "Review entries.", {}, std::nullopt, &extra);
        HeadlessStatusJson::write_status_line_and_file(batch.options, object, line, line, true, arrays);
    }
    report(state, count, *batch.options.status_file);
}

} // namespace

BENCHMARK(BM_ReviewPlanWrite)->Arg(10000)->Arg(100000)->ArgNames({"entries"})->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FinalStatusWrite)->Arg(10000)->Arg(100000)->ArgNames({"entries"})->UseRealTime()->Unit(benchmark::kMillisecond);

