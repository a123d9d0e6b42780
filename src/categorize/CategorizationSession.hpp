#pragma once

#include <memory>
#include <string>

class LLMClient;

// The settings of one OpenAI-compatible endpoint, from which the hosts build
// their model clients. The API key is a secret: it is wiped from memory (with
// a clear the compiler cannot drop) before its storage is released.
class CategorizationSession {
public:
    // An empty base URL means the public OpenAI endpoint.
    CategorizationSession(std::string api_key, std::string model, std::string base_url);
    ~CategorizationSession();
    CategorizationSession(const CategorizationSession&) = delete;
    CategorizationSession& operator=(const CategorizationSession&) = delete;

    // A new client built from copies of the three texts; the session stays
    // usable.
    std::unique_ptr<LLMClient> create_llm_client() const;

    const std::string& model() const { return model_; }
    const std::string& base_url() const { return base_url_; }

private:
    std::string api_key_;
    std::string model_;
    std::string base_url_;
};
