/*
 * Turns a model's free-form answer into a category and a subcategory, and judges whether such a
 * pair is acceptable. read_structured_answer unwraps JSON or markup into plain text,
 * split_category_subcategory finds the two labels in plain text, and validate_labels gives a
 * verdict with a message; none of the three calls another, so a caller that needs all of them runs
 * them in that order. Splitting tries labelled lines first, then joined and separator forms from
 * the last line back, and at the end the bare first line. Candidates found on the way pass through
 * normalize_candidate_label, which cuts away label words, reasons and remarks. There is no shared
 * mutable state: the tables are constant and the helpers work only on their arguments.
 */
#include "categorize/CategorizationResponseParser.hpp"

#include "categorize/CategoryLabelText.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QXmlStreamReader>

#include <array>
#include <optional>
#include <vector>

namespace {

using Text = CategoryLabelText;

// Both parts must be written in lower case, because they are searched for in a lowered copy of the
// answer.
struct PhrasePattern {
    std::string_view prefix;
    std::string_view suffix; // empty: up to the end
};

// Compared with a lowered key, so entries must be lower case. The relaxed reading also tries an
// entry that holds a space with an underscore instead, so "main_category" needs no entry here.
constexpr std::array<std::string_view, 2> kCategoryLabels = {"category", "main category"};
constexpr std::array<std::string_view, 2> kSubcategoryLabels = {"subcategory", "sub category"};

// Stripped from the front of a candidate label. No entry is the beginning of another, so their
// order does not matter; a new entry that extends an existing one would have to stand before it.
constexpr std::array<std::string_view, 6> kLabelPrefixes = {
    "category", "main category", "main_category", "subcategory", "sub category", "sub_category",
};

// Table order decides which pattern is taken, not the position in the line. Entries are matched
// against a lowered line and must be lower case.
constexpr std::array<std::string_view, 5> kJoinedLinePatterns = {
    ", subcategory", ", sub category", ", sub_category", "; subcategory", " - subcategory",
};

// The spaced form comes first so that a bare colon inside a label survives: "Finance : Forms
// 10:40" splits into "Finance" and "Forms 10:40", not into three parts.
constexpr std::array<std::string_view, 2> kSeparators = {" : ", ":"};

// Words that may stand left of a colon without being a category, as in "Answer: Finance". They are
// compared with the result of label_key, so they must be lower case and single-spaced.
constexpr std::array<std::string_view, 16> kReservedLabelWords = {
    "category", "main category", "subcategory", "sub category", "categorization", "classification",
    "result",   "answer",        "note",        "warning",      "disclaimer",     "reason",
    "explanation", "full path",  "file name",   "directory name",
};

// The longer "the" forms must precede the shorter ones; otherwise "falls under the Finance
// category" would match "falls under " first and give "the Finance".
constexpr std::array<PhrasePattern, 8> kCategoryPhrases = {{
    {"falls under the ", " category"},
    {"falls under ", " category"},
    {"belongs to the ", " category"},
    {"belongs to ", " category"},
    {"categorized as ", ""},
    {"classified as ", ""},
    {"category is ", ""},
    {"category would be ", ""},
}};

// The text from the earliest of these phrases onward is dropped from a label. The spaces around
// the words keep them from matching inside a longer word, so "since" does not cut "Sincerely".
constexpr std::array<std::string_view, 15> kReasonPhrases = {
    " (based on", " (note",     " (since",       " - this ",     " - based on",
    " because ",  " based on ", " which ",       " since ",      " however ",
    " specifically ", " indicating ", " indicates ", " commonly ", " related to ",
};

// Where the other label begins inside a candidate. A category is cut before a subcategory label,
// and the next table does the reverse: "Taxes, category: Finance" read as a subcategory becomes
// "Taxes".
constexpr std::array<std::string_view, 8> kCategoryOtherLabelCuts = {
    ", subcategory", ", sub category", " - subcategory", " - sub category",
    "; subcategory", "; sub category", " subcategory:",  " sub category:",
};
constexpr std::array<std::string_view, 8> kSubcategoryOtherLabelCuts = {
    ", category", ", main category", " - category", " - main category",
    "; category", "; main category", " category:",  " main category:",
};

// The bare label words for the second cut in normalize_candidate_label, which finds the
// punctuation before them itself and so tolerates any spacing.
constexpr std::array<std::string_view, 3> kCategoryOtherLabelWords = {"subcategory", "sub category", "sub_category"};
constexpr std::array<std::string_view, 3> kSubcategoryOtherLabelWords = {"category", "main category", "main_category"};

bool is_label_separator(char c)
{
    switch (c) {
    case '"': case '\'': case '-': case ':': case '=': case '>': case '`':
        return true;
    default:
        return Text::is_space(c);
    }
}

// Returns text.size() when only separators are left, so the result is a valid start for substr and
// then yields an empty label. "category => Finance" is skipped up to the "F".
std::size_t skip_label_separators(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && is_label_separator(text[pos])) {
        ++pos;
    }
    return pos;
}

bool is_ascii_digit(char c)
{
    return c >= '0' && c <= '9';
}

// The key of an answer's left part: trimmed, spaces collapsed, wrapping
// punctuation stripped, lowered.
std::string label_key(std::string_view label)
{
    return Text::to_lower_copy(
        Text::strip_wrapping_punctuation(Text::collapse_spaces_copy(Text::trim(label))));
}

// Besides the exact words, a key that merely contains "categorization" or "classification" is
// reserved, so "Document classification: Finance" yields no pair.
bool is_reserved_label_key(const std::string& key)
{
    for (const auto word : kReservedLabelWords) {
        if (key == word) {
            return true;
        }
    }
    return key.find("categorization") != std::string::npos || key.find("classification") != std::string::npos;
}

// "- x", "* x", "12. x" and "3) x" lose their marker; only one marker goes.
std::string remove_list_marker(const std::string& line)
{
    // The line must not be empty, since its first character is read without a check; answer_lines
    // ensures that. The space after the marker is required, so "-5 degrees" stays whole.
    if ((line[0] == '-' || line[0] == '*') && line.size() >= 2 && Text::is_space(line[1])) {
        return Text::trim(std::string_view(line).substr(1));
    }
    std::size_t digits = 0;
    while (digits < line.size() && is_ascii_digit(line[digits])) {
        ++digits;
    }
    // For "12. Finance" digits is 2, the dot is at 2 and the space at 3, so the text after the dot
    // is kept. "3.5 inch" has no space after its dot and is left alone.
    if (digits > 0 && digits + 1 < line.size() && (line[digits] == '.' || line[digits] == ')') &&
        Text::is_space(line[digits + 1])) {
        return Text::trim(std::string_view(line).substr(digits + 1));
    }
    return line;
}

// Gives the trimmed, non-empty lines without their list markers, in order. Blank text gives an
// empty list, which split_category_subcategory handles separately.
std::vector<std::string> answer_lines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string line = Text::trim(text.substr(start, end - start));
        if (!line.empty()) {
            line = remove_list_marker(line);
            if (!line.empty()) {
                lines.push_back(std::move(line));
            }
        }
        // The step past the line break also ends the loop: after the last line end equals
        // text.size(), so start becomes one larger than the loop allows.
        start = end + 1;
    }
    return lines;
}

// The strict reading: everything before the first colon must equal a label, apart from case and
// outer spaces. An empty value counts as not found, which lets the caller go on to the relaxed
// reading.
template <std::size_t N>
std::optional<std::string> extract_labeled_value(std::string_view line, const std::array<std::string_view, N>& labels,
                                                 bool category_form)
{
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string key = Text::to_lower_copy(Text::trim(line.substr(0, colon)));
    for (const auto label : labels) {
        if (key == label) {
            std::string value =
                CategorizationResponseParser::normalize_candidate_label(line.substr(colon + 1), category_form);
            if (value.empty()) {
                return std::nullopt;
            }
            return value;
        }
    }
    return std::nullopt;
}

// The label only has to open the text, and the separators after it are optional, so "Category -
// Finance" and "Category Finance" both give "Finance". A label with nothing usable after it counts
// as not found.
std::optional<std::string> try_relaxed_label(const std::string& text, const std::string& label, bool category_form)
{
    if (!Text::starts_with_case_insensitive(text, label)) {
        return std::nullopt;
    }
    const auto rest = skip_label_separators(text, label.size());
    std::string value =
        CategorizationResponseParser::normalize_candidate_label(std::string_view(text).substr(rest), category_form);
    if (value.empty()) {
        return std::nullopt;
    }
    return value;
}

// The fallback for lines without an exact "label:" start. Wrapping punctuation is stripped first
// so that it cannot hide the label at the front.
template <std::size_t N>
std::optional<std::string> extract_relaxed_labeled_value(std::string_view line,
                                                         const std::array<std::string_view, N>& labels,
                                                         bool category_form)
{
    const std::string text = Text::strip_wrapping_punctuation(Text::collapse_spaces_copy(Text::trim(line)));
    if (text.empty()) {
        return std::nullopt;
    }
    for (const auto raw_label : labels) {
        const std::string label = Text::collapse_spaces_copy(Text::trim(raw_label));
        if (auto value = try_relaxed_label(text, label, category_form)) {
            return value;
        }
        if (label.find(' ') != std::string::npos) {
            std::string joined = label;
            for (char& c : joined) {
                if (c == ' ') {
                    c = '_';
                }
            }
            if (auto value = try_relaxed_label(text, joined, category_form)) {
                return value;
            }
        }
    }
    return std::nullopt;
}

// "... falls under the Finance category" gives "Finance".
std::string extract_category_phrase(const std::string& text)
{
    // Offsets found in the lowered copy are used on the text itself, so lowering must keep the
    // byte length.
    const std::string lowered = Text::to_lower_copy(text);
    for (const auto& pattern : kCategoryPhrases) {
        const auto found = lowered.find(pattern.prefix);
        if (found == std::string::npos) {
            continue;
        }
        const auto start = found + pattern.prefix.size();
        if (pattern.suffix.empty()) {
            if (start < text.size()) {
                return text.substr(start);
            }
            continue;
        }
        // With "It falls under the Finance category" the prefix is at 3, start is 19 and the
        // suffix is at 26, which leaves the seven characters "Finance". Without the suffix, or
        // with nothing before it, the next pattern is tried.
        const auto suffix = lowered.find(pattern.suffix, start);
        if (suffix != std::string::npos && suffix > start) {
            return text.substr(start, suffix - start);
        }
    }
    return text;
}

// Tells whether a label word of the other kind stands at pos as a whole word, followed by a space,
// ":", "=" or the end. pos may equal the length but not exceed it, because compare throws beyond
// that.
bool other_label_word_at(const std::string& lowered, std::size_t pos, bool category_form)
{
    const auto check = [&](const auto& words) {
        for (const auto word : words) {
            if (lowered.compare(pos, word.size(), word) != 0) {
                continue;
            }
            const auto end = pos + word.size();
            if (end == lowered.size() || Text::is_space(lowered[end]) || lowered[end] == ':' || lowered[end] == '=') {
                return true;
            }
        }
        return false;
    };
    return category_form ? check(kCategoryOtherLabelWords) : check(kSubcategoryOtherLabelWords);
}

// One candidate pair from the joined form "X, subcategory: Y"; nothing when
// the first pattern that counts leaves either side empty.
std::optional<std::pair<std::string, std::string>> joined_form_pair(const std::string& line)
{
    const std::string lowered = Text::to_lower_copy(line);
    for (const auto pattern : kJoinedLinePatterns) {
        const auto pos = lowered.find(pattern);
        if (pos == std::string::npos) {
            continue;
        }
        const auto end = pos + pattern.size();
        // The label word must end here; when more letters follow, this pattern is passed over and
        // the next one is tried.
        if (end != lowered.size() && !Text::is_space(lowered[end]) && lowered[end] != ':' && lowered[end] != '=') {
            continue;
        }
        std::string category =
            CategorizationResponseParser::normalize_candidate_label(std::string_view(line).substr(0, pos), true);
        auto rest = end;
        while (rest < line.size() && (line[rest] == '\t' || line[rest] == ' ' || line[rest] == ':' || line[rest] == '=')) {
            ++rest;
        }
        std::string subcategory;
        if (rest < line.size()) {
            subcategory = CategorizationResponseParser::normalize_candidate_label(std::string_view(line).substr(rest), false);
        }
        if (!category.empty() && !subcategory.empty()) {
            return std::make_pair(std::move(category), std::move(subcategory));
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Empty parts are dropped, so neighbours close up: "Finance::Taxes" split at ":" gives two parts,
// not three.
std::vector<std::string> split_parts(const std::string& line, std::string_view separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto found = line.find(separator, start);
        const auto end = found == std::string::npos ? line.size() : found;
        std::string part = Text::trim(std::string_view(line).substr(start, end - start));
        if (!part.empty()) {
            parts.push_back(std::move(part));
        }
        if (found == std::string::npos) {
            break;
        }
        start = found + separator.size();
    }
    return parts;
}

// The last acceptable "A : B" (or "A:B") of a line.
std::optional<std::pair<std::string, std::string>> separator_form_pair(const std::string& line)
{
    for (const auto separator : kSeparators) {
        const auto parts = split_parts(line, separator);
        if (parts.size() < 2) {
            continue;
        }
        // Walks from the right, so "invoice.pdf : Finance : Taxes" gives Finance and Taxes. At
        // least two parts exist here, so right starts at 1 or more and the unsigned counter stops
        // before it could wrap.
        for (std::size_t right = parts.size() - 1; right >= 1; --right) {
            std::string category = CategorizationResponseParser::normalize_candidate_label(parts[right - 1], true);
            std::string subcategory = CategorizationResponseParser::normalize_candidate_label(parts[right], false);
            // The two-byte minimum keeps a drive letter, as in "C:\Docs", from becoming a
            // category, and the letter checks reject times and numbers such as "10:30".
            if (category.size() >= 2 && !subcategory.empty() && TextEncoding::contains_letter(category) &&
                TextEncoding::contains_letter(subcategory) && !is_reserved_label_key(label_key(category))) {
                return std::make_pair(std::move(category), std::move(subcategory));
            }
        }
    }
    return std::nullopt;
}

} // namespace

// The abstention must be the whole answer, apart from case, wrapping punctuation and a code fence;
// "no_match" within a longer sentence is read as an ordinary answer.
bool CategorizationResponseParser::is_category_abstention(std::string_view text)
{
    std::string t = Text::trim(text);
    if (t.size() >= 4 && t.compare(0, 3, "```") == 0) {
        const auto first_line_end = t.find('\n');
        const auto closing = t.rfind("\n```");
        // closing must lie behind the first line break, or the length below would wrap around. For
        // a fenced NO_MATCH without a language tag the break is at 3 and closing at 12, so eight
        // characters from 4 on are taken.
        if (first_line_end != std::string::npos && closing != std::string::npos && closing > first_line_end) {
            t = Text::trim(std::string_view(t).substr(first_line_end + 1, closing - first_line_end - 1));
        }
    }
    t = Text::to_lower_copy(Text::strip_wrapping_punctuation(t));
    return t == "no_match" || t == "no match";
}

namespace {

// The text inside a fenced code block, else the trimmed text.
std::string without_code_fence(std::string_view text)
{
    std::string t = Text::trim(text);
    if (t.size() >= 4 && t.starts_with("```")) {
        // The whole opening line goes, and with it a language tag such as "json". A fence without
        // a closing line is left in place.
        const auto first = t.find('\n');
        const auto closing = t.rfind("\n```");
        if (first != std::string::npos && closing != std::string::npos && closing > first) {
            return Text::trim(std::string_view(t).substr(first + 1, closing - first - 1));
        }
    }
    return t;
}

std::size_t skip_spaces(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && Text::is_space(text[pos])) {
        ++pos;
    }
    return pos;
}

// "{" then a key (or the end of the object), or "[" then a value: a label
// in braces, as in "{Finance} : {Taxes}", is not meant as JSON.
bool starts_like_json(std::string_view t)
{
    if (t.empty() || (t.front() != '{' && t.front() != '[')) {
        return false;
    }
    const std::size_t next = skip_spaces(t, 1);
    // A lone bracket counts as JSON, so a cut-off answer reaches the parser and is reported as
    // malformed instead of being taken for a label.
    if (next == t.size()) {
        return true;
    }
    const char c = t[next];
    if (t.front() == '{') {
        return c == '"' || c == '}';
    }
    return c == '{' || c == '[' || c == '"' || c == ']' || is_ascii_digit(c);
}

// A declaration, a comment or an element with a closing tag: a label in
// angle brackets, as the answer format "<Main category> : <Subcategory>"
// shows them, is not meant as markup.
bool starts_like_markup(std::string_view t)
{
    if (t.size() < 2 || t.front() != '<') {
        return false;
    }
    if (t[1] == '?' || t[1] == '!') {
        return true;
    }
    const bool name_start = (t[1] >= 'A' && t[1] <= 'Z') || (t[1] >= 'a' && t[1] <= 'z') || t[1] == '_';
    return name_start && (t.find("</") != std::string_view::npos || t.find("/>") != std::string_view::npos);
}

} // namespace

// Malformed means that the text looked like JSON or markup but did not parse, and it carries no
// text. Read carries the extracted text, and Plain hands back the input as it came, code fence
// included.
CategorizationResponseParser::StructuredReading CategorizationResponseParser::read_structured_answer(
    std::string_view text)
{
    using Kind = StructuredReading::Kind;
    const std::string t = without_code_fence(text);
    // fromRawData does not copy, so bytes points into t; t must stay alive and unchanged while
    // bytes is in use.
    const QByteArray bytes = QByteArray::fromRawData(t.data(), static_cast<qsizetype>(t.size()));
    if (starts_like_json(t)) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        if (error.error != QJsonParseError::NoError) {
            return {Kind::Malformed, {}};
        }
        // For a JSON array object() is empty, so no category is found and the answer ends up as
        // Plain.
        const QJsonObject object = document.object();
        // Gives the first of the names whose value is a string; absent members and numbers, arrays
        // or null are passed over.
        const auto member = [&object](std::initializer_list<const char*> names) -> std::optional<std::string> {
            for (const char* name : names) {
                const QJsonValue value = object.value(QLatin1String(name));
                if (value.isString()) {
                    return value.toString().toStdString();
                }
            }
            return std::nullopt;
        };
        // Well-formed JSON of another shape is read as any other answer.
        const auto category = member({"category", "main_category", "mainCategory"});
        if (!category) {
            return {Kind::Plain, std::string(text)};
        }
        const auto subcategory = member({"subcategory", "sub_category", "subCategory"});
        // The pair is written in the "A : B" form that separator_form_pair understands: category
        // "Finance" and subcategory "Taxes" become "Finance : Taxes". Without a subcategory the
        // category stands alone.
        return {Kind::Read, subcategory ? *category + " : " + *subcategory : *category};
    }
    if (starts_like_markup(t)) {
        // Markup needs one root element; the answer's text is in it.
        const QByteArray wrapped = "<answer>" + bytes + "</answer>";
        // An XML declaration is only allowed at the very start of a document, so text that begins
        // with one is parsed without the added root.
        QXmlStreamReader reader(t.starts_with("<?") ? bytes : wrapped);
        std::string inner;
        // A parse error also makes atEnd() true, so the loop ends on broken markup and hasError()
        // below tells the two cases apart.
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isCharacters()) {
                inner += reader.text().toString().toStdString();
            } else if (reader.isEndElement() || reader.isStartElement()) {
                // Element borders become line breaks; without them two paragraphs "Category:
                // Finance" and "Subcategory: Taxes" would run together into one line and their
                // labels could not be told apart.
                inner += '\n';
            }
        }
        if (reader.hasError()) {
            return {Kind::Malformed, {}};
        }
        return {Kind::Read, Text::trim(inner)};
    }
    return {Kind::Plain, std::string(text)};
}

// Either side of the result may be empty: both for an abstention, one when the answer names only
// the other. Such pairs fail validate_labels.
std::pair<std::string, std::string> CategorizationResponseParser::split_category_subcategory(std::string_view text)
{
    if (is_category_abstention(text)) {
        return {};
    }
    const auto lines = answer_lines(text);
    if (lines.empty()) {
        return {Utils::sanitize_path_label(Text::trim(text)), std::string()};
    }

    std::string category;
    std::string subcategory;
    // The first labelled line for each side wins, and later ones do not replace it. The two sides
    // are looked for independently, so they may come in either order and on different lines.
    for (const auto& line : lines) {
        if (category.empty()) {
            auto value = extract_labeled_value(line, kCategoryLabels, true);
            if (!value) {
                value = extract_relaxed_labeled_value(line, kCategoryLabels, true);
            }
            if (value) {
                category = std::move(*value);
            }
        }
        if (subcategory.empty()) {
            auto value = extract_labeled_value(line, kSubcategoryLabels, false);
            if (!value) {
                value = extract_relaxed_labeled_value(line, kSubcategoryLabels, false);
            }
            if (value) {
                subcategory = std::move(*value);
            }
        }
    }

    // Only sides that are still empty are filled. "Category: Finance, Subcategory: Taxes" gets its
    // category in the loop above, since the strict reading sees just the first label, and its
    // subcategory here from the joined form.
    for (auto it = lines.rbegin(); it != lines.rend() && (category.empty() || subcategory.empty()); ++it) {
        auto candidate = joined_form_pair(*it);
        if (!candidate) {
            candidate = separator_form_pair(*it);
        }
        if (!candidate) {
            continue;
        }
        if (category.empty()) {
            category = std::move(candidate->first);
        }
        if (subcategory.empty()) {
            subcategory = std::move(candidate->second);
        }
    }

    // Last resort when no label or pair was found: "Finance because it lists invoices" gives
    // "Finance" with an empty subcategory. If cleaning leaves nothing, the first line is used as
    // it stands.
    if (category.empty() && subcategory.empty()) {
        category = normalize_candidate_label(lines.front(), true);
        if (category.empty()) {
            category = lines.front();
        }
    }
    return {Utils::sanitize_path_label(category), Utils::sanitize_path_label(subcategory)};
}

// Reduces a raw fragment to a bare label, possibly an empty one. category_form selects the
// sentence phrases, which apply to categories only, and which label words count as the start of
// the other label.
std::string CategorizationResponseParser::normalize_candidate_label(std::string_view text, bool category_form)
{
    std::string t = Text::strip_wrapping_punctuation(Text::collapse_spaces_copy(Text::trim(text)));
    if (t.empty()) {
        return t;
    }

    // Must come before the reason cut: in "The name indicates it falls under the Finance category"
    // the cut at " indicates " would leave "The name", while the phrase gives "Finance".
    if (category_form) {
        t = extract_category_phrase(t);
    }

    for (const auto prefix : kLabelPrefixes) {
        if (Text::starts_with_case_insensitive(t, prefix)) {
            t = Text::trim(std::string_view(t).substr(skip_label_separators(t, prefix.size())));
            break;
        }
    }

    // npos is the largest value of its type, so std::min keeps the earliest hit, whatever the
    // order of the table.
    std::size_t reason = std::string::npos;
    for (const auto phrase : kReasonPhrases) {
        reason = std::min(reason, Text::find_case_insensitive(t, phrase));
    }
    if (reason != std::string::npos) {
        t.resize(reason);
    }
    t = Text::trim(Text::strip_wrapping_punctuation(Text::collapse_spaces_copy(t)));

    // Removes trailing remarks one at a time from the right, with or without a closing
    // parenthesis, as long as they contain a letter. "Reports (2024) (draft)" becomes "Reports
    // (2024)" and stops there, because "2024" has no letter. Each pass shortens t, so the loop
    // ends.
    while (t.size() >= 2) {
        const auto open = t.rfind(" (");
        if (open == std::string::npos) {
            break;
        }
        std::string inner = Text::trim(std::string_view(t).substr(open + 2));
        if (!inner.empty() && inner.back() == ')') {
            inner.pop_back();
            inner = Text::trim(inner);
        }
        if (!TextEncoding::contains_letter(inner)) {
            break;
        }
        t = Text::trim(std::string_view(t).substr(0, open));
    }

    std::size_t cut = std::string::npos;
    const auto find_cuts = [&](const auto& cuts) {
        for (const auto pattern : cuts) {
            cut = std::min(cut, Text::find_case_insensitive(t, pattern));
        }
    };
    if (category_form) {
        find_cuts(kCategoryOtherLabelCuts);
    } else {
        find_cuts(kSubcategoryOtherLabelCuts);
    }
    if (cut != std::string::npos) {
        t.resize(cut);
    }

    // Catches spellings the fixed patterns miss through spacing or an underscore. In
    // "Finance,sub_category: Taxes" the comma is at 7 and the label word follows it, so the text
    // is cut to "Finance"; a hyphen inside an ordinary label does no harm unless such a word
    // follows.
    const std::string lowered = Text::to_lower_copy(t);
    for (std::size_t pos = 0; pos < lowered.size(); ++pos) {
        const char c = lowered[pos];
        if (c != ',' && c != '-' && c != ';') {
            continue;
        }
        auto word = pos + 1;
        while (word < lowered.size() && Text::is_space(lowered[word])) {
            ++word;
        }
        if (other_label_word_at(lowered, word, category_form)) {
            t.resize(pos);
            break;
        }
    }

    // The cuts can leave spaces or punctuation at the new end, so the label is cleaned once more.
    return Text::strip_wrapping_punctuation(Text::collapse_spaces_copy(Text::trim(t)));
}

// The checks run in a fixed order and the first failure supplies the message, which does not say
// which of the two labels failed. The labels are only judged here, not changed.
CategorizationResponseParser::ValidationResult CategorizationResponseParser::validate_labels(std::string_view category,
                                                                                             std::string_view subcategory)
{
    const auto fails = [&](auto&& check) { return check(category) || check(subcategory); };
    if (fails([](std::string_view label) { return label.empty(); })) {
        return {false, "Category or subcategory is empty"};
    }
    if (fails([](std::string_view label) { return !TextEncoding::label_within_limits(label); })) {
        return {false, "Category or subcategory exceeds max length"};
    }
    if (fails([](std::string_view label) { return !Text::contains_only_allowed_chars(label); })) {
        return {false, "Category or subcategory contains disallowed characters"};
    }
    if (fails([](std::string_view label) { return Text::looks_like_extension_label(label); })) {
        return {false, "Category or subcategory looks like a file extension"};
    }
    if (fails([](std::string_view label) { return Text::is_reserved_windows_name(label); })) {
        return {false, "Category or subcategory is a reserved name"};
    }
    if (fails([](std::string_view label) { return Text::has_leading_or_trailing_space_or_dot(label); })) {
        return {false, "Category or subcategory has leading/trailing space or dot"};
    }
    // Case is ignored, so "Finance" with "finance" is rejected as identical.
    if (Text::to_lower_copy(category) == Text::to_lower_copy(subcategory)) {
        return {false, "Category and subcategory are identical"};
    }
    return {true, std::string()};
}
