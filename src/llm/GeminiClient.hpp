#pragma once

#include "llm/ICancellableLLMClient.hpp"
#include "llm/ILLMClient.hpp"
#include "llm/ILLMRequestControl.hpp"
#include "llm/RemoteHttpSession.hpp"

#include <functional>
#include <optional>
#include <string>

// The model client for the Gemini API's content generation. Tries the API
// version "v1" first and "v1beta" second and returns the text of the first
// part of the first candidate unchanged. One request at a time per object;
// requests one after another reuse the connection to the service.
class GeminiClient : public ILLMClient, public ICancellableLLMClient, public ILLMRequestControl {
public:
    // base_address: where the API versions live; the public Gemini API unless
    // given (tests point it at a loopback server).
    GeminiClient(std::string api_key, std::string model, std::string base_address = kDefaultBaseAddress);
    // The key is wiped before its storage is released or overwritten.
    ~GeminiClient() override;
    GeminiClient(const GeminiClient&) = default;
    GeminiClient(GeminiClient&&) = default;
    GeminiClient& operator=(const GeminiClient& other);
    GeminiClient& operator=(GeminiClient&& other) noexcept;

    std::string categorize_file(const std::string& file_name, const std::string& file_path, FileType file_type,
                                const std::string& context) override;
    std::string complete_prompt(const std::string& prompt, int max_tokens) override;
    void set_prompt_logging_enabled(bool enabled) override;
    // Every later request asks it while it runs; a stop aborts the request
    // and the other API version is not tried.
    void set_cancel_check(std::function<bool()> cancelled) override;
    // A request under a deadline (both API versions together) ends at it, as
    // a transfer that timed out.
    void set_request_deadline(std::optional<std::chrono::steady_clock::time_point> deadline) override;
    bool ends_requests_at_deadline() const override { return true; }

    // With whole_answer, an answer cut at the token limit (finishReason
    // "MAX_TOKENS") is no answer: UnusableReplyError.
    std::string send_api_request(const std::string& body, bool whole_answer = false);
    std::string effective_model() const;

    // The request bodies, as sent.
    std::string make_payload(const std::string& file_name, const std::string& file_path, FileType file_type,
                             const std::string& context);
    std::string make_completion_payload(const std::string& prompt, int max_tokens) const;
    // The endpoint of one API version for the effective model.
    std::string endpoint_for(const std::string& version) const;

    // The base address the program uses: the public API, or the address in
    // TESSARY_GEMINI_BASE_URL when that names a server on this machine
    // (127.0.0.0/8, ::1 or localhost, for local test peers). Any other value
    // is ignored with a warning, so the key never goes to a host the
    // environment alone chose.
    static std::string configured_base_address();

    static constexpr const char* kDefaultBaseAddress = "https://generativelanguage.googleapis.com/";
    static constexpr const char* kBaseAddressVariable = "TESSARY_GEMINI_BASE_URL";
    static constexpr const char* kDefaultModel = "gemini-2.5-flash-lite";
    static constexpr long kTimeoutSeconds = 5;

private:
    std::string attempt(const std::string& version, const std::string& body, bool whole_answer) const;

    std::string api_key_;
    std::string model_;
    std::string base_address_;
    std::function<bool()> cancelled_;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
    bool prompt_logging_enabled_ = false;
    std::string last_prompt_;
    mutable RemoteHttpSession session_;
};
