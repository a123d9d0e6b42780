/*
 * Loads one set of local runtime libraries into the process and resolves their functions by name.
 * initialize() takes a shared lock on the installation, tries the GPU runtimes the hardware
 * supports, then falls back to the CPU one; symbol() searches the libraries that opened. All of it
 * shares one process-wide state, so the first runtime that loads stays. An installation has to
 * call unlock_for_installation() before that point, because afterwards the lock is kept.
 */
#include "llm/UnixGgmlRuntime.hpp"

#include "config/Logger.hpp"
#include "config/Utils.hpp"
#include "llm/BackendHardwarePolicy.hpp"
#include "llm/BackendInstallPaths.hpp"
#include "llm/BackendPackCatalog.hpp"
#include "llm/BackendPackFiles.hpp"
#include "llm/BackendTestHooks.hpp"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct RuntimeState {
    bool loaded = false;
    // Kept in load order and not closed after a successful load, so addresses handed out by
    // symbol() stay valid.
    std::vector<void*> handles;
    int lock_fd = -1;
};

RuntimeState& state()
{
    static RuntimeState s;
    return s;
}

// All or nothing: the folder must match the manifest and each library must open, else state() and
// the environment stay as they were and the caller can try another runtime.
bool load_runtime(const fs::path& folder, const fs::path& manifest)
{
    if (!BackendPackCatalog::matches_runtime(folder, manifest)) {
        return false;
    }
    std::vector<void*> opened;
    for (const auto name : BackendPackFiles::kLoadOrder) {
        const fs::path library = folder / std::string(name);
        // RTLD_NOW makes an unresolved function fail here instead of during later use; RTLD_LOCAL
        // keeps names out of the global scope, so lookups go through the stored handles.
        void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            // Read before the dlclose() calls below, which can replace the message.
            const char* error = ::dlerror();
            if (const auto logger = Logger::get_logger("core_logger")) {
                logger->warn("Cannot load optional {} backend '{}': {}", BackendPackFiles::kPlatformLabel,
                             Utils::path_to_utf8(library), error != nullptr ? error : "unknown error");
            }
            for (auto it = opened.rbegin(); it != opened.rend(); ++it) {
                ::dlclose(*it);
            }
            return false;
        }
        opened.push_back(handle);
    }
    auto& s = state();
    s.handles = std::move(opened);
    const std::string folder_text = Utils::path_to_utf8(folder);
    Utils::setenv_utf8("TESSARY_GGML_DIR", folder_text);
    Utils::setenv_utf8("GGML_METAL_PATH_RESOURCES", folder_text);
    s.loaded = true;
    if (const auto logger = Logger::get_logger("core_logger")) {
        logger->info("Loaded {} local runtime from '{}'", BackendPackFiles::kPlatformLabel, folder_text);
    } else {
        std::fprintf(stderr, "Loaded %s local runtime from '%s'\n", BackendPackFiles::kPlatformLabel.data(),
                     folder_text.c_str());
    }
    return true;
}

} // namespace

void UnixGgmlRuntime::initialize(const std::filesystem::path& application_folder)
{
    auto& s = state();
    if (s.loaded) {
        return;
    }
    const fs::path manifest = BackendInstallPaths::manifest_path(application_folder);
    std::error_code ec;
    if (!fs::is_regular_file(manifest, ec)) {
        throw std::runtime_error(
            "Cannot read the bundled BackendPacks.json manifest. Reinstall this Tessary build for Linux.");
    }
    const fs::path root = BackendInstallPaths::root(application_folder);
    // Taken before any pack is inspected, so a holder of an exclusive lock cannot be changing
    // files between the manifest check and dlopen().
    lock_installation(root);

    const fs::path base = root / "lib/ggml";
    const std::string requested = Utils::getenv_utf8("TESSARY_GPU_BACKEND").value_or("");

    // The CPU pack is the fallback every GPU pack needs: without it nothing loads.
    bool try_gpu = BackendPackCatalog::matches_runtime(base / "wocuda", manifest) && requested != "cpu";
    if (try_gpu) {
        bool any_gpu_folder = false;
        for (const char* name : {"wcuda", "wvulkan", "wmetal"}) {
            // symlink_status() does not follow links, so a dangling link counts too; with none of
            // the three present, hardware detection is skipped.
            if (fs::exists(fs::symlink_status(base / name, ec))) {
                any_gpu_folder = true;
            }
        }
        try_gpu = any_gpu_folder;
    }
    if (try_gpu) {
        const BackendPackCatalog catalog(application_folder, std::string());
        const auto hardware = detect_backend_hardware();
        for (const auto& id : BackendHardwarePolicy::supported(catalog, hardware)) {
            // An empty request accepts each supported GPU id. "cuda" skips the others, and if its
            // runtime does not load, control drops to the CPU one, not to Vulkan.
            if (id == "cpu" || (!requested.empty() && requested != id)) {
                continue;
            }
            const std::string runtime = id == "metal" ? "wmetal" : id == "cuda" ? "wcuda" : "wvulkan";
            if (load_runtime(base / runtime, manifest)) {
                Utils::setenv_utf8("TESSARY_GPU_BACKEND", id);
                return;
            }
        }
    }
    // If this fails too, nothing is thrown: available() stays false and a later initialize() tries
    // again.
    if (load_runtime(base / "wocuda", manifest)) {
        Utils::setenv_utf8("TESSARY_GPU_BACKEND", "cpu");
        Utils::setenv_utf8("GGML_DISABLE_CUDA", "1");
        Utils::setenv_utf8("LLAMA_ARG_DEVICE", "cpu");
    }
}

bool UnixGgmlRuntime::available()
{
    return state().loaded;
}

void* UnixGgmlRuntime::library_symbol(const char* name)
{
    for (void* handle : state().handles) {
        if (void* address = ::dlsym(handle, name)) {
            return address;
        }
    }
    return nullptr;
}

void* UnixGgmlRuntime::symbol(const char* name)
{
    // A resolver has three answers: an address is used, the absent marker throws without a library
    // lookup, and null falls through to the loaded libraries.
    if (const auto& resolver = TestHooks::runtime_symbol_resolver()) {
        if (void* address = resolver(name)) {
            if (address != TestHooks::absent_runtime_symbol()) return address;
            throw std::runtime_error(std::string("Local backend API unavailable: ") + name +
                                     ". Install a matching backend pack and restart Tessary.");
        }
    }
    if (void* address = library_symbol(name)) {
        return address;
    }
    throw std::runtime_error(std::string("Local backend API unavailable: ") + name +
                             ". Install a matching backend pack and restart Tessary.");
}

void UnixGgmlRuntime::lock_installation(const std::filesystem::path& backends_root)
{
    auto& s = state();
    if (s.lock_fd >= 0) {
        return;
    }
    fs::create_directories(backends_root);
    const fs::path lock_path = backends_root / "backend-install.lock";
    const int fd = ::open(lock_path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw std::runtime_error("Cannot open the local backend installation lock.");
    }
    // Shared, so several app processes can run together; non-blocking, so an exclusive holder
    // makes this fail at once instead of hanging.
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        ::close(fd);
        throw std::runtime_error("Local backend setup is in progress. Restart the app after installation completes.");
    }
    s.lock_fd = fd;
}

bool UnixGgmlRuntime::unlock_for_installation()
{
    auto& s = state();
    if (s.loaded) {
        return false;
    }
    // Closing the descriptor releases the lock; a later initialize() takes it again.
    if (s.lock_fd >= 0) {
        ::close(s.lock_fd);
        s.lock_fd = -1;
    }
    return true;
}
