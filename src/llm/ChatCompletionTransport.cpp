#include "llm/ChatCompletionTransport.hpp"

#include "config/Logger.hpp"
#include "config/SecureErase.hpp"
#include "config/Utils.hpp"
#include "llm/ChatCompletionCancelled.hpp"
#include "llm/CurlTls.hpp"
#include "llm/RemoteApiError.hpp"

#include <curl/curl.h>
#include <json/json.h>

#include <charconv>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace {

constexpr long kOpenAiTimeoutSeconds = 5;
constexpr long kCustomTimeoutSeconds = 60;
constexpr std::string_view kChatCompletionsSuffix = "/chat/completions";
constexpr const char* kNoAssistantText =
    "Response Error: The API returned no assistant text. Check the selected model and output token limits.";

bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view trim_view(std::string_view text)
{
    while (!text.empty() && is_space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && is_space(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A whole decimal number: leading blanks and a sign allowed, nothing after
// the digits.
std::optional<long> parse_whole_number(std::string_view text)
{
    while (!text.empty() && is_space(text.front())) {
        text.remove_prefix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return std::nullopt;
    }
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

struct ResponseRecord {
    std::string body;
    std::string retry_after;
};

struct ProgressContext {
    const std::function<bool()>* cancelled = nullptr;
};

size_t write_body(char* data, size_t size, size_t count, void* user)
{
    auto* record = static_cast<ResponseRecord*>(user);
    const size_t bytes = size * count;
    if (bytes > ChatCompletionTransport::kMaxResponseBytes - record->body.size()) {
        return 0; // libcurl ends the transfer with a write error
    }
    try {
        record->body.append(data, bytes);
    } catch (...) {
        return 0;
    }
    return bytes;
}

// A header line as Latin-1 text, in UTF-8.
std::string latin1_to_utf8(std::string_view text)
{
    std::string utf8;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8.push_back(c);
        } else {
            utf8.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return utf8;
}

size_t read_header(char* data, size_t size, size_t count, void* user)
{
    auto* record = static_cast<ResponseRecord*>(user);
    const size_t bytes = size * count;
    try {
        const auto line = latin1_to_utf8(std::string_view(data, bytes));
        constexpr std::string_view kName = "retry-after:";
        if (line.size() >= kName.size()) {
            bool match = true;
            for (std::size_t i = 0; i < kName.size(); ++i) {
                char c = line[i];
                if (c >= 'A' && c <= 'Z') {
                    c = static_cast<char>(c - 'A' + 'a');
                }
                if (c != kName[i]) {
                    match = false;
                    break;
                }
            }
            if (match) {
                record->retry_after = std::string(trim_view(std::string_view(line).substr(kName.size())));
            }
        }
    } catch (...) {
    }
    return bytes;
}

int report_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* context = static_cast<ProgressContext*>(user);
    if (context->cancelled == nullptr || !*context->cancelled) {
        return 0;
    }
    try {
        return (*context->cancelled)() ? 1 : 0;
    } catch (...) {
        return 1;
    }
}

std::string extract_answer(const std::string& body)
{
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    if (!reader->parse(body.data(), body.data() + body.size(), &root, &errors) || !root.isObject()) {
        throw std::runtime_error("Response Error: Expected a JSON chat-completion response.");
    }
    Json::Value message(Json::objectValue);
    const auto& choices = root["choices"];
    if (choices.isArray() && !choices.empty() && choices[0].isObject() && choices[0]["message"].isObject()) {
        message = choices[0]["message"];
    }
    std::string text;
    const auto& content = message["content"];
    if (content.isString()) {
        text = content.asString();
    } else if (content.isArray()) {
        for (const auto& part : content) {
            if (part.isObject() && part["type"].isString() && part["type"].asString() == "text"
                && part["text"].isString()) {
                text += part["text"].asString();
            }
        }
    }
    if (trim_view(text).empty()) {
        throw std::runtime_error(kNoAssistantText);
    }
    return text;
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

ChatCompletionTransport::ChatCompletionTransport(std::string api_key, std::string base_url)
    : api_key_(std::move(api_key)), base_url_(std::move(base_url))
{
}

ChatCompletionTransport::~ChatCompletionTransport()
{
    SecureErase::wipe(api_key_);
}

ChatCompletionTransport& ChatCompletionTransport::operator=(const ChatCompletionTransport& other)
{
    if (this != &other) {
        SecureErase::wipe(api_key_);
        api_key_ = other.api_key_;
        base_url_ = other.base_url_;
    }
    return *this;
}

ChatCompletionTransport& ChatCompletionTransport::operator=(ChatCompletionTransport&& other) noexcept
{
    if (this != &other) {
        SecureErase::wipe(api_key_);
        api_key_ = std::move(other.api_key_);
        base_url_ = std::move(other.base_url_);
    }
    return *this;
}

std::string ChatCompletionTransport::endpoint_url() const
{
    auto base = trim_view(base_url_);
    if (base.empty()) {
        return kOpenAiEndpoint;
    }
    while (!base.empty() && base.back() == '/') {
        base.remove_suffix(1);
    }
    std::string url(base);
    if (!base.ends_with(kChatCompletionsSuffix)) {
        url += kChatCompletionsSuffix;
    }
    return url;
}

long ChatCompletionTransport::total_timeout_seconds() const
{
    if (trim_view(base_url_).empty()) {
        return kOpenAiTimeoutSeconds;
    }
    const auto value = Utils::getenv_utf8("TESSARY_CUSTOM_LLM_TIMEOUT");
    if (value) {
        const auto seconds = parse_whole_number(*value);
        if (seconds && *seconds >= 1) {
            return *seconds;
        }
    }
    return kCustomTimeoutSeconds;
}

std::string ChatCompletionTransport::complete(const std::string& json_body,
                                              const std::function<bool()>& cancelled) const
{
    if (cancelled && cancelled()) {
        throw ChatCompletionCancelled();
    }

    CurlHandle handle(curl_easy_init(), &curl_easy_cleanup);
    if (!handle) {
        throw std::runtime_error("Initialization Error: Failed to initialize cURL.");
    }
    CurlTls::configure(handle.get());

    const auto url = endpoint_url();
    HeaderList headers(nullptr, &curl_slist_free_all);
    append_header(headers, "Content-Type: application/json");
    if (!api_key_.empty()) {
        std::string authorization = "Authorization: Bearer " + api_key_;
        try {
            append_header(headers, authorization);
        } catch (...) {
            SecureErase::wipe(authorization);
            throw;
        }
        SecureErase::wipe(authorization);
    }

    ResponseRecord record;
    ProgressContext progress{&cancelled};
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, json_body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(json_body.size()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, total_timeout_seconds());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &write_body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &record);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &read_header);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &record);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &report_progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &progress);

    const CURLcode result = curl_easy_perform(curl);
    if (result == CURLE_ABORTED_BY_CALLBACK) {
        throw ChatCompletionCancelled();
    }
    if (result != CURLE_OK) {
        throw std::runtime_error(std::string("Network Error: ") + curl_easy_strerror(result));
    }

    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 400) {
        RemoteApiError::throw_for_http_error("Remote LLM", status, record.body, record.retry_after,
                                             Logger::get_logger("core_logger"), api_key_);
    }
    return extract_answer(record.body);
}
