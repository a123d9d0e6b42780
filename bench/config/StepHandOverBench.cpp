// What handing one short step (a rename) to another thread costs the
// caller that keeps turning meanwhile: a thread started per step
// (call_with_breaks) against the one long-lived worker a window's batch
// keeps (StepWorker). At 100,000 rows an Apply pays this once a row.
#include "config/CallWithBreaks.hpp"
#include "config/StepWorker.hpp"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

const std::function<void()> kTurn = [] {};

void BM_StepOnAThreadOfItsOwn(benchmark::State& state)
{
    int steps = 0;
    for (auto _ : state) call_with_breaks([&steps] { ++steps; }, kTurn);
    benchmark::DoNotOptimize(steps);
}
BENCHMARK(BM_StepOnAThreadOfItsOwn)->UseRealTime();

void BM_StepOnTheLongLivedWorker(benchmark::State& state)
{
    StepWorker worker;
    int steps = 0;
    for (auto _ : state) worker.run([&steps] { ++steps; }, kTurn);
    benchmark::DoNotOptimize(steps);
}
BENCHMARK(BM_StepOnTheLongLivedWorker)->UseRealTime();

} // namespace
