#pragma once

#include "config/EnvSnapshot.hpp"

#include <spdlog/logger.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

// The three process-environment variables through which the runtime loader
// and the local client agree on the device: "TESSARY_GPU_BACKEND",
// "LLAMA_ARG_DEVICE" and "GGML_DISABLE_CUDA". Every read and write goes
// through the program's environment lock (Utils::getenv_utf8/setenv_utf8).
struct BackendEnvSnapshot {
    EnvSnapshot variables;

    static BackendEnvSnapshot capture();
};

void restore_backend_env(const BackendEnvSnapshot& snapshot);

// Takes a snapshot when constructed and puts it back when destroyed, unless disarmed.
class ScopedBackendEnvRestore {
public:
    ScopedBackendEnvRestore();
    ~ScopedBackendEnvRestore();
    ScopedBackendEnvRestore(const ScopedBackendEnvRestore&) = delete;
    ScopedBackendEnvRestore& operator=(const ScopedBackendEnvRestore&) = delete;

    void restore_now();
    void disarm() { armed_ = false; }

private:
    BackendEnvSnapshot snapshot_;
    bool armed_ = true;
};

// An environment integer: set, not empty, a whole base-10 number that fits
// in 32 bits; anything else counts as not given.
std::optional<int> env_int32(const char* name);

// The GPU-layer override ("TESSARY_N_GPU_LAYERS", else
// "LLAMA_CPP_N_GPU_LAYERS"), or the smallest int when none is given.
int resolve_gpu_layer_override();
bool has_gpu_layer_override(int override_value);
// "TESSARY_GPU_BACKEND" or "LLAMA_ARG_DEVICE" is "cpu" (any case), or an
// override of 0 or less is present.
bool is_cpu_backend_requested();
// Whether a switch from the GPU to the CPU is allowed: never when the CPU was
// asked for; otherwise the decision callback's answer (yes without one).
bool allow_gpu_fallback(const std::function<bool(const std::string&)>& fallback_decision,
                        const std::shared_ptr<spdlog::logger>& logger, const std::string& reason);
