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

    // The members of an object whose text comes piece after piece, laid out
    // as members() lays out the whole text, for a file that need not be held
    // whole to find a few members: what the scan knows at the end of a piece
    // (where it is in the object, how deep inside a value, whether inside a
    // string and after an odd run of backslashes) goes on to the next one,
    // the pieces themselves do not. Only the members asked for are kept.
    class Pieces {
    public:
        struct Kept {
            QByteArray key; // as written, quotes included
            QByteArray value;
        };

        // Keeps each member whose key as written, quotes included, is one of
        // keys.
        explicit Pieces(std::vector<QByteArray> keys);

        // Scans the next piece of the text.
        void scan(const char* piece, qsizetype size);
        // Whether the text so far cannot begin an object laid out plainly
        // (the pieces after it need not be read).
        bool failed() const { return step_ == Step::Failed; }
        // After the last piece: whether the whole text was one object.
        bool finished() const { return step_ == Step::Closed; }

        // The members kept, in order.
        const std::vector<Kept>& kept() const { return kept_; }
        // Whether the key of any member holds a backslash: an escape may
        // spell one of the keys asked for.
        bool escaped_key() const { return escaped_key_; }

    private:
        friend class JsonObjectLayout;

        enum class Step : unsigned char {
            Open,       // before the object's brace
            FirstKey,   // after it: a key or the closing brace
            Key,        // after a comma
            InKey,
            Colon,
            Value,      // after the colon
            InString,   // inside a value
            InBrackets,
            InScalar,
            Next,       // after a value: a comma or the closing brace
            Closed,     // after the closing brace: only space
            Failed,
        };

        void begin_key(qsizetype at);
        void end_member(qsizetype at);

        std::vector<QByteArray> keys_;
        qsizetype longest_key_ = 0;
        std::vector<Member>* spans_ = nullptr; // every member's span, for members()
        std::vector<Kept> kept_;
        bool escaped_key_ = false;

        // What a value's scan carries from the end of one piece to the next.
        struct Carry {
            int depth = 0; // brackets open in the value
            bool in_string = false;
            bool odd_backslashes = false; // the piece ended on them inside a string
        };

        Step step_ = Step::Open;
        qsizetype offset_ = 0; // of the piece's first byte in the whole text
        Carry carry_;
        Member member_; // offsets in the whole text
        QByteArray key_; // up to one byte longer than the longest key asked for
        bool keep_value_ = false;
        QByteArray value_;
    };
};
