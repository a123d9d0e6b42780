#include "llm/JsonEscape.hpp"

#include "config/UnicodeText.hpp"

#include <cstdio>

std::string JsonEscape::quoted(std::string_view text)
{
    std::string literal;
    append_quoted(literal, text);
    return literal;
}

void JsonEscape::append_quoted(std::string& out, std::string_view text)
{
    const std::string valid = UnicodeText::make_valid_utf8(text);
    out.reserve(out.size() + valid.size() + 2);
    out.push_back('"');
    for (const char c : valid) {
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
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                out += buffer;
            } else {
                out.push_back(c);
            }
        }
    }
    out.push_back('"');
}
