#pragma once

#include <QStandardItem>

// The Process cell of the review table: a tick and nothing else. A screen
// reader hears the tick's state from the cell; its name is the column's, in
// the interface language of the moment.
//
// The tick is the cell's own member rather than one of the item's stored
// roles: "Select all" sets it on every row of a long review at once, quietly,
// and tells the views once. Through the item's roles each row's tick took
// its own stored-value search, copy and change notice, over items that a
// sort has scattered through memory.
class ReviewProcessItem : public QStandardItem {
public:
    ReviewProcessItem();

    QVariant data(int role = Qt::UserRole + 1) const override;
    // A tick set through the model (a click, setCheckState) is told as any
    // change of the cell is.
    void setData(const QVariant& value, int role = Qt::UserRole + 1) override;
    QStandardItem* clone() const override;
    int type() const override { return kType; }

    // Sets the tick without telling anyone: the caller tells the views once
    // for all the rows it changed.
    void set_tick_quietly(Qt::CheckState state) { tick_ = state; }
    Qt::CheckState tick() const { return tick_; }

    static constexpr int kType = UserType + 2;

private:
    Qt::CheckState tick_ = Qt::Checked;
};
