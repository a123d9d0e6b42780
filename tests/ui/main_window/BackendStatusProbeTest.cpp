// The backend probe over the build's CPU runtime with faked device
// registries. Runtime call sites keep the first address they resolve, so the
// resolver is installed before anything resolves and every case runs in a
// process of its own (as ctest runs them).
#include "MainAppTestSupport.hpp"

#include "CapturedLog.hpp"
#include "WaitFor.hpp"
#include "llm/BackendTestHooks.hpp"
#include "llm/UnixGgmlRuntime.hpp"
#include "support/FakeGpuRuntime.hpp"
#include "support/LocalRuntimeSupport.hpp"
#include "ui/main_window/BackendStatusProbe.hpp"

#include <QCoreApplication>
#include <QLabel>

#include <ggml-backend.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>

using namespace tessary::test;

namespace {

using namespace std::chrono_literals;

// What the faked registries do; the fakes read it.
struct ProbeScript {
    // While this is false, a lookup of "CUDA" goes to the real library like every other name.
    bool cuda_registry = false;
    bool hide_device_count = false;
    // Atomic because the test thread changes it while the probe's own thread polls it in
    // fake_dev_count.
    std::atomic<bool> hold_device_count{false};
    std::atomic<bool> device_count_called{false};
};
// TearDown clears only the hold. The other flags keep what a case wrote, so a case counts on
// starting in a fresh process with the defaults above.
ProbeScript& script()
{
    static ProbeScript s;
    return s;
}

// Just the address is used, as a handle that equals no real registry. There is no registry behind
// it, so it must not reach a real ggml function.
char cuda_registry_tag;
ggml_backend_reg_t cuda_registry() { return reinterpret_cast<ggml_backend_reg_t>(&cuda_registry_tag); }

// Fn is a function type, taken with decltype from the ggml declaration, so the pointer gets the
// exact signature. The fakes call the result without a check, so the name has to exist in the
// loaded runtime.
template <typename Fn>
Fn* real(const char* name)
{
    return reinterpret_cast<Fn*>(UnixGgmlRuntime::library_symbol(name));
}
// The same cast for the fake GPU runtime, whose functions answer from the scripted device list
// instead of the library.
template <typename Fn>
Fn* listed(const char* name)
{
    return reinterpret_cast<Fn*>(fake_gpu_runtime_symbol(name));
}

ggml_backend_reg_t fake_reg_by_name(const char* name)
{
    // The comparison is exact and case-sensitive: "CUDA" matches, "cuda" is passed on to the
    // library.
    if (script().cuda_registry && std::strcmp(name, "CUDA") == 0) return cuda_registry();
    return real<decltype(ggml_backend_reg_by_name)>("ggml_backend_reg_by_name")(name);
}
size_t fake_reg_dev_count(ggml_backend_reg_t reg)
{
    // The tag has to be caught before forwarding, since the library would read it as a registry
    // object. One device makes the faked registry count as usable.
    if (reg == cuda_registry()) return 1;
    return real<decltype(ggml_backend_reg_dev_count)>("ggml_backend_reg_dev_count")(reg);
}
size_t fake_dev_count()
{
    // Set before the wait, so a test that sees the flag knows the probe is inside this call and
    // stays there until the hold is released.
    script().device_count_called = true;
    while (script().hold_device_count.load()) std::this_thread::sleep_for(5ms);
    return listed<decltype(ggml_backend_dev_count)>("ggml_backend_dev_count")();
}

// Three answers are possible: a fake's address replaces the function, the absent marker makes it
// look missing from the runtime, and null leaves the real one in place.
void* probe_symbol(const char* name)
{
    if (std::strcmp(name, "ggml_backend_reg_by_name") == 0) return reinterpret_cast<void*>(&fake_reg_by_name);
    if (std::strcmp(name, "ggml_backend_reg_dev_count") == 0) return reinterpret_cast<void*>(&fake_reg_dev_count);
    if (std::strcmp(name, "ggml_backend_dev_count") == 0) {
        // Null would not do here, because it stands for the real function and the probe would find
        // its entry point after all.
        return script().hide_device_count ? TestHooks::absent_runtime_symbol()
                                          : reinterpret_cast<void*>(&fake_dev_count);
    }
    // The device list of FakeRuntimeScript::devices; everything else real.
    for (const char* listed_name : {"ggml_backend_dev_get", "ggml_backend_dev_type", "ggml_backend_dev_name",
                                    "ggml_backend_dev_description", "ggml_backend_dev_backend_reg",
                                    "ggml_backend_reg_name"}) {
        // These functions go together: a device handle from the fake list can be read only by the
        // fake functions, so passing one of them to the library would hand it a foreign pointer.
        if (std::strcmp(name, listed_name) == 0) return fake_gpu_runtime_symbol(name);
    }
    return nullptr;
}

class BackendStatusProbeTest : public MainAppTest {
protected:
    void SetUp() override
    {
        MainAppTest::SetUp();
        // Loading comes before the variables are cleared below. The other way round, the loader's
        // notes would remain and decide the key in place of the case's own values.
        ensure_runtime_loaded();
        TestHooks::set_runtime_symbol_resolver(&probe_symbol);
        // The loader notes its choice in these; each case sets its own.
        for (const char* name : {"TESSARY_GPU_BACKEND", "LLAMA_ARG_DEVICE", "TESSARY_GGML_DIR", "GGML_DISABLE_CUDA"}) {
            env().set(name, std::nullopt);
        }
    }
    void TearDown() override
    {
        // A failed ASSERT can leave a case with the hold still on, and the probe thread would poll
        // for ever. It is released first so that a join during the base teardown can finish.
        script().hold_device_count = false;
        MainAppTest::TearDown();
        TestHooks::reset_runtime_symbol_resolver();
    }

    // The choice goes into the fixture's settings before the window opens, then into the window's
    // own settings object, so both agree when the probe is scheduled.
    MainApp& open_local()
    {
        settings->set_llm_choice(LLMChoice::Local_4b_Qwen35);
        MainApp& w = open();
        w.settings.set_llm_choice(LLMChoice::Local_4b_Qwen35);
        EXPECT_TRUE(w.local_llm_selected);
        return w;
    }
    // Scheduling has to set the running flag before it returns, while the result arrives later
    // during wait_for. The checks are EXPECT because ASSERT cannot be used in a function that
    // returns a value; after a timeout the label's current text is still returned.
    QString probed_text(MainApp& w)
    {
        w.schedule_backend_status_probe();
        EXPECT_TRUE(w.backend_probe_running);
        EXPECT_TRUE(wait_for([&] { return w.backend_probe_done; }, 30s));
        return w.backend_status_label->text();
    }
};

// Calls backend_key directly with a predicate for the registries, so no window, probe thread or
// resolver takes part.
TEST(BackendStatusKeyTest, TheFirstRuleThatNamesABackendWins)
{
    IsolatedEnvironment environment;
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> variables;
        std::vector<std::string> registries;
        const char* key;
    };
    // The rows fix the order: hints, then the runtime folder, then the registries. "wocuda"
    // contains "cuda" yet must give cpu, even with a CUDA registry present. "/x/vulkan-cuda" holds
    // both words and gives vulkan, while "/opt/other" names nothing and falls through to the
    // Vulkan registry.
    const Case cases[] = {
        {"hint with blanks", {{"TESSARY_GPU_BACKEND", " Metal "}}, {"CUDA"}, "metal"},
        {"device hint", {{"LLAMA_ARG_DEVICE", "\tVulkan\n"}}, {}, "vulkan"},
        {"first hint first", {{"TESSARY_GPU_BACKEND", "cpu"}, {"LLAMA_ARG_DEVICE", "cuda"}}, {}, "cpu"},
        {"runtime without CUDA", {{"TESSARY_GGML_DIR", "/opt/tessary/lib/ggml/wocuda"}}, {"CUDA"}, "cpu"},
        {"CUDA runtime", {{"TESSARY_GGML_DIR", "/opt/lib/ggml/CUDA12"}}, {}, "cuda"},
        {"Vulkan runtime", {{"TESSARY_GGML_DIR", "/x/vulkan-cuda"}}, {}, "vulkan"},
        {"folder naming nothing", {{"TESSARY_GGML_DIR", "/opt/other"}}, {"Vulkan"}, "vulkan"},
        {"CUDA registry", {{"GGML_DISABLE_CUDA", "0"}}, {"CUDA", "Vulkan"}, "cuda"},
        {"CUDA disabled", {{"GGML_DISABLE_CUDA", "1"}}, {"CUDA"}, "cpu"},
        {"CUDA disabled by yes", {{"GGML_DISABLE_CUDA", "yes"}}, {"CUDA", "Vulkan"}, "vulkan"},
        {"empty does not disable", {{"GGML_DISABLE_CUDA", ""}}, {"CUDA"}, "cuda"},
        {"MTL", {}, {"MTL"}, "metal"},
        {"nothing", {}, {}, "cpu"},
    };
    for (const Case& c : cases) {
        // The scopes live until the end of the loop body, so the variables hold during this row's
        // backend_key call and do not leak into the next row.
        std::vector<std::unique_ptr<ScopedEnvVar>> vars;
        for (const char* name : {"TESSARY_GPU_BACKEND", "LLAMA_ARG_DEVICE", "TESSARY_GGML_DIR", "GGML_DISABLE_CUDA"}) {
            vars.push_back(std::make_unique<ScopedEnvVar>(name, std::nullopt));
        }
        // Set after the clearing above; a row that sets one variable thus sees the other three
        // unset.
        for (const auto& [name, value] : c.variables) vars.push_back(std::make_unique<ScopedEnvVar>(name, value));
        const auto available = [&c](const std::string& registry) {
            return std::find(c.registries.begin(), c.registries.end(), registry) != c.registries.end();
        };
        EXPECT_EQ(BackendStatusProbe::backend_key(available), c.key) << c.name;
    }
}

TEST_F(BackendStatusProbeTest, TheRealPackGivesACpuLine)
{
    MainApp& w = open_local();
    // Only the start is compared, because the line may go on with a library, as in "CPU with
    // OpenBLAS", depending on the build.
    EXPECT_TRUE(probed_text(w).startsWith("Loaded backend: CPU")) << w.backend_status_label->text().toStdString();
    EXPECT_EQ(w.probed_backend.value_or(""), "cpu");
    EXPECT_EQ(w.backend_status_label->accessibleName(), w.backend_status_label->text());
    EXPECT_EQ(w.backend_status_label->accessibleDescription(), w.backend_status_label->text());
    EXPECT_EQ(w.backend_status_label->toolTip(), w.backend_status_label->text());
    // A window probes once.
    w.backend_probe_done = false;
    // With the done flag cleared by hand, a second probe would show by setting it again; 300 ms
    // without that counts as no probe.
    w.schedule_backend_status_probe();
    EXPECT_FALSE(wait_for([&] { return w.backend_probe_done; }, 300ms));
}

TEST_F(BackendStatusProbeTest, AMetalHintWithAnAccelerateDeviceIsAGpuLine)
{
    // The hint alone selects Metal, after trimming and lowercasing, as the device list holds just
    // a CPU entry. "Accelerate" is picked out of that entry's description.
    env().set("TESSARY_GPU_BACKEND", " Metal ");
    fake_runtime().devices = {FakeDevice{0, "CPU", "CPU", "Apple M2 (Accelerate)"}};
    MainApp& w = open_local();
    EXPECT_EQ(probed_text(w), "Loaded GPU backend: Metal with Accelerate");
}

TEST_F(BackendStatusProbeTest, AnOpenBlasCpuDeviceNamesItsLibrary)
{
    // The key stays cpu although a Vulkan device is listed, since the lookup by name still goes to
    // the CPU build's library. The library name has to come from the last entry, not from the
    // GPU's description.
    fake_runtime().devices = {FakeDevice{1, "Vulkan", "GPU0", "Has OpenBLAS in its name but is a GPU"},
                              FakeDevice{0, "CPU", "CPU", "x86 CPU"}, FakeDevice{3, "BLAS", "BLAS", "OpenBLAS"}};
    MainApp& w = open_local();
    EXPECT_EQ(probed_text(w), "Loaded backend: CPU with OpenBLAS");
}

TEST_F(BackendStatusProbeTest, AFakedCudaRegistryIsUsedUnlessCudaIsDisabled)
{
    script().cuda_registry = true;
    // "0" does not disable CUDA, so the registry counts. The device description names no library,
    // which gives "with CPU" in the GPU line.
    env().set("GGML_DISABLE_CUDA", "0");
    fake_runtime().devices = {FakeDevice{0, "CPU", "CPU", "x86 CPU"}};
    MainApp& w = open_local();
    EXPECT_EQ(probed_text(w), "Loaded GPU backend: CUDA with CPU");
    EXPECT_EQ(w.probed_backend.value_or(""), "cuda");
}

TEST_F(BackendStatusProbeTest, DisabledCudaLeavesTheCpu)
{
    script().cuda_registry = true;
    // The registry is still found by name here; the variable alone turns the expected line from
    // CUDA to CPU.
    env().set("GGML_DISABLE_CUDA", "yes");
    fake_runtime().devices = {FakeDevice{0, "CPU", "CPU", "x86 CPU"}};
    MainApp& w = open_local();
    EXPECT_EQ(probed_text(w), "Loaded backend: CPU");
}

TEST_F(BackendStatusProbeTest, AMissingEntryPointLeavesTheKeyWithoutALibrary)
{
    // The hint supplies the key without any registry, so the missing function costs just the
    // library part of the line, and the log names the symbol.
    script().hide_device_count = true;
    env().set("TESSARY_GPU_BACKEND", "cpu");
    CapturedLog log;
    MainApp& w = open_local();
    EXPECT_EQ(probed_text(w), "Loaded backend: CPU");
    EXPECT_TRUE(log.contains("Local backend API unavailable: ggml_backend_dev_count")) << log.text();
}

TEST_F(BackendStatusProbeTest, TheLabelSaysCheckingUntilTheResultAndAShutdownReportsNothing)
{
    env().set("TESSARY_GPU_BACKEND", "cpu");
    script().hold_device_count = true;
    {
        MainApp& w = open_local();
        w.schedule_backend_status_probe();
        ASSERT_TRUE(wait_for([] { return script().device_count_called.load(); }));
        // Delivers whatever is queued for the window, so the unchanged label shows that no result
        // exists yet, not that one is waiting.
        QCoreApplication::processEvents();
        EXPECT_EQ(w.backend_status_label->text(), "Checking local backend...");
        script().hold_device_count = false;
        ASSERT_TRUE(wait_for([&] { return w.backend_probe_done; }));
        EXPECT_EQ(w.backend_status_label->text(), "Loaded backend: CPU");
    }
    // Without this reset the wait below would succeed at once on the first window's call, and
    // shutdown could run before the second probe reached the hold.
    script().device_count_called = false;
    script().hold_device_count = true;
    MainApp& w = open_local();
    w.schedule_backend_status_probe();
    ASSERT_TRUE(wait_for([] { return script().device_count_called.load(); }));
    // The probe is still held here and is released on the next line, so shutdown must return
    // without waiting for the thread; a join inside it would hang the test.
    w.shutdown();
    script().hold_device_count = false;
    // Joining first means that anything the thread posted is already queued when the events are
    // processed, so a late result would show up in the checks below.
    w.backend_probe_thread.join();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.backend_probe_done);
    EXPECT_EQ(w.backend_status_label->text(), "Checking local backend...");
}

TEST_F(BackendStatusProbeTest, ARemoteChoiceStartsNoProbe)
{
    settings->set_llm_choice(LLMChoice::Remote_OpenAI);
    MainApp& w = open();
    w.settings.set_llm_choice(LLMChoice::Remote_OpenAI);
    w.local_llm_selected = false;
    w.schedule_backend_status_probe();
    EXPECT_FALSE(w.backend_probe_running);
    // A thread that is not joinable was never started, which is stronger than a running flag that
    // could have been cleared again.
    EXPECT_FALSE(w.backend_probe_thread.joinable());
    w.refresh_backend_status_label();
    EXPECT_EQ(w.backend_status_label->text(), "Loaded backend: OpenAI API");
}

} // namespace
