/*
 * Posts a finished JSON body to a chat-completion endpoint and extracts the assistant's text from
 * the reply. complete() runs the whole path: cancel check, request set-up with key and time
 * limits, the post over the shared session, then either an HTTP error or extract_answer. The
 * address and the total time-out are both derived from the base URL on each call. A reply without
 * usable text becomes an UnusableReplyError, so callers do not receive a blank answer.
 */
#include "llm/ChatCompletionTransport.hpp"

#include "config/Logger.hpp"
#include "config/SecureErase.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "llm/ChatCompletionCancelled.hpp"
#include "llm/RemoteApiError.hpp"
#include "llm/RemoteHttpRequest.hpp"
#include "llm/UnusableReplyError.hpp"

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

// A whole decimal number: leading blanks and a sign allowed, nothing after
// the digits.
std::optional<long> parse_whole_number(std::string_view text)
{
    while (!text.empty() && TextEncoding::is_ascii_space(text.front())) {
        text.remove_prefix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars accepts a minus sign itself, so without this test "+-5" would be read as a
    // number. It also refuses empty text and a lone sign.
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return std::nullopt;
    }
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses trailing characters, as in "90s", and values too large for long.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// A header value as Latin-1 text, in UTF-8.
std::string latin1_to_utf8(std::string_view text)
{
    std::string utf8;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8.push_back(c);
        } else {
            // Latin-1 codes equal Unicode code points, so two bytes are enough: 0xE9 becomes 0xC3
            // 0xA9.
            utf8.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return utf8;
}

// A reader kept for each thread: making one costs more than reading a short
// reply, and a reader is not to be shared between threads.
Json::CharReader& reply_reader()
{
    thread_local const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    return *reader;
}

// Reads the first choice only. Its content may be a plain string or an array of parts.
std::string extract_answer(const std::string& body, bool whole_answer)
{
    Json::Value root;
    std::string errors;
    // The root must be an object, because looking up a member by name in an array is an error in
    // JsonCpp.
    if (!reply_reader().parse(body.data(), body.data() + body.size(), &root, &errors) || !root.isObject()) {
        throw UnusableReplyError("Response Error: Expected a JSON chat-completion response.");
    }
    // Stands in when the reply has no proper message: its content reads as null, the text stays
    // empty and the call ends in kNoAssistantText.
    static const Json::Value no_message(Json::objectValue);
    // Through a const reference, looking up a missing member gives null instead of inserting it.
    const Json::Value& reply = root;
    const Json::Value* message = &no_message;
    const auto& choices = reply["choices"];
    if (choices.isArray() && !choices.empty() && choices[0].isObject() && choices[0]["message"].isObject()) {
        message = &choices[0]["message"];
        // The start of an answer is not the answer: a label cut short would
        // name a folder nobody chose.
        const auto& finish = choices[0]["finish_reason"];
        if (whole_answer && finish.isString() && finish.asString() == "length") {
            throw UnusableReplyError(ChatCompletionTransport::kCutAnswer);
        }
    }
    std::string text;
    const auto& content = (*message)["content"];
    if (content.isString()) {
        text = content.asString();
    } else if (content.isArray()) {
        // Text parts are joined without a separator, so "Hel" and "lo" give "Hello"; other kinds
        // of part are skipped.
        for (const auto& part : content) {
            if (part.isObject() && part["type"].isString() && part["type"].asString() == "text"
                && part["text"].isString()) {
                text += part["text"].asString();
            }
        }
    }
    // Trims only for the test; the returned text keeps its outer blanks.
    if (TextEncoding::trim_ascii_view(text).empty()) {
        throw UnusableReplyError(kNoAssistantText);
    }
    return text;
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

// The self-assignment test is needed because the wipe would destroy the key about to be copied.
// session_ is not assigned, so the target keeps its own.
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
    auto base = TextEncoding::trim_ascii_view(base_url_);
    if (base.empty()) {
        return kOpenAiEndpoint;
    }
    // Slashes go first, so that a base already ending in "/chat/completions/" is recognized.
    // "host/v1/" becomes "host/v1/chat/completions".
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
    // Uses the same blank test as endpoint_url(), so the short limit applies exactly when the
    // OpenAI endpoint is used.
    if (TextEncoding::trim_ascii_view(base_url_).empty()) {
        return kOpenAiTimeoutSeconds;
    }
    const auto value = Utils::getenv_utf8("TESSARY_CUSTOM_LLM_TIMEOUT");
    if (value) {
        const auto seconds = parse_whole_number(*value);
        // Zero, negative and unreadable values fall through to the default instead of failing the
        // request.
        if (seconds && *seconds >= 1) {
            return *seconds;
        }
    }
    return kCustomTimeoutSeconds;
}

std::string ChatCompletionTransport::complete(const std::string& json_body, const std::function<bool()>& cancelled,
                                              std::optional<std::chrono::steady_clock::time_point> deadline,
                                              bool whole_answer) const
{
    // Asked before anything is set up, so a call cancelled early sends nothing.
    if (cancelled && cancelled()) {
        throw ChatCompletionCancelled();
    }

    RemoteHttpRequest request(session_);
    const auto url = endpoint_url();
    request.add_header("Content-Type: application/json");
    if (!api_key_.empty()) {
        request.add_secret_header("Authorization: Bearer ", api_key_);
    }
    request.set_connect_timeout(kConnectTimeoutSeconds);
    // Passes the address of the caller's function, which outlives the request because both last
    // until this call ends.
    request.set_cancel_check(&cancelled);
    request.set_deadline(deadline);
    auto response = request.post(url, json_body, total_timeout_seconds());
    // Converted before the error path below, which therefore receives the header value as UTF-8.
    response.retry_after = latin1_to_utf8(response.retry_after);

    if (response.status >= 400) {
        RemoteApiError::throw_for_http_error("Remote LLM", response.status, response.body, response.retry_after,
                                             Logger::get_logger("core_logger"), api_key_,
                                             RemoteHttpRequest::host_of(url));
    }
    return extract_answer(response.body, whole_answer);
}
