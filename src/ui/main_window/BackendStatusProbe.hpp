#pragma once

#include <spdlog/logger.h>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

// Finds which compute backend the loaded local runtime offers and which CPU
// math library it was built with. Runs on a thread of its own (loading the
// runtime's backends and listing devices can take a while); it reads the
// environment and calls the runtime, and touches nothing of the window.
class BackendStatusProbe {
public:
    struct Result {
        std::string backend;                // "metal", "cuda", "vulkan", "cpu" or a lower-cased hint
        std::optional<std::string> library; // "OpenBLAS", "Accelerate", "MKL", "BLIS", "BLAS"
    };
    using Availability = std::function<bool(const std::string& registry_name)>;

    // The variable's value without surrounding white space, ASCII letters
    // lower-cased; empty when it is unset or empty.
    static std::string environment_hint(const char* name);
    // The first rule that names a backend: the hints, the runtime folder's
    // name, then the registries that have devices (CUDA unless disabled,
    // Vulkan, Metal), else "cpu".
    static std::string backend_key(const Availability& available);
    // A registry of that name with at least one device. An entry point the
    // runtime lacks counts as no registry.
    static bool registry_available(const std::string& name, const std::shared_ptr<spdlog::logger>& logger);
    // The first library word named by a CPU or accelerator device. Throws
    // when the runtime lacks an entry point.
    static std::optional<std::string> library_label(const std::shared_ptr<spdlog::logger>& logger);
    // The whole probe; nothing when a stop was requested. Never throws: a
    // missing entry point leaves the result without a library.
    static std::optional<Result> run(std::stop_token stop, const std::shared_ptr<spdlog::logger>& logger);
};
