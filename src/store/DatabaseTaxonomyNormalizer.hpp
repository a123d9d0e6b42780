#pragma once

#include <string>

// The one rule for when two category labels are the same label. Pure text
// work on UTF-8 strings: no database, no settings, no logging. Safe to call
// from any thread.
namespace DatabaseTaxonomyNormalizer {

struct NormalizedCategory {
    std::string category;               // display label of the main category
    std::string subcategory;            // display label of the subcategory
    std::string normalized_category;    // key of the main category
    std::string normalized_subcategory; // key of the subcategory
    std::string stripped_subcategory;   // that key without trailing stop words
};

// Comparison key of a label: NFC, case-folded, letters, digits and their
// combining marks only, words separated by single spaces.
std::string normalize_label(const std::string& label);

// Drops generic trailing words ("files", "docs", "photos" ...) from a key; the
// first word always stays.
std::string strip_trailing_stopwords(const std::string& key);

// The whole pipeline for one pair: defaults, keys, canonical main labels,
// semantic families moved up, redundant subcategories turned into "General".
NormalizedCategory normalize_category(std::string category, std::string subcategory);

// 1 - Levenshtein distance / longer length, over code points; in [0, 1].
double string_similarity(const std::string& a, const std::string& b);

} // namespace DatabaseTaxonomyNormalizer
