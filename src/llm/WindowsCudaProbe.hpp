#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// The CUDA runtime-pack folder search and the hardware probe of the Windows
// build. On this platform the probes return fixed empty results; only the
// folder search does real work.
class WindowsCudaProbe {
public:
    struct ProbeResult {
        std::uint8_t status = 0;
        bool driver_present = false;
        std::int32_t driver_version = 0;
        std::int32_t device_count = 0;
        bool runtime_present = false;
        bool backend_present = false;
        bool memory_ok = false;
        std::int32_t runtime_version = 0;
        std::string runtime_library;
        std::int32_t error_code = 0;
        std::string error_text;
    };

    static std::optional<std::filesystem::path> resolve_backend_directory(
        const std::filesystem::path& executable_path, const std::optional<std::filesystem::path>& folder);
    static ProbeResult probe(const std::optional<std::filesystem::path>& folder);
    static ProbeResult probe_driver();
    static bool can_select_cuda_backend(const ProbeResult& result, bool allowed);
    static std::optional<std::filesystem::path> best_runtime_library_path();
    static int installed_runtime_version_token();
    static std::string best_runtime_library_name();
};
