#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

// A JSON object written byte for byte as QJsonDocument writes it (compact or
// indented, members in name order, Qt's escaping), whose one long array of
// flat objects is held as pre-serialised member texts instead of Qt values.
//
// A status or a review plan lists every entry of a batch; building each
// entry as a QJsonObject and having Qt serialise the whole document costs
// many times what the job otherwise spends on the entry, and the status lists
// every entry twice, in two formats. Here the rest of the document is an
// ordinary QJsonObject (the skeleton) holding placeholder() wherever the
// array goes; Qt serialises the skeleton, and the array is written at each
// placeholder in the format and at the depth Qt would have used. An entry's
// values are escaped once, when its object is built.
class HeadlessJsonDocument {
public:
    // The member names of one kind of flat object, given in the order the
    // caller numbers them (its slots), written in QJsonObject's order.
    class Keys {
    public:
        explicit Keys(std::initializer_list<const char*> names);
        int size() const { return static_cast<int>(quoted_.size()); }

    private:
        friend class HeadlessJsonDocument;
        std::vector<QByteArray> quoted_; // by slot: "name"
        std::vector<int> order_;         // the slots in writing order
    };

    // An object whose members are strings, integers and booleans only.
    class FlatObject {
    public:
        explicit FlatObject(const Keys& keys);
        // UTF-8, read as QString::fromUtf8 reads it (invalid sequences
        // become U+FFFD, a leading byte-order mark is dropped).
        void set_string(int slot, std::string_view utf8);
        void set_string(int slot, const QString& text);
        void set_integer(int slot, std::int64_t value);
        void set_bool(int slot, bool value);
        void remove(int slot);

        void append_compact(QByteArray& out) const;
        // As a value written at indent (Qt's depth, four spaces each).
        void append_indented(QByteArray& out, int indent) const;

    private:
        friend class HeadlessJsonDocument;
        void begin(int slot);
        void end(int slot);

        const Keys* keys_;
        QByteArray values_;
        std::vector<std::pair<int, int>> ranges_; // by slot: value's [begin, end), begin < 0 when absent
    };

    using Array = std::vector<FlatObject>;

    HeadlessJsonDocument() = default;
    // key: the member name under which skeleton holds placeholder() (at any
    // depth, any number of times); each is written as array.
    HeadlessJsonDocument(QJsonObject skeleton, QString key, std::shared_ptr<const Array> array);
    explicit HeadlessJsonDocument(QJsonObject object) : object_(std::move(object)) {}

    static QJsonValue placeholder();

    const QJsonObject& object() const { return object_; }
    QJsonObject& object() { return object_; }
    // The same array under another skeleton.
    HeadlessJsonDocument with_object(QJsonObject skeleton) const;

    QByteArray to_json(QJsonDocument::JsonFormat format) const;

    // A JSON string as Qt writes it, quotes included.
    static void append_string(QByteArray& out, std::string_view utf8);
    static void append_string(QByteArray& out, const QString& text);

private:
    void append_array(QByteArray& out, int indent, bool compact) const;

    QJsonObject object_;
    QString key_;
    std::shared_ptr<const Array> array_;
};
