#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct mtmd_bitmap;

// Small helpers of the local vision analyzer: environment reads, the GPU
// memory of a backend, and owning deleters for runtime objects.
namespace VisualRuntimeUtils {

struct BackendMemory {
    std::uint64_t free_bytes = 0;
    std::uint64_t total_bytes = 0;
    std::string device_name;
};

// The value with ASCII letters lowered; empty when unset or empty.
std::string read_env_lower(const char* name);
// "1"/"true"/"yes"/"on" and "0"/"false"/"no"/"off" in any ASCII case;
// nothing for unset, empty or any other value.
std::optional<bool> read_env_bool(const char* name);
bool case_insensitive_contains(std::string_view text, std::string_view needle);
// A filter naming CUDA asks the CUDA runtime; any other filter walks the GPU
// devices of the loaded ggml backends whose registry name contains it and
// takes the one with the largest total memory. The backend memory test probe,
// when installed, answers first.
std::optional<BackendMemory> query_backend_memory(std::string_view backend_filter);

struct BitmapDeleter {
    void operator()(mtmd_bitmap* bitmap) const;
};

} // namespace VisualRuntimeUtils
