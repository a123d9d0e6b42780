#pragma once

#include "llm/RemoteHttpRequest.hpp"
#include "llm/RemoteHttpSession.hpp"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

// Sends one finished chat-completion request body to an OpenAI-compatible
// server and returns the assistant's text. Its settings never change, so one
// transport may serve several calls, also from several threads at once; the
// calls it serves one after another reuse one kept connection.
class ChatCompletionTransport {
public:
    ChatCompletionTransport(std::string api_key, std::string base_url);
    // The key is wiped before its storage is released or overwritten.
    ~ChatCompletionTransport();
    ChatCompletionTransport(const ChatCompletionTransport&) = default;
    ChatCompletionTransport(ChatCompletionTransport&&) = default;
    ChatCompletionTransport& operator=(const ChatCompletionTransport& other);
    ChatCompletionTransport& operator=(ChatCompletionTransport&& other) noexcept;

    // cancelled may be empty; when set it is asked before the request and
    // while it runs, and true aborts it with ChatCompletionCancelled. A
    // deadline ends the transfer at that time at the latest, as the total
    // time-out does. With whole_answer, an answer the server cut at its token
    // limit (finish_reason "length") is no answer: UnusableReplyError with
    // kCutAnswer.
    std::string complete(const std::string& json_body, const std::function<bool()>& cancelled,
                         std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt,
                         bool whole_answer = false) const;

    // The endpoint that a request posts to: the OpenAI chat-completions
    // endpoint for an empty base URL, else the base URL with
    // "/chat/completions" appended unless it already ends so.
    std::string endpoint_url() const;
    // The total time-out of a request in whole seconds: 5 for the OpenAI
    // endpoint; for a custom endpoint TESSARY_CUSTOM_LLM_TIMEOUT when it is a
    // whole number of at least 1, else 60. Read on every request.
    long total_timeout_seconds() const;

    static constexpr std::size_t kMaxResponseBytes = RemoteHttpRequest::kMaxResponseBytes;
    static constexpr long kConnectTimeoutSeconds = 10;
    static constexpr const char* kCutAnswer = "Response Error: the answer was cut at the server's token limit.";
    static constexpr const char* kOpenAiEndpoint = "https://api.openai.com/v1/chat/completions";

private:
    std::string api_key_;
    std::string base_url_;
    mutable RemoteHttpSession session_;
};
