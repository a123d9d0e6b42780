// The probe and the plan on a machine with a fake Metal backend and a
// scripted device list, installed before anything resolves an entry point.

#include "ui/benchmark/BenchmarkModelPlan.hpp"
#include "ui/benchmark/BenchmarkProbe.hpp"

#include "IsolatedTest.hpp"
#include "support/FakeGpuRuntime.hpp"
#include "support/LocalRuntimeSupport.hpp"

#include "config/Utils.hpp"

#include <gtest/gtest.h>

#include <QStringList>

using namespace SuitabilityBenchmark;
using namespace tessary::test;

namespace {

constexpr std::size_t GiB = 1ull << 30;

// The device script is state shared by the whole process, so it is put back to its default before
// and after each test. The fake runtime itself is installed once for the suite.
class BenchmarkFakeGpuTest : public IsolatedTest {
protected:
    static void SetUpTestSuite()
    {
        install_fake_gpu_runtime();
        ensure_runtime_loaded();
    }
    void SetUp() override
    {
        IsolatedTest::SetUp();
        fake_runtime() = FakeRuntimeScript{};
        // An override inherited from the surrounding environment would change both the reported
        // lines and the returned backend.
        env().set("TESSARY_GPU_BACKEND", std::nullopt);
    }
    void TearDown() override
    {
        fake_runtime() = FakeRuntimeScript{};
        IsolatedTest::TearDown();
    }

    // Collects the reported lines in the caller's list and returns the detected backends together
    // with the override word.
    static std::pair<BenchmarkBackendInfo, std::string> probe(QStringList& lines)
    {
        return probe_system([&](const QString& line) { lines << line; });
    }
    // An empty result means that the line was never reported; it matches none of the expected
    // texts.
    static QString memory_line(const QStringList& lines)
    {
        for (const QString& line : lines) {
            if (line.startsWith("GPU memory allocation (Metal)")) return line;
        }
        return {};
    }
    // Type 1 is the kind the memory line counts; the tests pass type 2 for a device that must be
    // ignored.
    static FakeDevice gpu(std::string registry, std::size_t free, std::size_t total, int type = 1)
    {
        return FakeDevice{type, std::move(registry), "gpu", "", free, total};
    }
    static FakeDevice cpu(std::string name, std::string description, std::string registry = "CPU", int type = 0)
    {
        return FakeDevice{type, std::move(registry), std::move(name), std::move(description), 1, 1};
    }
};

} // namespace

TEST_F(BenchmarkFakeGpuTest, TheProbeReportsMetalAndTheOverride)
{
    env().set("TESSARY_GPU_BACKEND", "Metal");
    QStringList lines;
    const auto [info, backend_override] = probe(lines);
    // An assertion rather than an expectation, because the next checks index into the list.
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("CPU threads detected: "));
    EXPECT_EQ(lines[1], "GPU backend override: Metal");
    EXPECT_EQ(lines[2], "GPU backends available: Metal");
    // The reported line and the environment variable keep the spelling "Metal", while the returned
    // override is in lower case.
    EXPECT_EQ(backend_override, "metal");
    EXPECT_TRUE(info.metal_available);
    EXPECT_FALSE(info.cuda_available);
    EXPECT_FALSE(info.vulkan_available);
    EXPECT_EQ(Utils::getenv_utf8("TESSARY_GPU_BACKEND"), std::optional<std::string>("Metal"));

    // The plan on this machine: Metal then the CPU; "auto" takes Metal.
    EXPECT_EQ(backend_plan("all", info, ""), (std::vector<std::string>{"metal", "cpu"}));
    EXPECT_EQ(backend_plan("auto", info, backend_override), (std::vector<std::string>{"metal"}));
    EXPECT_TRUE(is_backend_available("MTL"));
    EXPECT_FALSE(is_backend_available(""));
}

TEST_F(BenchmarkFakeGpuTest, MetalMemoryComesFromTheLargestMetalDevice)
{
    struct Case {
        std::vector<FakeDevice> devices;
        const char* line;
    };
    // The device with the largest total wins, and the first one wins a tie. In the second case 16
    // GiB beats 8 GiB, so 2048.0 MiB free is shown. In the third both have 8 GiB, so the first
    // stays with its 1024.0 MiB free although the other has 3 GiB free. A total of 0 is replaced
    // by the free amount, as in the first case.
    const Case cases[] = {
        {{gpu("Metal", 4 * GiB, 0)}, "GPU memory allocation (Metal): 4096.0 MiB free / 4096.0 MiB total"},
        {{gpu("Metal", 1 * GiB, 8 * GiB), gpu("MTL", 2 * GiB, 16 * GiB)},
         "GPU memory allocation (Metal): 2048.0 MiB free / 16384.0 MiB total"},
        {{gpu("Metal", 1 * GiB, 8 * GiB), gpu("Metal", 3 * GiB, 8 * GiB)},
         "GPU memory allocation (Metal): 1024.0 MiB free / 8192.0 MiB total"},
        // Not Metal, not a discrete GPU, or without any memory: not counted.
        {{gpu("Vulkan", 1 * GiB, 32 * GiB), gpu("Metal", 1 * GiB, 32 * GiB, 2), gpu("metal", 0, 0),
          gpu("metal", 1 * GiB, 2 * GiB)},
         "GPU memory allocation (Metal): 1024.0 MiB free / 2048.0 MiB total"},
        {{gpu("Vulkan", 1 * GiB, 32 * GiB)}, "GPU memory allocation (Metal): unavailable"},
    };
    for (const Case& c : cases) {
        // The probe has to read the device list anew on each call, since only the script changes
        // between cases.
        fake_runtime().devices = c.devices;
        QStringList lines;
        probe(lines);
        EXPECT_EQ(memory_line(lines).toStdString(), c.line);
    }
}

TEST_F(BenchmarkFakeGpuTest, TheCpuMathLibraryIsTheFirstMatchInPatternOrder)
{
    struct Case {
        std::vector<FakeDevice> devices;
        std::optional<std::string> accelerator;
    };
    // A match may come from the name, the description or the registry, and case does not matter.
    // "OpenBLAS" also contains "BLAS", so the longer pattern has to be tried first. Types 0 and 3
    // are searched; the type 1 device in the last case is passed over although all its texts say
    // "blas".
    const Case cases[] = {
        {{cpu("CPU", "x86 with OpenBLAS")}, "OpenBLAS"},
        {{cpu("CPU", "plain BLAS")}, "BLAS"},
        {{cpu("accelerate-cpu", ""), cpu("other", "Intel MKL", "CPU", 3)}, "Accelerate"},
        {{cpu("CPU", ""), cpu("x", "y", "BLIS", 3)}, "BLIS"},
        {{gpu("Metal", 1, 1), cpu("CPU", "mkl inside")}, "MKL"},
        {{cpu("blas-gpu", "blas", "BLAS", 1), cpu("CPU", "none")}, std::nullopt},
    };
    for (const Case& c : cases) {
        fake_runtime().devices = c.devices;
        QStringList lines;
        const auto [info, ignored] = probe(lines);
        EXPECT_EQ(info.cpu_accelerator, c.accelerator) << c.devices.front().name;
    }
}
