// The review table's columns: a long label keeps to its share and leaves
// Destination its room on one line; a label that grows later gets the room
// it needs; the Type column, which shows only icons, sorts by the kind of
// entry they stand for.
#include "ui/review/CategorizationDialog.hpp"

#include "IsolatedTest.hpp"
#include "ReviewDialogFixtures.hpp"

#include <QFontMetrics>
#include <QHeaderView>
#include <QProxyStyle>
#include <QStandardItem>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <memory>
#include <thread>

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

// A style under which laying out a cell's text takes a tenth of a
// millisecond: a column fitted to a few hundred rows takes long enough that
// the loading takes a break after it.
class SlowCellStyle : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        if (type == CT_ItemViewItem) std::this_thread::sleep_for(std::chrono::microseconds(100));
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
};

} // namespace

// A long list loads in the open review, which keeps painting: its columns
// are fitted one at a time, with breaks between them, not all in one turn.
TEST_F(CategorizationDialogColumnsTest, ALongListIsFittedAColumnAtATime)
{
    constexpr int kRows = 400;
    std::vector<CategorizedFile> files;
    for (int i = 0; i < kRows; ++i) {
        files.push_back(entry(in, "file" + std::to_string(i) + ".zip", "Category " + std::to_string(i % 7), "Misc"));
    }
    QWidget window;
    auto dialog = std::make_unique<Dialog>(nullptr, true, (env().root() / "undo").string(), CategoryLanguage::English,
                                           &window);
    SlowCellStyle style;
    dialog->table_view->setStyle(&style);
    // Every turn of the event loop counts; each column keeps the turn in
    // which it was first fitted once every row was in.
    int turns = 0;
    std::map<int, int> fitted_in_turn;
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        ++turns;
        if (dialog->batch_progress == nullptr && dialog->model->rowCount() == kRows) dialog->accept();
    });
    QObject::connect(dialog->table_view->horizontalHeader(), &QHeaderView::sectionResized, [&](int column) {
        if (dialog->model->rowCount() == kRows) fitted_in_turn.emplace(column, turns);
    });
    turn.start();
    dialog->show_results(files, out.string(), false, false, false, false, false);
    turn.stop();

    std::set<int> fit_turns;
    for (const auto& [column, at] : fitted_in_turn) fit_turns.insert(at);
    EXPECT_GE(fitted_in_turn.size(), 4u) << "the shown text columns are fitted";
    EXPECT_GT(fit_turns.size(), 1u) << "every column was fitted in one turn";
    // Still fitted to what the rows show.
    QTableView& table = *dialog->table_view;
    EXPECT_GE(table.columnWidth(Dialog::kColumnCategory), needed(*dialog, 0, Dialog::kColumnCategory));
    EXPECT_GE(table.columnWidth(Dialog::kColumnFile), needed(*dialog, kRows - 1, Dialog::kColumnFile));
}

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
