// Showing labels in the category language: one translation per taxonomy
// entry and language, asked of the model once and stored.
#include "categorize/CategorizationService.hpp"

#include "categorize/CategorizationResponseParser.hpp"
#include "config/Settings.hpp"
#include "llm/LLMRequestRunner.hpp"

#include <fmt/format.h>

#include <exception>

namespace {

// An answer cut off at this limit before its closing brace holds no balanced object, so the parser
// turns it into no translation.
constexpr int kTranslationMaxTokens = 128;

// Both labels go into one request, so the model translates the subcategory with its category in
// view.
std::string build_translation_request(const std::string& language_name, const std::string& category,
                                      const std::string& subcategory)
{
    // Doubled braces are fmt's escape for literal ones, so the model is shown
    // {"category":"...","subcategory":"..."}. The single {} are filled in order with language,
    // category and subcategory. The two key names must stay those that
    // parse_translated_category_response looks up.
    return fmt::format(
        "Translate the following taxonomy labels into {}.\nReturn only JSON in this exact shape: "
        "{{\"category\":\"...\",\"subcategory\":\"...\"}}\nRules:\n- Keep the meaning precise.\n- Translate "
        "descriptive words; preserve proper nouns, acronyms and identifiers.\n- No parentheses.\n- No "
        "explanations.\n- No trailing periods.\n- Preserve each label's meaning and level of detail; do not "
        "recategorize it.\n\ncategory: {}\nsubcategory: {}",
        language_name, category, subcategory);
}

} // namespace

// Asks the model only when no translation is stored, then reads the result back through the
// database, so new and stored translations come out the same way. A failed translation stores
// nothing, so a later call for the same entry asks again.
DatabaseManager::ResolvedCategory CategorizationService::localize_resolved_category(ILLMClient& client,
                                                                                  const ResolvedCategory& resolved,
                                                                                  bool local_model,
                                                                                  const StopFlag* stop) const
{
    const CategoryLanguage language = category_language();
    // An id below 1 has no taxonomy entry to store a translation under, so such labels are shown
    // as they are.
    if (language == CategoryLanguage::English || resolved.taxonomy_id < 1) {
        return resolved;
    }
    // A stop holds back only the model call; a translation already stored is still used. A null
    // flag means the caller cannot stop this step.
    const bool stopping = stop != nullptr && stop->load(std::memory_order_acquire);
    if (!database_.get_category_translation(resolved.taxonomy_id, language) && !stopping) {
        if (const auto translated = translate_resolved_category(client, resolved, local_model)) {
            database_.upsert_category_translation(resolved.taxonomy_id, language, translated->category,
                                                  translated->subcategory);
        }
    }
    // Also reached when the translation failed or was skipped, so this call has to cope with an
    // entry that has no translation in this language.
    return database_.localize_category(resolved, language);
}

std::optional<DatabaseManager::ResolvedCategory> CategorizationService::translate_resolved_category(
    ILLMClient& client, const ResolvedCategory& resolved, bool local_model) const
{
    const CategoryLanguage language = category_language();
    if (language == CategoryLanguage::English || resolved.taxonomy_id <= 0 || resolved.category.empty()
        || resolved.subcategory.empty()) {
        return std::nullopt;
    }
    const std::string language_name = categoryLanguageToString(language).toStdString();
    try {
        const std::string request = build_translation_request(language_name, resolved.category, resolved.subcategory);
        // The request has the same time limit as a categorization request, so
        // a model that never answers cannot hold up the pass.
        const std::string answer = LLMRequestRunner::run(
            client, [&client, request] { return client.complete_prompt(request, kTranslationMaxTokens); },
            std::chrono::milliseconds(resolve_llm_timeout(local_model)) * 1000, logger_);
        const auto pair = CategorizationResponseParser::parse_translated_category_response(answer);
        if (!pair) {
            return std::nullopt;
        }
        // The labels are the model's own text, so they are checked before the caller can store
        // them. A rejected pair is dropped whole, even if one of its labels would do.
        const auto validation = CategorizationResponseParser::validate_labels(pair->first, pair->second);
        if (!validation.ok) {
            if (logger_) {
                logger_->warn("Ignoring invalid translated category pair for taxonomy {}: {} (cat='{}', sub='{}')",
                              resolved.taxonomy_id, validation.message, pair->first, pair->second);
            }
            return std::nullopt;
        }
        ResolvedCategory translated;
        translated.taxonomy_id = resolved.taxonomy_id;
        translated.category = pair->first;
        translated.subcategory = pair->second;
        return translated;
    } catch (const std::exception& error) {
        // Exceptions derived from std::exception become "no translation" here, so one failed
        // request does not end the caller's pass.
        if (logger_) {
            logger_->warn("Category translation failed for taxonomy {} to {}: {}", resolved.taxonomy_id,
                          language_name, error.what());
        }
        return std::nullopt;
    }
}
