#include "ui/review/ReviewTableModel.hpp"

#include "ui/review/ReviewTypeItem.hpp"

#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QStandardItem>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A table of name, kind and note, where each note tells its row apart
// (two rows share a name).
struct Table {
    ReviewTableModel model{0, 3};
    QTableView view;

    Table()
    {
        const struct Row {
            const char* name;
            ReviewTypeItem::Kind kind;
            const char* note;
        } rows[] = {
            {"carol.txt", ReviewTypeItem::Kind::Other, "c"},
            {"Anna.pdf", ReviewTypeItem::Kind::Document, "a1"},
            {"bert", ReviewTypeItem::Kind::Folder, "b"},
            {"Anna.pdf", ReviewTypeItem::Kind::Document, "a2"},
            {"dora.jpg", ReviewTypeItem::Kind::Image, "d"},
        };
        for (const Row& row : rows) {
            model.appendRow({new QStandardItem(QString::fromUtf8(row.name)), new ReviewTypeItem(row.kind, 0),
                             new QStandardItem(QString::fromUtf8(row.note))});
        }
        view.setModel(&model);
    }

    std::string notes() const
    {
        std::string shown;
        for (int row = 0; row < model.rowCount(); ++row) {
            if (!shown.empty()) shown += ' ';
            shown += model.item(row, 2)->text().toStdString();
        }
        return shown;
    }
    int row_of(const char* note) const
    {
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.item(row, 2)->text() == QString::fromUtf8(note)) return row;
        }
        return -1;
    }
};

} // namespace

// Rows move whole, equal keys keep their order either way, the Type column
// orders by kind and then by the row's name, and what the views mark (the
// selection, the current cell, a hidden row, an index kept by the dialog)
// stays with its row.
TEST(ReviewTableModelTest, ASortMovesWholeRowsAndWhatIsMarkedFollowsThem)
{
    Table table;
    table.view.selectionModel()->select(table.model.index(table.row_of("b"), 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    table.view.selectionModel()->setCurrentIndex(table.model.index(table.row_of("c"), 2),
                                                 QItemSelectionModel::NoUpdate);
    table.view.setRowHidden(table.row_of("a2"), true);
    const QPersistentModelIndex kept(table.model.index(table.row_of("d"), 1));

    const struct Case {
        int column;
        Qt::SortOrder order;
        const char* notes;
    } cases[] = {
        {0, Qt::AscendingOrder, "a1 a2 b c d"},
        {0, Qt::DescendingOrder, "d c b a1 a2"},
        {1, Qt::AscendingOrder, "b a1 a2 d c"},
        {1, Qt::DescendingOrder, "c d a1 a2 b"},
        {2, Qt::AscendingOrder, "a1 a2 b c d"},
    };
    for (const Case& sorted : cases) {
        SCOPED_TRACE(std::to_string(sorted.column) + (sorted.order == Qt::AscendingOrder ? " up" : " down"));
        table.model.sort(sorted.column, sorted.order);
        EXPECT_EQ(table.notes(), sorted.notes);
        for (int row = 0; row < table.model.rowCount(); ++row) {
            const QString note = table.model.item(row, 2)->text();
            EXPECT_EQ(table.model.item(row, 0)->text().startsWith(note.left(1), Qt::CaseInsensitive), true) << row;
            for (int column = 0; column < 3; ++column) EXPECT_EQ(table.model.item(row, column)->row(), row);
        }
        const QModelIndexList selected = table.view.selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected.front().row(), table.row_of("b"));
        EXPECT_EQ(table.view.currentIndex(), table.model.index(table.row_of("c"), 2));
        for (int row = 0; row < table.model.rowCount(); ++row) {
            EXPECT_EQ(table.view.isRowHidden(row), row == table.row_of("a2")) << row;
        }
        EXPECT_EQ(kept, table.model.index(table.row_of("d"), 1));
    }
}

// A sort that tells its progress after every row (the window may paint and
// answer at each telling) finds the table whole each time: every place
// holds its row's cells, each knowing its place. It ends in the order of a
// sort told nothing, and says once that it ended.
TEST(ReviewTableModelTest, ASortToldEveryRowFindsTheTableWholeEachTime)
{
    const struct Case {
        int column;
        Qt::SortOrder order;
    } cases[] = {{0, Qt::AscendingOrder}, {0, Qt::DescendingOrder}, {1, Qt::AscendingOrder},
                 {1, Qt::DescendingOrder}, {2, Qt::DescendingOrder}};
    for (const Case& sorted : cases) {
        SCOPED_TRACE(std::to_string(sorted.column) + (sorted.order == Qt::AscendingOrder ? " up" : " down"));
        Table told;
        Table quiet;
        int tellings = 0;
        int ended = 0;
        bool whole = true;
        told.model.set_sort_progress(
            [&](int, int rows) {
                ++tellings;
                for (int row = 0; row < rows; ++row) {
                    for (int column = 0; column < 3; ++column) {
                        const QStandardItem* cell = told.model.item(row, column);
                        whole = whole && cell != nullptr && cell->row() == row && cell->column() == column;
                    }
                }
                std::vector<std::string> held;
                for (int row = 0; row < rows && whole; ++row) held.push_back(told.model.item(row, 2)->text().toStdString());
                std::sort(held.begin(), held.end());
                whole = whole && held == std::vector<std::string>{"a1", "a2", "b", "c", "d"};
            },
            [&] { ++ended; }, 1);
        told.model.sort(sorted.column, sorted.order);
        quiet.model.sort(sorted.column, sorted.order);
        EXPECT_TRUE(whole);
        EXPECT_GT(tellings, 0);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(told.notes(), quiet.notes());
    }
}
