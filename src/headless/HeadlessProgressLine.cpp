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
    for (auto it = members.constBegin(); it != members.constEnd(); ++it) {
        Member member;
        if (it.key() == kMessage) {
            member.slot = Slot::Message;
        } else if (it.key() == kUpdatedAt) {
            member.slot = Slot::UpdatedAt;
        } else {
            member.text = member_text(it.key(), it.value());
            fixed_size_ += member.text.size() + 1;
        }
        members_.push_back(std::move(member));
    }
}

QByteArray HeadlessProgressLine::line(const std::string& message, const std::string& updated_at) const
{
    // Escaping the message is the only serialisation a line needs.
    QByteArray line;
    line.reserve(fixed_size_ + static_cast<qsizetype>(message.size() + updated_at.size()) + 48);
    line += '{';
    bool first = true;
    for (const Member& member : members_) {
        if (!first) {
            line += ',';
        }
        first = false;
        switch (member.slot) {
        case Slot::Fixed:
            line += member.text;
            break;
        case Slot::Message:
            line += "\"message\":";
            HeadlessJsonDocument::append_string(line, message);
            break;
        case Slot::UpdatedAt:
            // Digits and punctuation only: nothing to escape.
            line += "\"updatedAtUtc\":\"";
            line.append(updated_at.data(), static_cast<qsizetype>(updated_at.size()));
            line += '"';
            break;
        }
    }
    line += '}';
    return line;
}
