#include "llm/LLMClient.hpp"

#include "config/Logger.hpp"
#include "llm/JsonEscape.hpp"
#include "llm/LocalLLMPromptBuilder.hpp"
#include "llm/RemoteClientText.hpp"

LLMClient::LLMClient(std::string api_key, std::string model, std::string base_url)
    : transport_(std::move(api_key), std::move(base_url)), model_(std::move(model))
{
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
    std::string body = "{\n";
    body += "    \"model\": " + JsonEscape::quoted(effective_model()) + ",\n";
    body += "    \"messages\": [\n";
    body += "        {\n";
    body += "            \"role\": \"system\",\n";
    body += "            \"content\": " + JsonEscape::quoted(system_prompt) + "\n";
    body += "        },\n";
    body += "        {\n";
    body += "            \"role\": \"user\",\n";
    body += "            \"content\": " + JsonEscape::quoted(last_prompt_) + "\n";
    body += "        }\n";
    body += "    ]\n";
    body += "}";
    return body;
}

std::string LLMClient::make_completion_payload(const std::string& prompt, int max_tokens) const
{
    std::string body = "{\"model\":" + JsonEscape::quoted(effective_model());
    body += ",\"messages\":[{\"role\":\"system\",\"content\":" + JsonEscape::quoted(kCompletionInstruction) + "},";
    body += "{\"role\":\"user\",\"content\":" + JsonEscape::quoted(prompt) + "}]";
    if (max_tokens > 0) {
        body += ",\"max_tokens\":" + std::to_string(max_tokens);
    }
    body += "}";
    return body;
}

std::string LLMClient::categorize_file(const std::string& file_name, const std::string& file_path,
                                       FileType file_type, const std::string& context)
{
    if (auto logger = Logger::get_logger("core_logger")) {
        if (file_path.empty()) {
            logger->debug("Requesting remote categorization for '{}' ({})", file_name,
                          RemoteClientText::type_word(file_type));
        } else {
            logger->debug("Requesting remote categorization for '{}' ({}) at '{}'", file_name,
                          RemoteClientText::type_word(file_type), file_path);
        }
    }
    auto body = make_payload(file_name, file_path, file_type, context);
    if (prompt_logging_enabled_ && !last_prompt_.empty()) {
        RemoteClientText::print_block("\n[DEV][PROMPT] Categorization request\n", last_prompt_);
    }
    auto answer = transport_.complete(body, {});
    if (prompt_logging_enabled_) {
        RemoteClientText::print_block("[DEV][RESPONSE] Categorization reply\n", answer);
    }
    return answer;
}

std::string LLMClient::complete_prompt(const std::string& prompt, int max_tokens)
{
    if (prompt_logging_enabled_) {
        RemoteClientText::print_block("\n[DEV][PROMPT] Completion request\n", prompt);
    }
    auto answer = send_api_request(make_completion_payload(prompt, max_tokens));
    if (prompt_logging_enabled_) {
        RemoteClientText::print_block("[DEV][RESPONSE] Completion reply\n", answer);
    }
    return answer;
}

void LLMClient::set_prompt_logging_enabled(bool enabled)
{
    prompt_logging_enabled_ = enabled;
}

std::string LLMClient::send_api_request(std::string body)
{
    return transport_.complete(body, {});
}
