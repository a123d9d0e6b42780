// The model client of a headless job, built from the job's settings. The
// selection is checked first; its messages tell the user what to fix in the
// application, and the job recognises them to offer the model selection.
#include "headless/HeadlessAnalysisWorkflowHost.hpp"

#include "analysis/LlmClientFactory.hpp"
#include "config/Utils.hpp"
#include "llm/ILLMClient.hpp"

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
    LlmClientFactory::Hooks hooks;
    hooks.text_cpu_fallback = [this](const std::string& reason) { return prompt_text_cpu_fallback(reason); };
    hooks.append_message = [this](const std::string& line) { append_progress(line); };
    hooks.before_local_client = [this] { append_progress(text_llm_backend_request_summary()); };
    hooks.stop_requested = [this] { return stop_flag_.load(std::memory_order_acquire); };
    return LlmClientFactory::create(
        settings_,
        {.unset_choice = "LLM is not selected. Open the app and choose an LLM before running headless categorization.",
         .missing_model_path = "Required local LLM model path is not configured."},
        hooks);
}
