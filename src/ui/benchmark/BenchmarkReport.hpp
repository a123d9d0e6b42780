#pragma once

#include "config/SortingMode.hpp"
#include "ui/benchmark/PerfClass.hpp"
#include "ui/benchmark/StepResult.hpp"
#include "ui/benchmark/TextModelOutcome.hpp"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// How the benchmark words times and speed classes in its HTML-capable
// activity view, and the closing "Result" summary with its recommendation.
namespace SuitabilityBenchmark {

// Seconds at millisecond resolution: whole milliseconds (truncated) / 1000.
double to_seconds(std::chrono::nanoseconds duration);
// "#1f6feb" optimal, "#f2c200" acceptable, "#d73a49" slow.
QString perf_color(PerfClass c);

// One decimal and "s": 2.0 gives "2.0s".
std::string format_seconds(double seconds);
std::string format_duration(std::chrono::nanoseconds duration);
std::string join_duration_list(const std::vector<double>& seconds);
QString colored_seconds(double seconds, PerfClass c);
QString colored_seconds_list(const std::vector<double>& seconds, const std::function<PerfClass(double)>& rate);
QString colored_perf_label(PerfClass c);

// The summary lines, each an HTML fragment: the title, the three speeds, the
// recommended models and the closing hint.
QStringList build_result_lines(const TextModelOutcome& outcome, const StepResult& image_step, SortingMode mode);

} // namespace SuitabilityBenchmark
