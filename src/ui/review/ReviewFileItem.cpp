/*
 * Keeps the values of certain roles in typed fields of the item instead of the base item's store,
 * and orders items by name in the interface language. A bit in held_ says that a role's value is
 * in its field; data() reads the field then and asks the base otherwise. setData() offers each
 * value to take() and falls back to the base when take() refuses it, so a role's value sits in one
 * place at a time. Sorting compares cached collation keys, which are dropped when the text changes
 * and remade when the default locale does.
 */
#include "ui/review/ReviewFileItem.hpp"

#include "ui/review/CategorizationDialog.hpp"

#include <QCollator>
#include <QLocale>
#include <QStandardItemModel>
#include <QVariantList>

namespace {

using Dialog = CategorizationDialog;

constexpr std::uint8_t kPartSize = 1 << 0;
constexpr std::uint8_t kPartMtime = 1 << 1;
constexpr std::uint8_t kPartNanoseconds = 1 << 2;

// An absent part becomes an invalid QVariant, which keeps it distinct from a part whose value is
// 0.
QVariant part(bool held, std::int64_t value)
{
    return held ? QVariant(static_cast<qlonglong>(value)) : QVariant();
}

// The collator of the interface language (the default locale follows it),
// made anew when the language changes; its number tells a cell whether its
// key was made for it.
struct NameCollation {
    QLocale locale;
    QCollator collator;
    std::uint32_t number = 0;
};

const NameCollation& name_collation()
{
    static NameCollation current{QLocale(QLocale::C), QCollator(QLocale(QLocale::C)), 0};
    const QLocale now;
    // Number 0 means no collator has been set up yet, so the first call always builds one and keys
    // are numbered from 1.
    if (current.number == 0 || !(current.locale == now)) {
        current.locale = now;
        current.collator = QCollator(now);
        // Digits compare by value: "file2" comes before "file10".
        current.collator.setNumericMode(true);
        current.collator.setCaseSensitivity(Qt::CaseInsensitive);
        ++current.number;
    }
    return current;
}

} // namespace

ReviewFileItem::ReviewFileItem(const QString& text) : QStandardItem(text) {}

// The bit serves both as the mark in held_ and as the case label in data() and take(). 0 means the
// role belongs to the base alone.
std::uint16_t ReviewFileItem::held_bit(int role)
{
    switch (role) {
    case Dialog::kRoleDirPath: return kFolder;
    case Dialog::kRoleDirPathBytes: return kFolderBytes;
    case Dialog::kRoleFileName: return kName;
    case Dialog::kRoleFileNameBytes: return kNameBytes;
    case Dialog::kRoleFileType: return kFileType;
    case Dialog::kRoleReviewedState: return kReviewed;
    case Dialog::kRoleUsedConsistencyHints: return kHints;
    case Dialog::kRoleRenameOnly: return kRenameOnly;
    case Dialog::kRoleRenameApplied: return kRenameApplied;
    case Dialog::kRoleRenameSettled: return kRenameSettled;
    default: return 0;
    }
}

QVariant ReviewFileItem::data(int role) const
{
    const std::uint16_t bit = held_bit(role);
    if (bit == 0 || (held_ & bit) == 0) return QStandardItem::data(role);
    switch (bit) {
    case kFolder: return folder_;
    case kFolderBytes: return folder_bytes_;
    case kName: return name_;
    case kNameBytes: return name_bytes_;
    case kFileType: return file_type_;
    case kReviewed:
        // The list has the four-part shape that take() accepts, so a value read here can be set
        // again unchanged.
        return QVariantList{reviewed_type_, part(reviewed_parts_ & kPartSize, reviewed_size_),
                            part(reviewed_parts_ & kPartMtime, reviewed_mtime_),
                            part(reviewed_parts_ & kPartNanoseconds, reviewed_mtime_nsec_)};
    // The remaining bits are yes/no roles. A held false has its bit in held_ but not in
    // true_flags_, which tells it from a role never set.
    default: return (true_flags_ & bit) != 0;
    }
}

// Types must match exactly, with no conversion. On false no field has changed, and the caller
// stores the value elsewhere; on true the caller still has to set the bit in held_.
bool ReviewFileItem::take(const QVariant& value, std::uint16_t bit)
{
    const auto is = [&value](QMetaType::Type type) { return value.typeId() == type; };
    switch (bit) {
    case kFolder:
        if (!is(QMetaType::QString)) return false;
        folder_ = value.toString();
        return true;
    case kName:
        if (!is(QMetaType::QString)) return false;
        name_ = value.toString();
        return true;
    case kFolderBytes:
        if (!is(QMetaType::QByteArray)) return false;
        folder_bytes_ = value.toByteArray();
        return true;
    case kNameBytes:
        if (!is(QMetaType::QByteArray)) return false;
        name_bytes_ = value.toByteArray();
        return true;
    case kFileType:
        if (!is(QMetaType::Int)) return false;
        file_type_ = value.toInt();
        return true;
    case kReviewed: {
        if (!is(QMetaType::QVariantList)) return false;
        const QVariantList parts = value.toList();
        if (parts.size() != 4 || !parts[0].canConvert<int>()) return false;
        reviewed_type_ = parts[0].toInt();
        // Cleared first, so that a part missing from the new list does not survive from the old
        // one. A list with only its second element valid ends with reviewed_parts_ equal to
        // kPartSize.
        reviewed_parts_ = 0;
        const auto take_part = [&](const QVariant& given, std::int64_t& into, std::uint8_t flag) {
            if (!given.isValid()) return;
            into = given.toLongLong();
            reviewed_parts_ |= flag;
        };
        take_part(parts[1], reviewed_size_, kPartSize);
        take_part(parts[2], reviewed_mtime_, kPartMtime);
        take_part(parts[3], reviewed_mtime_nsec_, kPartNanoseconds);
        return true;
    }
    default:
        if (!is(QMetaType::Bool)) return false;
        true_flags_ = value.toBool() ? (true_flags_ | bit) : (true_flags_ & ~bit);
        return true;
    }
}

void ReviewFileItem::setData(const QVariant& value, int role)
{
    const std::uint16_t bit = held_bit(role);
    // Dropped before the base stores the text, since the change it announces may lead a listener
    // to compare names at once.
    if (role == Qt::DisplayRole || role == Qt::EditRole) sort_key_.reset();
    if (bit == 0) {
        QStandardItem::setData(value, role);
        return;
    }
    if (data(role) == value) return;
    // An invalid value unsets the role. The field keeps its old content, but nothing reads it
    // while the bit is clear.
    if (!value.isValid() && (held_ & bit) != 0) {
        held_ &= static_cast<std::uint16_t>(~bit);
        emitDataChanged();
        return;
    }
    // A value of another kind than the cell keeps for the role goes to the
    // base, which keeps anything.
    if (!value.isValid() || !take(value, bit)) {
        // The bit goes first: data() would otherwise still answer from the field when the base
        // announces the change.
        held_ &= static_cast<std::uint16_t>(~bit);
        QStandardItem::setData(value, role);
        return;
    }
    // Set before the base's copy is removed, so that listeners told of the removal already read
    // the new value.
    held_ |= bit;
    if (QStandardItem::data(role).isValid()) {
        QStandardItem::setData(QVariant(), role);
        return; // that change was told already
    }
    emitDataChanged();
}

// A model makes items from its prototype through clone(); the base version would return a plain
// QStandardItem.
QStandardItem* ReviewFileItem::clone() const { return new ReviewFileItem(*this); }

QCollatorSortKey ReviewFileItem::collation_key(const QString& text)
{
    // Normalizing gives an accented letter the same key whether it is stored as one character or
    // as a letter plus a combining mark.
    return name_collation().collator.sortKey(text.normalized(QString::NormalizationForm_C));
}

// The reference points into the cache and holds until the text or the language changes.
const QCollatorSortKey& ReviewFileItem::sort_key() const
{
    const NameCollation& collation = name_collation();
    if (!sort_key_ || sort_key_language_ != collation.number) {
        sort_key_ = collation_key(text());
        sort_key_language_ = collation.number;
    }
    return *sort_key_;
}

int ReviewFileItem::compare_names(const ReviewFileItem& other) const
{
    return compare_keyed(sort_key(), text(), other.sort_key(), other.text());
}

// Returns 0 only for identical strings. "A.txt" and "a.txt" have equal keys as case is ignored, so
// the plain comparison decides and gives -1.
int ReviewFileItem::compare_keyed(const QCollatorSortKey& key, const QString& text, const QCollatorSortKey& other_key,
                                  const QString& other_text)
{
    const int order = key.compare(other_key);
    if (order != 0) return order;
    // Names a reader takes for one keep a fixed order between them.
    return text < other_text ? -1 : (other_text < text ? 1 : 0);
}

bool ReviewFileItem::operator<(const QStandardItem& other) const
{
    const QStandardItemModel* owner = model();
    const int role = owner != nullptr ? owner->sortRole() : Qt::DisplayRole;
    // The cast below relies on both items reporting the same type(). Sorting by a role other than
    // the text is left to the base.
    if (other.type() != type() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return QStandardItem::operator<(other);
    }
    return compare_names(static_cast<const ReviewFileItem&>(other)) < 0;
}
