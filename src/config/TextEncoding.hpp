#pragma once

#include <optional>
#include <string>
#include <string_view>

// How the program reads numbers and judges labels in UTF-8 text.
class TextEncoding {
public:
    // A finite number in the classic locale, blanks allowed around it, nothing else.
    static std::optional<double> parse_number(std::string_view text);
    // A decimal integer read the way the standard text-to-integer conversion
    // reads it: leading ASCII blanks skipped, an optional sign, digits, and
    // whatever follows the digits ignored ("30s" reads as 30). Empty without a
    // digit or outside 32 bits; the reason then goes to *error when given.
    static std::optional<int> parse_leading_int(std::string_view text, std::string* error = nullptr);
    static bool contains_letter(std::string_view utf8);
    // A category or folder label: valid UTF-8, at most 255 bytes and 80 grapheme clusters.
    static bool label_within_limits(std::string_view utf8);
    // A place name as a piece of a file name: "New York, NY" gives "new_york_ny".
    static std::string place_slug(std::string_view utf8);
    // Space, tab, line feed, vertical tab, form feed or carriage return.
    static bool is_ascii_space(char c);
    // Every byte below 0x80 (an empty text too).
    static bool is_ascii(std::string_view text);
    // A byte that continues a UTF-8 sequence (10xxxxxx): never the first byte
    // of a character, so a cut before it splits one.
    static bool is_utf8_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
    // The text without ASCII white space at either end.
    static std::string_view trim_ascii_view(std::string_view text);
    static std::string trim_ascii(std::string_view text);
    // Every run of ASCII white space becomes one space; none at either end.
    static std::string collapse_ascii_spaces(std::string_view text);
    // A-Z become a-z; every other byte stays as it is.
    static char to_lower_ascii(char c);
    static std::string to_lower_ascii(std::string_view text);

    static constexpr std::size_t kMaxLabelBytes = 255;
    static constexpr int kMaxLabelGraphemes = 80;
};
