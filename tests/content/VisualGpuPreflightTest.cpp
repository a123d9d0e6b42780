// The GPU preflight's child process: its time-out, environment, arguments,
// and how each way it can end becomes the factory's message.

#include "IsolatedTest.hpp"

#include "config/Utils.hpp"
#include "content/VisualGpuPreflight.hpp"

#include <fstream>
#include <stdexcept>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

class VisualGpuPreflightTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        // Unset first, so that values from the shell running the tests can't change a result.
        for (const char* name : {"TESSARY_VISUAL_GPU_PREFLIGHT", "TESSARY_VISUAL_SKIP_GPU_PREFLIGHT",
                                 "TESSARY_VISUAL_GPU_PREFLIGHT_TIMEOUT_MS", "TESSARY_VISUAL_REQUIRED_BACKEND"}) {
            env().set(name, std::nullopt);
        }
    }
    void TearDown() override
    {
        // The replacement outlives the test object, so it has to be undone or the next test would
        // start this test's script.
        VisualGpuPreflight::replace_executable_for_tests(std::nullopt);
        IsolatedTest::TearDown();
    }

    // A stand-in for the program's probe mode.
    void use_child(const std::string& body)
    {
        const fs::path script = env().make_dir("bin") / "probe";
        // The temporary stream closes at the end of the statement, so the script is complete on
        // disk before it is run.
        std::ofstream(script) << "#!/bin/sh\n" << body << "\n";
        // Without the execute permission the script couldn't be started as a program.
        fs::permissions(script, fs::perms::owner_all);
        VisualGpuPreflight::replace_executable_for_tests(Utils::path_to_utf8(script));
    }

    // Turns the outcome of a run into text that can be compared: the exception's message, or
    // "<passed>" if nothing was thrown. Other exception types pass through and fail the test.
    static std::string failure(const std::string& model_id, const std::string& required = {})
    {
        try {
            VisualGpuPreflight::run(model_id, required);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "<passed>";
    }
};

} // namespace

// Two ranges apply. Whole numbers from 1 to 300000 are accepted and then clamped to 5000 to
// 120000, so 1000 gives 5000 and 300000 gives 120000. Anything else, such as 300001, 0 or
// "45000ms", gives the default of 30000.
TEST_F(VisualGpuPreflightTest, TimeoutIsClampedOrDefaulted)
{
    const std::pair<std::optional<std::string>, int> cases[] = {
        {"1000", 5000},   {"45000", 45000}, {"200000", 120000}, {"300000", 120000}, {"300001", 30000},
        {"0", 30000},     {"-5", 30000},    {"45000ms", 30000}, {"", 30000},        {std::nullopt, 30000},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value.value_or("<unset>"));
        env().set("TESSARY_VISUAL_GPU_PREFLIGHT_TIMEOUT_MS", value);
        EXPECT_EQ(VisualGpuPreflight::timeout_ms(), expected);
    }
}

// A readable first variable decides alone, so "yes" beats a skip of "1". An unreadable one such as
// "maybe" counts as unset and leaves the choice to the second; with neither, the preflight is
// wanted. Case doesn't matter.
TEST_F(VisualGpuPreflightTest, TheFirstVariableForcesTheSecondSkips)
{
    struct Case {
        std::optional<std::string> force;
        std::optional<std::string> skip;
        bool expected;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, true}, {"0", std::nullopt, false}, {"yes", "1", true},
        {"maybe", "1", false},              {"maybe", std::nullopt, true}, {std::nullopt, "TRUE", false},
        {std::nullopt, "off", true},        {"Off", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.force.value_or("<unset>") + " / " + c.skip.value_or("<unset>"));
        env().set("TESSARY_VISUAL_GPU_PREFLIGHT", c.force);
        env().set("TESSARY_VISUAL_SKIP_GPU_PREFLIGHT", c.skip);
        EXPECT_EQ(VisualGpuPreflight::wanted(), c.expected);
    }
}

// The code is taken as 32 unsigned bits, so -1 becomes 0xFFFFFFFF. Digits are upper case without
// leading zeros.
TEST_F(VisualGpuPreflightTest, ExitCodesAreWrittenAsUnsignedHex)
{
    EXPECT_EQ(VisualGpuPreflight::describe_exit_code(-1), "0xFFFFFFFF");
    EXPECT_EQ(VisualGpuPreflight::describe_exit_code(255), "0xFF");
    EXPECT_EQ(VisualGpuPreflight::describe_exit_code(1), "0x1");
    EXPECT_EQ(VisualGpuPreflight::describe_exit_code(0), "0x0");
}

TEST_F(VisualGpuPreflightTest, EachEndOfTheChildBecomesItsMessage)
{
    use_child("exit 0");
    EXPECT_EQ(failure("custom:x"), "<passed>");

    // Without output the message falls back to the exit code.
    use_child("exit 3");
    EXPECT_EQ(failure("custom:x"), "Visual GPU preflight failed with exit code 3");

    // Standard output is used, trimmed, when standard error is empty; the next child writes to
    // both, and standard error wins.
    use_child("echo '  only on standard output  '; exit 2");
    EXPECT_EQ(failure("custom:x"), "only on standard output");

    use_child("echo 'on standard output' ; echo ' Failed to load visual text model at /m.gguf ' >&2; exit 1");
    EXPECT_EQ(failure("custom:x"), "Failed to load visual text model at /m.gguf");

    // $$ is the shell's own process id, so the child itself dies from the signal instead of
    // exiting with a code. Its error output is then added after the crash text.
    use_child("echo 'CUDA error out of memory' >&2; kill -SEGV $$");
    const std::string crashed = failure("custom:x");
    EXPECT_TRUE(crashed.starts_with("Visual GPU preflight crashed (exit code 0x")) << crashed;
    EXPECT_TRUE(crashed.ends_with("): CUDA error out of memory")) << crashed;

    // For a child ended by a signal the number shown is the signal's, 9 for KILL.
    use_child("kill -KILL $$");
    EXPECT_EQ(failure("custom:x"), "Visual GPU preflight crashed (exit code 0x9)");
}

TEST_F(VisualGpuPreflightTest, ChildGetsTheProbeArgumentAndItsEnvironment)
{
    env().set("TESSARY_VISUAL_GPU_PREFLIGHT", "1");
    env().set("TESSARY_VISUAL_USE_GPU", "0");
    // The child reports what it received on standard error and exits with 1, so failure() brings
    // the text back. The form ${NAME-unset} prints "unset" only for a variable that doesn't exist,
    // which tells a removed variable from an empty one.
    use_child("echo \"args=$# $1 skip=$TESSARY_VISUAL_SKIP_GPU_PREFLIGHT use=$TESSARY_VISUAL_USE_GPU "
              "force=${TESSARY_VISUAL_GPU_PREFLIGHT-unset} required=${TESSARY_VISUAL_REQUIRED_BACKEND-unset}\" >&2; "
              "exit 1");
    // The force variable has to be removed as well as skip being set, since a forced value would
    // win over the skip. USE_GPU becomes 1 although the parent has 0.
    EXPECT_EQ(failure("custom:llm_7", "vulkan"),
              "args=1 --visual-gpu-probe=custom:llm_7 skip=1 use=1 force=unset required=vulkan");
    // An empty model id leaves off the equals sign, and an empty backend leaves its variable
    // unset.
    EXPECT_EQ(failure("", ""), "args=1 --visual-gpu-probe skip=1 use=1 force=unset required=unset");
    // The parent's own environment is left as it was.
    EXPECT_EQ(Utils::getenv_utf8("TESSARY_VISUAL_USE_GPU"), "0");
    EXPECT_EQ(Utils::getenv_utf8("TESSARY_VISUAL_GPU_PREFLIGHT"), "1");
}

TEST_F(VisualGpuPreflightTest, AHangingChildIsKilledAfterTheTimeout)
{
    // Clamped up to 5000, so this test runs for about five seconds.
    env().set("TESSARY_VISUAL_GPU_PREFLIGHT_TIMEOUT_MS", "1");
    // With exec the shell turns into sleep, so the kill reaches the sleeping process itself and
    // none is left behind.
    use_child("exec sleep 60");
    EXPECT_EQ(failure("qwen3.5-4b"), "Visual GPU preflight timed out.");
}

TEST_F(VisualGpuPreflightTest, AChildThatCannotStartIsReported)
{
    // A path with no file behind it gives a message of its own, distinct from those for a child
    // that ran and failed.
    VisualGpuPreflight::replace_executable_for_tests(Utils::path_to_utf8(env().root() / "no-such-program"));
    EXPECT_EQ(failure("qwen3.5-4b"), "Visual GPU preflight subprocess did not start.");
}
