// The review table's columns: a long label keeps to its share and leaves
// Destination its room on one line; a label that grows later gets the room
// it needs; the Type column, which shows only icons, sorts by the kind of
// entry they stand for.
#include "ui/review/CategorizationDialog.hpp"

#include "IsolatedTest.hpp"
#include "ReviewDialogFixtures.hpp"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStandardItem>
#include <QStringList>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;
using Dialog = CategorizationDialog;
using tessary::test::entry;
using tessary::test::load_and_inspect;
using tessary::test::row_of;
using tessary::test::touch;

class CategorizationDialogColumnsTest : public tessary::test::IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        in = env().root() / "in";
        out = env().root() / "out";
        fs::create_directories(in);
        fs::create_directories(out);
    }
    std::unique_ptr<Dialog> make_dialog()
    {
        return std::make_unique<Dialog>(nullptr, true, (env().root() / "undo").string(), CategoryLanguage::English);
    }
    // The width the cell's text and icon need.
    static int needed(const Dialog& dialog, int row, int column)
    {
        return dialog.table_view->sizeHintForIndex(dialog.model->index(row, column)).width();
    }

    fs::path in;
    fs::path out;
};

} // namespace

TEST_F(CategorizationDialogColumnsTest, ALongLabelKeepsToItsShareAndDestinationStaysOnOneLine)
{
    const std::vector<CategorizedFile> files{
        entry(in, "tax-2025.zip", "Household administration and long-term financial planning", "Taxes"),
        entry(in, "report.zip", "Work", "Reports"),
    };
    auto dialog = make_dialog();
    load_and_inspect(*dialog, files, out.string(), [&] {
        QTableView& table = *dialog->table_view;
        const int share = 28 * QFontMetrics(table.font()).averageCharWidth();
        const int long_row = row_of(*dialog, "tax-2025.zip");
        ASSERT_GT(needed(*dialog, long_row, Dialog::kColumnCategory), share) << "the label is long enough to show it";
        EXPECT_LE(table.columnWidth(Dialog::kColumnCategory), share);
        // The short labels still show in full.
        EXPECT_GE(table.columnWidth(Dialog::kColumnCategory),
                  needed(*dialog, row_of(*dialog, "report.zip"), Dialog::kColumnCategory));
        EXPECT_FALSE(table.wordWrap()) << "a long destination wraps into lines cut at the row's height";
    });
}

TEST_F(CategorizationDialogColumnsTest, ALabelThatGrowsLaterGetsTheRoomItNeeds)
{
    const std::vector<CategorizedFile> files{
        entry(in, "a.zip", "Work", "Misc"),
        entry(in, "b.zip", "Notes", "Misc"),
    };
    auto dialog = make_dialog();
    load_and_inspect(*dialog, files, out.string(), [&] {
        QTableView& table = *dialog->table_view;
        const int row = row_of(*dialog, "a.zip");
        const int share = 28 * QFontMetrics(table.font()).averageCharWidth();
        const struct {
            int column;
            const char* label;
        } edits[] = {{Dialog::kColumnCategory, "Uncategorized"}, {Dialog::kColumnSubcategory, "Quarterly statements"}};
        for (const auto& edit : edits) {
            SCOPED_TRACE(edit.label);
            const int before = table.columnWidth(edit.column);
            dialog->model->item(row, edit.column)->setText(QString::fromLatin1(edit.label));
            ASSERT_GT(needed(*dialog, row, edit.column), before) << "the new label is longer than the column was";
            ASSERT_LE(needed(*dialog, row, edit.column), share);
            EXPECT_GE(table.columnWidth(edit.column), needed(*dialog, row, edit.column));
        }
    });
}

// A click on the Type header orders folders, documents, pictures and the
// rest, each by name; a second click turns the order round.
TEST_F(CategorizationDialogColumnsTest, TheTypeHeaderSortsByKindThenName)
{
    for (const char* name : {"photo.jpg", "archive.zip", "report.pdf", "b-photo.png", "letter.docx"}) touch(in / name);
    fs::create_directories(in / "Zeta");
    fs::create_directories(in / "Alpha");
    const std::vector<CategorizedFile> files{
        entry(in, "photo.jpg", "Images", "Photos"),   entry(in, "archive.zip", "Archives", "Misc"),
        entry(in, "Zeta", "Work", "Code", "", FileType::Directory), entry(in, "report.pdf", "Work", "Reports"),
        entry(in, "Alpha", "Work", "Code", "", FileType::Directory), entry(in, "b-photo.png", "Images", "Photos"),
        entry(in, "letter.docx", "Letters", "Personal"),
    };
    const QStringList by_type{"Alpha", "Zeta", "letter.docx", "report.pdf", "b-photo.png", "photo.jpg", "archive.zip"};
    auto dialog = make_dialog();
    load_and_inspect(*dialog, files, out.string(), [&] {
        QTableView& table = *dialog->table_view;
        QHeaderView& header = *table.horizontalHeader();
        const auto names = [&] {
            QStringList shown;
            for (int row = 0; row < dialog->model->rowCount(); ++row) {
                shown << dialog->model->item(row, Dialog::kColumnFile)->text();
            }
            return shown;
        };
        const QPoint type_header(header.sectionViewportPosition(Dialog::kColumnType) + header.sectionSize(Dialog::kColumnType) / 2,
                                 header.height() / 2);
        QTest::mouseClick(header.viewport(), Qt::LeftButton, Qt::NoModifier, type_header);
        QStringList expected = by_type;
        if (header.sortIndicatorOrder() == Qt::DescendingOrder) std::reverse(expected.begin(), expected.end());
        ASSERT_EQ(header.sortIndicatorSection(), Dialog::kColumnType);
        EXPECT_EQ(names(), expected);
        QTest::mouseClick(header.viewport(), Qt::LeftButton, Qt::NoModifier, type_header);
        std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(names(), expected);
    });
}
