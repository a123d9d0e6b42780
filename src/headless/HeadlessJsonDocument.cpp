#include "headless/HeadlessJsonDocument.hpp"

#include <QJsonArray>

#include <algorithm>

namespace {

// Printable ASCII other than the quote and the backslash: Qt writes such a
// string exactly as it is, so it needs no trip through a QString.
bool written_as_is(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
    });
}

// The string as Qt's serialisation writes it: control characters,
// non-ASCII text and everything else are left to Qt's own escaping.
QByteArray qt_string_text(const QString& text)
{
    QJsonArray one;
    one.append(text);
    const QByteArray document = QJsonDocument(one).toJson(QJsonDocument::Compact);
    return document.mid(1, document.size() - 2);
}

const QByteArray& placeholder_text()
{
    static const QByteArray text = qt_string_text(HeadlessJsonDocument::placeholder().toString());
    return text;
}

void append_indent(QByteArray& out, int indent)
{
    out.append(4 * static_cast<qsizetype>(indent), ' ');
}

} // namespace

HeadlessJsonDocument::Keys::Keys(std::initializer_list<const char*> names)
{
    QJsonObject order;
    for (const char* name : names) {
        quoted_.push_back('"' + QByteArray(name) + '"');
        order.insert(QLatin1String(name), static_cast<qint64>(quoted_.size() - 1));
    }
    // An object iterates in the order its serialisation writes.
    for (auto it = order.constBegin(); it != order.constEnd(); ++it) {
        order_.push_back(static_cast<int>(it.value().toInteger()));
    }
}

HeadlessJsonDocument::FlatObject::FlatObject(const Keys& keys)
    : keys_(&keys), ranges_(static_cast<std::size_t>(keys.size()), {-1, -1})
{
}

void HeadlessJsonDocument::FlatObject::begin(int slot)
{
    ranges_[static_cast<std::size_t>(slot)].first = static_cast<int>(values_.size());
}

void HeadlessJsonDocument::FlatObject::end(int slot)
{
    ranges_[static_cast<std::size_t>(slot)].second = static_cast<int>(values_.size());
}

void HeadlessJsonDocument::FlatObject::set_string(int slot, std::string_view utf8)
{
    begin(slot);
    append_string(values_, utf8);
    end(slot);
}

void HeadlessJsonDocument::FlatObject::set_string(int slot, const QString& text)
{
    begin(slot);
    append_string(values_, text);
    end(slot);
}

void HeadlessJsonDocument::FlatObject::set_integer(int slot, std::int64_t value)
{
    begin(slot);
    values_ += QByteArray::number(static_cast<qint64>(value));
    end(slot);
}

void HeadlessJsonDocument::FlatObject::set_bool(int slot, bool value)
{
    begin(slot);
    values_ += value ? "true" : "false";
    end(slot);
}

void HeadlessJsonDocument::FlatObject::remove(int slot)
{
    ranges_[static_cast<std::size_t>(slot)] = {-1, -1};
}

void HeadlessJsonDocument::FlatObject::append_compact(QByteArray& out) const
{
    out += '{';
    bool first = true;
    for (const int slot : keys_->order_) {
        const auto [from, to] = ranges_[static_cast<std::size_t>(slot)];
        if (from < 0) {
            continue;
        }
        if (!first) {
            out += ',';
        }
        first = false;
        out += keys_->quoted_[static_cast<std::size_t>(slot)];
        out += ':';
        out.append(values_.constData() + from, to - from);
    }
    out += '}';
}

void HeadlessJsonDocument::FlatObject::append_indented(QByteArray& out, int indent) const
{
    out += "{\n";
    bool first = true;
    for (const int slot : keys_->order_) {
        const auto [from, to] = ranges_[static_cast<std::size_t>(slot)];
        if (from < 0) {
            continue;
        }
        if (!first) {
            out += ",\n";
        }
        first = false;
        append_indent(out, indent + 1);
        out += keys_->quoted_[static_cast<std::size_t>(slot)];
        out += ": ";
        out.append(values_.constData() + from, to - from);
    }
    if (!first) {
        out += '\n';
    }
    append_indent(out, indent);
    out += '}';
}

HeadlessJsonDocument::HeadlessJsonDocument(QJsonObject skeleton, QString key, std::shared_ptr<const Array> array)
    : object_(std::move(skeleton)), key_(std::move(key)), array_(std::move(array))
{
}

QJsonValue HeadlessJsonDocument::placeholder()
{
    // No text of the program holds NUL characters; and only a member named
    // like the array's, holding exactly this, is taken for the array.
    static const QString text = QChar(0) + QStringLiteral("spliced array") + QChar(0);
    return text;
}

HeadlessJsonDocument HeadlessJsonDocument::with_object(QJsonObject skeleton) const
{
    HeadlessJsonDocument document(std::move(skeleton), key_, array_);
    return document;
}

void HeadlessJsonDocument::append_string(QByteArray& out, std::string_view utf8)
{
    if (written_as_is(utf8)) {
        out += '"';
        out.append(utf8.data(), static_cast<qsizetype>(utf8.size()));
        out += '"';
        return;
    }
    out += qt_string_text(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

void HeadlessJsonDocument::append_string(QByteArray& out, const QString& text)
{
    // Judged by its UTF-16 units: a lone surrogate would come out of the
    // conversion to UTF-8 as a plain '?'.
    const bool as_is = std::all_of(text.begin(), text.end(), [](QChar c) {
        const char16_t unit = c.unicode();
        return unit >= 0x20 && unit < 0x80 && unit != u'"' && unit != u'\\';
    });
    if (as_is) {
        out += '"';
        out += text.toLatin1();
        out += '"';
        return;
    }
    out += qt_string_text(text);
}

void HeadlessJsonDocument::append_array(QByteArray& out, int indent, bool compact) const
{
    if (compact) {
        out += '[';
        for (std::size_t i = 0; i < array_->size(); ++i) {
            if (i > 0) {
                out += ',';
            }
            (*array_)[i].append_compact(out);
        }
        out += ']';
        return;
    }
    out += "[\n";
    for (std::size_t i = 0; i < array_->size(); ++i) {
        append_indent(out, indent + 1);
        (*array_)[i].append_indented(out, indent + 1);
        out += i + 1 < array_->size() ? ",\n" : "\n";
    }
    append_indent(out, indent);
    out += ']';
}

QByteArray HeadlessJsonDocument::to_json(QJsonDocument::JsonFormat format) const
{
    const QByteArray skeleton = QJsonDocument(object_).toJson(format);
    if (!array_) {
        return skeleton;
    }
    const bool compact = format == QJsonDocument::Compact;
    // Inside a string every quote follows a backslash, so `"key":"` only
    // matches where the skeleton itself writes that member.
    const QByteArray needle = '"' + key_.toUtf8() + (compact ? "\":" : "\": ") + placeholder_text();
    const qsizetype value_offset = needle.size() - placeholder_text().size();
    QByteArray out;
    qsizetype reserve = skeleton.size();
    for (const FlatObject& object : *array_) {
        reserve += 2 * object.values_.size() + 24 * static_cast<qsizetype>(object.ranges_.size());
    }
    out.reserve(reserve);
    qsizetype from = 0;
    for (qsizetype at = skeleton.indexOf(needle); at >= 0; at = skeleton.indexOf(needle, from)) {
        const qsizetype value_at = at + value_offset;
        out.append(skeleton.constData() + from, value_at - from);
        int indent = 0;
        if (!compact) {
            // The member's own line starts with its depth's indentation.
            const qsizetype line = skeleton.lastIndexOf('\n', at) + 1;
            indent = static_cast<int>((at - line) / 4);
        }
        append_array(out, indent, compact);
        from = value_at + placeholder_text().size();
    }
    out.append(skeleton.constData() + from, skeleton.size() - from);
    return out;
}
