#pragma once

#include <cstdint>
#include <string>

// The outcome of summarising one document text.
struct DocumentSummaryResult {
    std::string summary;
    // Proposed in the final reply; empty when the final summary is a fallback.
    std::string filename;
    // Model requests sent in the run, all levels.
    std::uint64_t attempts = 0;
    // Successful requests that summarised text rather than combining summaries.
    std::uint64_t excerpt_requests = 0;
    // Some summary of the run was replaced by the first words of its text.
    bool extractive_fallback = false;
};
