#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// The JSON text of a document that holds long arrays of objects, with the
// objects made and serialised by Qt one at a time. The text is byte for
// byte what QJsonDocument::toJson gives for the whole document, but the
// whole array never exists as one Qt JSON value beside its text: for a plan
// of 100,000 entries that value alone is hundreds of megabytes.
//
// The document holds placeholder() where the array goes, at any depth; each
// instance has a random marker of its own, which no text of the document
// holds.
class JsonArrayByElement {
public:
    JsonArrayByElement();

    QJsonArray placeholder() const;

    using Element = std::function<QJsonObject(std::size_t)>;

    // element(i) is called once for each i from 0 to count - 1, in order.
    // Throws std::invalid_argument unless document holds placeholder()
    // exactly once.
    QByteArray to_json(const QJsonObject& document, QJsonDocument::JsonFormat format, std::size_t count,
                       const Element& element) const;

    // One array of a document that holds several.
    struct Array {
        const JsonArrayByElement* writer = nullptr;
        std::size_t count = 0;
        Element element;
        // (may be null) An array of the same document whose elements these
        // are, the same count and element(i) for each i: write_both makes
        // each element once for both.
        const JsonArrayByElement* same_elements_as = nullptr;
        // element may be called from several threads at once and out of
        // order, each i still once: the texts of a long array are then made
        // a slice at a time on the cores there are, and written in order by
        // the calling thread, the same bytes. An element that throws ends
        // the write with its exception once the slices before it are out.
        // Otherwise element(i) is called in order, on the calling thread.
        bool concurrent = false;
    };
    // How many elements of a concurrent array are made in one piece of
    // work; an array of no more than one slice is made in turn.
    static constexpr std::size_t kSlice = 128;
    // The text of a document that holds the placeholder of every array
    // given, each exactly once (else std::invalid_argument), handed to sink
    // piece by piece in order, so that not even the text is whole at once.
    static void write(const QJsonObject& document, QJsonDocument::JsonFormat format,
                      const std::vector<Array>& arrays, const std::function<void(std::string_view)>& sink);
    // The compact text to one sink and the indented text to the other, in
    // one pass: each element is made once for both (a status goes out as a
    // line and as a file), and once for the arrays that repeat it
    // (same_elements_as). The two sinks are handed their pieces by turns.
    static void write_both(const QJsonObject& document, const std::vector<Array>& arrays,
                           const std::function<void(std::string_view)>& compact_sink,
                           const std::function<void(std::string_view)>& indented_sink);

private:
    struct Place;
    static std::vector<Place> places_in(const QByteArray& frame, bool compact, const std::vector<Array>& arrays);
    // One element's text appended where it goes in the array (first: no
    // comma before).
    static void append_element_text(QByteArray& out, const QJsonObject& element, bool compact,
                                    std::string_view indent, bool first);
    // An element's indented text (Qt's, of the element alone) appended
    // where it goes in the array.
    static void append_indented_in_place(QByteArray& out, std::string_view text, std::string_view indent,
                                         bool first);
    // The compact text of an element appended from its indented text, where
    // every member is a scalar under a key without escapes; else false and
    // nothing appended.
    static bool append_compact_of_flat(QByteArray& out, std::string_view indented, bool first);

    QString marker_;
};
