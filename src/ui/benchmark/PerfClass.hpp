#pragma once

namespace SuitabilityBenchmark {

// Speed class of a timed step, best first; a failed step is always Slow.
enum class PerfClass : int {
    Optimal = 0,
    Acceptable = 1,
    Slow = 2,
};

} // namespace SuitabilityBenchmark
