#include "ui/review/ReviewProcessItem.hpp"

#include <QCoreApplication>

ReviewProcessItem::ReviewProcessItem()
{
    setCheckable(true);
    setCheckState(Qt::Checked);
    setEditable(false);
    setTextAlignment(Qt::AlignCenter);
}

QVariant ReviewProcessItem::data(int role) const
{
    if (role != Qt::AccessibleTextRole) return QStandardItem::data(role);
    // The same text as the column's header.
    return QCoreApplication::translate("CategorizationDialog", "Process");
}

QStandardItem* ReviewProcessItem::clone() const { return new ReviewProcessItem(); }
