/*
 * Parses, orders and prints dotted versions with an optional tag. Parsing splits the text into a
 * run of digits and dots and a tag, and comparison looks at numbers first and tags only on a tie.
 * The tag keeps its spelling for display and is lower-cased only while comparing.
 */
#include "config/Version.hpp"

#include "config/TextEncoding.hpp"

#include <algorithm>
#include <sstream>
#include <stdexcept>

// The extern declaration in the header gives this constant external linkage; a namespace-scope
// const is otherwise private to its source file.
const Version APP_VERSION{{2, 1, 2}, ""};

namespace {

std::string normalized_tag(const std::string& tag)
{
    return TextEncoding::to_lower_ascii(TextEncoding::trim_ascii(tag));
}

} // namespace

Version::Version(std::initializer_list<int> components, std::string prerelease)
    : components_(components)
    , prerelease_(TextEncoding::trim_ascii(prerelease))
{
}

Version::Version(std::vector<int> components, std::string prerelease)
    : components_(std::move(components))
    , prerelease_(TextEncoding::trim_ascii(prerelease))
{
}

// "2.1-rc1" splits after "2.1"; the leading dash is dropped from the rest, leaving components 2
// and 1 and the tag "rc1". Blank text yields 0.0.0, while text that starts with another character
// throws.
Version Version::parse(const std::string& text)
{
    const std::string trimmed = TextEncoding::trim_ascii(text);
    if (trimmed.empty()) {
        return Version({0, 0, 0});
    }
    std::size_t run = 0;
    while (run < trimmed.size() && ((trimmed[run] >= '0' && trimmed[run] <= '9') || trimmed[run] == '.')) {
        ++run;
    }
    if (run == 0) {
        throw std::runtime_error("Invalid version string: " + text);
    }
    std::string tag = TextEncoding::trim_ascii(trimmed.substr(run));
    while (!tag.empty() && tag.front() == '-') {
        tag = TextEncoding::trim_ascii(tag.substr(1));
    }

    std::vector<int> components;
    std::istringstream pieces(trimmed.substr(0, run));
    std::string piece;
    while (std::getline(pieces, piece, '.')) {
        // An empty piece comes from a leading or doubled dot, as in "1..2". A single trailing dot
        // produces no piece, so "1." parses as 1.
        if (piece.empty()) {
            throw std::runtime_error("Invalid version string: " + text);
        }
        components.push_back(std::stoi(piece)); // out_of_range passes to the caller
    }
    return Version(std::move(components), std::move(tag));
}

int Version::compare(const Version& other) const
{
    const std::size_t length = std::max(components_.size(), other.components_.size());
    for (std::size_t i = 0; i < length; ++i) {
        // Missing components count as 0, so 2.1 equals 2.1.0.
        const int mine = i < components_.size() ? components_[i] : 0;
        const int theirs = i < other.components_.size() ? other.components_[i] : 0;
        if (mine != theirs) {
            return mine > theirs ? 1 : -1;
        }
    }
    const std::string a = normalized_tag(prerelease_);
    const std::string b = normalized_tag(other.prerelease_);
    if (a.empty() && b.empty()) return 0;
    // With equal numbers, the side without a tag is the release and ranks higher.
    if (a.empty()) return 1;
    if (b.empty()) return -1;
    const int c = a.compare(b);
    return c == 0 ? 0 : (c > 0 ? 1 : -1);
}

std::string Version::to_numeric_string() const
{
    if (components_.empty()) {
        return "0";
    }
    std::string result;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (i > 0) result += '.';
        result += std::to_string(components_[i]);
    }
    return result;
}

std::string Version::to_string() const
{
    std::string result = to_numeric_string();
    if (!prerelease_.empty()) {
        result += ' ';
        result += prerelease_;
    }
    return result;
}
