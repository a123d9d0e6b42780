#include "config/JsonObjectLayout.hpp"

#include <array>
#include <cstring>
#include <string_view>

namespace {

// The bytes that open or close a string, an object or an array.
constexpr std::array<bool, 256> kStructural = [] {
    std::array<bool, 256> table{};
    for (const unsigned char c : {'"', '{', '}', '[', ']'}) {
        table[c] = true;
    }
    return table;
}();

class Scanner {
public:
    Scanner(const QByteArray& text, qsizetype at, qsizetype end) : text_(text.constData()), at_(at), end_(end) {}

    qsizetype at() const { return at_; }
    bool done() const { return at_ == end_; }

    bool take(char c)
    {
        if (at_ < end_ && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    void skip_space()
    {
        while (at_ < end_ && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t')) {
            ++at_;
        }
    }

    // A quote ends the string unless an odd run of backslashes comes
    // before it (each pair is one escaped backslash), the same as reading
    // escape after escape; the quotes are found by memchr, a plan's entries
    // being mostly long strings.
    bool skip_string()
    {
        if (!take('"')) {
            return false;
        }
        const qsizetype content = at_;
        while (at_ < end_) {
            const void* found = std::memchr(text_ + at_, '"', static_cast<std::size_t>(end_ - at_));
            if (found == nullptr) {
                at_ = end_;
                return false;
            }
            const qsizetype quote = static_cast<const char*>(found) - text_;
            qsizetype backslashes = 0;
            while (quote - backslashes > content && text_[quote - backslashes - 1] == '\\') {
                ++backslashes;
            }
            at_ = quote + 1;
            if (backslashes % 2 == 0) {
                return true;
            }
        }
        return false;
    }

    // A value of any kind, never empty.
    bool skip_value()
    {
        const qsizetype begin = at_;
        if (at_ >= end_) {
            return false;
        }
        if (text_[at_] == '"') {
            return skip_string();
        }
        if (text_[at_] != '{' && text_[at_] != '[') {
            while (at_ < end_ && std::string_view(",:}] \n\r\t").find(text_[at_]) == std::string_view::npos) {
                ++at_;
            }
            return at_ > begin;
        }
        int depth = 0;
        while (at_ < end_) {
            // Between the strings of an indented document lie mostly
            // spaces, numbers and commas: passed over by a table look-up
            // each instead of a comparison with every structural byte.
            while (at_ < end_ && !kStructural[static_cast<unsigned char>(text_[at_])]) {
                ++at_;
            }
            if (at_ == end_) {
                break;
            }
            const char c = text_[at_];
            if (c == '"') {
                if (!skip_string()) {
                    return false;
                }
                continue;
            }
            ++at_;
            if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return true;
            }
        }
        return false;
    }

private:
    const char* text_;
    qsizetype at_;
    qsizetype end_;
};

} // namespace

std::optional<std::vector<JsonObjectLayout::Member>> JsonObjectLayout::members(const QByteArray& text)
{
    Scanner scan(text, 0, text.size());
    std::vector<Member> members;
    scan.skip_space();
    if (!scan.take('{')) {
        return std::nullopt;
    }
    scan.skip_space();
    if (!scan.take('}')) {
        for (;;) {
            Member member;
            member.key.begin = scan.at();
            if (!scan.skip_string()) {
                return std::nullopt;
            }
            member.key.end = scan.at();
            scan.skip_space();
            if (!scan.take(':')) {
                return std::nullopt;
            }
            scan.skip_space();
            member.value.begin = scan.at();
            if (!scan.skip_value()) {
                return std::nullopt;
            }
            member.value.end = scan.at();
            members.push_back(member);
            scan.skip_space();
            if (scan.take('}')) {
                break;
            }
            if (!scan.take(',')) {
                return std::nullopt;
            }
            scan.skip_space();
        }
    }
    scan.skip_space();
    if (!scan.done()) {
        return std::nullopt;
    }
    return members;
}

std::optional<std::vector<JsonObjectLayout::Span>> JsonObjectLayout::elements(const QByteArray& text, Span array)
{
    Scanner scan(text, array.begin, array.end);
    std::vector<Span> elements;
    if (!scan.take('[')) {
        return std::nullopt;
    }
    scan.skip_space();
    if (!scan.take(']')) {
        for (;;) {
            Span element;
            element.begin = scan.at();
            if (!scan.skip_value()) {
                return std::nullopt;
            }
            element.end = scan.at();
            elements.push_back(element);
            scan.skip_space();
            if (scan.take(']')) {
                break;
            }
            if (!scan.take(',')) {
                return std::nullopt;
            }
            scan.skip_space();
        }
    }
    if (!scan.done()) {
        return std::nullopt;
    }
    return elements;
}
