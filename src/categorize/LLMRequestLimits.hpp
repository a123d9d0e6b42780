#pragma once

#include "config/LLMChoice.hpp"

#include <spdlog/logger.h>

#include <cstdint>
#include <memory>

class Settings;

// How long one model request may take and how many remote requests a minute
// may go out, from the settings and their environment overrides. Read afresh
// at every use, so a changed variable counts from the next request.
class LLMRequestLimits {
public:
    static constexpr int kLocalTimeoutSeconds = 60;
    static constexpr int kRemoteTimeoutSeconds = 10;
    static constexpr int kCustomEndpointTimeoutSeconds = 60;

    // OpenAI, Gemini and a user-added endpoint need credentials and pacing.
    static bool is_remote_choice(LLMChoice choice);

    static int resolve_llm_timeout(const Settings& settings, bool local,
                                   const std::shared_ptr<spdlog::logger>& logger);
    // The environment variable that sets that time limit.
    static const char* timeout_variable(const Settings& settings, bool local);
    // 0 or more; 0 means no pacing.
    static int resolve_remote_requests_per_minute(const Settings& settings,
                                                  const std::shared_ptr<spdlog::logger>& logger);
    // The smallest spacing of two requests: ceil(60000 / limit), at least 1.
    static std::int64_t request_interval_ms(int requests_per_minute);
};
