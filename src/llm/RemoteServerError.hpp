#pragma once

#include <stdexcept>
#include <string>

// A remote model server answered one request with an HTTP status of 500 or
// above: it is there, and this request failed on its side. The message is
// the "Server Error: ..." text of the failed answer; host, once the client
// has filled it in, is the "host" or "host:port" of the address asked.
class RemoteServerError : public std::runtime_error {
public:
    RemoteServerError(const std::string& message, long status) : std::runtime_error(message), status(status) {}

    long status;
    std::string host;
};
