/*
 * Reads bounded file prefixes and tidies ASCII whitespace for document analysis, leaving the work
 * on single characters and paths to the shared text helpers.
 */
#include "content/DocumentFileRoutines.hpp"

#include "config/RegularFile.hpp"
#include "config/TextConversions.hpp"
#include "config/TextEncoding.hpp"

#include <algorithm>

std::string DocumentFileRoutines::read_file_prefix(const std::filesystem::path& path, std::size_t byte_limit)
{
    const RegularFile file = RegularFile::open(path);
    std::string bytes = file.read_at(0, byte_limit);
    // The limit applies before the NUL bytes go, so the result can be shorter than byte_limit even
    // for a longer file.
    bytes.erase(std::remove(bytes.begin(), bytes.end(), '\0'), bytes.end());
    return bytes;
}

std::string DocumentFileRoutines::collapse_whitespace(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    bool previous_space = false;
    for (const char c : text) {
        if (TextEncoding::is_ascii_space(c)) {
            if (!previous_space) out.push_back(' ');
            previous_space = true;
        } else {
            out.push_back(c);
            previous_space = false;
        }
    }
    // After the loop each end holds at most one space, which goes here: " a \t\n b " becomes "a
    // b".
    return trim_copy(out);
}

std::string DocumentFileRoutines::trim_copy(const std::string& text)
{
    return TextEncoding::trim_ascii(text);
}

QString DocumentFileRoutines::path_to_qstring(const std::filesystem::path& path)
{
    return text_conversions::qpath(path);
}
