#pragma once

#include <QStandardItem>

// The Process cell of the review table: a tick and nothing else. A screen
// reader hears the tick's state from the cell; its name is the column's, in
// the interface language of the moment.
class ReviewProcessItem : public QStandardItem {
public:
    ReviewProcessItem();

    QVariant data(int role = Qt::UserRole + 1) const override;
    QStandardItem* clone() const override;
    int type() const override { return UserType + 2; }
};
