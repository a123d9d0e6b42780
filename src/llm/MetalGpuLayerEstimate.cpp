/*
 * Decides how many model layers go to the Metal GPU and puts the number into the llama model
 * parameters. A request for the CPU comes first, then a missing backend or device, then an
 * explicit layer override; only when none of these settles it is a number estimated. The estimate
 * sets a memory budget, taken from the backend's or the system's figures, against the average size
 * of a model block. Backends must be loaded before the registry is asked, so both
 * prepare_with_override and gpu_layers_possible begin with that. A layer count of -1 means that no
 * estimate was possible, while 0 keeps the model on the CPU.
 */
#include "llm/MetalGpuLayerEstimate.hpp"

#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "llm/GgmlRuntimePaths.hpp"
#include "llm/GgufBlockCount.hpp"
#include "llm/LocalBackendEnvironment.hpp"
#include "llm/UnixGgmlRuntime.hpp"

#include <ggml-backend.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <iterator>
#include <sstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The fractions refer to total device memory and the reserve floor is in bytes. That floor, 512
// MiB, outweighs the 10 percent reserve on devices with less than 5 GiB.
constexpr double kReserveFraction = 0.1;
constexpr double kReserveFloor = 536870912.0;
constexpr double kFreeFallbackFraction = 0.6;
constexpr double kBudgetFloorFraction = 0.35;
constexpr double kBudgetCeilingFraction = 0.8;
constexpr double kLayerSafetyFactor = 1.2;

// The metadata lookup and the raw byte scan share this list, so a key added here widens both.
constexpr const char* kBlockCountKeys[] = {"llama.block_count", "llama.layer_count", "llama.n_layer",
                                           "qwen.block_count",  "qwen2.block_count", "block_count"};

std::optional<std::uint64_t> meminfo_kib(const std::string& text, const std::string& key)
{
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // The colon belongs to the match: "Inactive" must not pick up the "Inactive(anon):" line.
        // The unit after the number is not read.
        if (line.rfind(key + ":", 0) == 0) {
            std::istringstream fields(line.substr(key.size() + 1));
            std::uint64_t value = 0;
            if (fields >> value) {
                return value;
            }
        }
    }
    return std::nullopt;
}

// Picks the device with the largest total; on a tie the first one stays. Empty when no device
// reports any memory, which sends the caller on to the system figures.
std::optional<MetalGpuLayerEstimate::MemoryMetrics> backend_metrics(ggml_backend_reg_t registry)
{
    std::optional<MetalGpuLayerEstimate::MemoryMetrics> best;
    const std::size_t count = TESSARY_RUNTIME_FN(ggml_backend_reg_dev_count)(registry);
    for (std::size_t i = 0; i < count; ++i) {
        ggml_backend_dev_t device = TESSARY_RUNTIME_FN(ggml_backend_reg_dev_get)(registry, i);
        std::size_t free = 0;
        std::size_t total = 0;
        TESSARY_RUNTIME_FN(ggml_backend_dev_memory)(device, &free, &total);
        if (free == 0 && total == 0) {
            continue;
        }
        // A device that reports only free memory is ranked by that figure, so its total is never 0
        // and estimate can work with it.
        const std::uint64_t device_total = total != 0 ? total : free;
        if (!best || device_total > best->total) {
            const char* name = TESSARY_RUNTIME_FN(ggml_backend_dev_name)(device);
            best = MetalGpuLayerEstimate::MemoryMetrics{
                name != nullptr && *name != '\0' ? name : "Metal GPU", device_total, free, "backend"};
        }
    }
    return best;
}

} // namespace

// Example with 16 GiB total, 9 GiB free and an 8 GiB file of 32 blocks: the reserve is 1.6 GiB and
// the budget 7.4 GiB, a block counts as 0.25 * 1.2 = 0.3 GiB, and 7.4 / 0.3 rounds down to 24
// layers.
MetalGpuLayerEstimate::Estimate MetalGpuLayerEstimate::estimate(const MemoryMetrics& metrics,
                                                                std::optional<std::uint64_t> file_size,
                                                                std::optional<std::int64_t> block_count)
{
    if (metrics.total == 0) {
        return {-1, "no GPU memory metrics available"};
    }
    if (!file_size) {
        return {-1, "model file size unavailable"};
    }
    if (!block_count || *block_count <= 0) {
        return {-1, "model block count not found"};
    }
    const double total = static_cast<double>(metrics.total);
    const double reserve = std::max(kReserveFraction * total, kReserveFloor);
    // Free memory of 0 means unknown, not full: 60 percent of the total is assumed instead.
    const double free = metrics.free != 0 ? static_cast<double>(metrics.free) : kFreeFallbackFraction * total;
    double budget = free - reserve;
    // The budget is held between 35 and 80 percent of the total. With 16 GiB total and 4 GiB free,
    // 2.4 GiB would remain after the reserve, but the floor raises it to 5.6 GiB.
    budget = std::max(budget, kBudgetFloorFraction * total);
    budget = std::min(budget, kBudgetCeilingFraction * total);
    const double per_block = static_cast<double>(*file_size) / static_cast<double>(*block_count);
    // The floor keeps the budget above zero for any nonzero total, so it is a file size of 0 that
    // leads here; the division below would otherwise be by zero.
    if (budget <= 0 || per_block <= 0) {
        return {0, "insufficient GPU memory budget"};
    }
    const double layers = std::floor(budget / (kLayerSafetyFactor * per_block));
    int count = 0;
    // At least one layer is offloaded even if the budget does not cover a whole block; the upper
    // limit is the model's block count.
    if (layers < 1) {
        count = 1;
    } else {
        count = static_cast<int>(std::min<double>(static_cast<double>(*block_count), layers));
    }
    return {count, "estimated from GPU memory headroom"};
}

std::string MetalGpuLayerEstimate::describe(const MemoryMetrics& metrics, const Estimate& estimate)
{
    return fmt::format("Metal device '{}' total {:.1f} MiB, free {:.1f} MiB -> n_gpu_layers={} ({}, metrics={})",
                       metrics.device_name.empty() ? "GPU" : metrics.device_name,
                       static_cast<double>(metrics.total) / 1048576.0, static_cast<double>(metrics.free) / 1048576.0,
                       estimate.layers < 0 ? std::string("auto (-1)") : std::to_string(estimate.layers),
                       estimate.reason, metrics.source);
}

std::optional<std::int64_t> MetalGpuLayerEstimate::scan_block_count(std::string_view bytes)
{
    return GgufBlockCount::scan(bytes, kBlockCountKeys);
}

// The scan of the file runs only if the metadata gives no count or one that is not positive.
std::optional<std::int64_t> MetalGpuLayerEstimate::read_block_count(const std::filesystem::path& model)
{
    if (auto count = GgufBlockCount::from_metadata(model, kBlockCountKeys); count && *count > 0) {
        return count;
    }
    return GgufBlockCount::scan_file(model, kBlockCountKeys);
}

// Reads the Linux memory table; where /proc/meminfo does not exist, as on macOS, the result is
// empty.
std::optional<MetalGpuLayerEstimate::MemoryMetrics> MetalGpuLayerEstimate::system_metrics()
{
    std::ifstream in("/proc/meminfo");
    if (!in) {
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto total = meminfo_kib(text, "MemTotal");
    if (!total) {
        return std::nullopt;
    }
    const auto free = meminfo_kib(text, "MemFree");
    const auto inactive = meminfo_kib(text, "Inactive");
    // The table counts in KiB, hence the factor 1024. Unless both values are present, free becomes
    // 0, which estimate treats as unknown.
    const std::uint64_t free_bytes = free && inactive ? (*free + *inactive) * 1024 : 0;
    return MemoryMetrics{"Metal (system memory)", *total * 1024, free_bytes, "system"};
}

// Returns null if neither name is registered, so callers must check. It loads nothing itself; both
// callers here load the backends beforehand.
ggml_backend_reg* resolve_metal_backend_reg()
{
    if (ggml_backend_reg_t reg = TESSARY_RUNTIME_FN(ggml_backend_reg_by_name)("Metal")) {
        return reg;
    }
    return TESSARY_RUNTIME_FN(ggml_backend_reg_by_name)("MTL");
}

namespace {

// The CPU was asked for by name, or by a layer override of 0 or less.
bool cpu_requested_with(int override_value)
{
    const auto is_cpu = [](const char* name) {
        const auto value = Utils::getenv_utf8(name);
        return value && TextEncoding::to_lower_ascii(*value) == "cpu";
    };
    if (is_cpu("TESSARY_GPU_BACKEND") || is_cpu("LLAMA_ARG_DEVICE")) {
        return true;
    }
    // The smallest int stands for "no override" and is itself below 0, so has_gpu_layer_override
    // has to be asked first.
    return has_gpu_layer_override(override_value) && override_value <= 0;
}

ModelPreparationResult prepare_with_override(const std::string& model_path,
                                             const std::shared_ptr<spdlog::logger>& logger, int override_value)
{
    GgmlRuntimePaths::ensure_ggml_backends_loaded(logger);
    ModelPreparationResult result{TESSARY_RUNTIME_FN(llama_model_default_params)(), std::nullopt};
    if (cpu_requested_with(override_value)) {
        if (logger) logger->info("CPU backend requested; disabling Metal for local LLM.");
        result.params.n_gpu_layers = 0;
        return result;
    }
    ggml_backend_reg_t registry = resolve_metal_backend_reg();
    if (registry == nullptr) {
        if (logger) logger->warn("Metal backend not registered under aliases Metal/MTL; falling back to CPU");
        result.params.n_gpu_layers = 0;
        return result;
    }
    if (TESSARY_RUNTIME_FN(ggml_backend_reg_dev_count)(registry) == 0) {
        if (logger) logger->warn("No Metal devices detected; falling back to CPU");
        result.params.n_gpu_layers = 0;
        return result;
    }
    // An override that gets this far is positive, since 0 or less has already led to the CPU. It
    // is passed on without a check against memory or block count.
    if (has_gpu_layer_override(override_value)) {
        if (logger) logger->info("Using Metal backend with explicit n_gpu_layers override={}", override_value);
        result.params.n_gpu_layers = override_value;
        return result;
    }
    MetalGpuLayerEstimate::MemoryMetrics metrics;
    if (auto from_backend = backend_metrics(registry)) {
        metrics = *from_backend;
    } else if (auto from_system = MetalGpuLayerEstimate::system_metrics()) {
        metrics = *from_system;
    } else {
        // A total of 0 makes estimate return -1, so the choice stays automatic.
        metrics = {"Metal (system memory)", 0, 0, "system"};
    }
    const fs::path path = Utils::utf8_to_path(model_path);
    std::error_code ec;
    // With an error code the call does not throw; its return value is meaningless on failure,
    // which is why file_size is filled only when ec is clear.
    const auto size = fs::file_size(path, ec);
    std::optional<std::uint64_t> file_size;
    if (!ec) file_size = size;
    std::optional<std::int64_t> blocks;
    // estimate gives up before looking at the block count if either figure is missing, so the
    // model file is not read for nothing.
    if (metrics.total != 0 && file_size) {
        blocks = MetalGpuLayerEstimate::read_block_count(path);
    }
    const auto estimate = MetalGpuLayerEstimate::estimate(metrics, file_size, blocks);
    if (logger) logger->info("{}", MetalGpuLayerEstimate::describe(metrics, estimate));
    result.params.n_gpu_layers = std::max(estimate.layers, -1);
    return result;
}

} // namespace

ModelPreparationResult build_model_preparation_result_for_path(const std::string& model_path,
                                                               const std::shared_ptr<spdlog::logger>& logger)
{
    return prepare_with_override(model_path, logger, resolve_gpu_layer_override());
}

llama_model_params build_model_params_for_path(const std::string& model_path,
                                               const std::shared_ptr<spdlog::logger>& logger)
{
    return build_model_preparation_result_for_path(model_path, logger).params;
}

// An empty override leads straight to the estimate; resolve_gpu_layer_override is not consulted
// here, unlike in the overload without this parameter. The environment variables that ask for the
// CPU still apply.
llama_model_params build_model_params_for_path(const std::string& model_path,
                                               const std::shared_ptr<spdlog::logger>& logger,
                                               std::optional<int> gpu_layer_override)
{
    return prepare_with_override(model_path, logger,
                                 gpu_layer_override ? *gpu_layer_override : std::numeric_limits<int>::min())
        .params;
}

// Goes through the same early exits as prepare_with_override, in the same order, and has to stay
// in step with it: false means that the same override would give 0 layers there. No model is
// needed, as nothing is estimated.
bool gpu_layers_possible(std::optional<int> gpu_layer_override)
{
    GgmlRuntimePaths::ensure_ggml_backends_loaded(nullptr);
    const int override_value = gpu_layer_override ? *gpu_layer_override : std::numeric_limits<int>::min();
    if (cpu_requested_with(override_value)) {
        return false;
    }
    ggml_backend_reg_t registry = resolve_metal_backend_reg();
    return registry != nullptr && TESSARY_RUNTIME_FN(ggml_backend_reg_dev_count)(registry) != 0;
}
