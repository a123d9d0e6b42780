/*
 * Rewrites a category pair in up to three passes, each working on the pair the one before it left:
 * pictures, documents, then build artifacts. The first two take the main category from
 * FileCategoryPolicy and choose a subcategory among the labels at hand; the third leaves both
 * labels to ArtifactCategoryPolicy. A pass that does not apply hands the pair back unchanged, as
 * all three do for directories and under a whitelist.
 */
#include "categorize/CategoryLabelNormalizer.hpp"

#include "categorize/ArtifactCategoryPolicy.hpp"
#include "categorize/CategoryLabelText.hpp"
#include "categorize/FileCategoryPolicy.hpp"
#include "config/Utils.hpp"

#include <array>
#include <span>
#include <string_view>

namespace {

using Text = CategoryLabelText;

// Labels are trimmed and lowered before the comparison, so entries here and in the two lists below
// must be lower case. The empty entry makes a blank label count as uninformative.
constexpr std::array<std::string_view, 10> kLowInformationLabels = {
    "", "file", "files", "general", "document", "documents", "miscellaneous", "misc", "other", "uncategorized",
};
constexpr std::array<std::string_view, 12> kGenericPictureWords = {
    "image", "images", "photo", "photos", "picture", "pictures", "graphic", "graphics",
    "screenshot", "screenshots", "wallpaper", "wallpapers",
};
// Refused only in the first round of choose_document_subcategory. "documents" is also in the
// low-information list, so the second round refuses it too.
constexpr std::array<std::string_view, 5> kGenericDocumentWords = {
    "configs", "documents", "spreadsheets", "data exports", "presentations",
};

bool is_one_of(const std::string& word, std::span<const std::string_view> words)
{
    for (const auto candidate : words) {
        if (word == candidate) {
            return true;
        }
    }
    return false;
}

// Only a key for comparing; the label that is returned keeps its own case.
std::string folded(const std::string& label)
{
    return Text::to_lower_copy(Text::trim(label));
}

// A label fit to stand as the subcategory under main, or empty.
// An empty list of generic words allows them.
std::string clean_subcategory_candidate(const std::string& main, const std::string& label,
                                        std::span<const std::string_view> generic_words)
{
    // Sanitizing comes first because it can alter or empty the label, and the tests below must see
    // the text that would be returned. With main "Images", the label " images " gets the key
    // "images" and is refused as a repetition.
    std::string cleaned = Utils::sanitize_path_label(Text::trim(label));
    if (cleaned.empty()) {
        return {};
    }
    const std::string key = folded(cleaned);
    if (key == folded(main) || CategoryLabelNormalizer::is_low_information_label(cleaned)) {
        return {};
    }
    if (is_one_of(key, generic_words)) {
        return {};
    }
    return cleaned;
}

} // namespace

bool CategoryLabelNormalizer::is_low_information_label(const std::string& label)
{
    return is_one_of(folded(label), kLowInformationLabels);
}

std::string CategoryLabelNormalizer::choose_image_subcategory(const std::string& main_category,
                                                              const std::string& subcategory,
                                                              const std::string& category)
{
    // The subcategory has first claim, and the category steps in when it is refused. With main
    // "Images", subcategory "Photos" and category "Travel", the result is "Travel". The list holds
    // pointers, so the strings are not copied.
    for (const auto* label : {&subcategory, &category}) {
        auto cleaned = clean_subcategory_candidate(main_category, *label, kGenericPictureWords);
        if (!cleaned.empty()) {
            return cleaned;
        }
    }
    // The fallback is itself a low-information label, so the pair ("Images", "General") put
    // through again ends here once more and stays the same.
    return kFallbackSubcategory;
}

std::string CategoryLabelNormalizer::choose_document_subcategory(const std::string& main_category,
                                                                 const std::string& subcategory,
                                                                 const std::string& category)
{
    for (const auto* label : {&subcategory, &category}) {
        auto cleaned = clean_subcategory_candidate(main_category, *label, kGenericDocumentWords);
        if (!cleaned.empty()) {
            return cleaned;
        }
    }
    // The second round lets the generic document words through, since they still say more than the
    // fallback. With main "Documents", "Spreadsheets" beside "Finance" loses to "Finance" in the
    // first round; beside "Documents" it is taken here.
    for (const auto* label : {&subcategory, &category}) {
        auto cleaned = clean_subcategory_candidate(main_category, *label, {});
        if (!cleaned.empty()) {
            return cleaned;
        }
    }
    return kFallbackSubcategory;
}

CategoryLabelNormalizer::LabelPair CategoryLabelNormalizer::normalize_image_category_labels(
    const std::string& prompt_name, FileType type, const std::string& category, const std::string& subcategory,
    bool whitelist_in_effect, bool use_hints)
{
    if (type == FileType::Directory || !FileCategoryPolicy::is_supported_image_file_name(prompt_name) ||
        whitelist_in_effect || !use_hints) {
        return {category, subcategory};
    }
    const auto main = FileCategoryPolicy::preferred_main_category_for_file_name(prompt_name);
    // Without a preferred main category for the name there is nothing to align with, so both
    // labels stay as given.
    if (!main) {
        return {category, subcategory};
    }
    return {*main, choose_image_subcategory(*main, subcategory, category)};
}

CategoryLabelNormalizer::LabelPair CategoryLabelNormalizer::normalize_document_category_labels(
    const std::string& prompt_name, FileType type, const std::string& category, const std::string& subcategory,
    bool whitelist_in_effect, bool use_hints)
{
    if (!use_hints || type == FileType::Directory || whitelist_in_effect) {
        return {category, subcategory};
    }
    // Unlike the picture pass, this one has no test of the file's kind: a name with a preferred
    // main category is enough, so pictures pass through here too.
    const auto main = FileCategoryPolicy::preferred_main_category_for_file_name(prompt_name);
    if (!main) {
        return {category, subcategory};
    }
    return {*main, choose_document_subcategory(*main, subcategory, category)};
}

CategoryLabelNormalizer::LabelPair CategoryLabelNormalizer::normalize_artifact_category_labels(
    const std::string& prompt_name, FileType type, const std::string& category, const std::string& subcategory,
    bool whitelist_in_effect)
{
    // There is no hints flag here: artifacts get their pair whether or not the caller uses hints.
    if (type == FileType::Directory || whitelist_in_effect) {
        return {category, subcategory};
    }
    if (auto normalized = ArtifactCategoryPolicy::normalize_category_labels(prompt_name, category, subcategory)) {
        return {std::move(normalized->category), std::move(normalized->subcategory)};
    }
    return {category, subcategory};
}

CategoryLabelNormalizer::LabelPair CategoryLabelNormalizer::normalize_for_file_family(
    const std::string& prompt_name, FileType type, const std::string& category, const std::string& subcategory,
    bool whitelist_in_effect, bool use_hints)
{
    auto pair = normalize_image_category_labels(prompt_name, type, category, subcategory, whitelist_in_effect,
                                                use_hints);
    // A picture gets the same main category again, and the subcategory chosen above is again the
    // first candidate.
    pair = normalize_document_category_labels(prompt_name, type, pair.first, pair.second, whitelist_in_effect,
                                              use_hints);
    // Runs last, so that the artifact policy's pair, where it has one, replaces what the earlier
    // passes chose.
    return normalize_artifact_category_labels(prompt_name, type, pair.first, pair.second, whitelist_in_effect);
}
