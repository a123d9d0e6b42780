#pragma once

#include "content/VisualLlmRuntime.hpp"

#include <string>

namespace SuitabilityBenchmark {

// One visual (image-analysis) model the benchmark can measure.
struct VisualModel {
    // A built-in descriptor id, or "custom:" followed by the custom model's id.
    std::string id;
    std::string label;
    VisualLlmRuntime::Backend backend;
};

} // namespace SuitabilityBenchmark
