#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

// The service asks the caller to slow down, optionally naming a delay in
// whole seconds.
class BackoffError : public std::runtime_error {
public:
    explicit BackoffError(const std::string& message, std::optional<std::int32_t> retry_after_seconds = std::nullopt)
        : std::runtime_error(message), retry_after_seconds(retry_after_seconds)
    {
    }

    std::optional<std::int32_t> retry_after_seconds;
};
