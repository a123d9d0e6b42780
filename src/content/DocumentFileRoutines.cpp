#include "content/DocumentFileRoutines.hpp"

#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"

#include <algorithm>
#include <fstream>

std::string DocumentFileRoutines::read_file_prefix(const std::filesystem::path& path, std::size_t byte_limit)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::string bytes(byte_limit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(byte_limit));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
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
    return trim_copy(out);
}

std::string DocumentFileRoutines::trim_copy(const std::string& text)
{
    return TextEncoding::trim_ascii(text);
}

QString DocumentFileRoutines::path_to_qstring(const std::filesystem::path& path)
{
    return QString::fromUtf8(Utils::path_to_utf8(path));
}
