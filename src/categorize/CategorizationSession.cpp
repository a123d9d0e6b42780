/*
 * Takes over the three endpoint texts by move, passes them to each client it creates, and wipes
 * its own key at the end.
 */
#include "categorize/CategorizationSession.hpp"

#include "config/SecureErase.hpp"
#include "llm/LLMClient.hpp"

CategorizationSession::CategorizationSession(std::string api_key, std::string model, std::string base_url)
    : api_key_(std::move(api_key)), model_(std::move(model)), base_url_(std::move(base_url))
{
}

CategorizationSession::~CategorizationSession()
{
    // Runs before the members are destroyed, while the string still owns its buffer.
    SecureErase::wipe(api_key_);
}

std::unique_ptr<LLMClient> CategorizationSession::create_llm_client() const
{
    return std::make_unique<LLMClient>(api_key_, model_, base_url_);
}
