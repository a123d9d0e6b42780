#pragma once

#include "config/CustomApiEndpoint.hpp"
#include "config/CustomLLM.hpp"
#include "llm/GgufHeader.hpp"
#include "llm/VisualModelCatalog.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Turns the chosen visual model id into the backend that image analysis runs
// on: a built-in model pair, a custom model pair, or an API connection. Pure
// lookup: reads the environment and the file system, never changes either.
// Failures come back as an empty result plus one sentence in `error`.
namespace VisualLlmRuntime {

struct ResolvedArtifact {
    const VisualModelArtifactDescriptor* artifact = nullptr;
    std::filesystem::path path;
};

struct Backend {
    const VisualModelDescriptor* descriptor = nullptr;
    std::vector<ResolvedArtifact> artifacts;
    std::optional<CustomApiEndpoint> endpoint;
    // The visual model id this backend was resolved for ("custom:<id>" for a
    // custom pair), so that a GPU probe in a child process tests the same model.
    std::string model_id;

    std::optional<std::filesystem::path> path_for(VisualModelArtifactKind kind) const;
};

std::optional<Backend> resolve_active_backend(std::string_view model_id, const std::vector<CustomLLM>& custom_llms,
                                              const std::vector<CustomApiEndpoint>& endpoints, std::string* error);
// Without API connections: every "http-vision:" id fails.
std::optional<Backend> resolve_active_backend(std::string_view model_id, const std::vector<CustomLLM>& custom_llms,
                                              std::string* error);
std::optional<Backend> resolve_active_backend(std::string_view model_id, std::string* error);

// (model, projector) of a local backend.
std::optional<std::pair<std::filesystem::path, std::filesystem::path>>
resolve_paths(std::string_view model_id, const std::vector<CustomLLM>& custom_llms, std::string* error);
std::optional<std::pair<std::filesystem::path, std::filesystem::path>> resolve_paths(std::string_view model_id,
                                                                                     std::string* error);

bool default_text_llm_files_available();
// False only when TESSARY_GPU_BACKEND is exactly "cpu" in any letter case.
bool should_use_gpu();
// Whether the error that ended visual analysis looks like a GPU failure that
// a run on the CPU may avoid.
bool should_offer_cpu_fallback(const std::string& error_text);

} // namespace VisualLlmRuntime
