#pragma once

#include <filesystem>
#include <type_traits>

// The run-time loaded llama.cpp runtime of this process. `initialize` picks
// the best installed runtime pack for the machine, opens its libraries, notes
// the choice in the process environment and keeps a shared lock on the
// installation for the life of the process. Every llama.cpp, ggml, gguf, mtmd
// and chat-library function is then reached through `symbol`.
class UnixGgmlRuntime {
public:
    // Runs once at start-up, on the main thread, before other threads exist.
    // Throws std::runtime_error when the pack list is missing or the lock
    // cannot be taken; a missing or damaged pack only leaves the runtime
    // unavailable.
    static void initialize(const std::filesystem::path& application_folder);
    static bool available();
    // First match over the loaded libraries in load order (after the test
    // resolver, when one is set). Throws "Local backend API unavailable: …".
    static void* symbol(const char* name);
    // The loaded libraries only, without the test resolver; null when absent.
    static void* library_symbol(const char* name);

    static void lock_installation(const std::filesystem::path& backends_root);
    static bool unlock_for_installation();

    // Typed form of `symbol`.
    template <typename Fn>
    static Fn* function(const char* name)
    {
        return reinterpret_cast<Fn*>(symbol(name));
    }
};

// Resolves a runtime entry point once per call site and keeps it for the
// life of the process: TESSARY_RUNTIME_FN(llama_decode)(ctx, batch).
#define TESSARY_RUNTIME_FN(name)                                                                                  \
    ([]() -> decltype(&::name) {                                                                                  \
        static decltype(&::name) const resolved = UnixGgmlRuntime::function<std::remove_pointer_t<decltype(&::name)>>(#name); \
        return resolved;                                                                                          \
    }())
