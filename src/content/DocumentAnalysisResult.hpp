#pragma once

#include <cstdint>
#include <string>

// The content evidence of one document: a model summary and a suggested name.
struct DocumentAnalysisResult {
    // The model's summary, or the first words of the text when it gave none.
    std::string summary;
    // Ends in the document's current extension.
    std::string suggested_name;
    std::uint64_t summary_attempts = 0;
    // Requests that summarised document text rather than part summaries.
    std::uint64_t excerpt_summaries = 0;
    bool extractive_fallback = false;
};
