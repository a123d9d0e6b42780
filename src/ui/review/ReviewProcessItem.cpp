/*
 * Answers the check state from the cell's own member and the accessible name from the translator
 * at each read, leaving every other role to QStandardItem.
 */
#include "ui/review/ReviewProcessItem.hpp"

#include <QCoreApplication>

ReviewProcessItem::ReviewProcessItem()
{
    setCheckable(true);
    setEditable(false);
    setTextAlignment(Qt::AlignCenter);
}

QVariant ReviewProcessItem::data(int role) const
{
    if (role == Qt::CheckStateRole) return static_cast<int>(tick_);
    if (role != Qt::AccessibleTextRole) return QStandardItem::data(role);
    // The same text as the column's header.
    return QCoreApplication::translate("CategorizationDialog", "Process");
}

void ReviewProcessItem::setData(const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole) {
        QStandardItem::setData(value, role);
        return;
    }
    const auto state = static_cast<Qt::CheckState>(value.toInt());
    // Setting the tick the cell already has sends no change notice, so the views and any listener
    // stay quiet.
    if (state == tick_) return;
    tick_ = state;
    emitDataChanged();
}

QStandardItem* ReviewProcessItem::clone() const { return new ReviewProcessItem(); }
