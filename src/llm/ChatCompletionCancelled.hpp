#pragma once

#include <stdexcept>

// The caller's cancel check stopped an HTTP request that was under way.
class ChatCompletionCancelled : public std::runtime_error {
public:
    ChatCompletionCancelled() : std::runtime_error("API request cancelled.") {}
};
