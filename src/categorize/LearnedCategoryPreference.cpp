#include "categorize/LearnedCategoryPreference.hpp"

#include "categorize/CategoryLabelNormalizer.hpp"
#include "categorize/CategoryLabelText.hpp"
#include "categorize/FileCategoryPolicy.hpp"
#include "categorize/WhitelistLabelRules.hpp"
#include "config/Settings.hpp"

#include <string_view>

namespace {

constexpr std::string_view kWhitelistSourcePrefix = "whitelist:";

} // namespace

LearnedCategoryPreference::LearnedCategoryPreference(const Settings& settings, LearnedCandidateSource learned,
                                                     DatabaseManager& database,
                                                     std::shared_ptr<spdlog::logger> logger)
    : settings_(settings), learned_(std::move(learned)), database_(database), logger_(std::move(logger))
{
}

DatabaseManager::ResolvedCategory LearnedCategoryPreference::prefer_learned_candidate_for_generic_result(
    const DatabaseManager::ResolvedCategory& resolved, const std::string& prompt_name,
    const std::string& context_text, FileType type) const
{
    const bool whitelist = settings_.get_effective_use_whitelist();
    if (whitelist || !learned_.present()) {
        return resolved;
    }
    using Text = CategoryLabelText;
    const bool generic_category = CategoryLabelNormalizer::is_low_information_label(resolved.category);
    const bool generic_subcategory = CategoryLabelNormalizer::is_low_information_label(resolved.subcategory);
    const bool repeated = Text::to_lower_copy(resolved.category) == Text::to_lower_copy(resolved.subcategory);
    // A specific pair is only ever replaced when it repeats its category:
    // then no learned example could win, and none is looked up.
    if (!generic_category && !generic_subcategory && !repeated) {
        return resolved;
    }
    const std::string query = context_text.empty() ? prompt_name : prompt_name + "\n" + context_text;
    const auto candidates = learned_.retrieve(query, 1);
    if (candidates.empty()) {
        return resolved;
    }
    const auto& candidate = candidates.front();
    if (std::string_view(candidate.source).starts_with(kWhitelistSourcePrefix) || candidate.score < kMinimumScore) {
        return resolved;
    }
    // Only what the user confirmed for files of this kind: a picture's
    // labels never go to a document or a text file, and back, whatever the
    // hints setting (with hints on the family normalisation below would
    // otherwise dress a picture's pair up as a document one). A placeholder
    // pair, which an older store may still hold, says nothing.
    if ((candidate.example_families & UserLearningStore::example_family_bit(prompt_name, type)) == 0
        || UserLearningStore::is_placeholder_pair(candidate.category, candidate.subcategory)) {
        return resolved;
    }

    const bool use_hints = settings_.get_use_consistency_hints();
    const auto [category, subcategory] = CategoryLabelNormalizer::normalize_for_file_family(
        prompt_name, type, candidate.category, candidate.subcategory, whitelist, use_hints);
    if (use_hints) {
        const auto family = FileCategoryPolicy::determine_main_category_selection(prompt_name, type).main_categories;
        if (!family.empty() && !WhitelistLabelRules::is_allowed(category, family)) {
            return resolved;
        }
    }

    const bool same_category = Text::to_lower_copy(resolved.category) == Text::to_lower_copy(category);
    bool prefer = false;
    if (generic_subcategory) {
        prefer = generic_category || same_category;
    } else {
        prefer = generic_category || (same_category && repeated);
    }
    if (!prefer) {
        return resolved;
    }

    std::string new_subcategory = subcategory;
    if (new_subcategory.empty()) {
        new_subcategory = resolved.subcategory;
    }
    if (new_subcategory.empty() || Text::to_lower_copy(category) == Text::to_lower_copy(new_subcategory)) {
        new_subcategory = CategoryLabelNormalizer::kFallbackSubcategory;
    }

    auto result = database_.resolve_category(category, new_subcategory);
    if (logger_) {
        logger_->info("Preferred learned category '{}'/'{}' over generic result '{}'/'{}'", result.category,
                      result.subcategory, resolved.category, resolved.subcategory);
    }
    return result;
}
