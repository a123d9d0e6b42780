/*
 * Maps a backend key to display text by exact, case-sensitive comparison; only the CPU name is
 * translated, and "Cuda" comes back as "Cuda".
 */
#include "ui/BenchmarkBackendLabel.hpp"

#include <QCoreApplication>

namespace SuitabilityBenchmark {

QString backend_label(const std::string& key)
{
    if (key == "cpu") return QCoreApplication::translate("QObject", "CPU");
    if (key == "cuda") return QStringLiteral("CUDA");
    if (key == "vulkan") return QStringLiteral("Vulkan");
    if (key == "metal") return QStringLiteral("Metal");
    return QString::fromStdString(key);
}

} // namespace SuitabilityBenchmark
