/*
 * Saves and restores the device-related environment variables, and derives from the environment
 * whether the CPU was asked for. The scoped class captures a snapshot on construction and puts it
 * back on destruction or on demand. The queries read the environment anew at each call, so their
 * answers follow changes made in between. The fallback decision rests on the CPU query and asks
 * its callback only when that query says no.
 */
#include "llm/LocalBackendEnvironment.hpp"

#include "config/Utils.hpp"

#include <charconv>
#include <limits>
#include <system_error>

namespace {

constexpr const char* kGpuBackend = "TESSARY_GPU_BACKEND";
constexpr const char* kArgDevice = "LLAMA_ARG_DEVICE";
constexpr const char* kDisableCuda = "GGML_DISABLE_CUDA";
// The snapshot covers just these names; the two layer-count variables read further down are not
// part of it.
constexpr const char* kBackendEnvKeys[] = {kGpuBackend, kArgDevice, kDisableCuda};

bool equals_cpu(const std::optional<std::string>& value)
{
    // The exact length is required, so "cpu " with a trailing blank does not match.
    if (!value || value->size() != 3) {
        return false;
    }
    std::string lower = *value;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower == "cpu";
}

} // namespace

BackendEnvSnapshot BackendEnvSnapshot::capture()
{
    return {EnvSnapshot::capture(kBackendEnvKeys)};
}

void restore_backend_env(const BackendEnvSnapshot& snapshot)
{
    snapshot.variables.apply();
}

ScopedBackendEnvRestore::ScopedBackendEnvRestore() : snapshot_(BackendEnvSnapshot::capture()) {}

ScopedBackendEnvRestore::~ScopedBackendEnvRestore()
{
    if (armed_) {
        // An exception leaving a destructor would end the program.
        try {
            restore_backend_env(snapshot_);
        } catch (...) {
            // Nothing sensible is left to do in a destructor.
        }
    }
}

void ScopedBackendEnvRestore::restore_now()
{
    restore_backend_env(snapshot_);
    // Cleared only after the restore succeeded: if it throws, the destructor tries again.
    armed_ = false;
}

std::optional<int> env_int32(const char* name)
{
    const auto value = Utils::getenv_utf8(name);
    if (!value || value->empty()) {
        return std::nullopt;
    }
    long long parsed = 0;
    const char* first = value->data();
    const char* last = first + value->size();
    const auto [end, ec] = std::from_chars(first, last, parsed, 10);
    // "12abc" stops before the end and is refused; 3000000000 fits the wider type but not an int,
    // so it is refused too.
    if (ec != std::errc() || end != last || parsed < std::numeric_limits<int>::min() ||
        parsed > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(parsed);
}

int resolve_gpu_layer_override()
{
    if (const auto value = env_int32("TESSARY_N_GPU_LAYERS")) {
        return *value;
    }
    // Also reached when the first variable is set but malformed: "abc" there and "20" here give
    // 20.
    if (const auto value = env_int32("LLAMA_CPP_N_GPU_LAYERS")) {
        return *value;
    }
    return std::numeric_limits<int>::min();
}

bool has_gpu_layer_override(int override_value)
{
    return override_value != std::numeric_limits<int>::min();
}

bool is_cpu_backend_requested()
{
    if (equals_cpu(Utils::getenv_utf8(kGpuBackend)) || equals_cpu(Utils::getenv_utf8(kArgDevice))) {
        return true;
    }
    const int override_value = resolve_gpu_layer_override();
    // The "none given" marker is itself below 0, so its presence check must come first, or every
    // unset override would count as a CPU request.
    return has_gpu_layer_override(override_value) && override_value <= 0;
}

bool allow_gpu_fallback(const std::function<bool(const std::string&)>& fallback_decision,
                        const std::shared_ptr<spdlog::logger>& logger, const std::string& reason)
{
    if (is_cpu_backend_requested()) {
        return false;
    }
    if (!fallback_decision) {
        return true;
    }
    if (fallback_decision(reason)) {
        return true;
    }
    if (logger) {
        logger->warn("GPU fallback declined: {}", reason);
    }
    return false;
}
