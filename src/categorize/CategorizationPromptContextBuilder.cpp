/*
 * Assembles the text that tells the language model which labels it may use for one file and which
 * earlier answers may guide it. build_combined_context reads the settings and the file's kind,
 * asks the block builders for their parts and joins those that are not empty. A whitelist replaces
 * the image and document guidance and the family menu, and a large one is cut down to labels
 * retrieved for this file. Learned candidates and recent assignments are checked against the
 * whitelist before they are listed. Labels pass through shown on their way into the text, while
 * comparisons work on the unneutralized form.
 */
#include "categorize/CategorizationPromptContextBuilder.hpp"

#include "categorize/CategoryLabelNormalizer.hpp"
#include "categorize/CategoryLabelText.hpp"
#include "categorize/FileCategoryPolicy.hpp"
#include "categorize/WhitelistLabelRules.hpp"
#include "config/Settings.hpp"
#include "config/UnicodeText.hpp"
#include "config/Utils.hpp"
#include "llm/LocalLLMPromptBuilder.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

using Text = CategoryLabelText;
using Rules = WhitelistLabelRules;
using LabelPair = CategorizationPromptContextBuilder::LabelPair;

constexpr std::size_t kMaxExamplePairs = 8;
// Twice as many candidates are retrieved as there are example places, since ExamplePairs drops
// those outside the whitelist and exact repeats.
constexpr std::size_t kLargeFormRetrievalLimit = 16;
// Counts candidates before filtering, so the learned block may list fewer than five or none at
// all.
constexpr std::size_t kLearnedRetrievalLimit = 5;
constexpr std::size_t kRankLimit = 8;

constexpr std::string_view kImageDescriptionMarker = "\nImage description: ";
constexpr std::string_view kDocumentSummaryMarker = "\nDocument summary: ";
constexpr std::string_view kWhitelistSourcePrefix = "whitelist:";

// Shared by the full and the large whitelist form, so both give the model the same way out, the
// NO_MATCH reply.
constexpr std::string_view kWhitelistRules =
    "Copy the allowed labels exactly, including their language. These rules take precedence over style "
    "preferences, learned examples and recent assignments. Unrestricted labels may be descriptive. If no "
    "permitted pair fits, reply NO_MATCH.\n";
constexpr std::string_view kNumberedMainCategoriesHeader =
    "Allowed main categories (pick exactly one label from the numbered list):\n";
constexpr std::string_view kAnyDescriptiveSubcategory = "Allowed subcategories: any concise descriptive label.";

// Both word lists are searched for in lower-cased text, so their entries must be lower case.
constexpr std::array<std::string_view, 13> kUiFileNameWords = {
    "screenshot", "screen", "interface", "dashboard", "webpage", "website", "admin",
    "browser",    "window", "mockup",    "wireframe", "layout",  "form",
};
constexpr std::array<std::string_view, 16> kUiDescriptionWords = {
    "screenshot",     "screen capture",     "user interface",    "ui",          "dashboard", "webpage",
    "website",        "admin panel",        "browser window",    "application window",     "app interface",
    "desktop interface", "form",            "layout",            "mockup",      "wireframe",
};

// A label from the settings, the learning store or earlier answers, as it
// may appear in the prompt.
std::string shown(std::string_view label)
{
    // Meant for output only: a label that is still to be compared with the whitelist must be kept
    // in its raw form.
    return LocalLLMPromptBuilder::neutralize_untrusted_text(label);
}

std::string join_label_list(const std::vector<std::string>& labels)
{
    std::string joined;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (i > 0) {
            joined += ", ";
        }
        joined += shown(labels[i]);
    }
    return joined;
}

void append_numbered(std::string& text, const std::vector<std::string>& labels)
{
    for (std::size_t i = 0; i < labels.size(); ++i) {
        text += std::to_string(i + 1) + ") " + shown(labels[i]) + "\n";
    }
}

// Keeps the order of first appearance and the first spelling: the pairs Docs/Tax, docs/Travel and
// Photos/Pets give Docs, Photos.
std::vector<std::string> unique_categories_from_pairs(const std::vector<LabelPair>& pairs)
{
    std::vector<std::string> categories;
    for (const auto& [category, subcategory] : pairs) {
        if (category.empty()) {
            continue;
        }
        const bool taken = std::any_of(categories.begin(), categories.end(), [&](const std::string& existing) {
            return Text::equals_case_insensitive(existing, category);
        });
        if (!taken) {
            categories.push_back(category);
        }
    }
    return categories;
}

bool starts_with(std::string_view text, std::string_view prefix)
{
    // substr shortens the count to what is there, so a text shorter than the prefix simply
    // compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

// The name is part of the query even when there is no further content, so retrieval and ranking
// have the file name's words to work with.
std::string retrieval_query(const std::string& prompt_name, const std::string& learning_query)
{
    return learning_query.empty() ? prompt_name : prompt_name + "\n" + learning_query;
}

bool contains_any(const std::string& text, auto const& words)
{
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view word) { return text.find(word) != std::string::npos; });
}

bool is_ui_like_item(const std::string& prompt_name, const std::string& learning_query)
{
    // The name alone can settle it; the description is consulted only when the name holds none of
    // the words.
    if (contains_any(Text::to_lower_copy(prompt_name), kUiFileNameWords)) {
        return true;
    }
    const auto marker = learning_query.find(kImageDescriptionMarker);
    if (marker == std::string::npos) {
        return false;
    }
    const std::string description =
        Text::to_lower_copy(std::string_view(learning_query).substr(marker + kImageDescriptionMarker.size()));
    return contains_any(description, kUiDescriptionWords);
}

// Under a whitelist the style is limited to unrestricted labels and the two item flags have no
// effect. They matter only in the refined style, where they allow a more specific main category
// than the file's usual family.
std::string build_sorting_style_block(bool use_hints, bool whitelist, bool image_item, bool document_item)
{
    std::string block = use_hints ? "Sorting style: More consistent\n" : "Sorting style: More refined\n";
    if (whitelist) {
        block += "- Apply this sorting style only to unrestricted labels; copy allowed labels literally.\n";
    } else if (use_hints) {
        block += "- Favor stable, filesystem-oriented main categories when they fit.\n";
        block += "- Keep similar files aligned to the same broad taxonomy when the evidence is close.\n";
    } else {
        block += "- Favor the most semantically accurate category and subcategory pair for this specific item.\n";
        if (document_item) {
            block += "- You may use a topic-specific main category instead of forcing the file into Documents, "
                     "Presentations, Spreadsheets, Data Exports, or Configs when a more precise main category is "
                     "clearly better.\n";
        }
        if (image_item) {
            block += "- You may use a content-specific main category instead of forcing the file into Images when "
                     "that clearly improves organization, but avoid artifact families like Software or Operating "
                     "Systems for ordinary screenshots and photos.\n";
        }
    }
    return block;
}

// Used only without a whitelist, because it recommends labels such as Images or Pets that a
// whitelist might not contain. With consistency hints the main category is fixed to Images and the
// subject goes into the subcategory; without them the model may choose a more specific main
// category.
std::string build_image_guidance_block(bool use_hints, const std::string& prompt_name,
                                       const std::string& learning_query)
{
    std::string block = "Image categorization guidance:\n";
    block += "- Categorize the subject matter shown in the image, not merely the file format.\n";
    if (use_hints) {
        block += "- Keep the main category stable and filesystem-oriented.\n";
        block += "- Always use Images as the main category, and put the depicted subject, scene, or on-screen "
                 "content in the subcategory.\n";
    } else {
        block += "- Use Images as the main category when media-type grouping is the best fit, but you may choose a "
                 "more semantically specific main category when that clearly improves organization.\n";
        block += "- Put the depicted subject, scene, or on-screen content in the subcategory when that creates the "
                 "clearest folder label.\n";
    }
    block += "- Keep the subcategory concise and leaf-like: prefer labels such as Pets, Small Mammals, Wildlife, "
             "Landscapes, or Dashboard Interfaces, and do not prefix them with Images.\n";
    block += "- Treat screenshots, webpage captures, dashboards, forms, mockups, and app interfaces as images "
             "depicting content.\n";
    block += "- Do not classify a PNG/JPG/WebP screenshot as Software, Operating Systems, Installers, Databases, or "
             "similar artifact categories unless the file itself is actually such an artifact.\n";
    block += "- Use the filename and extension as supporting clues.\n";
    if (learning_query.find(kImageDescriptionMarker) != std::string::npos) {
        block += "- Use the image description as the primary evidence when it is available.\n";
    }
    if (is_ui_like_item(prompt_name, learning_query)) {
        block += "- For UI-like screenshots, prefer labels that describe what is on screen over generic software "
                 "or operating-system buckets.\n";
        block += "- A screenshot of software is usually not the installer, package, ISO, or operating system "
                 "itself.\n";
    }
    return block;
}

// Like the image guidance, this names main categories of its own and is therefore left out under a
// whitelist. The two branches pull in opposite directions: with hints a topic such as Security
// belongs in the subcategory, without them it may be the main category.
std::string build_document_guidance_block(bool use_hints)
{
    std::string block = "Document categorization guidance:\n";
    block += "- Categorize the document by its subject matter and content, not merely by its file extension or the "
             "application that may have created it.\n";
    block += "- Use any provided document summary as the primary evidence when available, and use the filename and "
             "extension only as supporting clues.\n";
    if (use_hints) {
        block += "- Keep the main category stable and filesystem-oriented.\n";
        block += "- Prefer one of these main categories when it clearly fits: Documents, Presentations, "
                 "Spreadsheets, Data Exports, Configs.\n";
        block += "- Default to Documents for ordinary PDFs, word-processing files, notes, manuals, letters, "
                 "brochures, certificates, policies, reports, and articles.\n";
        block += "- Use Presentations only for slide decks, Spreadsheets only for workbook-like tabular files, Data "
                 "Exports only for export-style tabular data files, and Configs only for configuration files.\n";
        block += "- Keep the subcategory concise and leaf-like: prefer labels such as PCI DSS, Financial "
                 "Documents, Camera Guides, or Vendor Services, and do not prefix them with Documents.\n";
        block += "- Put the specific topic or subject matter in the subcategory instead of inventing a topical main "
                 "category like Security, Marketing, or Computing.\n";
    } else {
        block += "- Use the most semantically accurate main category and subcategory pair for the document.\n";
        block += "- Broad filesystem buckets like Documents, Presentations, Spreadsheets, Data Exports, and Configs "
                 "remain valid when they are the best fit, but do not force every file into them.\n";
        block += "- If a more topic-specific main category such as Finance, Security, Marketing, Legal, Research, or "
                 "Manuals is clearly better, use it.\n";
        block += "- Keep the subcategory concise and leaf-like: prefer labels such as PCI DSS, Financial "
                 "Documents, Camera Guides, or Vendor Services, and avoid simply repeating the main category.\n";
    }
    return block;
}

// The example pairs of the large whitelist form: cleaned, under a whitelist
// category, with a subcategory only when it is allowed there, no duplicates.
class ExamplePairs {
public:
    // Only references to the three arguments are kept, so they must outlive this object; the
    // caller holds them as locals of the same function.
    ExamplePairs(const std::vector<std::string>& categories, const std::vector<std::string>& global,
                 const Rules::CategoryMap& map)
        : categories_(categories), global_(global), map_(map)
    {
    }

    // offer does not check the limit itself, so a caller has to ask this before each offer.
    bool full() const { return pairs_.size() >= kMaxExamplePairs; }
    const std::vector<LabelPair>& pairs() const { return pairs_; }

    void offer(const std::string& category, const std::string& subcategory)
    {
        std::string cleaned_category = Utils::sanitize_path_label(category);
        std::string cleaned_subcategory = Utils::sanitize_path_label(subcategory);
        if (cleaned_category.empty()) {
            return;
        }
        // The category is compared after cleaning and without regard to case. A candidate from
        // outside the list is dropped whole, since its subcategory means nothing without the
        // category.
        const bool listed = std::any_of(categories_.begin(), categories_.end(), [&](const std::string& label) {
            return Text::equals_case_insensitive(label, cleaned_category);
        });
        if (!listed) {
            return;
        }
        // A subcategory that is not allowed costs only itself. The pair stays with an empty one,
        // so its category still reaches the list of main categories, but it is not printed as an
        // example pair.
        if (!cleaned_subcategory.empty() &&
            !Rules::is_allowed(cleaned_subcategory,
                               Rules::effective_subcategories_for_category(cleaned_category, global_, map_))) {
            cleaned_subcategory.clear();
        }
        LabelPair pair{std::move(cleaned_category), std::move(cleaned_subcategory)};
        // Equality covers both halves: Docs/Tax and Docs with no subcategory are two pairs and
        // take two of the eight places, though they yield a single main category later.
        if (std::find(pairs_.begin(), pairs_.end(), pair) == pairs_.end()) {
            pairs_.push_back(std::move(pair));
        }
    }

private:
    const std::vector<std::string>& categories_;
    const std::vector<std::string>& global_;
    const Rules::CategoryMap& map_;
    std::vector<LabelPair> pairs_;
};

} // namespace

CategorizationPromptContextBuilder::CategorizationPromptContextBuilder(const Settings& settings,
                                                                       LearnedCandidateSource learned,
                                                                       std::shared_ptr<spdlog::logger> logger)
    : settings_(settings), learned_(std::move(learned)), logger_(std::move(logger))
{
}

bool CategorizationPromptContextBuilder::is_large_whitelist() const
{
    // The comparison is strict, so a whitelist with exactly the threshold number of labels is
    // still written out in full.
    return Rules::whitelist_label_count(settings_) > kLargeWhitelistThreshold;
}

// The blocks depend on three things: whether the item is an image or document file, whether a
// whitelist is in effect and whether consistency hints are on. A directory or a file of another
// kind gets no style, guidance, menu or learned block, only the language rule, the whitelist if
// there is one and the caller's hint block.
std::string CategorizationPromptContextBuilder::build_combined_context(const std::string& hint_block,
                                                                       const std::string& prompt_name,
                                                                       const std::string& learning_query,
                                                                       FileType type) const
{
    const bool use_hints = settings_.get_use_consistency_hints();
    const bool whitelist = settings_.get_effective_use_whitelist();
    const bool image_item = type == FileType::File && FileCategoryPolicy::is_supported_image_file_name(prompt_name);
    const bool document_item =
        type == FileType::File && FileCategoryPolicy::is_supported_document_file_name(prompt_name);
    const bool family_item = image_item || document_item;
    // The large form already draws on the learned candidates for its own lists, so the separate
    // learned block is left out for it below.
    const bool large_whitelist = whitelist && is_large_whitelist();

    std::string whitelist_block;
    if (whitelist) {
        whitelist_block = build_whitelist_context_for_prompt(prompt_name, learning_query);
    }

    // An empty string means that a block does not apply. The array order is the order in the
    // prompt: language, style, guidance, family menu, whitelist, learned candidates, recent
    // assignments. The language block always has text, so the context is never empty.
    const std::array<std::string, 8> blocks = {
        build_category_language_context(),
        family_item ? build_sorting_style_block(use_hints, whitelist, image_item, document_item) : std::string(),
        image_item && !whitelist ? build_image_guidance_block(use_hints, prompt_name, learning_query) : std::string(),
        document_item && !whitelist ? build_document_guidance_block(use_hints) : std::string(),
        family_item && use_hints ? build_main_category_candidate_context(prompt_name, type) : std::string(),
        whitelist_block,
        family_item && !large_whitelist ? build_learned_candidate_context(prompt_name, learning_query, type)
                                        : std::string(),
        hint_block,
    };

    std::string context;
    for (const auto& block : blocks) {
        if (block.empty()) {
            continue;
        }
        // The separator goes before a block and only once there is text, so skipped blocks leave
        // no stray blank lines.
        if (!context.empty()) {
            context += "\n\n";
        }
        context += block;
    }

    if (!whitelist_block.empty() && logger_) {
        logger_->debug("Applying category whitelist ({} cats, {} flat subs, {} mapped cats)",
                       settings_.get_allowed_categories().size(), settings_.get_allowed_subcategories().size(),
                       settings_.get_allowed_subcategories_by_category().size());
    }
    return context;
}

std::string CategorizationPromptContextBuilder::build_category_language_context() const
{
    // A stored value outside the known languages reads as English.
    const std::string language = UnicodeText::to_utf8(categoryLanguageToString(settings_.get_category_language()));
    return "Write unrestricted category and subcategory labels in English. Copy any provided allowed labels "
           "literally, preserving their language, proper nouns and identifiers. The app handles " +
           language + " display translations separately from the allowed-list identities.";
}

// Offers the main categories that the file policy selects for this name and type as a numbered
// menu. It checks for a whitelist itself, as the caller's condition does not, so that two
// competing lists of allowed categories cannot appear in one prompt.
std::string CategorizationPromptContextBuilder::build_main_category_candidate_context(const std::string& prompt_name,
                                                                                      FileType type) const
{
    if (settings_.get_effective_use_whitelist()) {
        return {};
    }
    const auto categories = FileCategoryPolicy::determine_main_category_selection(prompt_name, type).main_categories;
    if (categories.empty()) {
        return {};
    }
    std::string text(kNumberedMainCategoriesHeader);
    append_numbered(text, categories);
    // The advice about Other is added only when the menu contains it; otherwise it would suggest a
    // label that is not on offer.
    if (std::find(categories.begin(), categories.end(), "Other") != categories.end()) {
        text += "Use Other only when none of the listed family categories clearly fits the file.\n";
    }
    text += "Allowed subcategories: any (pick a specific, relevant subcategory; do not repeat the main category).";
    return text;
}

// Writes the whole whitelist. Subcategories take one of three forms: lists per main category when
// a map is set, with the global list as fallback; the numbered global list when there is no map;
// or any descriptive label when there is neither.
std::string CategorizationPromptContextBuilder::build_whitelist_context() const
{
    // A whitelist can be in effect without holding a label. Saying that labels are unrestricted
    // avoids rules that refer to an empty list.
    if (Rules::whitelist_label_count(settings_) == 0) {
        return "Category and subcategory labels are unrestricted.";
    }
    const auto categories = settings_.get_allowed_categories();
    const auto global = settings_.get_allowed_subcategories();
    const auto map = settings_.get_allowed_subcategories_by_category();
    const auto shown_categories = Rules::allowed_categories_for_whitelist(categories, map);

    std::string text = "Whitelist rules: ";
    text += kWhitelistRules;
    if (!shown_categories.empty()) {
        text += kNumberedMainCategoriesHeader;
        append_numbered(text, shown_categories);
    }
    if (!map.empty()) {
        text += "Allowed subcategories by main category (use only labels listed for the chosen main category):\n";
        // Counts only the lines printed, so it need not agree with the numbers in the list of main
        // categories: with A, B and C allowed and lists for A and C alone, C is 3 above and 2
        // here.
        std::size_t number = 0;
        for (const auto& category : shown_categories) {
            const auto explicit_list = Rules::explicit_subcategories_for_category(category, map);
            // A category with a missing or empty list is left to the closing sentence, which
            // covers the categories not listed above it.
            if (!explicit_list || explicit_list->empty()) {
                continue;
            }
            text += std::to_string(++number) + ") " + shown(category) + " : " + join_label_list(*explicit_list) +
                    "\n";
        }
        if (global.empty()) {
            text += "For categories not listed above, subcategories are unrestricted; use a concise descriptive "
                    "label.";
        } else {
            text += "For categories not listed above, allowed subcategories are: " + join_label_list(global) + "\n";
        }
    } else if (global.empty()) {
        text += kAnyDescriptiveSubcategory;
    } else {
        text += "Allowed subcategories (pick exactly one label from the numbered list):\n";
        append_numbered(text, global);
    }
    return text;
}

std::string CategorizationPromptContextBuilder::build_whitelist_context_for_prompt(
    const std::string& prompt_name, const std::string& learning_query) const
{
    return is_large_whitelist() ? build_large_whitelist_candidate_context(prompt_name, learning_query)
                                : build_whitelist_context();
}

// Builds a shortened whitelist for one file. Example pairs are collected first, from learned
// candidates and then from category names that share words with the query. The main categories
// offered are exactly those found in the pairs, and the subcategories follow from these categories
// when a map exists, or from a ranking of the global list when it does not.
std::string CategorizationPromptContextBuilder::build_large_whitelist_candidate_context(
    const std::string& prompt_name, const std::string& learning_query) const
{
    const auto categories = settings_.get_allowed_categories();
    const auto global = settings_.get_allowed_subcategories();
    const auto map = settings_.get_allowed_subcategories_by_category();
    const auto shown_categories = Rules::allowed_categories_for_whitelist(categories, map);
    // Without main categories there is nothing to choose candidates from, so the full form is used
    // whatever the size of the whitelist.
    if (shown_categories.empty()) {
        return build_whitelist_context();
    }
    const std::string query = retrieval_query(prompt_name, learning_query);

    ExamplePairs examples(shown_categories, global, map);
    if (learned_.present()) {
        // Learned candidates are offered before ranked labels and so have first claim on the eight
        // places. With five accepted, at most three ranked categories can follow.
        for (const auto& candidate : learned_.retrieve(query, kLargeFormRetrievalLimit)) {
            if (examples.full()) {
                break;
            }
            examples.offer(candidate.category, candidate.subcategory);
        }
    }
    if (!examples.full()) {
        // These labels come without a subcategory: they widen the choice of main categories but
        // add no line to the example pairs at the end.
        for (const auto& label : rank_allowed_labels_for_query(shown_categories, query, kRankLimit)) {
            if (examples.full()) {
                break;
            }
            examples.offer(label, std::string());
        }
    }
    const auto& pairs = examples.pairs();
    const auto example_categories = unique_categories_from_pairs(pairs);

    std::string text = "Whitelist rules: ";
    text += kWhitelistRules;
    text += "Selected whitelist is large; the following lists are a retrieved subset of its allowed labels.\n";
    // Reached when no learned candidate was accepted and no category shares a word with the query.
    // For "IMG_0042.jpg" the words are img, 0042 and jpg, which do not occur in a category such as
    // Finance.
    if (pairs.empty()) {
        text += "No allowed main-category candidates are available for this file. Reply NO_MATCH; the app will "
                "leave it unassigned for review.\n";
    } else {
        text += "Allowed main categories (retrieved subset; choose a suitable label or NO_MATCH):\n";
        append_numbered(text, example_categories);
    }

    // Without a map the global list applies to each category alike, so it can be ranked against
    // the file and cut to eight labels.
    if (map.empty()) {
        if (global.empty()) {
            text += kAnyDescriptiveSubcategory;
        } else {
            const auto ranked = rank_allowed_labels_for_query(global, query, kRankLimit);
            if (ranked.empty()) {
                text += "No allowed subcategory candidates are available for this file. Reply NO_MATCH.\n";
            } else {
                text += "Allowed subcategories (retrieved subset):\n";
                append_numbered(text, ranked);
            }
        }
    } else if (!example_categories.empty()) {
        // With a map, the subcategories of the few chosen categories are listed in full, without
        // ranking. When no category was chosen this part is left out, as the text above already
        // asks for NO_MATCH.
        text += "Allowed subcategories by main category:\n";
        for (const auto& category : example_categories) {
            const auto subcategories = Rules::effective_subcategories_for_category(category, global, map);
            if (subcategories.empty()) {
                text += "- " + shown(category) + ": any concise descriptive label\n";
            } else {
                text += "- " + shown(category) + ": " + join_label_list(subcategories) + "\n";
            }
        }
    }

    bool first_example = true;
    for (const auto& [category, subcategory] : pairs) {
        if (subcategory.empty()) {
            continue;
        }
        // The heading waits for the first pair that has a subcategory, so it never stands over an
        // empty list. It starts with a newline because the sentence allowing any descriptive
        // subcategory ends without one.
        if (first_example) {
            text += "\nPermitted example pairs (optional clues; obey the allowed lists):\n";
            first_example = false;
        }
        text += "- " + shown(category) + " : " + shown(subcategory) + "\n";
    }
    return text;
}

// Lists earlier approved labels that remain usable for this file. Each retrieved candidate has to
// pass the source and score check, the normalization for the file's family, the whitelist and,
// with hints but no whitelist, the family menu. If none is left the result is empty and the block
// disappears from the prompt.
std::string CategorizationPromptContextBuilder::build_learned_candidate_context(const std::string& prompt_name,
                                                                                const std::string& learning_query,
                                                                                FileType type) const
{
    if (!learned_.present()) {
        return {};
    }
    const bool use_hints = settings_.get_use_consistency_hints();
    const bool whitelist = settings_.get_effective_use_whitelist();
    const auto candidates = learned_.retrieve(retrieval_query(prompt_name, learning_query), kLearnedRetrievalLimit);
    // Stays empty unless hints are on and no whitelist is in effect; an empty list switches off
    // the family check in the loop.
    std::vector<std::string> family;
    if (use_hints && !whitelist) {
        family = FileCategoryPolicy::determine_main_category_selection(prompt_name, type).main_categories;
    }

    std::string lines;
    std::size_t listed = 0;
    for (const auto& candidate : candidates) {
        if (starts_with(candidate.source, kWhitelistSourcePrefix) || candidate.score < kMinimumLearnedScore) {
            continue;
        }
        // Normalizing comes before the checks, so they judge the labels that would be printed and
        // not the stored wording.
        auto [category, subcategory] = CategoryLabelNormalizer::normalize_for_file_family(
            prompt_name, type, candidate.category, candidate.subcategory, whitelist, use_hints);
        if (!Rules::match_whitelist_labels(category, subcategory, settings_)) {
            continue;
        }
        // Keeps the learned lines consistent with the numbered family menu, which is shown under
        // the same two settings.
        if (!family.empty() && !Rules::is_allowed(category, family)) {
            continue;
        }
        if (listed == 0) {
            lines += "User-learned category candidates from approved behavior:\n";
        }
        // The number rises only for accepted candidates: if the second and third of five are
        // dropped, the remaining ones are numbered 1, 2 and 3.
        lines += std::to_string(++listed) + ") " + shown(category) + " : " +
                 (subcategory.empty() ? std::string("choose a specific relevant subcategory") : shown(subcategory)) +
                 "\n";
    }
    if (listed == 0) {
        return {};
    }
    lines += "Prefer these examples when they fit, subject to the allowed labels. ";
    // NO_MATCH is offered only when the whitelist really holds labels. With unrestricted labels
    // the model can always describe the file, so it is told to choose another pair.
    if (whitelist && Rules::whitelist_label_count(settings_) != 0) {
        lines += "If none fits, use another permitted pair or reply NO_MATCH.";
    } else {
        lines += "If none fits, choose another concise category and subcategory that describe the file.";
    }
    return lines;
}

// Pairs that do not pass the whitelist are left out, so old assignments cannot bring back labels
// that are no longer permitted. When none passes, the result is empty, without heading or closing
// advice.
std::string CategorizationPromptContextBuilder::format_hint_block(const std::vector<LabelPair>& pairs) const
{
    std::string lines;
    for (const auto& pair : pairs) {
        std::string category = pair.first;
        // A pair without a subcategory repeats its category, so Invoices alone is checked and
        // shown as "Invoices : Invoices".
        std::string subcategory = pair.second.empty() ? pair.first : pair.second;
        if (Rules::match_whitelist_labels(category, subcategory, settings_)) {
            lines += "- " + shown(category) + " : " + shown(subcategory) + "\n";
        }
    }
    if (lines.empty()) {
        return {};
    }
    return "Recent assignments for similar items:\n" + lines +
           "Use these examples only when they fit and obey the allowed labels; otherwise choose another permitted "
           "pair or reply NO_MATCH.";
}

// Returns what follows the first line, but only if the text has an image description or document
// summary. "scan.pdf", a newline and "Document summary: Lease" give "Document summary: Lease"; a
// bare file name gives an empty string.
std::string CategorizationPromptContextBuilder::extract_learning_context_text(const std::string& text)
{
    if (text.find(kImageDescriptionMarker) == std::string::npos &&
        text.find(kDocumentSummaryMarker) == std::string::npos) {
        return {};
    }
    const auto first_line_end = text.find('\n');
    if (first_line_end == std::string::npos || first_line_end + 1 == text.size()) {
        return {};
    }
    return Text::trim(std::string_view(text).substr(first_line_end + 1));
}

// Scores each label by the query words it contains and returns at most limit labels, best first.
// Labels without a common word are left out, so the result can be empty although labels were
// given.
std::vector<std::string> CategorizationPromptContextBuilder::rank_allowed_labels_for_query(
    const std::vector<std::string>& labels, const std::string& query, std::size_t limit)
{
    std::vector<std::string> tokens;
    std::string word;
    const auto end_word = [&] {
        // Length is counted in bytes: a single ASCII letter or digit is dropped as too common to
        // tell labels apart, while one accented letter in UTF-8 is already long enough.
        if (word.size() >= 2) {
            tokens.push_back(word);
        }
        word.clear();
    };
    for (const char c : query) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up belong to multi-byte UTF-8 characters. Counting them as word parts
        // keeps a word such as "für" whole instead of splitting it in the middle of a letter.
        const bool part = byte >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (part) {
            word.push_back(Text::to_lower(c));
        } else {
            end_word();
        }
    }
    // The loop closes a word only at a separator, so a query ending in a letter or digit still has
    // its last word open here.
    end_word();
    if (tokens.empty()) {
        return {};
    }

    struct ScoredLabel {
        std::string label;
        int score = 0;
        std::size_t index = 0;
    };
    std::vector<ScoredLabel> scored;
    for (std::size_t index = 0; index < labels.size(); ++index) {
        if (labels[index].empty()) {
            continue;
        }
        const std::string lowered = Text::to_lower_copy(labels[index]);
        int score = 0;
        // For "Tax report 2023.pdf" the words are tax, report, 2023 and pdf. The label Tax scores
        // 6 as an exact match, Tax Reports scores 3 + 3 = 6 and Reports scores 3. The word must
        // lie within the label, not the other way round, so "reports" does not find Report. A word
        // that occurs twice in the query counts twice.
        for (const auto& token : tokens) {
            if (lowered == token) {
                score += 6;
            } else if (lowered.find(token) != std::string::npos) {
                score += 3;
            }
        }
        if (score > 0) {
            scored.push_back({labels[index], score, index});
        }
    }
    // The sort must be stable: labels with equal scores keep their whitelist order, so the same
    // settings and query give the same prompt.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const ScoredLabel& a, const ScoredLabel& b) { return a.score > b.score; });

    std::vector<std::string> ranked;
    for (const auto& entry : scored) {
        if (ranked.size() >= limit) {
            break;
        }
        // Repeats are removed while the result is filled, not after the cut, so a label listed
        // twice does not use up two of the places.
        if (std::find(ranked.begin(), ranked.end(), entry.label) == ranked.end()) {
            ranked.push_back(entry.label);
        }
    }
    return ranked;
}
