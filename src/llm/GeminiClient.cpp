#include "llm/GeminiClient.hpp"

#include "config/Logger.hpp"
#include "config/SecureErase.hpp"
#include "llm/ChatCompletionTransport.hpp"
#include "llm/CurlTls.hpp"
#include "llm/JsonEscape.hpp"
#include "llm/LLMClient.hpp"
#include "llm/LocalLLMPromptBuilder.hpp"
#include "llm/RemoteApiError.hpp"
#include "llm/RemoteClientText.hpp"

#include <curl/curl.h>
#include <json/json.h>

#include <array>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace {

struct ResponseRecord {
    std::string body;
    std::string retry_after;
};

bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Replies have the same cap as the chat-completion transport's.
size_t write_body(char* data, size_t size, size_t count, void* user)
{
    auto* record = static_cast<ResponseRecord*>(user);
    const size_t bytes = size * count;
    if (bytes > ChatCompletionTransport::kMaxResponseBytes - record->body.size()) {
        return 0;
    }
    try {
        record->body.append(data, bytes);
    } catch (...) {
        return 0;
    }
    return bytes;
}

size_t read_header(char* data, size_t size, size_t count, void* user)
{
    auto* record = static_cast<ResponseRecord*>(user);
    const size_t bytes = size * count;
    constexpr std::string_view kName = "retry-after:";
    try {
        const std::string_view line(data, bytes);
        if (line.size() >= kName.size()) {
            for (std::size_t i = 0; i < kName.size(); ++i) {
                char c = line[i];
                if (c >= 'A' && c <= 'Z') {
                    c = static_cast<char>(c - 'A' + 'a');
                }
                if (c != kName[i]) {
                    return bytes;
                }
            }
            auto value = line.substr(kName.size());
            while (!value.empty() && is_space(value.front())) {
                value.remove_prefix(1);
            }
            while (!value.empty() && is_space(value.back())) {
                value.remove_suffix(1);
            }
            record->retry_after = std::string(value);
        }
    } catch (...) {
    }
    return bytes;
}

const Json::Value* member_of(const Json::Value& object, const char* name)
{
    return object.isObject() ? object.find(name, name + std::char_traits<char>::length(name)) : nullptr;
}

std::string extract_text(const std::string& body, const std::shared_ptr<spdlog::logger>& logger)
{
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    if (!reader->parse(body.data(), body.data() + body.size(), &root, &errors)) {
        if (logger) {
            logger->error("Failed to parse JSON response: {}", errors);
        }
        throw std::runtime_error("Response Error: Failed to parse JSON response. " + errors);
    }
    const auto* candidates = member_of(root, "candidates");
    if (candidates == nullptr || !candidates->isArray() || candidates->empty()) {
        throw std::runtime_error("Response Error: Gemini response contained no candidates.");
    }
    const auto* content = member_of((*candidates)[0], "content");
    const auto* parts = content != nullptr ? member_of(*content, "parts") : nullptr;
    if (parts == nullptr || !parts->isArray() || parts->empty()) {
        throw std::runtime_error("Response Error: Gemini response missing content parts.");
    }
    const auto* text = member_of((*parts)[0], "text");
    return (text != nullptr && text->isString()) ? text->asString() : std::string();
}

std::string body_with_user_text(const std::string& user_text)
{
    return "{\"contents\":[{\"role\":\"user\",\"parts\":[{\"text\":" + JsonEscape::quoted(user_text) + "}]}]";
}

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

void append_header(HeaderList& headers, const std::string& line)
{
    curl_slist* appended = curl_slist_append(headers.get(), line.c_str());
    if (appended == nullptr) {
        throw std::runtime_error("Initialization Error: Failed to prepare request headers.");
    }
    (void)headers.release();
    headers.reset(appended);
}

} // namespace

GeminiClient::GeminiClient(std::string api_key, std::string model, std::string base_address)
    : api_key_(std::move(api_key)), model_(std::move(model)), base_address_(std::move(base_address))
{
    while (!base_address_.empty() && base_address_.back() == '/') {
        base_address_.pop_back();
    }
    base_address_.push_back('/');
}

GeminiClient::~GeminiClient()
{
    SecureErase::wipe(api_key_);
}

GeminiClient& GeminiClient::operator=(const GeminiClient& other)
{
    if (this != &other) {
        SecureErase::wipe(api_key_);
        api_key_ = other.api_key_;
        model_ = other.model_;
        base_address_ = other.base_address_;
        prompt_logging_enabled_ = other.prompt_logging_enabled_;
        last_prompt_ = other.last_prompt_;
    }
    return *this;
}

GeminiClient& GeminiClient::operator=(GeminiClient&& other) noexcept
{
    if (this != &other) {
        SecureErase::wipe(api_key_);
        api_key_ = std::move(other.api_key_);
        model_ = std::move(other.model_);
        base_address_ = std::move(other.base_address_);
        prompt_logging_enabled_ = other.prompt_logging_enabled_;
        last_prompt_ = std::move(other.last_prompt_);
    }
    return *this;
}

std::string GeminiClient::effective_model() const
{
    return model_.empty() ? std::string(kDefaultModel) : model_;
}

std::string GeminiClient::endpoint_for(const std::string& version) const
{
    auto model_path = effective_model();
    if (!model_path.starts_with("models/")) {
        model_path = "models/" + model_path;
    }
    return base_address_ + version + "/" + model_path + ":generateContent";
}

std::string GeminiClient::make_payload(const std::string& file_name, const std::string& file_path,
                                       FileType file_type, const std::string& context)
{
    last_prompt_ = LocalLLMPromptBuilder::build_user_prompt(file_name, file_path, file_type, context);
    const auto user_text =
        LocalLLMPromptBuilder::build_system_prompt(file_path, file_type, context) + "\n\n" + last_prompt_;
    return body_with_user_text(user_text) + "}";
}

std::string GeminiClient::make_completion_payload(const std::string& prompt, int max_tokens) const
{
    auto body = body_with_user_text(std::string(LLMClient::kCompletionInstruction) + "\n\n" + prompt);
    if (max_tokens > 0) {
        body += ",\"generationConfig\":{\"maxOutputTokens\":" + std::to_string(max_tokens) + "}";
    }
    return body + "}";
}

std::string GeminiClient::categorize_file(const std::string& file_name, const std::string& file_path,
                                          FileType file_type, const std::string& context)
{
    if (auto logger = Logger::get_logger("core_logger")) {
        if (file_path.empty()) {
            logger->debug("Requesting Gemini categorization for '{}' ({})", file_name,
                          RemoteClientText::type_word(file_type));
        } else {
            logger->debug("Requesting Gemini categorization for '{}' ({}) at '{}'", file_name,
                          RemoteClientText::type_word(file_type), file_path);
        }
    }
    const auto body = make_payload(file_name, file_path, file_type, context);
    if (prompt_logging_enabled_ && !last_prompt_.empty()) {
        RemoteClientText::print_block("\n[DEV][PROMPT] Categorization request\n", last_prompt_);
    }
    auto answer = send_api_request(body);
    if (prompt_logging_enabled_) {
        RemoteClientText::print_block("[DEV][RESPONSE] Categorization reply\n", answer);
    }
    return answer;
}

std::string GeminiClient::complete_prompt(const std::string& prompt, int max_tokens)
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

void GeminiClient::set_prompt_logging_enabled(bool enabled)
{
    prompt_logging_enabled_ = enabled;
}

std::string GeminiClient::send_api_request(const std::string& body)
{
    if (api_key_.empty()) {
        throw std::runtime_error("Missing Gemini API key.");
    }
    try {
        return attempt("v1", body);
    } catch (const std::exception&) {
        // Whatever went wrong with "v1" (missing model, rate limit, network,
        // bad reply), "v1beta" gets its own chance; its outcome is final.
    }
    return attempt("v1beta", body);
}

std::string GeminiClient::attempt(const std::string& version, const std::string& body) const
{
    const auto logger = Logger::get_logger("core_logger");
    const auto endpoint = endpoint_for(version);
    if (logger) {
        logger->debug("Dispatching remote LLM request to {}", endpoint);
    }

    CurlHandle handle(curl_easy_init(), &curl_easy_cleanup);
    if (!handle) {
        if (logger) {
            logger->critical("Failed to initialize cURL handle for Gemini request");
        }
        throw std::runtime_error("Initialization Error: Failed to initialize cURL.");
    }
    CurlTls::configure(handle.get());

    // The key travels in a header, never in the address, so it cannot appear
    // in a logged or shown URL.
    HeaderList headers(nullptr, &curl_slist_free_all);
    append_header(headers, "Content-Type: application/json");
    std::string key_header = "x-goog-api-key: " + api_key_;
    try {
        append_header(headers, key_header);
    } catch (...) {
        SecureErase::wipe(key_header);
        throw;
    }
    SecureErase::wipe(key_header);

    ResponseRecord record;
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, endpoint.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &write_body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &record);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &read_header);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &record);

    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK) {
        const char* text = curl_easy_strerror(result);
        if (logger) {
            logger->error("cURL request failed: {}", text);
        }
        throw std::runtime_error(std::string("Network Error: ") + text);
    }

    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (status == 404 && version == "v1") {
        throw std::runtime_error("Client Error: Gemini returned HTTP 404");
    }
    if (status >= 400) {
        RemoteApiError::throw_for_http_error("Gemini", status, record.body, record.retry_after, logger, api_key_);
    }
    return extract_text(record.body, logger);
}
