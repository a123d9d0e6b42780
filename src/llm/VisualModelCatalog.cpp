/*
 * Keeps fixed tables of visual models and turns a table entry into a file on disk. The tables are
 * function-local statics, so the pointers and references handed out stay valid until the process
 * shuts down. A lookup starts from a descriptor and one of its artifacts:
 * resolve_visual_artifact_path tries the storage path first, then the places where an older file
 * may lie, and each older file has to pass accept_legacy_candidate. Results are not cached, so a
 * file that appears or vanishes is noticed at the next call.
 */
#include "llm/VisualModelCatalog.hpp"

#include <QtGlobal>

#include "config/Utils.hpp"
#include "llm/GgufHeader.hpp"

#include <fstream>

namespace fs = std::filesystem;

namespace {

// Projector names that several models were distributed under.
bool is_shared_legacy_filename(const fs::path& path)
{
    // The match is exact and case-sensitive. A name missing from this list counts as specific to
    // one model and needs no further proof of its source.
    const std::string name = Utils::path_to_utf8(path.filename());
    return name == "mmproj-model.gguf" || name == "mmproj-model-f16.gguf" || name == "mmproj-F16.gguf";
}

// Weighs the evidence in order of strength: the GGUF header, then the address recorded beside the
// file, and the file name last.
bool accept_legacy_candidate(const VisualModelDescriptor& descriptor, const VisualModelArtifactDescriptor& artifact,
                             const fs::path& candidate, const std::string& download_url)
{
    if (!has_gguf_header(candidate)) {
        return false;
    }
    fs::path side_file = candidate;
    // Appending keeps the old extension, so mmproj.gguf is paired with mmproj.gguf.tsry.meta.
    side_file += ".tsry.meta";
    std::ifstream in(side_file, std::ios::binary);
    if (in) {
        std::string line;
        while (std::getline(in, line)) {
            // The first url= line settles the question either way: a different address rejects the
            // file even if its name is specific to the model. A side file without such a line
            // falls through to the name rules.
            if (line.starts_with("url=")) {
                return line.substr(4) == download_url;
            }
        }
    }
    if (!is_shared_legacy_filename(candidate)) {
        return true;
    }
    // A shared name does not tell which model the file came from, so without a recorded address it
    // is granted to the projector of this one id. Gemma 3 also lists mmproj-model-f16.gguf, but
    // gets it only with a side file that holds its own address.
    return artifact.kind == VisualModelArtifactKind::Projector &&
           std::string(descriptor.id) == "llava-v1.6-mistral-7b";
}

bool path_exists(const fs::path& path)
{
    // The error_code overload turns an unreadable folder into false, so the search goes on instead
    // of throwing.
    std::error_code ec;
    return fs::exists(path, ec);
}

} // namespace

const std::vector<VisualModelDescriptor>& visual_model_descriptors()
{
    using Kind = VisualModelArtifactKind;
    // Entries are tied to kBuiltInVisualModelIds by position. An id also names the storage folder
    // and is compared with a literal in accept_legacy_candidate, so reordering or renaming ids
    // changes where files are looked for and which older ones are accepted.
    static const std::vector<VisualModelDescriptor> descriptors{
        {kBuiltInVisualModelIds[0].data(),
         "Qwen3.5 4B",
         VisualModelArchitecture::LocalFiles,
         VisualPromptPolicy::SystemPrompts,
         {{Kind::LanguageModel, QT_TRANSLATE_NOOP("VisualModelCatalog", "Qwen3.5 4B (text model)"), "QWEN35_4B_MODEL_URL", "model.gguf", {}},
          {Kind::Projector, QT_TRANSLATE_NOOP("VisualModelCatalog", "Qwen3.5 4B mmproj (vision encoder)"), "QWEN35_4B_MMPROJ_URL", "mmproj.gguf",
           {"mmproj-F16.gguf"}}}},
        {kBuiltInVisualModelIds[1].data(),
         "LLaVA 1.6 Mistral 7B",
         VisualModelArchitecture::LocalFiles,
         VisualPromptPolicy::Llava,
         {{Kind::LanguageModel, QT_TRANSLATE_NOOP("VisualModelCatalog", "LLaVA 1.6 Mistral 7B (text model)"), "LLAVA_MODEL_URL", "model.gguf", {}},
          {Kind::Projector, QT_TRANSLATE_NOOP("VisualModelCatalog", "LLaVA mmproj (vision encoder)"), "LLAVA_MMPROJ_URL", "mmproj.gguf",
           {"mmproj-model-f16.gguf", "llava-v1.6-mistral-7b-mmproj-f16.gguf"}}}},
        {kBuiltInVisualModelIds[2].data(),
         "Gemma 3 4B IT",
         VisualModelArchitecture::LocalFiles,
         VisualPromptPolicy::SystemPrompts,
         {{Kind::LanguageModel, QT_TRANSLATE_NOOP("VisualModelCatalog", "Gemma 3 4B IT (text model)"), "GEMMA3_4B_MODEL_URL", "model.gguf", {}},
          {Kind::Projector, QT_TRANSLATE_NOOP("VisualModelCatalog", "Gemma 3 4B mmproj (vision encoder)"), "GEMMA3_4B_MMPROJ_URL", "mmproj.gguf",
           {"mmproj-model.gguf", "mmproj-model-f16.gguf", "mmproj-gemma-3-4b-it-Q4_0.gguf",
            "mmproj-gemma-3-4b-it-Q4_K_M.gguf", "mmproj-gemma-3-4b-it-Q8_0.gguf"}}}},
    };
    return descriptors;
}

const VisualModelDescriptor* find_visual_model_descriptor(const std::string& id)
{
    for (const auto& descriptor : visual_model_descriptors()) {
        if (id == descriptor.id) {
            return &descriptor;
        }
    }
    return nullptr;
}

const VisualModelDescriptor& default_visual_model_descriptor()
{
    const VisualModelDescriptor* descriptor = find_visual_model_descriptor(std::string(kDefaultVisualModelId));
    // An id that is not in the table falls back to the first entry, which requires the table to
    // stay non-empty.
    return descriptor != nullptr ? *descriptor : visual_model_descriptors().front();
}

const VisualModelDescriptor& custom_visual_model_descriptor()
{
    // Kept apart from visual_model_descriptors, so a search of that table does not reach this
    // entry.
    static const VisualModelDescriptor descriptor{
        "custom",
        "Custom visual LLM",
        VisualModelArchitecture::LocalFiles,
        VisualPromptPolicy::SystemPrompts,
        {{VisualModelArtifactKind::LanguageModel, QT_TRANSLATE_NOOP("VisualModelCatalog", "Custom visual text model"), "", "", {}},
         {VisualModelArtifactKind::Projector, QT_TRANSLATE_NOOP("VisualModelCatalog", "Custom mmproj"), "", "", {}}}};
    return descriptor;
}

const VisualModelDescriptor& http_visual_model_descriptor()
{
    static const VisualModelDescriptor descriptor{"http-vision", "OpenAI-compatible vision API",
                                                  VisualModelArchitecture::OpenAiCompatibleApi,
                                                  VisualPromptPolicy::SystemPrompts, {}};
    return descriptor;
}

fs::path visual_artifact_storage_path(const VisualModelDescriptor& descriptor,
                                      const VisualModelArtifactDescriptor& artifact)
{
    // The id folder keeps the models apart: the built-in entries share the names model.gguf and
    // mmproj.gguf and would collide in one folder.
    return Utils::utf8_to_path(Utils::get_default_llm_destination()) / Utils::utf8_to_path(descriptor.id) /
           Utils::utf8_to_path(artifact.storage_file_name);
}

std::optional<fs::path> resolve_visual_artifact_path(const VisualModelDescriptor& descriptor,
                                                     const VisualModelArtifactDescriptor& artifact,
                                                     const std::string& download_url)
{
    const fs::path storage = visual_artifact_storage_path(descriptor, artifact);
    // A file that exists but lacks the GGUF header does not end the search; an older copy can
    // still be found below.
    if (path_exists(storage) && has_gguf_header(storage)) {
        return storage;
    }
    if (!download_url.empty()) {
        // A failure here must not end the search, because the listed names are still to be tried.
        // The storage path is computed outside this block, so its exceptions do reach the caller.
        try {
            const fs::path legacy = Utils::utf8_to_path(Utils::make_default_path_to_file_from_download_url(download_url));
            if (path_exists(legacy) && accept_legacy_candidate(descriptor, artifact, legacy, download_url)) {
                return legacy;
            }
        } catch (const std::exception&) {
            // No file name in the address (or no model folder): no such place.
        }
    }
    const fs::path folder = Utils::utf8_to_path(Utils::get_default_llm_destination());
    // These names are looked up directly in the model folder, without an id folder, and the first
    // acceptable one wins. The built-in language models list none, so the address is their one
    // route to an older file.
    for (const auto& name : artifact.legacy_file_names) {
        const fs::path candidate = folder / Utils::utf8_to_path(name);
        if (path_exists(candidate) && accept_legacy_candidate(descriptor, artifact, candidate, download_url)) {
            return candidate;
        }
    }
    return std::nullopt;
}
