// Construction of the local vision analyzer: GPU layer decisions, model and
// projector loading, context creation with smaller fallbacks, and release.

#include "content/LlavaImageAnalyzer.hpp"

#include "config/Logger.hpp"
#include "config/Utils.hpp"
#include "content/VisualGpuLayerPolicy.hpp"
#include "content/VisualRuntimeUtils.hpp"
#include "llm/CudaRuntime.hpp"
#include "llm/GgmlRuntimePaths.hpp"
#include "llm/MetalGpuLayerEstimate.hpp"
#include "llm/UnixGgmlRuntime.hpp"

#include <llama.h>
#include <mtmd.h>

#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using VisualRuntimeUtils::case_insensitive_contains;
using VisualRuntimeUtils::query_backend_memory;
using VisualRuntimeUtils::read_env_bool;
using VisualRuntimeUtils::read_env_lower;

namespace {

constexpr std::uint64_t kMiB = 1024ull * 1024ull;

// Reports a missing or unreadable file as an empty optional instead of throwing, so callers can
// treat the size as unknown and carry on.
std::optional<std::uint64_t> file_size_of(const fs::path& path)
{
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    return static_cast<std::uint64_t>(size);
}

// The backend whose memory decides the cap: named in the environment, else
// CUDA when usable, else Vulkan when it reports a device; nothing for the CPU.
std::optional<std::string> memory_backend()
{
    // The first recognised value wins. Any other name is passed over: with "metal" in the first
    // variable and "cuda" in the second the result is "cuda", and with neither recognised the
    // detection below decides.
    for (const char* name : {"TESSARY_GPU_BACKEND", "LLAMA_ARG_DEVICE"}) {
        if (!Utils::getenv_utf8(name)) continue;
        const std::string value = read_env_lower(name);
        if (value == "cpu") return std::nullopt;
        if (value == "cuda" || value == "vulkan") return value;
    }
    // The setting is an optional, so an unset variable also differs from true and leaves CUDA
    // allowed.
    if (read_env_bool("GGML_DISABLE_CUDA") != true && Utils::is_cuda_available()) return std::string("cuda");
    if (query_backend_memory("vulkan")) return std::string("vulkan");
    return std::nullopt;
}

// Gives names for log messages only. It matches by substring, so "cuda0" is also labelled CUDA.
const char* memory_label(std::string_view backend)
{
    if (case_insensitive_contains(backend, "cuda")) return "CUDA";
    if (case_insensitive_contains(backend, "vulkan")) return "Vulkan";
    return "GPU";
}

// Lowers the number of GPU layers when the memory figures call for it and never raises it. If the
// backend, its memory or the projector size is unknown, the parameters stay as they were.
void apply_memory_cap(llama_model_params& params, const fs::path& model_path, const fs::path& mmproj_path,
                      const std::shared_ptr<spdlog::logger>& logger)
{
    const auto backend = memory_backend();
    if (!backend) return;
    const auto memory = query_backend_memory(*backend);
    if (!memory) return;
    const auto projector_size = file_size_of(mmproj_path);
    if (!projector_size) return;
    VisualGpuLayerPolicy::MemoryCapInput input;
    input.free_bytes = memory->free_bytes;
    input.total_bytes = memory->total_bytes;
    input.projector_bytes = *projector_size;
    // Optional: without a model size the layer count is not read either, and the policy works with
    // the remaining figures.
    input.model_bytes = file_size_of(model_path);
    if (input.model_bytes) input.layer_count = VisualGpuLayerPolicy::read_layer_count(model_path);
    const int cap = VisualGpuLayerPolicy::memory_cap(input);
    // A negative result counts as no cap. With 40 layers planned, a cap of 25 gives 25, a cap of 0
    // keeps the model off the GPU, and a cap of 60 changes nothing.
    if (cap >= 0 && cap < params.n_gpu_layers) {
        if (logger) {
            logger->info("Capping visual n_gpu_layers from {} to {} on {} to preserve mmproj and multimodal eval "
                         "headroom.",
                         params.n_gpu_layers, cap, memory_label(*backend));
        }
        params.n_gpu_layers = cap;
    }
}

} // namespace

LlavaImageAnalyzer::LlavaImageAnalyzer(const fs::path& model_path, const fs::path& mmproj_path,
                                       VisualPromptPolicy policy)
    : LlavaImageAnalyzer(model_path, mmproj_path, policy, ImageAnalyzerSettings{})
{
}

// Settles settings and environment first, then the GPU layers and the required backend, then loads
// the model, the projector and the context in that order, since each needs the one before it. The
// object is either fully usable or the constructor throws.
LlavaImageAnalyzer::LlavaImageAnalyzer(const fs::path& model_path, const fs::path& mmproj_path,
                                       VisualPromptPolicy policy, ImageAnalyzerSettings settings)
    : model_path_(model_path), mmproj_path_(mmproj_path), settings_(std::move(settings)), prompt_policy_(policy)
{
    // hardware_concurrency may return 0 when the number is unknown; one thread is used then.
    if (settings_.threads < 1) {
        const unsigned hardware = std::thread::hardware_concurrency();
        settings_.threads = hardware > 1 ? static_cast<int>(hardware) : 1;
    }
    // Kept as an optional because unset, off and on differ: a value replaces settings_.use_gpu,
    // and an explicit on also forces the projector onto the GPU further down.
    visual_gpu_env_ = read_env_bool("TESSARY_VISUAL_USE_GPU");
    if (visual_gpu_env_) settings_.use_gpu = *visual_gpu_env_;
    const std::optional<int> visual_override = VisualGpuLayerPolicy::resolve_visual_gpu_layer_override();

    auto logger = Logger::get_logger("core_logger");
    std::string backend_name = read_env_lower("TESSARY_GPU_BACKEND");
    if (backend_name.empty()) backend_name = read_env_lower("LLAMA_ARG_DEVICE");
    // With neither variable set the name is "metal". While text layers are on the GPU, that
    // selects the larger batch and a GPU projector with a CPU fallback.
    if (backend_name.empty()) backend_name = "metal";

    // Has to come before the device lookup and the model load, which can only use backends that
    // are already registered.
    GgmlRuntimePaths::ensure_ggml_backends_loaded(logger);
    llama_model_params params = TESSARY_RUNTIME_FN(llama_model_default_params)();
    // llama.cpp reads a device list up to its first null entry, so two slots hold one device and
    // the terminator. params.devices points into this vector, which must therefore outlive every
    // load attempt.
    std::vector<ggml_backend_dev_t> devices{nullptr, nullptr};
    const std::string model_utf8 = Utils::path_to_utf8(model_path_);
    const std::string mmproj_utf8 = Utils::path_to_utf8(mmproj_path_);

    if (!settings_.use_gpu) {
        params.n_gpu_layers = 0;
    } else {
        // The visual override, or none, goes to the parameter builder as an
        // argument: the global layer override never applies to the visual
        // model and the process environment is left alone.
        if (visual_override) {
            if (logger) logger->info("Using visual-specific n_gpu_layers override={}", *visual_override);
        } else {
            const auto global = Utils::getenv_utf8("TESSARY_N_GPU_LAYERS");
            const auto global_llama = Utils::getenv_utf8("LLAMA_CPP_N_GPU_LAYERS");
            if (((global && !global->empty()) || (global_llama && !global_llama->empty())) && logger) {
                logger->info("Ignoring global n_gpu_layers override for visual analysis; set "
                             "TESSARY_VISUAL_N_GPU_LAYERS to override image analysis specifically.");
            }
        }
        params = build_model_params_for_path(model_utf8, logger, visual_override);
        // The memory cap applies only to a layer count chosen automatically; an explicit override
        // is kept even if memory looks short.
        if (!visual_override && params.n_gpu_layers >= 1) {
            apply_memory_cap(params, model_path_, mmproj_path_, logger);
        }
    }

    const std::string& required = settings_.required_backend;
    // Comes after the layer decisions so that it has the last word. "cpu" means no layers and an
    // empty device list; any other name must match a device and have layers to put on it,
    // otherwise construction fails instead of falling back to another backend.
    if (required == "cpu") {
        params.n_gpu_layers = 0;
        params.devices = devices.data();
        params.split_mode = LLAMA_SPLIT_MODE_NONE;
    } else if (!required.empty()) {
        devices[0] = GgmlRuntimePaths::find_gpu_device(required);
        if (devices[0] == nullptr || params.n_gpu_layers == 0) {
            throw std::runtime_error("Requested visual backend " + required +
                                     " cannot run this model with the current GPU settings.");
        }
        params.devices = devices.data();
        params.split_mode = LLAMA_SPLIT_MODE_NONE;
    }

    model_ = TESSARY_RUNTIME_FN(llama_model_load_from_file)(model_utf8.c_str(), params);
    // An explicit layer override gets a single attempt, so a failure shows up instead of being
    // hidden by a lower count.
    if (model_ == nullptr && params.n_gpu_layers >= 1 && !visual_override) {
        const std::vector<int> ladder = VisualGpuLayerPolicy::load_ladder(params.n_gpu_layers);
        // Starts at 1 because entry 0 stands for the count that has just failed.
        for (std::size_t i = 1; i < ladder.size() && model_ == nullptr; ++i) {
            if (logger) {
                logger->warn("Failed to load visual text model with n_gpu_layers={}; retrying with n_gpu_layers={}.",
                             ladder[i - 1], ladder[i]);
            }
            params.n_gpu_layers = ladder[i];
            model_ = TESSARY_RUNTIME_FN(llama_model_load_from_file)(model_utf8.c_str(), params);
            if (model_ != nullptr && logger) {
                logger->info("Loaded visual text model '{}' after reducing n_gpu_layers from {} to {}.", model_utf8,
                             ladder.front(), ladder[i]);
            }
        }
    }
    if (model_ == nullptr) {
        throw std::runtime_error("Failed to load visual text model at " + model_utf8);
    }
    gpu_layers_ = params.n_gpu_layers;

    // The destructor does not run for an object whose constructor throws, so from here on the
    // model and whatever is loaded after it must be released by hand before the exception goes on.
    try {
        text_on_gpu_ = params.n_gpu_layers != 0 && settings_.use_gpu;
        // Both sizes are starting wishes; initialize_context replaces them with what could be
        // created.
        n_ctx_ = settings_.context_tokens;
        n_batch_ = text_on_gpu_ && (case_insensitive_contains(backend_name, "metal") ||
                                    case_insensitive_contains(backend_name, "mtl"))
                       ? 1024
                       : 512;
        // The vocabulary belongs to the model, which is why release does not free it separately.
        vocab_ = TESSARY_RUNTIME_FN(llama_model_get_vocab)(model_);

        bool projector_on_gpu = false;
        bool fallback_allowed = false;
        if (!text_on_gpu_) {
            projector_on_gpu = false;
        } else if (visual_gpu_env_ == true) {
            projector_on_gpu = true;
        } else if (!case_insensitive_contains(backend_name, "cuda") &&
                   !case_insensitive_contains(backend_name, "vulkan")) {
            projector_on_gpu = true;
            fallback_allowed = true;
        } else {
            const char* label = memory_label(backend_name);
            const auto memory = query_backend_memory(backend_name);
            const auto projector_size = file_size_of(mmproj_path_);
            if (!memory) {
                if (logger) {
                    logger->warn("{} memory metrics unavailable; using CPU for visual encoder to avoid OOM. Set "
                                 "TESSARY_VISUAL_USE_GPU=1 to force GPU.",
                                 label);
                }
            } else if (!projector_size) {
                if (logger) {
                    logger->warn("Failed to stat mmproj file '{}'; using CPU for visual encoder to avoid OOM. Set "
                                 "TESSARY_VISUAL_USE_GPU=1 to force GPU.",
                                 mmproj_utf8);
                }
            } else {
                // Asks for the projector size plus a third and 512 MiB on top: 600 MiB gives 600 +
                // 200 + 512 = 1312 MiB. Free memory is queried after the text model has loaded, so
                // its layers are already accounted for.
                const std::uint64_t need = *projector_size + *projector_size / 3 + 512 * kMiB;
                if (memory->free_bytes >= need) {
                    projector_on_gpu = true;
                    fallback_allowed = true;
                } else if (logger) {
                    logger->warn("{} free memory {:.1f} MiB < {:.1f} MiB needed for mmproj; using CPU for visual "
                                 "encoder. Set TESSARY_VISUAL_USE_GPU=1 to force GPU.",
                                 label, static_cast<double>(memory->free_bytes) / kMiB,
                                 static_cast<double>(need) / kMiB);
                }
            }
        }

        bool loaded = load_projector(projector_on_gpu);
        // Retries only when load_projector returns false. A projector without vision support
        // throws there and skips the retry, as the CPU would not change that.
        if (!loaded && projector_on_gpu && fallback_allowed) {
            if (logger) logger->warn("Failed to load multimodal projector on GPU; retrying with CPU projector execution.");
            loaded = load_projector(false);
        }
        if (!loaded) {
            throw std::runtime_error("Failed to load multimodal projector file at " + mmproj_utf8);
        }
        initialize_context();
    } catch (...) {
        release();
        throw;
    }
}

LlavaImageAnalyzer::~LlavaImageAnalyzer()
{
    release();
}

// Frees both contexts before the model they were created from. Each pointer is set to null, so a
// second call does nothing.
void LlavaImageAnalyzer::release()
{
    if (mtmd_ctx_ != nullptr) {
        TESSARY_RUNTIME_FN(mtmd_free)(mtmd_ctx_);
        mtmd_ctx_ = nullptr;
    }
    if (ctx_ != nullptr) {
        TESSARY_RUNTIME_FN(llama_free)(ctx_);
        ctx_ = nullptr;
    }
    if (model_ != nullptr) {
        TESSARY_RUNTIME_FN(llama_model_free)(model_);
        model_ = nullptr;
    }
}

// Needs a loaded model_. Returns false when the file cannot be loaded, so the caller may try the
// CPU, and records the placement in mmproj_on_gpu_ only on success.
bool LlavaImageAnalyzer::load_projector(bool use_gpu)
{
    if (mtmd_ctx_ != nullptr) {
        TESSARY_RUNTIME_FN(mtmd_free)(mtmd_ctx_);
        mtmd_ctx_ = nullptr;
    }
    mtmd_context_params params = TESSARY_RUNTIME_FN(mtmd_context_params_default)();
    params.use_gpu = use_gpu;
    params.n_threads = settings_.threads;
    const std::string path = Utils::path_to_utf8(mmproj_path_);
    mtmd_ctx_ = TESSARY_RUNTIME_FN(mtmd_init_from_file)(path.c_str(), model_, params);
    if (mtmd_ctx_ == nullptr) {
        return false;
    }
    // A projector can load and still serve only other input, such as audio. It is freed before the
    // exception so that mtmd_ctx_ never keeps an unusable one.
    if (!TESSARY_RUNTIME_FN(mtmd_support_vision)(mtmd_ctx_)) {
        TESSARY_RUNTIME_FN(mtmd_free)(mtmd_ctx_);
        mtmd_ctx_ = nullptr;
        throw std::runtime_error("The provided multimodal projector does not expose vision capabilities");
    }
    mmproj_on_gpu_ = use_gpu;
    return true;
}

// Tries ever smaller sizes until one works. From 8192 tokens and a batch of 1024 the order is
// 8192/1024, 8192/512, 2048/512, 2048/256, 1024/256. If all fail it throws, and ctx_ is null
// because the old context was freed by the first attempt.
void LlavaImageAnalyzer::initialize_context()
{
    auto logger = Logger::get_logger("core_logger");
    const int n_ctx = n_ctx_ > 0 ? n_ctx_ : settings_.context_tokens;
    const int n_batch = n_batch_ > 0 ? n_batch_ : kDefaultVisualGpuBatchSize;
    int last_failed_batch = n_batch;
    bool created = try_create_context(n_ctx, n_batch);
    std::pair<int, int> used{n_ctx, n_batch};
    if (!created && n_batch > 512) {
        if (logger) {
            logger->warn("Failed to initialize llama_context (n_ctx={}, n_batch={}); retrying with smaller batch.",
                         n_ctx, n_batch);
        }
        used = {n_ctx, 512};
        created = try_create_context(n_ctx, 512);
        last_failed_batch = 512;
    }
    if (!created) {
        if (logger) {
            logger->warn("Failed to initialize llama_context (n_ctx={}, n_batch={}); retrying with smaller buffers.",
                         n_ctx, last_failed_batch);
        }
        // The minimum keeps a fallback from growing past the request: a context of 1500 is tried
        // as 1500, 1500 and 1024.
        const std::pair<int, int> smaller[] = {
            {std::min(n_ctx, 2048), std::min(n_batch, 512)},
            {std::min(n_ctx, 2048), std::min(n_batch, 256)},
            {std::min(n_ctx, 1024), std::min(n_batch, 256)},
        };
        for (const auto& attempt : smaller) {
            used = attempt;
            if ((created = try_create_context(attempt.first, attempt.second))) break;
        }
    }
    if (!created) {
        throw std::runtime_error(std::string("Failed to create llama_context") +
                                 (text_on_gpu_ ? " (try TESSARY_VISUAL_USE_GPU=0 to force CPU)" : ""));
    }
    // Applies the same limits as try_create_context, so the members match the sizes passed to the
    // runtime: 300 tokens with a batch of 512 are recorded as 300 and 300.
    n_ctx_ = std::max(used.first, 1);
    n_batch_ = std::max(std::min(n_ctx_, used.second), 1);
    reset_context_state();
}

// Frees the old context before creating the new one, so their buffers never take up memory
// together. The price is that a failed attempt leaves no context at all.
bool LlavaImageAnalyzer::try_create_context(int context_size, int batch_size)
{
    if (ctx_ != nullptr) {
        TESSARY_RUNTIME_FN(llama_free)(ctx_);
        ctx_ = nullptr;
    }
    const int c = std::max(context_size, 1);
    const int b = std::max(std::min(c, batch_size), 1);
    llama_context_params params = TESSARY_RUNTIME_FN(llama_context_default_params)();
    params.n_ctx = static_cast<std::uint32_t>(c);
    params.n_batch = static_cast<std::uint32_t>(b);
    // Set equal to n_batch so that a batch is not split further. Some vision models decode image
    // tokens without causal attention, and llama.cpp then requires them to fit into one ubatch.
    params.n_ubatch = static_cast<std::uint32_t>(b);
    params.n_threads = settings_.threads;
    params.n_threads_batch = settings_.threads;
    ctx_ = TESSARY_RUNTIME_FN(llama_init_from_model)(model_, params);
    if (ctx_ != nullptr) {
        TESSARY_RUNTIME_FN(llama_set_n_threads)(ctx_, settings_.threads, settings_.threads);
    }
    return ctx_ != nullptr;
}

void LlavaImageAnalyzer::reset_context_state()
{
    if (ctx_ == nullptr) return;
    // The flag clears the stored data as well as the bookkeeping of the sequences.
    TESSARY_RUNTIME_FN(llama_memory_clear)(TESSARY_RUNTIME_FN(llama_get_memory)(ctx_), true);
    // Waits for any computation still running on the context before the counters are reset and the
    // next pass begins.
    TESSARY_RUNTIME_FN(llama_synchronize)(ctx_);
    TESSARY_RUNTIME_FN(llama_perf_context_reset)(ctx_);
}
