#pragma once

#include <string>

// Reduces the free-form answer of a small local model to
// "<Main category> : <Subcategory>" when it can find such a pair, and
// otherwise returns the text unchanged.
class LocalLLMResponseSanitizer {
public:
    static std::string sanitize_categorization_output(std::string output);
};
