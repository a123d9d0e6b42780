#pragma once

#include "config/LLMChoice.hpp"
#include "ui/benchmark/PerfClass.hpp"
#include "ui/benchmark/ThresholdPair.hpp"

#include <vector>

// The speed thresholds of the benchmark, from BENCH_{CAT,DOC,IMAGE}_…_MAX
// environment variables (seconds) with compiled defaults, and rating a time.
namespace SuitabilityBenchmark {

// Categorization thresholds of a model ("BENCH_CAT_<stem>_OPTIMAL_MAX", …).
ThresholdPair thresholds_for_choice(LLMChoice choice);
// Document thresholds of a model ("BENCH_DOC_<stem>_…").
ThresholdPair thresholds_for_document_choice(LLMChoice choice);
// "BENCH_IMAGE_OPTIMAL_MAX" and "BENCH_IMAGE_ACCEPTABLE_MAX" (15 and 25).
ThresholdPair image_thresholds();

// Not ok: Slow; up to optimal_max: Optimal; above the larger of the two: Slow;
// otherwise Acceptable.
PerfClass rate_seconds(double seconds, bool ok, const ThresholdPair& thresholds);
// Middle value (mean of the two middle ones for an even count); 0 when empty.
double median_seconds(std::vector<double> values);

} // namespace SuitabilityBenchmark
