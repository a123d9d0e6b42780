#pragma once

#include <optional>
#include <string>

namespace SuitabilityBenchmark {

// What the system probe learned about the compute backends of this session.
struct BenchmarkBackendInfo {
    bool cuda_available = false;
    bool vulkan_available = false;
    bool metal_available = false;
    // The CPU math library behind the CPU backend, when one was recognised.
    std::optional<std::string> cpu_accelerator;
};

} // namespace SuitabilityBenchmark
