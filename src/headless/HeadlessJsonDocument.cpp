#include "headless/HeadlessJsonDocument.hpp"

#include <QJsonArray>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

bool is_ascii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// ASCII as Qt's serialisation escapes it: the quote, the backslash and the
// control characters, the common ones by letter, the rest as \u00XX with
// lower-case digits; everything else as it is. Written here because going
// through a QString and a one-element document costs ten times as much for
// the messages every progress line carries (their line breaks); text beyond
// ASCII is left to Qt.
void append_escaped_ascii(QByteArray& out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    qsizetype size = 2;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        size += byte == '"' || byte == '\\' || byte == '\b' || byte == '\f' || byte == '\n' || byte == '\r' ||
                        byte == '\t'
                    ? 2
                    : (byte < 0x20 ? 6 : 1);
    }
    const qsizetype at = out.size();
    out.resize(at + size);
    char* cursor = out.data() + at;
    *cursor++ = '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != '"' && byte != '\\') {
            *cursor++ = c;
            continue;
        }
        *cursor++ = '\\';
        switch (byte) {
        case '"': *cursor++ = '"'; break;
        case '\\': *cursor++ = '\\'; break;
        case '\b': *cursor++ = 'b'; break;
        case '\f': *cursor++ = 'f'; break;
        case '\n': *cursor++ = 'n'; break;
        case '\r': *cursor++ = 'r'; break;
        case '\t': *cursor++ = 't'; break;
        default:
            *cursor++ = 'u';
            *cursor++ = '0';
            *cursor++ = '0';
            *cursor++ = kHex[byte >> 4];
            *cursor++ = kHex[byte & 0x0F];
            break;
        }
    }
    *cursor++ = '"';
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
    // The digits QByteArray::number gives, without a buffer of its own.
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    begin(slot);
    values_.append(digits, static_cast<qsizetype>(written.ptr - digits));
    end(slot);
}

void HeadlessJsonDocument::FlatObject::set_bool(int slot, bool value)
{
    begin(slot);
    values_.append(value ? "true" : "false", value ? 4 : 5);
    end(slot);
}

void HeadlessJsonDocument::FlatObject::remove(int slot)
{
    ranges_[static_cast<std::size_t>(slot)] = {-1, -1};
}

// Both forms are sized first and copied in with memcpy: a batch's status
// writes tens of thousands of members, too many for an append each.
void HeadlessJsonDocument::FlatObject::append_compact(QByteArray& out) const
{
    qsizetype size = 2;
    int present = 0;
    for (const int slot : keys_->order_) {
        const auto [from, to] = ranges_[static_cast<std::size_t>(slot)];
        if (from >= 0) {
            size += keys_->quoted_[static_cast<std::size_t>(slot)].size() + 1 + (to - from);
            ++present;
        }
    }
    size += present > 1 ? present - 1 : 0;
    const qsizetype at = out.size();
    out.resize(at + size);
    char* cursor = out.data() + at;
    *cursor++ = '{';
    bool first = true;
    for (const int slot : keys_->order_) {
        const auto [from, to] = ranges_[static_cast<std::size_t>(slot)];
        if (from < 0) {
            continue;
        }
        if (!first) {
            *cursor++ = ',';
        }
        first = false;
        const QByteArray& key = keys_->quoted_[static_cast<std::size_t>(slot)];
        std::memcpy(cursor, key.constData(), static_cast<std::size_t>(key.size()));
        cursor += key.size();
        *cursor++ = ':';
        std::memcpy(cursor, values_.constData() + from, static_cast<std::size_t>(to - from));
        cursor += to - from;
    }
    *cursor++ = '}';
}

void HeadlessJsonDocument::FlatObject::append_indented(QByteArray& out, int indent) const
{
    const std::size_t member_indent = 4 * static_cast<std::size_t>(indent + 1);
    qsizetype size = 2 + 4 * static_cast<qsizetype>(indent) + 1;
    int present = 0;
    for (const int slot : keys_->order_) {
        const auto [from, to] = ranges_[static_cast<std::size_t>(slot)];
        if (from >= 0) {
            size += static_cast<qsizetype>(member_indent) + keys_->quoted_[static_cast<std::size_t>(slot)].size() +
                    2 + (to - from);
            ++present;
        }
    }
    size += present > 0 ? 2 * (present - 1) + 1 : 0;
    const qsizetype at = out.size();
    out.resize(at + size);
    char* cursor = out.data() + at;
    *cursor++ = '{';
    *cursor++ = '\n';
    bool first = true;
    for (const int slot : keys_->order_) {
        const auto [from, to] = ranges_[static_cast<std::size_t>(slot)];
        if (from < 0) {
            continue;
        }
        if (!first) {
            *cursor++ = ',';
            *cursor++ = '\n';
        }
        first = false;
        std::memset(cursor, ' ', member_indent);
        cursor += member_indent;
        const QByteArray& key = keys_->quoted_[static_cast<std::size_t>(slot)];
        std::memcpy(cursor, key.constData(), static_cast<std::size_t>(key.size()));
        cursor += key.size();
        *cursor++ = ':';
        *cursor++ = ' ';
        std::memcpy(cursor, values_.constData() + from, static_cast<std::size_t>(to - from));
        cursor += to - from;
    }
    if (!first) {
        *cursor++ = '\n';
    }
    std::memset(cursor, ' ', 4 * static_cast<std::size_t>(indent));
    cursor += 4 * indent;
    *cursor++ = '}';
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
    if (is_ascii(utf8)) {
        append_escaped_ascii(out, utf8);
        return;
    }
    out += qt_string_text(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

void HeadlessJsonDocument::append_string(QByteArray& out, const QString& text)
{
    // Judged by its UTF-16 units: a lone surrogate would come out of the
    // conversion to UTF-8 as a plain '?'.
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        const QByteArray latin1 = text.toLatin1();
        append_escaped_ascii(out, std::string_view(latin1.constData(), static_cast<std::size_t>(latin1.size())));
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
