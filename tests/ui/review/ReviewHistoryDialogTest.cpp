/*
 * Drives the real history dialog over a history store and files in an isolated folder, and checks
 * what its table shows and what "Undo selected" does on disk, in the store and in its messages.
 * The fixture opens the store and registers a local provider; apply() moves a file, records the
 * move with the metadata the provider returned, and undo() selects rows, clicks the button and
 * answers the two message boxes. A dialog reads the history when it is built, so most tests record
 * first and open the dialog afterwards. Scripted providers, a second SQLite connection, a separate
 * lock-holding process and held renames or statements stand in for changed files, busy databases
 * and slow disks. Dialogs are handed references to the store, provider and registry, so those have
 * to outlive them.
 */
#include "ui/review/ReviewHistoryDialog.hpp"

#include "HeldRenames.hpp"
#include "HeldStatements.hpp"
#include "IsolatedTest.hpp"
#include "MessageBoxAnswerer.hpp"
#include "ScriptedUndoProvider.hpp"
#include "analysis/AnalysisRuntimeLock.hpp"
#include "config/Utils.hpp"
#include "storage/LocalFsProvider.hpp"
#include "storage/StorageProviderRegistry.hpp"
#include "storage/StorageUndoCleanup.hpp"
#include "store/ReviewHistoryStore.hpp"
#include "ui/widgets/BatchActivity.hpp"
#include "PaintedTextStyle.hpp"
#include "SeparatedNames.hpp"
#include "WaitFor.hpp"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QScreen>
#include <QProgressDialog>
#include <QTest>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Dialog = ReviewHistoryDialog;
using Entry = ReviewHistoryStore::Entry;
using Operation = ReviewHistoryStore::Operation;
using tessary::test::MessageBoxAnswerer;
using tessary::test::SeenBox;
using tessary::test::ScriptedUndoProvider;

std::string u8(const fs::path& path)
{
    return Utils::path_to_utf8(path);
}

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, so a missing file
// fails a comparison with expected content instead of throwing.
std::string read_text(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Makes the parent folders and replaces whatever the file held. The stream is a temporary that
// closes at the end of its statement, so the bytes are written out before a caller looks at size
// or time.
void write_file(const fs::path& path, const std::string& content)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// A second connection, as another process would hold the database.
bool run_sql(const std::string& database, const std::string& sql, sqlite3** keep_open = nullptr)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(database.c_str(), &db) != SQLITE_OK) return false;
    const bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // With keep_open the handle goes to the caller whatever the statement returned, and the caller
    // must close it. An open transaction, and with it the lock it took, lives as long as that
    // connection; without keep_open closing it here ends both.
    if (keep_open != nullptr) {
        *keep_open = db;
    } else {
        sqlite3_close(db);
    }
    return ok;
}

// Puts "[x] " before each text of the dialog's own translation context, so "Date" becomes "[x]
// Date" and a text that was not translated again stands out. Other contexts get a null string,
// which makes Qt fall back to the source text.
class MarkingTranslator : public QTranslator {
public:
    // A QTranslator with no file loaded calls itself empty, and Qt does not announce a language
    // change for an empty one. This one makes its texts in code, so it has to say that it has
    // some.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (context == nullptr || std::string(context) != "ReviewHistoryDialog") return {};
        return QStringLiteral("[x] ") + QString::fromUtf8(source);
    }
};

// Shared ground of the tests: a folder for the files, a store in the isolated config folder and a
// registry that knows the local provider. Tests keep their dialogs in local variables, so a dialog
// is gone before the members it refers to are.
class ReviewHistoryDialogTest : public tessary::test::IsolatedTest {
protected:
    // The base set-up comes first, since the tree and the store are both placed in folders taken
    // from env(). The store must be open before a test records anything, hence the ASSERT.
    void SetUp() override
    {
        IsolatedTest::SetUp();
        tree = env().root() / "tree";
        fs::create_directories(tree);
        store = std::make_unique<ReviewHistoryStore>(u8(env().config_dir()));
        ASSERT_TRUE(store->is_open());
        registry.register_builtin(local);
    }

    // Moves tree/name into tree/folder/new_name as an apply does and records
    // the move; the entry's id.
    std::int64_t apply(const std::string& name, const std::string& folder, const std::string& new_name = {},
                       const std::string& provider_id = "local_fs", Operation operation = Operation::Categorize)
    {
        const fs::path source = tree / name;
        const fs::path destination = tree / folder / (new_name.empty() ? name : new_name);
        // A file the test has already put there keeps its content; otherwise it gets "content of "
        // and its name, which later reads compare against.
        if (!fs::exists(source)) write_file(source, "content of " + name);
        Entry entry;
        entry.provider_id = provider_id;
        entry.operation = operation;
        entry.source_path = u8(source);
        entry.destination_path = u8(destination);
        entry.original_file_name = name;
        entry.final_file_name = destination.filename().string();
        entry.category = folder;
        entry.file_description = "about " + name;
        // Has to be worked out before the move. The move makes the missing folders, and after it
        // none would count as missing, so an undo would not know which empty folders to take away
        // again.
        entry.created_directories =
            StorageUndoCleanup::missing_directories_for_target(*local, u8(destination.parent_path()));
        // The local provider makes the move even when provider_id names another one. The id only
        // labels the record, and so decides which provider the undo will look for.
        const StorageMutationResult moved = local->move_entry(entry.source_path, entry.destination_path);
        EXPECT_TRUE(moved.success) << moved.message;
        // Size, time, identity and revision come from the moved file as the provider reported it.
        // These are the values an undo compares with what it finds at the destination; a test that
        // wants a mismatch changes either the file or these fields.
        entry.size_bytes = moved.metadata.size_bytes;
        entry.mtime = moved.metadata.mtime;
        entry.stable_identity = moved.metadata.stable_identity;
        entry.revision_token = moved.metadata.revision_token;
        return record(entry);
    }

    // Gives the new row's id, or 0 when the store refused the entry. The failure is reported with
    // EXPECT, so the calling test goes on.
    std::int64_t record(const Entry& entry)
    {
        std::string error;
        const auto id = store->record_entry(entry, &error);
        EXPECT_TRUE(id.has_value()) << error;
        return id.value_or(0);
    }

    // Without an argument the window's current provider is the local one. The fixture's registry
    // is passed in either case, so providers a test registers there can be found by their id.
    std::unique_ptr<Dialog> make_dialog(IStorageProvider* provider = nullptr)
    {
        return std::make_unique<Dialog>(*store, provider != nullptr ? *provider : *local, &registry);
    }

    // Finds a row by the exact text of column 3, the new file name. With equal names the topmost
    // row wins; with none the result is -1, which a search test uses to show that an entry is not
    // loaded.
    static int row_with(const Dialog& dialog, const QString& new_name)
    {
        for (int row = 0; row < dialog.model->rowCount(); ++row) {
            if (dialog.model->item(row, 3)->text() == new_name) return row;
        }
        return -1;
    }

    // Replaces the selection. The Rows flag widens the index in column 0 to the whole row, as a
    // click in the table would, and the rows are added in the order given. An empty list leaves
    // nothing selected.
    static void select_rows(Dialog& dialog, const std::vector<int>& rows)
    {
        QItemSelectionModel* selection = dialog.table_view->selectionModel();
        selection->clearSelection();
        for (const int row : rows) {
            selection->select(dialog.model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // Selects the rows, presses Undo selected and confirms; the summary.
    static QString undo(Dialog& dialog, const std::vector<int>& rows)
    {
        select_rows(dialog, rows);
        // The answers have to be ready before the click, because click() returns only after the
        // confirmation and the summary have both been closed.
        MessageBoxAnswerer answerer({"OK", "OK"});
        dialog.undo_button->click();
        // The first box seen is the confirmation and the second the summary. Any other number of
        // boxes gives "<no summary>", which matches no expected text and so fails the caller's
        // comparison.
        return answerer.seen.size() == 2 ? answerer.seen[1].text : QStringLiteral("<no summary>");
    }

    fs::path tree;
    std::unique_ptr<ReviewHistoryStore> store;
    // Shared ownership lets one provider sit in the fixture's registry and in a registry that a
    // test builds for itself.
    std::shared_ptr<LocalFsProvider> local = std::make_shared<LocalFsProvider>();
    StorageProviderRegistry registry;
};

TEST_F(ReviewHistoryDialogTest, BuildsTheHistoryWindow)
{
    auto dialog = make_dialog();
    EXPECT_EQ(dialog->windowTitle(), "Rename and Categorization History");
    EXPECT_EQ(dialog->size(), QSize(1100, 640));
    EXPECT_TRUE(dialog->isSizeGripEnabled());
    // Found by object name, so these names are part of what the dialog must keep.
    auto* search = dialog->findChild<QLineEdit*>("reviewHistorySearchEdit");
    auto* table = dialog->findChild<QTableView*>("reviewHistoryTable");
    auto* label = dialog->findChild<QLabel*>("reviewHistorySearchLabel");
    ASSERT_NE(search, nullptr);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Search:");
    EXPECT_EQ(label->buddy(), search);
    EXPECT_EQ(search->placeholderText(), "Search filenames, categories, descriptions, or paths");
    EXPECT_EQ(search->accessibleName(), "Search review history");

    const QStringList headers{"Date",     "Operation",   "Original filename", "New filename", "Category",
                              "Description", "Status",   "Original path",     "New path"};
    const int widths[] = {145, 160, 180, 180, 180, 280, 90, 240, 240};
    ASSERT_EQ(dialog->model->columnCount(), 9);
    for (int column = 0; column < 9; ++column) {
        EXPECT_EQ(dialog->model->headerData(column, Qt::Horizontal).toString(), headers[column]);
        EXPECT_EQ(table->columnWidth(column), widths[column]) << column;
    }
    // Sorting by a header click stays off: rows stand in the store's order, newest first, and
    // other tests here count on that order.
    EXPECT_FALSE(table->isSortingEnabled());
    EXPECT_EQ(table->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(table->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(table->verticalHeader()->isVisible());
    EXPECT_FALSE(table->horizontalHeader()->stretchLastSection());
    EXPECT_EQ(dialog->undo_button->text(), "Undo selected");
    // Nothing is selected in a new dialog, so there is nothing to undo yet.
    EXPECT_FALSE(dialog->undo_button->isEnabled());
    EXPECT_EQ(dialog->close_button->text(), "Close");
}

TEST_F(ReviewHistoryDialogTest, CellsShowEachEntry)
{
    // One input row with the texts its cells should show. The ISO stamps have no expected text
    // here, because their shown form depends on the locale and time zone of the machine and is
    // worked out in the loop.
    struct Case {
        Operation operation;
        std::string category;
        std::string subcategory;
        int description_length;
        std::string created_at;
        QString operation_text;
        QString category_text;
    };
    // The cases sit on both sides of each choice: no category shows "-", two different names are
    // joined, two equal names show once. A description of 180 characters is shown whole, one of
    // 181 is cut. The last stamp cannot be parsed.
    const Case cases[] = {
        {Operation::Rename, "", "", 180, "2026-01-02T03:04:05Z", "Rename", "-"},
        {Operation::Categorize, "A", "B", 181, "2026-01-02T03:04:05.250Z", "Categorize", "A / B"},
        {Operation::RenameAndCategorize, "A", "A", 10, "not a date", "Rename and categorize", "A"},
    };
    // 1 + 300 + 9 = 310 characters, well over the 220 that a path cell shows.
    const std::string long_path = "/" + std::string(300, 'p') + "/file.txt";
    std::vector<std::int64_t> ids;
    for (const Case& c : cases) {
        Entry entry;
        entry.operation = c.operation;
        entry.category = c.category;
        entry.subcategory = c.subcategory;
        entry.file_description = std::string(static_cast<std::size_t>(c.description_length), 'd');
        entry.source_path = long_path;
        entry.destination_path = "/short/file.txt";
        entry.original_file_name = "file.txt";
        // The number of ids so far makes the names differ: file-0.txt, file-1.txt and file-2.txt.
        entry.final_file_name = "file-" + std::to_string(ids.size()) + ".txt";
        ids.push_back(record(entry));
        // The date is written straight into the row, so the test controls it to the millisecond
        // and can also store text that is no date at all.
        ASSERT_TRUE(run_sql(store->database_path(), "UPDATE review_history SET created_at_utc = '" + c.created_at +
                                                         "' WHERE id = " + std::to_string(ids.back()) + ";"));
    }
    // The third entry is the newest one, so it is the undone entry that stands in row 0 below.
    ASSERT_TRUE(store->mark_undone(ids[2]));

    auto dialog = make_dialog();
    ASSERT_EQ(dialog->model->rowCount(), 3);
    const QString full_description_181(181, QLatin1Char('d'));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // With three cases, case 0 is in row 2 and case 2 in row 0.
        const int row = static_cast<int>(std::size(cases) - 1 - i); // newest first
        SCOPED_TRACE(c.created_at);
        const auto text = [&](int column) { return dialog->model->item(row, column)->text(); };
        EXPECT_EQ(text(1), c.operation_text);
        EXPECT_EQ(text(4), c.category_text);
        EXPECT_EQ(dialog->model->item(row, 0)->data(Dialog::kRoleEntryId).toLongLong(), ids[i]);
        if (c.created_at == "not a date") {
            EXPECT_EQ(text(0), "not a date");
        } else {
            // The stored stamp is UTC, marked by its Z, and the cell shows local time. This format
            // reads stamps with and without a fraction of a second. A text that cannot be parsed
            // is shown as it was stored.
            QDateTime stamp = QDateTime::fromString(QString::fromStdString(c.created_at), Qt::ISODateWithMs);
            EXPECT_EQ(text(0), QLocale().toString(stamp.toLocalTime(), QLocale::ShortFormat));
        }
        if (c.description_length == 180) { EXPECT_EQ(text(5), QString(180, QLatin1Char('d'))); }
        if (c.description_length == 181) {
            // The ellipsis counts towards the limit: 179 characters and the ellipsis make 180. The
            // tooltip still holds all 181.
            EXPECT_EQ(text(5), QString(179, QLatin1Char('d')) + QChar(0x2026));
            EXPECT_EQ(dialog->model->item(row, 5)->toolTip(), full_description_181);
        }
        // The 220 characters include the closing ellipsis; the whole path is in the tooltip.
        EXPECT_EQ(text(7).size(), 220);
        EXPECT_TRUE(text(7).endsWith(QChar(0x2026)));
        EXPECT_EQ(dialog->model->item(row, 7)->toolTip(), QString::fromStdString(long_path));
        EXPECT_EQ(text(8), "/short/file.txt");
        // The two name cells carry the full source and destination paths as tooltips, so a name
        // can be traced to its folder without the path columns.
        EXPECT_EQ(dialog->model->item(row, 2)->toolTip(), QString::fromStdString(long_path));
        EXPECT_EQ(dialog->model->item(row, 3)->toolTip(), "/short/file.txt");
        for (int column = 0; column < 9; ++column) {
            EXPECT_FALSE(dialog->model->item(row, column)->isEditable());
        }
    }
    // The undone entry: every cell grey and marked, "Undone".
    EXPECT_EQ(dialog->model->item(0, 6)->text(), "Undone");
    EXPECT_EQ(dialog->model->item(1, 6)->text(), "Applied");
    for (int column = 0; column < 9; ++column) {
        EXPECT_EQ(dialog->model->item(0, column)->foreground(), QBrush(Qt::gray, Qt::SolidPattern));
        EXPECT_TRUE(dialog->model->item(0, column)->data(Dialog::kRoleUndone).toBool());
    }
}

namespace {

// Where each name begins on a left-to-right line of the text, in the
// order of the names: their reading order as laid out.
std::vector<qreal> laid_out_positions(const QString& text, const QStringList& names)
{
    QTextLayout layout(text, QFont());
    QTextOption option;
    // The paragraph direction is fixed to left to right. Left to itself, Qt would take it from the
    // text, and a text with right-to-left names could be laid out the other way round.
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Wide enough to keep the whole text on one line; positions on different lines could not be
    // compared.
    line.setLineWidth(100000);
    layout.endLayout();
    std::vector<qreal> positions;
    qsizetype from = 0;
    for (const QString& name : names) {
        // Each search starts behind the name found before, so a short name such as "in" is not met
        // again inside a later part of the path.
        const qsizetype at = text.indexOf(name, from);
        EXPECT_GE(at, 0) << name.toStdString();
        // The cursor positions before and after the first letter are its two edges, the right one
        // first in a right-to-left script. Their mean is the middle of the letter in either
        // direction.
        positions.push_back((line.cursorToX(static_cast<int>(at)) + line.cursorToX(static_cast<int>(at + 1))) / 2);
        from = at + name.size();
    }
    return positions;
}

} // namespace

// A path tooltip (plain text, no cell's delegate) keeps right-to-left
// folder names and the file name in their order from the root.
TEST_F(ReviewHistoryDialogTest, PathTooltipsKeepRightToLeftNamesInOrder)
{
    // Only a record: no file of these names exists, and building the table needs none.
    Entry entry;
    entry.operation = Operation::Categorize;
    entry.category = "مستندات";
    entry.subcategory = "ملاحظات";
    entry.source_path = "/in/חשבונית 2024.txt";
    entry.destination_path = "/in/مستندات/ملاحظات/חשבונית 2024.txt";
    entry.original_file_name = "חשבונית 2024.txt";
    entry.final_file_name = "חשבונית 2024.txt";
    record(entry);
    auto dialog = make_dialog();
    ASSERT_EQ(dialog->model->rowCount(), 1);
    const QStringList names{"in", "مستندات", "ملاحظات", "חשבונית"};
    // Column 3 is the new file name and column 8 the new path; both show the destination path as
    // their tooltip.
    for (const int column : {3, 8}) {
        const QString tip = dialog->model->item(0, column)->toolTip();
        const std::vector<qreal> x = laid_out_positions(tip, names);
        // Each name must begin to the right of the one before it. Starting at 1 gives every name a
        // predecessor.
        for (std::size_t i = 1; i < x.size(); ++i) {
            EXPECT_LT(x[i - 1], x[i]) << column << ": " << names[static_cast<int>(i)].toStdString();
        }
    }
}

// The Category cell paints a category and its subcategory in that order,
// left to right, in right-to-left scripts too: the narrower name of the
// two lies on the side of the separator it was written on.
TEST_F(ReviewHistoryDialogTest, ACategoryAndItsSubcategoryArePaintedInTheirOrder)
{
    constexpr int kCategory = 4;
    // The first two pairs hold the same two names in opposite order, so the narrower one has to be
    // found once on the left and once on the right. A cell that always put one of them first would
    // fail one of the two. The Latin pair is the plain case.
    const std::pair<std::string, std::string> labels[] = {
        {"اسناد", "یادداشت‌ها"},
        {"یادداشت‌ها", "اسناد"},
        {"דף", "חשבוניות"},
        {"Akten", "Rechnungen"},
    };
    for (const auto& [category, subcategory] : labels) {
        Entry entry;
        entry.operation = Operation::Categorize;
        entry.category = category;
        entry.subcategory = subcategory;
        entry.original_file_name = entry.final_file_name = "a.txt";
        entry.source_path = "/in/a.txt";
        entry.destination_path = "/in/" + category + "/" + subcategory + "/a.txt";
        record(entry);
    }
    auto dialog = make_dialog();
    // Notes the text painted for each cell, so the marks in it can be checked as well as the
    // picture. The view does not take ownership of a style, which is why it is set back to null at
    // the end.
    tessary::test::PaintedTextStyle style;
    dialog->table_view->setStyle(&style);
    dialog->resize(1400, 400);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    ASSERT_EQ(dialog->model->rowCount(), 4);
    // Wide enough for both names, so neither is cut before it is measured in the picture.
    dialog->table_view->setColumnWidth(kCategory, 400);
    const QImage picture = dialog->table_view->viewport()->grab().toImage();
    const QFontMetrics metrics(dialog->table_view->font());
    for (const auto& [category, subcategory] : labels) {
        const QString shown = QString::fromStdString(category + " / " + subcategory);
        SCOPED_TRACE(shown.toStdString());
        // Rows are found by their text, so the loop does not depend on their order. If no row
        // matches, row ends at 4 and the ASSERT stops the test before the picture is measured.
        int row = 0;
        while (row < 4 && dialog->model->item(row, kCategory)->text() != shown) ++row;
        ASSERT_LT(row, 4);
        const QRect cell = dialog->table_view->visualRect(dialog->model->index(row, kCategory));
        // The cell is drawn in by one pixel at the sides and two above and below, so that lines at
        // its edge are not taken for text.
        const auto names = tessary::test::separated_names(picture, cell.adjusted(1, 2, -1, -2));
        ASSERT_TRUE(names.has_value());
        // The font says which name is the narrower; the picture says on which side it was painted.
        // The two agree only when the category is on the left.
        const bool narrower_first = metrics.horizontalAdvance(QString::fromStdString(category)) <
                                    metrics.horizontalAdvance(QString::fromStdString(subcategory));
        EXPECT_EQ(names->left_width < names->right_width, narrower_first)
            << names->left_width << " left, " << names->right_width << " right";
    }
    // Painted with the marks that hold the names apart.
    const QString mark(QChar(0x200E));
    int persian = 0;
    while (dialog->model->item(persian, kCategory)->text() != QStringLiteral("اسناد / یادداشت‌ها")) ++persian;
    // A left-to-right mark stands before each of the two names in what is painted. The model's own
    // text has no marks: the row was found above by comparing with the plain label.
    EXPECT_EQ(style.painted(persian, kCategory), mark + QStringLiteral("اسناد /") + mark + QStringLiteral(" یادداشت‌ها"));
    // The style is a local declared after the dialog and so destroyed before it; the view must let
    // go of it first.
    dialog->table_view->setStyle(nullptr);
}

// Follows the undo button through searches and selections. It is enabled while at least one
// selected entry can still be undone, and goes off again when the selected row leaves the table.
TEST_F(ReviewHistoryDialogTest, SearchAndSelectionDecideUndoSelected)
{
    apply("invoice.pdf", "Finance");
    apply("photo.jpg", "Pictures");
    const std::int64_t undone = apply("notes.txt", "Notes");
    ASSERT_TRUE(store->mark_undone(undone));
    auto dialog = make_dialog();
    ASSERT_EQ(dialog->model->rowCount(), 3);

    // The search runs once typing pauses.
    const auto rows_become = [&](int count) {
        // Polls instead of checking at once, because the rows change only some time after the text
        // does.
        return tessary::test::wait_for([&] { return dialog->model->rowCount() == count; });
    };
    dialog->search_edit->setText("   ");
    EXPECT_TRUE(rows_become(3));
    // Upper case finds "invoice.pdf": the search does not mind case.
    dialog->search_edit->setText("INVOICE");
    ASSERT_TRUE(rows_become(1));
    EXPECT_EQ(dialog->model->item(0, 2)->text(), "invoice.pdf");
    select_rows(*dialog, {0});
    EXPECT_TRUE(dialog->undo_button->isEnabled());
    dialog->search_edit->setText("nothing like this");
    EXPECT_TRUE(rows_become(0));
    EXPECT_FALSE(dialog->undo_button->isEnabled());

    dialog->search_edit->clear();
    ASSERT_TRUE(rows_become(3));
    const int undone_row = row_with(*dialog, "notes.txt");
    select_rows(*dialog, {undone_row});
    EXPECT_FALSE(dialog->undo_button->isEnabled());
    // Select without Clear adds the photo to the undone row already chosen. One entry that can be
    // undone is enough to enable the button.
    dialog->table_view->selectionModel()->select(dialog->model->index(row_with(*dialog, "photo.jpg"), 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_TRUE(dialog->undo_button->isEnabled());

    // Three cells of one row are one entry.
    const int photo_row = row_with(*dialog, "photo.jpg");
    QItemSelectionModel* selection = dialog->table_view->selectionModel();
    selection->clearSelection();
    EXPECT_FALSE(dialog->undo_button->isEnabled());
    // Without the Rows flag only these three cells are selected, which is how a selection can hold
    // one row several times.
    for (const int column : {1, 4, 7}) {
        selection->select(dialog->model->index(photo_row, column), QItemSelectionModel::Select);
    }
    EXPECT_TRUE(dialog->undo_button->isEnabled());
    MessageBoxAnswerer answerer({"Cancel"});
    dialog->undo_button->click();
    ASSERT_EQ(answerer.seen.size(), 1u);
    // The wording for a single item shows that the three cells were counted as one entry. After
    // Cancel the file is still where the apply put it.
    EXPECT_EQ(answerer.seen[0].text, "Undo the selected history item?");
    EXPECT_TRUE(fs::exists(tree / "Pictures/photo.jpg"));
}

TEST_F(ReviewHistoryDialogTest, ALongHistoryIsReadAPageAtATimeAndSearchedInTheStore)
{
    // More entries than a page: the newest first, the next ones as the
    // table is scrolled to its end; a search finds an old entry that no
    // page shown so far holds, and a search typed on top of another shows
    // only the last one's rows.
    constexpr int kEntries = 700;
    // Records only, no files on disk; the test is about reading pages and searching, not undoing.
    for (int i = 0; i < kEntries; ++i) {
        Entry entry;
        entry.provider_id = "local_fs";
        entry.source_path = u8(tree / ("in" + std::to_string(i) + ".pdf"));
        entry.destination_path = u8(tree / "Finance" / ("in" + std::to_string(i) + ".pdf"));
        // Entry 3 is among the oldest, so it is far behind the first page and can only be found by
        // searching the store.
        entry.original_file_name = (i == 3 ? "needle_" : "hay_") + std::to_string(i) + ".pdf";
        entry.final_file_name = entry.original_file_name;
        entry.category = "Finance";
        record(entry);
    }
    auto dialog = make_dialog();
    dialog->resize(900, 500);
    dialog->show();
    const auto newest_shown_is = [&](const std::string& name) {
        return dialog->model->rowCount() > 0 && dialog->model->item(0, 2)->text().toStdString() == name;
    };
    ASSERT_TRUE(tessary::test::wait_for([&] { return dialog->model->rowCount() > 0; }));
    EXPECT_TRUE(newest_shown_is("hay_699.pdf"));
    const int first_page = dialog->model->rowCount();
    EXPECT_LT(first_page, kEntries);
    EXPECT_EQ(row_with(*dialog, "needle_3.pdf"), -1);

    QScrollBar* bar = dialog->table_view->verticalScrollBar();
    ASSERT_TRUE(tessary::test::wait_for([&] {
        // Scrolling is repeated at each poll, because every page that arrives moves the end of the
        // scroll bar further down. One jump would load no more than the next page.
        bar->setValue(bar->maximum());
        return dialog->model->rowCount() == kEntries;
    }));
    for (int row = 0; row < kEntries; ++row) {
        // Row r holds entry 699 - r, so row 0 is hay_699.pdf and row 696 is needle_3.pdf. Checking
        // each row shows that pages neither overlap nor leave gaps.
        const std::string expected = (kEntries - 1 - row == 3 ? "needle_" : "hay_") +
                                     std::to_string(kEntries - 1 - row) + ".pdf";
        ASSERT_EQ(dialog->model->item(row, 2)->text().toStdString(), expected) << row;
    }

    // Replaced by the next line before the event loop can turn, so this search has no chance to
    // fill the table first.
    dialog->search_edit->setText("hay_69");
    dialog->search_edit->setText("NEEDLE");
    ASSERT_TRUE(tessary::test::wait_for([&] { return newest_shown_is("needle_3.pdf"); }));
    // Nothing of the search typed over comes after.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->model->rowCount(), 1);
    dialog->search_edit->setText("hay_");
    ASSERT_TRUE(tessary::test::wait_for([&] { return newest_shown_is("hay_699.pdf"); }));
    // Of the 700 entries 699 match. The result of a search comes in pages too, so the first page
    // holds fewer, and scrolling brings the rest.
    EXPECT_LT(dialog->model->rowCount(), kEntries - 1);
    ASSERT_TRUE(tessary::test::wait_for([&] {
        bar->setValue(bar->maximum());
        return dialog->model->rowCount() == kEntries - 1;
    }));
    EXPECT_EQ(row_with(*dialog, "needle_3.pdf"), -1);
}

TEST_F(ReviewHistoryDialogTest, UndoAsksThenRestoresAndMarksInPlace)
{
    const std::int64_t first = apply("a.pdf", "Finance/2026");
    const std::int64_t second = apply("b.pdf", "Finance");
    apply("c.pdf", "Finance");
    // Marked in the store while its file stays in Finance. In the selection below it is the entry
    // that is skipped as already undone.
    ASSERT_TRUE(store->mark_undone(second));
    auto dialog = make_dialog();

    {
        MessageBoxAnswerer answerer;
        select_rows(*dialog, {});
        // With no selection the button is disabled and a click would do nothing. Enabling it by
        // hand reaches the message for an empty selection.
        dialog->undo_button->setEnabled(true);
        dialog->undo_button->click();
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].title, "No history items selected");
        EXPECT_EQ(answerer.seen[0].text, "Select one or more history rows to undo.");
        EXPECT_TRUE(answerer.seen[0].fits_title);
    }
    {
        select_rows(*dialog, {0, 1, 2});
        // Return presses the default button, which is Cancel, so a hasty key press moves nothing.
        MessageBoxAnswerer answerer({"<Return>"});
        dialog->undo_button->click();
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].title, "Undo selected history");
        EXPECT_EQ(answerer.seen[0].text, "Undo 3 selected history items?");
        EXPECT_EQ(answerer.seen[0].buttons, (QStringList{"OK", "Cancel"}));
        EXPECT_EQ(answerer.seen[0].default_button, "Cancel");
        EXPECT_TRUE(answerer.seen[0].fits_title);
        EXPECT_TRUE(fs::exists(tree / "Finance/2026/a.pdf"));
    }

    const int a_row = row_with(*dialog, "a.pdf");
    const int b_row = row_with(*dialog, "b.pdf");
    select_rows(*dialog, {a_row, b_row});
    MessageBoxAnswerer answerer({"OK", "OK"});
    dialog->undo_button->click();
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[0].text, "Undo 2 selected history items?");
    EXPECT_EQ(answerer.seen[1].title, "Undo complete");
    // The question counts both selected rows, and the result splits them: a.pdf goes back, b.pdf
    // is skipped with its reason.
    EXPECT_EQ(answerer.seen[1].text, "Restored 1 item(s). Skipped 1.\nAlready undone: b.pdf");
    EXPECT_TRUE(answerer.seen[1].fits_title);

    EXPECT_TRUE(fs::exists(tree / "a.pdf"));
    // Finance was new for the same move, but it still holds b.pdf and c.pdf and therefore stays.
    EXPECT_FALSE(fs::exists(tree / "Finance/2026")); // created by the apply, empty now
    EXPECT_TRUE(fs::exists(tree / "Finance/c.pdf"));
    EXPECT_TRUE(store->entry_by_id(first)->undone);
    ASSERT_EQ(row_with(*dialog, "a.pdf"), a_row); // changed in place, not reloaded
    EXPECT_EQ(dialog->model->item(a_row, 6)->text(), "Undone");
    EXPECT_EQ(dialog->model->item(a_row, 0)->foreground(), QBrush(Qt::gray, Qt::SolidPattern));
    // Both selected rows are undone by now, so the selection has nothing left to undo.
    EXPECT_FALSE(dialog->undo_button->isEnabled());
}

// A long "Undo selected" keeps the dialog alive and the window still: a bar
// counts the entries done while paints go on, the folder views hold still
// while files come back (following each of them made the undo slower the
// further it got), and the entries still go back in the order selected.
TEST_F(ReviewHistoryDialogTest, ALongUndoShowsItsProgressAndHoldsTheWindowStill)
{
    // Records the order in which the entries go back.
    class RecordingProvider : public ScriptedUndoProvider {
    public:
        StorageMutationResult undo_move(const std::string& source, const std::string& destination,
                                        const std::vector<std::string>& created) const override
        {
            // Noted before the base class does the move, so a failing move would be listed too.
            // The member is mutable because undo_move is const.
            sources.push_back(source);
            return ScriptedUndoProvider::undo_move(source, destination, created);
        }
        mutable std::vector<std::string> sources;
    };
    // Not in the registry: the dialog finds it as its own current provider, whose id the entries
    // carry.
    RecordingProvider scripted;
    constexpr int kEntries = 40;
    for (int i = 0; i < kEntries; ++i) {
        apply("note" + std::to_string(i) + ".txt", "Notes", {}, scripted.id());
    }
    auto dialog = make_dialog(&scripted);
    bool views_held = true;
    scripted.adjust = [&](StorageUndoCheck&) {
        // Once false it stays false, so a single check made outside the batch is enough to fail
        // the test.
        views_held = views_held && BatchActivity::running();
        // Long enough in all for the progress window to come up.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    int shown_maximum = 0;
    QString shown_title;
    QTimer ticker;
    ticker.setInterval(10);
    // The ticks come only if the event loop runs while the undo is busy. The values are copied
    // during the undo because the progress window is gone once it has ended.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        for (QProgressDialog* progress : dialog->findChildren<QProgressDialog*>()) {
            if (!progress->isVisible()) continue;
            shown_maximum = progress->maximum();
            shown_title = progress->windowTitle();
        }
    });
    ticker.start();
    std::vector<int> rows;
    std::vector<std::string> selected_order;
    for (int row = 0; row < kEntries; ++row) {
        rows.push_back(row);
        // Expected paths are taken from the table in row order, newest first, so the list begins
        // with note39.txt and not with note0.txt.
        selected_order.push_back(u8(tree / dialog->model->item(row, 3)->text().toStdString()));
    }
    const QString summary = undo(*dialog, rows);
    ticker.stop();

    EXPECT_EQ(summary, QString("Restored %1 item(s). Skipped 0.").arg(kEntries));
    EXPECT_TRUE(views_held);
    // The views must be released again afterwards, or they would stay still for good.
    EXPECT_FALSE(BatchActivity::running());
    EXPECT_EQ(shown_title, "Undo selected history");
    EXPECT_EQ(shown_maximum, kEntries);
    EXPECT_TRUE(dialog->findChildren<QProgressDialog*>().isEmpty());
    EXPECT_EQ(scripted.sources, selected_order);
    for (int row = 0; row < kEntries; ++row) EXPECT_EQ(dialog->model->item(row, 6)->text(), "Undone") << row;
}

TEST_F(ReviewHistoryDialogTest, ALongListOfWhatCouldNotComeBackGoesInTheDetails)
{
    // Forty moved files were taken away since; one is still in its place.
    constexpr int kLost = 40;
    std::vector<int> rows;
    apply("kept.pdf", "Finance");
    for (int i = 0; i < kLost; ++i) {
        const std::string name = "lost" + std::to_string(i) + ".pdf";
        apply(name, "Finance");
        fs::remove(tree / "Finance" / name);
    }
    auto dialog = make_dialog();
    for (int row = 0; row < dialog->model->rowCount(); ++row) rows.push_back(row);
    select_rows(*dialog, rows);
    MessageBoxAnswerer answerer({"OK", "OK"});
    int report_height = 0;
    // Measured while the box is on the screen, since its frame has its real height only then.
    answerer.while_open = [&](const QMessageBox& box) {
        if (box.windowTitle() == "Undo complete") report_height = box.frameGeometry().height();
    };
    dialog->undo_button->click();
    ASSERT_EQ(answerer.seen.size(), 2u);
    const SeenBox& done = answerer.seen[1];
    EXPECT_EQ(done.title, "Undo complete");
    const QStringList lines = done.text.split('\n');
    // One line of counts, three reasons and one line for the remaining 40 - 3 = 37. The details
    // list all 40.
    ASSERT_EQ(lines.size(), 5) << done.text.toStdString();
    EXPECT_EQ(lines[0], QString("Restored 1 item(s). Skipped %1.").arg(kLost));
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(lines[i].startsWith("Missing destination: ")) << lines[i].toStdString();
    EXPECT_EQ(lines[4], QString("%1 more not restored: see the details.").arg(kLost - 3));
    EXPECT_EQ(done.text_format, Qt::PlainText);
    EXPECT_EQ(done.detailed.count("Missing destination: "), kLost);
    EXPECT_TRUE(done.fits_title);
    EXPECT_LE(report_height, dialog->screen()->availableGeometry().height());
    // The one file still in place comes back although the other 40 entries could not.
    EXPECT_TRUE(fs::exists(tree / "kept.pdf"));
}

TEST_F(ReviewHistoryDialogTest, ChecksRefuseWhatIsNoLongerTheMovedEntry)
{
    struct Case {
        std::string name;
        // Changes the moved file or the scripted provider; returns the
        // expected text from the paths.
        std::function<QString(const fs::path& source, const fs::path& destination, ScriptedUndoProvider&, Entry&)>
            arrange;
        // Cases that expect a refusal leave this out; those that end in a restore set it to true
        // and return no text.
        bool restored = false;
    };
    const auto q = [](const fs::path& path) { return QString::fromStdString(u8(path)); };
    const auto set_mtime = [](const fs::path& path, time_t seconds) {
        // Access and modification time are both set, to whole seconds.
        const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    };
    const std::vector<Case> cases{
        {"missing destination",
         [&](const fs::path&, const fs::path& d, ScriptedUndoProvider&, Entry&) {
             fs::remove(d);
             return "Missing destination: " + q(d);
         }},
        {"original place taken",
         [&](const fs::path& s, const fs::path&, ScriptedUndoProvider&, Entry&) {
             write_file(s, "intruder");
             return "Original path already exists: " + q(s);
         }},
        {"size changed",
         [&](const fs::path&, const fs::path& d, ScriptedUndoProvider& p, Entry&) {
             write_file(d, "a longer content than before");
             // The rewrite also changes time and revision. With the time relaxed and the revision
             // echoed, size is the one difference left to report.
             p.relax_mtime = true;
             p.echo_revision = true;
             return "Size mismatch: " + q(d);
         }},
        {"size 0 is not compared",
         [&](const fs::path&, const fs::path& d, ScriptedUndoProvider& p, Entry& e) {
             write_file(d, "a longer content than before");
             // A recorded size of 0 counts as unknown. The file has grown as in the case before,
             // yet it goes back.
             e.size_bytes = 0;
             p.relax_mtime = true;
             p.echo_revision = true;
             return QString();
         },
         true},
        {"a folder is never sized",
         [&](const fs::path&, const fs::path& d, ScriptedUndoProvider&, Entry& e) {
             fs::remove(d);
             fs::create_directories(d / "inner");
             // A size no folder would match, with time, identity and revision emptied. The entry
             // can pass only if size is left out of the comparison for folders.
             e.size_bytes = 999999;
             e.mtime = 0;
             e.stable_identity.clear();
             e.revision_token.clear();
             return QString();
         },
         true},
        {"timestamp changed",
         [&](const fs::path&, const fs::path& d, ScriptedUndoProvider&, Entry&) {
             set_mtime(d, 1000000000);
             return "Timestamp mismatch: " + q(d);
         }},
        {"relaxed timestamps still check identity",
         [&](const fs::path&, const fs::path& d, ScriptedUndoProvider& p, Entry& e) {
             set_mtime(d, 1000000000);
             p.relax_mtime = true;
             // Relaxing the time skips that one check and no other: a foreign identity is still
             // refused.
             e.stable_identity = "another object";
             return "Identity mismatch: " + q(d);
         }},
        {"relaxed timestamps pass a steady revision",
         [&](const fs::path&, const fs::path& d, ScriptedUndoProvider& p, Entry&) {
             set_mtime(d, 1000000000);
             p.relax_mtime = true;
             p.echo_revision = true;
             return QString();
         },
         true},
        {"identity changed",
         [&](const fs::path&, const fs::path& d, ScriptedUndoProvider&, Entry& e) {
             e.stable_identity = "another object";
             return "Identity mismatch: " + q(d);
         }},
        {"revision changed",
         [&](const fs::path&, const fs::path& d, ScriptedUndoProvider&, Entry& e) {
             e.revision_token = "an older revision";
             return "Revision mismatch: " + q(d);
         }},
        {"content compared and changed, with a message",
         [&](const fs::path&, const fs::path& d, ScriptedUndoProvider& p, Entry&) {
             p.adjust = [](StorageUndoCheck& c) {
                 // The provider's own comparison of the content decides here, and its message is
                 // shown with the path in brackets. The next case leaves the message empty and
                 // gets the general text instead.
                 c.content_revision_matches = false;
                 c.status.message = "Changed in the cloud";
             };
             return "Changed in the cloud (" + q(d) + ")";
         }},
        {"content compared and changed, no message",
         [&](const fs::path&, const fs::path& d, ScriptedUndoProvider& p, Entry&) {
             p.adjust = [](StorageUndoCheck& c) {
                 c.content_revision_matches = false;
                 c.status.message.clear();
             };
             return "Revision mismatch: " + q(d);
         }},
        {"content compared and equal passes a changed time",
         [&](const fs::path&, const fs::path& d, ScriptedUndoProvider& p, Entry&) {
             set_mtime(d, 1000000000);
             // Content known to be equal outweighs the changed time, which would otherwise be
             // refused as in "timestamp changed".
             p.adjust = [](StorageUndoCheck& c) { c.content_revision_matches = true; };
             return QString();
         },
         true},
        {"provider failing without a text",
         [&](const fs::path&, const fs::path&, ScriptedUndoProvider& p, Entry&) {
             p.fail_undo = true;
             return QStringLiteral("Undo failed.");
         }},
    };

    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "file" + std::to_string(index++) + ".txt";
        // A new provider for each case keeps switches such as relax_mtime from carrying over into
        // the next one.
        auto provider = std::make_shared<ScriptedUndoProvider>();
        registry.register_builtin(provider);
        const std::int64_t id = apply(name, "Moved", {}, "scripted");
        Entry entry = *store->entry_by_id(id);
        const fs::path source = Utils::utf8_to_path(entry.source_path);
        const fs::path destination = Utils::utf8_to_path(entry.destination_path);
        // Runs after the move and changes the file, the provider or the copied entry. The copy
        // takes effect only once it is recorded below, in place of the first row.
        const QString problem = c.arrange(source, destination, *provider, entry);
        // The recorded entry as the case wants it (a fresh row).
        ASSERT_TRUE(run_sql(store->database_path(), "DELETE FROM review_history WHERE id = " + std::to_string(id) + ";"));
        record(entry);

        // Opened after the row was replaced, so the table holds the new row's id and not the
        // deleted one.
        auto dialog = make_dialog();
        const QString summary = undo(*dialog, {row_with(*dialog, QString::fromStdString(name))});
        if (c.restored) {
            EXPECT_EQ(summary, "Restored 1 item(s). Skipped 0.");
            EXPECT_TRUE(fs::exists(source));
        } else {
            EXPECT_EQ(summary, "Restored 0 item(s). Skipped 1.\n" + problem);
        }
        // Takes away what the case left on either side. remove_all is content with a path that
        // does not exist, so it serves both outcomes.
        fs::remove_all(tree / "Moved");
        fs::remove_all(source);
    }
}

TEST_F(ReviewHistoryDialogTest, DeletedRowsAndUnwritableHistoryAreReported)
{
    const std::int64_t gone = apply("gone.pdf", "Finance");
    const std::int64_t kept = apply("kept.pdf", "Finance");
    auto dialog = make_dialog();
    // Deleted after the dialog has read it: the table still shows a row that the store no longer
    // has.
    ASSERT_TRUE(run_sql(store->database_path(), "DELETE FROM review_history WHERE id = " + std::to_string(gone) + ";"));
    // Another connection holds the write lock: the file goes back, its row
    // cannot say so.
    sqlite3* holder = nullptr;
    // BEGIN IMMEDIATE takes the write lock at once and still lets others read, so the undo can
    // look the entry up but cannot mark it.
    ASSERT_TRUE(run_sql(store->database_path(), "BEGIN IMMEDIATE;", &holder));
    const QString summary = undo(*dialog, {row_with(*dialog, "gone.pdf"), row_with(*dialog, "kept.pdf")});
    // Rolled back only after the undo has returned; until then the mark must keep failing.
    sqlite3_exec(holder, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    // The file that came back counts as restored although its row could not be updated; the entry
    // without a row is the one skipped.
    EXPECT_TRUE(summary.startsWith("Restored 1 item(s). Skipped 1.\n")) << summary.toStdString();
    const QStringList lines = summary.split('\n');
    EXPECT_TRUE(lines.contains(QString("Missing history row: %1").arg(gone))) << summary.toStdString();
    EXPECT_TRUE(lines.contains(QString("Restored but could not update history row %1: database is locked").arg(kept)))
        << summary.toStdString();
    EXPECT_TRUE(fs::exists(tree / "kept.pdf"));
    // Store and table differ here on purpose: the row in the store could not be written, while the
    // table shows what happened to the file.
    EXPECT_FALSE(store->entry_by_id(kept)->undone);
    EXPECT_EQ(dialog->model->item(row_with(*dialog, "kept.pdf"), 6)->text(), "Undone");
}

TEST_F(ReviewHistoryDialogTest, EachEntryGoesBackThroughItsOwnProvider)
{
    // The window's current provider counts what it is asked to move back.
    ScriptedUndoProvider current("local_fs");
    auto scripted = std::make_shared<ScriptedUndoProvider>();
    registry.register_builtin(scripted);
    apply("remote.pdf", "Finance", {}, "scripted");
    {
        // The current provider is on offer, but the entry was recorded as "scripted", so the
        // registered provider of that id must be the one asked.
        auto dialog = make_dialog(&current);
        EXPECT_EQ(undo(*dialog, {0}), "Restored 1 item(s). Skipped 0.");
    }
    EXPECT_EQ(scripted->undo_calls, 1);
    EXPECT_EQ(current.undo_calls, 0);
    EXPECT_TRUE(fs::exists(tree / "remote.pdf"));

    // Unknown to the window: not moved by any other.
    apply("other.pdf", "Finance", {}, "scripted");
    StorageProviderRegistry local_only;
    local_only.register_builtin(local);
    {
        // This registry knows the local provider only, and the current one has another id. The
        // entry is skipped and its file stays, rather than being moved by a provider it does not
        // belong to.
        Dialog dialog(*store, current, &local_only);
        EXPECT_EQ(undo(dialog, {row_with(dialog, "other.pdf")}),
                  "Restored 0 item(s). Skipped 1.\nMissing storage provider: scripted");
    }
    EXPECT_TRUE(fs::exists(tree / "Finance/other.pdf"));
    EXPECT_EQ(current.undo_calls, 0);
    EXPECT_EQ(scripted->undo_calls, 1);

    // The window's provider serves its own id when the registry lacks it.
    StorageProviderRegistry empty;
    apply("own.pdf", "Finance", {}, "local_fs");
    Dialog dialog(*store, current, &empty);
    EXPECT_EQ(undo(dialog, {row_with(dialog, "own.pdf")}), "Restored 1 item(s). Skipped 0.");
    // Counted for the first time: the two undos before this one did not reach the window's
    // provider.
    EXPECT_EQ(current.undo_calls, 1);
}

// On a disk another program keeps busy, each entry of "Undo selected" waits
// for it: its row's pages, pushed out of memory by the other program's
// writes, and its move back. Each look-up, mark and rename is held until
// the window has turned its event loop again; one the window itself waits
// for is let go only by the watchdog, which fails the case. Every entry is
// back and marked.
TEST_F(ReviewHistoryDialogTest, EachEntryOfAnUndoWaitsForTheDiskWhileTheWindowTurns)
{
    const std::vector<std::string> names{"a.pdf", "b.pdf", "c.pdf"};
    for (const std::string& name : names) apply(name, "Finance/2026");
    // Counted up by the window's timer and read by the two holders, which may do so on another
    // thread, hence the atomic.
    std::atomic<std::uint64_t> turns{0};
    HeldRenames renames(turns);
    // The beginnings of the two statements of interest: the look-up of an entry and the mark that
    // it is undone.
    HeldStatements statements(turns, {"SELECT id, created_at_utc, provider_id", "UPDATE review_history"});
    // Opened while the holder watches new connections.
    store = std::make_unique<ReviewHistoryStore>(u8(env().config_dir()));
    auto dialog = make_dialog();
    select_rows(*dialog, {0, 1, 2});
    QTimer turn;
    // An interval of 0 fires on each turn of the event loop, so the count stands still exactly
    // when the window does.
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] { ++turns; });
    turn.start();
    MessageBoxAnswerer answerer({"OK", "OK"});
    // Held only around the click. Building the dialog before and reading the store after it run on
    // the test's own thread and would otherwise be held as well.
    renames.hold(true);
    statements.hold(true);
    dialog->undo_button->click();
    statements.hold(false);
    renames.hold(false);
    turn.stop();

    EXPECT_EQ(renames.waited_for(), 0) << "the window waited for a move back";
    EXPECT_EQ(statements.waited_for(), 0) << "the window waited for the history";
    EXPECT_EQ(renames.let_go(), static_cast<int>(names.size()));
    // At least one look-up and one mark for each entry, so six or more for three files. Together
    // with the zero counts above this shows that the holders were really met.
    EXPECT_GE(statements.let_go(), static_cast<int>(2 * names.size()));
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[1].text, "Restored 3 item(s). Skipped 0.");
    for (const std::string& name : names) EXPECT_EQ(read_text(tree / name), "content of " + name) << name;
    for (const auto& row : store->entries(0)) EXPECT_TRUE(row.undone) << row.original_file_name;
}

TEST_F(ReviewHistoryDialogTest, UndoWaitsForTheAnalysisLock)
{
    apply("locked.pdf", "Finance");
    const fs::path runtime = env().root() / "runtime";
    fs::create_directories(runtime);
    QProcess holder;
    // A process of its own holds the lock, as a second running program would.
    holder.setProgram(QStringLiteral(TESSARY_TEST_LOCK_HOLDER));
    holder.setArguments({"hold", QString::fromStdString(u8(runtime))});
    holder.start();
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    // The holder prints this line once it has the lock; going on earlier could let the undo win
    // the race.
    ASSERT_TRUE(holder.readLine().startsWith("LOCKED"));

    auto dialog = make_dialog();
    dialog->set_analysis_lock(AnalysisRuntimeLock(runtime));
    select_rows(*dialog, {0});
    {
        MessageBoxAnswerer answerer({"OK", "OK"});
        dialog->undo_button->click();
        // The question comes first and the lock is tried only after OK, so the second box is the
        // warning in place of a summary.
        ASSERT_EQ(answerer.seen.size(), 2u);
        EXPECT_EQ(answerer.seen[1].icon, QMessageBox::Warning);
        EXPECT_TRUE(answerer.seen[1].text.startsWith("Analysis is already running")) << answerer.seen[1].text.toStdString();
        EXPECT_TRUE(answerer.seen[1].fits_title);
    }
    EXPECT_TRUE(fs::exists(tree / "Finance/locked.pdf"));
    EXPECT_FALSE(store->entries(0).front().undone);

    // A line on its input tells the holder to let go. Waiting for its end makes sure that the lock
    // is free before the second try.
    holder.write("\n");
    ASSERT_TRUE(holder.waitForFinished(10000));
    // The same dialog tries again without being reopened, so a refused undo leaves it usable.
    EXPECT_EQ(undo(*dialog, {0}), "Restored 1 item(s). Skipped 0.");
    EXPECT_TRUE(fs::exists(tree / "locked.pdf"));
    EXPECT_FALSE(AnalysisRuntimeLock(runtime).is_locked()); // released after the undo
}

// Taking the analysis lock for "Undo selected", and letting go of it,
// write and delete its files durably, which on a busy disk waits for the
// file system's journal. Each step is held, as the disk holds it, until the
// window has served a call posted from the thread that holds it; a window
// waiting on its own thread serves none, and the watchdog lets it go.
TEST_F(ReviewHistoryDialogTest, TheWindowAnswersWhileUndoTakesAndLetsGoOfTheLock)
{
    const fs::path runtime = env().root() / "runtime";
    // Two passes with the same set-up: the first holds the step that takes the lock, the second
    // the step that lets it go.
    for (const bool taking : {true, false}) {
        SCOPED_TRACE(taking ? "taking" : "letting go");
        const std::string name = taking ? "first.pdf" : "second.pdf";
        apply(name, "Finance");
        auto dialog = make_dialog();
        AnalysisRuntimeLock lock(runtime);
        dialog->set_analysis_lock(lock);
        std::atomic<bool> served{false};
        bool while_held = false;
        dialog->analysis_lock_file_step = [&](bool step_taking) {
            // The hook is called for both steps; the one this pass is not about goes straight on.
            if (step_taking != taking) return;
            // Queued to the dialog's thread, so it runs only when that thread's event loop is
            // turning.
            QMetaObject::invokeMethod(
                dialog.get(),
                [&] {
                    // Held before the files change.
                    while_held = lock.is_locked() != taking;
                    // Set last, so that a thread which sees it set also sees the value of
                    // while_held.
                    served.store(true);
                },
                Qt::QueuedConnection);
            // Waits at most 300 times 100 ms, which is 30 seconds. A window that never answers
            // makes the test fail instead of hanging.
            for (int i = 0; i < 300 && !served.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        };
        EXPECT_EQ(undo(*dialog, {row_with(*dialog, QString::fromStdString(name))}), "Restored 1 item(s). Skipped 0.");
        // The hook refers to locals of this pass that are destroyed before the dialog is, so it is
        // taken out while they still exist.
        dialog->analysis_lock_file_step = nullptr;
        EXPECT_TRUE(served.load()) << "the window waited for the lock's files";
        EXPECT_TRUE(while_held);
        EXPECT_FALSE(lock.is_locked());
        EXPECT_TRUE(fs::exists(tree / name));
    }
}

TEST_F(ReviewHistoryDialogTest, LanguageChangeRetranslatesAndReloads)
{
    apply("first.pdf", "Finance");
    auto dialog = make_dialog();
    ASSERT_EQ(dialog->model->rowCount(), 1);
    // Recorded after the dialog has read the history. It shows up only if the language change
    // reads the history again, which is why two rows are expected below.
    apply("second.pdf", "Finance");

    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QEvent change(QEvent::LanguageChange);
    // sendEvent returns after the dialog has handled the event, so the translator can be removed
    // right away and the texts set with it remain to be checked.
    QCoreApplication::sendEvent(dialog.get(), &change);
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(dialog->windowTitle(), "[x] Rename and Categorization History");
    EXPECT_EQ(dialog->model->headerData(0, Qt::Horizontal).toString(), "[x] Date");
    EXPECT_EQ(dialog->model->headerData(8, Qt::Horizontal).toString(), "[x] New path");
    EXPECT_EQ(dialog->findChild<QLabel*>("reviewHistorySearchLabel")->text(), "[x] Search:");
    EXPECT_EQ(dialog->undo_button->text(), "[x] Undo selected");
    ASSERT_EQ(dialog->model->rowCount(), 2);
    EXPECT_EQ(dialog->model->item(0, 6)->text(), "[x] Applied");
}

} // namespace

// "Undo selected" after a folder of a separate destination was replaced
// by a link to files of the same names, sizes and times (or a decoy took a
// moved file's place): none of them is taken, the rows stay not undone and
// the summary says why; once the user's folder is back, the file comes
// back too.
TEST_F(ReviewHistoryDialogTest, UndoSelectedTakesNoForeignFileThroughALink)
{
    // The destination lies outside the source folder, and the foreign files lie outside both.
    const fs::path in = tree / "in";
    const fs::path dest = env().root() / "dest";
    const fs::path foreign = env().root() / "foreign";
    fs::create_directories(foreign);
    std::vector<std::int64_t> ids;
    for (const char* name : {"a.txt", "b.txt"}) {
        write_file(in / name, std::string("content of ") + name);
        Entry entry;
        entry.operation = Operation::Categorize;
        entry.source_path = u8(in / name);
        entry.destination_path = u8(dest / "Documents" / name);
        entry.original_file_name = name;
        entry.final_file_name = name;
        entry.category = "Documents";
        // Moved through a batch begun at the destination root, unlike the single moves of apply().
        auto batch = local->begin_move_batch(u8(dest));
        const StorageMutationResult moved = batch->move_entry(entry.source_path, entry.destination_path);
        ASSERT_TRUE(moved.success) << moved.message;
        entry.size_bytes = moved.metadata.size_bytes;
        entry.mtime = moved.metadata.mtime;
        entry.stable_identity = moved.metadata.stable_identity;
        entry.revision_token = moved.metadata.revision_token;
        // apply() does not record this field. It matters here because the foreign copies agree in
        // content, size and time.
        entry.identity = moved.metadata.identity;
        ids.push_back(record(entry));
        fs::copy_file(dest / "Documents" / name, foreign / name);
        // The copy gets the time of the moved file, so time cannot tell the two apart.
        fs::last_write_time(foreign / name, fs::last_write_time(dest / "Documents" / name));
    }
    fs::rename(dest / "Documents", dest / "Documents-kept");
    // The recorded path now leads through the link to files that look right but are not the ones
    // that were moved.
    fs::create_directory_symlink(foreign, dest / "Documents");
    auto dialog = make_dialog();

    const QString linked = undo(*dialog, {0, 1});
    EXPECT_TRUE(linked.startsWith("Restored 0 item(s). Skipped 2.")) << linked.toStdString();
    EXPECT_FALSE(fs::exists(in / "a.txt"));
    EXPECT_FALSE(fs::exists(in / "b.txt"));
    EXPECT_TRUE(fs::exists(foreign / "a.txt"));
    EXPECT_TRUE(fs::exists(foreign / "b.txt"));
    for (const std::int64_t id : ids) EXPECT_FALSE(store->entry_by_id(id)->undone);

    // Removes the link itself; the files it points to stay.
    fs::remove(dest / "Documents");
    fs::rename(dest / "Documents-kept", dest / "Documents");
    // The moved b.txt is set aside and a copy with the same content and time takes its place. The
    // folder is the real one again, so only the file itself is not the one moved.
    fs::rename(dest / "Documents" / "b.txt", env().root() / "b-kept.txt");
    fs::copy_file(foreign / "b.txt", dest / "Documents" / "b.txt");
    fs::last_write_time(dest / "Documents" / "b.txt", fs::last_write_time(env().root() / "b-kept.txt"));
    // The same dialog and rows again: the refusal before left both entries open to another try.
    // Now a.txt is the moved file and goes back, while b.txt is refused with its reason.
    const QString back = undo(*dialog, {0, 1});
    EXPECT_TRUE(back.startsWith("Restored 1 item(s). Skipped 1.")) << back.toStdString();
    EXPECT_TRUE(back.contains("Not taken back: the entry there is not the one that was moved.")) << back.toStdString();
    EXPECT_EQ(read_text(in / "a.txt"), "content of a.txt");
    EXPECT_FALSE(fs::exists(in / "b.txt"));
    EXPECT_TRUE(store->entry_by_id(ids[0])->undone);
    // A refused entry is not marked, so it can still be undone once the right file is back.
    EXPECT_FALSE(store->entry_by_id(ids[1])->undone);
}
