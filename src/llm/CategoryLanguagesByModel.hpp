#pragma once

#include "config/LLMChoice.hpp"
#include "records/CategoryLanguage.hpp"

#include <vector>

// The category-label languages a model can write. The lists live until the
// process ends.
const std::vector<CategoryLanguage>& all_category_languages();
const std::vector<CategoryLanguage>& supported_category_languages_for_llm_choice(LLMChoice choice);
bool is_category_language_supported_for_llm_choice(LLMChoice choice, CategoryLanguage language);
