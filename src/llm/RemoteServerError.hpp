#pragma once

#include <optional>
#include <stdexcept>
#include <string>

// A remote model server answered one request with an HTTP status of 500 or
// above: it is there, and this request failed on its side. The message is
// the "Server Error: ..." text of the failed answer; host, when the client
// gave it, is the "host" or "host:port" of the address asked.
class RemoteServerError : public std::runtime_error {
public:
    RemoteServerError(const std::string& message, long status) : std::runtime_error(message), status(status) {}

    // HTTP 503: the server cannot answer yet (it is still loading its model,
    // or has no free slot); asked again a little later it may well answer.
    bool temporarily_unavailable() const { return status == 503; }

    long status;
    std::string host;
    // The delay a 503 names (Retry-After, or the body's retry fields).
    std::optional<int> retry_after_seconds;
};
