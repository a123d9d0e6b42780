#pragma once

#include "records/FileType.hpp"
#include "categorize/LearnedCandidateSource.hpp"

#include <spdlog/logger.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Settings;

// The per-item context text handed to the model with every categorization
// request: label language, sorting style, picture and document guidance, the
// main categories of the file's family, the whitelist (in full, or as a
// retrieved subset when it is large), the user's learned examples and the
// recent assignments of similar items. Blocks are joined with a blank line;
// every block is rebuilt from the current settings for every item. Labels
// that come from outside the program's own texts are neutralised before they
// go in, so none can carry a line break or an in-band marker into the prompt.
class CategorizationPromptContextBuilder {
public:
    using LabelPair = std::pair<std::string, std::string>;

    // Whitelists with more labels than this are shown as a retrieved subset.
    static constexpr std::size_t kLargeWhitelistThreshold = 30;
    static constexpr int kMinimumLearnedScore = 12;

    // The learned examples may be absent (a null learning store) and the
    // logger null.
    explicit CategorizationPromptContextBuilder(const Settings& settings, LearnedCandidateSource learned = {},
                                                std::shared_ptr<spdlog::logger> logger = nullptr);

    std::string build_combined_context(const std::string& hint_block, const std::string& prompt_name,
                                       const std::string& learning_query, FileType type) const;
    std::string build_category_language_context() const;
    std::string build_main_category_candidate_context(const std::string& prompt_name, FileType type) const;
    // The small form; the same settings give the same bytes (it is hashed for
    // the whitelist cache policy).
    std::string build_whitelist_context() const;
    std::string build_whitelist_context_for_prompt(const std::string& prompt_name,
                                                   const std::string& learning_query) const;
    std::string build_large_whitelist_candidate_context(const std::string& prompt_name,
                                                        const std::string& learning_query) const;
    std::string build_learned_candidate_context(const std::string& prompt_name, const std::string& learning_query,
                                                FileType type) const;
    std::string format_hint_block(const std::vector<LabelPair>& pairs) const;

    // The content evidence of an item path text: everything after its first
    // line, trimmed, when the text carries an image description or a document
    // summary; otherwise empty.
    static std::string extract_learning_context_text(const std::string& text);
    // The labels sharing words with the query, best first, at most limit.
    static std::vector<std::string> rank_allowed_labels_for_query(const std::vector<std::string>& labels,
                                                                  const std::string& query, std::size_t limit);

private:
    bool is_large_whitelist() const;

    const Settings& settings_;
    LearnedCandidateSource learned_;
    std::shared_ptr<spdlog::logger> logger_;
};
