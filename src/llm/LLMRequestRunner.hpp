#pragma once

#include "llm/ILLMClient.hpp"

#include <spdlog/logger.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

// Runs one model call with a deadline. Never abandons a running task: the
// client is used again by the next request, so run returns only once the task
// has finished. A client that ends its own requests at the deadline (the
// remote services) runs the call on the caller's thread; any other runs it on
// a worker while the caller waits for the deadline.
class LLMRequestRunner {
public:
    static std::string run(ILLMClient& client, std::function<std::string()> task, std::chrono::milliseconds timeout,
                           const std::shared_ptr<spdlog::logger>& logger);
};
