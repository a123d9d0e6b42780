#include "ui/review/ReviewTypeItem.hpp"

#include <QCoreApplication>

ReviewTypeItem::ReviewTypeItem(Kind kind, int name_column) : kind_(kind), name_column_(name_column) {}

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
    return kind_ < static_cast<const ReviewTypeItem&>(other).kind_;
}

QStandardItem* ReviewTypeItem::clone() const { return new ReviewTypeItem(*this); }
