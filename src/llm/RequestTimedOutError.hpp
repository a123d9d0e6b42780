#pragma once

#include <stdexcept>

// A model request that did not end within its time limit, as the request
// runner measured it (a remote transfer that timed out is a
// RemoteTransportError of kind TimedOut instead).
class RequestTimedOutError : public std::runtime_error {
public:
    RequestTimedOutError() : std::runtime_error("Timed out waiting for LLM response") {}
};
