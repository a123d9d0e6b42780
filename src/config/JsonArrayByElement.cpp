#include "config/JsonArrayByElement.hpp"

#include <QUuid>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace {

using Sink = std::function<void(std::string_view)>;

void emit_span(const Sink& sink, const QByteArray& bytes, qsizetype from, qsizetype to)
{
    if (to > from) {
        sink(std::string_view(bytes.constData() + from, static_cast<std::size_t>(to - from)));
    }
}

} // namespace

// Where one array goes in a document's text: the span that its placeholder
// takes, and what stands before each element's lines.
struct JsonArrayByElement::Place {
    const Array* array = nullptr;
    qsizetype begin = 0;
    qsizetype end = 0;
    QByteArray indent;
};

JsonArrayByElement::JsonArrayByElement()
    : marker_(QStringLiteral("array-placeholder-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

QJsonArray JsonArrayByElement::placeholder() const
{
    return QJsonArray{marker_};
}

QByteArray JsonArrayByElement::to_json(const QJsonObject& document, QJsonDocument::JsonFormat format,
                                       std::size_t count, const Element& element) const
{
    QByteArray out;
    write(document, format, {Array{this, count, element}},
          [&out](std::string_view piece) { out.append(piece.data(), static_cast<qsizetype>(piece.size())); });
    return out;
}

std::vector<JsonArrayByElement::Place> JsonArrayByElement::places_in(const QByteArray& frame, bool compact,
                                                                     const std::vector<Array>& arrays)
{
    std::vector<Place> places;
    for (const Array& array : arrays) {
        // The marker is letters, digits and hyphens: Qt writes it as it
        // is, in quotes.
        const QByteArray marker = '"' + array.writer->marker_.toLatin1() + '"';
        const qsizetype at = frame.indexOf(marker);
        if (at < 0 || frame.indexOf(marker, at + marker.size()) >= 0) {
            throw std::invalid_argument("The JSON document must hold the array placeholder exactly once.");
        }
        Place place{&array, at, at + marker.size(), {}};
        if (!compact) {
            // Indented: the marker stands alone on its line, indented one
            // step more than the array's brackets; each element's lines take
            // that indent, and an empty array keeps no line between its
            // brackets.
            const qsizetype line_start = frame.lastIndexOf('\n', at) + 1;
            place.indent = frame.mid(line_start, at - line_start);
            place.begin = line_start;
            place.end = frame.indexOf('\n', at) + 1;
        }
        places.push_back(std::move(place));
    }
    std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.begin < b.begin; });
    return places;
}

QByteArray JsonArrayByElement::element_text(const QJsonObject& element, bool compact, const QByteArray& indent,
                                            bool first)
{
    QByteArray text = QJsonDocument(element).toJson(compact ? QJsonDocument::Compact : QJsonDocument::Indented);
    if (compact) {
        if (!first) {
            text.prepend(',');
        }
        return text;
    }
    return indented_in_place(text, indent, first);
}

std::optional<QByteArray> JsonArrayByElement::compact_of_flat(const QByteArray& indented, bool first)
{
    // Qt lays out an object whose members are all scalars as "{", a line
    // for each member ("    \"key\": value," with no comma after the last)
    // and "}"; the compact text has the same keys and values with no space
    // between them. A key with an escape in it, or a value that is an
    // object or an array (its lines take a deeper indent), is left to Qt.
    static constexpr std::string_view kIndent = "    ";
    const std::string_view text(indented.constData(), static_cast<std::size_t>(indented.size()));
    if (!text.starts_with("{\n") || !text.ends_with("}\n")) {
        return std::nullopt;
    }
    QByteArray compact;
    compact.reserve(indented.size() + 1);
    if (!first) {
        compact += ',';
    }
    compact += '{';
    const std::size_t body_end = text.size() - 2;
    for (std::size_t line = 2; line < body_end;) {
        const std::size_t line_end = text.find('\n', line);
        if (line_end == std::string_view::npos || line_end > body_end ||
            text.substr(line, kIndent.size() + 1) != "    \"") {
            return std::nullopt;
        }
        const std::size_t key_begin = line + kIndent.size() + 1;
        const std::size_t key_end = text.find('"', key_begin);
        if (key_end >= line_end || text.substr(key_begin, key_end - key_begin).find('\\') != std::string_view::npos ||
            text.substr(key_end, 3) != "\": ") {
            return std::nullopt;
        }
        compact.append(text.data() + key_begin - 1, static_cast<qsizetype>(key_end + 2 - (key_begin - 1)));
        compact.append(text.data() + key_end + 3, static_cast<qsizetype>(line_end - (key_end + 3)));
        line = line_end + 1;
    }
    compact += '}';
    return compact;
}

QByteArray JsonArrayByElement::indented_in_place(QByteArray text, const QByteArray& indent, bool first)
{
    if (text.endsWith('\n')) {
        text.chop(1);
    }
    // JSON strings hold no raw line break: every line is the element's, and
    // each takes the indent.
    QByteArray indented;
    indented.reserve(text.size() + text.size() / 8 * indent.size() + 2);
    if (!first) {
        indented += ",\n";
    }
    qsizetype from = 0;
    for (qsizetype at = text.indexOf('\n');; at = text.indexOf('\n', from)) {
        indented += indent;
        if (at < 0) {
            indented.append(text.constData() + from, text.size() - from);
            break;
        }
        indented.append(text.constData() + from, at + 1 - from);
        from = at + 1;
    }
    return indented;
}

void JsonArrayByElement::write(const QJsonObject& document, QJsonDocument::JsonFormat format,
                               const std::vector<Array>& arrays, const Sink& sink)
{
    const bool compact = format == QJsonDocument::Compact;
    const QByteArray frame = QJsonDocument(document).toJson(format);
    const std::vector<Place> places = places_in(frame, compact, arrays);
    qsizetype done = 0;
    for (const Place& place : places) {
        emit_span(sink, frame, done, place.begin);
        for (std::size_t i = 0; i < place.array->count; ++i) {
            const QByteArray text = element_text(place.array->element(i), compact, place.indent, i == 0);
            emit_span(sink, text, 0, text.size());
        }
        if (!compact && place.array->count > 0) {
            sink("\n");
        }
        done = place.end;
    }
    emit_span(sink, frame, done, frame.size());
}

void JsonArrayByElement::write_both(const QJsonObject& document, const std::vector<Array>& arrays,
                                    const Sink& compact_sink, const Sink& indented_sink)
{
    const QByteArray compact_frame = QJsonDocument(document).toJson(QJsonDocument::Compact);
    const QByteArray indented_frame = QJsonDocument(document).toJson(QJsonDocument::Indented);
    const std::vector<Place> compact_places = places_in(compact_frame, true, arrays);
    const std::vector<Place> indented_places = places_in(indented_frame, false, arrays);
    // An array whose elements are those of another is written from the
    // texts made for the first of them in the document: each element is
    // made and serialised once, and one array's texts (the indented one;
    // the compact one comes from it) are held until the last repeat.
    struct Held {
        QByteArray indented;
        QByteArray compact; // only where it does not come from the indented one
    };
    const auto group_of = [](const Array& array) {
        return array.same_elements_as != nullptr ? array.same_elements_as : array.writer;
    };
    std::unordered_map<const JsonArrayByElement*, std::vector<Held>> held;
    // Both layouts keep the members in the same order.
    qsizetype compact_done = 0;
    qsizetype indented_done = 0;
    for (std::size_t p = 0; p < compact_places.size(); ++p) {
        const Place& in_compact = compact_places[p];
        const Place& in_indented = indented_places[p];
        emit_span(compact_sink, compact_frame, compact_done, in_compact.begin);
        emit_span(indented_sink, indented_frame, indented_done, in_indented.begin);
        if (in_compact.array != in_indented.array) {
            throw std::logic_error("The two layouts of a JSON document put its arrays in different orders.");
        }
        const Array& array = *in_compact.array;
        const JsonArrayByElement* group = group_of(array);
        const bool repeated_later = std::any_of(compact_places.begin() + static_cast<std::ptrdiff_t>(p) + 1,
                                                compact_places.end(), [&](const Place& later) {
                                                    return group_of(*later.array) == group &&
                                                           later.array->count == array.count;
                                                });
        const auto made = held.find(group);
        const bool repeat = made != held.end() && made->second.size() == array.count;
        std::vector<Held> keep;
        if (repeated_later && !repeat) {
            keep.reserve(array.count);
        }
        for (std::size_t i = 0; i < array.count; ++i) {
            Held texts;
            std::optional<QByteArray> plain;
            if (repeat) {
                texts = made->second[i];
            } else {
                const QJsonObject element = array.element(i);
                // Qt serialises the element once; its compact text comes
                // from its indented one wherever that is plain.
                texts.indented = QJsonDocument(element).toJson(QJsonDocument::Indented);
                plain = compact_of_flat(texts.indented, i == 0);
                if (!plain) {
                    texts.compact = element_text(element, true, {}, i == 0);
                }
            }
            if (!plain && texts.compact.isNull()) {
                plain = compact_of_flat(texts.indented, i == 0);
            }
            const QByteArray compact_text = plain ? *std::move(plain) : texts.compact;
            emit_span(compact_sink, compact_text, 0, compact_text.size());
            const QByteArray indented_text = indented_in_place(texts.indented, in_indented.indent, i == 0);
            emit_span(indented_sink, indented_text, 0, indented_text.size());
            if (repeated_later && !repeat) {
                keep.push_back(std::move(texts));
            }
        }
        if (repeated_later && !repeat) {
            held[group] = std::move(keep);
        } else if (!repeated_later && repeat) {
            held.erase(made);
        }
        if (array.count > 0) {
            indented_sink("\n");
        }
        compact_done = in_compact.end;
        indented_done = in_indented.end;
    }
    emit_span(compact_sink, compact_frame, compact_done, compact_frame.size());
    emit_span(indented_sink, indented_frame, indented_done, indented_frame.size());
}
