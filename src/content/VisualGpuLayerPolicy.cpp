/*
 * Works out how many model layers to put on the GPU. The count can come from an environment
 * override or from memory_cap, which weighs free memory against the average size of a layer.
 * read_layer_count finds a model's layer count in its metadata or, failing that, in its raw bytes,
 * and load_ladder lists ever smaller counts down to one. The functions keep no state between
 * calls.
 */
#include "content/VisualGpuLayerPolicy.hpp"

#include "config/Utils.hpp"
#include "llm/CudaRuntime.hpp"
#include "llm/GgufBlockCount.hpp"
#include "llm/GgufHeader.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kMiB = 1024ull * 1024ull;

constexpr const char* kVisualBlockCountKeys[] = {
    "llama.block_count", "llama.layer_count", "llama.n_layer", "gemma.block_count",
    "qwen.block_count",  "qwen2.block_count", "block_count",
};

std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b)
{
    // Compares against the remaining room because a + b itself would wrap before it could be
    // tested.
    return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

// Stored counts beyond 32 bits keep their low 32 bits, as a 32-bit field would.
std::optional<int> positive(std::optional<std::int64_t> value)
{
    if (!value) return std::nullopt;
    // For example, 4294967328 (2^32 + 32) becomes 32, and 3000000000 turns negative and is dropped
    // below.
    const auto count = static_cast<std::int32_t>(*value);
    if (count <= 0) return std::nullopt;
    return static_cast<int>(count);
}

std::optional<std::int64_t> count_from_gguf(const fs::path& model)
{
    if (!has_gguf_header(model)) {
        return std::nullopt;
    }
    return GgufBlockCount::from_metadata(model, kVisualBlockCountKeys);
}

} // namespace

std::optional<int> VisualGpuLayerPolicy::parse_layer_count(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    // strtoll needs a terminated string, which a string_view does not promise.
    const std::string value(text);
    errno = 0;
    char* end = nullptr;
    const long long parsed = std::strtoll(value.c_str(), &end, 10);
    // Rejects empty numbers, trailing text such as "32x" and values outside int. Negative numbers
    // are accepted, so "-1" gives -1.
    if (end == value.c_str() || *end != '\0' || errno == ERANGE || parsed < std::numeric_limits<int>::min() ||
        parsed > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(parsed);
}

std::optional<int> VisualGpuLayerPolicy::resolve_visual_gpu_layer_override()
{
    for (const char* name : {"TESSARY_VISUAL_N_GPU_LAYERS", "LLAVA_N_GPU_LAYERS"}) {
        if (const auto value = Utils::getenv_utf8(name)) {
            // A value that does not parse is passed over, and the next variable gets its turn.
            if (const auto parsed = parse_layer_count(*value)) return parsed;
        }
    }
    return std::nullopt;
}

std::vector<int> VisualGpuLayerPolicy::load_ladder(int n)
{
    std::vector<int> ladder;
    if (n < 1) return ladder;
    ladder.push_back(n);
    while (ladder.back() > 1) {
        const int value = ladder.back();
        // Steps down by about a quarter: 10 gives 10, 7, 5, 3, 2, 1. The 64-bit product keeps a
        // large n from overflowing.
        ladder.push_back(std::min(static_cast<int>((3ll * value) / 4), value - 1));
    }
    return ladder;
}

int VisualGpuLayerPolicy::memory_cap(const MemoryCapInput& in)
{
    const std::uint64_t projector = in.projector_bytes;
    // Room kept for the projector, a third more, and 1152 MiB: a 600 MiB projector reserves 1952
    // MiB.
    const std::uint64_t reserve =
        saturating_add(saturating_add(saturating_add(projector, projector / 3), 512 * kMiB), 640 * kMiB);
    const std::uint64_t base = in.total_bytes != 0 ? in.total_bytes : in.free_bytes;
    std::uint64_t adjusted_free = 0;
    std::uint64_t adjusted_total = 0;
    if (in.free_bytes > reserve) {
        adjusted_free = in.free_bytes - reserve;
        adjusted_total = base > reserve ? base - reserve : adjusted_free;
    }
    // Ignores the reserve and, when the total is known, the memory already in use; the next
    // estimate accounts for both.
    const int full = Utils::compute_ngl_from_cuda_memory({base, base, 0});
    const int adjusted = Utils::compute_ngl_from_cuda_memory({adjusted_free, adjusted_total, 0});
    const int heuristic = std::max(full, adjusted);
    if (!in.model_bytes) return heuristic;
    const std::optional<int> layers_opt = in.layer_count;
    // The count is checked before it divides. Without a plausible layer size or any memory beyond
    // the reserve, the estimate above stands.
    if (!layers_opt || *layers_opt < 1 || *in.model_bytes / static_cast<std::uint64_t>(*layers_opt) == 0 ||
        adjusted_free == 0) {
        return heuristic;
    }
    const int layer_count = *layers_opt;
    const double F = static_cast<double>(adjusted_free);
    const double T = std::max(adjusted_total == 0 ? F : static_cast<double>(adjusted_total), F);
    const double usable = std::min(0.98 * F, 0.9 * T);
    // Average layer size plus 8 percent. With F and T at 6240 MiB, usable is 5616 MiB; a 7680 MiB
    // model of 32 layers needs 259.2 MiB per layer, so 21 fit.
    const double need = 1.08 * static_cast<double>(*in.model_bytes) / layer_count;
    const double margin = std::max(0.05 * T, 192.0 * kMiB);
    double budget = F - margin;
    // The margin is at least 192 MiB and can exceed a small F: 100 MiB free gives a budget of 75
    // MiB instead of a negative one.
    if (budget <= 0) budget = 0.75 * F;
    const double floor_budget = std::min(usable, 0.45 * F);
    if (budget < floor_budget) budget = floor_budget;
    if (budget > usable) budget = usable;
    if (usable <= 0 || need <= 0) return heuristic;
    const double layers = std::floor(budget / need);
    if (layers < 1) return heuristic;
    // Compared as doubles first, so a huge quotient is never cast to int.
    int cap = layers >= layer_count ? layer_count : static_cast<int>(layers);
    if (adjusted > 0 && cap < adjusted) cap = adjusted;
    // A gap of up to four layers is closed in favour of the larger estimate: 28 against 32 gives
    // 32, but 28 against 33 stays 28.
    if (full > cap && full - cap < 5) cap = full;
    return cap;
}

std::optional<int> VisualGpuLayerPolicy::scan_layer_count(std::string_view bytes)
{
    const auto count = GgufBlockCount::scan(bytes, kVisualBlockCountKeys);
    if (!count) return std::nullopt;
    // Narrows to 32 bits as positive() does, but lets zero and negative counts through.
    return static_cast<int>(static_cast<std::int32_t>(*count));
}

std::optional<int> VisualGpuLayerPolicy::read_layer_count(const fs::path& model)
{
    std::optional<int> count;
    try {
        count = positive(count_from_gguf(model));
    } catch (const std::exception&) {
        // An unreadable file or a runtime without the reader: try the raw bytes.
    }
    // A missing, zero or negative metadata count also leads to the raw scan.
    if (count) return count;
    return positive(GgufBlockCount::scan_file(model, kVisualBlockCountKeys));
}
