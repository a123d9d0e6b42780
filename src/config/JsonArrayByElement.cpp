#include "config/JsonArrayByElement.hpp"

#include <QUuid>

#include <stdexcept>

JsonArrayByElement::JsonArrayByElement()
    : marker_(QStringLiteral("array-placeholder-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

QJsonArray JsonArrayByElement::placeholder() const
{
    return QJsonArray{marker_};
}

QByteArray JsonArrayByElement::to_json(const QJsonObject& document, QJsonDocument::JsonFormat format,
                                       std::size_t count,
                                       const std::function<QJsonObject(std::size_t)>& element) const
{
    const bool compact = format == QJsonDocument::Compact;
    const QByteArray frame = QJsonDocument(document).toJson(format);
    // The marker is letters, digits and hyphens: Qt writes it as it is, in
    // quotes.
    const QByteArray marker = '"' + marker_.toLatin1() + '"';
    const qsizetype at = frame.indexOf(marker);
    if (at < 0 || frame.indexOf(marker, at + marker.size()) >= 0) {
        throw std::invalid_argument("The JSON document must hold the array placeholder exactly once.");
    }

    QByteArray out;
    if (compact) {
        // [ "marker" ] becomes [ e0,e1,... ].
        out.append(frame.constData(), at);
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0) {
                out += ',';
            }
            out += QJsonDocument(element(i)).toJson(QJsonDocument::Compact);
        }
        out.append(frame.constData() + at + marker.size(), frame.size() - at - marker.size());
        return out;
    }

    // Indented: the marker stands alone on its line, indented one step more
    // than the array's brackets; each element's lines take that indent, and
    // an empty array keeps no line between its brackets.
    const qsizetype line_start = frame.lastIndexOf('\n', at) + 1;
    const QByteArray indent = frame.mid(line_start, at - line_start);
    const qsizetype line_end = frame.indexOf('\n', at) + 1;
    out.append(frame.constData(), line_start);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            out += ",\n";
        }
        QByteArray text = QJsonDocument(element(i)).toJson(QJsonDocument::Indented);
        if (text.endsWith('\n')) {
            text.chop(1);
        }
        // JSON strings hold no raw line break: every line is the element's.
        out += indent + text.replace('\n', '\n' + indent);
    }
    if (count > 0) {
        out += '\n';
    }
    out.append(frame.constData() + line_end, frame.size() - line_end);
    return out;
}
