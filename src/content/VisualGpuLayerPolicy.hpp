#pragma once

#include "llm/GgufBlockCount.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

// How many layers of a visual text model go to the GPU: the visual override
// from the environment, the memory cap for CUDA and Vulkan that keeps room
// for the projector, and the ladder of smaller counts after a failed load.
class VisualGpuLayerPolicy {
public:
    // "TESSARY_VISUAL_N_GPU_LAYERS", else "LLAVA_N_GPU_LAYERS": a whole base-10
    // number (leading blanks and a sign allowed, nothing after the digits)
    // that fits in 32 bits.
    static std::optional<int> resolve_visual_gpu_layer_override();
    static std::optional<int> parse_layer_count(std::string_view text);

    // n, then min(3v/4, v-1) down to 1; never 0. Empty for n below 1.
    static std::vector<int> load_ladder(int n);

    struct MemoryCapInput {
        std::uint64_t free_bytes = 0;
        std::uint64_t total_bytes = 0;
        std::uint64_t projector_bytes = 0;
        std::optional<std::uint64_t> model_bytes;
        // Asked only when the model size is known.
        std::optional<int> layer_count;
    };
    // The most layers that leave room for the projector and the multimodal
    // evaluation on a device with that much memory.
    static int memory_cap(const MemoryCapInput& input);

    // The text model's layer count from its GGUF metadata (through the
    // runtime's reader), else from tensor names, else from a raw scan of the
    // first 8 MiB; nothing when none of them gives a positive count.
    static std::optional<int> read_layer_count(const std::filesystem::path& model);
    // The raw scan alone, over bytes already read.
    static std::optional<int> scan_layer_count(std::string_view bytes);

    static constexpr std::uint64_t kRawScanWindow = GgufBlockCount::kRawScanWindow;
};
