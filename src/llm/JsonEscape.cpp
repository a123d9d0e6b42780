#include "llm/JsonEscape.hpp"

#include "config/UnicodeText.hpp"

#include <cstdio>

namespace {

// Appends the escaped form of valid UTF-8 text: the runs that need no escape
// are copied whole.
void append_escaped(std::string& out, std::string_view text)
{
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && c != '"' && c != '\\') {
            continue;
        }
        out.append(text.substr(run, i - run));
        run = i + 1;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default: {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(byte));
            out += buffer;
        }
        }
    }
    out.append(text.substr(run));
}

} // namespace

std::string JsonEscape::escape(std::string_view text)
{
    const auto valid = UnicodeText::make_valid_utf8(text);
    std::string escaped;
    escaped.reserve(valid.size() + 16);
    append_escaped(escaped, valid);
    return escaped;
}

std::string JsonEscape::quoted(std::string_view text)
{
    const auto valid = UnicodeText::make_valid_utf8(text);
    std::string literal;
    literal.reserve(valid.size() + 18);
    literal.push_back('"');
    append_escaped(literal, valid);
    literal.push_back('"');
    return literal;
}
