#include "content/VisualGpuLayerPolicy.hpp"

#include "config/Utils.hpp"
#include "content/VisualRuntimeUtils.hpp"
#include "llm/CudaRuntime.hpp"
#include "llm/GgufHeader.hpp"
#include "llm/UnixGgmlRuntime.hpp"

#include <gguf.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kMiB = 1024ull * 1024ull;

const std::array<const char*, 7>& visual_block_count_keys()
{
    static const std::array<const char*, 7> keys{
        "llama.block_count", "llama.layer_count", "llama.n_layer", "gemma.block_count",
        "qwen.block_count",  "qwen2.block_count", "block_count",
    };
    return keys;
}

std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b)
{
    return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

std::uint64_t read_le(const unsigned char* p, int bytes)
{
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
    return value;
}

std::optional<int> positive(std::optional<std::int64_t> value)
{
    if (!value || *value <= 0) return std::nullopt;
    return static_cast<int>(static_cast<std::int32_t>(*value));
}

std::optional<std::int64_t> count_from_gguf(const fs::path& model)
{
    if (!has_gguf_header(model)) {
        return std::nullopt;
    }
    gguf_init_params params{};
    params.no_alloc = true;
    params.ctx = nullptr;
    const std::string utf8 = Utils::path_to_utf8(model);
    std::unique_ptr<gguf_context, VisualRuntimeUtils::GgufCtxDeleter> ctx(
        TESSARY_RUNTIME_FN(gguf_init_from_file)(utf8.c_str(), params));
    if (!ctx) {
        return std::nullopt;
    }
    for (const char* key : visual_block_count_keys()) {
        const std::int64_t id = TESSARY_RUNTIME_FN(gguf_find_key)(ctx.get(), key);
        if (id < 0) continue;
        switch (TESSARY_RUNTIME_FN(gguf_get_kv_type)(ctx.get(), id)) {
        case GGUF_TYPE_UINT16: return TESSARY_RUNTIME_FN(gguf_get_val_u16)(ctx.get(), id);
        case GGUF_TYPE_INT16: return TESSARY_RUNTIME_FN(gguf_get_val_i16)(ctx.get(), id);
        case GGUF_TYPE_UINT32: return static_cast<std::int32_t>(TESSARY_RUNTIME_FN(gguf_get_val_u32)(ctx.get(), id));
        case GGUF_TYPE_INT32: return TESSARY_RUNTIME_FN(gguf_get_val_i32)(ctx.get(), id);
        case GGUF_TYPE_UINT64:
            return static_cast<std::int32_t>(TESSARY_RUNTIME_FN(gguf_get_val_u64)(ctx.get(), id));
        case GGUF_TYPE_INT64: return static_cast<std::int32_t>(TESSARY_RUNTIME_FN(gguf_get_val_i64)(ctx.get(), id));
        default: break;
        }
    }
    // No key: the highest number in a tensor name ("blk.31.attn_q") plus one.
    std::optional<std::int64_t> highest;
    const std::int64_t tensors = TESSARY_RUNTIME_FN(gguf_get_n_tensors)(ctx.get());
    for (std::int64_t i = 0; i < tensors; ++i) {
        const char* name = TESSARY_RUNTIME_FN(gguf_get_tensor_name)(ctx.get(), i);
        if (name == nullptr) continue;
        for (const char* p = name; *p != '\0';) {
            if (*p < '0' || *p > '9') {
                ++p;
                continue;
            }
            std::int64_t number = 0;
            while (*p >= '0' && *p <= '9') {
                if (number < std::numeric_limits<std::int32_t>::max()) number = number * 10 + (*p - '0');
                ++p;
            }
            if (!highest || number > *highest) highest = number;
        }
    }
    if (highest) return *highest + 1;
    return std::nullopt;
}

} // namespace

std::optional<int> VisualGpuLayerPolicy::parse_layer_count(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    const std::string value(text);
    errno = 0;
    char* end = nullptr;
    const long long parsed = std::strtoll(value.c_str(), &end, 10);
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
        ladder.push_back(std::min(static_cast<int>((3ll * value) / 4), value - 1));
    }
    return ladder;
}

int VisualGpuLayerPolicy::memory_cap(const MemoryCapInput& in)
{
    const std::uint64_t projector = in.projector_bytes;
    const std::uint64_t reserve =
        saturating_add(saturating_add(saturating_add(projector, projector / 3), 512 * kMiB), 640 * kMiB);
    const std::uint64_t base = in.total_bytes != 0 ? in.total_bytes : in.free_bytes;
    std::uint64_t adjusted_free = 0;
    std::uint64_t adjusted_total = 0;
    if (in.free_bytes > reserve) {
        adjusted_free = in.free_bytes - reserve;
        adjusted_total = base > reserve ? base - reserve : adjusted_free;
    }
    const int full = Utils::compute_ngl_from_cuda_memory({base, base, 0});
    const int adjusted = Utils::compute_ngl_from_cuda_memory({adjusted_free, adjusted_total, 0});
    const int heuristic = std::max(full, adjusted);
    if (!in.model_bytes) return heuristic;
    const std::optional<int> layers_opt = in.layer_count;
    if (!layers_opt || *layers_opt < 1 || *in.model_bytes / static_cast<std::uint64_t>(*layers_opt) == 0 ||
        adjusted_free == 0) {
        return heuristic;
    }
    const int layer_count = *layers_opt;
    const double F = static_cast<double>(adjusted_free);
    const double T = std::max(adjusted_total == 0 ? F : static_cast<double>(adjusted_total), F);
    const double usable = std::min(0.98 * F, 0.9 * T);
    const double need = 1.08 * static_cast<double>(*in.model_bytes) / layer_count;
    const double margin = std::max(0.05 * T, 192.0 * kMiB);
    double budget = F - margin;
    if (budget <= 0) budget = 0.75 * F;
    const double floor_budget = std::min(usable, 0.45 * F);
    if (budget < floor_budget) budget = floor_budget;
    if (budget > usable) budget = usable;
    if (usable <= 0 || need <= 0) return heuristic;
    const double layers = std::floor(budget / need);
    if (layers < 1) return heuristic;
    int cap = layers >= layer_count ? layer_count : static_cast<int>(layers);
    if (adjusted > 0 && cap < adjusted) cap = adjusted;
    if (full > cap && full - cap < 5) cap = full;
    return cap;
}

std::optional<int> VisualGpuLayerPolicy::scan_layer_count(std::string_view bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    for (const char* key : visual_block_count_keys()) {
        const std::string_view needle(key);
        for (std::size_t pos = bytes.find(needle); pos != std::string_view::npos; pos = bytes.find(needle, pos + 1)) {
            if (pos < 8 || read_le(data + pos - 8, 8) != needle.size()) continue;
            const std::size_t type_at = pos + needle.size();
            if (type_at + 4 > size) continue;
            const auto type = read_le(data + type_at, 4);
            const std::size_t value_at = type_at + 4;
            const bool fits = ((type == 4 || type == 5) && value_at + 4 <= size) ||
                              ((type == 10 || type == 11) && value_at + 8 <= size);
            if (!fits) continue;
            return static_cast<int>(static_cast<std::int32_t>(read_le(data + value_at, 4)));
        }
    }
    return std::nullopt;
}

std::optional<int> VisualGpuLayerPolicy::read_layer_count(const fs::path& model)
{
    std::optional<int> count;
    try {
        count = positive(count_from_gguf(model));
    } catch (const std::exception&) {
        // An unreadable file or a runtime without the reader: try the raw bytes.
    }
    if (count) return count;
    std::error_code ec;
    const auto file_size = fs::file_size(model, ec);
    const std::uint64_t window = ec ? kRawScanWindow : std::min<std::uint64_t>(file_size, kRawScanWindow);
    std::ifstream in(model, std::ios::binary);
    if (!in) return std::nullopt;
    std::string buffer(static_cast<std::size_t>(window), '\0');
    in.read(buffer.data(), static_cast<std::streamsize>(window));
    buffer.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    const auto scanned = scan_layer_count(buffer);
    if (!scanned || *scanned <= 0) return std::nullopt;
    return scanned;
}
