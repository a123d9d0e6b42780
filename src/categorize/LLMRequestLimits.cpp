#include "categorize/LLMRequestLimits.hpp"

#include "config/Settings.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"

#include <climits>
#include <optional>
#include <string>

namespace {

// A decimal integer read the way the standard text-to-integer conversion
// reads it: leading blanks skipped, an optional sign, digits, and whatever
// follows the digits ignored ("30s" reads as 30).
std::optional<int> parse_leading_integer(const std::string& text, std::string& error)
{
    std::size_t i = 0;
    while (i < text.size() && TextEncoding::is_ascii_space(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t digits_start = i;
    long long value = 0;
    bool overflow = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        if (!overflow) {
            value = value * 10 + (text[i] - '0');
            if (value > static_cast<long long>(INT_MAX) + 1) {
                overflow = true;
            }
        }
        ++i;
    }
    if (i == digits_start) {
        error = "no digits to read";
        return std::nullopt;
    }
    if (negative) {
        value = -value;
    }
    if (overflow || value > INT_MAX || value < INT_MIN) {
        error = "value out of range";
        return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace

bool LLMRequestLimits::is_remote_choice(LLMChoice choice)
{
    return is_remote_llm_choice(choice);
}

int LLMRequestLimits::resolve_llm_timeout(const Settings& settings, bool local,
                                          const std::shared_ptr<spdlog::logger>& logger)
{
    int timeout = kLocalTimeoutSeconds;
    const char* variable = "TESSARY_LOCAL_LLM_TIMEOUT";
    if (!local) {
        if (settings.get_llm_choice() == LLMChoice::Remote_Custom) {
            timeout = kCustomEndpointTimeoutSeconds;
            variable = "TESSARY_CUSTOM_LLM_TIMEOUT";
        } else {
            timeout = kRemoteTimeoutSeconds;
            variable = "TESSARY_REMOTE_LLM_TIMEOUT";
        }
    }
    const auto text = Utils::getenv_utf8(variable);
    if (!text || text->empty()) {
        return timeout;
    }
    std::string error;
    const auto parsed = parse_leading_integer(*text, error);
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
        if (const auto parsed = parse_leading_integer(*text, error)) {
            limit = *parsed < 0 ? 0 : *parsed;
        } else if (logger) {
            logger->warn("Failed to parse remote request limit '{}': {}", *text, error);
        }
    }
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
    const std::int64_t interval = (limit + 59999) / limit;
    return interval < 1 ? 1 : interval;
}
