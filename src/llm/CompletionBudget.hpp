#pragma once

#include <cstdint>

// How a prompt would fit a client's context. A prompt fits when prompt_tokens
// is at most context_limit minus output_tokens.
struct CompletionBudget {
    std::int64_t prompt_tokens = 0;
    std::int64_t context_tokens = 0;
    std::int64_t context_limit = 0;
    std::int64_t output_tokens = 32; // never below 32
};
