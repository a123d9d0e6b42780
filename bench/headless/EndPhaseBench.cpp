// The end of a headless job that waits for review, in process: the review
// plan and the final status (its line and its file) of a batch of small
// files, as a cached rerun writes them. Reports the time per entry of each
// and the bytes written, for 10,000 and 100,000 entries. The files are
// real, so the plan's look at each entry (what it is as the plan is written)
// is measured too. The plan is also read back as an apply reads it, with
// the most memory the read took beside what the process held before it.
#include "ReviewedNotesBatch.hpp"
#include "config/Utils.hpp"
#include "headless/HeadlessStatusJson.hpp"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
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

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM"); -1 when unknown.
long status_kib(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::stol(line.substr(field.size() + 1));
        }
    }
    return -1;
}

// The peak of the read is the process's high-water mark, set back to the
// resident size just before it ("5" to clear_refs).
bool reset_peak()
{
    std::FILE* refs = std::fopen("/proc/self/clear_refs", "w");
    if (refs == nullptr) {
        return false;
    }
    const bool written = std::fputs("5", refs) >= 0;
    return std::fclose(refs) == 0 && written;
}

void BM_ReviewPlanRead(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const ReviewedNotesBatch& batch = batch_of(count);
    const fs::path plan = batch.folder.parent_path() / "read.review.json";
    std::string error;
    if (!HeadlessStatusJson::write_review_plan_file(plan, batch.options, batch.entries, batch.apply_options, &error,
                                                    &batch.preview)) {
        state.SkipWithError(error.c_str());
        return;
    }
    long most_growth_kib = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // What the batch and the last read left free goes back to the system
        // first, so that the read's memory is counted as a fresh process's.
        ::malloc_trim(0);
        const bool reset = reset_peak();
        const long before = status_kib("VmRSS");
        state.ResumeTiming();
        {
            HeadlessStatusJson::ReviewPlan read;
            if (!HeadlessStatusJson::read_review_plan_file(plan, &read, &error) || read.entries.size() != count) {
                state.SkipWithError(error.empty() ? "the plan read back is not the batch" : error.c_str());
                return;
            }
            state.PauseTiming();
            const long peak = status_kib("VmHWM");
            if (!reset || before < 0 || peak < 0) {
                state.SkipWithError("no peak resident size to read");
                return;
            }
            most_growth_kib = std::max(most_growth_kib, peak - before);
        }
        state.ResumeTiming();
    }
    report(state, count, plan);
    const double file_kib = static_cast<double>(fs::file_size(plan)) / 1024.0;
    state.counters["peak_growth_mib"] = static_cast<double>(most_growth_kib) / 1024.0;
    state.counters["growth_over_file"] = static_cast<double>(most_growth_kib) / file_kib;
}

} // namespace

BENCHMARK(BM_ReviewPlanRead)->Arg(10000)->Arg(100000)->ArgNames({"entries"})->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReviewPlanWrite)->Arg(10000)->Arg(100000)->ArgNames({"entries"})->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FinalStatusWrite)->Arg(10000)->Arg(100000)->ArgNames({"entries"})->UseRealTime()->Unit(benchmark::kMillisecond);

