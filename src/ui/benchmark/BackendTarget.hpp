#pragma once

#include <QString>

#include <string>

namespace SuitabilityBenchmark {

// The backend a measured step resolves to.
struct BackendTarget {
    // "cpu", "cuda", "vulkan", "metal" or "auto".
    std::string key;
    QString label;
};

} // namespace SuitabilityBenchmark
