#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// Byte-level text helpers shared by the folder tree catalog, its semantic
// matching and the folder naming conventions. All texts are UTF-8 byte
// strings; only ASCII bytes are ever interpreted.
class FolderPathText {
public:
    // ASCII whitespace: space, tab, line feed, vertical tab, form feed, carriage return.
    static bool is_ascii_space(unsigned char byte);
    static bool is_ascii_digit(unsigned char byte);
    static bool is_ascii_alnum(unsigned char byte);
    static std::string to_lower_ascii(std::string_view text);

    // ASCII whitespace removed at both ends, then one pair of matching quotes
    // (double or single) dropped, then trimmed again.
    static std::string unquote(std::string_view text);
    // Backslashes become "/", doubled "/" collapse, leading and trailing "/" go.
    static std::string normalize_separators(std::string_view text);
    // Splits at every "/", keeping empty segments; "" gives one empty segment.
    static std::vector<std::string> split_path(std::string_view text);
    // "con", "prn", "aux", "nul", "com1".."com9", "lpt1".."lpt9", compared
    // case-insensitively on the part before the first ".".
    static bool is_reserved_windows_name(std::string_view segment);

    // The distinct lowercase ASCII words (letters and digits) of at least two
    // bytes; every other byte, non-ASCII bytes included, separates words.
    static std::unordered_set<std::string> tokenize(std::string_view text);
};
