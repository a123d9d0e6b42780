/*
 * Works on UTF-8 text at two levels. The ASCII helpers and number readers go by fixed ASCII or
 * classic-locale rules, so the process locale has no say and the bytes of longer characters are
 * left alone. The letter test, the label limits and the slug need whole characters: they decode
 * strictly first, except for a short ASCII label, and answer false or an empty string for invalid
 * UTF-8.
 */
#include "config/TextEncoding.hpp"

#include "config/UnicodeText.hpp"

#include <QChar>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <climits>
#include <cmath>
#include <locale>
#include <sstream>

namespace {

// Walks the code points of a UTF-16 string.
template <typename Fn>
void for_each_code_point(const QString& text, Fn&& fn)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t cp = text.at(i).unicode();
        // A pair of surrogates is passed on as one code point and takes two steps of i; a
        // surrogate without its partner is passed on as it is.
        if (QChar::isHighSurrogate(cp) && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        fn(cp);
    }
}

bool is_ascii_letter(char32_t cp)
{
    return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
}

} // namespace

bool TextEncoding::is_ascii_space(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool TextEncoding::is_ascii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::optional<int> TextEncoding::parse_leading_int(std::string_view text, std::string* error)
{
    std::size_t i = 0;
    while (i < text.size() && is_ascii_space(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t digits_start = i;
    long long value = 0;
    bool overflow = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        if (!overflow) {
            value = value * 10 + (text[i] - '0');
            // One more than INT_MAX is let through because the sign is applied later:
            // "-2147483648" must still read. Past that the digits are skipped without being added,
            // so value itself can't overflow however long the number is.
            if (value > static_cast<long long>(INT_MAX) + 1) {
                overflow = true;
            }
        }
        ++i;
    }
    // Reached for an empty text, for blanks alone, for "-" and for "abc".
    if (i == digits_start) {
        if (error) *error = "no digits to read";
        return std::nullopt;
    }
    if (negative) {
        value = -value;
    }
    // 2147483648 without a minus passes the check in the loop and is refused here.
    if (overflow || value > INT_MAX || value < INT_MIN) {
        if (error) *error = "value out of range";
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// The result points into the caller's text and is valid only as long as that text is.
std::string_view TextEncoding::trim_ascii_view(std::string_view text)
{
    while (!text.empty() && is_ascii_space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && is_ascii_space(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string TextEncoding::trim_ascii(std::string_view text)
{
    return std::string(trim_ascii_view(text));
}

std::string TextEncoding::collapse_ascii_spaces(std::string_view text)
{
    std::string collapsed;
    collapsed.reserve(text.size());
    bool in_space = false;
    for (const char c : text) {
        if (is_ascii_space(c)) {
            in_space = true;
            continue;
        }
        // The space is written only once a further character follows, so a run at the end leaves
        // nothing, and one at the start is dropped because collapsed is still empty: "  a \t b "
        // becomes "a b".
        if (in_space && !collapsed.empty()) {
            collapsed.push_back(' ');
        }
        in_space = false;
        collapsed.push_back(c);
    }
    return collapsed;
}

char TextEncoding::to_lower_ascii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string TextEncoding::to_lower_ascii(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered) {
        c = to_lower_ascii(c);
    }
    return lowered;
}

std::optional<double> TextEncoding::parse_number(std::string_view text)
{
    std::istringstream stream{std::string(text)};
    // Without this the stream takes the global locale, where the decimal sign may be a comma.
    stream.imbue(std::locale::classic());
    double value = 0.0;
    stream >> value;
    if (stream.fail() || !std::isfinite(value)) {
        return std::nullopt;
    }
    // Skipping blanks up to the end sets the end-of-file state, so "12 " is accepted and "12x" is
    // not. Only eof() is asked, since std::ws may set the fail state when the number already ended
    // the text.
    stream >> std::ws;
    if (!stream.eof()) {
        return std::nullopt;
    }
    return value;
}

bool TextEncoding::contains_letter(std::string_view utf8)
{
    const auto text = UnicodeText::decode_strict(utf8);
    if (!text) {
        return false;
    }
    bool found = false;
    for_each_code_point(*text, [&found](char32_t cp) {
        if (is_ascii_letter(cp) || (cp > 127 && QChar::isLetter(cp))) {
            found = true;
        }
    });
    return found;
}

bool TextEncoding::label_within_limits(std::string_view utf8)
{
    // ASCII text is valid, and has no more clusters than bytes: a short one
    // needs no look at its clusters (a batch checks its labels per entry).
    if (utf8.size() <= static_cast<std::size_t>(kMaxLabelGraphemes) && is_ascii(utf8)) {
        return true;
    }
    const auto text = UnicodeText::decode_strict(utf8);
    if (!text) {
        return false;
    }
    if (utf8.size() > kMaxLabelBytes) {
        return false;
    }
    if (text->isEmpty()) {
        return true;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, *text);
    int clusters = 0;
    // The finder starts at position 0, so each boundary it reaches closes one cluster. Both limits
    // are needed: 85 characters of three bytes fit the 255 bytes but stop at the 81st cluster,
    // while 64 of four bytes make 256 bytes and are refused before this.
    while (finder.toNextBoundary() != -1) {
        if (++clusters > kMaxLabelGraphemes) {
            return false;
        }
        if (finder.position() >= text->size()) {
            break;
        }
    }
    return true;
}

std::string TextEncoding::place_slug(std::string_view utf8)
{
    const auto decoded = UnicodeText::decode_strict(utf8);
    if (!decoded) {
        return {};
    }
    // Composing first gives one slug for a name whether its accented letters come as one code
    // point or as letter and accent.
    const QString slug = UnicodeText::slug_words(decoded->normalized(QString::NormalizationForm_C)).join(QLatin1Char('_'));
    return UnicodeText::to_utf8(slug);
}
