// The benchmark on this machine's real CPU runtime pack.

#include "ui/benchmark/BenchmarkModelPlan.hpp"
#include "ui/benchmark/BenchmarkProbe.hpp"

#include "IsolatedTest.hpp"
#include "support/LocalRuntimeSupport.hpp"

#include "config/Utils.hpp"

#include <gtest/gtest.h>

#include <QStringList>

using namespace SuitabilityBenchmark;
using namespace tessary::test;

namespace {

class BenchmarkRuntimeTest : public IsolatedTest {
protected:
    static void SetUpTestSuite() { ensure_runtime_loaded(); }
};

} // namespace

TEST_F(BenchmarkRuntimeTest, TheProbeSeesOnlyTheCpu)
{
    env().set("TESSARY_GPU_BACKEND", "");
    QStringList lines;
    const auto [info, backend_override] = probe_system([&](const QString& line) { lines << line; });
    ASSERT_EQ(lines.size(), 3) << lines.join("\n").toStdString();
    EXPECT_TRUE(lines[0].startsWith("CPU threads detected: "));
    EXPECT_GE(lines[0].mid(22).toInt(), 1);
    EXPECT_EQ(lines[1], "Metal available: no");
    EXPECT_EQ(lines[2], "GPU memory allocation (Metal): unavailable");
    EXPECT_EQ(backend_override, "");
    EXPECT_EQ(Utils::getenv_utf8("TESSARY_GPU_BACKEND"), std::optional<std::string>(""));
    EXPECT_FALSE(info.metal_available);
    EXPECT_FALSE(info.vulkan_available);
    EXPECT_FALSE(info.cuda_available);
    EXPECT_FALSE(is_backend_available("Metal"));
    EXPECT_TRUE(is_backend_available("CPU"));

    EXPECT_EQ(backend_plan("all", info, ""), (std::vector<std::string>{"cpu"}));
    EXPECT_EQ(backend_plan("auto", info, backend_override), (std::vector<std::string>{"cpu"}));
}
