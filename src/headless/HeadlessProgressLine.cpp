#include "headless/HeadlessProgressLine.hpp"

#include "headless/HeadlessJsonDocument.hpp"

#include <QJsonDocument>

namespace {

const QString kMessage = QStringLiteral("message");
const QString kUpdatedAt = QStringLiteral("updatedAtUtc");

// `"name":value` as the compact serialisation of an object writes it.
QByteArray member_text(const QString& name, const QJsonValue& value)
{
    QJsonObject one;
    one.insert(name, value);
    const QByteArray document = QJsonDocument(one).toJson(QJsonDocument::Compact);
    return document.mid(1, document.size() - 2);
}

} // namespace

HeadlessProgressLine::HeadlessProgressLine(const QJsonObject& status)
{
    QJsonObject members = status;
    members.insert(kMessage, QString());
    members.insert(kUpdatedAt, QString());
    // An object iterates in the order its serialisation writes: by name.
    // The fixed members between two changing ones are joined into one text.
    QByteArray text = "{";
    bool first = true;
    for (auto it = members.constBegin(); it != members.constEnd(); ++it) {
        if (!first) {
            text += ',';
        }
        first = false;
        if (it.key() == kMessage) {
            text += "\"message\":";
            parts_.push_back(Part{std::move(text), Slot::Message});
            text.clear();
        } else if (it.key() == kUpdatedAt) {
            text += "\"updatedAtUtc\":\"";
            parts_.push_back(Part{std::move(text), Slot::UpdatedAt});
            // Digits and punctuation only: nothing to escape.
            text = "\"";
        } else {
            text += member_text(it.key(), it.value());
        }
    }
    text += '}';
    parts_.push_back(Part{std::move(text), Slot::End});
    for (const Part& part : parts_) {
        fixed_size_ += part.text.size();
    }
}

QByteArray HeadlessProgressLine::line(const std::string& message, const std::string& updated_at) const
{
    // Escaping the message is the only serialisation a line needs.
    QByteArray line;
    line.reserve(fixed_size_ + static_cast<qsizetype>(message.size() + message.size() / 8 + updated_at.size()) + 8);
    for (const Part& part : parts_) {
        line += part.text;
        switch (part.slot) {
        case Slot::Message:
            HeadlessJsonDocument::append_string(line, message);
            break;
        case Slot::UpdatedAt:
            line.append(updated_at.data(), static_cast<qsizetype>(updated_at.size()));
            break;
        case Slot::End:
            break;
        }
    }
    return line;
}
