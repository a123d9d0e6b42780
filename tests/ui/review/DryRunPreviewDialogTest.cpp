/*
 * Builds the dialog directly, without running its event loop, and reads its table through the
 * generic Qt model interface, so the checks hold whatever model class lies behind it. One test
 * covers an empty list, the other a move into subfolders and a rename in place.
 */
#include "ui/review/DryRunPreviewDialog.hpp"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <vector>

TEST(DryRunPreviewDialogTest, AnEmptyListShowsTheHeadersAndClose)
{
    DryRunPreviewDialog dialog({});
    EXPECT_EQ(dialog.windowTitle(), "Dry run preview");
    EXPECT_EQ(dialog.size(), QSize(900, 480));
    // Stops the test here on a null table, which the next line dereferences.
    ASSERT_NE(dialog.table, nullptr);
    const QAbstractItemModel& model = *dialog.table->model();
    EXPECT_EQ(model.rowCount(), 0);
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "From");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "");
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "To");
    QPushButton* close = nullptr;
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == "Close") close = button;
    }
    ASSERT_NE(close, nullptr);
    // click() runs the connected slots before it returns, so the result can be read at once; a new
    // dialog's result is 0 (Rejected), so Accepted has to come from this click.
    close->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(DryRunPreviewDialogTest, EntriesShowTheirLabelsWithTheFullPathsAsTooltips)
{
    const std::vector<DryRunPreviewDialog::Entry> entries{
        {"scan.pdf", "Finance/Invoices/Invoice March.pdf", "/in/scan.pdf", "/out/Finance/Invoices/Invoice March.pdf"},
        {"IMG_1.jpg", "beach.jpg", "/in/sub/IMG_1.jpg", "/in/sub/beach.jpg"},
    };
    DryRunPreviewDialog dialog(entries);
    const QAbstractItemModel& model = *dialog.table->model();
    ASSERT_EQ(model.rowCount(), 2);
    // A role without data gives an invalid QVariant and so an empty string: the arrow's tooltip
    // check below passes for an unset tooltip as well as an empty one.
    const auto text = [&](int row, int column, int role = Qt::DisplayRole) {
        return model.index(row, column).data(role).toString().toStdString();
    };
    for (int row = 0; row < 2; ++row) {
        const auto& e = entries[static_cast<std::size_t>(row)];
        EXPECT_EQ(text(row, 0), e.from_label);
        EXPECT_EQ(text(row, 0, Qt::ToolTipRole), e.from_path);
        EXPECT_EQ(model.index(row, 1).data().toString(), QString(QChar(0x2192)));
        EXPECT_EQ(text(row, 1, Qt::ToolTipRole), "");
        EXPECT_EQ(text(row, 2), e.to_label);
        EXPECT_EQ(text(row, 2, Qt::ToolTipRole), e.to_path);
    }
    EXPECT_EQ(dialog.table->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(dialog.table->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_FALSE(dialog.table->verticalHeader()->isVisible());
    // The two label columns share the width that the arrow column leaves over.
    EXPECT_EQ(dialog.table->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
    EXPECT_EQ(dialog.table->horizontalHeader()->sectionResizeMode(1), QHeaderView::ResizeToContents);
    EXPECT_EQ(dialog.table->horizontalHeader()->sectionResizeMode(2), QHeaderView::Stretch);
}
