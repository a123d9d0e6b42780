/*
 * Scores a path by comparing strings: path, root folders and folder names are brought to lower
 * case first, then compared by prefix or by element. Root variables give 100, folder names 70, and
 * the higher score wins when both match.
 */
#include "storage/CloudPathMatch.hpp"

#include "config/Utils.hpp"

#include <exception>
#include <string_view>

namespace {

void lower_ascii(std::string& text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
}

std::string normalize_path_for_detection(const std::string& text)
{
    if (text.empty()) return {};
    std::string result;
    try {
        // Resolves "." and ".." in the text alone; with the trailing separators dropped and the
        // letters lowered, "/home/a/../Sync/" ends up as "/home/sync".
        result = Utils::path_to_utf8(Utils::utf8_to_path(text).lexically_normal());
        while (result.size() > 1 && (result.back() == '/' || result.back() == '\\')) result.pop_back();
    } catch (const std::exception&) {
        // Text that cannot be converted is still matched, just lowered and otherwise as given.
        result = text;
    }
    lower_ascii(result);
    return result;
}

bool is_boundary(char c)
{
    switch (c) {
    case ' ':
    case '(':
    case ')':
    case '-':
    case '/':
    case '[':
    case '\\':
    case ']':
    case '_':
        return true;
    default:
        return false;
    }
}

// The character after the root must be a separator: "/data/sync" holds "/data/sync/a" but not
// "/data/sync2".
bool lies_under(const std::string& path, const std::string& root)
{
    if (root.empty()) return false;
    if (path == root) return true;
    return path.size() > root.size() && path.compare(0, root.size(), root) == 0
           && (path[root.size()] == '/' || path[root.size()] == '\\');
}

bool contains_element(const std::string& path, const std::string& name)
{
    // Goes on after a hit inside a longer word: for "box" in "mybox/box" the hit at 2 follows "y"
    // and fails, the one at 6 passes.
    for (std::size_t at = path.find(name); at != std::string::npos; at = path.find(name, at + 1)) {
        const bool starts = at == 0 || is_boundary(path[at - 1]);
        const std::size_t end = at + name.size();
        const bool ends = end == path.size() || is_boundary(path[end]);
        if (starts && ends) return true;
    }
    return false;
}

} // namespace

CloudPathMatch detect_cloud_path_match(const std::string& path, const std::vector<std::string>& folder_names,
                                       const std::vector<std::string>& root_variables)
{
    CloudPathMatch match;
    const std::string normalized = normalize_path_for_detection(path);
    if (normalized.empty()) return match;

    for (const auto& variable : root_variables) {
        const auto value = Utils::getenv_utf8(variable.c_str());
        if (!value || value->empty()) continue;
        if (lies_under(normalized, normalize_path_for_detection(*value))) {
            match.matched = true;
            match.score = 100;
        }
    }
    for (const auto& folder_name : folder_names) {
        // An empty name would be found at 0 and match every path that starts with a separator.
        if (folder_name.empty()) continue;
        std::string name = folder_name;
        lower_ascii(name);
        if (contains_element(normalized, name)) {
            match.matched = true;
            if (match.score < 70) match.score = 70;
        }
    }
    return match;
}
