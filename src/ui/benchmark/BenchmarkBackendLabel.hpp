#pragma once

#include <QString>

#include <string>

namespace SuitabilityBenchmark {

// "cpu", "cuda", "vulkan", "metal" as shown to the user, translated as the
// backend target of that request is; any other key unchanged.
QString backend_label(const std::string& key);

} // namespace SuitabilityBenchmark
