#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

// The prompt does not fit the model's context; the caller may split its input
// and try again. token_budget is set only when the thrower knows it. A remote
// server that refused the prompt for its context gives its host, and may say
// how large its context is (token_budget) and how large the prompt was.
class PromptBudgetError : public std::runtime_error {
public:
    explicit PromptBudgetError(const std::string& message, std::optional<std::uint64_t> token_budget = std::nullopt)
        : std::runtime_error(message), token_budget(token_budget)
    {
    }

    std::optional<std::uint64_t> token_budget;
    std::optional<std::uint64_t> prompt_tokens;
    std::string host;
};
