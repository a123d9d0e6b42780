#pragma once

#include "records/FileType.hpp"
#include "categorize/LearnedCandidateSource.hpp"
#include "store/DatabaseManager.hpp"

#include <spdlog/logger.h>

#include <memory>
#include <string>

class Settings;

// When the model's answer says little ("Other", "Misc", a subcategory that
// repeats the category), a strong learned candidate from the user's confirmed
// categorizations takes its place, but only one confirmed for files of the
// same family as this one. Never under a whitelist; without an open learning
// store the answer always stands.
class LearnedCategoryPreference {
public:
    static constexpr int kMinimumScore = 12;

    // The learned examples may be absent (a null learning store) and the
    // logger null.
    LearnedCategoryPreference(const Settings& settings, LearnedCandidateSource learned, DatabaseManager& database,
                              std::shared_ptr<spdlog::logger> logger = nullptr);

    // The resolved answer itself or its learned replacement, resolved through
    // the taxonomy. context_text is the path shown to the model.
    DatabaseManager::ResolvedCategory prefer_learned_candidate_for_generic_result(
        const DatabaseManager::ResolvedCategory& resolved, const std::string& prompt_name,
        const std::string& context_text, FileType type) const;

private:
    const Settings& settings_;
    LearnedCandidateSource learned_;
    DatabaseManager& database_;
    std::shared_ptr<spdlog::logger> logger_;
};
