/*
 * Supplies the text helpers and name tests for category labels. Trimming, lowering and space
 * folding are passed on to TextEncoding; stripping of wrapping, case-insensitive matching and the
 * checks of a label as a folder name are done here. The work is done byte by byte, and only
 * contains_only_allowed_chars decodes text beyond ASCII. The functions share no state and leave
 * their input unchanged.
 */
#include "categorize/CategoryLabelText.hpp"

#include "config/UnicodeText.hpp"

#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"

#include <array>

namespace {

bool is_wrapping_char(char c)
{
    switch (c) {
    case '"': case '\'': case '(': case ')': case '<': case '>':
    case '[': case ']': case '`': case '{': case '}':
        return true;
    default:
        return false;
    }
}

// Quotes and other characters without a distinct opening partner give '\0', which the caller reads
// as "cannot close anything".
char opening_bracket_for(char c)
{
    switch (c) {
    case ')': return '(';
    case ']': return '[';
    case '}': return '{';
    case '>': return '<';
    default: return '\0';
    }
}

// A closing bracket that closes a bracket opened inside the text belongs to
// the label ("Trip (2019)"), not to its wrapping.
bool closes_inner_bracket(std::string_view text, char closing)
{
    const char opening = opening_bracket_for(closing);
    if (opening == '\0') {
        return false;
    }
    // A closing bracket with no open partner is skipped instead of taking the depth below zero,
    // where it would cancel a later opening one.
    int depth = 0;
    for (const char c : text) {
        if (c == opening) {
            ++depth;
        } else if (c == closing && depth > 0) {
            --depth;
        }
    }
    return depth > 0;
}

bool is_closing_punctuation(char c)
{
    return c == ',' || c == '.' || c == ':' || c == ';';
}

bool is_ascii_letter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

bool CategoryLabelText::is_space(char c)
{
    return TextEncoding::is_ascii_space(c);
}

char CategoryLabelText::to_lower(char c)
{
    return TextEncoding::to_lower_ascii(c);
}

std::string CategoryLabelText::trim(std::string_view text)
{
    return TextEncoding::trim_ascii(text);
}

std::string CategoryLabelText::to_lower_copy(std::string_view text)
{
    return TextEncoding::to_lower_ascii(text);
}

std::string CategoryLabelText::strip_wrapping_punctuation(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    // Commas, dots, colons and semicolons are not stripped at the front, so ".config" keeps its
    // dot.
    while (begin < end && (is_space(text[begin]) || is_wrapping_char(text[begin]))) {
        ++begin;
    }
    while (end > begin) {
        const char c = text[end - 1];
        if (!is_space(c) && !is_wrapping_char(c) && !is_closing_punctuation(c)) {
            break;
        }
        // Looks at the text before this bracket. "(Trip (2019))." first loses its opening bracket
        // and the dot. The last ")" then follows "Trip (2019)", where nothing is open, and goes;
        // the next follows "Trip (2019", with one open, and stays. The result is "Trip (2019)".
        if (closes_inner_bracket(text.substr(begin, end - 1 - begin), c)) {
            break;
        }
        --end;
    }
    return std::string(text.substr(begin, end - begin));
}

std::string CategoryLabelText::collapse_spaces_copy(std::string_view text)
{
    return TextEncoding::collapse_ascii_spaces(text);
}

std::size_t CategoryLabelText::find_case_insensitive(std::string_view haystack, std::string_view needle)
{
    // An empty needle is found at the start, even in an empty haystack.
    if (needle.empty()) {
        return 0;
    }
    if (needle.size() > haystack.size()) {
        return std::string_view::npos;
    }
    for (std::size_t pos = 0; pos + needle.size() <= haystack.size(); ++pos) {
        std::size_t i = 0;
        while (i < needle.size() && to_lower(haystack[pos + i]) == to_lower(needle[i])) {
            ++i;
        }
        if (i == needle.size()) {
            return pos;
        }
    }
    return std::string_view::npos;
}

bool CategoryLabelText::equals_case_insensitive(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (to_lower(a[i]) != to_lower(b[i])) {
            return false;
        }
    }
    return true;
}

bool CategoryLabelText::starts_with_case_insensitive(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && equals_case_insensitive(text.substr(0, prefix.size()), prefix);
}

bool CategoryLabelText::contains_only_allowed_chars(std::string_view label)
{
    // These two names stand for the current and the parent directory, so they cannot name a
    // folder.
    if (label == "." || label == "..") {
        return false;
    }
    bool beyond_ascii = false;
    for (const char c : label) {
        // Where char is signed, bytes from 0x80 up are negative and would fail the control
        // character test without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127 || Utils::is_reserved_in_names(c)) {
            return false;
        }
        // Remembered so that plain ASCII labels skip the decoding below.
        beyond_ascii = beyond_ascii || byte >= 0x80;
    }
    // A label must show what it is: no character that shows nothing or
    // reorders the text around it.
    return !beyond_ascii || !UnicodeText::holds_hidden_characters(UnicodeText::decode_lossy(label));
}

bool CategoryLabelText::looks_like_extension_label(std::string_view label)
{
    // The npos test has to come first, since npos + 1 wraps to 0. A dot at the very end has no
    // extension after it.
    const auto dot = label.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == label.size()) {
        return false;
    }
    const auto extension = label.substr(dot + 1);
    // Up to five ASCII letters count, whether or not such a file type exists: "report.xlsx" and
    // "Node.js" match, "song.mp3" does not because of its digit.
    if (extension.size() > 5) {
        return false;
    }
    for (const char c : extension) {
        if (!is_ascii_letter(c)) {
            return false;
        }
    }
    return true;
}

// Windows reserves device names with an extension as well, so only the part before the first dot
// counts: "NUL.tar.gz" is reserved, "console" is not.
bool CategoryLabelText::is_reserved_windows_name(std::string_view label)
{
    static constexpr std::array<std::string_view, 22> kReservedNames = {
        "con",  "prn",  "aux",  "nul",  "com1", "com2", "com3", "com4", "com5", "com6", "com7",
        "com8", "com9", "lpt1", "lpt2", "lpt3", "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9",
    };
    // Every reserved name is three or four letters before any dot, and
    // lowering keeps the length.
    const std::string_view raw_stem = label.substr(0, label.find('.'));
    if (raw_stem.size() < 3 || raw_stem.size() > 4) {
        return false;
    }
    const std::string lowered = to_lower_copy(raw_stem);
    const std::string_view stem = lowered;
    for (const auto name : kReservedNames) {
        if (stem == name) {
            return true;
        }
    }
    return false;
}

bool CategoryLabelText::has_leading_or_trailing_space_or_dot(std::string_view label)
{
    // front() and back() are undefined on an empty view, so this test must stay ahead of them.
    if (label.empty()) {
        return false;
    }
    const auto edge = [](char c) { return is_space(c) || c == '.'; };
    return edge(label.front()) || edge(label.back());
}
