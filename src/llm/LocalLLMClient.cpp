/*
 * Runs a local model through llama.cpp and turns prompts into text. Construction loads the model,
 * stepping down GPU layers and then falling back to the CPU, and settles the context parameters
 * that requests start from. The request methods converge on run_attempts, which builds a context
 * and sampler chain per attempt, fits and decodes the prompt, samples a reply and may retry once
 * on the CPU. Document requests count their tokens first and widen the context for that one call.
 * The loaded model, the context parameters and the learned document limit carry over from request
 * to request.
 */
#include "llm/LocalLLMClient.hpp"

#include "config/Utils.hpp"
#include "llm/ChatCompletionCancelled.hpp"
#include "llm/GgmlRuntimePaths.hpp"
#include "llm/InferenceAudit.hpp"
#include "llm/LocalBackendRuntime.hpp"
#include "llm/LocalLLMPromptBuilder.hpp"
#include "llm/LocalLLMResponseSanitizer.hpp"
#include "llm/MetalGpuLayerEstimate.hpp"
#include "llm/NativeChatTemplate.hpp"
#include "llm/NativeJsonSchemaGrammar.hpp"
#include "llm/PromptBudgetError.hpp"
#include "llm/RequestRefusedError.hpp"
#include "llm/ResponseConstraintError.hpp"
#include "llm/UnixGgmlRuntime.hpp"

#include "config/Logger.hpp"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <limits>
#include <set>
#include <stdexcept>
#include <utility>

namespace {

// Reply allowances by request kind. They are defaults: an output_tokens value in the inference
// options replaces them, whether larger or smaller.
constexpr int kCategorizationTokens = 64;
constexpr int kFolderTreeTokens = 128;
constexpr int kDefaultCompletionTokens = 256;
// completion_budget reserves at least this much room for the reply, so a document request asking
// for 10 tokens is planned as if it asked for 32.
constexpr int kMinOutputTokens = 32;
// Bytes available for the text of one token. A longer piece makes llama_token_to_piece return a
// negative length, which ends generation with "token-piece-error".
constexpr int kPieceBuffer = 128;
constexpr int kDefaultContextLength = 2048;
constexpr int kMinContextLength = 512;
constexpr int kMaxContextLength = 8192;
// Bounds how much of the model's trained length is used: a model trained on 131072 tokens is held
// to 8192, one trained on 4096 to 4096.
constexpr int kTrainingCap = 8192;
// Searched for in the categorization context. When present, the reply gets the larger folder-tree
// allowance and skips the sanitizer.
constexpr const char* kFolderTreeMarker = "[[TESSARY_FOLDER_TREE_MODE]]";
constexpr const char* kGrammarRoot = "root";

std::shared_ptr<spdlog::logger> core_logger()
{
    return Logger::get_logger("core_logger");
}

// A callback that discards its input is needed for silence, because llama_log_set treats a null
// callback as a request for the default output on stderr.
void silent_logger(ggml_log_level, const char*, void*) {}

void llama_debug_logger(ggml_log_level level, const char* text, void*)
{
    std::string message = text != nullptr ? text : "";
    // llama.cpp ends its messages with line breaks and the logger adds its own. A message made of
    // nothing but line breaks ends up empty and is dropped below.
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) {
        message.pop_back();
    }
    if (message.empty()) {
        return;
    }
    if (const auto logger = core_logger()) {
        // Just the error level keeps its severity; warnings and information from llama.cpp arrive
        // as debug messages.
        if (level == GGML_LOG_LEVEL_ERROR) {
            logger->error("[llama.cpp] {}", message);
        } else {
            logger->debug("[llama.cpp] {}", message);
        }
    } else {
        std::fprintf(stderr, "[llama.cpp] %s\n", message.c_str());
    }
}

// The second variable is consulted when the first is missing or empty, so a first value of "0"
// wins over a second value of "1". Any text other than the four "off" words counts as on: "OFF" is
// lowered and disables the logs, "2" enables them.
bool llama_logs_enabled_from_env()
{
    auto value = Utils::getenv_utf8("TESSARY_LLAMA_LOGS");
    if (!value || value->empty()) {
        value = Utils::getenv_utf8("LLAMA_CPP_DEBUG_LOGS");
    }
    if (!value || value->empty()) {
        return false;
    }
    std::string lower = *value;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower != "0" && lower != "false" && lower != "no" && lower != "off";
}

// The log callback is process-wide in llama.cpp, so the client constructed last decides for all of
// them. The availability check has to come before the first runtime call.
void configure_llama_logging(const std::shared_ptr<spdlog::logger>& logger)
{
    LocalBackendRuntime::require_available();
    if (llama_logs_enabled_from_env()) {
        TESSARY_RUNTIME_FN(llama_log_set)(llama_debug_logger, nullptr);
        if (logger) logger->info("Enabled detailed llama.cpp logging via environment configuration");
    } else {
        TESSARY_RUNTIME_FN(llama_log_set)(silent_logger, nullptr);
    }
}

const char* type_word(FileType type)
{
    // Switching on the integer keeps a value outside the known range printable as "Unknown".
    switch (static_cast<int>(type)) {
    case 0: return "File";
    case 1: return "Directory";
    default: return "Unknown";
    }
}

// Tokenizes in two passes. The first has no buffer, so llama_tokenize answers with the negated
// count: -37 means 37 tokens are needed. Zero or more from that pass is treated as failure, which
// also rejects text that yields no tokens. The two true flags add the model's special tokens and
// parse control markers in the text, without which the template's role markers would be tokenized
// as ordinary characters. After a false return, tokens and count may already have been changed.
bool tokenize_prompt(const llama_vocab* vocab, const std::string& text, std::vector<llama_token>& tokens, int& count,
                     const std::shared_ptr<spdlog::logger>& logger)
{
    const int needed = TESSARY_RUNTIME_FN(llama_tokenize)(vocab, text.data(), static_cast<int32_t>(text.size()),
                                                          nullptr, 0, true, true);
    if (needed >= 0) {
        if (logger) logger->error("Failed to determine token count for prompt");
        return false;
    }
    count = -needed;
    tokens.resize(static_cast<std::size_t>(count));
    const int written = TESSARY_RUNTIME_FN(llama_tokenize)(vocab, text.data(), static_cast<int32_t>(text.size()),
                                                           tokens.data(), count, true, true);
    if (written < 0) {
        if (logger) logger->error("Tokenization failed for prompt");
        return false;
    }
    // The second pass reports the number really written, and the vector is cut to it so that its
    // size and count agree.
    count = written;
    tokens.resize(static_cast<std::size_t>(count));
    return true;
}

// Rebuilds text from tokens for the audit with the same two-pass sizing as tokenize_prompt, except
// that zero is accepted here and gives an empty string. Special tokens are kept and rendered, so
// the capture shows the template's markers too. Failures use the audit's own error type, which
// run_attempts passes on instead of treating it as a model failure.
std::string detokenize(const llama_vocab* vocab, const std::vector<llama_token>& tokens)
{
    const int needed = TESSARY_RUNTIME_FN(llama_detokenize)(vocab, tokens.data(), static_cast<int32_t>(tokens.size()),
                                                            nullptr, 0, false, true);
    if (needed > 0) {
        throw InferenceAudit::Error("Unable to size the token round-trip capture");
    }
    std::string text(static_cast<std::size_t>(-needed), '\0');
    const int written = TESSARY_RUNTIME_FN(llama_detokenize)(vocab, tokens.data(), static_cast<int32_t>(tokens.size()),
                                                             text.data(), static_cast<int32_t>(text.size()), false,
                                                             true);
    if (written < 0) {
        throw InferenceAudit::Error("Unable to detokenize the captured inference input");
    }
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::string trim_leading_whitespace(std::string text)
{
    std::size_t start = 0;
    // Codes 9 to 13 are tab, line feed, vertical tab, form feed and carriage return. Comparing
    // codes keeps the result independent of the locale. For text that is all whitespace, start
    // reaches the size and substr returns an empty string.
    while (start < text.size() && (text[start] == ' ' || (text[start] >= 9 && text[start] <= 13))) {
        ++start;
    }
    return text.substr(start);
}

// The smaller (n_ctx, n_batch) pairs tried after a context fails to initialise.
std::vector<std::pair<int, int>> context_ladder(int n, int b)
{
    std::vector<std::pair<int, int>> pairs;
    // The last rung has a context of 512, which would be an increase for anything smaller, so such
    // a context gets no retries.
    if (n < 512) {
        return pairs;
    }
    const auto add = [&](int ctx, int batch) {
        const std::pair<int, int> pair{ctx, batch};
        // Leaves out the pair that has just failed and any repeat. With n = 512 and b = 512 the
        // steps below reduce to the single pair (512, 256).
        if (pair != std::pair<int, int>{n, b} && std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) {
            pairs.push_back(pair);
        }
    };
    // The batch shrinks first at full context length, since that costs speed but no prompt room;
    // the context shrinks after that. From (4096, 4096) the order is (4096, 1024), (4096, 512),
    // (4096, 256), (2048, 1024), (1024, 512), (512, 256).
    for (const int v : {std::min(n, 1024), 512, std::min(n, 256)}) {
        if (v < b) add(n, v);
    }
    add(std::min(n, 2048), std::min({n, b, 1024}));
    add(std::min(n, 1024), std::min({n, b, 512}));
    add(512, std::min(b, 256));
    return pairs;
}

// Owns the context and sampler chain of one attempt. Freeing the chain also frees the samplers
// added to it. release() nulls both pointers, so an early call followed by the destructor frees
// nothing twice. The early call matters before reload_on_cpu, because a context must be gone
// before its model is freed.
struct RequestResources {
    llama_context* context = nullptr;
    llama_sampler* chain = nullptr;

    void release()
    {
        if (chain != nullptr) {
            TESSARY_RUNTIME_FN(llama_sampler_free)(chain);
            chain = nullptr;
        }
        if (context != nullptr) {
            TESSARY_RUNTIME_FN(llama_free)(context);
            context = nullptr;
        }
    }
    ~RequestResources() { release(); }
};

// What the audit records of the request's runtime.
InferenceAudit::Runtime runtime_of(llama_context* context, llama_sampler* chain, int budget, int output_limit,
                                   const LocalInferenceOptions& options)
{
    InferenceAudit::Runtime runtime;
    // Read back from the live context instead of the requested parameters, as the runtime may have
    // settled on other sizes.
    runtime.context_tokens = static_cast<int32_t>(TESSARY_RUNTIME_FN(llama_n_ctx)(context));
    runtime.prompt_budget = budget;
    runtime.generation_limit = output_limit;
    runtime.batch_tokens = static_cast<int32_t>(TESSARY_RUNTIME_FN(llama_n_batch)(context));
    // When the option holds the random-seed value, the sampler has already drawn a concrete seed;
    // recording that one is what makes the run repeatable.
    runtime.seed = TESSARY_RUNTIME_FN(llama_sampler_get_seed)(chain);
    runtime.temperature = options.temperature;
    runtime.min_p = options.min_p;
    runtime.requested_backend = Utils::getenv_utf8("TESSARY_GPU_BACKEND").value_or("auto");
    runtime.generation_threads = TESSARY_RUNTIME_FN(llama_n_threads)(context);
    runtime.batch_threads = TESSARY_RUNTIME_FN(llama_n_threads_batch)(context);
    return runtime;
}

} // namespace

// ---------------------------------------------------------------------------
// Construction and backend choice

LocalLLMClient::LocalLLMClient(const std::string& model_path) : LocalLLMClient(model_path, nullptr, Options{}) {}

LocalLLMClient::LocalLLMClient(const std::string& model_path, std::function<bool(const std::string&)> fallback_decision)
    : LocalLLMClient(model_path, std::move(fallback_decision), Options{})
{
}

// force_cpu and backend_name are read before the struct is moved into options_. Members initialise
// in their declaration order, not in the order written here, so requested_backend_ has to be
// declared ahead of options_ or it would read a moved-from string.
LocalLLMClient::LocalLLMClient(const std::string& model_path, std::function<bool(const std::string&)> fallback_decision,
                               Options options)
    : model_path_(model_path),
      force_cpu_(options.force_cpu),
      requested_backend_(options.backend_name),
      options_(std::move(options)),
      fallback_decision_(std::move(fallback_decision))
{
    // Options supplied by the caller replace the environment as a whole; the two are not merged
    // field by field. The validate() call below is what checks caller-supplied values, since
    // from_environment validates its own.
    inference_options_ = options_.inference_options ? *options_.inference_options
                                                    : LocalInferenceOptions::from_environment(nullptr);
    // Captured before construct() touches the backend variables; the destructor hands this
    // snapshot back.
    saved_backend_env_ = BackendEnvSnapshot::capture();
    inference_options_.validate();
    logger_ = core_logger();
    construct();
}

void LocalLLMClient::construct()
{
    ScopedBackendEnvRestore restore;
    if (logger_) logger_->info("Initializing local LLM client with model '{}'", model_path_);
    // The variables are set before the backends load and the model parameters are prepared, so
    // that whatever reads the environment in those steps sees the CPU choice.
    if (force_cpu_) {
        Utils::setenv_utf8("TESSARY_GPU_BACKEND", "cpu");
        Utils::setenv_utf8("LLAMA_ARG_DEVICE", "cpu");
        Utils::setenv_utf8("GGML_DISABLE_CUDA", "1");
        if (logger_) logger_->info("Forcing this local LLM client to use CPU backend.");
    }
    // Any of the three ways of asking for the CPU sets this flag. From then on allow_fallback
    // answers false without asking, and runs_on_cpu answers true.
    cpu_requested_ = force_cpu_ || requested_backend_ == "cpu" || is_cpu_backend_requested();
    configure_llama_logging(logger_);
    GgmlRuntimePaths::ensure_ggml_backends_loaded(logger_);

    const int context_length = compute_context_length();
    llama_model_params params = prepare_model_params();
    if (logger_) logger_->info("Configured context length {} token(s) for local LLM", context_length);
    const llama_model_params loaded = load_model_or_throw(params);

    const int trained = TESSARY_RUNTIME_FN(llama_model_n_ctx_train)(model_);
    // A model that reports no trained length is held to the configured length. Otherwise, with
    // 2048 configured and 32768 trained, ordinary requests use 2048 while document requests may
    // grow to 8192.
    const int training_cap = trained < 1 ? context_length : std::min(trained, kTrainingCap);
    document_context_limit_ = training_cap;
    // The caller's cap takes precedence and the variable is then not read. Either one can lower
    // the limit but not raise it above the training cap.
    if (options_.document_context_cap >= 1) {
        document_context_limit_ = std::min(options_.document_context_cap, training_cap);
    } else if (const auto cap = env_int32("TESSARY_DOCUMENT_MAX_CONTEXT_TOKENS"); cap && *cap > 0) {
        document_context_limit_ = std::min(*cap, document_context_limit_);
    }
    // Takes the parameters that really loaded, not the prepared ones, so the context settings
    // follow the layer count left after any reduction or CPU fallback.
    configure_context(std::min(training_cap, context_length), loaded);
    restore.restore_now();
}

LocalLLMClient::~LocalLLMClient()
{
    if (logger_) logger_->debug("Destroying LocalLLMClient for model '{}'", model_path_);
    if (model_ != nullptr) {
        TESSARY_RUNTIME_FN(llama_model_free)(model_);
        model_ = nullptr;
    }
    restore_backend_env(saved_backend_env_);
}

// The first variable with a positive value wins; zero and negative values count as unset. The
// result is clamped without a message: 100 becomes 512 and 20000 becomes 8192. construct() may
// lower it again to the model's trained length.
int LocalLLMClient::compute_context_length() const
{
    int length = kDefaultContextLength;
    if (const auto v = env_int32("TESSARY_CTX_TOKENS"); v && *v > 0) {
        length = *v;
    } else if (const auto w = env_int32("LLAMA_CPP_MAX_CONTEXT"); w && *w > 0) {
        length = *w;
    }
    return std::clamp(length, kMinContextLength, kMaxContextLength);
}

llama_model_params LocalLLMClient::prepare_model_params()
{
    ModelPreparationResult prepared = build_model_preparation_result_for_path(model_path_, logger_);
    llama_model_params params = prepared.params;
    if (requested_backend_ == "cpu") {
        params.n_gpu_layers = 0;
        // llama.cpp reads this as a null-terminated list. The parameters hold just the pointer and
        // are copied through the load retries, so the list lives in a member that outlasts them.
        params.devices = devices_.data();
        params.split_mode = LLAMA_SPLIT_MODE_NONE;
    } else if (!requested_backend_.empty()) {
        devices_[0] = GgmlRuntimePaths::find_gpu_device(requested_backend_);
        // A backend asked for by name is a firm demand: a missing device or a layer count of zero
        // is an error here, not a quiet run on the CPU.
        if (devices_[0] == nullptr || params.n_gpu_layers == 0) {
            throw std::runtime_error("Requested backend " + requested_backend_ +
                                     " cannot run this model with the current GPU settings.");
        }
        params.devices = devices_.data();
        params.split_mode = LLAMA_SPLIT_MODE_NONE;
    }
    // Reported after the backend check, so a refused backend throws without sending a status
    // first.
    if (prepared.status) {
        notify_status(*prepared.status);
    }
    return params;
}

// Changes the client's members after a successful load and leaves them alone on failure, so the
// caller can keep trying with other parameters. loaded_gpu_layers_ keeps the count as requested,
// which runs_on_cpu later compares with zero.
bool LocalLLMClient::try_load(const llama_model_params& params)
{
    llama_model* model = TESSARY_RUNTIME_FN(llama_model_load_from_file)(model_path_.c_str(), params);
    if (model == nullptr) {
        return false;
    }
    model_ = model;
    if (logger_) logger_->info("Loaded local model '{}'", model_path_);
    vocab_ = TESSARY_RUNTIME_FN(llama_model_get_vocab)(model_);
    loaded_gpu_layers_ = params.n_gpu_layers;
    return true;
}

// Tries the prepared parameters, then fewer GPU layers, then the CPU, and returns the parameters
// that worked. The fallback question is put after the reduced layer counts have failed too.
llama_model_params LocalLLMClient::load_model_or_throw(llama_model_params params)
{
    if (try_load(params)) {
        return params;
    }
    const int prepared = params.n_gpu_layers;
    const int override_value = resolve_gpu_layer_override();
    // A layer count fixed by an override is respected, so no smaller counts are tried; zero and
    // negative counts give nothing to step down from.
    if (prepared > 0 && !has_gpu_layer_override(override_value)) {
        std::vector<int> ladder{prepared};
        while (ladder.back() >= 2) {
            const int value = ladder.back();
            // Each rung keeps three quarters, rounded down, and is strictly smaller than the last,
            // so the loop ends at 1. From 32 the counts are 32, 24, 18, 13, 9, 6, 4, 3, 2, 1. Zero
            // is left to the CPU branch, which needs consent.
            ladder.push_back(std::min(3 * value / 4, value - 1));
        }
        for (std::size_t i = 1; i < ladder.size(); ++i) {
            if (logger_) {
                logger_->warn("Failed to load model with n_gpu_layers={}; retrying with n_gpu_layers={}.",
                              ladder[i - 1], ladder[i]);
            }
            params.n_gpu_layers = ladder[i];
            if (try_load(params)) {
                if (logger_) {
                    logger_->info("Loaded local model '{}' after reducing n_gpu_layers from {} to {}.", model_path_,
                                  prepared, ladder[i]);
                }
                return params;
            }
        }
    }
    // Negative counts pass this test as well. With zero, the first try was already a CPU load, and
    // repeating it would gain nothing.
    if (prepared != 0) {
        if (logger_) logger_->warn("Failed to load model with GPU backend; retrying on CPU.");
        if (!allow_fallback("model load failure")) {
            if (logger_) logger_->warn("GPU fallback declined during model load; aborting.");
            throw std::runtime_error("GPU backend failed to initialize and CPU fallback was declined.");
        }
        ScopedBackendEnvRestore restore;
        Utils::setenv_utf8("TESSARY_GPU_BACKEND", "cpu");
        Utils::setenv_utf8("LLAMA_ARG_DEVICE", "cpu");
        notify_status(Status::GpuBackendFailed);
        params.n_gpu_layers = 0;
        const bool loaded = try_load(params);
        // Put back right after the load, before the result is examined, so the CPU override covers
        // that single load on success and failure alike.
        restore.restore_now();
        if (loaded) {
            return params;
        }
    }
    if (logger_) logger_->error("Failed to load model from '{}'", model_path_);
    throw std::runtime_error("Failed to load model");
}

void LocalLLMClient::configure_context(int n_ctx, const llama_model_params& model_params)
{
    context_params_ = TESSARY_RUNTIME_FN(llama_context_default_params)();
    context_params_.n_ctx = static_cast<uint32_t>(n_ctx);
    // The batch starts as large as the context, which lets a full prompt go through in one decode
    // call. The options below can lower it.
    context_params_.n_batch = static_cast<uint32_t>(n_ctx);
    // Zero in these options means "not set" and keeps llama.cpp's own default.
    if (inference_options_.threads != 0) {
        context_params_.n_threads = inference_options_.threads;
        context_params_.n_threads_batch = inference_options_.threads;
    }
    if (inference_options_.batch_tokens != 0) {
        context_params_.n_batch = static_cast<uint32_t>(std::min(n_ctx, inference_options_.batch_tokens));
    }
    if (inference_options_.microbatch_tokens != 0) {
        context_params_.n_ubatch = static_cast<uint32_t>(inference_options_.microbatch_tokens);
    }
    // The optional has three states: unset leaves the runtime's choice in place, while true and
    // false each force one.
    if (inference_options_.flash_attention) {
        context_params_.flash_attn_type =
            *inference_options_.flash_attention ? LLAMA_FLASH_ATTN_TYPE_ENABLED : LLAMA_FLASH_ATTN_TYPE_DISABLED;
    }
    // The runtime polls this callback while it computes, which is how a stop can end a decode
    // already under way. Contexts made from these parameters hold the raw client pointer, so the
    // client must stay at the same address while one exists.
    context_params_.abort_callback = &LocalLLMClient::request_expired;
    context_params_.abort_callback_data = this;
    if (model_params.n_gpu_layers != 0) {
        context_params_.offload_kqv = true;
    }
}

// A negative layer count is not zero and so counts as running on the GPU.
bool LocalLLMClient::runs_on_cpu() const
{
    return cpu_requested_ || loaded_gpu_layers_ == 0;
}

// A client asked to use the CPU has nothing to fall back to, so the answer is false before the
// callback is considered. Without a callback, falling back is allowed.
bool LocalLLMClient::allow_fallback(const std::string& reason) const
{
    if (cpu_requested_) {
        return false;
    }
    if (!fallback_decision_) {
        return true;
    }
    if (fallback_decision_(reason)) {
        return true;
    }
    if (logger_) logger_->warn("GPU fallback declined: {}", reason);
    return false;
}

// Loads the CPU copy before freeing the old model, so a failed load leaves the client with the
// model it had; the price is memory for both at once. The caller must have released every context
// of the old model first. Success lasts: later requests stay on the CPU. Turning off offload_kqv
// is left to the caller.
bool LocalLLMClient::reload_on_cpu()
{
    llama_model_params params = TESSARY_RUNTIME_FN(llama_model_default_params)();
    params.n_gpu_layers = 0;
    ScopedBackendEnvRestore restore;
    Utils::setenv_utf8("TESSARY_GPU_BACKEND", "cpu");
    Utils::setenv_utf8("LLAMA_ARG_DEVICE", "cpu");
    Utils::setenv_utf8("GGML_DISABLE_CUDA", "1");
    // Sent before the load is tried, so listeners hear of the GPU failure even if the CPU load
    // fails too.
    notify_status(Status::GpuBackendFailed);
    llama_model* model = TESSARY_RUNTIME_FN(llama_model_load_from_file)(model_path_.c_str(), params);
    restore.restore_now();
    if (model == nullptr) {
        return false;
    }
    TESSARY_RUNTIME_FN(llama_model_free)(model_);
    model_ = model;
    // The old vocabulary pointer belonged to the model just freed and would dangle.
    vocab_ = TESSARY_RUNTIME_FN(llama_model_get_vocab)(model_);
    loaded_gpu_layers_ = 0;
    return true;
}

// ---------------------------------------------------------------------------
// Callbacks and controls

void LocalLLMClient::set_status_callback(std::function<void(Status)> callback)
{
    status_callback_ = std::move(callback);
    if (status_callback_) {
        // The queue is emptied before delivery, so a callback that leads back here does not
        // receive the same statuses again. They arrive in the order they were raised.
        auto queued = std::exchange(queued_statuses_, {});
        for (const Status status : queued) {
            status_callback_(status);
        }
    }
}

void LocalLLMClient::set_fallback_decision_callback(std::function<bool(const std::string&)> callback)
{
    fallback_decision_ = std::move(callback);
}

// Loading happens inside the constructor, before a callback can be set, so statuses raised there
// wait in the queue until set_status_callback delivers them.
void LocalLLMClient::notify_status(Status status)
{
    if (status_callback_) {
        status_callback_(status);
    } else {
        queued_statuses_.push_back(status);
    }
}

void LocalLLMClient::set_prompt_logging_enabled(bool enabled)
{
    prompt_logging_ = enabled;
}

void LocalLLMClient::set_request_deadline(std::optional<std::chrono::steady_clock::time_point> deadline)
{
    deadline_.set(deadline);
}

// Combines the deadline and the host's stop. The host's stop is also remembered, because
// run_attempts answers the two differently: an exception for the host, an empty string for the
// deadline. An expired deadline returns first and leaves the flag unset, which is why run_attempts
// asks host_stopped() once more.
bool LocalLLMClient::stop_requested() const
{
    if (deadline_.expired()) {
        return true;
    }
    if (host_stopped()) {
        host_stop_seen_.store(true, std::memory_order_relaxed);
        return true;
    }
    return false;
}

bool LocalLLMClient::host_stopped() const
{
    return options_.stop_check && options_.stop_check();
}

// Static, since llama.cpp takes a plain function pointer and passes the client back as data.
// Returning true aborts the computation and llama_decode then reports a non-zero status. The flag
// lets run_attempts tell that from a real decode failure, which would otherwise set off a CPU
// retry.
bool LocalLLMClient::request_expired(void* client)
{
    if (client == nullptr) {
        return false;
    }
    const auto* self = static_cast<const LocalLLMClient*>(client);
    if (!self->stop_requested()) {
        return false;
    }
    self->decode_aborted_.store(true, std::memory_order_relaxed);
    return true;
}

// ---------------------------------------------------------------------------
// Requests

std::string LocalLLMClient::categorize_file(const std::string& file_name, const std::string& file_path,
                                            FileType file_type, const std::string& context)
{
    return categorize_file_constrained(file_name, file_path, file_type, context, LLMResponseConstraint{});
}

std::string LocalLLMClient::categorize_file_constrained(const std::string& file_name, const std::string& file_path,
                                                        FileType file_type, const std::string& context,
                                                        const LLMResponseConstraint& constraint)
{
    if (logger_) {
        if (!file_path.empty()) {
            logger_->debug("Requesting local categorization for '{}' ({}) at '{}'", file_name, type_word(file_type),
                           file_path);
        } else {
            logger_->debug("Requesting local categorization for '{}' ({})", file_name, type_word(file_type));
        }
    }
    const std::string user = LocalLLMPromptBuilder::build_user_prompt(file_name, file_path, file_type, context);
    const std::string system = LocalLLMPromptBuilder::build_system_prompt(file_path, file_type, context);
    // Prompt logging writes the full prompts to standard output, apart from the logger and its
    // levels.
    if (prompt_logging_) {
        std::cout << "\n[DEV][PROMPT] Categorization request\n" << "[system]\n" << system << "\n" << "[user]\n"
                  << user << "\n";
    }
    // A folder-tree reply gets 128 tokens and is returned unsanitized; any other gets 64 and
    // passes through the categorization sanitizer.
    const bool folder_tree = context.find(kFolderTreeMarker) != std::string::npos;
    const auto options =
        inference_options_.for_request(LocalLLMPromptBuilder::is_existing_folder_selection(context));
    const std::string answer =
        generate_response_with_options(user, folder_tree ? kFolderTreeTokens : kCategorizationTokens, !folder_tree,
                                       system, constraint, options);
    if (prompt_logging_) {
        std::cout << "[DEV][RESPONSE] Categorization reply\n" << answer << "\n" << std::flush;
    }
    return answer;
}

// Values of max_tokens below 1 become 256. The system prompt must be the one completion_budget
// counts with, or the planned size of a document request would not match what is sent.
std::string LocalLLMClient::complete_prompt(const std::string& prompt, int max_tokens)
{
    if (prompt_logging_) {
        std::cout << "\n[DEV][PROMPT] Completion request\n" << "[user]\n" << prompt << "\n";
    }
    const std::string answer =
        generate_response_with_options(prompt, max_tokens < 1 ? kDefaultCompletionTokens : max_tokens, false,
                                       kCompletionSystemPrompt, LLMResponseConstraint{},
                                       inference_options_.for_request(false));
    if (prompt_logging_) {
        std::cout << "[DEV][RESPONSE] Completion reply\n" << answer << "\n" << std::flush;
    }
    return answer;
}

// Unlike complete_prompt, this applies no default to max_tokens and prints no prompt. The request
// kind affects just the sampling temperature.
std::string LocalLLMClient::generate_response(const std::string& user_prompt, int max_tokens, bool sanitize,
                                              const std::string& system_prompt,
                                              const LLMResponseConstraint& constraint, RequestKind kind)
{
    return generate_response_with_options(user_prompt, max_tokens, sanitize, system_prompt, constraint,
                                          inference_options_.for_request(kind == RequestKind::ExistingFolderSelection));
}

std::string LocalLLMClient::generate_response_with_options(const std::string& user_prompt, int max_tokens,
                                                           bool sanitize, const std::string& system_prompt,
                                                           const LLMResponseConstraint& constraint,
                                                           const LocalInferenceOptions& options)
{
    // Compiled once, ahead of any context, and reused if the attempt is repeated on the CPU.
    const std::string grammar = NativeJsonSchemaGrammar::compile(constraint.json_schema);
    const int output_limit = options.output_tokens.value_or(max_tokens);
    if (logger_) {
        logger_->debug("Generating response with prompt length {} chars target {} tokens", user_prompt.size(),
                       output_limit);
    }
    // The host is asked first because stop_requested() is true for either cause. A host stop has
    // to throw, while an expired deadline yields an empty answer.
    if (host_stopped()) {
        throw ChatCompletionCancelled();
    }
    if (stop_requested()) {
        return std::string();
    }
    return run_attempts(user_prompt, output_limit, sanitize, system_prompt, constraint.json_schema, grammar, options);
}

// params is both input and output: after success it holds the sizes that worked, which
// run_attempts stores for later requests. on_cpu affects the log text alone. Returns null when the
// whole ladder fails.
llama_context* LocalLLMClient::create_context(llama_context_params& params, bool on_cpu) const
{
    const int n = static_cast<int>(params.n_ctx);
    // The batch is held to the context size, so 4096 with a context of 2048 becomes 2048.
    const int b = std::min(n, static_cast<int>(params.n_batch));
    params.n_batch = static_cast<uint32_t>(b);
    if (llama_context* context = TESSARY_RUNTIME_FN(llama_init_from_model)(model_, params)) {
        return context;
    }
    const char* suffix = on_cpu ? " on CPU" : "";
    if (logger_) {
        logger_->warn("Failed to initialize llama context (n_ctx={}, n_batch={}); retrying with smaller buffers{}", n,
                      b, suffix);
    }
    for (const auto& [ctx, batch] : context_ladder(n, b)) {
        if (logger_) logger_->warn("Retrying llama context init with n_ctx={}, n_batch={}{}", ctx, batch, suffix);
        llama_context_params attempt = params;
        attempt.n_ctx = static_cast<uint32_t>(ctx);
        attempt.n_batch = static_cast<uint32_t>(std::min(ctx, batch));
        if (llama_context* context = TESSARY_RUNTIME_FN(llama_init_from_model)(model_, attempt)) {
            params = attempt;
            return context;
        }
    }
    return nullptr;
}

// Tokenizes the request in the model's chat template, the user's text cut
// down until it fits the prompt budget; throws when it cannot fit.
void LocalLLMClient::fit_prompt(llama_context* context, const std::string& system_prompt,
                                const std::string& user_prompt, int budget, int output_limit, InferenceAudit* audit,
                                std::vector<llama_token>& tokens, int& token_count) const
{
    // Measures a candidate as the complete formatted chat, not the user's text alone, so template
    // and system prompt count against the budget. As a side effect tokens and token_count hold the
    // last candidate measured, and those are the tokens later decoded. A tokenizer failure throws,
    // since no count could stand for it.
    const auto counter = [&](const std::string& candidate) -> unsigned long {
        const std::string formatted = NativeChatTemplate::format(model_, system_prompt, candidate);
        if (!tokenize_prompt(vocab_, formatted, tokens, token_count, logger_)) {
            throw PromptBudgetError("Unable to format or tokenize the complete chat prompt");
        }
        if (audit) {
            audit->record_fit(candidate, formatted, std::vector<std::int32_t>(tokens.begin(), tokens.end()),
                              detokenize(vocab_, tokens));
        }
        return static_cast<unsigned long>(token_count);
    };
    if (!LocalLLMPromptBuilder::fit_user_prompt(user_prompt, static_cast<unsigned long>(budget), counter)) {
        throw PromptBudgetError("The complete request exceeds the input token budget",
                                static_cast<std::uint64_t>(budget));
    }
    // The budget was worked out from the requested context length, so the count is checked again
    // against the length the live context reports. A live budget below 1 skips this second check.
    const int live_budget = LocalLLMPromptBuilder::prompt_token_budget(
        static_cast<int>(TESSARY_RUNTIME_FN(llama_n_ctx)(context)), output_limit);
    if (live_budget >= 1 && token_count > live_budget) {
        throw PromptBudgetError("Complete chat prompt exceeds the input token budget");
    }
}

// The request's samplers: its response grammar first (when it has one), then
// min-p, temperature and the seeded draw.
void LocalLLMClient::add_samplers(llama_sampler* chain, const std::string& grammar, const std::string& schema,
                                  const LocalInferenceOptions& options, InferenceAudit* audit) const
{
    // The grammar has to act before min-p. In the other order min-p could keep just tokens the
    // grammar forbids, leaving nothing valid to draw.
    if (!grammar.empty()) {
        llama_sampler* grammar_sampler = nullptr;
        try {
            grammar_sampler = TESSARY_RUNTIME_FN(llama_sampler_init_grammar)(vocab_, grammar.c_str(), kGrammarRoot);
        } catch (const std::exception& e) {
            // Rewrapped in its own type so that run_attempts passes it to the caller; a grammar
            // that cannot be installed would not improve with a CPU retry.
            throw ResponseConstraintError(std::string("Cannot enforce response grammar: ") + e.what());
        }
        if (grammar_sampler == nullptr) {
            throw ResponseConstraintError(
                "Cannot enforce response grammar: Cannot initialize the response grammar sampler");
        }
        // The chain owns the sampler from here on and frees it with itself.
        TESSARY_RUNTIME_FN(llama_sampler_chain_add)(chain, grammar_sampler);
        if (audit) audit->set_response_constraint(schema, grammar);
        if (logger_) logger_->debug("Installed per-request JSON response grammar");
    }
    // Min-p is relative to the likeliest token: with 0.05 and a top probability of 0.6, tokens
    // below 0.03 are dropped. The 1 keeps at least one candidate.
    TESSARY_RUNTIME_FN(llama_sampler_chain_add)(chain, TESSARY_RUNTIME_FN(llama_sampler_init_min_p)(options.min_p, 1));
    // A temperature of zero leaves just the likeliest token, so the seeded draw after it has a
    // single choice and the reply no longer depends on the seed. The draw comes last because it is
    // the step that selects a token.
    TESSARY_RUNTIME_FN(llama_sampler_chain_add)(chain, TESSARY_RUNTIME_FN(llama_sampler_init_temp)(options.temperature));
    TESSARY_RUNTIME_FN(llama_sampler_chain_add)(chain, TESSARY_RUNTIME_FN(llama_sampler_init_dist)(options.seed));
}

// Feeds the prompt in chunks of the context's batch size. Returns why it
// stopped early, or nothing when the whole prompt went in.
std::string LocalLLMClient::evaluate_prompt(llama_context* context, std::vector<llama_token>& tokens, int token_count,
                                            InferenceAudit* audit, int& decode_status) const
{
    int chunk = static_cast<int>(TESSARY_RUNTIME_FN(llama_n_batch)(context));
    // A chunk of zero would leave pos where it is and the loop would not end.
    if (chunk == 0) chunk = static_cast<int>(TESSARY_RUNTIME_FN(llama_n_ctx)(context));
    for (int pos = 0; pos < token_count;) {
        if (stop_requested()) return "cancelled-during-prompt";
        // The last chunk takes what is left: 5000 tokens with a batch of 2048 go in as 2048, 2048
        // and 904.
        const int n = std::min(token_count - pos, chunk);
        // The batch points into the tokens vector without copying it, so the vector must not
        // change or move until the decode returns.
        const llama_batch batch = TESSARY_RUNTIME_FN(llama_batch_get_one)(tokens.data() + pos, n);
        // Recorded before the decode, so the audit also shows a chunk whose decode fails.
        if (audit) {
            audit->submit_prompt(static_cast<std::uint64_t>(pos),
                                 std::vector<std::int32_t>(tokens.begin() + pos, tokens.begin() + pos + n));
        }
        decode_status = TESSARY_RUNTIME_FN(llama_decode)(context, batch);
        if (audit) audit->prompt_result(decode_status);
        if (decode_status != 0) {
            if (logger_) logger_->warn("llama_decode returned non-zero status during prompt eval; aborting generation");
            return "prompt-decode-error";
        }
        pos += n;
    }
    return std::string();
}

// Samples up to output_limit tokens into generated. Returns why it stopped.
std::string LocalLLMClient::generate(llama_context* context, llama_sampler* chain, int output_limit,
                                     std::string& generated, int& generated_tokens, int& decode_status) const
{
    char piece[kPieceBuffer];
    for (int step = 0; step < output_limit; ++step) {
        if (stop_requested()) return "cancelled-during-generation";
        // Index -1 reads the logits of the last decoded token: the end of the prompt at first,
        // then the token added in the previous step. The call also accepts the chosen token into
        // the chain, which moves the grammar on, so no separate accept is needed.
        llama_token token = TESSARY_RUNTIME_FN(llama_sampler_sample)(chain, context, -1);
        // Tested before the text is appended, so the end marker does not become part of the reply.
        if (TESSARY_RUNTIME_FN(llama_vocab_is_eog)(vocab_, token)) return "end-of-generation-token";
        const int length = TESSARY_RUNTIME_FN(llama_token_to_piece)(vocab_, token, piece, kPieceBuffer, 0, true);
        if (length < 0) return "token-piece-error";
        generated.append(piece, static_cast<std::size_t>(length));
        ++generated_tokens;
        // Feeding the token back produces the logits for the next step. Its text and count are
        // already added, so they include a token whose decode then fails.
        decode_status = TESSARY_RUNTIME_FN(llama_decode)(context, TESSARY_RUNTIME_FN(llama_batch_get_one)(&token, 1));
        if (decode_status != 0) {
            if (logger_) logger_->warn("llama_decode returned non-zero status; aborting generation");
            return "generation-decode-error";
        }
    }
    return "generation-token-limit";
}

std::string LocalLLMClient::run_attempts(const std::string& user_prompt, int output_limit, bool sanitize,
                                         const std::string& system_prompt, const std::string& schema,
                                         const std::string& grammar, const LocalInferenceOptions& options)
{
    std::string request_id;
    int attempt_number = 0;
    // Limits the GPU-to-CPU retry to one: it is cleared before the loop repeats.
    bool first_attempt = true;
    std::unique_ptr<InferenceAudit> audit;
    // Zero tells complete_document_prompt that no context was created during this request.
    last_context_size_ = 0;

    for (;;) {
        // Declared inside the loop so each attempt starts empty, and outside the try so the
        // handlers can release it before the model is reloaded.
        RequestResources res;
        try {
            const char* own_template = TESSARY_RUNTIME_FN(llama_model_chat_template)(model_, nullptr);
            const std::string template_text = own_template != nullptr ? own_template : "";
            ++attempt_number;
            // Destroys the previous attempt's audit before the next one is created; plain
            // assignment would build the new one first.
            audit.reset();
            audit = InferenceAudit::from_environment(model_path_, system_prompt, user_prompt, template_text,
                                                     request_id, attempt_number);

            // Cleared for each attempt, so a stop seen earlier cannot make a later decode failure
            // look like a cancellation.
            decode_aborted_.store(false, std::memory_order_relaxed);
            host_stop_seen_.store(false, std::memory_order_relaxed);
            // Works on a copy, so sizes tried in vain do not reach the stored parameters.
            llama_context_params params = context_params_;
            res.context = create_context(params, false);
            if (res.context == nullptr) {
                if (!runs_on_cpu()) {
                    if (!allow_fallback("context initialization failure")) {
                        // The exception below lands in the general handler of this same try.
                        // Clearing the flag keeps that handler from asking for the same fallback a
                        // second time.
                        first_attempt = false;
                        throw std::runtime_error(
                            "GPU backend failed during context initialization and CPU fallback was declined.");
                    }
                    if (logger_) logger_->warn("Context init failed on GPU; reloading model on CPU and retrying.");
                    if (reload_on_cpu()) {
                        // Starts again from the stored sizes, as the CPU may manage a context the
                        // GPU could not.
                        params = context_params_;
                        params.offload_kqv = false;
                        res.context = create_context(params, true);
                    } else if (logger_) {
                        logger_->error("Failed to reload model on CPU after context init failure");
                    }
                }
                if (res.context == nullptr) {
                    if (logger_) logger_->error("Failed to initialize llama context");
                    if (audit) audit->fail("Failed to initialize llama context");
                    // Failing to get a context ends in an empty string, not an exception, and
                    // last_context_size_ stays 0.
                    return std::string();
                }
            }
            // Keeps the sizes that worked, so after a reduction later requests start from the
            // smaller context instead of failing down the ladder again.
            context_params_ = params;
            last_context_size_ = static_cast<int>(TESSARY_RUNTIME_FN(llama_n_ctx)(res.context));

            res.chain = TESSARY_RUNTIME_FN(llama_sampler_chain_init)(TESSARY_RUNTIME_FN(llama_sampler_chain_default_params)());
            add_samplers(res.chain, grammar, schema, options, audit.get());

            const int budget = LocalLLMPromptBuilder::prompt_token_budget(static_cast<int>(params.n_ctx), output_limit);
            if (audit) audit->set_runtime(runtime_of(res.context, res.chain, budget, output_limit, options));

            std::vector<llama_token> tokens;
            int token_count = 0;
            fit_prompt(res.context, system_prompt, user_prompt, budget, output_limit, audit.get(), tokens, token_count);

            // Prompt evaluation, then token generation.
            int decode_status = 0;
            std::string stop_reason = evaluate_prompt(res.context, tokens, token_count, audit.get(), decode_status);

            std::string generated;
            int generated_tokens = 0;
            if (stop_reason.empty()) {
                stop_reason = generate(res.context, res.chain, output_limit, generated, generated_tokens, decode_status);
            }

            TESSARY_RUNTIME_FN(llama_sampler_reset)(res.chain);
            res.release();
            if (logger_) logger_->debug("Generation complete, produced {} character(s)", generated.size());
            if (audit) audit->record_generation(generated, stop_reason, generated_tokens);

            // A decode that failed while the request still had time is a
            // failure, not an answer: the caller must not take a truncated
            // reply for a complete one, and a GPU failure gets its CPU retry.
            // A decode the abort check ended because of the deadline or a stop
            // is a cancellation: its partial text is no answer either.
            const bool decode_failed = stop_reason == "prompt-decode-error" || stop_reason == "generation-decode-error";
            // A failed decode counts as a stop if the abort callback ended it or if a stop is in
            // force by now, so a request out of time is not retried on the CPU.
            const bool stopped = decode_failed && (decode_aborted_.load(std::memory_order_relaxed) || stop_requested());
            if (decode_failed && !stopped) {
                throw std::runtime_error("llama_decode failed with status " + std::to_string(decode_status) +
                                         (stop_reason == "prompt-decode-error" ? " during prompt evaluation"
                                                                               : " during generation"));
            }

            // The host's stop is no answer at all: an empty one would be
            // taken for the model's and filed under a default category.
            const bool cut_short = stop_reason.starts_with("cancelled") || stopped;
            if (cut_short && (host_stop_seen_.load(std::memory_order_relaxed) || host_stopped())) {
                if (audit) audit->fail("cancelled by the stop");
                throw ChatCompletionCancelled();
            }
            // What is left of the stopped cases is the deadline. Its partial text is dropped and
            // the empty answer takes the normal path, including the sanitizer when requested.
            std::string answer = cut_short ? std::string() : generated;
            answer = trim_leading_whitespace(std::move(answer));
            if (sanitize) {
                answer = LocalLLMResponseSanitizer::sanitize_categorization_output(answer);
            }
            if (audit) audit->finish(answer);
            return answer;
        } catch (const InferenceAudit::Error&) {
            // Handlers are tried in order, so the specific types must precede std::exception,
            // which would turn them into a retry or a refusal. No fail() call here, as the audit
            // itself is what failed; the destructor releases the resources.
            throw;
        } catch (const ChatCompletionCancelled&) {
            res.release();
            throw;
        } catch (const ResponseConstraintError& e) {
            res.release();
            if (audit) audit->fail(e.what());
            throw;
        } catch (const PromptBudgetError& e) {
            res.release();
            if (audit) audit->fail(e.what());
            throw;
        } catch (const std::exception& e) {
            // Must precede reload_on_cpu, which frees the model this context was made from.
            res.release();
            const std::string message = e.what();
            if (audit) audit->fail(message);
            if (first_attempt && !runs_on_cpu()) {
                if (!allow_fallback("generation failure")) {
                    // Thrown from inside a handler, so it leaves the method as it is and is not
                    // turned into a RequestRefusedError by this same block.
                    throw std::runtime_error("GPU backend failed during generation and CPU fallback was declined.");
                }
                if (logger_) logger_->warn("LLM generation failed on GPU ({}); retrying on CPU.", message);
                if (reload_on_cpu()) {
                    // Stored for good, because the model now stays on the CPU for later requests
                    // as well.
                    context_params_.offload_kqv = false;
                    first_attempt = false;
                    continue;
                }
                if (logger_) logger_->error("Failed to reload model on CPU after GPU error");
            }
            if (logger_) logger_->error("LLM generation failed: {}", message);
            // What failed is this prompt (a tokenizer that cannot take its
            // text, a decode that gave up on it): the model itself is still
            // loaded, and the next prompt may well go through.
            throw RequestRefusedError(message, message);
        }
    }
}

// ---------------------------------------------------------------------------
// Document requests

std::optional<CompletionBudget> LocalLLMClient::completion_budget(const std::string& prompt, int max_tokens) const
{
    // Counts the whole prompt without cutting it, in the same template and system prompt
    // complete_prompt will use. The optional returned is filled on every normal return, which is
    // why complete_document_prompt can dereference it directly; failure is an exception.
    const std::string formatted = NativeChatTemplate::format(model_, kCompletionSystemPrompt, prompt);
    std::vector<llama_token> tokens;
    int count = 0;
    if (!tokenize_prompt(vocab_, formatted, tokens, count, core_logger())) {
        throw PromptBudgetError("Unable to tokenize the complete document request");
    }
    CompletionBudget budget;
    budget.prompt_tokens = count;
    budget.context_tokens = static_cast<std::int64_t>(context_params_.n_ctx);
    budget.context_limit = document_context_limit_;
    const int requested = inference_options_.output_tokens.value_or(max_tokens < 1 ? kDefaultCompletionTokens
                                                                                    : max_tokens);
    budget.output_tokens = std::max(requested, kMinOutputTokens);
    return budget;
}

std::string LocalLLMClient::complete_document_prompt(const std::string& prompt, int max_tokens)
{
    const CompletionBudget budget = *completion_budget(prompt, max_tokens);

    // n_ctx and n_batch are put back however the request ends.
    struct Restore {
        // A reference to the client's own parameters, so the sizes run_attempts stores during the
        // request are undone as well. Other settings, such as offload_kqv after a CPU retry, stay
        // changed.
        llama_context_params& params;
        uint32_t n_ctx;
        uint32_t n_batch;
        ~Restore()
        {
            params.n_ctx = n_ctx;
            params.n_batch = n_batch;
        }
    } restore{context_params_, context_params_.n_ctx, context_params_.n_batch};

    const int limit = document_context_limit_;
    const int start = std::min(limit, static_cast<int>(restore.n_ctx));
    // An ordered set tries the smallest context first and drops repeats. With a start of 2048 and
    // a limit of 6000 it holds 2048, 4096 and 6000, because the 8192 step is cut to the limit.
    std::set<int> candidates{start, limit};
    for (const int step : {2048, 4096, 8192}) {
        if (start <= step) {
            candidates.insert(std::min(step, limit));
        }
    }
    // Prompt and reply share the context. A prompt of 3000 tokens with 256 for the reply needs
    // 3256, so 2048 is skipped and 4096 is used.
    const std::int64_t needed = budget.prompt_tokens + budget.output_tokens;
    for (const int c : candidates) {
        if (c < needed) {
            continue;
        }
        context_params_.n_ctx = static_cast<uint32_t>(c);
        // A wider context does not widen the batch beyond its usual size; a longer prompt goes in
        // as more chunks.
        context_params_.n_batch = std::min(static_cast<uint32_t>(c), restore.n_batch);
        if (logger_) {
            logger_->debug("Document request: {} prompt tokens, {} response tokens, context {} (model/runtime cap {})",
                           budget.prompt_tokens, budget.output_tokens, c, document_context_limit_);
        }
        try {
            std::string answer = complete_prompt(prompt, max_tokens);
            // The runtime gave less than was asked, so that size becomes the limit and later
            // documents are planned within it.
            if (last_context_size_ > 0 && last_context_size_ < c) {
                document_context_limit_ = last_context_size_;
            }
            return answer;
        } catch (const PromptBudgetError&) {
            // The context had its full planned size and the prompt still did not fit, so the
            // original error goes to the caller and larger candidates are not tried.
            if (last_context_size_ >= c) {
                throw;
            }
            // Here the context came out smaller than planned. The limit is lowered to it first, so
            // the error below reports room that really exists.
            if (last_context_size_ > 0) {
                document_context_limit_ = last_context_size_;
            }
            break;
        }
    }
    // The error carries the prompt tokens that would fit, which a caller can use as a chunk size:
    // a limit of 4096 less 256 for the reply gives 3840. A reply larger than the limit gives 0, as
    // a negative figure would wrap in the unsigned type.
    const std::int64_t fit = static_cast<std::int64_t>(document_context_limit_) - budget.output_tokens;
    throw PromptBudgetError("Document evidence needs chunking within the available model context",
                            static_cast<std::uint64_t>(fit > 0 ? fit : 0));
}
