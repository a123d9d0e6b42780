#include "ui/review/ReviewTypeItem.hpp"

#include <QCoreApplication>
#include <QStandardItemModel>

ReviewTypeItem::ReviewTypeItem(Kind kind, int name_column) : kind_(kind), name_column_(name_column) {}

QString ReviewTypeItem::name() const
{
    const QStandardItemModel* owner = model();
    if (owner == nullptr || row() < 0) return {};
    const QStandardItem* file = owner->item(row(), name_column_);
    return file != nullptr ? file->text() : QString();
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
    return QCoreApplication::translate("CategorizationProgressDialog", text);
}

bool ReviewTypeItem::operator<(const QStandardItem& other) const
{
    if (other.type() != type()) return QStandardItem::operator<(other);
    const auto& that = static_cast<const ReviewTypeItem&>(other);
    if (kind_ != that.kind_) return kind_ < that.kind_;
    const QString mine = name();
    const QString theirs = that.name();
    const int order = QString::localeAwareCompare(mine, theirs);
    return order != 0 ? order < 0 : mine < theirs;
}

QStandardItem* ReviewTypeItem::clone() const { return new ReviewTypeItem(kind_, name_column_); }
