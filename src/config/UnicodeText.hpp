#pragma once

#include <QString>
#include <QStringList>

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

    // Code points that show nothing, or change how the text around them is
    // shown: format characters (bidirectional controls, zero-width spaces
    // and joiners, tags, the soft hyphen) and the fillers and blanks that
    // render as nothing.
    static bool is_invisible(char32_t code_point);
    // Whether the text holds an invisible code point or a control. A zero
    // width joiner or non-joiner inside a word that is spelled with it
    // (Persian, Sinhala and Indic words, emoji sequences) is not hidden: it
    // is part of how the word is written.
    static bool holds_hidden_characters(const QString& text);
    // The text without invisible code points; joiners that spell a word stay.
    static QString without_invisibles(const QString& text);
    // The text with every invisible code point and control written out as
    // \uXXXX (\U00XXXXXX beyond the first plane), so that a name shows what
    // it holds and is never reordered by what it holds; the rest stays.
    static QString visible_form(const QString& text);
    // A path (or "category / subcategory") as a left-to-right line shows
    // it: one that holds right-to-left text gets a left-to-right mark at its
    // start and after each separator, so that its names keep their order
    // from the root to the file. Without the marks two Arabic or Hebrew
    // names in a row run together into one right-to-left run and read as if
    // the second came first. Display only; a path without right-to-left
    // text is returned as it is.
    static QString path_in_reading_order(const QString& path);
    // A line of the analysis log ("name -> category / subcategory", a
    // labelled path) the same way: a mark at its start, after each path
    // separator and after each "->", so that a right-to-left file name and
    // the labels it went to stay in their places. Each line of a text of
    // several lines is treated alone.
    static QString lines_in_reading_order(const QString& text);

    // The words of a name, lower-cased, for file-name slugs: runs of
    // grapheme clusters that begin with a letter or a number (in ASCII only
    // a-z, A-Z and 0-9). A cluster keeps its marks, joiners and variation
    // selectors on its base, so vowel signs and viramas of Indic scripts,
    // Thai vowels and Arabic or Hebrew points never cut a word; every other
    // cluster (punctuation, spaces, emoji) separates words and is dropped.
    static QStringList slug_words(const QString& text);
    // The text cut to at most `max_units` UTF-16 units at the last grapheme
    // cluster boundary within them, so no letter loses its marks.
    static QString truncated_at_cluster(const QString& text, qsizetype max_units);
};
