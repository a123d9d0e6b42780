#pragma once

#include <QStandardItemModel>

#include <functional>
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
//
// At a hundred thousand rows a sort keys and moves for a second; it tells
// how far it got every few rows (set_sort_progress), so that the window can
// paint and answer meanwhile. At each telling the table is whole: every
// place holds its cell, each at a place it knows.
class ReviewTableModel : public QStandardItemModel {
public:
    ReviewTableModel(int rows, int columns, QObject* parent = nullptr);

    // Told during a sort or a reorder every `every` rows (or keys): placed
    // of rows, 0 while the keys are read, then how many rows are at their
    // new places. Ended is told once a sort or reorder that told progress
    // is over, the views having heard of the new order.
    using SortProgress = std::function<void(int placed, int rows)>;
    void set_sort_progress(SortProgress progress, std::function<void()> ended, int every = 512);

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
    // Tells the progress, when there is one, after each `every_` steps.
    void tell(int step, int placed) const;
    // Sorts the rows in pieces of `every_` and then merges them, telling
    // the progress after each piece and merge.
    void sort_in_pieces(std::vector<int>& rows, const std::function<bool(int, int)>& less) const;
    // Moves the rows into their order one cycle of the permutation after
    // another, with the table whole whenever the progress is told.
    void place_rows(const std::vector<int>& order);
    // The rows in the given order, without telling that the step ended.
    void move_rows(const std::vector<int>& order);
    // Tells ended when progress was told since the last time.
    void end_progress();

    SortProgress progress_;
    std::function<void()> ended_;
    mutable bool told_ = false;
    int every_ = 512;
};
