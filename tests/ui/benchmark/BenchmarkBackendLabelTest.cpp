// The backend names of the benchmark window read as the targets of the
// benchmark's plan do, in every language.
#include "ui/benchmark/BenchmarkBackendLabel.hpp"

#include "ui/benchmark/BenchmarkModelPlan.hpp"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace SuitabilityBenchmark;

namespace {

// Brackets every text of the shared context, so a translated text shows.
class BracketingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (context == nullptr || QLatin1String(context) != QLatin1String("QObject")) return {};
        return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
    }
};

TEST(BenchmarkBackendLabelTest, TheFourKeysReadAsTheirTargetsOtherKeysStayAsGiven)
{
    BracketingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const struct {
        const char* key;
        const char* label;
    } cases[] = {{"cpu", "[CPU]"},    {"cuda", "[CUDA]"}, {"vulkan", "[Vulkan]"}, {"metal", "[Metal]"},
                 {"mtl", "mtl"},      {"CUDA", "CUDA"},   {"auto", "auto"},       {"rocm", "rocm"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(backend_label(c.key).toStdString(), c.label);
    }
    for (const char* key : {"cpu", "cuda", "vulkan", "metal"}) {
        EXPECT_EQ(backend_label(key), resolve_backend_target(key, BenchmarkBackendInfo{}).label) << key;
    }
    QCoreApplication::removeTranslator(&translator);
}

} // namespace
