#pragma once

#include "config/LLMChoice.hpp"

#include <filesystem>
#include <string>

namespace SuitabilityBenchmark {

// One local text model the benchmark can measure.
struct LocalModel {
    std::string label;          // UTF-8, for the log and the report
    std::filesystem::path path; // the GGUF file as found (not canonical)
    LLMChoice choice = LLMChoice::Custom;
};

} // namespace SuitabilityBenchmark
