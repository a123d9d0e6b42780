// The model client of a headless job, built from the job's settings. The
// selection is checked first; its messages tell the user what to fix in the
// application, and the job recognises them to offer the model selection.
#include "headless/HeadlessAnalysisWorkflowHost.hpp"

#include "analysis/AnalysisProgressTranslation.hpp"
#include "categorize/CategorizationSession.hpp"
#include "config/SecureErase.hpp"
#include "config/Utils.hpp"
#include "llm/DefaultLlmCatalog.hpp"
#include "llm/GeminiClient.hpp"
#include "llm/LLMClient.hpp"
#include "llm/LocalLLMClient.hpp"

#include <stdexcept>

namespace {

std::string env_value_or_unset(const char* name)
{
    const auto value = Utils::getenv_utf8(name);
    return value && !value->empty() ? *value : std::string("<unset>");
}

std::string text_llm_backend_request_summary()
{
    return "[INFO] Local text LLM backend request: TESSARY_GPU_BACKEND=" + env_value_or_unset("TESSARY_GPU_BACKEND") +
           ", LLAMA_ARG_DEVICE=" + env_value_or_unset("LLAMA_ARG_DEVICE") +
           ", GGML_DISABLE_CUDA=" + env_value_or_unset("GGML_DISABLE_CUDA") +
           ", TESSARY_N_GPU_LAYERS=" + env_value_or_unset("TESSARY_N_GPU_LAYERS") +
           ", LLAMA_CPP_N_GPU_LAYERS=" + env_value_or_unset("LLAMA_CPP_N_GPU_LAYERS") +
           ", TESSARY_GGML_DIR=" + env_value_or_unset("TESSARY_GGML_DIR");
}

} // namespace

std::unique_ptr<ILLMClient> HeadlessAnalysisWorkflowHost::make_llm_client()
{
    const LLMChoice choice = settings_.get_llm_choice();
    std::string model_path;
    switch (choice) {
    case LLMChoice::Unset:
        throw std::runtime_error(
            "LLM is not selected. Open the app and choose an LLM before running headless categorization.");
    case LLMChoice::Remote_OpenAI: {
        std::string key = settings_.get_openai_api_key();
        if (key.empty()) {
            throw std::runtime_error("OpenAI API key is missing. Please add it from Select LLM.");
        }
        const CategorizationSession session(std::move(key), settings_.get_openai_model(), std::string());
        return session.create_llm_client();
    }
    case LLMChoice::Remote_Gemini: {
        std::string key = settings_.get_gemini_api_key();
        if (key.empty()) {
            throw std::runtime_error("Gemini API key is missing. Please add it from Select LLM.");
        }
        auto client =
            std::make_unique<GeminiClient>(key, settings_.get_gemini_model(), GeminiClient::configured_base_address());
        SecureErase::wipe(key);
        return client;
    }
    case LLMChoice::Remote_Custom: {
        CustomApiEndpoint endpoint = settings_.find_custom_api_endpoint(settings_.get_active_custom_api_id());
        if (endpoint.id.empty() || endpoint.base_url.empty() || endpoint.model.empty()) {
            SecureErase::wipe(endpoint.api_key);
            throw std::runtime_error("Selected custom API endpoint is missing or invalid. Please re-select it.");
        }
        auto client = std::make_unique<LLMClient>(endpoint.api_key, endpoint.model, endpoint.base_url);
        SecureErase::wipe(endpoint.api_key);
        return client;
    }
    case LLMChoice::Custom: {
        const CustomLLM llm = settings_.find_custom_llm(settings_.get_active_custom_llm_id());
        if (llm.id.empty() || llm.path.empty()) {
            throw std::runtime_error("Selected custom LLM is missing or invalid. Please re-select it.");
        }
        model_path = llm.path;
        break;
    }
    default: {
        auto path = resolve_downloaded_builtin_llm_path(choice);
        if (!path) {
            path = preferred_builtin_llm_path(choice);
        }
        if (!path || path->empty()) {
            throw std::runtime_error("Required local LLM model path is not configured.");
        }
        model_path = Utils::path_to_utf8(*path);
        break;
    }
    }

    append_progress(text_llm_backend_request_summary());
    auto client = std::make_unique<LocalLLMClient>(
        model_path, [this](const std::string& reason) { return prompt_text_cpu_fallback(reason); });
    client->set_status_callback([this](LocalLLMClient::Status status) {
        const char* line = nullptr;
        switch (status) {
        case LocalLLMClient::Status::GpuMemoryTooLow:
            line = "[WARN] Available GPU memory is too low for GPU acceleration. Continuing on CPU (slower).";
            break;
        case LocalLLMClient::Status::GpuBackendFailed:
            line = "[WARN] GPU acceleration failed to initialize. Continuing on CPU (slower).";
            break;
        }
        if (line != nullptr) {
            const QByteArray bytes = AnalysisProgressTranslation::translate(line).toUtf8();
            append_progress(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        }
    });
    return client;
}
