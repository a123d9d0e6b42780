#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

// Where the members of a JSON object's text lie, and the elements of an
// array among them, found by the layout alone: strings, brackets, commas
// and colons. What the pieces hold is for Qt to parse and check, one piece
// at a time, so that a file of hundreds of megabytes need not become one Qt
// JSON value (about one and a half times its size again) to read a few
// members or one entry after another. Nothing comes back for a text that is
// not laid out as one object (or array), and the caller parses it whole.
class JsonObjectLayout {
public:
    struct Span {
        qsizetype begin = 0;
        qsizetype end = 0; // just past the last byte
    };
    struct Member {
        Span key; // the key as written, quotes included
        Span value;
    };

    // The members of the object that text holds, in order.
    static std::optional<std::vector<Member>> members(const QByteArray& text);
    // The elements of the array at span of text.
    static std::optional<std::vector<Span>> elements(const QByteArray& text, Span array);
};
