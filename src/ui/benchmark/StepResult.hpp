#pragma once

#include <chrono>
#include <string>

namespace SuitabilityBenchmark {

// One run of one benchmark step.
struct StepResult {
    bool success = false;
    // The step was not run at all (only the image step is ever skipped).
    bool skipped = false;
    // Why the run failed; empty on success.
    std::string detail;
    // Steady-clock time of the run.
    std::chrono::nanoseconds duration{0};
};

} // namespace SuitabilityBenchmark
