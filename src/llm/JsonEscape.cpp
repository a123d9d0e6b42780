#include "llm/JsonEscape.hpp"

#include "config/UnicodeText.hpp"

#include <cstdio>

std::string JsonEscape::escape(std::string_view text)
{
    const auto valid = UnicodeText::make_valid_utf8(text);
    std::string escaped;
    escaped.reserve(valid.size() + 16);
    for (char c : valid) {
        switch (c) {
        case '"':
            escaped += "\\\"";
            break;
        case '\\':
            escaped += "\\\\";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        case '\t':
            escaped += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                escaped += buffer;
            } else {
                escaped.push_back(c);
            }
        }
    }
    return escaped;
}

std::string JsonEscape::quoted(std::string_view text)
{
    return "\"" + escape(text) + "\"";
}
