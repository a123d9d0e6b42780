#pragma once

#include "content/DocumentSummaryResult.hpp"

#include <cstddef>
#include <functional>
#include <string>

class ILLMClient;

// Has a language model summarise a document text that may be longer than the
// model's context: a text whose prompt does not fit is cut into pieces that
// do, each piece is summarised, and the joined part summaries are summarised
// again. Depth and request limits and a mechanical fallback (the first words
// of the text) make every run end with some summary.
class DocumentSummaryService {
public:
    // (text, combine) -> prompt; combine is true for joined part summaries.
    using PromptBuilder = std::function<std::string(const std::string& text, bool combine)>;

    // Throws std::runtime_error "Document analysis cancelled." when cancel
    // answers true, and whatever the client throws other than a budget error
    // of complete_document_prompt.
    static DocumentSummaryResult summarize(const std::string& text, ILLMClient& llm,
                                           const PromptBuilder& prompt_builder, int max_tokens,
                                           const std::function<bool()>& cancel);

    static constexpr int kMaxRequestDepth = 7;
    static constexpr std::uint64_t kMaxRequests = 64;
    static constexpr std::size_t kFallbackWords = 120;
    static constexpr std::size_t kFallbackBytes = 1200;
};
