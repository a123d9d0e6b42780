/*
 * Reads switches from the environment and asks the loaded runtime how much memory a GPU has. Names
 * and values are compared in lower case throughout. A memory query is answered by the test probe
 * if one is set, else by the CUDA query for a CUDA filter, else by a walk over the ggml devices;
 * the first source that applies decides, and an empty answer from it does not lead on to the next.
 */
#include "content/VisualRuntimeUtils.hpp"

#include "config/Utils.hpp"
#include "llm/BackendTestHooks.hpp"
#include "llm/CudaRuntime.hpp"
#include "llm/UnixGgmlRuntime.hpp"

#include <ggml-backend.h>
#include <mtmd.h>

namespace VisualRuntimeUtils {
namespace {

char lower(char c)
{
    // Only ASCII letters change, whatever the locale, so the bytes of other UTF-8 characters stay
    // intact.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowered(std::string_view text)
{
    std::string out(text);
    for (char& c : out) c = lower(c);
    return out;
}

} // namespace

std::string read_env_lower(const char* name)
{
    const auto value = Utils::getenv_utf8(name);
    return value ? lowered(*value) : std::string();
}

std::optional<bool> read_env_bool(const char* name)
{
    const std::string value = read_env_lower(name);
    if (value == "1" || value == "true" || value == "yes" || value == "on") return true;
    if (value == "0" || value == "false" || value == "no" || value == "off") return false;
    // Unset, empty and unknown values such as "2" or " 1" give nothing, which lets a caller tell
    // "not stated" from an explicit false.
    return std::nullopt;
}

bool case_insensitive_contains(std::string_view text, std::string_view needle)
{
    // An empty needle is found in any text.
    return lowered(text).find(lowered(needle)) != std::string::npos;
}

std::optional<BackendMemory> query_backend_memory(std::string_view backend_filter)
{
    if (const auto& probe = TestHooks::backend_memory_probe()) {
        const auto info = probe(backend_filter);
        if (!info || (info->free_bytes == 0 && info->total_bytes == 0)) {
            return std::nullopt;
        }
        // A missing total is replaced by the free amount, here and in the other two sources, so a
        // result does not carry a total of 0 beside free memory.
        return BackendMemory{info->free_bytes, info->total_bytes != 0 ? info->total_bytes : info->free_bytes,
                             std::string(backend_filter)};
    }
    if (case_insensitive_contains(backend_filter, "cuda")) {
        const auto cuda = Utils::query_cuda_memory();
        if (!cuda) return std::nullopt;
        if (cuda->total_bytes != 0) return BackendMemory{cuda->free_bytes, cuda->total_bytes, "CUDA"};
        if (cuda->free_bytes != 0) return BackendMemory{cuda->free_bytes, cuda->free_bytes, "CUDA"};
        return std::nullopt;
    }
    std::optional<BackendMemory> best;
    const std::size_t count = TESSARY_RUNTIME_FN(ggml_backend_dev_count)();
    for (std::size_t i = 0; i < count; ++i) {
        ggml_backend_dev_t device = TESSARY_RUNTIME_FN(ggml_backend_dev_get)(i);
        if (device == nullptr || TESSARY_RUNTIME_FN(ggml_backend_dev_type)(device) != GGML_BACKEND_DEVICE_TYPE_GPU) {
            continue;
        }
        std::string registry_name;
        if (ggml_backend_reg_t reg = TESSARY_RUNTIME_FN(ggml_backend_dev_backend_reg)(device)) {
            if (const char* name = TESSARY_RUNTIME_FN(ggml_backend_reg_name)(reg)) registry_name = name;
        }
        // The filter is matched against the registry's name, not the device's. An empty filter
        // accepts every GPU device.
        if (!backend_filter.empty() && !case_insensitive_contains(registry_name, backend_filter)) {
            continue;
        }
        std::size_t free = 0;
        std::size_t total = 0;
        TESSARY_RUNTIME_FN(ggml_backend_dev_memory)(device, &free, &total);
        if (free == 0 && total == 0) {
            continue;
        }
        // The device with the largest total wins, and on a tie the earlier one stays.
        if (!best || total > best->total_bytes) {
            const char* name = TESSARY_RUNTIME_FN(ggml_backend_dev_name)(device);
            best = BackendMemory{free, total != 0 ? total : free, name != nullptr ? name : ""};
        }
    }
    return best;
}

void BitmapDeleter::operator()(mtmd_bitmap* bitmap) const
{
    if (bitmap != nullptr) TESSARY_RUNTIME_FN(mtmd_bitmap_free)(bitmap);
}

} // namespace VisualRuntimeUtils
