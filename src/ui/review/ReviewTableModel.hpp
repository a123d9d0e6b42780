#pragma once

#include <QStandardItemModel>

#include <vector>

// The review's table model: a QStandardItemModel whose sort compares keys
// each row holds, read once per sort, and puts the rows in their new order
// so that every cell still knows its place.
//
// The base sort compares cells through their operator<, and a cell that
// looks at another cell of its row asks for its row on every comparison.
// Worse, it leaves each cell's remembered position behind: the next time a
// cell is changed, taken or deleted, the model searches the whole table for
// it from where it used to be. After a sort that turned the table around,
// ticking every row or closing the review then took minutes. Here the rows
// are taken out and set back at their new places, each cell at a position it
// knows, with one layout change for the views, whose selection and current
// row follow their rows.
class ReviewTableModel : public QStandardItemModel {
public:
    ReviewTableModel(int rows, int columns, QObject* parent = nullptr);

    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The rows in the given order (new row i is the row at order[i]), as
    // one layout change. order must hold every row once.
    void reorder_rows(const std::vector<int>& order);

private:
    // Per row, the rank of its cell in the column: File cells by their own
    // order of names (ReviewFileItem::compare_names), others by text_ranks.
    std::vector<int> ranks(int column) const;
    // Per row, the rank of its cell's text in the column among all of them
    // (equal texts share a rank), in the order of the interface language.
    std::vector<int> text_ranks(int column) const;
};
