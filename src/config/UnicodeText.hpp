#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// Conversions between UTF-8 byte strings and Qt's Unicode strings, shared by
// the text rules. A byte-order mark is kept as U+FEFF, never dropped.
class UnicodeText {
public:
    // Invalid sequences become U+FFFD.
    static QString decode_lossy(std::string_view utf8);
    // Empty when the bytes are not valid UTF-8 (an incomplete tail included).
    static std::optional<QString> decode_strict(std::string_view utf8);
    static std::string to_utf8(const QString& text);
    // Valid UTF-8 in every case: invalid sequences become U+FFFD. For JSON and
    // HTTP bodies that may carry file names that are not UTF-8.
    static std::string make_valid_utf8(std::string_view bytes);
};
