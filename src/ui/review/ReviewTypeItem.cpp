/*
 * Orders Type cells by kind and, within a kind, by the File cell of the same row, which file_item
 * looks up through the model at each comparison. The accessible text is answered here from the
 * kind, while other roles go to the base item.
 */
#include "ui/review/ReviewTypeItem.hpp"

#include "ui/review/ReviewFileItem.hpp"

#include <QCoreApplication>
#include <QStandardItemModel>

ReviewTypeItem::ReviewTypeItem(Kind kind, int name_column) : kind_(kind), name_column_(name_column) {}

const QStandardItem* ReviewTypeItem::file_item() const
{
    const QStandardItemModel* owner = model();
    // A cell outside a model has no row to look in, so callers must expect null.
    if (owner == nullptr || row() < 0) return nullptr;
    return owner->item(row(), name_column_);
}

QVariant ReviewTypeItem::data(int role) const
{
    if (role != Qt::AccessibleTextRole) return QStandardItem::data(role);
    // The analysis window names the same kinds.
    const char* text = QT_TRANSLATE_NOOP("CategorizationProgressDialog", "File");
    switch (kind_) {
    case Kind::Folder: text = QT_TRANSLATE_NOOP("CategorizationProgressDialog", "Directory"); break;
    case Kind::Document: text = QT_TRANSLATE_NOOP("CategorizationProgressDialog", "Document"); break;
    case Kind::Image: text = QT_TRANSLATE_NOOP("CategorizationProgressDialog", "Image"); break;
    case Kind::Other: break;
    }
    // The macros above only mark the words for translation; looking them up at each call lets the
    // answer follow a language change.
    return QCoreApplication::translate("CategorizationProgressDialog", text);
}

bool ReviewTypeItem::operator<(const QStandardItem& other) const
{
    // Guards the cast below, which is valid only for another Type cell.
    if (other.type() != type()) return QStandardItem::operator<(other);
    const auto& that = static_cast<const ReviewTypeItem&>(other);
    if (kind_ != that.kind_) return kind_ < that.kind_;
    // By the File cells' sort keys, as the File column sorts.
    const QStandardItem* mine = file_item();
    const QStandardItem* theirs = that.file_item();
    if (mine != nullptr && theirs != nullptr && mine->type() == ReviewFileItem::kItemType &&
        theirs->type() == ReviewFileItem::kItemType) {
        return static_cast<const ReviewFileItem*>(mine)->compare_names(*static_cast<const ReviewFileItem*>(theirs)) < 0;
    }
    // A missing File cell counts as empty text, so two such cells of one kind compare as equal.
    const QString mine_text = mine != nullptr ? mine->text() : QString();
    const QString theirs_text = theirs != nullptr ? theirs->text() : QString();
    return mine_text < theirs_text;
}

QStandardItem* ReviewTypeItem::clone() const { return new ReviewTypeItem(kind_, name_column_); }
