#pragma once

#include "config/CustomLLM.hpp"
#include "ui/benchmark/BenchmarkBackendInfo.hpp"
#include "ui/benchmark/SuitabilityBenchmarkResult.hpp"

#include <filesystem>
#include <vector>

namespace SuitabilityBenchmark {

// Measures a visual model on entry.backend: draws a 96 x 96 sample picture
// into run_dir, builds the image analyzer (or the test seam's) and times one
// analysis from just before the analyzer is built to just after it is gone.
// Sets entry.image_success, entry.image_seconds and entry.detail only.
void run_image_check(Result& entry, const std::filesystem::path& run_dir, const BenchmarkBackendInfo& backend_info,
                     const std::vector<CustomLLM>& custom_llms);

} // namespace SuitabilityBenchmark
