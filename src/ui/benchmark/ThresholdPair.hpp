#pragma once

namespace SuitabilityBenchmark {

// The largest times (seconds) still rated optimal and acceptable.
struct ThresholdPair {
    double optimal_max = 0;
    double acceptable_max = 0;
};

} // namespace SuitabilityBenchmark
