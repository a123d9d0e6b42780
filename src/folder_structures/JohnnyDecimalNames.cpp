/*
 * Splits folder paths into segments and brings labels into a form in which they can be compared.
 */
#include "folder_structures/JohnnyDecimalNames.hpp"

#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"

namespace {

bool is_separator(char c)
{
    return c == '/' || c == '\\';
}

} // namespace

// Skips trailing separators first, so "a/b/" gives "b"; an empty path or one of separators alone
// gives an empty string.
std::string JohnnyDecimalNames::basename(std::string_view path)
{
    std::size_t end = path.size();
    while (end > 0 && is_separator(path[end - 1])) {
        --end;
    }
    std::size_t start = end;
    while (start > 0 && !is_separator(path[start - 1])) {
        --start;
    }
    return std::string(path.substr(start, end - start));
}

std::vector<std::string> JohnnyDecimalNames::split_path(std::string_view path)
{
    std::vector<std::string> segments;
    std::string current;
    for (const char c : path) {
        if (is_separator(c)) {
            if (!current.empty()) {
                segments.push_back(std::move(current));
            }
            // A moved-from string has an unspecified value, so it is cleared before reuse.
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) {
        segments.push_back(std::move(current));
    }
    return segments;
}

std::string JohnnyDecimalNames::normalized_label(std::string_view label)
{
    return TextEncoding::to_lower_ascii(Utils::sanitize_path_label(std::string(label)));
}
