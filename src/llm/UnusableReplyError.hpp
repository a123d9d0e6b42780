#pragma once

#include <stdexcept>
#include <string>

// A model service answered one request, but its reply holds nothing to use:
// no assistant text, or not the reply the protocol describes. The service
// is there; this one request failed. The message is the "Response Error: ..."
// text.
class UnusableReplyError : public std::runtime_error {
public:
    explicit UnusableReplyError(const std::string& message) : std::runtime_error(message) {}
};
