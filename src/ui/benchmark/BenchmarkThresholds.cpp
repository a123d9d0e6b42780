/*
 * Finds the optimal and acceptable limits, in seconds, for a model or for images, and rates a
 * measured time against them. A model's choice selects a name stem and built-in defaults, and the
 * stem completes the names of two environment variables. The variables are read at each call, and
 * each limit falls back on its own.
 */
#include "ui/benchmark/BenchmarkThresholds.hpp"

#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"

#include <algorithm>
#include <string>

namespace SuitabilityBenchmark {

namespace {

struct Defaults {
    // The middle of the variable name: "LOCAL_7B" leads to BENCH_CAT_LOCAL_7B_OPTIMAL_MAX. With
    // that set to 6 and nothing else, the pair is 6 and 12.
    const char* stem;
    ThresholdPair categorization;
    ThresholdPair document;
};

Defaults defaults_for(LLMChoice choice)
{
    switch (choice) {
    case LLMChoice::Local_4b_Gemma: return {"LOCAL_3B", {2, 5}, {4, 7}};
    case LLMChoice::Local_3b_legacy: return {"LOCAL_3B_LEGACY", {5, 10}, {8, 12}};
    case LLMChoice::Local_7b: return {"LOCAL_7B", {8, 12}, {12, 15}};
    case LLMChoice::Local_7b_Gemma: return {"LOCAL_7B_GEMMA", {8, 12}, {12, 15}};
    case LLMChoice::Local_4b_Qwen35: return {"LOCAL_QWEN35_4B", {2, 5}, {4, 7}};
    default: return {"DEFAULT", {5, 10}, {8, 12}};
    }
}

// A set, non-empty variable holding a number above 0; the default otherwise.
double threshold(const std::string& name, double fallback)
{
    const auto value = Utils::getenv_utf8(name.c_str());
    if (!value || value->empty()) {
        return fallback;
    }
    const auto parsed = TextEncoding::parse_number(*value);
    return parsed && *parsed > 0 ? *parsed : fallback;
}

ThresholdPair read_pair(const std::string& prefix, const ThresholdPair& fallback)
{
    return {threshold(prefix + "_OPTIMAL_MAX", fallback.optimal_max),
            threshold(prefix + "_ACCEPTABLE_MAX", fallback.acceptable_max)};
}

} // namespace

ThresholdPair thresholds_for_choice(LLMChoice choice)
{
    const Defaults d = defaults_for(choice);
    return read_pair(std::string("BENCH_CAT_") + d.stem, d.categorization);
}

ThresholdPair thresholds_for_document_choice(LLMChoice choice)
{
    const Defaults d = defaults_for(choice);
    return read_pair(std::string("BENCH_DOC_") + d.stem, d.document);
}

ThresholdPair image_thresholds()
{
    return read_pair("BENCH_IMAGE", {15, 25});
}

PerfClass rate_seconds(double seconds, bool ok, const ThresholdPair& thresholds)
{
    if (!ok) return PerfClass::Slow;
    if (seconds <= thresholds.optimal_max) return PerfClass::Optimal;
    // Taking the larger limit keeps a reversed pair usable: with 10 and 5, a time of 8 is Optimal,
    // 12 is Slow and nothing is Acceptable.
    if (seconds > std::max(thresholds.optimal_max, thresholds.acceptable_max)) return PerfClass::Slow;
    return PerfClass::Acceptable;
}

double median_seconds(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    if (values.size() % 2 == 1) return values[middle];
    // For 1, 2, 4 and 8, middle is 2 and the result is (2 + 4) / 2 = 3.
    return (values[middle - 1] + values[middle]) / 2.0;
}

} // namespace SuitabilityBenchmark
