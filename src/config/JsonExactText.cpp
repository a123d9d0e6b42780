/*
 * Writes byte strings as printable ASCII escapes, reads them back, and chooses between a JSON text
 * and its escaped bytes. One test serves both ends: a pass through QString and back shows whether
 * a text needs its bytes, and later whether the bytes still match the text.
 */
#include "config/JsonExactText.hpp"

#include "config/TextConversions.hpp"

using text_conversions::from_utf8;
using text_conversions::to_utf8;

bool JsonExactText::needs_bytes(const std::string& text)
{
    return to_utf8(from_utf8(text)) != text;
}

QString JsonExactText::escaped_bytes(const std::string& bytes)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // '%' is escaped too, as %25; otherwise a literal "%41" would be read back as "A".
        if (byte == '%' || byte < 0x20 || byte >= 0x7F) {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        } else {
            escaped += c;
        }
    }
    return QString::fromLatin1(escaped.data(), static_cast<qsizetype>(escaped.size()));
}

std::optional<std::string> JsonExactText::unescaped_bytes(const QString& text)
{
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    const std::string escaped = text.toStdString();
    std::string bytes;
    bytes.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '%') {
            bytes += escaped[i];
            continue;
        }
        // Both digits must be there: "%4" has size 2, so i + 2 reaches it and the whole text is
        // refused.
        if (i + 2 >= escaped.size()) {
            return std::nullopt;
        }
        const int high = digit(escaped[i + 1]);
        const int low = digit(escaped[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // "%E9" gives 14 * 16 + 9 = 233, the byte 0xE9.
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return bytes;
}

std::string JsonExactText::exact_text(const QJsonValue& text_value, const QJsonValue& bytes_value)
{
    const std::string text = text_value.isString() ? to_utf8(text_value.toString()) : std::string();
    if (!bytes_value.isString()) {
        return text;
    }
    const auto bytes = unescaped_bytes(bytes_value.toString());
    // The text holds the converted form, so the bytes are converted likewise before comparing.
    if (!bytes || to_utf8(from_utf8(*bytes)) != text) {
        return text;
    }
    return *bytes;
}
