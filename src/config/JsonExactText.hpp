#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>
#include <string>

// A name that is not valid UTF-8 cannot be carried by a JSON string: its
// text member holds U+FFFD for the odd bytes, which may name no file or
// another one. Such a text goes with a second member, the key followed by
// "Bytes", holding the exact bytes with '%', control bytes and every byte
// from 0x80 up written as %XX. Texts that are valid UTF-8 get no second
// member, so the files that hold them stay as they were. The review plan
// and the undo plan both carry their paths this way.
class JsonExactText {
public:
    // Whether the text needs a bytes member beside its text.
    static bool needs_bytes(const std::string& text);
    static QString escaped_bytes(const std::string& bytes);
    // Nothing for a text that is not a valid escape.
    static std::optional<std::string> unescaped_bytes(const QString& text);
    // The exact bytes when the bytes member is there and agrees with the
    // text member (a member edited by hand without its bytes keeps its
    // text); otherwise the text, or empty when it is not a string.
    static std::string exact_text(const QJsonValue& text_value, const QJsonValue& bytes_value);
};
