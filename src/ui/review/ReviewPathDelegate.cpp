#include "ui/review/ReviewPathDelegate.hpp"

#include <QStyleOptionViewItem>

ReviewPathDelegate::ReviewPathDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

ReviewPathDelegate::~ReviewPathDelegate() = default;

void ReviewPathDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->textElideMode = Qt::ElideMiddle;
    option->features &= ~QStyleOptionViewItem::WrapText;
}
