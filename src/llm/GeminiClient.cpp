/*
 * Sends categorization and free prompts to the Gemini generateContent endpoint and returns the
 * text of the first candidate. The public calls build a JSON body, and send_api_request tries it
 * on API version "v1" and, after most failures, once more on "v1beta". Each attempt opens a
 * request on the shared session, adds the key as a header, posts, and passes the reply to
 * extract_text. Cancellation, the deadline and prompt logging are settings kept in the object, to
 * be set before the call they should affect.
 */
#include "llm/GeminiClient.hpp"

#include "config/Logger.hpp"
#include "config/SecureErase.hpp"
#include "config/Utils.hpp"
#include "llm/ChatCompletionCancelled.hpp"
#include "llm/ChatCompletionTransport.hpp"
#include "llm/JsonEscape.hpp"
#include "llm/LLMClient.hpp"
#include "llm/LocalLLMPromptBuilder.hpp"
#include "llm/RemoteApiError.hpp"
#include "llm/UnusableReplyError.hpp"
#include "llm/RemoteClientText.hpp"
#include "llm/RemoteHttpRequest.hpp"
#include "llm/RemoteTransportError.hpp"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <json/json.h>

#include <array>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace {

// Gives null for a missing member and also when the value is not an object. JsonCpp's find raises
// an error on arrays, strings and numbers, so a reply of an unexpected shape goes through this
// check first.
const Json::Value* member_of(const Json::Value& object, const char* name)
{
    return object.isObject() ? object.find(name, name + std::char_traits<char>::length(name)) : nullptr;
}

// Walks candidates[0].content.parts[0].text and ignores further candidates and parts. Missing
// candidates or parts raise UnusableReplyError, but a first part without a text string gives an
// empty result.
std::string extract_text(const std::string& body, const std::shared_ptr<spdlog::logger>& logger, bool whole_answer)
{
    // A reader kept for each thread: making one costs more than reading a
    // short reply, and a reader is not to be shared between threads.
    thread_local const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value root;
    std::string errors;
    if (!reader->parse(body.data(), body.data() + body.size(), &root, &errors)) {
        if (logger) {
            logger->error("Failed to parse JSON response: {}", errors);
        }
        throw UnusableReplyError("Response Error: Failed to parse JSON response. " + errors);
    }
    const auto* candidates = member_of(root, "candidates");
    if (candidates == nullptr || !candidates->isArray() || candidates->empty()) {
        throw UnusableReplyError("Response Error: Gemini response contained no candidates.");
    }
    // Tested before the parts, so a cut reply that carries no parts is still reported as cut.
    // send_api_request recognises that message and does not try again. Without whole_answer, the
    // shortened text is returned as it is.
    const auto* finish = member_of((*candidates)[0], "finishReason");
    if (whole_answer && finish != nullptr && finish->isString() && finish->asString() == "MAX_TOKENS") {
        throw UnusableReplyError(ChatCompletionTransport::kCutAnswer);
    }
    const auto* content = member_of((*candidates)[0], "content");
    const auto* parts = content != nullptr ? member_of(*content, "parts") : nullptr;
    if (parts == nullptr || !parts->isArray() || parts->empty()) {
        throw UnusableReplyError("Response Error: Gemini response missing content parts.");
    }
    const auto* text = member_of((*parts)[0], "text");
    return (text != nullptr && text->isString()) ? text->asString() : std::string();
}

// Leaves the outer object open on purpose: the caller may append further members and must add the
// closing brace.
std::string body_with_user_text(const std::string& user_text)
{
    return "{\"contents\":[{\"role\":\"user\",\"parts\":[{\"text\":" + JsonEscape::quoted(user_text) + "}]}]";
}

// A request, its handle set up; a handle libcurl cannot make is logged too.
RemoteHttpRequest open_request(RemoteHttpSession& session, const std::shared_ptr<spdlog::logger>& logger)
{
    try {
        return RemoteHttpRequest(session);
    } catch (const std::runtime_error&) {
        if (logger) {
            logger->critical("Failed to initialize cURL handle for Gemini request");
        }
        throw;
    }
}

// Accepts http or https addresses without user information whose host is localhost, ::1 or a full
// dotted address starting with 127. The API key is sent to the accepted host, so loosening this
// test widens where the key can go.
bool names_this_machine(const std::string& address)
{
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) ||
        !url.userInfo().isEmpty()) {
        return false;
    }
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || host == QLatin1String("::1")) {
        return true;
    }
    // A dotted IPv4 address in 127.0.0.0/8.
    const QStringList parts = host.split(QLatin1Char('.'));
    // All four parts are required, so the short form 127.1 is refused.
    if (parts.size() != 4 || parts.front() != QLatin1String("127")) {
        return false;
    }
    for (const QString& part : parts) {
        bool number = false;
        const int value = part.toInt(&number);
        if (!number || part.isEmpty() || part.size() > 3 || value < 0 || value > 255 || part.startsWith('+')) {
            return false;
        }
    }
    return true;
}

} // namespace

// An override that is not on this machine is logged by variable name, without its value, and the
// default address is used instead.
std::string GeminiClient::configured_base_address()
{
    const auto value = Utils::getenv_utf8(kBaseAddressVariable);
    if (!value || value->empty()) {
        return kDefaultBaseAddress;
    }
    if (names_this_machine(*value)) {
        return *value;
    }
    if (const auto logger = Logger::get_logger("core_logger")) {
        logger->warn("Ignoring {}: only an address on this machine is accepted.", kBaseAddressVariable);
    }
    return kDefaultBaseAddress;
}

GeminiClient::GeminiClient(std::string api_key, std::string model, std::string base_address)
    : api_key_(std::move(api_key)), model_(std::move(model)), base_address_(std::move(base_address))
{
    // Reduces any number of trailing slashes to exactly one, since endpoint_for appends the
    // version directly.
    while (!base_address_.empty() && base_address_.back() == '/') {
        base_address_.pop_back();
    }
    base_address_.push_back('/');
}

GeminiClient::~GeminiClient()
{
    // Freeing a string does not clear its bytes, so the key is overwritten before the memory is
    // released.
    SecureErase::wipe(api_key_);
}

GeminiClient& GeminiClient::operator=(const GeminiClient& other)
{
    // Without this test, assigning an object to itself would wipe the key it is about to copy. The
    // old key is erased before the new one replaces it, because assignment may release the old
    // buffer uncleared.
    if (this != &other) {
        SecureErase::wipe(api_key_);
        api_key_ = other.api_key_;
        model_ = other.model_;
        base_address_ = other.base_address_;
        cancelled_ = other.cancelled_;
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
        cancelled_ = std::move(other.cancelled_);
        prompt_logging_enabled_ = other.prompt_logging_enabled_;
        last_prompt_ = std::move(other.last_prompt_);
    }
    return *this;
}

std::string GeminiClient::effective_model() const
{
    return model_.empty() ? std::string(kDefaultModel) : model_;
}

// Adds the "models/" prefix only when it is absent: with version "v1", both "abc" and "models/abc"
// end in "v1/models/abc:generateContent".
std::string GeminiClient::endpoint_for(const std::string& version) const
{
    auto model_path = effective_model();
    if (!model_path.starts_with("models/")) {
        model_path = "models/" + model_path;
    }
    return base_address_ + version + "/" + model_path + ":generateContent";
}

// Also stores the user prompt in last_prompt_, which categorize_file logs; the body must therefore
// be built before send_logged is called. The system prompt is put in front of the user text
// because the body has a single user message.
std::string GeminiClient::make_payload(const std::string& file_name, const std::string& file_path,
                                       FileType file_type, const std::string& context)
{
    last_prompt_ = LocalLLMPromptBuilder::build_user_prompt(file_name, file_path, file_type, context);
    const auto user_text =
        LocalLLMPromptBuilder::build_system_prompt(file_path, file_type, context) + "\n\n" + last_prompt_;
    return body_with_user_text(user_text) + "}";
}

// A limit of 0 or less is left out of the body. With 256, the part added is
// "generationConfig":{"maxOutputTokens":256}.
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
    RemoteClientText::log_categorization_request("Gemini", file_name, file_path, file_type);
    const auto body = make_payload(file_name, file_path, file_type, context);
    // The final true asks for a whole answer, so a reply cut at the token limit becomes an error
    // instead of half a category.
    return RemoteClientText::send_logged(prompt_logging_enabled_, RemoteClientText::Exchange::Categorization,
                                         last_prompt_, [&] { return send_api_request(body, true); });
}

std::string GeminiClient::complete_prompt(const std::string& prompt, int max_tokens)
{
    return RemoteClientText::send_logged(prompt_logging_enabled_, RemoteClientText::Exchange::Completion, prompt,
                                         [&] { return send_api_request(make_completion_payload(prompt, max_tokens)); });
}

void GeminiClient::set_prompt_logging_enabled(bool enabled)
{
    prompt_logging_enabled_ = enabled;
}

// An empty function switches the check off. A running request holds a pointer to this member, so
// it must not be replaced until that request has ended.
void GeminiClient::set_cancel_check(std::function<bool()> cancelled)
{
    cancelled_ = std::move(cancelled);
}

// The deadline is a point in time, not a duration, so the "v1" and "v1beta" attempts share it and
// the second does not get a fresh allowance.
void GeminiClient::set_request_deadline(std::optional<std::chrono::steady_clock::time_point> deadline)
{
    deadline_ = deadline;
}

// Throws before any traffic when the key is empty. The handlers sort out the failures that end the
// call at once: cancellation, a cut answer and a reached deadline. Every other standard exception
// falls through to the second version, and the first error is dropped.
std::string GeminiClient::send_api_request(const std::string& body, bool whole_answer)
{
    if (api_key_.empty()) {
        throw std::runtime_error("Missing Gemini API key.");
    }
    const auto stop_if_cancelled = [this] {
        if (cancelled_ && cancelled_()) {
            throw ChatCompletionCancelled();
        }
    };
    stop_if_cancelled();
    try {
        return attempt("v1", body, whole_answer);
    } catch (const ChatCompletionCancelled&) {
        throw;
    } catch (const UnusableReplyError& e) {
        // Answered, if cut short: the other version would answer the same.
        if (std::string_view(e.what()) == ChatCompletionTransport::kCutAnswer) {
            throw;
        }
    } catch (const RemoteTransportError& e) {
        if (e.deadline_reached()) {
            throw;
        }
    } catch (const std::exception&) {
        // Whatever else went wrong with "v1" (missing model, rate limit,
        // network, bad reply), "v1beta" gets its own chance; its outcome is
        // final.
    }
    // Asked again because the user may have cancelled while the first attempt was failing.
    stop_if_cancelled();
    return attempt("v1beta", body, whole_answer);
}

std::string GeminiClient::attempt(const std::string& version, const std::string& body, bool whole_answer) const
{
    const auto logger = Logger::get_logger("core_logger");
    const auto endpoint = endpoint_for(version);
    if (logger) {
        logger->debug("Dispatching remote LLM request to {}", endpoint);
    }

    auto request = open_request(session_, logger);
    // The key travels in a header, never in the address, so it cannot appear
    // in a logged or shown URL.
    request.add_header("Content-Type: application/json");
    request.add_secret_header("x-goog-api-key: ", api_key_);
    request.set_failure_logger(logger);
    if (cancelled_) {
        request.set_cancel_check(&cancelled_);
    }
    request.set_deadline(deadline_);
    const auto response = request.post(endpoint, body, kTimeoutSeconds);

    const long status = response.status;
    // A missing model on "v1" is expected to be found on "v1beta", so this 404 skips the HTTP
    // error handling; on "v1beta" a 404 goes through it like other errors.
    if (status == 404 && version == "v1") {
        throw std::runtime_error("Client Error: Gemini returned HTTP 404");
    }
    // Has to come before the parsing: an error body holds no candidates and would otherwise be
    // reported as an unusable reply, hiding the status.
    if (status >= 400) {
        RemoteApiError::throw_for_http_error("Gemini", status, response.body, response.retry_after, logger,
                                             api_key_, RemoteHttpRequest::host_of(endpoint));
    }
    return extract_text(response.body, logger, whole_answer);
}
