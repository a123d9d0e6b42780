#pragma once

#include <QString>

#include <string>

namespace SuitabilityBenchmark {

// "cpu", "cuda", "vulkan", "metal" as shown to the user ("CPU" translated);
// any other key unchanged.
QString backend_label(const std::string& key);

} // namespace SuitabilityBenchmark
