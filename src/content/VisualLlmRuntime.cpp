/*
 * Resolves a visual model id in three ways: ids of API connections are tried first, then ids of
 * custom models, and whatever is left is taken as a built-in model. Each way fills a Backend, or
 * writes one message and returns nothing. The shorter overloads pass empty lists down to the full
 * one, and resolve_paths() reduces the result to a model and projector pair. A Backend points into
 * the catalog's descriptors, so these must outlive it. Separate helpers choose between GPU and
 * CPU, by an environment variable beforehand and by the error text afterwards.
 */
#include "content/VisualLlmRuntime.hpp"

#include "config/TextConversions.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "llm/DefaultLlmCatalog.hpp"

#include <array>
#include <system_error>

namespace fs = std::filesystem;

namespace VisualLlmRuntime {
namespace {

// Markers have to be in lower case, since should_offer_cpu_fallback() lowers the error text and
// not the marker. The array size must equal the number of entries: a larger size would leave empty
// markers, which are found in every text, so each error would offer the CPU. The preflight entries
// match messages thrown by VisualGpuPreflight::run(), so the wording in both places must change
// together.
constexpr std::array<std::string_view, 17> kRetryableMarkers{
    "failed to create llama_context",
    "mtmd_helper_eval_chunks failed",
    "out of memory",
    "not enough memory",
    "gpu preflight crashed",
    "visual gpu preflight crashed",
    "visual gpu preflight timed out",
    "visual gpu preflight subprocess did not start",
    "0xc0000409",
    "gpu memory",
    "vk::device::allocatememory",
    "erroroutofdevicememory",
    "erroroutofhostmemory",
    "vk_error_out_of_device_memory",
    "vk_error_out_of_host_memory",
    "cuda error out of memory",
    "cuda_error_out_of_memory",
};

using text_conversions::set_error;

// Turns one configured path into a file that exists and passes the GGUF header check. Each failure
// has its own message: not configured, invalid UTF-8, invalid or incomplete, or missing. The label
// ("model" or "MMProj") tells the user which of the two files is meant.
std::optional<fs::path> custom_visual_path_from_utf8(const std::string& utf8_path, const char* label,
                                                     std::string* error)
{
    const std::string prefix = std::string("Custom visual LLM ") + label;
    if (utf8_path.empty()) {
        set_error(error, prefix + " file is not configured.");
        return std::nullopt;
    }
    fs::path path;
    try {
        path = Utils::utf8_to_path(utf8_path);
    } catch (const std::exception& e) {
        set_error(error, prefix + " path is invalid UTF-8: " + e.what());
        return std::nullopt;
    }
    std::error_code ec;
    // The error_code overload reports a failed lookup through the status instead of throwing, so a
    // path that is not found ends in the "missing" message.
    const fs::file_status status = fs::status(path, ec);
    if (fs::exists(status)) {
        if (has_gguf_header(path)) {
            return path;
        }
        set_error(error, prefix + " file is invalid or incomplete: " + Utils::path_to_utf8(path));
        return std::nullopt;
    }
    set_error(error, prefix + " file is missing: " + Utils::path_to_utf8(path));
    return std::nullopt;
}

std::optional<Backend> resolve_endpoint(const std::string& endpoint_id, const std::vector<CustomApiEndpoint>& endpoints,
                                        const std::string& model_id, std::string* error)
{
    const CustomApiEndpoint* found = nullptr;
    for (const auto& endpoint : endpoints) {
        // The first entry with the id decides, even if a later duplicate is complete while this
        // one is not.
        if (endpoint.id == endpoint_id) {
            found = &endpoint;
            break;
        }
    }
    // A connection that exists but is incomplete or not enabled for images gets the same message
    // as one that is absent.
    if (found == nullptr || found->id.empty() || found->name.empty() || found->base_url.empty() ||
        found->model.empty() || !found->image_analysis_enabled) {
        set_error(error, "The selected image-analysis API connection is missing or is not enabled for vision.");
        return std::nullopt;
    }
    Backend backend;
    backend.descriptor = &http_visual_model_descriptor();
    // The connection is copied, so the backend does not depend on the caller's list. Its artifacts
    // stay empty, and path_for() therefore finds nothing for such a backend.
    backend.endpoint = *found;
    backend.model_id = model_id;
    return backend;
}

std::optional<Backend> resolve_custom(const std::string& custom_id, const std::vector<CustomLLM>& custom_llms,
                                      const std::string& model_id, std::string* error)
{
    const CustomLLM* found = nullptr;
    for (const auto& llm : custom_llms) {
        if (llm.id == custom_id) {
            found = &llm;
            break;
        }
    }
    if (found == nullptr || found->id.empty() || found->name.empty() || found->path.empty()) {
        set_error(error, "Selected custom visual LLM is missing or invalid. Please re-select it.");
        return std::nullopt;
    }
    // A missing projector gets its own message because the entry itself is usable as found and
    // just needs to be edited, not selected again.
    if (found->mmproj_path.empty()) {
        set_error(error, "Custom visual LLM requires both a model file and an MMProj file. Edit the custom LLM entry "
                    "and add an MMProj file.");
        return std::nullopt;
    }
    // The model is checked before the projector, so when both files are bad the error names the
    // model.
    const auto model_path = custom_visual_path_from_utf8(found->path, "model", error);
    if (!model_path) {
        return std::nullopt;
    }
    const auto projector_path = custom_visual_path_from_utf8(found->mmproj_path, "MMProj", error);
    if (!projector_path) {
        return std::nullopt;
    }
    const VisualModelDescriptor& descriptor = custom_visual_model_descriptor();
    if (descriptor.artifacts.size() < 2) {
        set_error(error, "Custom visual backend descriptor is incomplete.");
        return std::nullopt;
    }
    Backend backend;
    backend.descriptor = &descriptor;
    // The pairing goes by position: the descriptor's first artifact gets the model path and its
    // second the projector path. As path_for() searches by the artifact's kind, reordering the
    // descriptor would swap the two files.
    backend.artifacts.push_back({&descriptor.artifacts[0], *model_path});
    backend.artifacts.push_back({&descriptor.artifacts[1], *projector_path});
    backend.model_id = model_id;
    return backend;
}

std::optional<Backend> resolve_builtin(const std::string& model_id, std::string* error)
{
    // An empty or unknown id falls back to the default model instead of failing.
    const VisualModelDescriptor* descriptor = model_id.empty() ? nullptr : find_visual_model_descriptor(model_id);
    if (descriptor == nullptr) {
        descriptor = &default_visual_model_descriptor();
    }
    std::vector<std::string> urls;
    std::string missing;
    // The loop goes through all artifacts before failing, so one message names every unset
    // variable, joined by " and ". It adds one entry to urls for each artifact, which keeps
    // urls[i] in step with artifacts[i] below.
    for (const auto& artifact : descriptor->artifacts) {
        const char* variable = artifact.download_url_env_var != nullptr ? artifact.download_url_env_var : "";
        const auto value = Utils::getenv_utf8(variable);
        if (!value || value->empty()) {
            if (!missing.empty()) missing += " and ";
            missing += variable;
            urls.emplace_back();
        } else {
            urls.push_back(*value);
        }
    }
    if (!missing.empty()) {
        set_error(error, "Missing visual LLM download URLs. Check " + missing + ".");
        return std::nullopt;
    }
    Backend backend;
    backend.descriptor = descriptor;
    // The descriptor's id is stored rather than the requested one, so after a fallback the backend
    // names the model that was really chosen.
    backend.model_id = descriptor->id;
    for (std::size_t i = 0; i < descriptor->artifacts.size(); ++i) {
        const auto& artifact = descriptor->artifacts[i];
        // This path serves the error message alone; the backend gets the path returned by
        // resolve_visual_artifact_path().
        const fs::path storage = visual_artifact_storage_path(*descriptor, artifact);
        const auto found = resolve_visual_artifact_path(*descriptor, artifact, urls[i]);
        if (!found) {
            set_error(error, std::string(artifact.kind == VisualModelArtifactKind::LanguageModel
                                        ? "Visual LLM model file is missing: "
                                        : "Visual LLM mmproj file is missing: ") +
                            Utils::path_to_utf8(storage));
            return std::nullopt;
        }
        backend.artifacts.push_back({&artifact, *found});
    }
    return backend;
}

} // namespace

// Returns the first artifact of the given kind and passes over entries without a descriptor.
std::optional<fs::path> Backend::path_for(VisualModelArtifactKind kind) const
{
    for (const auto& entry : artifacts) {
        if (entry.artifact != nullptr && entry.artifact->kind == kind) {
            return entry.path;
        }
    }
    return std::nullopt;
}

std::optional<Backend> resolve_active_backend(std::string_view model_id, const std::vector<CustomLLM>& custom_llms,
                                              const std::vector<CustomApiEndpoint>& endpoints, std::string* error)
{
    const std::string id(model_id);
    if (const auto endpoint_id = http_endpoint_id_from_visual_model_id(id)) {
        return resolve_endpoint(*endpoint_id, endpoints, id, error);
    }
    if (const auto custom_id = custom_llm_id_from_visual_model_id(id)) {
        return resolve_custom(*custom_id, custom_llms, id, error);
    }
    return resolve_builtin(id, error);
}

std::optional<Backend> resolve_active_backend(std::string_view model_id, const std::vector<CustomLLM>& custom_llms,
                                              std::string* error)
{
    static const std::vector<CustomApiEndpoint> no_endpoints;
    return resolve_active_backend(model_id, custom_llms, no_endpoints, error);
}

std::optional<Backend> resolve_active_backend(std::string_view model_id, std::string* error)
{
    // With no custom models to search, an id of a custom model fails with the request to select it
    // again.
    static const std::vector<CustomLLM> no_custom_llms;
    return resolve_active_backend(model_id, no_custom_llms, error);
}

std::optional<std::pair<fs::path, fs::path>> resolve_paths(std::string_view model_id,
                                                           const std::vector<CustomLLM>& custom_llms,
                                                           std::string* error)
{
    const auto backend = resolve_active_backend(model_id, custom_llms, error);
    if (!backend) {
        return std::nullopt;
    }
    const auto model = backend->path_for(VisualModelArtifactKind::LanguageModel);
    const auto projector = backend->path_for(VisualModelArtifactKind::Projector);
    // By now the backend was resolved, so this catches a descriptor that lacks one of the two
    // kinds. Earlier failures keep the message already written by resolve_active_backend().
    if (!model || !projector) {
        set_error(error, "Resolved visual backend is missing required model/mmproj artifacts.");
        return std::nullopt;
    }
    return std::make_pair(*model, *projector);
}

std::optional<std::pair<fs::path, fs::path>> resolve_paths(std::string_view model_id, std::string* error)
{
    static const std::vector<CustomLLM> no_custom_llms;
    return resolve_paths(model_id, no_custom_llms, error);
}

bool default_text_llm_files_available()
{
    // One available entry is enough, and the search stops there.
    for (const auto& entry : default_llm_entries()) {
        if (builtin_llm_artifact_available(entry.choice)) {
            return true;
        }
    }
    return false;
}

bool should_use_gpu()
{
    const auto value = Utils::getenv_utf8("TESSARY_GPU_BACKEND");
    if (!value || value->empty()) {
        return true;
    }
    return TextEncoding::to_lower_ascii(*value) != "cpu";
}

bool should_offer_cpu_fallback(const std::string& error_text)
{
    // Lowering the text lets a marker match in any letter case: the preflight's "0xC0000409" is
    // found by "0xc0000409". A marker may stand anywhere in the message.
    const std::string lowered = TextEncoding::to_lower_ascii(error_text);
    for (const auto marker : kRetryableMarkers) {
        if (lowered.find(marker) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace VisualLlmRuntime
