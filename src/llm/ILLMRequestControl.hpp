#pragma once

#include <chrono>
#include <optional>

// Implemented by clients that can stop their work once a request's deadline
// has passed. An empty optional removes the deadline.
class ILLMRequestControl {
public:
    virtual ~ILLMRequestControl() = default;
    virtual void set_request_deadline(std::optional<std::chrono::steady_clock::time_point> deadline) = 0;
};
