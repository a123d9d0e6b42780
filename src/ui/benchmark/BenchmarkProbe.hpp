#pragma once

#include "ui/benchmark/BenchmarkBackendInfo.hpp"

#include <QString>

#include <functional>
#include <string>
#include <utility>

namespace SuitabilityBenchmark {

// The system probe that opens every run: posts the CPU thread count, the GPU
// backend override, Metal presence and memory, and returns the backend facts
// (CUDA, Vulkan, Metal, the CPU math library) with the lower-cased override.
// Throws what the runtime throws for a missing entry point.
std::pair<BenchmarkBackendInfo, std::string> probe_system(const std::function<void(const QString&)>& post_line);

} // namespace SuitabilityBenchmark
