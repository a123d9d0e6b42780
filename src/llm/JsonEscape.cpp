#include "llm/JsonEscape.hpp"

#include "config/UnicodeText.hpp"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// Whether any byte of word is zero (exact for the word as a whole).
constexpr std::uint64_t has_zero_byte(std::uint64_t word)
{
    return (word - kOnes) & ~word & kHighBits;
}

std::uint64_t load_word(const char* bytes)
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// The bytes of word that need an escape (a control character, a quotation
// mark or a backslash; bytes of 0x80 and above never do), each marked by its
// high bit. Marks above the first true one may be false, so only the lowest
// is to be trusted.
std::uint64_t escape_marks(std::uint64_t word)
{
    const std::uint64_t below_space = (word - kOnes * 0x20) & ~word & kHighBits;
    return below_space | has_zero_byte(word ^ (kOnes * '"')) | has_zero_byte(word ^ (kOnes * '\\'));
}

bool needs_escape(char c)
{
    return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\';
}

// The position of the first byte from start on that needs an escape, or size.
std::size_t next_escape(const char* data, std::size_t size, std::size_t start)
{
    std::size_t i = start;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 8 <= size; i += 8) {
            if (const std::uint64_t marks = escape_marks(load_word(data + i)); marks != 0) {
                return i + static_cast<std::size_t>(std::countr_zero(marks)) / 8;
            }
        }
    }
    while (i < size && !needs_escape(data[i])) {
        ++i;
    }
    return i;
}

bool is_ascii(std::string_view text)
{
    std::size_t i = 0;
    std::uint64_t high = 0;
    for (; i + 8 <= text.size(); i += 8) {
        high |= load_word(text.data() + i);
    }
    for (; i < text.size(); ++i) {
        high |= static_cast<unsigned char>(text[i]);
    }
    return (high & kHighBits) == 0;
}

// Appends the escaped form of valid UTF-8 text: the runs that need no escape
// (found eight bytes at a time, since prompts are long and escapes rare) are
// copied whole.
void append_escaped(std::string& out, std::string_view text)
{
    const char* data = text.data();
    const std::size_t size = text.size();
    std::size_t run = 0;
    for (std::size_t i = next_escape(data, size, 0); i < size; i = next_escape(data, size, run)) {
        out.append(data + run, i - run);
        run = i + 1;
        const char c = data[i];
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default: {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += buffer;
        }
        }
    }
    out.append(data + run, size - run);
}

// Plain ASCII is valid UTF-8 as it stands; anything else is checked (and
// mended) first.
template <typename Append>
void with_valid_utf8(std::string_view text, Append&& append)
{
    if (is_ascii(text)) {
        append(text);
        return;
    }
    const auto valid = UnicodeText::make_valid_utf8(text);
    append(std::string_view(valid));
}

} // namespace

std::string JsonEscape::escape(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size() + 16);
    with_valid_utf8(text, [&](std::string_view valid) { append_escaped(escaped, valid); });
    return escaped;
}

std::string JsonEscape::quoted(std::string_view text)
{
    std::string literal;
    literal.reserve(text.size() + 18);
    append_quoted(literal, text);
    return literal;
}

void JsonEscape::append_quoted(std::string& out, std::string_view text)
{
    with_valid_utf8(text, [&](std::string_view valid) {
        out.push_back('"');
        append_escaped(out, valid);
        out.push_back('"');
    });
}
