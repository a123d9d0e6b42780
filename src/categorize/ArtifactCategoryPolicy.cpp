/*
 * Turns the free-form labels given to a program or archive file into a fixed vocabulary. The file
 * name decides first whether the policy applies, then the main category is looked up by a
 * normalized key, and last the subcategory is compared with that main category in the same key
 * form. A failed family or main category check returns nothing, so a result always carries a
 * canonical main category and a subcategory, with General standing in for an uninformative one.
 */
#include "categorize/ArtifactCategoryPolicy.hpp"

#include "records/FileType.hpp"
#include "categorize/CategoryLabelText.hpp"
#include "categorize/FileCategoryPolicy.hpp"
#include "config/Utils.hpp"

#include <array>
#include <initializer_list>

namespace {

enum class ArtifactFamily : int { None = 0, Software = 1, Archive = 2 };

struct CanonicalCategory {
    std::string_view category;
    std::initializer_list<std::string_view> keys;
};

// Each key belongs to one entry, so the order of entries does not affect the result. The keys are
// views whose backing arrays last as long as this static table.
const std::array<CanonicalCategory, 5>& alias_table()
{
    static const std::array<CanonicalCategory, 5> table = {{
        {"Software", {"app", "apps", "program", "programs", "software", "application", "applications"}},
        {"Installers",
         {"setup", "setups", "installer", "installers", "setup file", "setup files", "installation", "installations"}},
        {"Drivers", {"driver", "drivers"}},
        {"Operating Systems", {"operating system", "operating systems"}},
        {"Archives", {"archive", "archives"}},
    }};
    return table;
}

constexpr std::array<std::string_view, 2> kDataExportAliases = {"data export", "data exports"};
constexpr std::array<std::string_view, 5> kOtherLabelKeys = {"misc", "other", "others", "miscellaneous",
                                                             "uncategorized"};
// Keys are compared with normalized text, so a new entry must be lower case with single spaces and
// no punctuation, or it can never match.
constexpr std::array<std::string_view, 24> kGenericSubcategoryKeys = {
    "app",          "apps",         "file",        "files",     "tool",      "tools",
    "driver",       "drivers",      "general",     "program",   "programs",  "utility",
    "utilities",    "archive",      "archives",    "software",  "installer", "installers",
    "application",  "applications", "data export", "data exports", "operating system", "operating systems",
};

template <typename Range>
bool matches_exact_alias(std::string_view key, const Range& aliases)
{
    for (const auto alias : aliases) {
        if (key == alias) {
            return true;
        }
    }
    return false;
}

bool is_other_label(std::string_view key)
{
    return matches_exact_alias(key, kOtherLabelKeys);
}

// Lower-case ASCII letters and digits in words separated by single spaces:
// "Setup-Files!" gives "setup files".
std::string normalize_match_text(std::string_view text)
{
    std::string key;
    key.reserve(text.size());
    // Bytes outside ASCII act as separators here, so a label written wholly in another script ends
    // up with an empty key.
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (digit || letter) {
            key.push_back(CategoryLabelText::to_lower(c));
        } else if (!key.empty() && key.back() != ' ') {
            key.push_back(' ');
        }
    }
    // The loop never starts a key with a space but can leave one at the end, as after the "!" of
    // "Setup-Files!".
    return CategoryLabelText::trim(key);
}

// An unknown label gives nothing, which is different from Other: "Misc" becomes Other, while
// "Games" gives no result.
std::optional<std::string> canonicalize_artifact_main_category(std::string_view label)
{
    const std::string key = normalize_match_text(label);
    if (key.empty()) {
        return std::nullopt;
    }
    for (const auto& entry : alias_table()) {
        if (matches_exact_alias(key, entry.keys)) {
            return std::string(entry.category);
        }
    }
    if (matches_exact_alias(key, kDataExportAliases)) {
        return std::string(ArtifactCategoryPolicy::kDataExportsCategory);
    }
    if (is_other_label(key)) {
        return std::string(ArtifactCategoryPolicy::kOtherCategory);
    }
    return std::nullopt;
}

ArtifactFamily artifact_family_for_file_name(std::string_view file_name)
{
    const auto family = FileCategoryPolicy::determine_main_category_selection(file_name, FileType::File).family;
    if (family == "software") {
        return ArtifactFamily::Software;
    }
    if (family == "archive") {
        return ArtifactFamily::Archive;
    }
    return ArtifactFamily::None;
}

} // namespace

bool ArtifactCategoryPolicy::is_supported_artifact_file_name(std::string_view file_name)
{
    return artifact_family_for_file_name(file_name) != ArtifactFamily::None;
}

std::optional<ArtifactCategoryPolicy::NormalizedCategoryLabels> ArtifactCategoryPolicy::normalize_category_labels(
    std::string_view file_name, std::string_view category, std::string_view subcategory)
{
    if (artifact_family_for_file_name(file_name) == ArtifactFamily::None) {
        return std::nullopt;
    }
    auto main = canonicalize_artifact_main_category(category);
    if (!main) {
        return std::nullopt;
    }
    // The key is taken from the canonical name, not the given label, so "Setup files" is compared
    // further on as "installers".
    const std::string main_key = normalize_match_text(*main);
    std::string sub = Utils::sanitize_path_label(CategoryLabelText::trim(subcategory));
    const std::string sub_key = normalize_match_text(sub);

    bool generic = sub.empty() || sub_key.empty() || is_other_label(sub_key) ||
                   matches_exact_alias(sub_key, kGenericSubcategoryKeys) || sub_key == main_key;
    // A subcategory can repeat the main category through an alias: "Setup" under Installers maps
    // back to Installers and becomes General, while "Setup" under Archives stays as it is.
    if (!generic) {
        const auto sub_as_main = canonicalize_artifact_main_category(sub);
        generic = sub_as_main && normalize_match_text(*sub_as_main) == main_key;
    }
    return NormalizedCategoryLabels{std::move(*main), generic ? std::string("General") : std::move(sub)};
}
