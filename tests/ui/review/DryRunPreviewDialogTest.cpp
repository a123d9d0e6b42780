#include "ui/review/DryRunPreviewDialog.hpp"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <vector>

TEST(DryRunPreviewDialogTest, AnEmptyListShowsTheHeadersAndClose)
{
    DryRunPreviewDialog dialog({});
    EXPECT_EQ(dialog.windowTitle(), "Dry run preview");
    EXPECT_EQ(dialog.size(), QSize(900, 480));
    ASSERT_NE(dialog.table, nullptr);
    EXPECT_EQ(dialog.table->rowCount(), 0);
    ASSERT_EQ(dialog.table->columnCount(), 3);
    EXPECT_EQ(dialog.table->horizontalHeaderItem(0)->text(), "From");
    EXPECT_EQ(dialog.table->horizontalHeaderItem(1)->text(), "");
    EXPECT_EQ(dialog.table->horizontalHeaderItem(2)->text(), "To");
    QPushButton* close = nullptr;
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == "Close") close = button;
    }
    ASSERT_NE(close, nullptr);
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
    ASSERT_EQ(dialog.table->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        const auto& e = entries[static_cast<std::size_t>(row)];
        EXPECT_EQ(dialog.table->item(row, 0)->text().toStdString(), e.from_label);
        EXPECT_EQ(dialog.table->item(row, 0)->toolTip().toStdString(), e.from_path);
        EXPECT_EQ(dialog.table->item(row, 1)->text(), QString(QChar(0x2192)));
        EXPECT_EQ(dialog.table->item(row, 1)->toolTip(), "");
        EXPECT_EQ(dialog.table->item(row, 2)->text().toStdString(), e.to_label);
        EXPECT_EQ(dialog.table->item(row, 2)->toolTip().toStdString(), e.to_path);
    }
    EXPECT_EQ(dialog.table->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(dialog.table->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_FALSE(dialog.table->verticalHeader()->isVisible());
    EXPECT_EQ(dialog.table->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
    EXPECT_EQ(dialog.table->horizontalHeader()->sectionResizeMode(1), QHeaderView::ResizeToContents);
    EXPECT_EQ(dialog.table->horizontalHeader()->sectionResizeMode(2), QHeaderView::Stretch);
}
