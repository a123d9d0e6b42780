#include "categorize/CategorizationSession.hpp"

#include "llm/LLMClient.hpp"

#include <openssl/crypto.h>

CategorizationSession::CategorizationSession(std::string api_key, std::string model, std::string base_url)
    : api_key_(std::move(api_key)), model_(std::move(model)), base_url_(std::move(base_url))
{
}

CategorizationSession::~CategorizationSession()
{
    wipe(api_key_);
}

std::unique_ptr<LLMClient> CategorizationSession::create_llm_client() const
{
    return std::make_unique<LLMClient>(api_key_, model_, base_url_);
}

void CategorizationSession::wipe(std::string& secret)
{
    // Growing to the capacity makes every owned byte part of the text, so the
    // clear reaches what an earlier, longer value may have left behind.
    secret.resize(secret.capacity());
    if (!secret.empty()) {
        OPENSSL_cleanse(secret.data(), secret.size());
    }
    secret.clear();
}
