/*
 * Decides from the stored settings whether the selected model could be used right away. Remote
 * choices are judged by their filled-in fields alone, without contacting a service; local ones
 * also need the runtime and a model file. Those local facts come through LocalModelProbes, which
 * the one-argument overload fills with the real checks.
 */
#include "app/LlmChoiceReadiness.hpp"

#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "llm/DefaultLlmCatalog.hpp"
#include "llm/LocalBackendRuntime.hpp"

#include <exception>
#include <filesystem>

LocalModelProbes LocalModelProbes::defaults()
{
    LocalModelProbes probes;
    // A local model needs the loaded runtime and, for a built-in model, its
    // downloaded file in the model folder.
    probes.runtime_available = [] { return LocalBackendRuntime::available(); };
    probes.builtin_artifact_available = [](LLMChoice choice) {
        try {
            return builtin_llm_artifact_available(choice);
        } catch (const std::exception&) {
            // No model folder can be determined: nothing is downloaded.
            return false;
        }
    };
    return probes;
}

bool llm_choice_is_ready(const Settings& settings)
{
    return llm_choice_is_ready(settings, LocalModelProbes::defaults());
}

bool llm_choice_is_ready(const Settings& settings, const LocalModelProbes& probes)
{
    // A probe left empty counts as "not available"; calling an empty std::function would throw.
    const auto runtime_available = [&probes] { return probes.runtime_available && probes.runtime_available(); };
    switch (settings.get_llm_choice()) {
    case LLMChoice::Unset:
        return false;
    case LLMChoice::Remote_OpenAI:
        return !settings.get_openai_api_key().empty() && !settings.get_openai_model().empty();
    case LLMChoice::Remote_Gemini:
        return !settings.get_gemini_api_key().empty() && !settings.get_gemini_model().empty();
    case LLMChoice::Remote_Custom: {
        const std::string id = settings.get_active_custom_api_id();
        if (id.empty()) {
            return false;
        }
        const auto endpoint = settings.find_custom_api_endpoint(id);
        // An endpoint with an empty id is treated as not found, so an active id without a usable
        // entry is not ready.
        return !endpoint.id.empty() && !endpoint.base_url.empty() && !endpoint.model.empty();
    }
    case LLMChoice::Custom: {
        if (!runtime_available()) {
            return false;
        }
        const std::string id = settings.get_active_custom_llm_id();
        if (id.empty()) {
            return false;
        }
        const auto llm = settings.find_custom_llm(id);
        return !llm.id.empty() && !llm.path.empty() && file_exists(llm.path);
    }
    default:
        // Every choice without a case of its own lands here and is treated as a built-in model,
        // including enumerators added later.
        return runtime_available() && probes.builtin_artifact_available
            && probes.builtin_artifact_available(settings.get_llm_choice());
    }
}

bool file_exists(const std::string& utf8_path)
{
    if (utf8_path.empty()) {
        return false;
    }
    std::error_code ec;
    // Looks at the entry itself without following a symbolic link, and reports failure through ec
    // instead of throwing.
    const auto status = std::filesystem::symlink_status(Utils::utf8_to_path(utf8_path), ec);
    return !ec && std::filesystem::exists(status);
}
