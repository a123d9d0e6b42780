#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Byte-level text rules shared by everything that turns a model's words or a
// user's edit into a folder label: the answer parser, the review naming rules
// and the move request. White space is the bytes 9 to 13 and 32; case folding
// is ASCII only, so every byte of a multi-byte UTF-8 sequence stays as it is.
class CategoryLabelText {
public:
    static bool is_space(char c);
    static char to_lower(char c);

    static std::string trim(std::string_view text);
    static std::string to_lower_copy(std::string_view text);
    // Wrapping characters (quotes, brackets, back-quotes) and white space from
    // both ends, and closing punctuation (, . : ;) from the end: "(Documents)."
    // gives "Documents". A closing bracket that closes one opened inside the
    // label stays: "Trip (2019)" keeps its brackets.
    static std::string strip_wrapping_punctuation(std::string_view text);
    // Every run of white space becomes one space; then trimmed.
    static std::string collapse_spaces_copy(std::string_view text);
    // Position of the needle's first occurrence, ASCII case-insensitive; an
    // empty needle is found at 0; npos when absent.
    static std::size_t find_case_insensitive(std::string_view haystack, std::string_view needle);
    static bool equals_case_insensitive(std::string_view a, std::string_view b);
    static bool starts_with_case_insensitive(std::string_view text, std::string_view prefix);

    // Label predicates of validation.
    static bool contains_only_allowed_chars(std::string_view label);
    static bool looks_like_extension_label(std::string_view label);
    static bool is_reserved_windows_name(std::string_view label);
    static bool has_leading_or_trailing_space_or_dot(std::string_view label);
};
