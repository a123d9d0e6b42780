#pragma once

#include <stdexcept>
#include <string>

// The response constraint could not be enforced (for example a grammar that
// cannot be compiled into a sampler).
class ResponseConstraintError : public std::runtime_error {
public:
    explicit ResponseConstraintError(const std::string& message) : std::runtime_error(message) {}
};
