#pragma once

#include <chrono>
#include <optional>

// Implemented by clients that can stop their work once a request's deadline
// has passed. An empty optional removes the deadline.
class ILLMRequestControl {
public:
    virtual ~ILLMRequestControl() = default;
    virtual void set_request_deadline(std::optional<std::chrono::steady_clock::time_point> deadline) = 0;
    // True when a request ends by itself once its deadline has passed (its
    // transfer stops then and says why), so the caller's thread may run it;
    // a client whose work might outlast the deadline answers false and its
    // requests run on a worker that the caller waits for.
    virtual bool ends_requests_at_deadline() const { return false; }
};
