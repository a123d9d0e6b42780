/*
 * Works out a backend key and a math library name for display. run drives it: backend_key settles
 * the key from environment variables or, failing these, by asking registry_available, and
 * library_label then searches the device texts. Both of the latter load the backends first, since
 * registries and devices can be listed only after that. Stop requests are looked at between the
 * steps, so a step already under way runs to its end.
 */
#include "ui/main_window/BackendStatusProbe.hpp"

#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "llm/GgmlRuntimePaths.hpp"
#include "llm/UnixGgmlRuntime.hpp"

#include <ggml-backend.h>

#include <array>
#include <exception>
#include <string_view>
#include <utility>

namespace {

// Compares with the six ASCII blanks directly, so the result doesn't depend on the locale and the
// bytes of a multi-byte UTF-8 character never match.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Only the text is lower-cased, so the word must be passed in lower case or it can't match.
bool contains_ignoring_case(const char* text, std::string_view word)
{
    if (text == nullptr) return false;
    return TextEncoding::to_lower_ascii(text).find(word) != std::string::npos;
}

void load_backends_once(const std::shared_ptr<spdlog::logger>& logger)
{
    GgmlRuntimePaths::ensure_ggml_backends_loaded(logger);
}

} // namespace

std::string BackendStatusProbe::environment_hint(const char* name)
{
    const auto value = Utils::getenv_utf8(name);
    if (!value) return {};
    std::string text = *value;
    while (!text.empty() && is_blank(text.front())) text.erase(text.begin());
    while (!text.empty() && is_blank(text.back())) text.pop_back();
    return TextEncoding::to_lower_ascii(text);
}

std::string BackendStatusProbe::backend_key(const Availability& available)
{
    // A hint is returned as it stands, without asking whether such a backend is available; a value
    // of only white space counts as unset.
    if (auto hint = environment_hint("TESSARY_GPU_BACKEND"); !hint.empty()) return hint;
    if (auto hint = environment_hint("LLAMA_ARG_DEVICE"); !hint.empty()) return hint;
    if (const auto dir = Utils::getenv_utf8("TESSARY_GGML_DIR"); dir && !dir->empty()) {
        const std::string folder = TextEncoding::to_lower_ascii(*dir);
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kFolderWords{{
            {"vulkan", "vulkan"}, {"wocuda", "cpu"}, {"cuda", "cuda"}, {"metal", "metal"}, {"mtl", "metal"},
            {"cpu", "cpu"},
        }};
        // The order of the table decides, not the position in the path. "wocuda" has to precede
        // "cuda", which it contains: a folder named "wocuda" gives "cpu" this way and would give
        // "cuda" otherwise.
        for (const auto& [word, key] : kFolderWords) {
            if (folder.find(word) != std::string::npos) return std::string(key);
        }
    }
    const auto disable = Utils::getenv_utf8("GGML_DISABLE_CUDA");
    // Unset, empty or starting with '0' leaves CUDA allowed; "1" or "true" rules it out.
    const bool cuda_disabled = disable && !disable->empty() && disable->front() != '0';
    // Calling an empty std::function would throw, so without a callback each registry counts as
    // absent and the key ends as "cpu".
    const auto has = [&available](const char* name) { return available && available(name); };
    if (!cuda_disabled && has("CUDA")) return "cuda";
    if (has("Vulkan")) return "vulkan";
    if (has("Metal") || has("MTL")) return "metal";
    return "cpu";
}

bool BackendStatusProbe::registry_available(const std::string& name, const std::shared_ptr<spdlog::logger>& logger)
{
    if (name.empty()) return false;
    try {
        load_backends_once(logger);
        ggml_backend_reg_t registry = TESSARY_RUNTIME_FN(ggml_backend_reg_by_name)(name.c_str());
        return registry != nullptr && TESSARY_RUNTIME_FN(ggml_backend_reg_dev_count)(registry) != 0;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<std::string> BackendStatusProbe::library_label(const std::shared_ptr<spdlog::logger>& logger)
{
    // "blas" must stay last: it is part of "openblas", so an earlier place would label OpenBLAS as
    // plain BLAS.
    static constexpr std::array<std::pair<std::string_view, const char*>, 5> kLibraries{{
        {"openblas", "OpenBLAS"}, {"accelerate", "Accelerate"}, {"mkl", "MKL"}, {"blis", "BLIS"}, {"blas", "BLAS"},
    }};
    load_backends_once(logger);
    const std::size_t count = TESSARY_RUNTIME_FN(ggml_backend_dev_count)();
    for (std::size_t index = 0; index < count; ++index) {
        ggml_backend_dev_t device = TESSARY_RUNTIME_FN(ggml_backend_dev_get)(index);
        if (device == nullptr) continue;
        const auto type = TESSARY_RUNTIME_FN(ggml_backend_dev_type)(device);
        if (type != GGML_BACKEND_DEVICE_TYPE_CPU && type != GGML_BACKEND_DEVICE_TYPE_ACCEL) continue;
        ggml_backend_reg_t registry = TESSARY_RUNTIME_FN(ggml_backend_dev_backend_reg)(device);
        const std::array<const char*, 3> texts{
            TESSARY_RUNTIME_FN(ggml_backend_dev_name)(device),
            TESSARY_RUNTIME_FN(ggml_backend_dev_description)(device),
            registry != nullptr ? TESSARY_RUNTIME_FN(ggml_backend_reg_name)(registry) : nullptr,
        };
        // Within one device an earlier word wins over a later one, whichever of the three texts
        // holds it. The first device with a match ends the search.
        for (const auto& [word, label] : kLibraries) {
            for (const char* text : texts) {
                if (contains_ignoring_case(text, word)) return std::string(label);
            }
        }
    }
    return std::nullopt;
}

std::optional<BackendStatusProbe::Result> BackendStatusProbe::run(std::stop_token stop,
                                                                  const std::shared_ptr<spdlog::logger>& logger)
{
    try {
        // Comes before backend_key, which reads the environment and may load the backends.
        if (const auto note = GgmlRuntimePaths::sanitize_linux_backend_environment(); note && logger) {
            logger->warn("{}", *note);
        }
        Result result;
        result.backend =
            backend_key([&logger](const std::string& name) { return registry_available(name, logger); });
        if (stop.stop_requested()) return std::nullopt;
        // The inner try keeps the key already found when only the library search fails.
        try {
            result.library = library_label(logger);
        } catch (const std::exception& error) {
            // The runtime was loaded, so this is unexpected; the key alone
            // still tells the user which backend runs.
            if (logger) logger->warn("Backend status probe could not list the runtime's devices: {}", error.what());
        }
        if (stop.stop_requested()) return std::nullopt;
        return result;
    } catch (const std::exception& error) {
        if (logger) logger->warn("Backend status probe failed: {}", error.what());
        // Without a stop request a failure still gives a result, "cpu" with no library, so the
        // caller can tell it from a cancelled probe.
        return stop.stop_requested() ? std::nullopt : std::optional<Result>(Result{"cpu", std::nullopt});
    }
}
