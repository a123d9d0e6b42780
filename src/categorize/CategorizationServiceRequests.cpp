// Model requests of the categorization service: time limits, pacing and the
// credential checks of remote services.
#include "categorize/CategorizationService.hpp"

#include "categorize/CategorizationPromptContextBuilder.hpp"
#include "categorize/LLMRequestLimits.hpp"
#include "categorize/RemoteRequestGate.hpp"
#include "config/SecureErase.hpp"
#include "config/Settings.hpp"
#include "llm/LLMRequestRunner.hpp"
#include "llm/LLMResponseConstraint.hpp"
#include "llm/LocalLLMPromptBuilder.hpp"

#include <fmt/format.h>

namespace {

// Whether a stored secret is set, without leaving the copy that the settings
// hand out in freed memory.
bool has_secret(std::string secret)
{
    // Emptiness is read before the wipe, so the answer cannot depend on what the wipe leaves in
    // the string.
    const bool present = !secret.empty();
    SecureErase::wipe(secret);
    return present;
}

// MissingKey comes with a provider name for the message, while IncompleteEndpoint concerns a
// custom endpoint and carries none.
enum class CredentialProblem { None, MissingKey, IncompleteEndpoint };

struct CredentialCheck {
    CredentialProblem problem = CredentialProblem::None;
    // Points at string literals only, so a CredentialCheck can be copied and returned freely
    // without owning any text.
    const char* provider = "";
};

// Shared by the check before a run and the one before each request, so both apply the same rules.
// It looks only at the settings and contacts no service: a key that is set but wrong still yields
// None.
CredentialCheck check_credentials(const Settings& settings)
{
    switch (settings.get_llm_choice()) {
    case LLMChoice::Remote_OpenAI:
        if (!has_secret(settings.get_openai_api_key())) {
            return {CredentialProblem::MissingKey, "OpenAI"};
        }
        break;
    case LLMChoice::Remote_Gemini:
        if (!has_secret(settings.get_gemini_api_key())) {
            return {CredentialProblem::MissingKey, "Gemini"};
        }
        break;
    case LLMChoice::Remote_Custom: {
        CustomApiEndpoint endpoint = settings.find_custom_api_endpoint(settings.get_active_custom_api_id());
        // The key is wiped before the other fields are tested because none of the tests needs it.
        // An endpoint with an empty key passes, but one without an id, name, base URL or model
        // does not.
        SecureErase::wipe(endpoint.api_key);
        if (endpoint.id.empty() || endpoint.name.empty() || endpoint.base_url.empty() || endpoint.model.empty()) {
            return {CredentialProblem::IncompleteEndpoint, ""};
        }
        break;
    }
    // A choice not listed above needs no credentials and ends as None.
    default:
        break;
    }
    return {};
}

} // namespace

int CategorizationService::resolve_llm_timeout(bool local_model) const
{
    return LLMRequestLimits::resolve_llm_timeout(settings_, local_model, logger_);
}

int CategorizationService::resolve_remote_requests_per_minute() const
{
    return LLMRequestLimits::resolve_remote_requests_per_minute(settings_, logger_);
}

std::string CategorizationService::run_llm_with_timeout(ILLMClient& client, const std::string& item_name,
                                                        const std::string& item_path, FileType type, bool local_model,
                                                        const std::string& context,
                                                        const LLMResponseConstraint* constraint) const
{
    // Resolved again for each request rather than once per pass.
    const int timeout_seconds = resolve_llm_timeout(local_model);
    // The item path can carry content evidence after its first line. What is extracted here is
    // merged with the caller's context into the one text the client receives.
    const std::string evidence = CategorizationPromptContextBuilder::extract_learning_context_text(item_path);
    std::string request_context = LocalLLMPromptBuilder::build_request_context(evidence, context);
    std::optional<LLMResponseConstraint> constraint_copy;
    if (constraint != nullptr) {
        constraint_copy = *constraint;
    }
    // The task runs apart from this call, so it owns copies of the name, context and constraint
    // instead of pointing at the caller's arguments. Only the client is held by reference and has
    // to outlive the task.
    auto task = [&client, item_name, type, request_context = std::move(request_context),
                 constraint_copy = std::move(constraint_copy)]() {
        if (constraint_copy) {
            return client.categorize_file_constrained(item_name, item_name, type, request_context, *constraint_copy);
        }
        return client.categorize_file(item_name, item_name, type, request_context);
    };
    // The factor of 1000 is applied to the duration, not to the int: 60 seconds become 60,000 ms,
    // and a large setting does not overflow int arithmetic.
    return LLMRequestRunner::run(client, std::move(task), std::chrono::milliseconds(timeout_seconds) * 1000,
                                 logger_);
}

CategorizationService::RequestGate CategorizationService::make_request_gate(bool local_model,
                                                                            const ProgressCallback& progress,
                                                                            const StopFlag& stop) const
{
    if (local_model) {
        // An empty function means no pacing, so callers have to test the gate before calling it.
        return {};
    }
    const int limit = resolve_remote_requests_per_minute();
    if (limit <= 0) {
        return {};
    }
    // std::function copies its callable, so the gate sits behind a shared pointer: every copy of
    // the returned function then counts against the same pacing state.
    auto gate = std::make_shared<RemoteRequestGate>(LLMRequestLimits::request_interval_ms(limit), progress, stop,
                                                    timing);
    return [gate](const std::string& file_name) { return gate->allow(file_name); };
}

bool CategorizationService::ensure_remote_credentials(std::string* error) const
{
    const auto check = check_credentials(settings_);
    switch (check.problem) {
    case CredentialProblem::None:
        return true;
    case CredentialProblem::MissingKey:
        if (logger_) {
            logger_->error("Remote LLM selected but {} API key is not configured.", check.provider);
        }
        // The caller may pass null and still get the log line and the result. On success the
        // string is left as it was.
        if (error != nullptr) {
            *error = fmt::format(
                "Remote model credentials are missing. Enter your {} API key in the Select LLM dialog.",
                check.provider);
        }
        return false;
    case CredentialProblem::IncompleteEndpoint:
        if (logger_) {
            logger_->error("Custom API endpoint selected but is missing required settings.");
        }
        if (error != nullptr) {
            *error = "Custom API endpoint is missing required settings. Please edit it in the Select LLM dialog.";
        }
        return false;
    }
    // Each enumerator returns above, so only a value outside the enum gets here, and it counts as
    // not ready.
    return false;
}

bool CategorizationService::ensure_remote_credentials_for_request(const std::string& file_name,
                                                                  const ProgressCallback& progress) const
{
    // The settings are consulted again here, so a key removed during a pass is noticed before the
    // next request is sent.
    const auto check = check_credentials(settings_);
    if (check.problem == CredentialProblem::None) {
        return true;
    }
    const std::string line = check.problem == CredentialProblem::MissingKey
        ? fmt::format("[REMOTE] {} (missing {} API key)", file_name, check.provider)
        : fmt::format("[REMOTE] {} (missing custom API settings)", file_name);
    if (progress) {
        progress(line);
    }
    if (logger_) {
        // The line is passed as an argument, not as the format string, because a file name such as
        // "a{0}.txt" would otherwise be parsed as a placeholder.
        logger_->error("{}", line);
    }
    return false;
}
