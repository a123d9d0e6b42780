/*
 * Turns the status, body and Retry-After text of a failed HTTP answer into one thrown exception.
 * throw_for_http_error drives it: the body is parsed once into an optional JSON root, a readable
 * error text is taken from it and masked, and the helpers then read status words, token counts and
 * retry delays from that root. The order of its tests decides the exception type: rate limit,
 * context size, server error, refused request, anything else. A body that is not a JSON object
 * still works, since the helpers accept an empty root and the text falls back to an excerpt.
 */
#include "llm/RemoteApiError.hpp"

#include "config/TextEncoding.hpp"
#include "llm/BackoffError.hpp"
#include "llm/PromptBudgetError.hpp"
#include "llm/RemoteServerError.hpp"
#include "llm/RequestRefusedError.hpp"

#include <json/json.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace {

// Counted before the "..." is added, so a cut excerpt is 243 bytes long.
constexpr std::size_t kMaxPlainErrorBytes = 240;
// Tried in this order; a member that is present but gives no usable delay does not stop the
// search.
constexpr std::array<const char*, 4> kRetryMembers = {"retry_after", "retry_after_seconds", "retryAfter",
                                                      "retryAfterSeconds"};

// The body as a JSON object; empty when the body is empty, not JSON, or not
// an object at the top level.
std::optional<Json::Value> parse_object(std::string_view body)
{
    if (body.empty()) {
        return std::nullopt;
    }
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    // Arrays and bare values are refused too, so whoever holds a root may look up members in it
    // directly.
    if (!reader->parse(body.data(), body.data() + body.size(), &root, &errors) || !root.isObject()) {
        return std::nullopt;
    }
    return root;
}

// A missing member and one that is not a string both read as empty. The object must really be a
// JSON object, because JsonCpp's find does not accept arrays or scalars; callers check that first.
std::string string_member(const Json::Value& object, const char* name)
{
    const auto* member = object.find(name, name + std::char_traits<char>::length(name));
    return (member != nullptr && member->isString()) ? member->asString() : std::string();
}

// The tolerant lookup: anything but an object gives null, so it can be used on an "error" that
// turns out to be a string. The pointer refers into the given value and lives no longer than it.
const Json::Value* member_of(const Json::Value& object, const char* name)
{
    return object.isObject() ? object.find(name, name + std::char_traits<char>::length(name)) : nullptr;
}

std::string collapsed_excerpt(std::string_view body)
{
    // Collapsing comes before measuring, so runs of spaces in an indented HTML page do not use up
    // the limit.
    std::string collapsed = TextEncoding::collapse_ascii_spaces(body);
    if (collapsed.size() > kMaxPlainErrorBytes) {
        collapsed.resize(kMaxPlainErrorBytes);
        collapsed += "...";
    }
    return collapsed;
}

// Rounds up so that the wait is never shorter than the one asked for: 0.2 gives 1 and 12.3 gives
// 13. Zero, negative and non-finite values give nothing.
std::optional<int> seconds_from_number(double value)
{
    if (!std::isfinite(value) || value <= 0) {
        return std::nullopt;
    }
    const double rounded = std::ceil(value);
    // Converting a double outside the range of int is undefined, so large values are capped before
    // the cast.
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(rounded);
}

// The first "retry in <number>s" (any letter case; the number with an
// optional fraction and the letter s right after it).
std::optional<int> parse_retry_in(std::string_view text)
{
    const auto lowered = TextEncoding::to_lower_ascii(text);
    const auto size = lowered.size();
    const auto digit = [&](std::size_t i) { return i < size && lowered[i] >= '0' && lowered[i] <= '9'; };
    const auto space = [&](std::size_t i) { return i < size && TextEncoding::is_ascii_space(lowered[i]); };
    // A "retry" that does not continue as expected only ends this candidate; the search goes on
    // with the next one, as in "retry later, or retry in 5s".
    for (auto retry = lowered.find("retry"); retry != std::string::npos; retry = lowered.find("retry", retry + 1)) {
        std::size_t i = retry + 5;
        if (!space(i)) {
            continue;
        }
        while (space(i)) {
            ++i;
        }
        // The index is at most the text's length here, which compare accepts; at the very end it
        // finds nothing and the candidate is dropped.
        if (lowered.compare(i, 2, "in") != 0 || !space(i + 2)) {
            continue;
        }
        i += 2;
        while (space(i)) {
            ++i;
        }
        const auto start = i;
        while (digit(i)) {
            ++i;
        }
        if (i == start) {
            continue;
        }
        // The fraction counts only when the s follows it. In "retry in 12.5s" the end moves from
        // the point to the s, the number is 12.5 and the result 13; in "retry in 12. Stop" it
        // stays at the point and the candidate fails.
        auto end = i;
        if (i < size && lowered[i] == '.' && digit(i + 1)) {
            auto j = i + 1;
            while (digit(j)) {
                ++j;
            }
            if (j < size && lowered[j] == 's') {
                end = j;
            }
        }
        if (end < size && lowered[end] == 's') {
            const auto number = TextEncoding::parse_number(std::string_view(lowered).substr(start, end - start));
            // The first complete match is final: "retry in 0s" gives nothing, even if a later
            // phrase names a longer wait.
            return number ? seconds_from_number(*number) : std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<int> retry_value(const Json::Value* value)
{
    if (value == nullptr) {
        return std::nullopt;
    }
    if (value->isNumeric() && !value->isBool()) {
        return seconds_from_number(value->asDouble());
    }
    if (value->isString()) {
        const auto text = value->asString();
        // A plain number in quotes is tried before the phrase form, so both "30" and "retry in
        // 30s" give 30.
        if (auto seconds = RemoteApiError::parse_retry_after_seconds(text)) {
            return seconds;
        }
        return parse_retry_in(text);
    }
    return std::nullopt;
}

std::optional<int> retry_from_members(const Json::Value& object)
{
    for (const auto* name : kRetryMembers) {
        if (auto seconds = retry_value(member_of(object, name))) {
            return seconds;
        }
    }
    return std::nullopt;
}

// The first usable delay wins: the header, the root's retry members, those of the error object,
// its message, the retryDelay of its details, and last the root's message. With an empty header
// and an error message "Please retry in 7.2s" the result is 8.
std::optional<int> retry_delay(std::string_view retry_after, const std::optional<Json::Value>& root)
{
    if (auto seconds = RemoteApiError::parse_retry_after_seconds(retry_after)) {
        return seconds;
    }
    if (!root) {
        return std::nullopt;
    }
    if (auto seconds = retry_from_members(*root)) {
        return seconds;
    }
    const auto* error = member_of(*root, "error");
    if (error != nullptr && error->isObject()) {
        if (auto seconds = retry_from_members(*error)) {
            return seconds;
        }
        const auto* message = member_of(*error, "message");
        if (message != nullptr && message->isString()) {
            if (auto seconds = parse_retry_in(message->asString())) {
                return seconds;
            }
        }
        const auto* details = member_of(*error, "details");
        if (details != nullptr && details->isArray()) {
            for (const auto& detail : *details) {
                // Entries that are not objects, or have no retryDelay, yield null and are passed
                // over.
                if (auto seconds = retry_value(member_of(detail, "retryDelay"))) {
                    return seconds;
                }
            }
        }
    }
    const auto* message = member_of(*root, "message");
    if (message != nullptr && message->isString()) {
        return parse_retry_in(message->asString());
    }
    return std::nullopt;
}

// An error object settles the answer even when it has no status; the root's own status is read
// only when there is no such object.
std::string status_text(const std::optional<Json::Value>& root)
{
    if (!root) {
        return {};
    }
    const auto* error = member_of(*root, "error");
    if (error != nullptr && error->isObject()) {
        return string_member(*error, "status");
    }
    return string_member(*root, "status");
}

// Looks at the machine-readable fields first and at the wording second. The text may also be the
// excerpt of a body that is not JSON, so the phrases are found there too.
bool exceeds_context(const std::optional<Json::Value>& root, const std::string& error_text)
{
    if (root) {
        const auto* error = member_of(*root, "error");
        if (error != nullptr && error->isObject()) {
            const auto code = member_of(*error, "code");
            // Some services send a numeric code, which asString would turn into digits; only a
            // string is compared.
            if (code != nullptr && code->isString()
                && (code->asString() == "context_length_exceeded" || code->asString() == "input_too_long")) {
                return true;
            }
            // llama-server's own word for a prompt longer than a slot's context.
            if (string_member(*error, "type") == "exceed_context_size_error") {
                return true;
            }
        }
    }
    const auto lowered = TextEncoding::to_lower_ascii(error_text);
    return lowered.find("maximum context length") != std::string::npos
        || lowered.find("exceeds the available context size") != std::string::npos
        || (lowered.find("input token count") != std::string::npos && lowered.find("exceed") != std::string::npos);
}

// A whole number the error object of the body holds under name.
std::optional<std::uint64_t> error_count(const std::optional<Json::Value>& root, const char* name)
{
    const auto* error = root ? member_of(*root, "error") : nullptr;
    const auto* value = error != nullptr ? member_of(*error, name) : nullptr;
    // Zero and negative numbers count as not given, which also keeps the cast to unsigned from
    // wrapping. A number sent as a string is not taken.
    if (value == nullptr || !value->isIntegral() || value->asLargestInt() <= 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(value->asLargestInt());
}

// A Gemini key that is not valid comes back as HTTP 400: no request can go
// through with it, whatever it asks.
bool names_invalid_key(const std::optional<Json::Value>& root)
{
    const auto* error = root ? member_of(*root, "error") : nullptr;
    const auto* details = error != nullptr ? member_of(*error, "details") : nullptr;
    if (details == nullptr || !details->isArray()) {
        return false;
    }
    for (const auto& detail : *details) {
        if (detail.isObject() && string_member(detail, "reason") == "API_KEY_INVALID") {
            return true;
        }
    }
    return false;
}

// Bytes from 0x80 up belong to UTF-8 letters and count as part of a word; the cast is needed
// because char may be signed.
bool is_token_character(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// The key where it stands as a whole token of the text (not inside a longer
// word), and only a key long enough to be a secret: a dummy key such as "x"
// would otherwise be cut out of every word that holds the letter.
std::string mask_secret(std::string text, std::string_view secret)
{
    if (secret.size() < RemoteApiError::kMinMaskedSecretLength) {
        return text;
    }
    std::size_t pos = 0;
    while ((pos = text.find(secret, pos)) != std::string::npos) {
        const std::size_t end = pos + secret.size();
        // With the secret "abcd1234", "key abcd1234." becomes "key [redacted]." while "xabcd1234"
        // is left alone. If the secret itself begins or ends with a character such as "=", that
        // side always counts as a boundary.
        const bool starts_token = pos == 0 || !is_token_character(text[pos - 1]) || !is_token_character(secret.front());
        const bool ends_token = end == text.size() || !is_token_character(text[end]) || !is_token_character(secret.back());
        if (!starts_token || !ends_token) {
            // One step only, so an occurrence that overlaps the rejected one is still found.
            ++pos;
            continue;
        }
        text.replace(pos, secret.size(), RemoteApiError::kMaskedSecret);
        // Continues behind the replacement, so the inserted text is never searched and the loop
        // ends.
        pos += RemoteApiError::kMaskedSecret.size();
    }
    return text;
}

std::string error_kind(long status)
{
    if (status == 401) {
        return "Authentication Error";
    }
    if (status == 403) {
        return "Authorization Error";
    }
    return status < 500 ? "Client Error" : "Server Error";
}

} // namespace

namespace RemoteApiError {

// Prefers the error object's "status: message", then either of the two alone, then an error that
// is a plain string, then the root's message, and last the excerpt. An empty error string is
// returned as it is, so callers must expect an empty result.
std::string extract_error_message(std::string_view body)
{
    const auto root = parse_object(body);
    if (root) {
        const auto* error = member_of(*root, "error");
        if (error != nullptr && error->isObject()) {
            const auto status = string_member(*error, "status");
            const auto message = string_member(*error, "message");
            if (!status.empty() && !message.empty()) {
                return status + ": " + message;
            }
            if (!message.empty()) {
                return message;
            }
            if (!status.empty()) {
                return status;
            }
        } else if (error != nullptr && error->isString()) {
            return error->asString();
        }
        const auto message = string_member(*root, "message");
        if (!message.empty()) {
            return message;
        }
    }
    return collapsed_excerpt(body);
}

std::optional<int> parse_retry_after_seconds(std::string_view text)
{
    text = TextEncoding::trim_ascii_view(text);
    if (text.empty()) {
        return std::nullopt;
    }
    const auto number = TextEncoding::parse_number(text);
    if (!number) {
        return std::nullopt;
    }
    return seconds_from_number(*number);
}

void throw_for_http_error(std::string_view provider_view, long status, std::string_view body,
                          std::string_view retry_after, const std::shared_ptr<spdlog::logger>& logger,
                          std::string_view secret, std::string_view host)
{
    const std::string provider(provider_view);
    const auto root = parse_object(body);
    // Masked before the first branch, because every log line and exception below is built from
    // this text.
    const auto error_text = mask_secret(extract_error_message(body), secret);

    // Tested first, since the status word marks a rate limit whatever the HTTP status is.
    if (status == 429 || status_text(root) == "RESOURCE_EXHAUSTED") {
        if (logger) {
            logger->warn("{} rate limit response (HTTP {}): {}", provider, status, error_text);
        }
        throw BackoffError(error_text.empty() ? provider + " rate limit reached."
                                              : provider + " rate limit reached: " + error_text,
                           retry_delay(retry_after, root));
    }
    // A 413 is enough by itself; a 400 has many causes and needs evidence in the body.
    if (status == 413 || (status == 400 && exceeds_context(root, error_text))) {
        PromptBudgetError error(provider + " input exceeds its context budget: " + error_text,
                                error_count(root, "n_ctx"));
        error.prompt_tokens = error_count(root, "n_prompt_tokens");
        error.host = std::string(host);
        throw error;
    }
    if (logger) {
        logger->error("{} HTTP {} error: {}", provider, status, error_text);
    }
    std::string message = error_kind(status) + ": " + provider + " returned HTTP " + std::to_string(status);
    if (!error_text.empty()) {
        message += ": " + error_text;
    }
    if (status >= 500) {
        RemoteServerError error(message, status);
        error.host = std::string(host);
        // Only a 503 gets a delay; for other server errors the field is left as constructed.
        if (status == 503) {
            error.retry_after_seconds = retry_delay(retry_after, root);
        }
        throw error;
    }
    // The server is there and read the request, and could not process this
    // one (its tokenizer cannot take the prompt, a value it does not accept):
    // the next request may well go through.
    if ((status == 400 || status == 422) && !names_invalid_key(root)) {
        RequestRefusedError error(message, error_text, status);
        error.host = std::string(host);
        throw error;
    }
    // Left for statuses such as 401, 403 and 404, and for a 400 that names an invalid key.
    throw std::runtime_error(message);
}

} // namespace RemoteApiError
