#include "content/DocumentFileRoutines.hpp"

#include "config/Utils.hpp"

#include <algorithm>
#include <fstream>

namespace {

bool is_ascii_space(unsigned char c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20;
}

} // namespace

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
        if (is_ascii_space(static_cast<unsigned char>(c))) {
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
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && is_ascii_space(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && is_ascii_space(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

QString DocumentFileRoutines::path_to_qstring(const std::filesystem::path& path)
{
    return QString::fromUtf8(Utils::path_to_utf8(path));
}
