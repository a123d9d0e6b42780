/*
 * Loads the ggml backend plugins into the process-wide registry and searches that registry for a
 * GPU. The search triggers the load itself, so callers need no set-up order between the two. The
 * remaining checks look only at the file system: they tell whether a folder holds backend
 * libraries or a full Linux accelerator set, without loading any of them.
 */
#include "llm/GgmlRuntimePaths.hpp"

#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "llm/LocalBackendRuntime.hpp"
#include "llm/UnixGgmlRuntime.hpp"

#include <ggml-backend.h>

#include <mutex>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A function-local static is created on first use, so the flag exists however early a caller
// arrives, and all callers share the one flag.
std::once_flag& backends_once()
{
    static std::once_flag flag;
    return flag;
}

} // namespace

void GgmlRuntimePaths::ensure_ggml_backends_loaded(const std::shared_ptr<spdlog::logger>& logger)
{
    LocalBackendRuntime::require_available();
    // call_once leaves the flag unset when the function throws, so a missing
    // entry point is tried again by the next caller.
    std::call_once(backends_once(), [&logger]() {
        // An unset and an empty variable both lead to ggml's default search; a set one names the
        // folder to load from instead.
        const auto folder = Utils::getenv_utf8("TESSARY_GGML_DIR");
        if (folder && !folder->empty()) {
            if (logger) {
                logger->info("Loading ggml backends from '{}'", *folder);
            }
            TESSARY_RUNTIME_FN(ggml_backend_load_all_from_path)(folder->c_str());
        } else {
            TESSARY_RUNTIME_FN(ggml_backend_load_all)();
        }
    });
}

ggml_backend_device* GgmlRuntimePaths::find_gpu_device(std::string_view name)
{
    LocalBackendRuntime::require_available();
    // Devices appear in the registry only after the load. The null logger merely drops the log
    // line, and once the load has succeeded this call does nothing more.
    ensure_ggml_backends_loaded(nullptr);
    for (std::size_t i = 0; i < TESSARY_RUNTIME_FN(ggml_backend_dev_count)(); ++i) {
        ggml_backend_dev_t device = TESSARY_RUNTIME_FN(ggml_backend_dev_get)(i);
        if (TESSARY_RUNTIME_FN(ggml_backend_dev_type)(device) != GGML_BACKEND_DEVICE_TYPE_GPU) {
            continue;
        }
        ggml_backend_reg_t registry = TESSARY_RUNTIME_FN(ggml_backend_dev_backend_reg)(device);
        const char* reg_name = registry != nullptr ? TESSARY_RUNTIME_FN(ggml_backend_reg_name)(registry) : nullptr;
        std::string backend = TextEncoding::to_lower_ascii(reg_name != nullptr ? reg_name : "");
        // Only the registry's name is normalized, not the caller's: "MTL" becomes "mtl" and then
        // "metal", so asking for "Metal" or "mtl" finds nothing.
        if (backend == "mtl") {
            backend = "metal";
        }
        if (backend == name) {
            return device;
        }
    }
    return nullptr;
}

std::optional<std::string> GgmlRuntimePaths::sanitize_linux_backend_environment()
{
    return std::nullopt;
}

bool GgmlRuntimePaths::has_payload(const std::filesystem::path& folder)
{
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        return false;
    }
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = Utils::path_to_utf8(entry.path().filename());
        // "libggml-cpu.so" counts, while "libggml.so" lacks the dash and "libggml-base.so.0" ends
        // in a version number. A link whose target is gone does not count either.
        if (name.starts_with("libggml-") && (name.ends_with(".so") || name.ends_with(".dylib")) &&
            fs::is_regular_file(entry.path(), ec)) {
            return true;
        }
    }
    return false;
}

// A symbolic link counts even when its target is missing, because symlink_status looks at the link
// itself. A path that cannot be examined gives false.
bool GgmlRuntimePaths::has_regular_entry(const std::filesystem::path& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec) || fs::is_symlink(fs::symlink_status(path, ec));
}

// The first failed check decides the error text, which is empty on success. The key is lowered
// first, so "CUDA" is accepted.
GgmlRuntimePaths::PayloadValidation GgmlRuntimePaths::validate_linux_accelerator_payload(
    const std::filesystem::path& folder, std::string_view key)
{
    const std::string backend = TextEncoding::to_lower_ascii(key);
    if (backend != "cuda" && backend != "vulkan") {
        return {false, "unsupported accelerator backend key"};
    }
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        return {false, "runtime directory does not exist"};
    }
    const std::string plugin = backend == "cuda" ? "libggml-cuda.so" : "libggml-vulkan.so";
    if (!has_regular_entry(folder / plugin)) {
        return {false, "missing required backend plugin '" + plugin + "'"};
    }
    // One absent name fails the whole set; the message then lists all six, not the one that was
    // absent.
    for (const char* dependency : {"libllama.so.0", "libllama-common.so", "libggml.so.0", "libggml-base.so.0",
                                   "libmtmd.so.0", "libggml-cpu.so"}) {
        if (!has_regular_entry(folder / dependency)) {
            return {false, "missing Linux runtime dependencies required by the ggml backend payload (libllama.so.0, "
                           "libllama-common.so, libggml.so.0, libggml-base.so.0, libmtmd.so.0, libggml-cpu.so)"};
        }
    }
    return {true, std::string()};
}

bool has_usable_metal_device()
{
    return false;
}
