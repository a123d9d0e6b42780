/*
 * Chooses and builds the analyzer for a resolved visual backend. An API backend is handled first
 * and returns without looking at local files. For a local model, both artifacts are located and
 * checked, then the GPU preflight runs if it applies, and then the analyzer takes over the
 * settings. Each unmet requirement checked here throws before an analyzer exists.
 */
#include "content/ImageAnalyzerFactory.hpp"

#include "config/Logger.hpp"
#include "config/Utils.hpp"
#include "content/HttpImageAnalyzer.hpp"
#include "content/LlavaImageAnalyzer.hpp"
#include "content/VisualGpuPreflight.hpp"
#include "content/VisualRuntimeUtils.hpp"

#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Returns a copy of the path; the label serves only the error message.
fs::path require_artifact_path(const VisualLlmRuntime::Backend& backend, VisualModelArtifactKind kind,
                               const char* label)
{
    if (auto path = backend.path_for(kind)) {
        return *path;
    }
    throw std::runtime_error(std::string("Visual backend is missing required artifact: ") + label);
}

void validate_visual_artifact_file(const fs::path& path, const char* label)
{
    // Status errors go into ec instead of being thrown as filesystem_error, so a missing file is
    // reported with its label and path.
    std::error_code ec;
    if (!fs::exists(fs::status(path, ec))) {
        throw std::runtime_error(std::string("Visual ") + label +
                                 " artifact could not be opened: " + Utils::path_to_utf8(path));
    }
    // Checks the header only, which rejects a file of another format early without reading the
    // whole model.
    if (!has_gguf_header(path)) {
        throw std::runtime_error(std::string("Visual ") + label +
                                 " artifact is invalid or incomplete (expected GGUF header): " +
                                 Utils::path_to_utf8(path));
    }
}

} // namespace

std::unique_ptr<ImageAnalyzer> ImageAnalyzerFactory::create(const VisualLlmRuntime::Backend& backend,
                                                            ImageAnalyzerSettings settings)
{
    if (backend.descriptor == nullptr) {
        throw std::runtime_error("Visual backend descriptor is missing.");
    }
    if (backend.descriptor->architecture == VisualModelArchitecture::OpenAiCompatibleApi) {
        if (!backend.endpoint) {
            throw std::runtime_error("Visual API connection configuration is missing.");
        }
        // A required backend names a local device to test, which a remote service cannot satisfy.
        if (!settings.required_backend.empty()) {
            throw std::runtime_error("Local GPU backend tests cannot use an API connection.");
        }
        return std::make_unique<HttpImageAnalyzer>(*backend.endpoint, std::move(settings));
    }
    // Both files are checked before the preflight, so no child process is started for a pair that
    // is missing or has no GGUF header.
    const fs::path model = require_artifact_path(backend, VisualModelArtifactKind::LanguageModel, "model");
    const fs::path projector = require_artifact_path(backend, VisualModelArtifactKind::Projector, "mmproj");
    validate_visual_artifact_file(model, "model");
    validate_visual_artifact_file(projector, "multimodal projector");
    if (settings.use_gpu && VisualGpuPreflight::wanted()) {
        // Unless asked for by name, no child is started for a model that can
        // get no GPU layers: its trial load would be one more CPU load.
        const bool forced = VisualRuntimeUtils::read_env_bool("TESSARY_VISUAL_GPU_PREFLIGHT") == true;
        // The environment variable, when true, bypasses this test and runs the probe even if no
        // GPU layers are expected.
        if (!forced && !VisualGpuPreflight::gpu_layers_possible(settings.use_gpu, settings.required_backend)) {
            if (auto logger = Logger::get_logger("core_logger")) {
                logger->info("Skipping visual GPU preflight: the visual model gets no GPU layers with this runtime.");
            }
        } else {
            // The probe tests the model this backend was resolved for: a
            // custom pair by its "custom:" id, a built-in model by its own id.
            const std::string model_id = !backend.model_id.empty() ? backend.model_id : backend.descriptor->id;
            // No return value is read here; an exception from the probe would leave create before
            // the local analyzer is built.
            VisualGpuPreflight::run(model_id, settings.required_backend);
        }
    }
    if (backend.descriptor->architecture != VisualModelArchitecture::LocalFiles) {
        throw std::runtime_error("Unsupported visual model architecture.");
    }
    // The settings are moved out here, so every read of them has to stay above this line.
    return std::make_unique<LlavaImageAnalyzer>(model, projector, backend.descriptor->prompt_policy,
                                                std::move(settings));
}
