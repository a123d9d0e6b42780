/*
 * Turns a model's free-form answer into one "main : sub" string by trying ever looser readings of
 * it. The text is trimmed, freed of a surrounding code fence and split into lines; lines such as
 * "Category: X" are tried first, then neighbouring pieces around a colon. Both passes run from the
 * last line upwards, so the lowest usable line wins. Each candidate goes through
 * normalize_candidate_label, which strips wrapping, explanations and a second label that ran into
 * the first. Without a pair the result is the labelled main category or, failing that, the trimmed
 * text.
 */
#include "llm/LocalLLMResponseSanitizer.hpp"

#include "config/TextEncoding.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

bool is_wrapping(char c)
{
    switch (c) {
    case '"':
    case '\'':
    case '`':
    case '(':
    case ')':
    case '[':
    case ']':
    case '<':
    case '>':
    case '{':
    case '}':
        return true;
    default:
        return false;
    }
}

bool is_closing_punctuation(char c)
{
    return c == ',' || c == '.' || c == ':' || c == ';';
}

// A closing bracket at the end of kept that closes an opening one inside it,
// as in "Trips (2023)": it belongs to the label and stays.
bool closes_inner_bracket(std::string_view kept, char closing)
{
    char opening = 0;
    switch (closing) {
    case ')':
        opening = '(';
        break;
    case ']':
        opening = '[';
        break;
    case '}':
        opening = '{';
        break;
    case '>':
        opening = '<';
        break;
    default:
        return false;
    }
    // Counts the openings not yet closed in kept, which excludes the closing character itself. For
    // "Trips (2023" it ends at 1, so the final ")" stays. For "(Trips)" the leading bracket is
    // already gone, kept is "Trips", the depth is 0 and the ")" is stripped.
    int depth = 0;
    for (char c : kept) {
        if (c == opening) {
            ++depth;
        } else if (c == closing && depth > 0) {
            --depth;
        }
    }
    return depth > 0;
}

// The categorization rules' cleaning of a label candidate: wrapping
// characters and whitespace go from both ends, closing punctuation from the
// end only; a closing bracket that balances one inside the label is kept.
std::string strip_wrapping_punctuation(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && (TextEncoding::is_ascii_space(text[start]) || is_wrapping(text[start]))) {
        ++start;
    }
    std::size_t end = text.size();
    while (end > start) {
        const char c = text[end - 1];
        if (!TextEncoding::is_ascii_space(c) && !is_wrapping(c) && !is_closing_punctuation(c)) {
            break;
        }
        if (closes_inner_bracket(text.substr(start, end - 1 - start), c)) {
            break;
        }
        --end;
    }
    return std::string(text.substr(start, end - start));
}

// The offset is found in a lowered copy but used to cut the original, so lowering must keep every
// byte in its place.
std::optional<std::size_t> find_case_insensitive(std::string_view text, std::string_view needle)
{
    const auto pos = TextEncoding::to_lower_ascii(text).find(TextEncoding::to_lower_ascii(needle));
    if (pos == std::string::npos) {
        return std::nullopt;
    }
    return pos;
}

// Both parts must be lower case, because apply_category_phrase looks for them in lowered text
// without lowering them first.
struct CategoryPhrase {
    std::string_view prefix;
    std::string_view suffix; // empty: everything after the prefix
};

struct PhraseTables {
    // Order matters: "falls under the " has to stand before "falls under ", or "falls under the
    // Images category" would give "the Images".
    std::vector<CategoryPhrase> phrases;
    std::vector<std::string_view> trailers;
};

// Built once on first use; only read afterwards, from any thread.
const PhraseTables& phrase_tables()
{
    static const PhraseTables tables{
        {
            {"falls under the ", " category"},
            {"falls under ", " category"},
            {"belongs to the ", " category"},
            {"belongs to ", " category"},
            {"categorized as ", {}},
            {"classified as ", {}},
            {"category is ", {}},
            {"category would be ", {}},
        },
        {" (based on", " (note", " (since", " - this ", " - based on", " because ", " based on ", " which ",
         " since ", " however ", " specifically ", " indicating ", " indicates ", " commonly ", " related to "},
    };
    return tables;
}

constexpr std::array<std::string_view, 2> kSubcategoryLabels = {"subcategory", "sub category"};
constexpr std::array<std::string_view, 2> kCategoryLabels = {"category", "main category"};
constexpr std::array<std::string_view, 2> kSeparators = {" : ", ":"};
// After a comma, dash or semicolon the bare word is enough, otherwise a colon must follow it. So
// "Images, subcategory Photos" is cut to "Images", while "Photo subcategory" stays whole.
constexpr std::array<std::string_view, 8> kSubcategoryLeadIns = {
    ", subcategory", ", sub category", " - subcategory", " - sub category",
    "; subcategory", "; sub category", " subcategory:",  " sub category:",
};
constexpr std::array<std::string_view, 8> kCategoryLeadIns = {
    ", category", ", main category", " - category", " - main category",
    "; category", "; main category", " category:",  " main category:",
};
constexpr std::array<std::string_view, 3> kSubcategoryWords = {"subcategory", "sub category", "sub_category"};
constexpr std::array<std::string_view, 3> kCategoryWords = {"category", "main category", "main_category"};
constexpr std::array<std::string_view, 16> kRejectedMainCategories = {
    "note",        "result",       "answer",        "reason",         "warning",        "category",
    "full path",   "file name",    "disclaimer",    "subcategory",    "explanation",    "sub category",
    "main category", "categorization", "classification", "directory name",
};

// The smallest offset wins, whatever the order of the needles: "Reports since 2020 because of tax"
// is cut at " since " to "Reports", although " because " comes first in the trailers.
template <typename List>
std::string cut_at_earliest(const std::string& text, const List& needles)
{
    auto cut = std::string::npos;
    for (const auto needle : needles) {
        if (const auto found = find_case_insensitive(text, needle)) {
            cut = std::min(cut, *found);
        }
    }
    return cut == std::string::npos ? text : text.substr(0, cut);
}

std::string apply_category_phrase(const std::string& text)
{
    const auto lowered = TextEncoding::to_lower_ascii(text);
    // The first phrase in table order that fits is taken, not the first in the text. One with a
    // suffix fits only if the suffix follows with something in between; otherwise the next phrase
    // gets its turn.
    for (const auto& phrase : phrase_tables().phrases) {
        const auto prefix = lowered.find(phrase.prefix);
        if (prefix == std::string::npos) {
            continue;
        }
        const auto after = prefix + phrase.prefix.size();
        if (phrase.suffix.empty()) {
            return text.substr(after);
        }
        const auto suffix = lowered.find(phrase.suffix, after);
        if (suffix == std::string::npos || suffix == after) {
            continue;
        }
        return text.substr(after, suffix - after);
    }
    return text;
}

// Drops everything from the last " (" onwards and repeats, so "Images (photos) (jpg)" becomes
// "Images". A remark without letters ends the loop, which keeps the year in "Trips (2023)". Each
// round shortens the text, so the loop ends.
std::string remove_parenthetical_remarks(std::string text)
{
    while (text.size() >= 2) {
        const auto open = text.rfind(" (");
        if (open == std::string::npos) {
            break;
        }
        auto remark = TextEncoding::trim_ascii(std::string_view(text).substr(open + 2));
        if (!remark.empty() && remark.back() == ')') {
            remark.pop_back();
            remark = TextEncoding::trim_ascii(remark);
        }
        if (!TextEncoding::contains_letter(remark)) {
            break;
        }
        text = TextEncoding::trim_ascii(std::string_view(text).substr(0, open));
    }
    return text;
}

// Catches what the fixed lead-ins miss because of spacing or spelling:
// "Images,sub_category=Photos" is cut at the comma to "Images".
template <typename List>
std::string cut_before_other_role_word(const std::string& text, const List& words)
{
    const auto lowered = TextEncoding::to_lower_ascii(text);
    for (std::size_t i = 0; i < lowered.size(); ++i) {
        const char c = lowered[i];
        if (c != ',' && c != '-' && c != ';') {
            continue;
        }
        std::size_t j = i + 1;
        while (j < lowered.size() && TextEncoding::is_ascii_space(lowered[j])) {
            ++j;
        }
        for (const auto word : words) {
            if (std::string_view(lowered).substr(j).starts_with(word)) {
                // The word must end here, at the end of the text, a space, ":" or "="; a longer
                // word that merely starts with it does not cut the label.
                const auto next = j + word.size();
                if (next == lowered.size() || TextEncoding::is_ascii_space(lowered[next]) || lowered[next] == ':' ||
                    lowered[next] == '=') {
                    return text.substr(0, i);
                }
            }
        }
    }
    return text;
}

// The order of the steps counts. Wrapping goes first, then a main label is taken out of its
// sentence, and only then are explanations and the other role's label cut off. For a main label,
// "This falls under the Images category." loses its full stop and then yields "Images". The result
// may be empty, which callers must check.
std::string normalize_candidate_label(std::string_view text, bool is_main)
{
    auto label = strip_wrapping_punctuation(TextEncoding::collapse_ascii_spaces(text));
    if (label.empty()) {
        return label;
    }
    if (is_main) {
        label = apply_category_phrase(label);
    }
    label = cut_at_earliest(label, phrase_tables().trailers);
    // A cut can expose new punctuation: "Images, because of the name" becomes "Images," and needs
    // this second strip.
    label = TextEncoding::trim_ascii(strip_wrapping_punctuation(TextEncoding::collapse_ascii_spaces(label)));
    label = remove_parenthetical_remarks(std::move(label));
    label = is_main ? cut_at_earliest(label, kSubcategoryLeadIns) : cut_at_earliest(label, kCategoryLeadIns);
    label = is_main ? cut_before_other_role_word(label, kSubcategoryWords)
                    : cut_before_other_role_word(label, kCategoryWords);
    return strip_wrapping_punctuation(TextEncoding::collapse_ascii_spaces(label));
}

// The whole text before the first colon must equal a label, ignoring case and outer spaces, so
// "The category: Images" is not taken. An empty value counts as no match, which lets the caller go
// on to other lines.
template <typename List>
std::optional<std::string> extract_labeled_value(std::string_view line, const List& labels, bool is_main)
{
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const auto key = TextEncoding::to_lower_ascii(TextEncoding::trim_ascii(line.substr(0, colon)));
    if (std::find(labels.begin(), labels.end(), key) == labels.end()) {
        return std::nullopt;
    }
    auto value = normalize_candidate_label(line.substr(colon + 1), is_main);
    if (value.empty()) {
        return std::nullopt;
    }
    return value;
}

// Keeps a line such as "Reason: holiday photos" from being read as a pair. The two words tested
// first reject a label that contains them anywhere, as in "Final classification"; the listed words
// must match the whole label, so "Travel note" passes.
bool is_rejected_main_category(std::string_view main)
{
    const auto key =
        TextEncoding::to_lower_ascii(strip_wrapping_punctuation(TextEncoding::collapse_ascii_spaces(main)));
    if (key.find("categorization") != std::string::npos || key.find("classification") != std::string::npos) {
        return true;
    }
    return std::find(kRejectedMainCategories.begin(), kRejectedMainCategories.end(), key)
        != kRejectedMainCategories.end();
}

// Empty pieces are dropped, so "A::B" split at ":" gives "A" and "B". The separator must not be
// empty, or start would never advance.
std::vector<std::string> split_pieces(std::string_view line, std::string_view separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const auto pos = line.find(separator, start);
        auto piece = TextEncoding::trim_ascii(
            line.substr(start, pos == std::string_view::npos ? std::string_view::npos : pos - start));
        if (!piece.empty()) {
            pieces.push_back(std::move(piece));
        }
        if (pos == std::string_view::npos) {
            break;
        }
        start = pos + separator.size();
    }
    return pieces;
}

std::string unfence(std::string text)
{
    if (text.size() < 3 || !text.starts_with("```")) {
        return text;
    }
    const auto first_line_feed = text.find('\n');
    const auto closing = text.rfind("\n```");
    // Equal positions mean a fence with nothing inside, as in an opening line directly followed by
    // the closing one; the text then stays as it is. Otherwise the opening line goes with any
    // language tag on it, and so does whatever follows the last closing fence.
    if (first_line_feed == std::string::npos || closing == std::string::npos || closing <= first_line_feed) {
        return text;
    }
    return TextEncoding::trim_ascii(std::string_view(text).substr(first_line_feed + 1, closing - first_line_feed - 1));
}

} // namespace

std::string LocalLLMResponseSanitizer::sanitize_categorization_output(std::string output)
{
    const auto text = unfence(TextEncoding::trim_ascii(output));
    if (text.empty()) {
        return text;
    }

    std::vector<std::string> lines;
    for (const auto& piece : split_pieces(text, "\n")) {
        lines.push_back(piece);
    }
    if (lines.empty()) {
        return text;
    }

    std::string main;
    std::string sub;
    // The two values may come from different lines. Once one is found, lines further up cannot
    // replace it. A main category found without a subcategory is kept for the fallback at the end.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (sub.empty()) {
            if (auto value = extract_labeled_value(*it, kSubcategoryLabels, false)) {
                sub = std::move(*value);
            }
        }
        if (main.empty()) {
            if (auto value = extract_labeled_value(*it, kCategoryLabels, true)) {
                main = std::move(*value);
            }
        }
        if (!main.empty() && !sub.empty()) {
            return main + " : " + sub;
        }
    }

    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        // The spaced separator goes first so that a bare colon inside a label survives: "Ratio
        // 16:9 : Wallpapers" splits into "Ratio 16:9" and "Wallpapers".
        for (const auto separator : kSeparators) {
            const auto pieces = split_pieces(*it, separator);
            if (pieces.size() < 2) {
                continue;
            }
            // Tries neighbouring pairs from the right: "Result:Images:Photos" has three pieces, i
            // starts at 1 and "Images : Photos" is returned before "Result" is looked at. At least
            // two pieces are guaranteed here, so the unsigned start value cannot wrap.
            for (std::size_t i = pieces.size() - 1; i-- > 0;) {
                const auto pair_main = normalize_candidate_label(pieces[i], true);
                const auto pair_sub = normalize_candidate_label(pieces[i + 1], false);
                // The length test drops single characters such as the drive letter in "C:\Photos",
                // and the letter tests drop times such as "12:30".
                if (pair_main.size() > 1 && !pair_sub.empty() && TextEncoding::contains_letter(pair_main)
                    && TextEncoding::contains_letter(pair_sub) && !is_rejected_main_category(pair_main)) {
                    return pair_main + " : " + pair_sub;
                }
            }
        }
    }

    // A subcategory found without a main category is not used.
    return main.empty() ? text : main;
}
