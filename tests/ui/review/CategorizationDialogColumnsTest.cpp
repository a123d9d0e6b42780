// The review table's columns: a long label keeps to its share and leaves
// Destination its room on one line; a label that grows later gets the room
// it needs; the Type column, which shows only icons, sorts by the kind of
// entry they stand for.
#include "ui/review/CategorizationDialog.hpp"

#include "IsolatedTest.hpp"
#include "PaintedTextStyle.hpp"
#include "ReviewDialogFixtures.hpp"
#include "ScopedInterfaceLanguage.hpp"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStandardItem>
#include <QStandardItemModel>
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
            // Narrowed by hand, the column widens again for the same label
            // in another row.
            table.setColumnWidth(edit.column, before);
            const int other = row_of(*dialog, "b.zip");
            dialog->model->item(other, edit.column)->setText(QString::fromLatin1(edit.label));
            EXPECT_GE(table.columnWidth(edit.column), needed(*dialog, other, edit.column));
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

// A sort of many rows runs as a batch: the window answers between rows (a
// timer fires while the first rows have their new places and later ones
// not yet), every place holds its whole row whenever it does, and the
// table ends in the same order as a sort in one go, the controls usable
// again.
TEST_F(CategorizationDialogColumnsTest, ASortOfManyRowsLetsTheWindowAnswerMeanwhile)
{
    constexpr int kRows = 8000;
    std::vector<CategorizedFile> files;
    // Names of one length: in the order of their numbers by any collation.
    const auto file_name = [](int i) { return QStringLiteral("f%1.pdf").arg(i, 5, 10, QLatin1Char('0')); };
    for (int i = 0; i < kRows; ++i) files.push_back(entry(in, file_name(i).toStdString(), "Finance", "Taxes"));
    auto dialog = make_dialog();
    load_and_inspect(*dialog, files, out.string(), [&] {
        QStandardItemModel& model = *dialog->model;
        const auto name = [&](int row) { return model.item(row, Dialog::kColumnFile)->text(); };
        const QString first = file_name(kRows - 1);
        const QString middle = file_name(kRows / 2);
        int ticks_during = 0;
        bool whole = true;
        // What the screen shows where the rows are: the rows it showed
        // before the sort, not an empty table, while the new order is made.
        const QRect rows_area(dialog->table_view->viewport()->mapTo(dialog.get(), QPoint(0, 0)),
                              dialog->table_view->viewport()->size());
        int blank_during = 0;
        const auto rows_shown = [&] {
            const QImage shown = dialog->screen()
                                     ->grabWindow(dialog->winId(), rows_area.x(), rows_area.y(), rows_area.width(),
                                                  rows_area.height())
                                     .toImage();
            std::set<QRgb> colours;
            for (int y = 0; y < shown.height(); y += 3) {
                for (int x = 0; x < shown.width(); x += 3) colours.insert(shown.pixel(x, y));
            }
            return colours.size() > 2;
        };
        QTimer ticker;
        ticker.setInterval(5);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            for (int row = 0; row < kRows; row += 97) {
                for (int column = 0; column < Dialog::kColumnCount; ++column) {
                    const QStandardItem* cell = model.item(row, column);
                    whole = whole && cell != nullptr && cell->row() == row;
                }
            }
            if (name(0) == first && name(kRows / 2 - 1) != middle) {
                ++ticks_during;
                if (!rows_shown()) ++blank_during;
            }
        });
        ticker.start();
        dialog->table_view->sortByColumn(Dialog::kColumnFile, Qt::DescendingOrder);
        ticker.stop();
        EXPECT_GT(ticks_during, 0);
        EXPECT_EQ(blank_during, 0) << "of " << ticks_during << " ticks";
        EXPECT_TRUE(whole);
        for (int row = 0; row < kRows; ++row) {
            ASSERT_EQ(name(row), file_name(kRows - 1 - row)) << row;
        }
        EXPECT_EQ(dialog->batch_progress, nullptr);
        EXPECT_TRUE(dialog->batch_progress_label->isHidden());
        EXPECT_TRUE(dialog->table_view->isEnabled());
        EXPECT_TRUE(dialog->table_view->updatesEnabled());
        EXPECT_TRUE(dialog->confirm_button->isEnabled());
    });
}

// A click on the File header orders the names as a reader of the interface
// language orders them: capitals among small letters, accented letters
// beside their base, a name's composed and decomposed forms together, each
// script in its own alphabet's order (Hindi puts its own script first); a
// second click turns it round.
TEST_F(CategorizationDialogColumnsTest, TheFileHeaderSortsByTheInterfaceLanguage)
{
    struct Case {
        Language language;
        QStringList sorted; // the names as a reader orders them
    };
    const Case cases[] = {
        {Language::German,
         {"Apple.txt", "apple2.txt", "\u00C4rger.txt", "invoice.txt", "R\u00E9sum\u00E9 2.txt",
          "Re\u0301sume\u0301.txt", "R\u00E9sum\u00E9.txt", "z\u0336a\u0337l\u0338g\u0335o.txt", "zebra.txt",
          "\u017B\u00F3\u0142w.txt", "\u0415\u043B\u043A\u0430.txt"}},
        {Language::Hindi,
         {"\u0905\u0928\u093E\u0930.txt", "\u0915\u092E\u0932.txt", "\u0958\u0932\u092E.txt",
          "\u0916\u091C\u0942\u0930.txt", "apple.txt", "Zebra.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        const tessary::test::ScopedInterfaceLanguage language(c.language);
        const fs::path folder = in / std::to_string(static_cast<int>(c.language));
        fs::create_directories(folder);
        std::vector<CategorizedFile> files;
        // Given in code point order, which is the order to mend.
        QStringList given = c.sorted;
        std::sort(given.begin(), given.end());
        for (const QString& name : given) {
            touch(folder / name.toStdString());
            files.push_back(entry(folder, name.toStdString(), "Docs", "Misc"));
        }
        auto dialog = make_dialog();
        load_and_inspect(*dialog, files, out.string(), [&] {
            QHeaderView& header = *dialog->table_view->horizontalHeader();
            const auto names = [&] {
                QStringList shown;
                for (int row = 0; row < dialog->model->rowCount(); ++row) {
                    shown << dialog->model->item(row, Dialog::kColumnFile)->text();
                }
                return shown;
            };
            const QPoint file_header(header.sectionViewportPosition(Dialog::kColumnFile) +
                                         header.sectionSize(Dialog::kColumnFile) / 2,
                                     header.height() / 2);
            QTest::mouseClick(header.viewport(), Qt::LeftButton, Qt::NoModifier, file_header);
            ASSERT_EQ(header.sortIndicatorSection(), Dialog::kColumnFile);
            QStringList expected = c.sorted;
            if (header.sortIndicatorOrder() == Qt::DescendingOrder) std::reverse(expected.begin(), expected.end());
            EXPECT_EQ(names(), expected);
            QTest::mouseClick(header.viewport(), Qt::LeftButton, Qt::NoModifier, file_header);
            std::reverse(expected.begin(), expected.end());
            EXPECT_EQ(names(), expected);
        });
    }
}

// The cells that show a folder path paint it with a left-to-right mark
// after each separator, so that its right-to-left names keep their order:
// the target folder of the existing-tree mode as the destination.
TEST_F(CategorizationDialogColumnsTest, PathCellsArePaintedWithTheMarksThatKeepTheirOrder)
{
    const std::string target = "مستندات/ملاحظات";
    fs::create_directories(out / "مستندات" / "ملاحظات");
    touch(in / "a.txt");
    auto dialog = make_dialog();
    tessary::test::PaintedTextStyle style;
    dialog->table_view->setStyle(&style);
    const QString mark(QChar(0x200E));
    load_and_inspect(*dialog, {tessary::test::tree_entry(in, "a.txt", target, true)}, out.string(), [&] {
        ASSERT_EQ(dialog->model->rowCount(), 1);
        ASSERT_FALSE(dialog->table_view->isColumnHidden(Dialog::kColumnTargetFolder));
        dialog->table_view->viewport()->grab();
        EXPECT_EQ(style.painted(0, Dialog::kColumnTargetFolder).toStdString(),
                  (mark + QStringLiteral("مستندات/") + mark + QStringLiteral("ملاحظات")).toStdString());
        EXPECT_TRUE(style.painted(0, Dialog::kColumnDestination)
                        .contains(QStringLiteral("مستندات/") + mark + QStringLiteral("ملاحظات/") + mark))
            << style.painted(0, Dialog::kColumnDestination).toStdString();
    });
    dialog->table_view->setStyle(nullptr);
}

// The labels and the suggested names sort as the file names do: by the
// interface language's collator, numbers by their value.
TEST_F(CategorizationDialogColumnsTest, TheLabelAndNameHeadersSortByTheInterfaceLanguage)
{
    struct Column {
        int column;
        QStringList sorted; // as a German reader orders them
    };
    const Column columns[] = {
        {Dialog::kColumnCategory,
         {"akten", "\u00C4rger", "B\u00FCcher", "Rechnungen 2", "Rechnungen 10", "Zebra"}},
        {Dialog::kColumnSubcategory,
         {"Belege 1", "Belege 9", "Belege 12", "mahnungen", "\u00DCberweisungen", "Vertr\u00E4ge"}},
        {Dialog::kColumnSuggestedName,
         {"bericht 3.pdf", "Bericht 20.pdf", "\u00D6l.pdf", "Scan 7.pdf", "Scan 70.pdf", "zug.pdf"}},
    };
    const tessary::test::ScopedInterfaceLanguage language(Language::German);
    // Each column given in code point order, which is the order to mend.
    std::vector<QStringList> given;
    for (const Column& c : columns) {
        given.push_back(c.sorted);
        std::sort(given.back().begin(), given.back().end());
    }
    std::vector<CategorizedFile> files;
    for (int row = 0; row < columns[0].sorted.size(); ++row) {
        const std::string name = "f" + std::to_string(row) + ".pdf";
        touch(in / name);
        files.push_back(entry(in, name, given[0][row].toStdString(), given[1][row].toStdString(),
                              given[2][row].toStdString()));
    }
    auto dialog = make_dialog();
    load_and_inspect(*dialog, files, out.string(), [&] {
        QHeaderView& header = *dialog->table_view->horizontalHeader();
        for (const Column& c : columns) {
            SCOPED_TRACE(c.column);
            const auto shown = [&] {
                QStringList texts;
                for (int row = 0; row < dialog->model->rowCount(); ++row) {
                    texts << dialog->model->item(row, c.column)->text();
                }
                return texts;
            };
            const QPoint middle(header.sectionViewportPosition(c.column) + header.sectionSize(c.column) / 2,
                                header.height() / 2);
            QTest::mouseClick(header.viewport(), Qt::LeftButton, Qt::NoModifier, middle);
            ASSERT_EQ(header.sortIndicatorSection(), c.column);
            QStringList expected = c.sorted;
            if (header.sortIndicatorOrder() == Qt::DescendingOrder) std::reverse(expected.begin(), expected.end());
            EXPECT_EQ(shown().join(QStringLiteral(" | ")).toStdString(),
                      expected.join(QStringLiteral(" | ")).toStdString());
        }
    });
}
