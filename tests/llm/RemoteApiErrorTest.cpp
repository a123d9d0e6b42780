/*
 * Checks how a failed HTTP answer of a model service becomes an exception.
 * RemoteApiError::throw_for_http_error gets the status, body, Retry-After text, logger, key and
 * host, and has to throw one of several types that callers treat differently: wait, shorten the
 * prompt, give up this request or report an error. Most tests are tables of cases; map_error turns
 * the thrown type into an Outcome that can be compared, while tests that need fields such as host
 * or detail catch the exception themselves. Two helpers, the error text finder and the Retry-After
 * reader, are also tested alone.
 */
#include "llm/BackoffError.hpp"
#include "llm/PromptBudgetError.hpp"
#include "llm/RemoteApiError.hpp"
#include "llm/RemoteServerError.hpp"
#include "llm/RequestRefusedError.hpp"

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Refused: the server could not process this one request; Unavailable: it
// cannot answer yet (still loading its model).
enum class Kind { Backoff, Budget, Refused, Unavailable, Runtime };

// What one exception carried, in a form that can be compared. The retry delay is copied from the
// backoff and server errors and stays empty for the rest.
struct Outcome {
    Kind kind = Kind::Runtime;
    std::string message;
    std::optional<int> retry;
};

// The std::runtime_error handler comes last so that the specific types are tried before the
// general one. Calls without a logger or secret leave both out of the mapping.
Outcome map_error(long status, const std::string& body, const std::string& retry_after = "",
                  const std::shared_ptr<spdlog::logger>& logger = nullptr, std::string_view secret = {},
                  const char* provider = "Remote LLM")
{
    try {
        RemoteApiError::throw_for_http_error(provider, status, body, retry_after, logger, secret);
    } catch (const BackoffError& e) {
        return {Kind::Backoff, e.what(), e.retry_after_seconds};
    } catch (const PromptBudgetError& e) {
        // No case that goes through here names its limit in a field of its own. A number in prose,
        // such as "8192 tokens", must not turn up as a budget.
        EXPECT_FALSE(e.token_budget.has_value());
        return {Kind::Budget, e.what(), std::nullopt};
    } catch (const RequestRefusedError& e) {
        return {Kind::Refused, e.what(), std::nullopt};
    } catch (const RemoteServerError& e) {
        // One exception type stands for two outcomes; the flag tells a server that is still
        // loading from one that failed.
        return {e.temporarily_unavailable() ? Kind::Unavailable : Kind::Runtime, e.what(), e.retry_after_seconds};
    } catch (const std::runtime_error& e) {
        return {Kind::Runtime, e.what(), std::nullopt};
    }
    // Reached when the call returned normally, which is a failure for any status passed in.
    ADD_FAILURE() << "nothing thrown";
    return {};
}

} // namespace

TEST(RemoteErrorMapping, MapsEachFailureToItsException)
{
    // Becomes "<html> <body>" once runs of white space shrink to one space. That is 13 bytes, so a
    // cut at 240 leaves 227 of the x characters, and the three dots come on top of the 240.
    const std::string page = "<html>\n\n  <body>" + std::string(5000, 'x') + "</body></html>";
    struct Case {
        const char* what;
        long status;
        std::string body;
        std::string retry_after;
        Kind kind;
        std::string message;
        std::optional<int> retry;
    };
    // Status alone does not decide. A 400 is a budget error if its text or code speaks of context
    // or input tokens, a plain error if the key is not valid, and otherwise a refusal; a 503 with
    // RESOURCE_EXHAUSTED is a rate limit, not a loading server. For the delay a usable header wins
    // (20 over "99s"), an HTTP date gives way to the body, and fractions round up: 12.5 to 13 and
    // 2.1 to 3.
    const Case cases[] = {
        {"429 with a header that beats the body", 429, R"({"error":{"message":"retry in 99s"}})", "20", Kind::Backoff,
         "Remote LLM rate limit reached: retry in 99s", 20},
        {"429 without body", 429, "", "", Kind::Backoff, "Remote LLM rate limit reached.", std::nullopt},
        {"RESOURCE_EXHAUSTED whatever the status", 503,
         R"({"error":{"status":"RESOURCE_EXHAUSTED","message":"Quota exceeded"}})", "", Kind::Backoff,
         "Remote LLM rate limit reached: RESOURCE_EXHAUSTED: Quota exceeded", std::nullopt},
        {"retry-in prose rounds up", 429, R"({"error":{"message":"Please retry in 12.5s."}})", "", Kind::Backoff,
         "Remote LLM rate limit reached: Please retry in 12.5s.", 13},
        {"retry in seconds spelled out gives nothing", 429, R"({"error":{"message":"retry in 30 seconds"}})", "",
         Kind::Backoff, "Remote LLM rate limit reached: retry in 30 seconds", std::nullopt},
        {"Gemini retryDelay detail", 429,
         R"({"error":{"code":429,"message":"Quota","details":[{"@type":"x"},{"retryDelay":"27"}]}})", "",
         Kind::Backoff, "Remote LLM rate limit reached: Quota", 27},
        {"top-level retry_after number", 429, R"({"retry_after":2.1,"message":"slow"})", "", Kind::Backoff,
         "Remote LLM rate limit reached: slow", 3},
        {"an HTTP-date header falls back to the body", 429, R"({"retryAfterSeconds":"5"})",
         "Wed, 21 Oct 2015 07:28:00 GMT", Kind::Backoff, "Remote LLM rate limit reached: {\"retryAfterSeconds\":\"5\"}",
         5},
        {"413", 413, R"({"error":"too large"})", "", Kind::Budget,
         "Remote LLM input exceeds its context budget: too large", std::nullopt},
        {"400 maximum context length", 400,
         R"({"error":{"message":"This model's Maximum Context Length is 8192 tokens","code":null}})", "", Kind::Budget,
         "Remote LLM input exceeds its context budget: This model's Maximum Context Length is 8192 tokens",
         std::nullopt},
        {"400 context code", 400, R"({"error":{"message":"nope","code":"context_length_exceeded"}})", "", Kind::Budget,
         "Remote LLM input exceeds its context budget: nope", std::nullopt},
        {"400 input token count", 400, R"({"error":{"message":"The input token count (9000) exceeds the maximum"}})",
         "", Kind::Budget,
         "Remote LLM input exceeds its context budget: The input token count (9000) exceeds the maximum",
         std::nullopt},
        {"400 unrelated", 400, R"({"error":{"message":"Unknown parameter","code":"bad_param"}})", "", Kind::Refused,
         "Client Error: Remote LLM returned HTTP 400: Unknown parameter", std::nullopt},
        {"400 a prompt the tokenizer cannot take", 400, R"({"error":{"message":"unordered_map::at"}})", "",
         Kind::Refused, "Client Error: Remote LLM returned HTTP 400: unordered_map::at", std::nullopt},
        {"422", 422, R"({"error":{"message":"invalid 'messages'"}})", "", Kind::Refused,
         "Client Error: Remote LLM returned HTTP 422: invalid 'messages'", std::nullopt},
        {"400 for a key that is not valid", 400,
         R"({"error":{"code":400,"message":"API key not valid.","status":"INVALID_ARGUMENT",)"
         R"("details":[{"reason":"API_KEY_INVALID"}]}})",
         "", Kind::Runtime, "Client Error: Remote LLM returned HTTP 400: INVALID_ARGUMENT: API key not valid.",
         std::nullopt},
        {"503 still loading", 503, R"({"error":{"code":503,"message":"Loading model"}})", "", Kind::Unavailable,
         "Server Error: Remote LLM returned HTTP 503: Loading model", std::nullopt},
        {"503 naming its delay", 503, "busy", "7", Kind::Unavailable,
         "Server Error: Remote LLM returned HTTP 503: busy", 7},
        {"401 empty body", 401, "", "", Kind::Runtime, "Authentication Error: Remote LLM returned HTTP 401",
         std::nullopt},
        {"403", 403, R"({"message":"forbidden"})", "", Kind::Runtime,
         "Authorization Error: Remote LLM returned HTTP 403: forbidden", std::nullopt},
        {"404", 404, "not here", "", Kind::Runtime, "Client Error: Remote LLM returned HTTP 404: not here", std::nullopt},
        {"500 status and message", 500, R"({"error":{"status":"INTERNAL","message":"boom"}})", "", Kind::Runtime,
         "Server Error: Remote LLM returned HTTP 500: INTERNAL: boom", std::nullopt},
        {"502 plain page cut to 240 bytes", 502, page, "", Kind::Runtime,
         "Server Error: Remote LLM returned HTTP 502: <html> <body>" + std::string(240 - 13, 'x') + "...",
         std::nullopt},
        {"a JSON array body is text", 500, "[1, 2]", "", Kind::Runtime,
         "Server Error: Remote LLM returned HTTP 500: [1, 2]", std::nullopt},
    };
    for (const auto& c : cases) {
        // Adds the case's description to a failure, which would otherwise show just the loop's
        // lines.
        SCOPED_TRACE(c.what);
        const auto outcome = map_error(c.status, c.body, c.retry_after);
        EXPECT_EQ(outcome.kind, c.kind);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(outcome.retry, c.retry);
    }
}

// A refused request and a server error name the server asked; a refusal
// carries the server's own words for the entry's reason.
TEST(RemoteErrorMapping, RefusalsAndServerErrorsNameTheirServer)
{
    try {
        RemoteApiError::throw_for_http_error("Remote LLM", 400,
                                             R"({"error":{"message":"sk-test-0001 unordered_map::at"}})", "", nullptr,
                                             "sk-test-0001", "127.0.0.1:8080");
        FAIL();
    } catch (const RequestRefusedError& e) {
        EXPECT_EQ(e.status, 400);
        // The detail is the server's text without the "Client Error" prefix that the message has,
        // and the key is masked in it too.
        EXPECT_EQ(e.detail, "[redacted] unordered_map::at");
        EXPECT_EQ(e.host, "127.0.0.1:8080");
    }
    try {
        // Even with an empty body, which leaves no error text, the host must be filled in.
        RemoteApiError::throw_for_http_error("Remote LLM", 500, "", "", nullptr, {}, "127.0.0.1:8080");
        FAIL();
    } catch (const RemoteServerError& e) {
        EXPECT_EQ(e.host, "127.0.0.1:8080");
    }
}

TEST(RemoteErrorMapping, FindsTheErrorTextInEachShape)
{
    struct Case {
        std::string body;
        std::string expected;
    };
    // The order of the search matters. Status and message inside "error" are joined, and with
    // neither there the top-level message is used. A string "error" ends the search even when
    // empty, so "ignored" is not returned. A message that is no string gives the whole body, and
    // plain text is trimmed with its white space shrunk.
    const Case cases[] = {
        {R"({"error":{"status":"S","message":"M"}})", "S: M"},
        {R"({"error":{"message":"M"}})", "M"},
        {R"({"error":{"status":"S"}})", "S"},
        {R"({"error":{"code":3},"message":"top"})", "top"},
        {R"({"error":"plain"})", "plain"},
        {R"({"error":"","message":"ignored"})", ""},
        {R"({"error":{"message":5}})", R"({"error":{"message":5}})"},
        {"  a \n\t b  ", "a b"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RemoteApiError::extract_error_message(c.body), c.expected) << c.body;
    }
}

TEST(RemoteErrorMapping, ReadsRetryAfterValues)
{
    struct Case {
        std::string text;
        std::optional<int> expected;
    };
    // The whole text must be a number: "5s" is turned down here although the prose search in a
    // body accepts "12.5s". 1.2 rounds up to 2, zero and negative values count as no delay, and
    // 1e12 is held at the largest int instead of overflowing.
    const Case cases[] = {
        {"20", 20},         {" 1.2 ", 2},  {"0", std::nullopt}, {"-3", std::nullopt}, {"", std::nullopt},
        {"abc", std::nullopt}, {"5s", std::nullopt}, {"1e12", std::numeric_limits<int>::max()},
        {"Wed, 21 Oct 2015 07:28:00 GMT", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RemoteApiError::parse_retry_after_seconds(c.text), c.expected) << c.text;
    }
}

TEST(RemoteErrorMapping, LogsThroughTheLoggerAndNeverShowsTheKey)
{
    // Declared before the logger because the sink keeps a reference to it and must not outlive it.
    std::ostringstream log;
    auto logger = std::make_shared<spdlog::logger>("mapping_test", std::make_shared<spdlog::sinks::ostream_sink_mt>(log));
    const std::string key = "sk-secret-123";
    const auto rate = map_error(429, R"({"error":{"message":"key sk-secret-123 is throttled"}})", "", logger, key);
    EXPECT_EQ(rate.message, "Remote LLM rate limit reached: key [redacted] is throttled");
    // The full stop after the key must survive: masking replaces the key and leaves the
    // punctuation. Another provider name shows that it reaches both the message and the log.
    const auto auth = map_error(401, R"({"error":{"message":"Incorrect API key provided: sk-secret-123."}})", "",
                                logger, key, "Gemini");
    EXPECT_EQ(auth.message, "Authentication Error: Gemini returned HTTP 401: Incorrect API key provided: [redacted].");
    // Hands on whatever the logger still holds before the stream is read.
    logger->flush();
    // The log line for a rate limit is worded differently from the one for other statuses, but
    // both get the masked text.
    EXPECT_NE(log.str().find("Remote LLM rate limit response (HTTP 429): key [redacted] is throttled"),
              std::string::npos);
    EXPECT_NE(log.str().find("Gemini HTTP 401 error: Incorrect API key provided: [redacted]."), std::string::npos);
    // Searches the whole log, so a second line with the raw body would fail here as well.
    EXPECT_EQ(log.str().find(key), std::string::npos);
}

// A key is masked where it stands as a whole token, and only a key long
// enough to be a secret: a dummy key of one letter leaves the server's words
// whole, a real one is masked however the text around it is punctuated.
TEST(RemoteErrorMapping, OnlyAWholeSecretIsMasked)
{
    const std::string context_text = "request (2397 tokens) exceeds the available context size (512 tokens)";
    struct Case {
        const char* key;
        std::string text;
        std::string shown;
    };
    // The letter x occurs inside "exceeds" and k inside "tokens"; masking them would spoil the
    // sentence. "sk-local" has eight characters and is masked. "abcdefgh" is just as long but
    // stands inside longer words in its text, so it stays.
    const std::vector<Case> cases = {
        {"x", context_text, context_text},
        {"k", context_text, context_text},
        {"sk-local", "sk-local", "[redacted]"},
        {"sk-local-0123456789", "key=sk-local-0123456789, 'sk-local-0123456789'.",
         "key=[redacted], '[redacted]'."},
        {"abcdefgh", "abcdefghij and xabcdefgh", "abcdefghij and xabcdefgh"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        try {
            // The text goes into the JSON as it is, so a case must not contain double quotes or
            // backslashes. Status 422 leads to the refusal whose detail is compared.
            RemoteApiError::throw_for_http_error("Remote LLM", 422, R"({"error":{"message":")" + c.text + R"("}})",
                                                 "", nullptr, c.key, "127.0.0.1:8080");
            FAIL();
        } catch (const RequestRefusedError& e) {
            EXPECT_EQ(e.detail, c.shown);
        }
    }
}

// llama-server's refusal of a prompt longer than a slot's context is the
// prompt-budget error, with the sizes it names and the server asked.
TEST(RemoteErrorMapping, AServerContextSizeRefusalIsAPromptBudgetError)
{
    // Calls the function directly because map_error expects a budget error without a token budget,
    // while this one must have it.
    try {
        RemoteApiError::throw_for_http_error(
            "Remote LLM", 400,
            R"({"error":{"code":400,"message":"request (2397 tokens) exceeds the available context size (512 )"
            R"(tokens), try increasing it","type":"exceed_context_size_error","n_prompt_tokens":2397,"n_ctx":512}})",
            "", nullptr, {}, "127.0.0.1:8080");
        FAIL();
    } catch (const PromptBudgetError& e) {
        // The limit is the context size of 512 and the prompt size is 2397. The body gives both
        // numbers in its prose and again as fields.
        EXPECT_EQ(e.token_budget, std::optional<std::uint64_t>(512));
        EXPECT_EQ(e.prompt_tokens, std::optional<std::uint64_t>(2397));
        EXPECT_EQ(e.host, "127.0.0.1:8080");
    }
}
