/*
 * Checks how CUDA is detected, how many layers a given amount of memory allows, and how Windows
 * runtime libraries are recognised and ranked by path. Detection tests adapt to the machine or
 * replace the probes through TestHooks, while the layer and file name rules are plain functions
 * tested with tables. The Windows probe is called too and must find nothing on this platform.
 */
#include "IsolatedTest.hpp"

#include "llm/BackendTestHooks.hpp"
#include "llm/CudaRuntime.hpp"
#include "llm/WindowsCudaProbe.hpp"
#include "llm/WindowsCudaRuntimeSelection.hpp"

#include <dlfcn.h>

using namespace tessary::test;
using Selection = WindowsCudaRuntimeSelection;

namespace {

// Asks the dynamic loader directly, so the test can tell which messages to expect without relying
// on the code under test. Finding the library says nothing about a device being present.
bool machine_has_cuda_runtime()
{
    void* handle = ::dlopen("libcudart.so", RTLD_LAZY);
    if (handle != nullptr) {
        ::dlclose(handle);
        return true;
    }
    return false;
}

// Probes set through TestHooks stay in force until reset. Resetting them in TearDown covers a test
// that leaves early, so a replaced probe cannot answer for a later test.
class CudaProbeTest : public IsolatedTest {
protected:
    void TearDown() override
    {
        TestHooks::reset_cuda_availability_probe();
        TestHooks::reset_cuda_memory_probe();
        IsolatedTest::TearDown();
    }
};

} // namespace

TEST_F(CudaProbeTest, WithoutACudaDeviceBothQueriesReportNoCudaAndSaySo)
{
    testing::internal::CaptureStderr();
    const bool available = Utils::is_cuda_available();
    const auto memory = Utils::query_cuda_memory();
    const int layers = Utils::determine_ngl_cuda();
    // The capture has to end before the skip below, or stderr would stay redirected after this
    // test.
    const std::string err = testing::internal::GetCapturedStderr();
    if (available) {
        GTEST_SKIP() << "this machine has a CUDA device";
    }
    EXPECT_FALSE(memory.has_value());
    EXPECT_EQ(layers, 0);
    EXPECT_NE(err.find("[CUDA] Checking CUDA availability..."), std::string::npos) << err;
    // With the library present the failure comes from the device count and the memory query;
    // without it both stop at loading. The two cases therefore expect different messages.
    if (machine_has_cuda_runtime()) {
        // A runtime library without a device: the device count fails or is 0.
        EXPECT_TRUE(err.find("[CUDA] CUDA error: ") != std::string::npos ||
                    err.find("[CUDA] No CUDA devices found") != std::string::npos)
            << err;
        EXPECT_NE(err.find("CUDA memory metrics unavailable (both free and total bytes are zero)."), std::string::npos)
            << err;
    } else {
        EXPECT_NE(err.find("[CUDA] Failed to load CUDA runtime library."), std::string::npos) << err;
        EXPECT_NE(err.find("Failed to load CUDA runtime library."), std::string::npos) << err;
    }
}

// Replaced probes decide the result without a device. The memory probe gives 0 as its first value
// and 8 GiB as its second, which still yields the full 32 layers.
TEST_F(CudaProbeTest, ProbesAnswerInsteadOfTheLibraryUntilReset)
{
    TestHooks::set_cuda_availability_probe([] { return true; });
    TestHooks::set_cuda_memory_probe([] { return Utils::CudaMemoryInfo{0, 8ull << 30, 0}; });
    testing::internal::CaptureStderr();
    EXPECT_TRUE(Utils::is_cuda_available());
    EXPECT_EQ(Utils::determine_ngl_cuda(), 32);
    TestHooks::reset_cuda_availability_probe();
    TestHooks::reset_cuda_memory_probe();
    // Ends the capture and drops the text, as the messages do not matter here.
    testing::internal::GetCapturedStderr();
}

TEST(CudaLayerRule, TwoLayersPerFull512MibAbove2GibUpTo32)
{
    // Values sit on both sides of each step. From 2048 MiB the count is 14 plus 2 for each full
    // 512 MiB: 6655 has 8 full steps and gives 30, 6656 has 9 and gives 32, and 24576 stays at the
    // cap. Less than 2048, negative values included, gives 0.
    const std::pair<int, int> cases[] = {{2047, 0}, {2048, 14}, {2559, 14}, {2560, 16},
                                         {6655, 30}, {6656, 32}, {24576, 32}, {-5, 0}};
    for (const auto& [mib, layers] : cases) {
        EXPECT_EQ(Utils::get_ngl(mib), layers) << mib;
    }
    // A first value of 0 makes the second one count, so 8 GiB gives 32.
    EXPECT_EQ(Utils::compute_ngl_from_cuda_memory({0, 8ull << 30, 0}), 32);
    // A non-zero first value wins over the second: 3 GiB is 3072 MiB, two full steps above 2048,
    // so 14 + 4 = 18.
    EXPECT_EQ(Utils::compute_ngl_from_cuda_memory({3ull << 30, 8ull << 30, 0}), 18);
    EXPECT_EQ(Utils::compute_ngl_from_cuda_memory({0, 0, 0}), 0);
}

TEST(CudaRuntimeFileNames, RecogniseRuntimeLibrariesAndTheirVersions)
{
    const auto toolkit = std::string("C:/Program Files/NVIDIA GPU Computing Toolkit/CUDA/v12.4/bin/x64/cudart64_12.dll");
    const struct {
        std::string path;
        // Unset means the name must be rejected: no digits, a letter after them, another prefix,
        // or a number too large for an int. The two fields below are then not compared.
        std::optional<int> number;
        // Major times 100 plus minor. File number 12 reads as 12.0 and gives 1200, while 92 reads
        // as 9.2 and gives 902. A versioned toolkit directory supplies the minor part, so number
        // 12 under v12.4 gives 1204.
        int version;
        // Lower is better in the ranking: toolkit bin/x64 is 0, toolkit bin 1, toolkit lib 2, a
        // plain location 3 and the PhysX folder 4.
        int location;
    } cases[] = {
        {"CUDART64_12.DLL", 12, 1200, 3},
        {"cudart64_110.dll", 110, 1100, 3},
        {"cudart64_92.dll", 92, 902, 3},
        {"cudart64_101.dll", 101, 1001, 3},
        {"cudart64_12040.dll", 12040, 12040, 3},
        {toolkit, 12, 1204, 0},
        {"C:\\Program Files\\NVIDIA GPU Computing Toolkit\\CUDA\\v11\\bin\\cudart64_110.dll", 110, 1100, 1},
        {"C:/Program Files/NVIDIA GPU Computing Toolkit/CUDA/v11.8/lib/cudart64_110.dll", 110, 1108, 2},
        {"C:/Program Files (x86)/NVIDIA Corporation/PhysX/Common/cudart64_65.dll", 65, 605, 4},
        {"cudart64_.dll", std::nullopt, 0, 0},
        {"cudart64_12a.dll", std::nullopt, 0, 0},
        {"cudart32_12.dll", std::nullopt, 0, 0},
        {"cudart64_99999999999.dll", std::nullopt, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto candidate = Selection::candidate_for_path(c.path, Selection::DirectorySource::RuntimePack);
        // Stops the test on a mismatch, so inside the block below c.number is known to hold a
        // value.
        ASSERT_EQ(candidate.has_value(), c.number.has_value());
        if (candidate) {
            EXPECT_EQ(candidate->file_number, *c.number);
            EXPECT_EQ(candidate->version_code, c.version);
            EXPECT_EQ(candidate->location_class, c.location);
        }
    }
}

TEST(CudaRuntimeFileNames, RankingPrefersSourceThenLocationThenNewerVersions)
{
    using S = Selection::DirectorySource;
    // Dereferences the result directly, so it may only be given paths that candidate_for_path
    // accepts.
    const auto make = [](const std::string& path, S source) { return *Selection::candidate_for_path(path, source); };
    // The input is deliberately out of order. Source weighs most, so version 11 from RuntimePack
    // beats the 12.4 toolkit copy from ApplicationFolder. Within one source location decides next,
    // and with equal locations 12 goes before 11.
    const auto ranked = Selection::rank_candidates({
        make("D:/plain/cudart64_12.dll", S::ApplicationFolder),
        make("D:/plain/cudart64_11.dll", S::RuntimePack),
        make("C:/NVIDIA GPU Computing Toolkit/CUDA/v12.4/bin/x64/cudart64_12.dll", S::ApplicationFolder),
        make("D:/plain/cudart64_12.dll", S::RuntimePack),
    });
    ASSERT_EQ(ranked.size(), 4u);
    EXPECT_EQ(ranked[0].file_number, 12);
    EXPECT_EQ(ranked[0].source, S::RuntimePack);
    EXPECT_EQ(ranked[1].file_number, 11);
    EXPECT_EQ(ranked[2].location_class, 0);
    EXPECT_EQ(ranked[3].location_class, 3);
}

TEST(WindowsCudaProbeStubs, FindNothingOnThisPlatform)
{
    EXPECT_FALSE(WindowsCudaProbe::resolve_backend_directory({}, std::nullopt).has_value());
    EXPECT_FALSE(WindowsCudaProbe::can_select_cuda_backend(WindowsCudaProbe::probe(std::nullopt), true));
    EXPECT_FALSE(WindowsCudaProbe::can_select_cuda_backend(WindowsCudaProbe::probe_driver(), true));
    EXPECT_FALSE(WindowsCudaProbe::best_runtime_library_path().has_value());
    EXPECT_EQ(WindowsCudaProbe::installed_runtime_version_token(), 0);
    // Filled in by hand to show that the selection rule itself can say yes, so the refusals above
    // come from what the probes found. The same result is refused once the second argument is
    // false.
    WindowsCudaProbe::ProbeResult ready;
    ready.status = 1;
    ready.driver_present = ready.runtime_present = ready.backend_present = ready.memory_ok = true;
    ready.device_count = 1;
    EXPECT_TRUE(WindowsCudaProbe::can_select_cuda_backend(ready, true));
    EXPECT_FALSE(WindowsCudaProbe::can_select_cuda_backend(ready, false));
}
