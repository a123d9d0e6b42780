#pragma once

#include <spdlog/logger.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct ggml_backend_device;

// Registers the ggml compute backends of the loaded runtime once per process
// and finds a GPU device by the name of its backend.
class GgmlRuntimePaths {
public:
    struct PayloadValidation {
        bool ok = false;
        std::string error;
    };

    // Throws the runtime's "not installed" error when no runtime is loaded.
    static void ensure_ggml_backends_loaded(const std::shared_ptr<spdlog::logger>& logger);
    // The first GPU device whose backend name (lower case, "mtl" read as
    // "metal") equals `name` byte for byte; null when none does.
    static ggml_backend_device* find_gpu_device(std::string_view name);
    // Nothing to clean on this platform: always empty.
    static std::optional<std::string> sanitize_linux_backend_environment();

    // A folder holding a ggml backend library (libggml-*.so or .dylib).
    static bool has_payload(const std::filesystem::path& folder);
    static bool has_regular_entry(const std::filesystem::path& path);
    static PayloadValidation validate_linux_accelerator_payload(const std::filesystem::path& folder,
                                                                std::string_view key);
};

// Whether the machine has a Metal device that can run compute work. This
// platform has no Metal: always false.
bool has_usable_metal_device();
