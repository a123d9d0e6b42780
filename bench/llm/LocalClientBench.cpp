// The local client against a bare llama.cpp loop on the same pack, prompt
// tokens and sampler, on a synthetic model where decoding dominates; and the
// fixed cost of a request (context creation, template rendering) on the tiny
// model. Figures: time per categorization for both (their ratio is the
// client's overhead), milliseconds per fixed step.

#include "config/Utils.hpp"
#include "llm/BackendInstallPaths.hpp"
#include "llm/LocalLLMClient.hpp"
#include "llm/LocalLLMPromptBuilder.hpp"
#include "llm/NativeChatTemplate.hpp"
#include "llm/UnixGgmlRuntime.hpp"

#include <benchmark/benchmark.h>

#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr auto kFile = static_cast<FileType>(0);
// The seed goes into the client's options and into the bare loop's sampler, and the token limit
// bounds both, so a change here keeps the two sides comparable.
constexpr std::uint32_t kSeed = 4242;
constexpr int kThreads = 4;
constexpr int kOutputTokens = 64;
const char* const kFileName = "quarterly-report-2024.pdf";
const char* const kFilePath = "/home/user/Downloads/quarterly-report-2024.pdf";

// The directory owns the model files, so the paths stay valid only as long as the fixture lives.
struct Fixture {
    QTemporaryDir dir;
    std::string tiny_model;
    std::string large_model;
};

// Runs the generator tool and blocks until it ends, for at most 300,000 ms (five minutes). A
// timeout or a non-zero exit code throws, so a returned path means that the tool reported success.
std::string write_model(const QTemporaryDir& dir, const QString& name, const QStringList& size_options)
{
    QProcess tool;
    tool.start(QStringLiteral(TESSARY_BENCH_GGUF_TOOL),
               QStringList{dir.filePath(name), QStringLiteral("--with-chat-template")} + size_options);
    if (!tool.waitForFinished(300000) || tool.exitCode() != 0) {
        throw std::runtime_error("make_tiny_gguf failed");
    }
    return dir.filePath(name).toStdString();
}

// Built on the first call and kept until the process ends. The runtime is loaded here, so a bench
// has to call this before it uses TESSARY_RUNTIME_FN. If the setup throws, the static stays
// uninitialized and the next call tries again from the start.
Fixture& fixture()
{
    static std::unique_ptr<Fixture> f = [] {
        auto made = std::make_unique<Fixture>();
        const fs::path root(made->dir.path().toStdString());
        // Set first, so that whatever reads the configuration folder later in the setup or in a
        // client finds the temporary one.
        Utils::setenv_utf8("TESSARY_CONFIG_DIR", Utils::path_to_utf8(root / "config"));
        const fs::path app = root / "app";
        fs::create_directories(app);
        fs::copy_file(TESSARY_BENCH_PACK_MANIFEST, app / "BackendPacks.json");
        const fs::path target = BackendInstallPaths::root(app) / "lib/ggml/wocuda";
        fs::create_directories(target);
        // Copies one level only; a subfolder in the pack would make copy_file throw.
        for (const auto& entry : fs::directory_iterator(TESSARY_BENCH_PACK_DIR)) {
            fs::copy_file(entry.path(), target / entry.path().filename());
        }
        UnixGgmlRuntime::initialize(app);
        if (!UnixGgmlRuntime::available()) {
            throw std::runtime_error("the runtime pack did not load");
        }
        made->tiny_model = write_model(made->dir, "tiny.gguf", {});
        // Width 512 over 8 heads gives 64 per head; the width has to stay divisible by the number
        // of heads.
        made->large_model = write_model(made->dir, "large.gguf",
                                        {"--embd", "512", "--layers", "8", "--feed-forward", "1536", "--heads", "8"});
        return made;
    }();
    return *f;
}

// The clients differ only in the token limit: 64 on the large model, 1 on the tiny one.
LocalLLMClient::Options options(int output_tokens)
{
    LocalInferenceOptions inference;
    inference.seed = kSeed;
    inference.threads = kThreads;
    inference.output_tokens = output_tokens;
    LocalLLMClient::Options o;
    o.inference_options = inference;
    return o;
}

void BM_ClientCategorization(benchmark::State& state)
{
    // Constructed outside the loop, so that the cost of construction is not timed.
    LocalLLMClient client(fixture().large_model, nullptr, options(kOutputTokens));
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = client.categorize_file(kFileName, kFilePath, kFile, "").size();
        benchmark::DoNotOptimize(bytes);
    }
    // The length of the last answer only, not a sum or a mean over the iterations.
    state.counters["answer_bytes"] = static_cast<double>(bytes);
}

// What the client does, written straight against llama.cpp: a fresh context
// per request, the same prompt tokens, the same sampler chain.
class BareLoop {
public:
    // Expects the context parameters of a client with the same options, so that both sides run
    // with the same context and thread settings. The runtime must be loaded already.
    BareLoop(const std::string& model_path, const llama_context_params& params) : params_(params)
    {
        auto model_params = TESSARY_RUNTIME_FN(llama_model_default_params)();
        // No layers are offloaded, so the model runs on the CPU.
        model_params.n_gpu_layers = 0;
        model_ = TESSARY_RUNTIME_FN(llama_model_load_from_file)(model_path.c_str(), model_params);
        vocab_ = TESSARY_RUNTIME_FN(llama_model_get_vocab)(model_);
        // The file name, path, type and empty last argument are those the client benches pass to
        // categorize_file.
        const std::string system = LocalLLMPromptBuilder::build_system_prompt(kFilePath, kFile, "");
        const std::string user = LocalLLMPromptBuilder::build_user_prompt(kFileName, kFilePath, kFile, "");
        const std::string prompt = NativeChatTemplate::format(model_, system, user);
        // Room for one token per prompt byte and 16 more for special tokens: a prompt of 1,000
        // bytes gets 1,016 slots. The vector is cut to the real count afterwards.
        tokens_.resize(prompt.size() + 16);
        const int n = TESSARY_RUNTIME_FN(llama_tokenize)(vocab_, prompt.data(), static_cast<int32_t>(prompt.size()),
                                                         tokens_.data(), static_cast<int32_t>(tokens_.size()), true,
                                                         true);
        tokens_.resize(static_cast<std::size_t>(n));
        // Cleared so that no callback taken over with the client's parameters is called while the
        // bare loop decodes.
        params_.abort_callback = nullptr;
        params_.abort_callback_data = nullptr;
    }
    ~BareLoop() { TESSARY_RUNTIME_FN(llama_model_free)(model_); }

    // Returns the number of generated tokens.
    int run()
    {
        // A new context starts with an empty cache, so each run pays for the full prompt again.
        llama_context* ctx = TESSARY_RUNTIME_FN(llama_init_from_model)(model_, params_);
        llama_sampler* chain =
            TESSARY_RUNTIME_FN(llama_sampler_chain_init)(TESSARY_RUNTIME_FN(llama_sampler_chain_default_params)());
        // The order matters: min-p drops unlikely tokens, temperature rescales the rest, and the
        // dist sampler makes the pick, so it comes last. A new chain per run restarts the random
        // sequence at kSeed.
        TESSARY_RUNTIME_FN(llama_sampler_chain_add)(chain, TESSARY_RUNTIME_FN(llama_sampler_init_min_p)(0.05f, 1));
        TESSARY_RUNTIME_FN(llama_sampler_chain_add)(chain, TESSARY_RUNTIME_FN(llama_sampler_init_temp)(0.8f));
        TESSARY_RUNTIME_FN(llama_sampler_chain_add)(chain, TESSARY_RUNTIME_FN(llama_sampler_init_dist)(kSeed));
        // The whole prompt goes in as one batch, so the batch size in the parameters has to hold
        // it.
        TESSARY_RUNTIME_FN(llama_decode)(ctx, TESSARY_RUNTIME_FN(llama_batch_get_one)(tokens_.data(),
                                                                                      static_cast<int32_t>(tokens_.size())));
        std::string text;
        int generated = 0;
        char piece[128];
        for (int i = 0; i < kOutputTokens; ++i) {
            // Index -1 samples from the logits of the last decoded token, which is why a decode
            // must come before each sample.
            llama_token token = TESSARY_RUNTIME_FN(llama_sampler_sample)(chain, ctx, -1);
            // An end token leaves the loop before it is counted or decoded.
            if (TESSARY_RUNTIME_FN(llama_vocab_is_eog)(vocab_, token)) break;
            const int len = TESSARY_RUNTIME_FN(llama_token_to_piece)(vocab_, token, piece, sizeof piece, 0, true);
            if (len > 0) text.append(piece, static_cast<std::size_t>(len));
            ++generated;
            // Also runs after the last token, so 64 generated tokens cost 64 decodes on top of the
            // prompt's.
            TESSARY_RUNTIME_FN(llama_decode)(ctx, TESSARY_RUNTIME_FN(llama_batch_get_one)(&token, 1));
        }
        benchmark::DoNotOptimize(text);
        // The chain owns the samplers added to it, so freeing it frees them too.
        TESSARY_RUNTIME_FN(llama_sampler_free)(chain);
        TESSARY_RUNTIME_FN(llama_free)(ctx);
        return generated;
    }

    std::size_t prompt_tokens() const { return tokens_.size(); }

private:
    llama_context_params params_;
    llama_model* model_ = nullptr;
    const llama_vocab* vocab_ = nullptr;
    std::vector<llama_token> tokens_;
};

void BM_BareLlamaLoop(benchmark::State& state)
{
    // Used only for its context parameters; it answers no request here.
    LocalLLMClient reference(fixture().large_model, nullptr, options(kOutputTokens));
    BareLoop bare(fixture().large_model, reference.context_params());
    int generated = 0;
    for (auto _ : state) {
        generated = bare.run();
    }
    state.counters["prompt_tokens"] = static_cast<double>(bare.prompt_tokens());
    state.counters["generated_tokens"] = generated;
}

// Both in turn, so that load from elsewhere on the machine hits both alike.
void BM_ClientOverBareRatio(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    LocalLLMClient client(fixture().large_model, nullptr, options(kOutputTokens));
    BareLoop bare(fixture().large_model, client.context_params());
    Clock::duration client_time{};
    Clock::duration bare_time{};
    for (auto _ : state) {
        // The middle time stamp ends the client's share and starts the bare loop's, so nothing
        // between the two goes uncounted.
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(client.categorize_file(kFileName, kFilePath, kFile, ""));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(bare.run());
        const auto t2 = Clock::now();
        client_time += t1 - t0;
        bare_time += t2 - t1;
    }
    // A ratio of totals, not a mean of ratios: 33 s against 30 s gives 1.1, the client taking 10 %
    // longer.
    state.counters["ratio"] = std::chrono::duration<double>(client_time).count() /
                              std::chrono::duration<double>(bare_time).count();
    state.counters["client_ms"] = std::chrono::duration<double, std::milli>(client_time).count() /
                                  static_cast<double>(state.iterations());
    state.counters["bare_ms"] = std::chrono::duration<double, std::milli>(bare_time).count() /
                                static_cast<double>(state.iterations());
}

// Fixed cost of one request on the tiny model: everything but decoding.
void BM_TinyRequestOneToken(benchmark::State& state)
{
    // A limit of one token leaves the prompt as nearly all that is decoded.
    LocalLLMClient client(fixture().tiny_model, nullptr, options(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(client.categorize_file(kFileName, kFilePath, kFile, ""));
    }
}

void BM_TinyContextCreation(benchmark::State& state)
{
    LocalLLMClient client(fixture().tiny_model, nullptr, options(1));
    auto model_params = TESSARY_RUNTIME_FN(llama_model_default_params)();
    model_params.n_gpu_layers = 0;
    // The client supplies only the parameters; the contexts are created on a model loaded
    // separately.
    llama_model* model = TESSARY_RUNTIME_FN(llama_model_load_from_file)(fixture().tiny_model.c_str(), model_params);
    llama_context_params params = client.context_params();
    params.abort_callback = nullptr;
    params.abort_callback_data = nullptr;
    for (auto _ : state) {
        // Creating and freeing are both timed, and freeing in each pass keeps contexts from piling
        // up.
        llama_context* ctx = TESSARY_RUNTIME_FN(llama_init_from_model)(model, params);
        benchmark::DoNotOptimize(ctx);
        TESSARY_RUNTIME_FN(llama_free)(ctx);
    }
    TESSARY_RUNTIME_FN(llama_model_free)(model);
}

void BM_TinyTemplateRendering(benchmark::State& state)
{
    // Called for its side effect: the next line already needs the loaded runtime, and no client is
    // created here that would have fetched the fixture first.
    fixture();
    auto model_params = TESSARY_RUNTIME_FN(llama_model_default_params)();
    model_params.n_gpu_layers = 0;
    llama_model* model = TESSARY_RUNTIME_FN(llama_model_load_from_file)(fixture().tiny_model.c_str(), model_params);
    // The prompts are built before the loop, so only the template rendering is timed.
    const std::string system = LocalLLMPromptBuilder::build_system_prompt(kFilePath, kFile, "");
    const std::string user = LocalLLMPromptBuilder::build_user_prompt(kFileName, kFilePath, kFile, "");
    for (auto _ : state) {
        benchmark::DoNotOptimize(NativeChatTemplate::format(model, system, user));
    }
    TESSARY_RUNTIME_FN(llama_model_free)(model);
}

} // namespace

BENCHMARK(BM_ClientCategorization)->Unit(benchmark::kMillisecond)->MinTime(5.0);
BENCHMARK(BM_BareLlamaLoop)->Unit(benchmark::kMillisecond)->MinTime(5.0);
// A fixed count, since each iteration runs both sides; the ratio then rests on 30 pairs.
BENCHMARK(BM_ClientOverBareRatio)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_TinyRequestOneToken)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TinyContextCreation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TinyTemplateRendering)->Unit(benchmark::kMillisecond);
