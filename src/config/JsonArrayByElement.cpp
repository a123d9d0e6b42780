#include "config/JsonArrayByElement.hpp"

#include <QUuid>

#include <algorithm>
#include <stdexcept>
#include <utility>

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

void JsonArrayByElement::write(const QJsonObject& document, QJsonDocument::JsonFormat format,
                               const std::vector<Array>& arrays, const std::function<void(std::string_view)>& sink)
{
    const bool compact = format == QJsonDocument::Compact;
    const QByteArray frame = QJsonDocument(document).toJson(format);
    const auto emit = [&sink](const QByteArray& bytes, qsizetype from, qsizetype to) {
        if (to > from) {
            sink(std::string_view(bytes.constData() + from, static_cast<std::size_t>(to - from)));
        }
    };

    // Where each array goes: the span of the frame that its placeholder
    // takes, and what stands before each element's lines.
    struct Place {
        const Array* array = nullptr;
        qsizetype begin = 0;
        qsizetype end = 0;
        QByteArray indent;
    };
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

    qsizetype done = 0;
    for (const Place& place : places) {
        emit(frame, done, place.begin);
        for (std::size_t i = 0; i < place.array->count; ++i) {
            QByteArray text = QJsonDocument(place.array->element(i)).toJson(format);
            if (compact) {
                if (i > 0) {
                    text.prepend(',');
                }
            } else {
                if (text.endsWith('\n')) {
                    text.chop(1);
                }
                // JSON strings hold no raw line break: every line is the
                // element's, and each takes the indent.
                QByteArray indented;
                indented.reserve(text.size() + text.size() / 8 * place.indent.size() + 2);
                if (i > 0) {
                    indented += ",\n";
                }
                qsizetype from = 0;
                for (qsizetype at = text.indexOf('\n'); ; at = text.indexOf('\n', from)) {
                    indented += place.indent;
                    if (at < 0) {
                        indented.append(text.constData() + from, text.size() - from);
                        break;
                    }
                    indented.append(text.constData() + from, at + 1 - from);
                    from = at + 1;
                }
                text = std::move(indented);
            }
            emit(text, 0, text.size());
        }
        if (!compact && place.array->count > 0) {
            sink("\n");
        }
        done = place.end;
    }
    emit(frame, done, frame.size());
}
