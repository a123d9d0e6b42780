/*
 * Builds chat-completion request bodies by hand and sends them through one transport, which gets
 * the cancel check and the deadline with each request. Categorisation takes its prompts from the
 * prompt builder and leaves the user prompt in last_prompt_ for logging; free completion pairs the
 * caller's prompt with a fixed instruction. Both pass their send step as a callable to a logging
 * wrapper, and an empty model name falls back to the default.
 */
#include "llm/LLMClient.hpp"

#include "config/SecureErase.hpp"
#include "llm/JsonEscape.hpp"
#include "llm/LocalLLMPromptBuilder.hpp"
#include "llm/RemoteClientText.hpp"

// The key is handed on as an lvalue, not moved, so the parameter still holds its characters when
// it is wiped.
LLMClient::LLMClient(std::string api_key, std::string model, std::string base_url)
    : transport_(api_key, std::move(base_url)), model_(std::move(model))
{
    // The transport holds the only copy the client keeps, and wipes it.
    SecureErase::wipe(api_key);
}

std::string LLMClient::effective_model() const
{
    return model_.empty() ? std::string(kDefaultModel) : model_;
}

std::string LLMClient::make_payload(const std::string& file_name, const std::string& file_path, FileType file_type,
                                    const std::string& context)
{
    last_prompt_ = LocalLLMPromptBuilder::build_user_prompt(file_name, file_path, file_type, context);
    const auto system_prompt = LocalLLMPromptBuilder::build_system_prompt(file_path, file_type, context);
    // Built in one buffer: the prompts are most of a request's bytes.
    std::string body;
    // The 256 leaves room for the fixed JSON text. Escapes can make the body longer, and then the
    // string simply grows.
    body.reserve(last_prompt_.size() + system_prompt.size() + model_.size() + 256);
    body += "{\n    \"model\": ";
    JsonEscape::append_quoted(body, model_.empty() ? std::string_view(kDefaultModel) : std::string_view(model_));
    body += ",\n    \"messages\": [\n        {\n            \"role\": \"system\",\n            \"content\": ";
    JsonEscape::append_quoted(body, system_prompt);
    body += "\n        },\n        {\n            \"role\": \"user\",\n            \"content\": ";
    JsonEscape::append_quoted(body, last_prompt_);
    body += "\n        }\n    ]\n}";
    return body;
}

std::string LLMClient::make_completion_payload(const std::string& prompt, int max_tokens) const
{
    std::string body = "{\"model\":" + JsonEscape::quoted(effective_model());
    body += ",\"messages\":[{\"role\":\"system\",\"content\":" + JsonEscape::quoted(kCompletionInstruction) + "},";
    body += "{\"role\":\"user\",\"content\":" + JsonEscape::quoted(prompt) + "}]";
    // Zero or a negative limit leaves the field out, so the server's own limit applies.
    if (max_tokens > 0) {
        body += ",\"max_tokens\":" + std::to_string(max_tokens);
    }
    body += "}";
    return body;
}

std::string LLMClient::categorize_file(const std::string& file_name, const std::string& file_path,
                                       FileType file_type, const std::string& context)
{
    RemoteClientText::log_categorization_request("remote", file_name, file_path, file_type);
    // The body must be built before the logged send, because make_payload() sets the last_prompt_
    // that is passed to it.
    const auto body = make_payload(file_name, file_path, file_type, context);
    return RemoteClientText::send_logged(prompt_logging_enabled_, RemoteClientText::Exchange::Categorization,
                                         last_prompt_, [&] { return transport_.complete(body, cancelled_, deadline_, true); });
}

std::string LLMClient::complete_prompt(const std::string& prompt, int max_tokens)
{
    return RemoteClientText::send_logged(prompt_logging_enabled_, RemoteClientText::Exchange::Completion, prompt,
                                         [&] { return send_api_request(make_completion_payload(prompt, max_tokens)); });
}

void LLMClient::set_prompt_logging_enabled(bool enabled)
{
    prompt_logging_enabled_ = enabled;
}

void LLMClient::set_cancel_check(std::function<bool()> cancelled)
{
    cancelled_ = std::move(cancelled);
}

void LLMClient::set_request_deadline(std::optional<std::chrono::steady_clock::time_point> deadline)
{
    deadline_ = deadline;
}

std::string LLMClient::send_api_request(std::string body)
{
    return transport_.complete(body, cancelled_, deadline_);
}
