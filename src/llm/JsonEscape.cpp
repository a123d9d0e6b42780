/*
 * Builds JSON string literals in one pass, copying stretches that need no escape whole and
 * rewriting quotes, backslashes and control bytes. The returning form starts from an empty string
 * and shares the appending form's loop, which keeps what the buffer already holds.
 */
#include "llm/JsonEscape.hpp"

#include "config/TextEncoding.hpp"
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
    // A prompt is mostly ASCII, and ASCII is valid UTF-8 as it stands.
    std::string valid_copy;
    if (!TextEncoding::is_ascii(text)) {
        valid_copy = UnicodeText::make_valid_utf8(text);
        // The view now points into valid_copy, which is declared outside this block so that it
        // outlives the loop.
        text = valid_copy;
    }
    out.reserve(out.size() + text.size() + 2);
    out.push_back('"');
    // The runs between the bytes that need escaping are copied whole.
    std::size_t plain_from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') {
            continue;
        }
        // For the text a"b this copies the a, then the escape follows; the b goes out with the
        // append after the loop.
        out.append(text.data() + plain_from, i - plain_from);
        plain_from = i + 1;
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
            std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
            out += buffer;
        }
        }
    }
    out.append(text.data() + plain_from, text.size() - plain_from);
    out.push_back('"');
}
