#pragma once

#include <QStyledItemDelegate>

class QStyleOptionViewItem;

// Shows a path on one line, elided in the middle, so that both where it
// starts and the file name at its end stay readable in a narrow column.
class ReviewPathDelegate : public QStyledItemDelegate {
public:
    explicit ReviewPathDelegate(QObject* parent = nullptr);
    ~ReviewPathDelegate() override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
