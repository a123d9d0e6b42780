// Label checks run for every proposal of every file in a batch; these show
// what one check costs for typical and worst-case labels.
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"

#include <benchmark/benchmark.h>

#include <string>

static void BM_LabelWithinLimits_Short(benchmark::State& state)
{
    const std::string label = "Invoices and Receipts";
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextEncoding::label_within_limits(label));
    }
}
BENCHMARK(BM_LabelWithinLimits_Short);

static void BM_LabelWithinLimits_LongAccented(benchmark::State& state)
{
    std::string label;
    for (int i = 0; i < 80; ++i) label += "e\xCC\x81";
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextEncoding::label_within_limits(label));
    }
}
BENCHMARK(BM_LabelWithinLimits_LongAccented);

static void BM_SanitizePathLabel(benchmark::State& state)
{
    const std::string label = "Tax: 2024/Q1 <draft>...";
    for (auto _ : state) {
        benchmark::DoNotOptimize(Utils::sanitize_path_label(label));
    }
}
BENCHMARK(BM_SanitizePathLabel);
