/*
 * Maps a model choice to the languages it may write labels in, and answers membership by searching
 * that list. The lists are function-local statics, so the returned references stay valid after the
 * call.
 */
#include "llm/CategoryLanguagesByModel.hpp"

#include <algorithm>

namespace {

// The full list is made by casting 0 to 95, so the enum values must run without gaps from 0. A
// language added to the enum stays out of the list until this count grows.
constexpr int kLanguageCount = 96;

const std::vector<CategoryLanguage>& english_only()
{
    static const std::vector<CategoryLanguage> languages{CategoryLanguage::English};
    return languages;
}

// The European languages of the Mistral model.
const std::vector<CategoryLanguage>& mistral_languages()
{
    using L = CategoryLanguage;
    static const std::vector<CategoryLanguage> languages{L::Danish, L::Dutch,     L::English, L::French, L::German,
                                                         L::Italian, L::Norwegian, L::Spanish, L::Swedish};
    return languages;
}

} // namespace

const std::vector<CategoryLanguage>& all_category_languages()
{
    static const std::vector<CategoryLanguage> languages = [] {
        std::vector<CategoryLanguage> all;
        for (int i = 0; i < kLanguageCount; ++i) {
            all.push_back(static_cast<CategoryLanguage>(i));
        }
        return all;
    }();
    return languages;
}

const std::vector<CategoryLanguage>& supported_category_languages_for_llm_choice(LLMChoice choice)
{
    switch (choice) {
    case LLMChoice::Local_3b_legacy:
    case LLMChoice::Local_7b_Gemma: return english_only();
    case LLMChoice::Local_7b: return mistral_languages();
    // A choice not named above gets every language, including one added later.
    default: return all_category_languages();
    }
}

bool is_category_language_supported_for_llm_choice(LLMChoice choice, CategoryLanguage language)
{
    const auto& languages = supported_category_languages_for_llm_choice(choice);
    return std::find(languages.begin(), languages.end(), language) != languages.end();
}
