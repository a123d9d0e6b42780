#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <string>
#include <vector>

// The compact output line of a "running" status that carries only its
// message: the members that stay the same for the whole job (job id,
// operation, paths, lock, runtime, schema version) are serialised once, and
// each line adds its message and time between them. The bytes are those of
// the whole status object serialised as one document, members in name order.
class HeadlessProgressLine {
public:
    // status: a full status object of the job (its message and time are
    // replaced in every line).
    explicit HeadlessProgressLine(const QJsonObject& status);

    // The line for message (UTF-8) at updated_at (an ISO time in UTC, as
    // HeadlessStatusJson::updated_at_now gives it), no line break.
    QByteArray line(const std::string& message, const std::string& updated_at) const;

private:
    enum class Slot { Message, UpdatedAt, End };
    // The fixed text before a changing member (and its name), then which.
    struct Part {
        QByteArray text;
        Slot slot = Slot::End;
    };
    std::vector<Part> parts_;
    qsizetype fixed_size_ = 0;
};
