// GPU paths of the local client on a machine without a GPU: a fake Metal
// backend and scripted failures stand in for the runtime's own entry points.

#include "IsolatedTest.hpp"
#include "TinyModel.hpp"
#include "support/FakeGpuRuntime.hpp"
#include "support/LocalRuntimeSupport.hpp"

#include "config/Utils.hpp"
#include "llm/ChatCompletionCancelled.hpp"
#include "llm/LocalLLMClient.hpp"

#include <atomic>

using namespace tessary::test;

namespace {

constexpr auto kFile = static_cast<FileType>(0);

// A fixed seed and a cap of 8 tokens keep the answers short and repeatable; these tests look at
// loads, decodes and contexts, not at the text.
LocalLLMClient::Options seeded()
{
    LocalInferenceOptions inference;
    inference.seed = 99;
    inference.threads = 2;
    inference.output_tokens = 8;
    LocalLLMClient::Options options;
    options.inference_options = inference;
    return options;
}

class LocalLLMGpuFallbackTest : public IsolatedTest {
protected:
    static void SetUpTestSuite()
    {
        // Before anything resolves an entry point: call sites keep what they get.
        install_fake_gpu_runtime();
        ensure_runtime_loaded();
    }

    void SetUp() override
    {
        // The base class goes first, so that the variables removed below stay removed whatever its
        // set-up does to them.
        IsolatedTest::SetUp();
        // The script is shared by the whole suite. A fresh one clears the failures still pending
        // and the recorded calls of the previous test.
        fake_runtime() = FakeRuntimeScript{};
        // A machine that asks for no device in particular: the GPU is tried first.
        env().set("TESSARY_GPU_BACKEND", std::nullopt);
        env().set("LLAMA_ARG_DEVICE", std::nullopt);
        env().set("GGML_DISABLE_CUDA", std::nullopt);
        env().set("TESSARY_N_GPU_LAYERS", std::nullopt);
        env().set("LLAMA_CPP_N_GPU_LAYERS", std::nullopt);
    }

    static std::string model() { return Utils::path_to_utf8(TinyModel::path(TinyModel::ChatTemplate::With)); }
};

} // namespace

TEST_F(LocalLLMGpuFallbackTest, AFailingGpuLoadBacksOffThenMovesToTheCpu)
{
    // Must be set before the client exists, because the model is loaded in the constructor.
    fake_runtime().fail_gpu_loads = true;
    RuntimeLog log;
    std::vector<std::string> reasons;
    // The callback is asked before the move to the CPU. Returning true agrees to it, and the
    // reason it was given is kept for the check below.
    LocalLLMClient client(model(), [&](const std::string& reason) {
        reasons.push_back(reason);
        return true;
    }, seeded());

    EXPECT_TRUE(log.contains("Metal device 'Fake Metal' total 16384.0 MiB, free 10240.0 MiB -> n_gpu_layers=2"))
        << log.text();
    // The fake device's memory leads to 2 layers; that load fails, the retry with 1 fails too, and
    // 0 layers is the CPU load that works.
    EXPECT_EQ(fake_runtime().load_layers, (std::vector<int>{2, 1, 0}));
    const auto ladder = log.position("Failed to load model with n_gpu_layers=2; retrying with n_gpu_layers=1.");
    const auto cpu = log.position("Failed to load model with GPU backend; retrying on CPU.");
    ASSERT_NE(ladder, std::string::npos) << log.text();
    ASSERT_NE(cpu, std::string::npos) << log.text();
    // The smaller layer count has to be tried before the GPU is given up, so the order of the two
    // log lines matters as well as their presence.
    EXPECT_LT(ladder, cpu);
    EXPECT_EQ(reasons, (std::vector<std::string>{"model load failure"}));
    EXPECT_EQ(client.loaded_gpu_layers(), 0);
    // The variables the fallback set are back as they were.
    EXPECT_FALSE(Utils::getenv_utf8("TESSARY_GPU_BACKEND").has_value());
    EXPECT_FALSE(Utils::getenv_utf8("LLAMA_ARG_DEVICE").has_value());

    // The status raised during construction waits for the host's callback.
    std::vector<LocalLLMClient::Status> statuses;
    // Setting an empty callback must not use up the waiting status: the real callback set next
    // still receives it, exactly once.
    client.set_status_callback(nullptr);
    client.set_status_callback([&](LocalLLMClient::Status s) { statuses.push_back(s); });
    EXPECT_EQ(statuses, (std::vector<LocalLLMClient::Status>{LocalLLMClient::Status::GpuBackendFailed}));
    EXPECT_NO_THROW(client.complete_prompt("Hello", 4));
}

TEST_F(LocalLLMGpuFallbackTest, ADeclinedFallbackEndsConstruction)
{
    fake_runtime().fail_gpu_loads = true;
    RuntimeLog log;
    try {
        LocalLLMClient client(model(), [](const std::string&) { return false; }, seeded());
        FAIL() << "constructed";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "GPU backend failed to initialize and CPU fallback was declined.");
    }
    EXPECT_TRUE(log.contains("GPU fallback declined: model load failure"));
    EXPECT_TRUE(log.contains("GPU fallback declined during model load; aborting."));
    // No 0 at the end: once the callback has declined, the CPU load is not even tried.
    EXPECT_EQ(fake_runtime().load_layers, (std::vector<int>{2, 1}));
    // The variable is absent again although the constructor threw and no destructor of the client
    // ran.
    EXPECT_FALSE(Utils::getenv_utf8("TESSARY_GPU_BACKEND").has_value());
}

TEST_F(LocalLLMGpuFallbackTest, AnExplicitLayerCountGoesStraightToTheCpu)
{
    fake_runtime().fail_gpu_loads = true;
    env().set("TESSARY_N_GPU_LAYERS", "20");
    LocalLLMClient client(model(), nullptr, seeded());
    // A count chosen by the user is not stepped down: 20 fails and the next load is the CPU's.
    // With no callback to ask, the fallback simply goes ahead.
    EXPECT_EQ(fake_runtime().load_layers, (std::vector<int>{20, 0}));

    // Zero layers is a CPU request: a failing load is final, nobody is asked.
    fake_runtime() = FakeRuntimeScript{};
    fake_runtime().fail_gpu_loads = true;
    env().set("TESSARY_N_GPU_LAYERS", "0");
    bool asked = false;
    // The assignment yields true, so the lambda would record the question and agree to it in one
    // step. The fresh script above also emptied load_layers, which leaves this client's loads
    // alone in the list.
    LocalLLMClient cpu(model(), [&](const std::string&) { return asked = true; }, seeded());
    EXPECT_EQ(fake_runtime().load_layers, (std::vector<int>{0}));
    EXPECT_FALSE(asked);
}

TEST_F(LocalLLMGpuFallbackTest, ADecodeFailureOnTheGpuIsRetriedOnTheCpu)
{
    RuntimeLog log;
    LocalLLMClient client(model(), nullptr, seeded());
    // Without layers on the GPU the failure below would take the CPU path, and the test would
    // prove nothing about the retry.
    ASSERT_EQ(client.loaded_gpu_layers(), 2);
    std::vector<LocalLLMClient::Status> statuses;
    client.set_status_callback([&](LocalLLMClient::Status s) { statuses.push_back(s); });

    // One failure only: the GPU's decode uses it up and the repeat on the CPU goes through.
    fake_runtime().fail_decodes = 1;
    EXPECT_NO_THROW(client.complete_prompt("Hello there", 4));
    EXPECT_TRUE(log.contains("LLM generation failed on GPU (llama_decode failed with status 1 during prompt "
                             "evaluation); retrying on CPU."))
        << log.text();
    EXPECT_EQ(client.loaded_gpu_layers(), 0);
    // Moving to the CPU takes more than a model without GPU layers: the context parameters must
    // stop asking for the key-value cache to be offloaded too.
    EXPECT_FALSE(client.context_params().offload_kqv);
    // The callback is already in place this time, so the status arrives during the request instead
    // of waiting.
    EXPECT_EQ(statuses, (std::vector<LocalLLMClient::Status>{LocalLLMClient::Status::GpuBackendFailed}));
}

TEST_F(LocalLLMGpuFallbackTest, ADecodeFailureOnTheCpuIsAnErrorNotAnAnswer)
{
    // Starting on the CPU leaves nothing to fall back to, so a failed decode must reach the
    // caller, and the callback must not be asked.
    env().set("TESSARY_GPU_BACKEND", "cpu");
    RuntimeLog log;
    bool asked = false;
    LocalLLMClient client(model(), [&](const std::string&) { return asked = true; }, seeded());
    fake_runtime().fail_decodes = 1;
    try {
        client.complete_prompt("Hello there", 4);
        FAIL() << "a failed decode returned an answer";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "llama_decode failed with status 1 during prompt evaluation");
    }
    EXPECT_TRUE(log.contains("LLM generation failed: llama_decode failed with status 1 during prompt evaluation"));
    EXPECT_FALSE(asked);

    // A failure while sampling is an error too: the prompt (one chunk) goes
    // through, the first sampled token fails.
    fake_runtime() = FakeRuntimeScript{};
    // One decode passes and the next fails, which moves the fault from the prompt to the first
    // generated token; the message then says "during generation" and not "during prompt
    // evaluation".
    fake_runtime().pass_decodes = 1;
    fake_runtime().fail_decodes = 1;
    try {
        client.complete_prompt("Hi", 4);
        FAIL() << "a failed decode returned an answer";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "llama_decode failed with status 1 during generation");
    }
}

TEST_F(LocalLLMGpuFallbackTest, ContextCreationWalksDownTheLadderAndKeepsWhatWorked)
{
    RuntimeLog log;
    env().set("TESSARY_GPU_BACKEND", "cpu");
    LocalLLMClient client(model(), nullptr, seeded());
    fake_runtime().fail_context_inits = 2; // (2048, 2048) and (2048, 1024) fail
    EXPECT_NO_THROW(client.complete_prompt("Hello", 4));
    EXPECT_TRUE(log.contains("Failed to initialize llama context (n_ctx=2048, n_batch=2048); retrying with smaller "
                             "buffers"));
    EXPECT_TRUE(log.contains("Retrying llama context init with n_ctx=2048, n_batch=512"));
    EXPECT_EQ(client.context_params().n_ctx, 2048u);
    // The third pair, 2048 with a batch of 512, is the first to work. It stays in the client's
    // parameters, so a later request starts from a size known to work, and the context itself has
    // not shrunk.
    EXPECT_EQ(client.context_params().n_batch, 512u);

    // On the CPU a context that never comes gives an empty answer, without a fallback.
    fake_runtime().fail_context_inits = 100;
    // A context that cannot be made gives empty text on the CPU, unlike a failed decode, which
    // throws.
    EXPECT_EQ(client.complete_prompt("Hello", 4), "");
    EXPECT_TRUE(log.contains("Failed to initialize llama context"));
    fake_runtime().fail_context_inits = 0;
}

TEST_F(LocalLLMGpuFallbackTest, AContextThatFailsOnTheGpuIsRetriedOnTheCpu)
{
    RuntimeLog log;
    std::vector<std::string> reasons;
    LocalLLMClient client(model(), [&](const std::string& r) {
        reasons.push_back(r);
        return true;
    }, seeded());
    ASSERT_EQ(client.loaded_gpu_layers(), 2);
    // Six failures use up every attempt on the GPU, so the next one, made after the reload on the
    // CPU, is the first that can succeed.
    fake_runtime().fail_context_inits = 6; // the first try and all five ladder pairs of 2048
    EXPECT_NO_THROW(client.complete_prompt("Hello", 4));
    EXPECT_TRUE(log.contains("Context init failed on GPU; reloading model on CPU and retrying."));
    // The reason names the stage that failed, so the host can tell this question from the one
    // about a model load.
    EXPECT_EQ(reasons, (std::vector<std::string>{"context initialization failure"}));
    EXPECT_EQ(client.loaded_gpu_layers(), 0);
    EXPECT_GT(client.last_context_size(), 0);

    // Construction succeeds although the callback always declines: the model loads on the GPU, and
    // the question comes up only when a request needs a context.
    LocalLLMClient declined(model(), [](const std::string&) { return false; }, seeded());
    // The first client used up its six failures, so the second needs its own.
    fake_runtime().fail_context_inits = 6;
    try {
        declined.complete_prompt("Hello", 4);
        FAIL() << "answered";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "GPU backend failed during context initialization and CPU fallback was declined.");
    }
}

TEST_F(LocalLLMGpuFallbackTest, AStopAskedForInsideADecodeAbortsItAndGivesNoAnswer)
{
    env().set("TESSARY_GPU_BACKEND", "cpu");
    // Atomic because the runtime may call the abort check from a thread other than the test's.
    std::atomic<int> polls_inside{0};
    auto options = seeded();
    // Leaves room for many more decodes after the prompt, so that a count of one below means the
    // request was really cut short.
    options.inference_options->output_tokens = 32;
    // Only the runtime's abort check, called from within llama_decode, sees true.
    options.stop_check = [&] {
        // Outside a decode the answer is no, so the checks before and between decodes let the
        // request go on. Only a check made during the decode can end it.
        if (fake_runtime().decoding == 0) return false;
        ++polls_inside;
        return true;
    };
    LocalLLMClient client(model(), nullptr, options);
    EXPECT_THROW(client.complete_prompt("Hello there, tell me a long story", 32), ChatCompletionCancelled);
    EXPECT_GE(polls_inside.load(), 1);
    EXPECT_EQ(fake_runtime().decode_calls, 1); // the prompt's decode was aborted; nothing was generated
}
