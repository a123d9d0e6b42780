#pragma once

#include "llm/GgufBlockCount.hpp"
#include "llm/LocalLLMClientStatus.hpp"

#include <llama.h>

#include <spdlog/logger.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct ggml_backend_reg;

// Model parameters prepared for loading, with an optional status to report first.
struct ModelPreparationResult {
    llama_model_params params;
    std::optional<LocalLLMClientStatus> status;
};

// How many model layers go to a Metal GPU: from the GPU memory the backend
// reports (or the system memory) and the size of one layer (file size divided
// by the block count read from the GGUF file). The arithmetic is a pure
// function; the runtime supplies the metrics.
class MetalGpuLayerEstimate {
public:
    struct MemoryMetrics {
        std::string device_name;
        std::uint64_t total = 0;
        std::uint64_t free = 0;
        std::string source;
    };

    struct Estimate {
        // -1 means every layer.
        int layers = -1;
        std::string reason;
    };

    static Estimate estimate(const MemoryMetrics& metrics, std::optional<std::uint64_t> file_size,
                             std::optional<std::int64_t> block_count);
    // The log line of an estimate.
    static std::string describe(const MemoryMetrics& metrics, const Estimate& estimate);

    // Block count through the runtime's GGUF reader, else from the raw bytes.
    static std::optional<std::int64_t> read_block_count(const std::filesystem::path& model);
    // Scan of the first bytes of a file for a length-prefixed block-count key.
    static std::optional<std::int64_t> scan_block_count(std::string_view bytes);
    // Physical memory and free plus inactive memory of the machine; empty
    // when the system does not tell.
    static std::optional<MemoryMetrics> system_metrics();

    static constexpr std::uint64_t kRawScanWindow = GgufBlockCount::kRawScanWindow;
};

ggml_backend_reg* resolve_metal_backend_reg();
ModelPreparationResult build_model_preparation_result_for_path(const std::string& model_path,
                                                               const std::shared_ptr<spdlog::logger>& logger);
llama_model_params build_model_params_for_path(const std::string& model_path,
                                               const std::shared_ptr<spdlog::logger>& logger);
// The same with the GPU-layer override given by the caller (nothing: none)
// instead of read from TESSARY_N_GPU_LAYERS / LLAMA_CPP_N_GPU_LAYERS, so a
// caller with its own override never changes the process environment.
llama_model_params build_model_params_for_path(const std::string& model_path,
                                               const std::shared_ptr<spdlog::logger>& logger,
                                               std::optional<int> gpu_layer_override);
// False when the parameter builder would give no GPU layers whatever the
// model: the CPU asked for by name or by a layer override of 0 or less, no
// Metal backend in the loaded runtime, or one without devices. Loads the
// runtime's backends; throws when the runtime is unavailable.
bool gpu_layers_possible(std::optional<int> gpu_layer_override);
