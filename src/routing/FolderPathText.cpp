/*
 * Implements the byte-level text steps for folder names and paths. ASCII bytes are the only ones
 * examined or changed, so multi-byte UTF-8 characters pass through whole, except in tokenize,
 * where they act as separators.
 */
#include "routing/FolderPathText.hpp"

#include "config/TextEncoding.hpp"

#include <array>

bool FolderPathText::is_ascii_space(unsigned char byte)
{
    return TextEncoding::is_ascii_space(static_cast<char>(byte));
}

bool FolderPathText::is_ascii_digit(unsigned char byte)
{
    return byte >= '0' && byte <= '9';
}

bool FolderPathText::is_ascii_alnum(unsigned char byte)
{
    return is_ascii_digit(byte) || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

std::string FolderPathText::to_lower_ascii(std::string_view text)
{
    return TextEncoding::to_lower_ascii(text);
}

std::string FolderPathText::unquote(std::string_view text)
{
    std::string_view trimmed = TextEncoding::trim_ascii_view(text);
    // A lone quote character is both first and last; without the size check it would count as a
    // pair and the inner length would wrap around.
    if (trimmed.size() >= 2) {
        const char first = trimmed.front();
        if ((first == '"' || first == '\'') && trimmed.back() == first) {
            trimmed = TextEncoding::trim_ascii_view(trimmed.substr(1, trimmed.size() - 2));
        }
    }
    return std::string(trimmed);
}

std::string FolderPathText::normalize_separators(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const char mapped = ch == '\\' ? '/' : ch;
        // Looks at the last byte written rather than the last one read, so mixed runs collapse as
        // well: "\a\/b/" becomes "/a/b/" here and "a/b" after the ends are cut.
        if (mapped == '/' && !out.empty() && out.back() == '/') {
            continue;
        }
        out.push_back(mapped);
    }
    std::size_t begin = 0;
    while (begin < out.size() && out[begin] == '/') {
        ++begin;
    }
    std::size_t end = out.size();
    // Stopping at begin keeps a text made only of slashes from running below it; the result is
    // then empty.
    while (end > begin && out[end - 1] == '/') {
        --end;
    }
    return out.substr(begin, end - begin);
}

std::vector<std::string> FolderPathText::split_path(std::string_view text)
{
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = text.find('/', start);
        if (slash == std::string_view::npos) {
            segments.emplace_back(text.substr(start));
            break;
        }
        segments.emplace_back(text.substr(start, slash - start));
        start = slash + 1;
    }
    return segments;
}

bool FolderPathText::is_reserved_windows_name(std::string_view segment)
{
    static const std::array<std::string_view, 22> kReserved = {
        "con", "prn", "aux", "nul",
        "com1", "com2", "com3", "com4", "com5", "com6", "com7", "com8", "com9",
        "lpt1", "lpt2", "lpt3", "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9"};
    // Without a dot, find gives npos and substr keeps the whole segment. "CON.txt" is compared as
    // "con", "console" as itself and so does not match.
    const std::string lowered = to_lower_ascii(segment.substr(0, segment.find('.')));
    for (const std::string_view name : kReserved) {
        if (lowered == name) {
            return true;
        }
    }
    return false;
}

std::unordered_set<std::string> FolderPathText::tokenize(std::string_view text)
{
    std::unordered_set<std::string> tokens;
    std::string word;
    // Ends the current word. "HR-2024 a" yields "hr" and "2024"; the single "a" is dropped.
    auto flush = [&]() {
        if (word.size() >= 2) {
            tokens.insert(word);
        }
        word.clear();
    };
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (is_ascii_alnum(byte)) {
            word.push_back(byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : ch);
        } else {
            flush();
        }
    }
    // The last word has no separator after it, so it must be flushed here.
    flush();
    return tokens;
}
