/*
 * Works out the numbers that bound model requests: a time limit in seconds and a pacing interval
 * in milliseconds. For the timeout and the request rate alike, an environment variable overrides
 * the default or stored value, and one that cannot be parsed leaves that value standing, with a
 * warning if there is a logger. The request rate comes out in the form request_interval_ms takes,
 * with 0 for no spacing.
 */
#include "categorize/LLMRequestLimits.hpp"

#include "config/Settings.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"

#include <optional>
#include <string>

bool LLMRequestLimits::is_remote_choice(LLMChoice choice)
{
    return is_remote_llm_choice(choice);
}

const char* LLMRequestLimits::timeout_variable(const Settings& settings, bool local)
{
    if (local) {
        return "TESSARY_LOCAL_LLM_TIMEOUT";
    }
    return settings.get_llm_choice() == LLMChoice::Remote_Custom ? "TESSARY_CUSTOM_LLM_TIMEOUT"
                                                                 : "TESSARY_REMOTE_LLM_TIMEOUT";
}

int LLMRequestLimits::resolve_llm_timeout(const Settings& settings, bool local,
                                          const std::shared_ptr<spdlog::logger>& logger)
{
    // The default is settled first, so an unset, unparseable or non-positive variable falls back
    // to it. With local true the configured choice plays no part.
    int timeout = kLocalTimeoutSeconds;
    const char* variable = timeout_variable(settings, local);
    if (!local) {
        timeout = settings.get_llm_choice() == LLMChoice::Remote_Custom ? kCustomEndpointTimeoutSeconds
                                                                         : kRemoteTimeoutSeconds;
    }
    const auto text = Utils::getenv_utf8(variable);
    if (!text || text->empty()) {
        return timeout;
    }
    std::string error;
    const auto parsed = TextEncoding::parse_leading_int(*text, &error);
    if (!parsed) {
        if (logger) {
            logger->warn("Failed to parse LLM timeout '{}': {}", *text, error);
        }
    } else if (*parsed < 1) {
        if (logger) {
            logger->warn("Ignoring non-positive LLM timeout '{}'", *text);
        }
    } else {
        timeout = *parsed;
    }
    if (logger) {
        logger->debug("Using {} LLM timeout of {} second(s)", local ? "local" : "remote", timeout);
    }
    return timeout;
}

int LLMRequestLimits::resolve_remote_requests_per_minute(const Settings& settings,
                                                         const std::shared_ptr<spdlog::logger>& logger)
{
    int limit = settings.get_remote_requests_per_minute();
    const auto text = Utils::getenv_utf8("TESSARY_REMOTE_REQUESTS_PER_MINUTE");
    if (text && !text->empty()) {
        std::string error;
        if (const auto parsed = TextEncoding::parse_leading_int(*text, &error)) {
            // Zero is accepted here, unlike for the timeout: it turns pacing off, and a negative
            // number counts as the same.
            limit = *parsed < 0 ? 0 : *parsed;
        } else if (logger) {
            logger->warn("Failed to parse remote request limit '{}': {}", *text, error);
        }
    }
    // Catches a negative value from the settings; an override is already clamped.
    if (limit < 0) {
        limit = 0;
    }
    if (limit > 0 && logger) {
        logger->debug("Using remote LLM request limit of {} request(s) per minute", limit);
    }
    return limit;
}

std::int64_t LLMRequestLimits::request_interval_ms(int requests_per_minute)
{
    if (requests_per_minute <= 0) {
        return 0;
    }
    const std::int64_t limit = requests_per_minute;
    // Rounds up so that the spacing never undercuts the limit: for 7 a minute, 60006 / 7 gives
    // 8572, while 8571 would let seven intervals end after 59997 ms. The 64-bit type keeps the sum
    // from overflowing for limits near the int maximum.
    const std::int64_t interval = (limit + 59999) / limit;
    return interval < 1 ? 1 : interval;
}
