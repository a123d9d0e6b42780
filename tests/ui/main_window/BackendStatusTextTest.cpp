/*
 * Checks the wording of the backend status line as a plain function of its inputs, with no window,
 * runtime or probe thread. A table pairs each set of inputs with the expected text, and one loop
 * composes and compares them. Rows about a probe's result come from a small helper, while the
 * others spell out their flags by position.
 */
#include "ui/main_window/BackendStatusText.hpp"

#include <gtest/gtest.h>

namespace {

using Inputs = BackendStatusText::Inputs;

struct Case {
    const char* name;
    Inputs inputs;
    const char* expected;
};

// Builds the rows for a local model with a loaded runtime, where just the probe's state and result
// vary. The trailing flag that the queued row sets is left at its default.
Inputs local(bool probe_done, std::optional<std::string> backend = {}, std::optional<std::string> library = {})
{
    return Inputs{LLMChoice::Local_4b_Qwen35, true, true, false, probe_done, std::move(backend), std::move(library)};
}

TEST(BackendStatusTextTest, EachStateHasItsText)
{
    // The "probe running" row already carries "metal" and "Accelerate" and must still read as
    // checking, so a key counts only once the probe is done. The Gemini row has no runtime and
    // still names its API.
    const Case cases[] = {
        {"local, runtime installed but not loaded",
         {LLMChoice::Local_7b, true, false, true, false, {}, {}},
         "Backend installed. Restart Tessary to use local models."},
        {"local, no runtime", {LLMChoice::Local_7b, true, false, false, false, {}, {}},
         "Local backends are not installed."},
        {"local, the pack queued for the next start", {LLMChoice::Local_7b, true, false, false, false, {}, {}, true},
         "The local backend is queued and installs at the next start."},
        {"custom API", {LLMChoice::Remote_Custom, false, true, false, false, {}, {}}, "Loaded backend: Custom API"},
        {"Gemini", {LLMChoice::Remote_Gemini, false, false, false, false, {}, {}}, "Loaded backend: Gemini API"},
        {"OpenAI", {LLMChoice::Remote_OpenAI, false, true, false, true, {}, {}}, "Loaded backend: OpenAI API"},
        {"not local, no remote choice", {LLMChoice::Local_7b, false, true, false, false, {}, {}},
         "Loaded backend: Remote API"},
        {"probe running", local(false, "metal", "Accelerate"), "Checking local backend..."},
        {"metal with Accelerate", local(true, "metal", "Accelerate"), "Loaded GPU backend: Metal with Accelerate"},
        {"mtl is Metal", local(true, "mtl", {}), "Loaded GPU backend: Metal with CPU"},
        {"cuda", local(true, "cuda", "OpenBLAS"), "Loaded GPU backend: CUDA with OpenBLAS"},
        {"vulkan", local(true, "vulkan", std::string()), "Loaded GPU backend: Vulkan with CPU"},
        {"cpu without library", local(true, "cpu", {}), "Loaded backend: CPU"},
        {"cpu with OpenBLAS", local(true, "cpu", "OpenBLAS"), "Loaded backend: CPU with OpenBLAS"},
        {"library spelled cpu", local(true, "cpu", "cpu"), "Loaded backend: CPU"},
        {"no key reads as cpu", local(true, {}, "BLIS"), "Loaded backend: CPU with BLIS"},
        {"an unknown hint is a CPU backend", local(true, "rocm", {}), "Loaded backend: CPU"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BackendStatusText::compose(c.inputs), QString::fromUtf8(c.expected)) << c.name;
    }
}

} // namespace
