/*
 * Turns the user's model choice into a ready client, or throws with a text that can be shown to
 * the user. create handles each remote choice completely inside its case and returns from there.
 * The local choices only settle model_path and leave the switch, so they share the construction at
 * the end. A local client also gets a callback that runs its status reports through status_line
 * and on to the hooks.
 */
#include "analysis/LlmClientFactory.hpp"

#include "analysis/AnalysisProgressTranslation.hpp"
#include "categorize/CategorizationSession.hpp"
#include "config/SecureErase.hpp"
#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "llm/DefaultLlmCatalog.hpp"
#include "llm/GeminiClient.hpp"
#include "llm/ICancellableLLMClient.hpp"
#include "llm/LLMClient.hpp"
#include "llm/LocalLLMClient.hpp"

#include <stdexcept>

namespace {

// Client must be a type whose objects are also an ICancellableLLMClient, because the static_cast
// makes no check at run time. With an empty stop no cancel check is set. Ownership passes through
// to the caller as the general interface.
template <typename Client>
std::unique_ptr<ILLMClient> with_cancel(std::unique_ptr<Client> client, const std::function<bool()>& stop)
{
    if (stop) static_cast<ICancellableLLMClient&>(*client).set_cancel_check(stop);
    return client;
}

} // namespace

std::string LlmClientFactory::status_line(int status, const std::function<std::string(const char*)>& translate)
{
    const char* line = nullptr;
    // There is no default case: any other status leaves line null and gives an empty string, which
    // the callback in create takes as nothing to append.
    switch (static_cast<LocalLLMClient::Status>(status)) {
    case LocalLLMClient::Status::GpuMemoryTooLow:
        line = QT_TRANSLATE_NOOP("MainApp", "[WARN] Available GPU memory is too low for GPU acceleration. Continuing on CPU (slower).");
        break;
    case LocalLLMClient::Status::GpuBackendFailed:
        line = QT_TRANSLATE_NOOP("MainApp", "[WARN] GPU acceleration failed to initialize. Continuing on CPU (slower).");
        break;
    }
    if (line == nullptr) return {};
    // The caller's translation wins; without one the text goes through the analysis run's
    // translation and comes back as UTF-8 bytes.
    if (translate) return translate(line);
    const QByteArray bytes = AnalysisProgressTranslation::translate(line).toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Texts and Hooks are only read during the call. Each hook may be empty: those called here are
// tested first, and the others are passed on as they are.
std::unique_ptr<ILLMClient> LlmClientFactory::create(const Settings& settings, const Texts& texts,
                                                     const Hooks& hooks)
{
    const LLMChoice choice = settings.get_llm_choice();
    std::string model_path;
    switch (choice) {
    case LLMChoice::Unset: throw std::runtime_error(texts.unset_choice);
    case LLMChoice::Remote_OpenAI: {
        std::string key = settings.get_openai_api_key();
        if (key.empty()) throw std::runtime_error("OpenAI API key is missing. Please add it from Select LLM.");
        // The key is moved into the session, so no filled local copy is left to wipe, unlike in
        // the two cases below.
        const CategorizationSession session(std::move(key), settings.get_openai_model(), std::string());
        return with_cancel(session.create_llm_client(), hooks.stop_requested);
    }
    case LLMChoice::Remote_Gemini: {
        std::string key = settings.get_gemini_api_key();
        if (key.empty()) throw std::runtime_error("Gemini API key is missing. Please add it from Select LLM.");
        auto client =
            std::make_unique<GeminiClient>(key, settings.get_gemini_model(), GeminiClient::configured_base_address());
        // The wipe has to follow the construction, which still reads the key. It clears this
        // function's copy so that the secret does not linger in freed memory.
        SecureErase::wipe(key);
        return with_cancel(std::move(client), hooks.stop_requested);
    }
    case LLMChoice::Remote_Custom: {
        CustomApiEndpoint endpoint = settings.find_custom_api_endpoint(settings.get_active_custom_api_id());
        if (endpoint.id.empty() || endpoint.base_url.empty() || endpoint.model.empty()) {
            // The throw would skip the wipe further down, so the key is cleared on this path as
            // well; an endpoint with an id but no model name, for example, ends here.
            SecureErase::wipe(endpoint.api_key);
            throw std::runtime_error("Selected custom API endpoint is missing or invalid. Please re-select it.");
        }
        auto client = std::make_unique<LLMClient>(endpoint.api_key, endpoint.model, endpoint.base_url);
        SecureErase::wipe(endpoint.api_key);
        return with_cancel(std::move(client), hooks.stop_requested);
    }
    case LLMChoice::Custom: {
        const CustomLLM llm = settings.find_custom_llm(settings.get_active_custom_llm_id());
        if (llm.id.empty() || llm.path.empty()) {
            throw std::runtime_error("Selected custom LLM is missing or invalid. Please re-select it.");
        }
        model_path = llm.path;
        break;
    }
    default: {
        // The path of a downloaded model comes first and the preferred path is the fallback.
        // Neither being there, or an empty path, is an error the user sees.
        auto path = resolve_downloaded_builtin_llm_path(choice);
        if (!path) path = preferred_builtin_llm_path(choice);
        if (!path || path->empty()) throw std::runtime_error(texts.missing_model_path);
        model_path = Utils::path_to_utf8(*path);
        break;
    }
    }

    // Only the local choices get here, and a failed check has already thrown, so the hook never
    // runs for a client that will not be built.
    if (hooks.before_local_client) hooks.before_local_client();
    LocalLLMClient::Options options;
    options.stop_check = hooks.stop_requested;
    auto client = std::make_unique<LocalLLMClient>(model_path, hooks.text_cpu_fallback, std::move(options));
    // The callback holds its own copies of the three hooks, because the client can report long
    // after the caller's Hooks object is gone.
    client->set_status_callback([status_reported = hooks.status_reported,
                                 append = hooks.append_message,
                                 translate = hooks.translate](LocalLLMClient::Status status) {
        if (status_reported) status_reported();
        const std::string line = status_line(static_cast<int>(status), translate);
        if (!line.empty() && append) append(line);
    });
    return client;
}
