// The benchmark on this machine's real CPU runtime pack.

#include "ui/benchmark/BenchmarkModelPlan.hpp"
#include "ui/benchmark/BenchmarkProbe.hpp"
#include "ui/benchmark/BenchmarkRunEnvironment.hpp"
#include "ui/benchmark/BenchmarkTestHooks.hpp"
#include "ui/benchmark/BenchmarkTextChecks.hpp"

#include "IsolatedTest.hpp"
#include "TinyModel.hpp"
#include "support/LocalRuntimeSupport.hpp"

#include "config/Utils.hpp"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include <atomic>

using namespace SuitabilityBenchmark;
using namespace tessary::test;

namespace {

// Runs the probe and the text checks against a really loaded runtime and a tiny model file.
// Timings and even step success depend on the machine, so the tests check the shape of the log,
// the backend named and the restored environment rather than exact seconds.
class BenchmarkRuntimeTest : public IsolatedTest {
protected:
    static void SetUpTestSuite() { ensure_runtime_loaded(); }
    void TearDown() override
    {
        // One test installs a factory that captures its local variables by reference; left in
        // place, it would refer to variables that no longer exist.
        BenchmarkTestHooks::reset_text_client_factory();
        IsolatedTest::TearDown();
    }

    // The four variables as the worker sets them for a pair on this backend.
    EnvSnapshot pair_environment(const std::string& backend)
    {
        const bool cpu = backend == "cpu";
        env().set("TESSARY_GPU_BACKEND", backend);
        env().set("LLAMA_ARG_DEVICE", backend);
        env().set("GGML_DISABLE_CUDA", cpu ? std::optional<std::string>("1") : std::nullopt);
        env().set("TESSARY_VISUAL_USE_GPU", cpu ? "0" : "1");
        // Captured after the four variables are set, so the snapshot serves both as the
        // environment handed to the run and as the state expected afterwards.
        return EnvSnapshot::capture(kBenchmarkEnvKeys);
    }

    static std::vector<LocalModel> tiny() { return {LocalModel{"Custom: tiny", TinyModel::path(), LLMChoice::Custom}}; }

    static void expect_environment(const EnvSnapshot& expected)
    {
        const EnvSnapshot now = EnvSnapshot::capture(kBenchmarkEnvKeys);
        // Entries are compared by position, which works because both snapshots were captured with
        // the same key list.
        for (std::size_t i = 0; i < now.entries.size(); ++i) {
            EXPECT_EQ(now.entries[i].value, expected.entries[i].value) << now.entries[i].name;
        }
    }

    // Checks that `log` holds, from `at` on, one step's account; returns the
    // index after it.
    static qsizetype expect_account(const QStringList& log, qsizetype at, const QString& title)
    {
        // QStringList::value() gives an empty string past the end, so a log that is too short
        // fails the expectation instead of stopping the program. Both outcomes are accepted,
        // because the tiny model need not answer usefully.
        EXPECT_TRUE(QRegularExpression("^" + title + ": (done|failed)$").match(log.value(at)).hasMatch()) << log.value(at).toStdString();
        const QString prefixes[] = {"    Warm-up: <span", "    Init: <span", "    Per-item (median of 3): <span",
                                    "    Per-item runs: <span"};
        for (const QString& prefix : prefixes) {
            ++at;
            EXPECT_TRUE(log.value(at).startsWith(prefix)) << log.value(at).toStdString();
        }
        ++at;
        // The details line is optional. An account therefore takes six lines, or seven with it,
        // and the caller has to go on from the returned index.
        if (log.value(at).startsWith("Details: ")) ++at;
        EXPECT_EQ(log.value(at).toStdString(), "Backend used: CPU");
        return at + 1;
    }
};

} // namespace

TEST_F(BenchmarkRuntimeTest, TheProbeSeesOnlyTheCpu)
{
    env().set("TESSARY_GPU_BACKEND", "");
    QStringList lines;
    const auto [info, backend_override] = probe_system([&](const QString& line) { lines << line; });
    // Nothing about another platform's backend on a computer without it.
    ASSERT_EQ(lines.size(), 2) << lines.join("\n").toStdString();
    EXPECT_TRUE(lines[0].startsWith("CPU threads detected: "));
    // The prefix "CPU threads detected: " is 22 characters long. toInt() gives 0 for text that is
    // no number, so this also catches a malformed count.
    EXPECT_GE(lines[0].mid(22).toInt(), 1);
    EXPECT_EQ(lines[1], "GPU backends available: none");
    EXPECT_EQ(backend_override, "");
    // The probe has to leave the variable as it found it.
    EXPECT_EQ(Utils::getenv_utf8("TESSARY_GPU_BACKEND"), std::optional<std::string>(""));
    EXPECT_FALSE(info.metal_available);
    EXPECT_FALSE(info.vulkan_available);
    EXPECT_FALSE(info.cuda_available);
    EXPECT_FALSE(is_backend_available("Metal"));
    EXPECT_TRUE(is_backend_available("CPU"));

    // Asking for all backends and asking for the automatic choice both come down to the CPU when
    // the probe found no GPU.
    EXPECT_EQ(backend_plan("all", info, ""), (std::vector<std::string>{"cpu"}));
    EXPECT_EQ(backend_plan("auto", info, backend_override), (std::vector<std::string>{"cpu"}));
}

TEST_F(BenchmarkRuntimeTest, TheTinyModelRunsBothStepsOnTheCpu)
{
    const EnvSnapshot environment = pair_environment("cpu");
    const auto temp = env().make_dir("run");
    QStringList log;
    const auto add = [&](const QString& line) { log << line; };
    // The same function takes plain and rich lines, so the log holds both kinds in the order they
    // were sent.
    const auto outcome = run_text_model_checks(tiny(), temp, environment, BenchmarkBackendInfo{}, add, add, nullptr, "cpu");

    ASSERT_EQ(outcome.models.size(), 1u) << log.join("\n").toStdString();
    EXPECT_EQ(outcome.models[0].label, "Custom: tiny");
    // Three opening lines plus two accounts of at least six lines each make 15.
    ASSERT_GE(log.size(), 15) << log.join("\n").toStdString();
    EXPECT_EQ(log[0], "Local model: <b>Custom: tiny</b>");
    EXPECT_EQ(log[1], "    Measuring categorization (warm-up + 4 run(s))...");
    EXPECT_EQ(log[2], "    Measuring document analysis (warm-up + 4 run(s))...");
    qsizetype at = expect_account(log, 3, "Categorization");
    at = expect_account(log, at, "Document analysis");
    // Nothing may follow the second account.
    EXPECT_EQ(at, log.size()) << log.join("\n").toStdString();
    expect_environment(environment);
}

TEST_F(BenchmarkRuntimeTest, AMetalRequestFailsCleanlyOnThisMachine)
{
    const EnvSnapshot environment = pair_environment("metal");
    QStringList log;
    // Without a rich log the model's title goes to the plain one, hence no bold tags in the
    // expected lines.
    const auto outcome = run_text_model_checks(tiny(), env().make_dir("run"), environment, BenchmarkBackendInfo{},
                                               [&](const QString& line) { log << line; }, nullptr, nullptr, "metal");
    // A model that cannot be loaded gets no entry in the results; the reason is carried by detail
    // and the log.
    EXPECT_TRUE(outcome.models.empty());
    EXPECT_FALSE(outcome.categorization_ok);
    EXPECT_EQ(outcome.detail, "Requested backend metal cannot run this model with the current GPU settings.");
    EXPECT_EQ(log, (QStringList{"Local model: Custom: tiny",
                                "Model failed to load: Requested backend metal cannot run this model with the current "
                                "GPU settings."}));
    expect_environment(environment);
}

TEST_F(BenchmarkRuntimeTest, AStopReachesTheClientThroughItsStopCheck)
{
    const EnvSnapshot environment = pair_environment("cpu");
    // Asked once before the model and once by the factory below; from the
    // third question on (the client's own polls inside its first request) it
    // asks to stop.
    std::atomic<int> questions{0};
    bool check_followed = false;
    BenchmarkTestHooks::set_text_client_factory(
        [&](const std::string& path, const LocalLLMClient::Options& options,
            std::function<void(LocalLLMClient::Status)> sink) -> std::unique_ptr<ILLMClient> {
            // This is the second question: the counter reaches 2, and 2 > 2 is false, so the check
            // must exist and answer "go on". The result shows that the options carry the caller's
            // own stop function.
            check_followed = options.stop_check && !options.stop_check();
            // A real client is built here, not a fake, because the test is about its own polling
            // during a request.
            auto client = std::make_unique<LocalLLMClient>(path, nullptr, options);
            client->set_status_callback(std::move(sink));
            return client;
        });
    QStringList log;
    const auto outcome = run_text_model_checks(
        tiny(), env().make_dir("run"), environment, BenchmarkBackendInfo{},
        [&](const QString& line) { log << line; }, nullptr, [&] { return ++questions > 2; }, "cpu");
    EXPECT_TRUE(check_followed);
    EXPECT_TRUE(outcome.models.empty());
    // The step was announced but no account follows, so a stopped measurement is dropped and not
    // reported as a failure.
    EXPECT_EQ(log.last(), "    Measuring categorization (warm-up + 4 run(s))...");
    expect_environment(environment);
}
