#include "ui/benchmark/BenchmarkBackendLabel.hpp"

#include "ui/benchmark/BenchmarkModelPlan.hpp"

namespace SuitabilityBenchmark {

QString backend_label(const std::string& key)
{
    // The four keys read as the target of an explicit request names them, so
    // the combo, the table and the log lines say the same.
    if (key == "cpu" || key == "cuda" || key == "vulkan" || key == "metal") {
        return resolve_backend_target(key, BenchmarkBackendInfo{}).label;
    }
    return QString::fromStdString(key);
}

} // namespace SuitabilityBenchmark
