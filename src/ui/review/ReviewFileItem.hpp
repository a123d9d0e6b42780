#pragma once

#include <QByteArray>
#include <QCollatorSortKey>
#include <QStandardItem>
#include <QString>

#include <cstdint>
#include <optional>

// The review's File cell, which carries what the row knows of its entry:
// its folder and name (as text and as the bytes on disk), its type, the
// rename flags and its state when reviewed. These are members here, not
// entries of the item's list of roles: a list entry costs a QVariant and
// its share of a list grown one role at a time, in every row of a review of
// a hundred thousand rows. They are read and written through data() and
// setData() as any other role; the others stay in the base.
class ReviewFileItem : public QStandardItem {
public:
    explicit ReviewFileItem(const QString& text);

    QVariant data(int role = Qt::UserRole + 1) const override;
    void setData(const QVariant& value, int role = Qt::UserRole + 1) override;
    QStandardItem* clone() const override;
    static constexpr int kItemType = UserType + 3;
    int type() const override { return kItemType; }
    // The File column sorts as a reader of the interface language sorts:
    // by a collator of that language (case and accents as its dictionary
    // has them, numbers by value), a name's composed and decomposed forms
    // side by side. Each cell keeps its sort key, made once for its text
    // and language, so that a sort of many rows compares keys only.
    bool operator<(const QStandardItem& other) const override;
    // The order of two cells' names by those keys: below, at or above 0.
    int compare_names(const ReviewFileItem& other) const;
    // The same order for names whose keys are already at hand: by key, then
    // by text, so that names a reader takes for one keep a fixed order.
    static int compare_keyed(const QCollatorSortKey& key, const QString& text, const QCollatorSortKey& other_key,
                             const QString& other_text);
    // The sort key of a text by that collator, for the review's other text
    // columns, which sort the same way.
    static QCollatorSortKey collation_key(const QString& text);
    // This cell's key by that collator, made once for its text and language.
    const QCollatorSortKey& sort_key() const;

private:
    // Which of the held roles hold a value: one that was never set reads as
    // an invalid QVariant, as in the base.
    enum Held : std::uint16_t {
        kFolder = 1 << 0,
        kFolderBytes = 1 << 1,
        kName = 1 << 2,
        kNameBytes = 1 << 3,
        kFileType = 1 << 4,
        kReviewed = 1 << 5,
        kHints = 1 << 6,
        kRenameOnly = 1 << 7,
        kRenameApplied = 1 << 8,
        kRenameSettled = 1 << 9,
    };
    static std::uint16_t held_bit(int role);
    bool take(const QVariant& value, std::uint16_t bit);

    QString folder_;
    QByteArray folder_bytes_;
    QString name_;
    QByteArray name_bytes_;
    // The state when reviewed: the type and the parts that could be read.
    std::int64_t reviewed_size_ = 0;
    std::int64_t reviewed_mtime_ = 0;
    std::int64_t reviewed_mtime_nsec_ = 0;
    std::int32_t file_type_ = 0;
    std::int32_t reviewed_type_ = 0;
    std::uint16_t held_ = 0;
    std::uint16_t true_flags_ = 0;
    std::uint8_t reviewed_parts_ = 0; // bit 0 size, bit 1 mtime, bit 2 nanoseconds
    // Made when first sorted; the language it was made for, by number.
    mutable std::optional<QCollatorSortKey> sort_key_;
    mutable std::uint32_t sort_key_language_ = 0;
};
