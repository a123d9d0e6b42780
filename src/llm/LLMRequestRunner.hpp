#pragma once

#include "llm/ILLMClient.hpp"

#include <spdlog/logger.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

// Runs one model call on its own task with a deadline. Never abandons a
// running task: the client is used again by the next request, so run returns
// only once the task has finished.
class LLMRequestRunner {
public:
    static std::string run(ILLMClient& client, std::function<std::string()> task, std::chrono::milliseconds timeout,
                           const std::shared_ptr<spdlog::logger>& logger);
};
