/*
 * Drives the review dialog through apply, dry run and undo on real files, then compares what the
 * disk, the table's cells, the saved undo plan, the history, the cache and the learning store say
 * about the same batch. A test writes files into in, builds rows with entry or tree_entry, and
 * gives run a callback that clicks the dialog's buttons once the rows are loaded. Failures are
 * brought about through static storage and cache hooks, or through providers derived from
 * LocalFsProvider, and the static hooks stay set until they are reset. Modal boxes block the click
 * that opens them, so their driver or answerer has to exist before that click. Tests that loop
 * over cases empty the folders, and where needed the stores, before the next case.
 */
#include "FullFileSystem.hpp"
#include "HeldRenames.hpp"
#include "HeldStatements.hpp"
#include "ReviewApplyFixture.hpp"

#include "ScriptedUndoProvider.hpp"
#include "ScopedInterfaceLanguage.hpp"
#include "SwappedFolderTrial.hpp"

#include "ModalDialogDriver.hpp"
#include "WaitFor.hpp"
#include "MessageBoxAnswerer.hpp"
#include "analysis/AnalysisRuntimeLock.hpp"
#include "storage/LocalFsProvider.hpp"
#include "storage/StorageProviderRegistry.hpp"
#include "ui/review/ReviewHistoryDialog.hpp"
#include "ui/review/DryRunPreviewDialog.hpp"
#include "ui/widgets/BatchActivity.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <stdio.h>

#include <cstring>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <iostream>
#include <set>
#include <stdexcept>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Dialog = CategorizationDialog;
using tessary::test::cell;
using tessary::test::entry;
using tessary::test::row_of;
using tessary::test::tree_entry;

// Returns the moves listed in a saved undo plan. A plan that cannot be opened, is not JSON or has
// no "entries" gives an empty array and no error, because Qt turns each of those into an empty
// value. An expected size of zero would therefore also match an unreadable plan, so callers first
// check how many plans exist and then compare against a nonzero count.
QJsonArray plan_entries(const fs::path& plan)
{
    QFile file(QString::fromStdString(plan.string()));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object().value("entries").toArray();
}

// Gives the plan's top-level object, for keys that stand beside the entries, such as base_dir. As
// with plan_entries, a file that cannot be opened or parsed comes back as an empty object, and a
// lookup in it yields an empty string.
QJsonObject plan_object(const fs::path& plan)
{
    QFile file(QString::fromStdString(plan.string()));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Adds nothing to the fixture and gives the tests here their own suite name. The folders in, out
// and undo, the stores database, history and learning, the log, and the helpers run and
// make_dialog are inherited from ReviewApplyTest.
class CategorizationDialogApplyTest : public tessary::test::ReviewApplyTest {};

// The three ways a row of a batch moves, each with the row for a file of in/
// and where that file goes.
struct MoveKind {
    // Goes into SCOPED_TRACE, so a failed check inside a loop over the kinds names the kind it
    // belongs to.
    const char* name;
    // Builds the review entry for a file name. It does not create the file: the loops that use it
    // write the file first and then call this.
    std::function<CategorizedFile(const std::string&)> row;
    // Where the file must be after the apply, computed apart from the dialog so that it can serve
    // as the expected value.
    std::function<fs::path(const std::string&)> moved_to;
};

// The folders are captured by value, so the returned functions stay valid after this call ends.
// For "a.pdf" the three kinds lead to out/Finance/Taxes/a.pdf, out/Letters/New/a.pdf and in/"new
// a.pdf". The loops empty in and out between kinds, which does not disturb the captured paths.
std::vector<MoveKind> move_kinds(const fs::path& in, const fs::path& out)
{
    return {
        {"categories, folders made",
         [in](const std::string& name) { return entry(in, name, "Finance", "Taxes"); },
         [out](const std::string& name) { return out / "Finance" / "Taxes" / name; }},
        {"folder tree, a new folder",
         [in](const std::string& name) { return tree_entry(in, name, "Letters/New", true); },
         [out](const std::string& name) { return out / "Letters" / "New" / name; }},
        {"rename only",
         [in](const std::string& name) {
             // Both labels are empty and the suggestion is "new " plus the old name. With
             // renameOnly set the file keeps its folder, which is why moved_to of this kind is
             // built from in while the other two are built from out.
             auto file = entry(in, name, "", "", "new " + name);
             file.renameOnly = true;
             return file;
         },
         [in](const std::string& name) { return in / ("new " + name); }},
    };
}

} // namespace

// One whole cycle with three rows that end differently: a.pdf moves, b.pdf moves under a new name
// and c.pdf is left unchecked. The checks after the apply cover disk, plan, history, learning and
// buttons, and the checks after the undo show the same places going back.
TEST_F(CategorizationDialogApplyTest, ApplyingMovesTheSelectedRowsRecordsThemAndTheDialogTakesThemBack)
{
    write(in / "a.pdf", "A");
    write(in / "b.pdf", "B");
    write(in / "c.pdf", "C");
    auto a = entry(in, "a.pdf", "Finance", "Taxes");
    // The history is expected to hold "A tax letter" as the description of this file, that is, the
    // text after the "Document summary: " label.
    a.learningContext = "Document summary: A tax letter";
    // The suggestion has no extension. The file must arrive as "March invoice.pdf", so the
    // extension of the source is added during the apply.
    auto b = entry(in, "b.pdf", "Finance", "Invoices", "March invoice");
    auto c = entry(in, "c.pdf", "Travel", "Tickets");
    auto dialog = make_dialog();
    run(*dialog, {a, b, c}, out, [&] {
        // Rows are looked up by file name and the indexes kept, since the position of a row in the
        // table need not be the position of its entry in the list given to run.
        const int ra = row_of(*dialog, "a.pdf");
        const int rb = row_of(*dialog, "b.pdf");
        const int rc = row_of(*dialog, "c.pdf");
        uncheck(*dialog, rc);
        dialog->confirm_button->click();

        EXPECT_EQ(cell(*dialog, ra, Dialog::kColumnStatus), "Moved");
        EXPECT_EQ(cell(*dialog, rb, Dialog::kColumnStatus), "Renamed & Moved");
        EXPECT_EQ(status_colour(*dialog, rb), QColor("#2e9d57"));
        EXPECT_EQ(cell(*dialog, rc, Dialog::kColumnStatus), "Not selected");
        EXPECT_TRUE(fs::exists(out / "Finance" / "Taxes" / "a.pdf"));
        EXPECT_EQ(read(out / "Finance" / "Invoices" / "March invoice.pdf"), "B");
        EXPECT_EQ(read(in / "c.pdf"), "C");

        const auto saved = plans();
        ASSERT_EQ(saved.size(), 1u);
        const QJsonArray moves = plan_entries(saved[0]);
        // Three rows were loaded and two were selected, so the plan lists two moves; the unchecked
        // c.pdf must not appear in it. This is an ASSERT because the next lines index the array.
        ASSERT_EQ(moves.size(), 2);
        EXPECT_EQ(moves[0].toObject().value("source").toString().toStdString(), (in / "a.pdf").string());
        EXPECT_EQ(moves[1].toObject().value("destination").toString().toStdString(),
                  (out / "Finance" / "Invoices" / "March invoice.pdf").string());
        // The plan's base folder holds every source, not the destination.
        EXPECT_EQ(plan_object(saved[0]).value("base_dir").toString().toStdString(), in.string());

        const auto rows = history->entries(0);
        ASSERT_EQ(rows.size(), 2u);
        // The operations are collected and searched, so the check does not depend on the order in
        // which the history returns its rows. a.pdf kept its name and counts as "categorize";
        // b.pdf changed both folder and name and counts as "rename_and_categorize".
        std::vector<std::string> operations;
        for (const auto& row : rows) operations.push_back(ReviewHistoryStore::operation_to_string(row.operation));
        EXPECT_NE(std::find(operations.begin(), operations.end(), "categorize"), operations.end());
        EXPECT_NE(std::find(operations.begin(), operations.end(), "rename_and_categorize"), operations.end());
        for (const auto& row : rows) {
            if (row.original_file_name == "a.pdf") {
                EXPECT_EQ(row.category, "Finance");
                EXPECT_EQ(row.subcategory, "Taxes");
                EXPECT_EQ(row.file_description, "A tax letter");
            }
        }
        // Sorted before the comparison, for the store's order is not part of what is tested. The
        // exact list also shows that the unchecked c.pdf taught nothing.
        std::vector<std::string> learned;
        for (const auto& example : learning->approved_examples()) learned.push_back(example.file_name);
        std::sort(learned.begin(), learned.end());
        EXPECT_EQ(learned, (std::vector<std::string>{"a.pdf", "b.pdf"}));

        // After an apply the dialog changes its set of buttons: close and undo are shown, confirm
        // and continue later are hidden. The undo further down must turn this round again.
        EXPECT_FALSE(dialog->close_button->isHidden());
        EXPECT_FALSE(dialog->undo_button->isHidden());
        EXPECT_TRUE(dialog->undo_button->isEnabled());
        EXPECT_EQ(dialog->undo_button->text(), "&Undo this change");
        EXPECT_TRUE(dialog->confirm_button->isHidden());
        EXPECT_TRUE(dialog->continue_later_button->isHidden());

        dialog->undo_button->click();
        EXPECT_EQ(read(in / "a.pdf"), "A");
        EXPECT_EQ(read(in / "b.pdf"), "B");
        // The undo also removes the folders that the batch made, here Finance with Taxes and
        // Invoices below it. The chosen destination is not one of them and stays, although it is
        // empty again.
        EXPECT_FALSE(fs::exists(out / "Finance"));
        EXPECT_TRUE(fs::exists(out));
        for (const auto& row : history->entries(0)) EXPECT_TRUE(row.undone) << row.original_file_name;
        // Back where they were before the batch: still selected, not applied.
        EXPECT_EQ(status_of(*dialog, ra), static_cast<int>(ReviewRowStatus::None));
        EXPECT_EQ(cell(*dialog, ra, Dialog::kColumnStatus), "");
        EXPECT_EQ(cell(*dialog, rb, Dialog::kColumnStatus), "");
        EXPECT_EQ(cell(*dialog, rc, Dialog::kColumnStatus), "Not selected");
        EXPECT_EQ(dialog->summary_label->text(), "Undone: 2 change(s) taken back.");
        EXPECT_TRUE(dialog->undo_button->isHidden());
        EXPECT_TRUE(dialog->close_button->isHidden());
        EXPECT_FALSE(dialog->confirm_button->isHidden());
        EXPECT_FALSE(dialog->continue_later_button->isHidden());
        // With no move left to take back the plan file has no use and is gone. A partial undo
        // keeps it, as APartialUndoKeepsWhatFailedAndThePlanOfIt shows.
        EXPECT_TRUE(plans().empty());
        EXPECT_TRUE(log->contains("Undo completed for 2 of 2 moved file(s)"));
        // What the batch taught went with it.
        EXPECT_EQ(learning->approved_example_count(), 0u);
        EXPECT_EQ(learning->taxonomy_entry_count(), 0u);
    });
}

TEST_F(CategorizationDialogApplyTest, ADryRunPreviewsEveryRowAndChangesNothingButTheCache)
{
    write(in / "a.pdf", "A");
    auto dialog = make_dialog();
    // Nothing moves, so the folder views are not told to hold still (and
    // then to read every folder they show again).
    QObject listening;
    bool moving_announced = false;
    // The flag is combined with its old value, so one announcement of a move is remembered even if
    // a later "finished" with false follows. A plain assignment would end as false after a start
    // and a stop, and the check below would miss both.
    BatchActivity::watch(&listening, [&moving_announced](bool moving) { moving_announced = moving_announced || moving; });
    std::vector<std::pair<QString, QString>> shown;
    // The preview is modal: the click on the confirm button returns after the preview is closed.
    // The driver is therefore set up before the click, copies the preview's rows while the dialog
    // exists, and accepts it so that the test goes on.
    tessary::test::ModalDialogDriver driver("Dry run preview", [&](QDialog& preview) {
        if (auto* table = preview.findChild<QTableView*>()) {
            for (int row = 0; row < table->model()->rowCount(); ++row) {
                // Column 0 holds the full source path and column 2 the destination relative to the
                // chosen folder, as the expectations after the run spell out: in/a.pdf and
                // "Finance/Taxes/a.pdf".
                shown.emplace_back(table->model()->index(row, 0).data().toString(),
                                   table->model()->index(row, 2).data().toString());
            }
        }
        preview.accept();
    });
    run(*dialog, {entry(in, "a.pdf", "Finance", "Taxes")}, out, [&] {
        // Ticking the box changes what the same button does, and its caption with it. The
        // ampersand in the expected text is Qt's mark for the shortcut key.
        dialog->dry_run_checkbox->setChecked(true);
        EXPECT_EQ(dialog->confirm_button->text(), "Dry ru&n preview");
        dialog->confirm_button->click();
        const int row = row_of(*dialog, "a.pdf");
        EXPECT_EQ(cell(*dialog, row, Dialog::kColumnStatus), "Preview");
        EXPECT_EQ(status_colour(*dialog, row), QApplication::palette().color(QPalette::Current, QPalette::Link));
        // A dry run leaves the review open for the real apply. Confirm and continue later stay
        // visible, and there is nothing to undo or to close on.
        EXPECT_FALSE(dialog->confirm_button->isHidden());
        EXPECT_FALSE(dialog->continue_later_button->isHidden());
        EXPECT_TRUE(dialog->close_button->isHidden());
        EXPECT_TRUE(dialog->undo_button->isHidden());
    });
    // Shows that the preview was really met by the driver. Without it, an empty list below would
    // not tell a preview without rows from one that did not open.
    EXPECT_TRUE(driver.acted());
    EXPECT_FALSE(moving_announced);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first.toStdString(), (in / "a.pdf").string());
    EXPECT_EQ(shown[0].second, "Finance/Taxes/a.pdf");
    EXPECT_EQ(read(in / "a.pdf"), "A");
    EXPECT_FALSE(fs::exists(out / "Finance"));
    EXPECT_TRUE(plans().empty());
    EXPECT_TRUE(history->entries(0).empty());
    EXPECT_EQ(learning->approved_example_count(), 0u);
    // The click records the reviewed labels before it previews, so the cache holds a row under the
    // source folder although the file has not moved. This is the one store the dry run may change;
    // plan, history and learning are checked to be empty just above.
    const auto cached = database->get_categorized_file(in.string(), "a.pdf", FileType::File);
    ASSERT_TRUE(cached.has_value());
    EXPECT_EQ(cached->category, "Finance");
}

// Runs one row at a time into a different refusal. For each case the Status cell, its tooltip, the
// log, the source's bytes, the bytes of a file in the way, the move history and the plan folder
// are checked, so a row that is refused must leave no trace of a move anywhere.
TEST_F(CategorizationDialogApplyTest, ARowThatCannotBeAppliedIsLoggedAndItsFileLeftAlone)
{
    // The functions run in a fixed order: setup builds the tree and returns the entry, hook then
    // installs a storage hook, and after_load runs when the row is in the table. The last step is
    // for states that loading would not leave, such as a name typed by hand or a blocked row
    // ticked again.
    struct Case {
        const char* name;
        std::function<CategorizedFile()> setup; // makes the tree, returns the row's entry
        const char* logged;
        const char* reason; // the start of the Status cell's tooltip
        fs::path intruder; // must keep its bytes; empty: none
        std::function<void()> hook;
        std::function<void(Dialog&)> after_load = {};
    };
    const std::vector<Case> cases = {
        {"invalid suggestion", [&] { write(in / "a.pdf", "A"); return entry(in, "a.pdf", "Finance", "Taxes", "bad."); },
         "Skipping rename for 'a.pdf' due to invalid filename", "Filename has leading/trailing space or dot", {}, {}},
        {"rename onto an existing name",
         [&] {
             // The entry suggests the free name other.dat, and after_load types taken.dat into the
             // cell. The clash thus comes from an edit made after loading, and the apply itself
             // has to notice it.
             write(in / "a.dat", "A");
             write(in / "taken.dat", "INTRUDER");
             auto file = entry(in, "a.dat", "", "", "other.dat");
             file.renameOnly = true;
             return file;
         },
         "Destination already exists for rename 'taken.dat'", "Destination path already exists.", in / "taken.dat", {},
         [](Dialog& dialog) { dialog.model->item(0, Dialog::kColumnSuggestedName)->setText("taken.dat"); }},
        {"missing source",
         [&] {
             // No file is written, so source_there is false for this case and the check of the
             // source's bytes is skipped.
             auto file = entry(in, "gone.dat", "", "", "new.dat");
             file.renameOnly = true;
             return file;
         },
         "Source file missing when renaming 'gone.dat'", "Source path is missing.", {}, {}},
        {"missing folder-tree target",
         [&] { write(in / "a.pdf", "A"); return tree_entry(in, "a.pdf", "Nowhere/Here", false); },
         "Skipping move for 'a.pdf' because target folder 'Nowhere/Here' does not exist.",
         "Target folder does not exist.", {}, {}},
        {"invalid labels", [&] { write(in / "a.pdf", "A"); return entry(in, "a.pdf", "con", "Taxes"); },
         "Skipping move for 'a.pdf' due to invalid category/subcategory",
         "Category or subcategory is a reserved name", {}, {}},
        {"a file on the category name",
         [&] {
             // A plain file has the name of the category folder, so no folder can be made there.
             // Loading unticks such a row; after_load ticks it again to make sure the apply
             // refuses it too.
             write(in / "a.pdf", "A");
             write(out / "Finance", "INTRUDER");
             return entry(in, "a.pdf", "Finance", "Taxes");
         },
         // Refused before any folder is attempted, with the file named; the
         // row the table unticked for it is ticked again.
         "File a.pdf was not moved: The destination folder cannot be made: ",
         "The destination folder cannot be made: ", out / "Finance", {},
         [](Dialog& dialog) { dialog.model->item(0, Dialog::kColumnProcess)->setCheckState(Qt::Checked); }},
        {"existing destination, category form",
         [&] {
             write(in / "a.pdf", "A");
             write(out / "Finance" / "Taxes" / "a.pdf", "INTRUDER");
             return entry(in, "a.pdf", "Finance", "Taxes");
         },
         "File a.pdf was not moved: ", "Destination path already exists.", out / "Finance" / "Taxes" / "a.pdf", {}},
        {"existing destination, folder-tree form",
         [&] {
             write(in / "a.pdf", "A");
             write(out / "Letters" / "a.pdf", "INTRUDER");
             return tree_entry(in, "a.pdf", "Letters", false);
         },
         "File a.pdf was not moved: ", "Destination path already exists.", out / "Letters" / "a.pdf", {}},
        {"destination appearing just before the rename",
         [&] {
             // late.dat does not exist while the dialog checks the row. The storage hook creates
             // it right before the rename, so the rename itself must refuse to replace it. A plain
             // POSIX rename would overwrite the intruder and lose its bytes.
             write(in / "a.dat", "A");
             auto file = entry(in, "a.dat", "", "", "late.dat");
             file.renameOnly = true;
             return file;
         },
         "Failed to rename 'a.dat': ", "Destination path already exists.", in / "late.dat",
         [&] {
             StorageTestHooks::set_before_rename(
                 [&](const fs::path&, const fs::path& to) { write(to, "INTRUDER"); });
         }},
        {"destination appearing across devices",
         [&] {
             // Here the rename is reported to cross devices, which sends the move down the copy
             // path. The hook first puts a file at the destination, so this covers the refusal to
             // overwrite in the copy, where the case before it covers the rename.
             write(in / "a.pdf", "A");
             return entry(in, "a.pdf", "Finance", "Taxes");
         },
         "File a.pdf was not moved: ", "Destination path already exists.", out / "Finance" / "Taxes" / "a.pdf",
         [&] {
             StorageTestHooks::set_rename([&](const fs::path&, const fs::path& to, std::error_code& error) {
                 write(to, "INTRUDER");
                 error = std::make_error_code(std::errc::cross_device_link);
             });
         }},
    };
    for (const Case& test_case : cases) {
        SCOPED_TRACE(test_case.name);
        // The source, the destination and the undo folder are emptied for each case, and log and
        // hooks are cleared. The checks at the end look for an empty plan folder and for a message
        // in the log, and leftovers of the case before could spoil either.
        fs::remove_all(in);
        fs::remove_all(out);
        fs::create_directories(in);
        fs::create_directories(out);
        fs::remove_all(undo);
        log->clear();
        StorageTestHooks::reset();
        // Setup comes after the folders were emptied and before the hook is installed, and the
        // entry it returns also tells where the source should be found later.
        const CategorizedFile file = test_case.setup();
        if (test_case.hook) test_case.hook();
        // Noted before the apply, so that a file the apply lost would still be checked and
        // reported. Asking afterwards would skip exactly the case that matters.
        const bool source_there = fs::exists(fs::path(file.filePath) / file.fileName);
        auto dialog = make_dialog();
        run(*dialog, {file}, out, [&] {
            if (test_case.after_load) test_case.after_load(*dialog);
            dialog->confirm_button->click();
            EXPECT_EQ(cell(*dialog, 0, Dialog::kColumnStatus), "Skipped");
            EXPECT_EQ(status_colour(*dialog, 0), QColor("#d64545"));
            const QString tooltip = dialog->model->item(0, Dialog::kColumnStatus)->toolTip();
            // Compared by its start, because some reasons go on with a path or a detail, as "The
            // destination folder cannot be made: " does.
            EXPECT_TRUE(tooltip.startsWith(QString::fromUtf8(test_case.reason))) << tooltip.toStdString();
        });
        StorageTestHooks::reset();
        EXPECT_TRUE(log->contains(test_case.logged)) << log->text();
        if (source_there) {
            EXPECT_EQ(read(fs::path(file.filePath) / file.fileName), "A");
        }
        if (!test_case.intruder.empty()) { EXPECT_EQ(read(test_case.intruder), "INTRUDER"); }
        // The plan is saved before a move is tried, so where a move fails at the last moment a
        // plan had been written. An empty folder here means that it was withdrawn when no move
        // came of it.
        EXPECT_TRUE(dialog->move_history.empty());
        EXPECT_TRUE(plans().empty());
    }
}

// Two files with one name go to one folder. With the fifth argument of run set, the dialog hands
// out numbered names before the moves; with it left at its default, the names stay as they were
// loaded.
TEST_F(CategorizationDialogApplyTest, MovesFromSeveralFoldersGetDistinctNamesOnlyWithSubdirectories)
{
    // Writes the two sources and returns their entries in a fixed order. It is called inside the
    // loop because each case begins by removing in.
    const auto files = [&] {
        write(in / "a" / "report.pdf", "A");
        write(in / "b" / "report.pdf", "B");
        return std::vector<CategorizedFile>{entry(in / "a", "report.pdf", "Finance", "Taxes"),
                                            entry(in / "b", "report.pdf", "Finance", "Taxes")};
    };
    // expected holds the final names of the first and second file, and cells what the Suggested
    // name column shows after the apply.
    struct Case {
        const char* name;
        bool already_there;
        std::vector<std::string> expected;
        std::vector<std::string> cells; // the first row keeps an empty cell when its name is free
    };
    // With an empty target the first file keeps report.pdf and an empty cell, and the second
    // becomes "report (1).pdf". With an OLD report.pdf already there both have to give way, to
    // "report (1).pdf" and "report (2).pdf", and both cells are filled.
    for (const Case& test_case : {Case{"empty target", false, {"report.pdf", "report (1).pdf"}, {"", "report (1).pdf"}},
                                  Case{"name taken", true, {"report (1).pdf", "report (2).pdf"},
                                       {"report (1).pdf", "report (2).pdf"}}}) {
        SCOPED_TRACE(test_case.name);
        fs::remove_all(in);
        fs::remove_all(out);
        if (test_case.already_there) write(out / "Finance" / "Taxes" / "report.pdf", "OLD");
        const auto entries = files();
        auto dialog = make_dialog();
        run(
            *dialog, entries, out,
            [&] {
                dialog->confirm_button->click();
                EXPECT_EQ(cell(*dialog, 0, Dialog::kColumnSuggestedName).toStdString(), test_case.cells[0]);
                EXPECT_EQ(cell(*dialog, 1, Dialog::kColumnSuggestedName).toStdString(), test_case.cells[1]);
            },
            true);
        EXPECT_EQ(read(out / "Finance" / "Taxes" / test_case.expected[0]), "A");
        EXPECT_EQ(read(out / "Finance" / "Taxes" / test_case.expected[1]), "B");
        // The history keeps the rows of the case before, marked undone by then. Only rows that
        // still stand and whose destination begins with out are collected; find returning 0 is
        // used as a test for that beginning.
        std::vector<std::string> finals;
        for (const auto& row : history->entries(0)) {
            if (!row.undone && row.destination_path.find(out.string()) == 0) finals.push_back(row.final_file_name);
        }
        for (const auto& name : test_case.expected) {
            EXPECT_NE(std::find(finals.begin(), finals.end(), name), finals.end()) << name;
        }
        // Take the batch back so the next case starts from the same tree.
        dialog->undo_move_history();
    }

    // Without subdirectories no pass runs: the names stay as loaded.
    fs::remove_all(in);
    fs::remove_all(out);
    write(in / "report.pdf", "A");
    auto dialog = make_dialog();
    // The fifth argument is left out here, unlike in the loop above, and the file comes from a
    // single folder. Its empty suggestion cell must still be empty after the apply.
    run(*dialog, {entry(in, "report.pdf", "Finance", "Taxes")}, out, [&] {
        dialog->confirm_button->click();
        EXPECT_EQ(cell(*dialog, 0, Dialog::kColumnSuggestedName), "");
    });
    EXPECT_EQ(read(out / "Finance" / "Taxes" / "report.pdf"), "A");
}

// A failure in the middle must not stop the batch. f1 and f2 move, f3 is skipped, f4 and f5 move
// after it, and the plan and the undo cover exactly the four files that went.
TEST_F(CategorizationDialogApplyTest, TheThirdOfFiveRenamesFailingLeavesAPlanOfFourThatUndoTakesBack)
{
    std::vector<CategorizedFile> files;
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "f" + std::to_string(i) + ".pdf";
        write(in / name, name);
        // The suggestions g1 to g5 carry no extension, so the file f3.pdf is bound for g3.pdf, the
        // name the hook below occupies.
        files.push_back(entry(in, name, "Finance", "Taxes", "g" + std::to_string(i)));
    }
    auto dialog = make_dialog();
    run(*dialog, files, out, [&] {
        // The hook looks at the source's name and creates the destination of f3.pdf just before
        // its rename. It is reset right after the click, so the moves of the undo are not touched
        // by it.
        StorageTestHooks::set_before_rename([&](const fs::path& from, const fs::path& to) {
            if (from.filename() == "f3.pdf") write(to, "INTRUDER");
        });
        dialog->confirm_button->click();
        StorageTestHooks::reset();
        EXPECT_EQ(cell(*dialog, 2, Dialog::kColumnStatus), "Skipped");
        // Four records in the dialog and four entries in the one plan. A fifth entry would make
        // the undo look for a move that was not made.
        EXPECT_EQ(dialog->move_history.size(), 4u);
        const auto saved = plans();
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(plan_entries(saved[0]).size(), 4);
        dialog->undo_button->click();
        EXPECT_TRUE(dialog->move_history.empty());
    });
    for (const int i : {1, 2, 4, 5}) {
        const std::string name = "f" + std::to_string(i) + ".pdf";
        EXPECT_EQ(read(in / name), name);
    }
    EXPECT_EQ(read(in / "f3.pdf"), "f3.pdf");
    // The folder still holds the intruder: it stays.
    EXPECT_EQ(read(out / "Finance" / "Taxes" / "g3.pdf"), "INTRUDER");
    // The undo took back its four moves, so the plan is gone even though the folder stays for the
    // intruder's sake.
    EXPECT_TRUE(plans().empty());
}

// Two rules in one test. In the first part the plan is read from within the rename hook, which
// shows what is on disk at the moment a file is about to move. In the second part the plan cannot
// be saved, and the file must then stay where it is.
TEST_F(CategorizationDialogApplyTest, ThePlanIsSavedBeforeTheFirstMoveAndAMoveItCannotCoverIsNotMade)
{
    write(in / "a.pdf", "A");
    write(in / "b.pdf", "B");
    {
        auto dialog = make_dialog();
        std::vector<int> listed_at_move;
        run(*dialog, {entry(in, "a.pdf", "Finance", "Taxes"), entry(in, "b.pdf", "Finance", "Taxes")}, out, [&] {
            // Notes for each rename how many moves the saved plan lists at that moment. Anything
            // but a single plan is noted as -1, which could not be mistaken for a count.
            StorageTestHooks::set_before_rename([&](const fs::path&, const fs::path&) {
                const auto saved = plans();
                listed_at_move.push_back(saved.size() == 1 ? static_cast<int>(plan_entries(saved[0]).size()) : -1);
            });
            dialog->confirm_button->click();
            StorageTestHooks::reset();
        });
        // Both moves are listed before the first one is made.
        EXPECT_EQ(listed_at_move, (std::vector<int>{2, 2}));
        ASSERT_EQ(plans().size(), 1u);
        EXPECT_EQ(plan_entries(plans()[0]).size(), 2);
        // Takes the moves back by calling the undo itself and not through the button. The plan
        // file is still there afterwards and is deleted by hand, so the second part starts with
        // the files in place and no plan.
        dialog->undo_move_history();
        fs::remove(plans()[0]);
    }
    // No undo folder, or one that cannot be written: nothing moves.
    for (const std::string& undo_dir : {std::string(), (env().root() / "blocked" / "undo").string()}) {
        SCOPED_TRACE(undo_dir);
        write(env().root() / "blocked", "a file where the undo folder's parent should be");
        log->clear();
        auto dialog = make_dialog(true, undo_dir);
        run(*dialog, {entry(in, "a.pdf", "Finance", "Taxes")}, out, [&] {
            dialog->confirm_button->click();
            EXPECT_EQ(cell(*dialog, 0, Dialog::kColumnStatus), "Skipped");
            EXPECT_TRUE(dialog->undo_button->isHidden());
            // The batch has run, so closing is offered, but nothing was moved and the undo button
            // stays hidden.
            EXPECT_FALSE(dialog->close_button->isHidden());
        });
        EXPECT_TRUE(log->contains("File a.pdf was not moved: Could not save the undo plan.")) << log->text();
        EXPECT_EQ(read(in / "a.pdf"), "A");
        EXPECT_FALSE(fs::exists(out / "Finance"));
    }
}

// Apply and "Undo this change" write the analysis lock's files as they
// take it and delete them as they let go, which on a busy disk waits for the
// file system's journal. Each step is held, as the disk holds it, until the
// window has served a call posted from the thread that holds it; a window
// waiting on its own thread serves none, and the watchdog lets it go.
TEST_F(CategorizationDialogApplyTest, TheWindowAnswersWhileApplyAndUndoTakeAndLetGoOfTheLock)
{
    // undo tells which button is tested, and taking which of the two steps is held: creating the
    // lock's files or deleting them. Together they give the four cases below.
    struct Case {
        const char* name;
        bool undo;
        bool taking;
    };
    const Case cases[] = {
        {"Apply, taking", false, true},
        {"Apply, letting go", false, false},
        {"Undo, taking", true, true},
        {"Undo, letting go", true, false},
    };
    const fs::path runtime = env().root() / "runtime";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(in);
        fs::remove_all(out);
        write(in / "a.pdf", "A");
        AnalysisRuntimeLock lock(runtime);
        auto dialog = make_dialog();
        dialog->analysis_lock = lock;
        run(*dialog, {entry(in, "a.pdf", "Finance", "Taxes")}, out, [&] {
            const auto press = [&](bool undo) { (undo ? dialog->undo_button : dialog->confirm_button)->click(); };
            // An undo needs an applied batch. This apply runs before the step hook is installed,
            // so its own taking and letting go are not held.
            if (c.undo) press(false);
            std::atomic<bool> served{false};
            bool while_held = false;
            // Called at both lock steps with taking telling which one it is. The step that is not
            // under test passes through at once, so served and while_held describe a single step.
            dialog->analysis_lock_file_step = [&](bool taking) {
                if (taking != c.taking) return;
                // A queued call is run by the event loop of the dialog's thread. It is served if
                // the window keeps turning while the step is held here; if the window's own thread
                // sat in this hook, the call would stay in the queue.
                QMetaObject::invokeMethod(
                    dialog.get(),
                    [&] {
                        // Held before the files change: not yet taken when
                        // taking, still taken when letting go.
                        while_held = lock.is_locked() != c.taking;
                        served.store(true);
                    },
                    Qt::QueuedConnection);
                // Waits up to 300 times 100 ms, about 30 seconds, for the posted call. After that
                // the step goes on with served still false, so a window that blocks gives a failed
                // check and not a test that hangs.
                for (int i = 0; i < 300 && !served.load(); ++i) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            };
            press(c.undo);
            // The hook refers to local variables of this callback, and the dialog lives longer
            // than they do. It is cleared before they go out of scope.
            dialog->analysis_lock_file_step = nullptr;
            EXPECT_TRUE(served.load()) << "the window waited for the lock's files";
            EXPECT_TRUE(while_held);
            // Whatever was held up, the lock must be free once the click has returned, and the
            // file must be at the destination after an apply and back at its source after an undo.
            EXPECT_FALSE(lock.is_locked());
            EXPECT_EQ(fs::exists(out / "Finance" / "Taxes" / "a.pdf"), !c.undo);
            EXPECT_EQ(fs::exists(in / "a.pdf"), c.undo);
        });
    }
}

// Apply and undo are each tried while another holder has the lock and again once it is free. A
// refused attempt must change nothing and must leave the button usable for the next try.
TEST_F(CategorizationDialogApplyTest, ApplyAndUndoTakeTheAnalysisLockAndStopWhenItIsHeld)
{
    write(in / "a.pdf", "A");
    const fs::path runtime = env().root() / "runtime";
    AnalysisRuntimeLock lock(runtime);
    auto dialog = make_dialog();
    dialog->analysis_lock = lock;
    tessary::test::MessageBoxAnswerer answerer;
    run(*dialog, {entry(in, "a.pdf", "Finance", "Taxes")}, out, [&] {
        std::optional<AnalysisRuntimeLock::Metadata> seen;
        // Reads the lock's metadata at the moment of the rename. This proves that the lock is held
        // while files move, and under whose name, which a look before or after the click could not
        // show.
        StorageTestHooks::set_before_rename([&](const fs::path&, const fs::path&) { seen = lock.read_metadata(); });
        {
            AnalysisRuntimeLock::Metadata other;
            other.owner = AnalysisRuntimeLock::Owner::Headless;
            // Held for the length of this block; leaving the block lets go of the lock, so the
            // next click finds it free.
            auto held = lock.try_acquire(other);
            ASSERT_TRUE(held.has_value());
            dialog->confirm_button->click();
            // The refusal comes before the review is recorded: the status cell is empty and the
            // cache has no row for the file. An apply that took the lock later would already have
            // written the labels.
            EXPECT_EQ(cell(*dialog, 0, Dialog::kColumnStatus), "");
            EXPECT_FALSE(database->get_categorized_file(in.string(), "a.pdf", FileType::File).has_value());
        }
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_TRUE(answerer.seen[0].text.startsWith("Analysis is already running")) << answerer.seen[0].text.toStdString();
        EXPECT_EQ(read(in / "a.pdf"), "A");

        // The same button now goes through. The hook saw the dialog's own metadata, the owner Gui
        // and the description "GUI apply", and afterwards the lock is free again.
        dialog->confirm_button->click();
        ASSERT_TRUE(seen.has_value());
        EXPECT_EQ(seen->owner, AnalysisRuntimeLock::Owner::Gui);
        EXPECT_EQ(seen->description, "GUI apply");
        EXPECT_FALSE(lock.is_locked());
        StorageTestHooks::reset();

        AnalysisRuntimeLock::Metadata other;
        auto held = lock.try_acquire(other);
        ASSERT_TRUE(held.has_value());
        // Refused in the same way: a second message box has been seen and the file is still at the
        // destination. After the release the same button takes the file back, so a refused undo
        // loses nothing.
        dialog->undo_button->click();
        EXPECT_EQ(answerer.seen.size(), 2u);
        EXPECT_TRUE(fs::exists(out / "Finance" / "Taxes" / "a.pdf"));
        held->release();
        dialog->undo_button->click();
        EXPECT_EQ(read(in / "a.pdf"), "A");
    });
}

// The labels are recorded when Apply is clicked and again when the dialog closes. Between those
// two passes a.pdf has moved, and b.pdf was edited and then unchecked; neither state may be undone
// by the second pass.
TEST_F(CategorizationDialogApplyTest, TheRecordPassLeavesUncheckedAndAppliedRowsAsTheyAre)
{
    write(in / "a.pdf", "A");
    write(in / "b.pdf", "B");
    auto dialog = make_dialog();
    run(
        *dialog, {entry(in, "a.pdf", "Finance", "Taxes"), entry(in, "b.pdf", "Finance", "Taxes")}, out,
        [&] {
            // b's labels edited to another spelling, then unchecked: the
            // record pass rewrites its cells but must not select it again.
            dialog->model->item(1, Dialog::kColumnCategory)->setText("finance");
            uncheck(*dialog, 1);
            dialog->confirm_button->click();
            // Unchecked before the click and unchecked after it. If rewriting the cells ticked the
            // row again, b.pdf would have been moved against the user's choice.
            EXPECT_EQ(cell(*dialog, 1, Dialog::kColumnStatus), "Not selected");
            EXPECT_EQ(dialog->model->item(1, Dialog::kColumnProcess)->checkState(), Qt::Unchecked);
            // Closing after the apply records again; a's row is at its new place.
            dialog->close();
        },
        false, true);
    EXPECT_EQ(read(in / "b.pdf"), "B");
    EXPECT_TRUE(fs::exists(out / "Finance" / "Taxes" / "a.pdf"));
    // The cache must answer for a.pdf under its new folder and no longer under in. A pass at
    // closing that still used the old place would bring a row back for a file that is not there.
    EXPECT_FALSE(database->get_categorized_file(in.string(), "a.pdf", FileType::File).has_value());
    EXPECT_TRUE(database->get_categorized_file((out / "Finance" / "Taxes").string(), "a.pdf", FileType::File)
                    .has_value());
}

// The entry has renameOnly set but suggests no name, so the new name would equal the old one. The
// row ends as Unchanged, which is different from Skipped, and neither a move nor a plan comes of
// it.
TEST_F(CategorizationDialogApplyTest, AnUnchangedRenameOnlyRowSaysSoAndIsNotMoved)
{
    write(in / "a.pdf", "A");
    auto file = entry(in, "a.pdf", "", "");
    file.renameOnly = true;
    auto dialog = make_dialog();
    run(*dialog, {file}, out, [&] {
        dialog->confirm_button->click();
        EXPECT_EQ(status_of(*dialog, 0), static_cast<int>(ReviewRowStatus::Unchanged));
        EXPECT_EQ(cell(*dialog, 0, Dialog::kColumnStatus), "Unchanged");
        EXPECT_TRUE(dialog->move_history.empty());
    });
    EXPECT_EQ(read(in / "a.pdf"), "A");
    EXPECT_TRUE(plans().empty());
}

// "Link/Inside" is written as a path below the destination, and the folder does exist, but Link
// leads to a folder elsewhere. The target has to be judged by where it really leads and not by its
// text.
TEST_F(CategorizationDialogApplyTest, AFolderTreeTargetThroughALinkOutOfTheDestinationIsNotUsed)
{
    write(in / "a.pdf", "A");
    const fs::path elsewhere = env().root() / "elsewhere";
    fs::create_directories(elsewhere / "Inside");
    fs::create_directory_symlink(elsewhere, out / "Link");
    auto dialog = make_dialog();
    run(*dialog, {tree_entry(in, "a.pdf", "Link/Inside", true)}, out, [&] {
        dialog->confirm_button->click();
        EXPECT_EQ(cell(*dialog, 0, Dialog::kColumnStatus), "Skipped");
    });
    EXPECT_TRUE(log->contains("Skipping move for 'a.pdf' due to invalid target folder: Target folder lies outside "
                              "the destination folder."))
        << log->text();
    EXPECT_EQ(read(in / "a.pdf"), "A");
    // Looks in the folder the link points to, for the check of the source alone would not notice a
    // copy left there.
    EXPECT_FALSE(fs::exists(elsewhere / "Inside" / "a.pdf"));
}

// Two files are moved and one of them cannot come back because its old name is taken. The undo
// must take back what it can, keep the rest on record in the dialog and in the plan, and finish
// when the obstacle is gone.
TEST_F(CategorizationDialogApplyTest, APartialUndoKeepsWhatFailedAndThePlanOfIt)
{
    write(in / "a.pdf", "A");
    write(in / "b.pdf", "B");
    auto dialog = make_dialog();
    run(*dialog, {entry(in, "a.pdf", "Finance", "Taxes"), entry(in, "b.pdf", "Finance", "Taxes")}, out, [&] {
        dialog->confirm_button->click();
        ASSERT_EQ(dialog->move_history.size(), 2u);
        // b's old place is taken again: it cannot come back.
        write(in / "b.pdf", "NEW");
        // The file now at b.pdf's old place has the bytes "NEW". It must survive the undo, which
        // may not overwrite it to bring the old b.pdf home.
        dialog->undo_button->click();
        EXPECT_EQ(read(in / "a.pdf"), "A");
        EXPECT_EQ(read(in / "b.pdf"), "NEW");
        // One record is left, that of b.pdf. The record of a.pdf is gone, so a second undo does
        // not try to move a.pdf again.
        ASSERT_EQ(dialog->move_history.size(), 1u);
        EXPECT_EQ(dialog->move_history[0].source, (in / "b.pdf").string());
        EXPECT_EQ(cell(*dialog, 0, Dialog::kColumnStatus), "");
        EXPECT_EQ(cell(*dialog, 1, Dialog::kColumnStatus), "Moved");
        EXPECT_EQ(dialog->summary_label->text(),
                  "Undone: 1 change(s) taken back. 1 could not be taken back; their Status says why.");
        // The summary sends the user to the Status of the row, so a reason has to stand in its
        // tooltip.
        EXPECT_FALSE(dialog->model->item(1, Dialog::kColumnStatus)->toolTip().isEmpty());
        EXPECT_FALSE(dialog->undo_button->isHidden());
        EXPECT_FALSE(dialog->close_button->isHidden());
        EXPECT_TRUE(log->contains("Undo completed for 1 of 2 moved file(s)"));
        const auto saved = plans();
        ASSERT_EQ(saved.size(), 1u);
        const QJsonArray left = plan_entries(saved[0]);
        ASSERT_EQ(left.size(), 1);
        EXPECT_EQ(left[0].toObject().value("source").toString().toStdString(), (in / "b.pdf").string());
        // The history follows each file on its own: the row of a.pdf is marked undone, while that
        // of b.pdf stays as applied.
        for (const auto& row : history->entries(0)) {
            EXPECT_EQ(row.undone, row.original_file_name == "a.pdf") << row.original_file_name;
        }

        // With the new file out of the way the same button takes back the one remaining move, and
        // then history, button and plan are cleared as after a complete undo.
        fs::remove(in / "b.pdf");
        dialog->undo_button->click();
        EXPECT_EQ(read(in / "b.pdf"), "B");
        EXPECT_TRUE(dialog->move_history.empty());
        EXPECT_TRUE(dialog->undo_button->isHidden());
        EXPECT_TRUE(plans().empty());
    });
}

// Only rows the batch really moved, with labels the table shows, teach the
// learning store: a row nobody categorised, a placeholder pair, an unchecked
// row and a row whose move failed teach nothing. Undoing the batch in the
// history window takes its teaching back, as the dialog's own undo does.
TEST_F(CategorizationDialogApplyTest, OnlyMovedRowsWithShownLabelsTeachAndAHistoryUndoTakesItBack)
{
    // gone.pdf is listed among the entries further down but is not written here, so its move has
    // to fail for want of a source.
    write(in / "a.pdf", "A");
    write(in / "song.mp3", "S");
    write(in / "u.mp3", "U");
    write(in / "kept.pdf", "K");
    const std::vector<CategorizedFile> files = {
        entry(in, "a.pdf", "Finance", "Taxes"),
        entry(in, "song.mp3", "", ""),                    // never categorised
        entry(in, "u.mp3", "Uncategorized", "General"),   // the placeholder pair
        entry(in, "gone.pdf", "Travel", "Tickets"),       // not on disk: its move fails
        entry(in, "kept.pdf", "Travel", "Tickets"),       // left unchecked
    };
    auto dialog = make_dialog();
    run(*dialog, files, out, [&] {
        uncheck(*dialog, row_of(*dialog, "kept.pdf"));
        dialog->confirm_button->click();
        EXPECT_EQ(cell(*dialog, row_of(*dialog, "a.pdf"), Dialog::kColumnStatus), "Moved");
        // Checked to be anything but "Moved", since the exact wording for a missing source is the
        // subject of another test. What matters here is that the failed row does not teach.
        EXPECT_NE(cell(*dialog, row_of(*dialog, "gone.pdf"), Dialog::kColumnStatus), "Moved");
    });
    std::vector<std::string> learned;
    for (const auto& example : learning->approved_examples()) {
        learned.push_back(example.file_name + ":" + example.category + "/" + example.subcategory);
    }
    // An exact list of one: the other four rows are each left out for a different reason, so a
    // single wrong rule would add an entry here. The one taxonomy entry is the pair Finance/Taxes.
    EXPECT_EQ(learned, (std::vector<std::string>{"a.pdf:Finance/Taxes"}));
    EXPECT_EQ(learning->taxonomy_entry_count(), 1u);

    LocalFsProvider provider;
    ReviewHistoryDialog window(*history, provider, nullptr);
    // The history window is given the learning store so that its undo can withdraw what the batch
    // taught. It works from the history alone, without the dialog that applied the batch.
    window.set_learning_store(learning.get());
    window.table_view->selectAll();
    // Supplies an "OK" for each of two message boxes. It has to exist before the click, because a
    // modal box would otherwise wait for a user.
    tessary::test::MessageBoxAnswerer answerer({"OK", "OK"});
    window.undo_button->click();
    EXPECT_EQ(read(in / "a.pdf"), "A");
    EXPECT_EQ(learning->approved_example_count(), 0u);
    EXPECT_EQ(learning->taxonomy_entry_count(), 0u);
}

namespace {

// The reason for a refused or failed row is kept as the tooltip of its Status cell; this reads it
// as a std::string for comparing and printing. The row has to exist, as the item is used without a
// check.
std::string tooltip_of(const Dialog& dialog, int row)
{
    return dialog.model->item(row, Dialog::kColumnStatus)->toolTip().toStdString();
}

std::string text_of(const Dialog& dialog, int row, int column)
{
    return cell(dialog, row, column).toStdString();
}

// Reads the check box of the Process column. A partly checked state would count as not checked.
bool checked(const Dialog& dialog, int row)
{
    return dialog.model->item(row, Dialog::kColumnProcess)->checkState() == Qt::Checked;
}

// Every cell's text of the table, row by row; the Status column left out
// when asked.
std::vector<std::vector<std::string>> table_texts(const Dialog& dialog, bool without_status)
{
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < dialog.model->rowCount(); ++row) {
        std::vector<std::string> texts;
        for (int column = 0; column < Dialog::kColumnCount; ++column) {
            if (without_status && column == Dialog::kColumnStatus) continue;
            texts.push_back(text_of(dialog, row, column));
        }
        rows.push_back(texts);
    }
    return rows;
}

// A local provider whose moves (and moves back) can be told to throw, the
// way a provider plugin or a failing library call does.
class ThrowingProvider : public LocalFsProvider {
public:
    // Its moves are the scripted calls, batch or not.
    std::unique_ptr<StorageMoveBatch> begin_move_batch(const std::string& base) const override
    {
        // The qualified call picks the interface's own batch and passes over the one
        // LocalFsProvider has. The batch's moves then arrive at the overridden methods below,
        // where they are counted and can be made to throw.
        return IStorageProvider::begin_move_batch(base);
    }
    StorageMutationResult move_entry(const std::string& source, const std::string& destination) const override
    {
        // Counted before the real move is made, so the move that throws has not touched the disk:
        // its file is still at the source.
        count_move();
        return LocalFsProvider::move_entry(source, destination);
    }
    StorageMutationResult move_checked_entry(const std::string& source, const std::string& destination) const override
    {
        count_move();
        return LocalFsProvider::move_checked_entry(source, destination);
    }
    StorageMutationResult undo_move(const std::string& source, const std::string& destination,
                                    const std::vector<std::string>& created) const override
    {
        // The counter is raised first and then compared, so the value 2 means the second call. The
        // default 0 is not reached, as the first call compares 1. The exception comes before the
        // file is touched, and the calls after it go through again.
        if (++undo_calls == throw_on_undo) throw std::runtime_error("the undo broke down");
        return LocalFsProvider::undo_move(source, destination, created);
    }

    int throw_on_move = 0; // the n-th move throws; 0: none
    int throw_on_undo = 0;
    // The overridden methods are const, so the counters have to be mutable. They keep running for
    // as long as the provider lives, across several applies and undos of one dialog.
    mutable int moves = 0;
    mutable int undo_calls = 0;

private:
    void count_move() const
    {
        // With throw_on_move at 3, moves one and two pass, the third throws and the fourth passes
        // again. A second apply with the same provider therefore does not fail once more.
        if (++moves == throw_on_move) throw std::runtime_error("the disk went away");
    }
};

// The source paths of a plan, sorted, so that tests can compare them with a list without depending
// on the order in which the plan was written. An unreadable plan gives an empty list.
std::vector<std::string> plan_sources(const fs::path& plan)
{
    std::vector<std::string> sources;
    for (const auto& value : plan_entries(plan)) sources.push_back(value.toObject().value("source").toString().toStdString());
    std::sort(sources.begin(), sources.end());
    return sources;
}

} // namespace

// The entry holds what the file was like when it was reviewed. One file then grows and another
// only gets a later time; both must be skipped with their reason, while the untouched third one
// moves.
TEST_F(CategorizationDialogApplyTest, AFileChangedAfterTheReviewIsSkippedWithTheHeadlessApplysMessage)
{
    write(in / "grown.pdf", "A");
    write(in / "touched.pdf", "B");
    write(in / "kept.pdf", "C");
    auto dialog = make_dialog();
    run(*dialog,
        {entry(in, "grown.pdf", "Finance", "Taxes"), entry(in, "touched.pdf", "Finance", "Taxes"),
         entry(in, "kept.pdf", "Finance", "Taxes")},
        out, [&] {
            // Rewritten and touched while the review was open.
            write(in / "grown.pdf", "AAAAA");
            // Content and size stay the same and the time goes ten seconds ahead, so this row can
            // be caught by its time alone. The distance is wide enough for file systems that store
            // times coarsely.
            fs::last_write_time(in / "touched.pdf", fs::last_write_time(in / "touched.pdf") + std::chrono::seconds(10));
            dialog->confirm_button->click();
            const int grown = row_of(*dialog, "grown.pdf");
            const int touched = row_of(*dialog, "touched.pdf");
            EXPECT_EQ(text_of(*dialog, grown, Dialog::kColumnStatus), "Skipped");
            // The numbers come from the bytes written: "A" is 1 byte and "AAAAA" is 5. Rewriting
            // the file may also have changed its time, yet it is the size that is reported.
            EXPECT_EQ(tooltip_of(*dialog, grown), "Entry changed after review: its size was 1 bytes and is now 5 bytes.");
            EXPECT_EQ(text_of(*dialog, touched, Dialog::kColumnStatus), "Skipped");
            EXPECT_EQ(tooltip_of(*dialog, touched), "Entry changed after review: it was modified after the review.");
            EXPECT_EQ(cell(*dialog, row_of(*dialog, "kept.pdf"), Dialog::kColumnStatus), "Moved");
        });
    EXPECT_EQ(read(in / "grown.pdf"), "AAAAA");
    EXPECT_EQ(read(in / "touched.pdf"), "B");
    EXPECT_FALSE(fs::exists(out / "Finance" / "Taxes" / "grown.pdf"));
    EXPECT_TRUE(fs::exists(out / "Finance" / "Taxes" / "kept.pdf"));
    // The two skipped rows leave no history entry; the one row is that of kept.pdf.
    ASSERT_EQ(history->entries(0).size(), 1u);
    EXPECT_TRUE(log->contains("File grown.pdf was not moved: Entry changed after review")) << log->text();
}

// The first dialog has one row of each outcome: good.zip moves, blocked.zip meets a file already
// at its destination, and failed.zip comes with a reason and no labels. The second dialog holds
// the failed row alone, ticked by hand.
TEST_F(CategorizationDialogApplyTest, RowsTheAnalysisCouldNotCategorizeAreFailedAndSayWhy)
{
    // A fixed text that stands for the analysis's answer. It is expected back word for word in the
    // Status cell and in the tooltip, so the folder named in it need not exist.
    const std::string reason = "No existing folder of '/dest' suits this entry and new folders are not allowed.";
    write(in / "good.zip", "G");
    write(in / "failed.zip", "F");
    write(in / "blocked.zip", "B");
    write(out / "Finance" / "Taxes" / "blocked.zip", "INTRUDER");
    auto failed = entry(in, "failed.zip", "", "");
    failed.unassignedReason = reason;
    const std::vector<CategorizedFile> files{entry(in, "good.zip", "Finance", "Taxes"), failed,
                                             entry(in, "blocked.zip", "Finance", "Taxes")};
    auto dialog = make_dialog();
    run(
        *dialog, files, out,
        [&] {
            const int row = row_of(*dialog, "failed.zip");
            // Unticked, also with automatic selection on, and saying why.
            EXPECT_FALSE(checked(*dialog, row));
            EXPECT_EQ(status_of(*dialog, row), static_cast<int>(ReviewRowStatus::Failed));
            EXPECT_EQ(text_of(*dialog, row, Dialog::kColumnStatus), "Failed: " + reason);
            EXPECT_EQ(tooltip_of(*dialog, row), reason);
            EXPECT_EQ(status_colour(*dialog, row), QColor("#d64545"));
            EXPECT_EQ(text_of(*dialog, row, Dialog::kColumnDestination), "-");
            ASSERT_NE(dialog->summary_label, nullptr);
            EXPECT_FALSE(dialog->summary_label->isHidden());
            // One of the three loaded rows has a reason instead of labels, hence "1 of 3". The
            // line is shown as soon as the rows are loaded, before a button is pressed.
            EXPECT_EQ(dialog->summary_label->text().toStdString(),
                      "1 of 3 entries could not be analyzed and are not selected; their Status says why.");

            dialog->confirm_button->click();
            // The row was not part of the batch, so its status from loading is still there and has
            // not become "Not selected", which would hide the reason.
            EXPECT_EQ(text_of(*dialog, row, Dialog::kColumnStatus), "Failed: " + reason);
            EXPECT_EQ(cell(*dialog, row_of(*dialog, "good.zip"), Dialog::kColumnStatus), "Moved");
            EXPECT_EQ(cell(*dialog, row_of(*dialog, "blocked.zip"), Dialog::kColumnStatus), "Skipped");
            // The row left out is not counted: the summary is of the batch.
            EXPECT_EQ(dialog->summary_label->text().toStdString(), "Moved or renamed: 1  |  Skipped: 1  |  Failed: 0");
        },
        false, true);
    EXPECT_EQ(read(in / "failed.zip"), "F");
    // The row without labels was not recorded as a placeholder pair either.
    EXPECT_FALSE(database->get_categorized_file(in.string(), "failed.zip", FileType::File).has_value());

    // Ticked by hand, the row is refused with the analysis's reason, as the
    // headless apply refuses it, and counted as failed.
    auto again = make_dialog();
    // In the first dialog the row was left out and did not count; here it is given to the batch
    // and makes "Failed: 1". The file stays in both cases.
    run(*again, {failed}, out, [&] {
        again->model->item(0, Dialog::kColumnProcess)->setCheckState(Qt::Checked);
        again->confirm_button->click();
        EXPECT_EQ(text_of(*again, 0, Dialog::kColumnStatus), "Failed: " + reason);
        EXPECT_EQ(tooltip_of(*again, 0), reason);
        EXPECT_EQ(again->summary_label->text().toStdString(), "Moved or renamed: 0  |  Skipped: 0  |  Failed: 1");
    });
    EXPECT_EQ(read(in / "failed.zip"), "F");
}

// The scripted provider refuses to create two particular folders. The tooltip must name the folder
// that could not be made, both for a category path and for a new folder of a tree.
TEST_F(CategorizationDialogApplyTest, FoldersThatCannotBeMadeNameThemselvesInTheSkippedReason)
{
    write(in / "a.pdf", "A");
    write(in / "b.pdf", "B");
    auto provider = std::make_shared<tessary::test::ScriptedUndoProvider>();
    // For the category row it is the upper folder, Finance, that is refused and not Taxes below
    // it, so the expected message names the first folder that failed.
    provider->refused_directories = {(out / "Finance").string(), (out / "New").string()};
    for (const bool tree : {false, true}) {
        SCOPED_TRACE(tree ? "folder tree" : "categories");
        CategorizationDialog dialog(database.get(), provider, true, undo.string(), CategoryLanguage::English,
                                    nullptr, learning.get(), history.get());
        // The flag selects the entry as well as the folder expected in the message: b.pdf goes to
        // New, a.pdf to Finance. Neither file leaves its place, so the two passes do not disturb
        // each other.
        const CategorizedFile file = tree ? tree_entry(in, "b.pdf", "New", true) : entry(in, "a.pdf", "Finance", "Taxes");
        run(dialog, {file}, out, [&] {
            dialog.confirm_button->click();
            EXPECT_EQ(text_of(dialog, 0, Dialog::kColumnStatus), "Skipped");
            const fs::path folder = out / (tree ? "New" : "Finance");
            EXPECT_EQ(tooltip_of(dialog, 0), "Permission denied creating " + folder.string());
        });
    }
    EXPECT_EQ(read(in / "a.pdf"), "A");
    EXPECT_EQ(read(in / "b.pdf"), "B");
}

// A destination on another disk that fills up during the copy: the row is
// skipped and its reason says the disk is full; the file stays at home.
TEST_F(CategorizationDialogApplyTest, ARowThatFindsTheDestinationDiskFullSaysSo)
{
    // 1u << 20 is 1 MiB of room. The small file of one byte fits, the big one of 2 MiB cannot, so
    // the copy runs out of space partway. Where such a file system cannot be mounted the test is
    // skipped.
    tessary::test::FullFileSystem disk(1u << 20);
    if (!disk.mounted()) GTEST_SKIP() << "no file system of limited size can be mounted here";
    const fs::path destination = disk.root();
    write(in / "small.pdf", "S");
    const std::string big(2u << 20, 'B');
    write(in / "big.pdf", big);
    auto dialog = make_dialog();
    run(*dialog, {entry(in, "small.pdf", "Finance", "Taxes"), entry(in, "big.pdf", "Finance", "Taxes")},
        destination, [&] {
            dialog->confirm_button->click();
            const int row = row_of(*dialog, "big.pdf");
            EXPECT_EQ(text_of(*dialog, row, Dialog::kColumnStatus), "Skipped");
            // The text of ENOSPC is taken from strerror, the same source the system's message has,
            // so the check does not fix its wording. That the row says more than a general
            // input/output error is checked in the log below.
            EXPECT_EQ(tooltip_of(*dialog, row), "Failed to copy source: " + std::string(std::strerror(ENOSPC)));
            EXPECT_EQ(dialog->summary_label->text().toStdString(),
                      "Moved or renamed: 1  |  Skipped: 1  |  Failed: 0");
        });
    EXPECT_EQ(read(in / "big.pdf"), big);
    EXPECT_EQ(read(destination / "Finance" / "Taxes" / "small.pdf"), "S");
    // The half-written copy must be gone from the destination. Left there, it would look like the
    // moved file although its content is cut short.
    EXPECT_FALSE(fs::exists(destination / "Finance" / "Taxes" / "big.pdf"));
    EXPECT_TRUE(log->contains("No space left on device")) << log->text();
    EXPECT_FALSE(log->contains("Input/output error")) << log->text();
}

// Across file systems, off a source whose files cannot be removed (a
// read-only mount): the copy stands, and the row says the original was kept,
// with the system's reason in its tooltip, instead of a plain "Moved".
TEST_F(CategorizationDialogApplyTest, ACopyWhoseOriginalStaysSaysSoInItsRow)
{
    // The destructor resets the storage hooks when the test ends, also when a failed ASSERT or an
    // exception leaves it early. The hooks are static and would otherwise act on the next test.
    struct ResetHooks {
        ~ResetHooks() { StorageTestHooks::reset(); }
    } reset_hooks;
    // Every rename is reported to cross file systems, so the move falls back to copying and then
    // removing the source. The second hook makes that removal fail as it does on a read-only
    // mount.
    StorageTestHooks::set_rename([](const fs::path&, const fs::path&, std::error_code& error) {
        error = std::make_error_code(std::errc::cross_device_link);
    });
    StorageTestHooks::set_remove_source([](const fs::path&, std::error_code& error) {
        error = std::make_error_code(std::errc::read_only_file_system);
    });
    write(in / "a.pdf", "A");
    auto dialog = make_dialog();
    run(*dialog, {entry(in, "a.pdf", "Finance", "Taxes")}, out, [&] {
        dialog->confirm_button->click();
        EXPECT_EQ(text_of(*dialog, 0, Dialog::kColumnStatus), "Copied; the original was kept");
        // The tooltip names both places: the source that could not be removed, with the text of
        // EROFS, and the complete copy. The user can thus decide which one to delete, for the file
        // now exists twice.
        EXPECT_EQ(tooltip_of(*dialog, 0), "Copy completed, but failed to remove source '" + (in / "a.pdf").string() +
                                              "': " + std::strerror(EROFS) + ". Complete copy retained at '" +
                                              (out / "Finance" / "Taxes" / "a.pdf").string() + "'.");
    });
    EXPECT_EQ(read(in / "a.pdf"), "A");
    EXPECT_EQ(read(out / "Finance" / "Taxes" / "a.pdf"), "A");
}

// Another process reads the categorization cache while a batch writes it,
// and keeps reading past the batch's last commit: the database gives the
// batch's rows up. The moves stand, and the review says in one line, with
// the database's reason, that the batch's cached results were not kept.
// A cache that keeps the rollback journal (another process had it open when
// this one started, so it could not switch it to the write-ahead log): there
// a reader in the way of the batch's commit loses the batch.
TEST_F(CategorizationDialogApplyTest, ACacheBatchTheDatabaseLostIsSaid)
{
    // The fixture's connection is closed first, since SQLite does not change the journal mode of a
    // database that another connection is using.
    database.reset();
    // A short-lived DatabaseManager is made just to learn the path of the database file. It is
    // destroyed at the end of this statement, before the reader opens the file.
    const std::string file = DatabaseManager(Utils::path_to_utf8(env().config_dir())).database_path();
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &reader), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(reader, "PRAGMA journal_mode = DELETE;", nullptr, nullptr, nullptr), SQLITE_OK);
    // In SQLite the SELECT within an open transaction takes a shared lock and keeps it until the
    // transaction ends. While the reader holds it, the DatabaseManager opened next cannot switch
    // the file to the write-ahead log.
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT COUNT(*) FROM file_categorization;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    database = std::make_unique<DatabaseManager>(Utils::path_to_utf8(env().config_dir()),
                                                 std::chrono::milliseconds(200));
    // The reader lets go once the database has been opened and has kept the rollback journal. From
    // here to the second cache write nobody is in its way.
    sqlite3_exec(reader, "ROLLBACK;", nullptr, nullptr, nullptr);
    ASSERT_TRUE(database->is_open());
    write(in / "a.pdf", "A");
    write(in / "b.pdf", "B");
    int writes = 0;
    // The probe sees each write to the cache. At the second one the reader starts a transaction
    // and does not end it until the test is nearly over. With a rollback journal a commit needs
    // the file to itself, so the reader's shared lock makes it fail with "database is locked".
    TestHooks::set_categorization_cache_write_probe([&](const std::string&) {
        if (++writes == 2) {
            sqlite3_exec(reader, "BEGIN; SELECT COUNT(*) FROM file_categorization;", nullptr, nullptr, nullptr);
        }
    });
    auto dialog = make_dialog();
    run(*dialog, {entry(in, "a.pdf", "Finance", "Taxes"), entry(in, "b.pdf", "Finance", "Taxes")}, out, [&] {
        dialog->confirm_button->click();
        EXPECT_EQ(cell(*dialog, row_of(*dialog, "a.pdf"), Dialog::kColumnStatus), "Moved");
        EXPECT_EQ(cell(*dialog, row_of(*dialog, "b.pdf"), Dialog::kColumnStatus), "Moved");
        // The usual count comes first and the remark about the cache second. Exactly two lines are
        // expected, so the loss is reported once for the batch and not once for each row.
        const QStringList lines = dialog->summary_label->text().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 2) << dialog->summary_label->text().toStdString();
        EXPECT_EQ(lines[0], "Moved or renamed: 2  |  Skipped: 0  |  Failed: 0");
        EXPECT_EQ(lines[1], "The cached results of this batch were not kept: database is locked");
    });
    // Ends the read transaction before the connection is closed, so that the lookup below is not
    // disturbed by the reader.
    sqlite3_exec(reader, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    EXPECT_EQ(read(out / "Finance" / "Taxes" / "a.pdf"), "A");
    EXPECT_EQ(read(out / "Finance" / "Taxes" / "b.pdf"), "B");
    // The file did move, but the cache has no row for it at its new place. This is the loss that
    // the second summary line speaks of.
    EXPECT_FALSE(database->get_categorized_file(Utils::path_to_utf8(out / "Finance" / "Taxes"), "b.pdf",
                                                FileType::File));
}

// Every row comes without a folder that suits it. Even when the user ticks them all, a dry run may
// change no column but Status, and an apply may neither move a file nor make a folder.
TEST_F(CategorizationDialogApplyTest, InAnExistingTreeNothingUnroutedMovesAndADryRunChangesOnlyTheStatus)
{
    const std::string reason = "No existing folder of '" + out.string() +
                               "' suits this entry and new folders are not allowed.";
    fs::create_directories(out / "Projekte alt");
    std::vector<CategorizedFile> files;
    for (const char* name : {"notes.txt", "song.mp3", "scan.pdf", "photo.jpg"}) {
        write(in / name, name);
        auto file = entry(in, name, "", "");
        file.unassignedReason = reason;
        files.push_back(file);
    }
    auto dialog = make_dialog();
    // Set before the rows are loaded, and the callback then finds the dialog in folder tree mode.
    dialog->host_folder_tree = false; // sorting into the existing tree, no new folders
    tessary::test::ModalDialogDriver driver("Dry run preview", [](QDialog& preview) { preview.accept(); });
    run(*dialog, files, out, [&] {
        EXPECT_TRUE(dialog->folder_tree_mode);
        // The user selects every row anyway.
        dialog->select_all_checkbox->setChecked(false);
        // Switched off just before, so that this is a real change. Qt sends no signal when a check
        // box is set to the state it already has, and the rows would then stay as they were.
        dialog->select_all_checkbox->setChecked(true);
        // Texts of all columns but Status, taken before the dry run. The comparison after it would
        // show a changed name, label or destination in any row.
        const auto before = table_texts(*dialog, true);
        // Nowhere to go: "-", pictures and documents too.
        for (int row = 0; row < dialog->model->rowCount(); ++row) {
            EXPECT_EQ(text_of(*dialog, row, Dialog::kColumnDestination), "-") << row;
        }
        dialog->dry_run_checkbox->setChecked(true);
        dialog->confirm_button->click();
        EXPECT_EQ(table_texts(*dialog, true), before);

        dialog->dry_run_checkbox->setChecked(false);
        dialog->confirm_button->click();
        // Refused with the analysis's reason.
        for (int row = 0; row < dialog->model->rowCount(); ++row) {
            EXPECT_EQ(status_of(*dialog, row), static_cast<int>(ReviewRowStatus::Failed))
                << text_of(*dialog, row, Dialog::kColumnFile);
            EXPECT_EQ(tooltip_of(*dialog, row), reason) << row;
        }
        EXPECT_EQ(dialog->summary_label->text().toStdString(), "Moved or renamed: 0  |  Skipped: 0  |  Failed: 4");
    });
    // Nothing but the tree's own folder exists, and every file is in place.
    std::vector<std::string> folders;
    for (const auto& item : fs::recursive_directory_iterator(out)) folders.push_back(item.path().filename().string());
    // The walk goes through the whole destination, so a new folder at any depth would appear in
    // the list. The folder made at the start is the one entry allowed.
    EXPECT_EQ(folders, (std::vector<std::string>{"Projekte alt"}));
    for (const auto& file : files) EXPECT_EQ(read(in / file.fileName), file.fileName);
    EXPECT_TRUE(history->entries(0).empty());
}

// Sorting changes which row index belongs to which file, while the batch and its undo work on
// files. The test sorts by one column after another, at each stage between apply, undo and a
// second apply, and checks that rows and files still belong together.
TEST_F(CategorizationDialogApplyTest, SortingBetweenApplyAndUndoKeepsEveryRowWithItsFile)
{
    // One line of the review. An empty suggested keeps the file's name, and selected tells whether
    // the row stays ticked for the batch.
    struct File {
        std::string name;
        std::string category;
        std::string subcategory;
        std::string suggested;
        bool selected = true;
    };
    // The names, labels and suggestions are chosen so that the rows come in a different order for
    // different columns, for example by category Archive, Books, Finance, Home, Travel. d.pdf is
    // the row left unchecked, and c.txt has a suggestion without an extension.
    const std::vector<File> table = {
        {"a.pdf", "Finance", "Taxes", "alpha.pdf"},
        {"b.pdf", "Travel", "Tickets", ""},
        {"c.txt", "Home", "Bills", "zulu"},
        {"d.pdf", "Archive", "Old", "", false},
        {"e.txt", "Books", "Novels", "mike.txt"},
    };
    const auto content = [](const File& file) { return "content of " + file.name; };
    // Works out the name a file should end with. An empty suggestion gives the old name, so b.pdf
    // stays b.pdf; "zulu" has no dot and gets the source's extension, so c.txt becomes zulu.txt;
    // "mike.txt" has a dot and is used as it is.
    const auto final_name = [](const File& file) {
        if (file.suggested.empty()) return file.name;
        return file.suggested.find('.') == std::string::npos ? file.suggested + fs::path(file.name).extension().string()
                                                             : file.suggested;
    };
    // The sortable columns the table shows here (the target folder is hidden
    // outside a folder tree).
    const std::vector<int> columns = {Dialog::kColumnProcess,     Dialog::kColumnFile,        Dialog::kColumnType,
                                      Dialog::kColumnSuggestedName, Dialog::kColumnCategory, Dialog::kColumnSubcategory,
                                      Dialog::kColumnStatus,      Dialog::kColumnDestination};
    for (const int column : columns) {
        SCOPED_TRACE("sorted by column " + std::to_string(column));
        fs::remove_all(in);
        fs::remove_all(out);
        fs::create_directories(out);
        std::vector<CategorizedFile> files;
        for (const File& file : table) {
            write(in / file.name, content(file));
            files.push_back(entry(in, file.name, file.category, file.subcategory, file.suggested));
        }
        auto dialog = make_dialog();
        // Every row shows one file's name, labels, status and destination, and
        // that file is where the row says (its bytes are there).
        const auto check = [&](bool applied, const char* moment) {
            // An ASSERT inside this lambda ends the lambda and not the test. The trace names the
            // stage, which matters because the same checks run six times for a column.
            SCOPED_TRACE(moment);
            ASSERT_EQ(dialog->model->rowCount(), static_cast<int>(table.size()));
            std::set<std::string> seen;
            for (int row = 0; row < dialog->model->rowCount(); ++row) {
                const std::string name = cell(*dialog, row, Dialog::kColumnFile).toStdString();
                // The row is identified by the name in its File cell, and everything else in the
                // row is compared with the table entry of that name. If sorting mixed up the cells
                // of two rows, one of these comparisons would fail.
                const auto expected = std::find_if(table.begin(), table.end(), [&](const File& f) { return f.name == name; });
                ASSERT_NE(expected, table.end()) << name;
                seen.insert(name);
                EXPECT_EQ(cell(*dialog, row, Dialog::kColumnCategory).toStdString(), expected->category) << name;
                EXPECT_EQ(cell(*dialog, row, Dialog::kColumnSubcategory).toStdString(), expected->subcategory) << name;
                const fs::path destination = out / expected->category / expected->subcategory / final_name(*expected);
                // The destination cell is expected to keep its path in all stages, also for the
                // unchecked d.pdf and after an undo.
                EXPECT_EQ(cell(*dialog, row, Dialog::kColumnDestination).toStdString(), destination.string()) << name;
                const bool moved = applied && expected->selected;
                // Undone, a selected row is back to not applied yet.
                QString status = expected->selected ? "" : "Not selected";
                if (moved) status = expected->suggested.empty() ? "Moved" : "Renamed & Moved";
                EXPECT_EQ(cell(*dialog, row, Dialog::kColumnStatus), status) << name;
                const fs::path where = moved ? destination : in / expected->name;
                // The content names the file it was written for, so this shows that the right file
                // is at the place and not just a file. Comparing hashes keeps the bytes out of the
                // failure message.
                EXPECT_EQ(std::hash<std::string>{}(read(where)), std::hash<std::string>{}(content(*expected)))
                    << name << " at " << where;
                // A moved file may not also be at its source, and one taken back may not also be
                // at its destination.
                EXPECT_FALSE(fs::exists(moved ? in / expected->name : destination)) << name;
            }
            // A name shown twice would leave another one out and make the set smaller than the
            // table.
            EXPECT_EQ(seen.size(), table.size());
        };
        run(*dialog, files, out, [&] {
            uncheck(*dialog, row_of(*dialog, "d.pdf"));
            dialog->confirm_button->click();
            check(true, "applied");
            dialog->table_view->sortByColumn(column, Qt::DescendingOrder);
            check(true, "applied, then sorted");
            dialog->undo_button->click();
            check(false, "undone");
            dialog->table_view->sortByColumn(column, Qt::AscendingOrder);
            check(false, "undone, then sorted");
            // The rows have changed places since the first apply, so d.pdf is looked up again.
            // Using an index kept from before the sort would uncheck some other file.
            uncheck(*dialog, row_of(*dialog, "d.pdf"));
            for (const File& file : table) {
                if (!file.selected) continue;
                dialog->model->item(row_of(*dialog, QString::fromStdString(file.name)), Dialog::kColumnProcess)
                    ->setCheckState(Qt::Checked);
            }
            dialog->confirm_button->click();
            check(true, "applied again");
            // The second batch is applied in ascending order and undone in descending order, so an
            // undo that used row positions from the time of the apply would reach the wrong rows.
            dialog->table_view->sortByColumn(column, Qt::DescendingOrder);
            dialog->undo_button->click();
            check(false, "sorted and undone again");
        });
    }
}

// An exception in the middle of a batch stops it at that row. The moves made so far must be on
// record, the message must name the file, and a second click must finish the remaining rows within
// the same batch.
TEST_F(CategorizationDialogApplyTest, AnErrorDuringABatchEndsItThereAndTheNextApplyGoesOn)
{
    // moved_first counts the files at their new place when the first click returns. It also covers
    // a file whose move succeeded and whose bookkeeping failed afterwards.
    struct Case {
        const char* name;
        std::function<void(ThrowingProvider&)> arm;
        const char* file;       // the file the error box names
        const char* reason;
        std::size_t moved_first; // moves of the first batch
    };
    const std::vector<Case> cases = {
        {"the third move throws", [](ThrowingProvider& provider) { provider.throw_on_move = 3; }, "c.pdf",
         "the disk went away", 2},
        {"the cache write of the second row throws",
         [](ThrowingProvider&) {
             // Held by a shared pointer because the probe stays installed after arm has returned.
             // The flag makes it throw once; the second apply writes the same name again and has
             // to get through.
             auto thrown = std::make_shared<bool>(false);
             TestHooks::set_categorization_cache_write_probe([thrown](const std::string& name) {
                 // The cache write for the new name comes after the move, so b.pdf has already
                 // become "new b.pdf" when this throws. That is why moved_first is 2 here, the
                 // same as when the third move fails, while the message names the file by its old
                 // name b.pdf.
                 if (name == "new b.pdf" && !*thrown) {
                     *thrown = true;
                     throw std::runtime_error("database is locked");
                 }
             });
         },
         "b.pdf", "database is locked", 2},
    };
    const std::vector<std::string> names = {"a.pdf", "b.pdf", "c.pdf", "d.pdf", "e.pdf"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(in);
        fs::remove_all(out);
        fs::remove_all(undo);
        fs::create_directories(out);
        // The probe is static, so one left by an earlier case would act on this case as well. It
        // is cleared before arm sets up the new failure.
        TestHooks::reset_categorization_cache_write_probe();
        std::vector<CategorizedFile> files;
        for (const std::string& name : names) {
            write(in / name, name);
            files.push_back(entry(in, name, "Finance", "Taxes", "new " + name));
        }
        auto provider = std::make_shared<ThrowingProvider>();
        c.arm(*provider);
        auto dialog = std::make_unique<Dialog>(database.get(), provider, true, undo.string(), CategoryLanguage::English,
                                               nullptr, learning.get(), history.get());
        run(*dialog, files, out, [&] {
            {
                // Lives for this one click, and its list of seen boxes is compared on its own. The
                // second apply gets a fresh answerer that must have seen nothing.
                tessary::test::MessageBoxAnswerer answerer;
                dialog->confirm_button->click();
                ASSERT_EQ(answerer.seen.size(), 1u);
                EXPECT_TRUE(answerer.seen[0].text.contains(QString("\"%1\"").arg(c.file))) << answerer.seen[0].text.toStdString();
                EXPECT_TRUE(answerer.seen[0].text.contains(c.reason)) << answerer.seen[0].text.toStdString();
            }
            // Both are states the dialog is in while a batch runs. An exception that left either
            // of them set would make the dialog treat later edits or clicks as part of a batch
            // that is over.
            EXPECT_FALSE(dialog->updating_model);
            EXPECT_EQ(dialog->active_batch, nullptr);
            ASSERT_EQ(dialog->move_history.size(), c.moved_first);
            const auto saved = plans();
            ASSERT_EQ(saved.size(), 1u);
            std::vector<std::string> expected;
            // The names are in alphabetical order, as are the sorted sources of the plan, so the
            // first moved_first names are the expected list. The rows that were planned and not
            // reached must no longer be in the plan.
            for (std::size_t i = 0; i < c.moved_first; ++i) expected.push_back((in / names[i]).string());
            EXPECT_EQ(plan_sources(saved[0]), expected);
            for (std::size_t i = 0; i < names.size(); ++i) {
                const bool moved = i < c.moved_first;
                EXPECT_EQ(fs::exists(out / "Finance" / "Taxes" / ("new " + names[i])), moved) << names[i];
                EXPECT_EQ(fs::exists(in / names[i]), !moved) << names[i];
            }
            // The rows the batch never reached keep their state.
            EXPECT_EQ(cell(*dialog, row_of(*dialog, "e.pdf"), Dialog::kColumnStatus), "");
            // Confirm and undo are offered together: the user may go on with the rest or take back
            // what was done.
            EXPECT_FALSE(dialog->confirm_button->isHidden());
            EXPECT_FALSE(dialog->undo_button->isHidden());

            // Applying again goes on with the rows that were not applied, in
            // the same batch and plan.
            {
                tessary::test::MessageBoxAnswerer answerer;
                // Nothing has to be re-armed or repaired. The provider's counter is already past 3
                // and the probe has thrown its one time, so the remaining rows go through, and the
                // rows already moved are not moved again.
                dialog->confirm_button->click();
                EXPECT_TRUE(answerer.seen.empty());
            }
            EXPECT_EQ(dialog->move_history.size(), names.size());
            for (const std::string& name : names) {
                EXPECT_EQ(read(out / "Finance" / "Taxes" / ("new " + name)), name);
                EXPECT_EQ(cell(*dialog, row_of(*dialog, QString::fromStdString(name)), Dialog::kColumnStatus),
                          "Renamed & Moved");
            }
            const auto after = plans();
            ASSERT_EQ(after.size(), 1u);
            // The second apply extends the plan of the first one. A new plan file would split the
            // batch, and the single undo below could then not take back all five files from one
            // plan.
            EXPECT_EQ(after[0], saved[0]);
            std::vector<std::string> all;
            for (const std::string& name : names) all.push_back((in / name).string());
            EXPECT_EQ(plan_sources(after[0]), all);
            EXPECT_TRUE(dialog->confirm_button->isHidden());

            // One click takes back the moves of both applies.
            dialog->undo_button->click();
            for (const std::string& name : names) EXPECT_EQ(read(in / name), name);
            EXPECT_TRUE(plans().empty());
        });
    }
}

// Three clicks meet an error or its aftermath: an apply that fails before anything moves, an undo
// that fails halfway, and the undo that finishes it. Each error shows one message box, and the
// dialog stays usable.
TEST_F(CategorizationDialogApplyTest, AnErrorInTheRecordPassOrTheUndoIsShownOnceAndEndsNothingElse)
{
    write(in / "a.pdf", "A");
    write(in / "b.pdf", "B");
    write(in / "c.pdf", "C");
    auto provider = std::make_shared<ThrowingProvider>();
    auto dialog = std::make_unique<Dialog>(database.get(), provider, true, undo.string(), CategoryLanguage::English,
                                           nullptr, learning.get(), history.get());
    const std::vector<CategorizedFile> files = {entry(in, "a.pdf", "Finance", "Taxes"),
                                                entry(in, "b.pdf", "Finance", "Taxes"),
                                                entry(in, "c.pdf", "Finance", "Taxes")};
    run(*dialog, files, out, [&] {
        // The rows have no suggested names, so the record pass writes the cache under the original
        // names, before the first move. The throw at b.pdf therefore finds all three files still
        // in place.
        TestHooks::set_categorization_cache_write_probe([](const std::string& name) {
            if (name == "b.pdf") throw std::runtime_error("disk I/O error");
        });
        {
            tessary::test::MessageBoxAnswerer answerer;
            dialog->confirm_button->click();
            ASSERT_EQ(answerer.seen.size(), 1u);
            EXPECT_TRUE(answerer.seen[0].text.contains("\"b.pdf\"")) << answerer.seen[0].text.toStdString();
            EXPECT_TRUE(answerer.seen[0].text.contains("disk I/O error"));
        }
        // Nothing moved, the guard flag is down again and Apply is offered.
        EXPECT_FALSE(dialog->updating_model);
        EXPECT_TRUE(dialog->move_history.empty());
        EXPECT_TRUE(plans().empty());
        EXPECT_EQ(read(in / "b.pdf"), "B");
        EXPECT_FALSE(dialog->confirm_button->isHidden());
        // The probe would throw again at each write for b.pdf, so it is removed before the apply
        // that is meant to succeed.
        TestHooks::reset_categorization_cache_write_probe();

        dialog->confirm_button->click();
        ASSERT_EQ(dialog->move_history.size(), 3u);
        // The undo goes from the newest move to the oldest. c.pdf is the first call and comes
        // back, b.pdf is the second and throws, and a.pdf is not tried, which leaves two records.
        provider->throw_on_undo = 2; // newest first: b's move back throws
        {
            tessary::test::MessageBoxAnswerer answerer;
            dialog->undo_button->click();
            ASSERT_EQ(answerer.seen.size(), 1u);
            EXPECT_TRUE(answerer.seen[0].text.contains("\"b.pdf\"")) << answerer.seen[0].text.toStdString();
            EXPECT_TRUE(answerer.seen[0].text.contains("the undo broke down"));
        }
        EXPECT_FALSE(dialog->updating_model);
        EXPECT_EQ(read(in / "c.pdf"), "C");
        ASSERT_EQ(dialog->move_history.size(), 2u);
        // The plan was brought up to date although the undo ended with an exception: c.pdf is gone
        // from it, and a.pdf and b.pdf remain for the next try.
        EXPECT_EQ(plan_sources(plans().at(0)), (std::vector<std::string>{(in / "a.pdf").string(), (in / "b.pdf").string()}));
        EXPECT_FALSE(dialog->undo_button->isHidden());
        // The counter of undo calls stands at 2 now, so this click begins with call 3 and does not
        // meet the scripted failure again.
        dialog->undo_button->click();
        EXPECT_EQ(read(in / "a.pdf"), "A");
        EXPECT_EQ(read(in / "b.pdf"), "B");
        EXPECT_TRUE(dialog->move_history.empty());
        EXPECT_TRUE(plans().empty());
    });
}

namespace {

// A local provider that takes its time over each move and lets a test act
// in the middle of a batch.
class SlowProvider : public LocalFsProvider {
public:
    // Its moves are the scripted calls, batch or not.
    std::unique_ptr<StorageMoveBatch> begin_move_batch(const std::string& base) const override
    {
        // As in ThrowingProvider, the interface's batch is chosen over the local one, so that each
        // row of a batch passes through the slow method below.
        return IStorageProvider::begin_move_batch(base);
    }
    StorageMutationResult move_checked_entry(const std::string& source, const std::string& destination) const override
    {
        // The wait and the callback come before the real move. While during runs for move 5, four
        // files have moved and the fifth is the row in progress.
        std::this_thread::sleep_for(delay);
        ++moves;
        if (during) during(moves);
        return LocalFsProvider::move_checked_entry(source, destination);
    }
    // Two milliseconds for each move. A batch of 400 rows then lasts at least 800 ms, long enough
    // for timers and posted events to come in between.
    std::chrono::milliseconds delay{2};
    // Called with the number of the move about to be made, counted from 1. It may be left empty,
    // which is checked before the call.
    std::function<void(int)> during;
    mutable int moves = 0;
};

} // namespace

// The batch is made long on purpose, and input is sent to the dialog in the middle of it. The
// window must keep serving its timers and show its progress, yet the key and the clicks must have
// no effect, neither during the batch nor after it.
TEST_F(CategorizationDialogApplyTest, ALongBatchShowsItsCountKeepsPaintingAndTakesNoInput)
{
    constexpr int kRows = 400;
    std::vector<CategorizedFile> files;
    for (int i = 0; i < kRows; ++i) {
        const std::string name = "f" + std::to_string(i) + ".txt";
        write(in / name, name);
        files.push_back(entry(in, name, "Cat" + std::to_string(i % 3), "Sub"));
    }
    auto provider = std::make_shared<SlowProvider>();
    auto dialog = std::make_unique<Dialog>(database.get(), provider, true, undo.string(), CategoryLanguage::English,
                                           nullptr, learning.get(), history.get());
    int ticks_during = 0;
    bool in_batch = false;
    QStringList shown;
    bool controls_disabled = false;
    // Sends the input at the first move, when the batch has surely begun, and takes one sample of
    // the controls and the label at move 300 of 400.
    provider->during = [&](int moves) {
        if (moves == 1) {
            // What a user does meanwhile: Escape (would reject the dialog),
            // a click on the header (would sort), Apply pressed again.
            QCoreApplication::postEvent(dialog.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            QWidget* header = dialog->table_view->horizontalHeader()->viewport();
            // A point five pixels inside the header of the File column. A press and a release
            // there make up the click that would sort the table. The events are posted, and Qt
            // takes ownership of them and deletes them after delivery.
            const QPointF at(dialog->table_view->columnViewportPosition(Dialog::kColumnFile) + 5, 5);
            QCoreApplication::postEvent(header, new QMouseEvent(QEvent::MouseButtonPress, at, header->mapToGlobal(at),
                                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(header, new QMouseEvent(QEvent::MouseButtonRelease, at, header->mapToGlobal(at),
                                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        }
        // Sampled at one exact move number, so the list of shown texts has one entry if the label
        // was visible at that moment and none if it was hidden.
        if (moves == kRows * 3 / 4) {
            controls_disabled = !dialog->confirm_button->isEnabled() && !dialog->table_view->isEnabled();
            if (!dialog->batch_progress_label->isHidden()) shown << dialog->batch_progress_label->text();
        }
    };
    QTimer ticker;
    ticker.setInterval(10);
    // Counts timer ticks while in_batch is set, which covers just the click. At 10 ms a tick and
    // at least 800 ms for the batch, the limit of more than 5 leaves wide room for a slow machine.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (in_batch) ++ticks_during;
    });
    run(*dialog, files, out, [&] {
        const QString first = cell(*dialog, 0, Dialog::kColumnFile);
        ticker.start();
        in_batch = true;
        dialog->confirm_button->click();
        in_batch = false;
        ticker.stop();
        // Delivers what may still be queued before the checks. Input that was merely put off
        // during the batch would act here and close the dialog or sort the table.
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(cell(*dialog, 0, Dialog::kColumnFile), first); // not sorted by the click
        EXPECT_EQ(dialog->move_history.size(), static_cast<std::size_t>(kRows));
        EXPECT_TRUE(dialog->batch_progress_label->isHidden());
        EXPECT_TRUE(dialog->batch_progress_bar->isHidden());
        EXPECT_TRUE(dialog->table_view->isEnabled());
        EXPECT_TRUE(dialog->undo_button->isEnabled());
    });
    // The window went on answering its timers while the batch ran.
    EXPECT_GT(ticks_during, 5);
    EXPECT_TRUE(controls_disabled);
    // The label begins with a fixed text and ends with the total; the number in the middle is left
    // open, since the label need not be renewed at every row.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("Applying changes: ")) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].endsWith(" of 400 rows")) << shown[0].toStdString();
}

// A close request during a batch, of the dialog or of the window beneath it
// (the main window closing, also on a signal), ends the batch after the row
// in progress; the plan keeps the moves made and both windows close after.
TEST_F(CategorizationDialogApplyTest, ClosingTheDialogDuringABatchWaitsForTheRowInProgressAndKeepsThePlan)
{
    for (const bool close_beneath : {false, true}) {
        SCOPED_TRACE(close_beneath ? "the window beneath" : "the dialog");
        // The two passes use their own folders below in and out, so files left moved by the first
        // pass do not get in the way of the second.
        const fs::path from = in / (close_beneath ? "beneath" : "dialog");
        const fs::path to = out / (close_beneath ? "beneath" : "dialog");
        std::vector<CategorizedFile> files;
        for (int i = 0; i < 20; ++i) {
            const std::string name = "f" + std::to_string(i) + ".txt";
            write(from / name, name);
            files.push_back(entry(from, name, "Cat", "Sub"));
        }
        // Plans of the pass before are removed, because the checks below expect exactly one. This
        // batch is not undone at the end, so its plan stays on disk.
        for (const fs::path& plan : plans()) fs::remove(plan);
        // Declared before the dialog that has it as its parent. Locals are destroyed in reverse
        // order, so the dialog goes first and takes itself off the host's list of children; the
        // other way round the host would delete it and the unique_ptr would do so again.
        QWidget host;
        host.show();
        auto provider = std::make_shared<SlowProvider>();
        auto dialog = std::make_unique<Dialog>(database.get(), provider, true, undo.string(),
                                               CategoryLanguage::English, &host, learning.get(), history.get());
        provider->during = [&](int moves) {
            // The request comes while the fifth move is about to be made. That row is finished and
            // the batch ends after it: 5 rows moved, and 20 - 5 = 15 not reached.
            if (moves != 5) return;
            if (close_beneath) {
                host.close();
            } else {
                dialog->close();
            }
        };
        bool closed_after = false;
        run(*dialog, files, to, [&] {
            dialog->confirm_button->click();
            EXPECT_EQ(dialog->move_history.size(), 5u);
            // The window says how many of the batch's rows were left.
            EXPECT_EQ(dialog->rows_not_reached, 15);
            EXPECT_EQ(dialog->rows_of_last_batch, 20);
            const auto saved = plans();
            ASSERT_EQ(saved.size(), 1u);
            // The plan was written for the whole batch and must be cut down to the moves that were
            // made.
            EXPECT_EQ(plan_sources(saved[0]).size(), 5u);
            for (int i = 0; i < 20; ++i) {
                const std::string name = "f" + std::to_string(i) + ".txt";
                EXPECT_EQ(fs::exists(to / "Cat" / "Sub" / name), i < 5) << name;
                EXPECT_EQ(fs::exists(from / name), i >= 5) << name;
            }
            // The close that was asked for happens once the batch is over.
            tessary::test::wait_for([&] { return !dialog->isVisible(); }, std::chrono::milliseconds(2000));
            // Taken inside the callback, while run is still active, since the dialog may be hidden
            // for other reasons once run has ended.
            closed_after = !dialog->isVisible();
        });
        EXPECT_TRUE(closed_after);
        tessary::test::wait_for([&] { return !host.isVisible(); }, std::chrono::milliseconds(2000));
        // The host may close only if its own closing was asked for. Closing the dialog alone must
        // leave the window beneath it open.
        EXPECT_EQ(host.isVisible(), !close_beneath);
    }
}

// The quit key pressed during a batch (the main window's Quit, which the
// review's input never reaches) ends the batch after the row in progress, as
// a close does: the label says the program is quitting, the plan keeps the
// moves made, and the review closes once they are recorded.
TEST_F(CategorizationDialogApplyTest, TheQuitKeyDuringABatchEndsItAfterTheRowInProgressAndSaysSo)
{
    std::vector<CategorizedFile> files;
    for (int i = 0; i < 20; ++i) {
        const std::string name = "f" + std::to_string(i) + ".txt";
        write(in / name, name);
        files.push_back(entry(in, name, "Cat", "Sub"));
    }
    auto provider = std::make_shared<SlowProvider>();
    auto dialog = std::make_unique<Dialog>(database.get(), provider, true, undo.string(), CategoryLanguage::English,
                                           nullptr, learning.get(), history.get());
    QString said;
    provider->during = [&](int moves) {
        // As in the test for closing, the key arrives at the fifth move. Ctrl+Q goes to the dialog
        // itself, and the label is read right after it, before the batch has ended and hidden it.
        if (moves != 5) return;
        QTest::keyClick(dialog.get(), Qt::Key_Q, Qt::ControlModifier);
        said = dialog->batch_progress_label->text();
    };
    bool closed_after = false;
    run(*dialog, files, out, [&] {
        dialog->confirm_button->click();
        EXPECT_EQ(said, "Quitting: the current file is finished and the moves made so far are recorded first.");
        EXPECT_EQ(dialog->move_history.size(), 5u);
        EXPECT_EQ(dialog->rows_not_reached, 15);
        const auto saved = plans();
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(plan_sources(saved[0]).size(), 5u);
        // Each of the five moves has its history row. The program is on its way out at this point,
        // so a row not written by now would be missing for good.
        EXPECT_EQ(history->entries(0).size(), 5u);
        tessary::test::wait_for([&] { return !dialog->isVisible(); }, std::chrono::milliseconds(2000));
        closed_after = !dialog->isVisible();
    });
    // The dialog closes by itself once the batch is over; the test does not ask for it again.
    EXPECT_TRUE(closed_after);
}

// File names on Linux are bytes and need not be valid UTF-8. A name that goes through a lossy
// conversion on its way to the disk, the plan or the history would no longer find its file, so the
// bytes are followed through apply, undo and the undo from the history.
TEST_F(CategorizationDialogApplyTest, NamesThatAreNotUtf8MoveByteForByteThroughApplyUndoAndHistoryUndo)
{
    // The bytes ff and fe do not occur in UTF-8, and e9 is an accented letter in Latin-1 but an
    // incomplete sequence in UTF-8. The valid name is there for comparison.
    const std::vector<std::string> names = {std::string("bad\xff\xfe.txt"), std::string("latin1_caf\xe9.txt"),
                                            "valid.txt"};
    std::vector<CategorizedFile> files;
    for (const std::string& name : names) {
        write(in / name, "bytes of " + name);
        files.push_back(entry(in, name, "Misc", "Text"));
    }
    // Checks both ends for each name: the bytes are at the one place, and nothing is at the other.
    // The argument tells which end is expected to hold the files.
    const auto at_destination = [&](bool moved) {
        for (const std::string& name : names) {
            const fs::path there = moved ? out / "Misc" / "Text" / name : in / name;
            EXPECT_EQ(read(there), "bytes of " + name) << there;
            EXPECT_FALSE(fs::exists(moved ? in / name : out / "Misc" / "Text" / name)) << name;
        }
    };
    auto dialog = make_dialog();
    run(*dialog, files, out, [&] {
        dialog->confirm_button->click();
        for (int row = 0; row < dialog->model->rowCount(); ++row) {
            EXPECT_EQ(cell(*dialog, row, Dialog::kColumnStatus), "Moved") << row;
        }
        at_destination(true);
        dialog->undo_button->click();
        at_destination(false);
        // Applied again, and taken back from the history window this time.
        for (int row = 0; row < dialog->model->rowCount(); ++row) {
            // After an undo the rows are ticked explicitly, so that the second batch takes in all
            // of them whatever state the undo left.
            dialog->model->item(row, Dialog::kColumnProcess)->setCheckState(Qt::Checked);
        }
        dialog->confirm_button->click();
        at_destination(true);
    });
    std::vector<std::string> recorded;
    // The first batch left rows marked undone, and these are passed over. What remains are the
    // sources of the second batch, which must equal the original paths byte for byte.
    for (const auto& row : history->entries(0)) {
        if (!row.undone) recorded.push_back(row.source_path);
    }
    std::sort(recorded.begin(), recorded.end());
    std::vector<std::string> expected;
    for (const std::string& name : names) expected.push_back((in / name).string());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(recorded, expected);

    LocalFsProvider provider;
    StorageProviderRegistry registry;
    ReviewHistoryDialog window(*history, provider, &registry);
    QItemSelectionModel* selection = window.table_view->selectionModel();
    for (int row = 0; row < window.model->rowCount(); ++row) {
        // Rows already undone by the dialog are not selected. The window is to take back the
        // second batch, whose rows are the ones without the mark.
        if (window.model->item(row, 0)->data(ReviewHistoryDialog::kRoleUndone).toBool()) continue;
        selection->select(window.model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    tessary::test::MessageBoxAnswerer answerer({"OK", "OK"});
    window.undo_button->click();
    at_destination(false);
}

// Three files named README from three folders go to one folder. Whatever the
// selection, the labels or what already lies there, each row's Destination
// is where the apply puts the file, and the dry run tells the rows apart.
TEST_F(CategorizationDialogApplyTest, EachDestinationIsWhereTheApplyPutsTheFile)
{
    const std::vector<std::string> folders{"docs", "src/lib", "notes app"};
    // All three files are called README and have this folder as their target, so their names
    // collide unless a row is left out or sent elsewhere.
    const fs::path target = out / "Docs" / "Readme files";
    // expected gives the name in the target folder for each of the three rows; an empty string
    // stands for a row that is unticked and not compared.
    struct Case {
        const char* name;
        std::vector<bool> ticked;
        bool already_there;    // the target holds a README of its own
        bool first_elsewhere;  // the first row's subcategory is edited away
        std::vector<std::string> expected;
    };
    // The free names are given out in row order, and only to rows that take part. With the first
    // row unticked the second gets README itself; with a README already there the numbers begin at
    // 1; with the first row sent to Docs/Other the second row again finds README free.
    const Case cases[] = {
        {"all ticked", {true, true, true}, false, false, {"README", "README (1)", "README (2)"}},
        {"the first left out by keyboard", {false, true, true}, false, false, {"", "README", "README (1)"}},
        {"a README already there", {true, true, true}, true, false, {"README (1)", "README (2)", "README (3)"}},
        {"the first sent elsewhere", {true, true, true}, false, true, {"Other/README", "README", "README (1)"}},
    };
    for (const Case& test_case : cases) {
        SCOPED_TRACE(test_case.name);
        fs::remove_all(in);
        fs::remove_all(out);
        std::vector<CategorizedFile> files;
        for (const std::string& folder : folders) {
            // Each file contains the name of its folder. Reading it at the destination tells which
            // of the three equal names arrived there.
            write(in / folder / "README", folder);
            files.push_back(entry(in / folder, "README", "Docs", "Readme files"));
        }
        if (test_case.already_there) write(target / "README", "OLD");
        std::vector<std::string> shown;
        std::vector<std::pair<std::string, std::string>> lines;
        tessary::test::ModalDialogDriver driver("Dry run preview", [&](QDialog& preview) {
            if (auto* table = preview.findChild<QTableView*>()) {
                for (int row = 0; row < table->model()->rowCount(); ++row) {
                    // The tooltip of the destination column is read here, not its text, because it
                    // holds the full path that can be compared with the Destination cell.
                    lines.emplace_back(table->model()->index(row, 0).data().toString().toStdString(),
                                       table->model()->index(row, 2).data(Qt::ToolTipRole).toString().toStdString());
                }
            }
            preview.accept();
        });
        auto dialog = make_dialog();
        run(
            *dialog, files, out,
            [&] {
                for (int row = 0; row < 3; ++row) {
                    if (test_case.ticked[static_cast<std::size_t>(row)]) continue;
                    // Makes the Process cell current and presses Space, which toggles the check
                    // box the way a keyboard user does. This takes another way than the uncheck
                    // helper used in the other tests.
                    dialog->table_view->setCurrentIndex(dialog->model->index(row, Dialog::kColumnProcess));
                    QTest::keyClick(dialog->table_view, Qt::Key_Space);
                    ASSERT_FALSE(checked(*dialog, row));
                }
                if (test_case.first_elsewhere) {
                    dialog->model->item(0, Dialog::kColumnSubcategory)->setText("Other");
                }
                // Lets updates that wait for the event loop run before the Destination cells are
                // read.
                QCoreApplication::processEvents();
                // These texts are kept as the dialog's promise. They are compared with the
                // expected names, with the cells after the dry run, with the preview's lines and
                // at last with where the files really are.
                for (int row = 0; row < 3; ++row) shown.push_back(text_of(*dialog, row, Dialog::kColumnDestination));
                for (std::size_t row = 0; row < 3; ++row) {
                    if (test_case.expected[row].empty()) continue;
                    const fs::path expected = test_case.first_elsewhere && row == 0
                                                  ? out / "Docs" / test_case.expected[row]
                                                  : target / test_case.expected[row];
                    EXPECT_EQ(shown[row], expected.string()) << row;
                }

                dialog->dry_run_checkbox->setChecked(true);
                dialog->confirm_button->click();
                // Back to a real apply for the second click. The destinations are checked in
                // between, so a dry run that gave out new numbers would be noticed before files
                // move.
                dialog->dry_run_checkbox->setChecked(false);
                for (int row = 0; row < 3; ++row) {
                    EXPECT_EQ(text_of(*dialog, row, Dialog::kColumnDestination), shown[static_cast<std::size_t>(row)])
                        << "the dry run changed no destination";
                }
                dialog->confirm_button->click();
            },
            true);
        // Each selected file is where its row said, with its own bytes.
        for (std::size_t row = 0; row < 3; ++row) {
            if (test_case.ticked[row]) {
                // The path the row showed is opened as it stands, and the content must be that
                // row's own folder name. Two rows that swapped their numbers would fail here.
                EXPECT_EQ(read(shown[row]), folders[row]) << shown[row];
            } else {
                EXPECT_EQ(read(in / folders[row] / "README"), folders[row]);
            }
        }
        if (test_case.already_there) { EXPECT_EQ(read(target / "README"), "OLD"); }
        // The dry run listed every selected row, by its own path.
        std::vector<std::pair<std::string, std::string>> expected_lines;
        for (std::size_t row = 0; row < 3; ++row) {
            // The preview is expected to list just the ticked rows, in table order, each with its
            // own source path and the destination the table showed.
            if (test_case.ticked[row]) expected_lines.emplace_back((in / folders[row] / "README").string(), shown[row]);
        }
        EXPECT_EQ(lines, expected_lines);
    }
}

// A row that has nowhere to go (the analysis found no folder of the tree
// for it) shows no destination, says why, and is not renamed where it is
// when ticked; the summary counts only what the batch was given.
TEST_F(CategorizationDialogApplyTest, ARowWithoutATargetShowsNoDestinationAndIsNeverApplied)
{
    const std::string reason = "No existing folder of '" + out.string() +
                               "' suits this entry and new folders are not allowed.";
    fs::create_directories(out / "Projekte alt");
    std::vector<CategorizedFile> files;
    // A picture and a document with new names, which a row without labels
    // would otherwise be renamed to in place, and a file without one.
    for (const auto& [name, suggestion] : std::vector<std::pair<std::string, std::string>>{
             {"IMG 0042.jpg", "Beach at dusk.jpg"}, {"scan 1.pdf", "Tax notice 2025.pdf"}, {"README", ""}}) {
        // The content is the file's own name, so the final loop can tell for each file that it is
        // unchanged and still in its place.
        write(in / name, name);
        auto file = entry(in, name, "", "", suggestion);
        file.unassignedReason = reason;
        files.push_back(file);
    }
    auto dialog = make_dialog();
    // Set before loading, as in the test for the existing tree, so that the rows are treated as
    // rows of a folder tree.
    dialog->host_folder_tree = false;
    run(*dialog, files, out, [&] {
        for (int row = 0; row < dialog->model->rowCount(); ++row) {
            SCOPED_TRACE(text_of(*dialog, row, Dialog::kColumnFile));
            EXPECT_EQ(text_of(*dialog, row, Dialog::kColumnDestination), "-");
            EXPECT_EQ(dialog->model->item(row, Dialog::kColumnDestination)->toolTip().toStdString(), reason);
        }
        // Only the picture is ticked, by hand.
        dialog->model->item(row_of(*dialog, "IMG 0042.jpg"), Dialog::kColumnProcess)->setCheckState(Qt::Checked);
        // The ticked picture has a new name but no folder. It must be refused with the analysis's
        // reason; without that rule its empty labels would let it be renamed where it is.
        dialog->confirm_button->click();
        const int picture = row_of(*dialog, "IMG 0042.jpg");
        EXPECT_EQ(text_of(*dialog, picture, Dialog::kColumnStatus), "Failed: " + reason);
        EXPECT_EQ(text_of(*dialog, picture, Dialog::kColumnDestination), "-");
        EXPECT_EQ(dialog->summary_label->text().toStdString(), "Moved or renamed: 0  |  Skipped: 0  |  Failed: 1");
    });
    for (const auto& file : files) EXPECT_EQ(read(in / file.fileName), file.fileName);
    // Looks for the new name next to the old file, where an unwanted rename in place would have
    // put it.
    EXPECT_FALSE(fs::exists(in / "Beach at dusk.jpg"));
    EXPECT_TRUE(history->entries(0).empty());
}

// Names that hold characters which show nothing or reorder the text (a
// right-to-left override, a zero-width space) are shown with them written
// out, in the review and in the history, and still move byte for byte.
TEST_F(CategorizationDialogApplyTest, NamesWithHiddenCharactersAreShownWrittenOutAndMoveAsTheyAre)
{
    // bytes is the name on disk in UTF-8, with the hidden character in it. shown is the text a
    // table has to display, where the same character is spelled as a backslash, a letter and
    // digits.
    struct Name {
        std::string bytes;
        QString shown;
    };
    const std::vector<Name> names = {
        {"rtl\u202Etxt.exe", QStringLiteral("rtl\\u202Etxt.exe")},
        {"zero\u200Bwidth.txt", QStringLiteral("zero\\u200Bwidth.txt")},
        {"tag\U000E0041.txt", QStringLiteral("tag\\U000E0041.txt")},
        {"plain.txt", QStringLiteral("plain.txt")},
    };
    std::vector<CategorizedFile> files;
    for (const Name& name : names) {
        write(in / name.bytes, "bytes of " + name.bytes);
        files.push_back(entry(in, name.bytes, "Misc", "Text"));
    }
    auto dialog = make_dialog();
    run(*dialog, files, out, [&] {
        QStringList shown;
        QStringList destinations;
        for (int row = 0; row < dialog->model->rowCount(); ++row) {
            shown << dialog->model->item(row, Dialog::kColumnFile)->text();
            destinations << dialog->model->item(row, Dialog::kColumnDestination)->text();
        }
        for (const Name& name : names) {
            // Rows are not matched by position: the shown name has to be somewhere in the File
            // column and at the end of some destination.
            EXPECT_TRUE(shown.contains(name.shown)) << name.shown.toStdString();
            EXPECT_TRUE(std::any_of(destinations.begin(), destinations.end(),
                                    [&](const QString& text) { return text.endsWith("/" + name.shown); }))
                << destinations.join(" | ").toStdString();
        }
        dialog->confirm_button->click();
        for (int row = 0; row < dialog->model->rowCount(); ++row) {
            EXPECT_EQ(cell(*dialog, row, Dialog::kColumnStatus), "Moved") << row;
        }
    });
    for (const Name& name : names) {
        // Reads the destination by the original bytes. A file created under the written-out name
        // would not be found here.
        EXPECT_EQ(read(out / "Misc" / "Text" / name.bytes), "bytes of " + name.bytes) << name.shown.toStdString();
    }

    LocalFsProvider provider;
    StorageProviderRegistry registry;
    ReviewHistoryDialog window(*history, provider, &registry);
    QStringList originals;
    // The history window is expected to spell the names in the same way as the review, so column 2
    // of its rows is compared with the same shown texts.
    for (int row = 0; row < window.model->rowCount(); ++row) originals << window.model->item(row, 2)->text();
    for (const Name& name : names) EXPECT_TRUE(originals.contains(name.shown)) << name.shown.toStdString();
}

TEST_F(CategorizationDialogApplyTest, AFileNamedLikeACategoryFolderIsShownBeforeApplyAndItsRowsSkipped)
{
    write(in / "guide.md", "G");
    write(in / "a.pdf", "A");
    // Takes the name of the category folder that guide.md needs. The other row goes to Finance and
    // must not be affected by this.
    write(out / "Documentation", "a file named like the category");
    auto dialog = make_dialog();
    tessary::test::ModalDialogDriver driver("Dry run preview", [](QDialog& preview) { preview.accept(); });
    // The words used by the dry run and by the apply. The Destination cell says the same in its
    // own words, before either of them has been started.
    const std::string refused =
        "The destination folder cannot be made: '" + (out / "Documentation").string() + "' is a file.";
    run(*dialog, {entry(in, "guide.md", "Documentation", "Guides"), entry(in, "a.pdf", "Finance", "Taxes")}, out,
        [&] {
            const int guide = row_of(*dialog, "guide.md");
            const int pdf = row_of(*dialog, "a.pdf");
            EXPECT_EQ(text_of(*dialog, guide, Dialog::kColumnDestination),
                      "Cannot move here: " + (out / "Documentation").string() + " is a file, not a folder.");
            // Only the row whose folder is in the way is blocked; this one shows its normal path,
            // and it does move in the second pass of the loop.
            EXPECT_EQ(text_of(*dialog, pdf, Dialog::kColumnDestination), (out / "Finance/Taxes/a.pdf").string());
            // The blocked row is unticked; ticked again, it is still skipped.
            QStandardItem* process = dialog->model->item(guide, Dialog::kColumnProcess);
            EXPECT_EQ(process->checkState(), Qt::Unchecked);
            process->setCheckState(Qt::Checked);
            // The dry run and the apply say the same, and nothing is made in its place.
            for (const bool dry_run : {true, false}) {
                SCOPED_TRACE(dry_run ? "dry run" : "apply");
                dialog->dry_run_checkbox->setChecked(dry_run);
                // In the first pass this opens the preview, which the driver accepts, and in the
                // second it applies. The guide's row stays ticked between them, so both have to
                // refuse it on their own.
                dialog->confirm_button->click();
                EXPECT_EQ(status_of(*dialog, guide), static_cast<int>(ReviewRowStatus::Skipped));
                EXPECT_EQ(tooltip_of(*dialog, guide), refused);
            }
        });
    EXPECT_EQ(read(in / "guide.md"), "G");
    EXPECT_EQ(read(out / "Documentation"), "a file named like the category");
    EXPECT_EQ(read(out / "Finance/Taxes/a.pdf"), "A");
}

// A folder sorted into itself holds PDFs bound for Documents/Invoices,
// pictures and a plain file named "Documents" bound for Other/Misc. Whatever
// the table's order (the file's row first or last), the PDF rows are the
// blocked ones: the table says so and unticks them, the dry run lists the
// same rows going where the apply then puts them, and the apply, with every
// row ticked again, skips the PDF rows although the file moved away first.
TEST_F(CategorizationDialogApplyTest, AFileInTheWayBlocksTheSameRowsInTheTableDryRunAndApplyForAnyOrder)
{
    for (const bool file_row_first : {true, false}) {
        SCOPED_TRACE(file_row_first ? "the file's row first" : "the file's row last");
        // The source is at the same time the destination here, so emptying it clears the results
        // of the pass before. The undo folder is emptied as well, because exactly one plan is
        // expected at the end.
        std::filesystem::remove_all(in);
        std::filesystem::remove_all(undo);
        std::vector<CategorizedFile> files;
        for (int i = 0; i < 4; ++i) {
            const std::string name = "bill" + std::to_string(i) + ".pdf";
            write(in / name, name);
            files.push_back(entry(in, name, "Documents", "Invoices"));
        }
        for (int i = 0; i < 5; ++i) {
            const std::string name = "photo" + std::to_string(i) + ".jpg";
            write(in / name, name);
            files.push_back(entry(in, name, "Other", "Misc"));
        }
        write(in / "Documents", "a plain file");
        const auto file_row = entry(in, "Documents", "Other", "Misc");
        // Puts the row of the file named "Documents" before or after the others. With its row
        // first, the file is moved away before the PDF rows have their turn, and the path would be
        // free for a folder by then.
        files.insert(file_row_first ? files.begin() : files.end(), file_row);
        // The PDF rows are the blocked ones in this tree: they need a folder Documents where a
        // plain file lies. The rule goes by name, so it holds for either order of the rows.
        const auto blocked = [](const std::string& name) { return name.ends_with(".pdf"); };
        const std::string refused =
            "The destination folder cannot be made: '" + (in / "Documents").string() + "' is a file.";

        // Destinations from the preview, relative to the chosen folder, collected as a set because
        // the two passes list them in a different order.
        std::set<std::string> previewed;
        tessary::test::ModalDialogDriver driver("Dry run preview", [&](QDialog& preview) {
            if (auto* table = preview.findChild<QTableView*>()) {
                for (int row = 0; row < table->model()->rowCount(); ++row) {
                    previewed.insert(table->model()->index(row, 2).data().toString().toStdString());
                }
            }
            preview.accept();
        });
        auto dialog = make_dialog();
        run(*dialog, files, in, [&] {
            for (int row = 0; row < dialog->model->rowCount(); ++row) {
                const std::string name = cell(*dialog, row, Dialog::kColumnFile).toStdString();
                const bool ticked = dialog->model->item(row, Dialog::kColumnProcess)->checkState() == Qt::Checked;
                // Loading has already decided which rows can go: the four PDF rows are unticked
                // and say so, while the five pictures and the plain file stay ticked.
                EXPECT_EQ(ticked, !blocked(name)) << name;
                EXPECT_EQ(text_of(*dialog, row, Dialog::kColumnDestination).starts_with("Cannot move here: "),
                          blocked(name))
                    << name;
                // Ticks the blocked rows too, so that the dry run and the apply meet them and have
                // to refuse them themselves.
                dialog->model->item(row, Dialog::kColumnProcess)->setCheckState(Qt::Checked);
            }
            dialog->dry_run_checkbox->setChecked(true);
            dialog->confirm_button->click();
            dialog->dry_run_checkbox->setChecked(false);
            dialog->confirm_button->click();
            for (int row = 0; row < dialog->model->rowCount(); ++row) {
                const std::string name = cell(*dialog, row, Dialog::kColumnFile).toStdString();
                if (blocked(name)) {
                    // Skipped in both orders, with the same words. Judging each row at the moment
                    // of its move would let the PDFs through whenever the file's row comes first.
                    EXPECT_EQ(status_of(*dialog, row), static_cast<int>(ReviewRowStatus::Skipped)) << name;
                    EXPECT_EQ(tooltip_of(*dialog, row), refused) << name;
                } else {
                    EXPECT_EQ(cell(*dialog, row, Dialog::kColumnStatus), "Moved") << name;
                }
            }
        });
        EXPECT_TRUE(driver.acted());
        // Six rows can go: the file Documents and five pictures. The same number is expected in
        // the undo plan at the end.
        std::set<std::string> expected = {"Other/Misc/Documents"};
        for (int i = 0; i < 5; ++i) expected.insert("Other/Misc/photo" + std::to_string(i) + ".jpg");
        EXPECT_EQ(previewed, expected);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(std::filesystem::exists(in / ("bill" + std::to_string(i) + ".pdf")));
        for (int i = 0; i < 5; ++i) {
            EXPECT_TRUE(std::filesystem::exists(in / "Other" / "Misc" / ("photo" + std::to_string(i) + ".jpg")));
        }
        EXPECT_TRUE(std::filesystem::is_regular_file(in / "Other" / "Misc" / "Documents"));
        EXPECT_FALSE(std::filesystem::exists(in / "Documents"));
        ASSERT_EQ(plans().size(), 1u);
        EXPECT_EQ(plan_entries(plans()[0]).size(), 6);
    }
}

// Sorting a folder into itself: the cached answer follows the moved file, so
// nothing is left at its old place to answer for the next file that arrives
// there under the same name; an undo brings the answer back with the file.
TEST_F(CategorizationDialogApplyTest, TheCachedAnswerFollowsAFileSortedWithinItsFolder)
{
    for (const bool include_subdirectories : {false, true}) {
        SCOPED_TRACE(include_subdirectories ? "with subfolders" : "without subfolders");
        write(in / "README.txt", "R");
        // Puts an answer for the file into the cache before the review, as an earlier analysis
        // would have. The test then watches where this answer is found.
        ASSERT_TRUE(database->insert_or_update_file_with_categorization(
            "README.txt", "F", in.string(), database->resolve_category("Documents", "Notes"), false, "", false,
            false));
        auto dialog = make_dialog();
        run(
            *dialog, {entry(in, "README.txt", "Documents", "Notes")}, in,
            [&] {
                dialog->confirm_button->click();
                ASSERT_EQ(read(in / "Documents" / "Notes" / "README.txt"), "R");
                // The answer must have left the old folder together with the file. A new
                // README.txt that arrives there later would otherwise get the labels of the old
                // one.
                EXPECT_FALSE(database->get_categorized_file(in.string(), "README.txt", FileType::File).has_value());
                const auto moved = database->get_categorized_file((in / "Documents" / "Notes").string(),
                                                                  "README.txt", FileType::File);
                ASSERT_TRUE(moved.has_value());
                EXPECT_EQ(moved->category, "Documents");

                dialog->undo_button->click();
                EXPECT_EQ(read(in / "README.txt"), "R");
                // The undo returns the row along with the file, so a later analysis of the folder
                // finds the known labels again.
                EXPECT_TRUE(database->get_categorized_file(in.string(), "README.txt", FileType::File).has_value());
            },
            include_subdirectories);
        // The undo has already put the file back, and clearing the cache removes its answer, so
        // the second pass begins with the same state as the first.
        ASSERT_TRUE(database->clear_all_categorizations(false));
    }
}

// A history file that is not a database records nothing: the summary says
// so and why, and the batch is still applied with its undo plan.
TEST_F(CategorizationDialogApplyTest, AHistoryThatCannotRecordTheBatchIsSaidInTheSummary)
{
    const fs::path broken = env().root() / "broken";
    // SQLite checks the header of a file when it reads it, and a text of this length is refused as
    // "file is not a database". That is the reason quoted in the summary.
    write(broken / ReviewHistoryStore::kDatabaseFileName,
          "this is a text file, not a database, and long enough to have a header page");
    // Replaces the fixture's store before make_dialog is called, so that the dialog works with the
    // broken one.
    history = std::make_unique<ReviewHistoryStore>(broken.string());
    ASSERT_FALSE(history->is_open());
    write(in / "a.pdf", "A");
    auto dialog = make_dialog();
    run(*dialog, {entry(in, "a.pdf", "Finance", "Taxes")}, out, [&] {
        dialog->confirm_button->click();
        // The file has moved and its plan is saved although the history recorded nothing. The
        // history is kept beside the plan and is not a condition for the move.
        EXPECT_EQ(read(out / "Finance" / "Taxes" / "a.pdf"), "A");
        EXPECT_EQ(plans().size(), 1u);
        EXPECT_EQ(dialog->summary_label->text().toStdString(),
                  "Moved or renamed: 1  |  Skipped: 0  |  Failed: 0\n"
                  "The review history could not record this batch: file is not a database. Its undo plan was saved "
                  "as usual.");
    });
}

// The window's apply, and its undo, while another process keeps exchanging
// the category folder with a link to a folder outside: no file gets out,
// every file is in the chosen folder exactly once, the undo plan names where
// each moved file is, and what the racing undo left an undo in peace takes
// back.
TEST_F(CategorizationDialogApplyTest, AFolderSwappedForALinkLetsNoFileOut)
{
    // Prepares a folder with files, a subfolder that will be swapped and a folder outside. The
    // trial also does the checks after each stage and returns its findings as texts.
    tessary::test::SwappedFolderTrial trial{env().make_dir("swapped")};
    trial.prepare();
    std::vector<CategorizedFile> files;
    for (int i = 0; i < tessary::test::SwappedFolderTrial::kFiles; ++i) {
        files.push_back(entry(trial.in(), tessary::test::SwappedFolderTrial::name_of(i), "Fonts",
                              tessary::test::SwappedFolderTrial::subcategory_of(i)));
    }
    // Exchanges the Fonts folder with the one outside for as long as it is started. Where the
    // exchanges fall in the batch is left to chance, so the checks have to hold for any timing.
    tessary::test::FolderSwapper swapper(trial.fonts(), trial.outside());
    auto dialog = make_dialog();
    run(*dialog, files, trial.in(), [&] {
        swapper.start();
        dialog->confirm_button->click();
        // Stopped before the checks, for they walk through the tree and need it to keep still.
        swapper.stop();
        for (const auto& problem : trial.containment_problems()) ADD_FAILURE() << "after the apply: " << problem;
        ASSERT_EQ(plans().size(), 1u);
        // One plan must exist, and it has to name the real place of each moved file, including
        // rows that were refused because of a swap.
        for (const auto& problem : trial.plan_problems(plans().front())) ADD_FAILURE() << problem;

        swapper.start();
        dialog->undo_button->click();
        swapper.stop();
        for (const auto& problem : trial.containment_problems()) ADD_FAILURE() << "after the undo: " << problem;
        for (const auto& plan : plans()) {
            for (const auto& problem : trial.plan_problems(plan)) ADD_FAILURE() << problem;
        }
        // The racing undo may have finished, which hides the button, or may have left some files
        // behind. In the second case it is run once more with no swapping, and then every file has
        // to be at its source.
        if (!dialog->undo_button->isHidden() && dialog->undo_button->isEnabled()) dialog->undo_button->click();
        for (int i = 0; i < tessary::test::SwappedFolderTrial::kFiles; ++i) {
            EXPECT_TRUE(fs::is_regular_file(trial.source(i))) << trial.source(i);
        }
        for (const auto& problem : trial.containment_problems()) ADD_FAILURE() << "after both undos: " << problem;
    });
}

// The review opens at most of the screen (on a 1600 x 1000 screen not at two
// thirds of it, with names cut), or at the size the user gave it last.
TEST(CategorizationDialogOpeningSizeTest, TheReviewUsesTheScreenOrTheUsersSize)
{
    // available is the room on the screen, remembered the size kept from the last time as text,
    // and expected the size the review should open with. The function is static, so no dialog and
    // no screen are needed.
    struct Case {
        QSize available;
        std::string remembered;
        QSize expected;
    };
    // Without a kept size the expected values are nine tenths of the width and 85 hundredths of
    // the height: 1600 x 1000 gives 1440 x 850 and 2560 x 1400 gives 2304 x 1190. For 1024 x 700
    // that would be less than the built-in 1100 x 720, which is used then, as it is for an empty
    // screen size. A kept size larger than the screen is cut to it.
    const std::vector<Case> cases = {
        {{1600, 1000}, "", {1440, 850}},
        {{2560, 1400}, "", {2304, 1190}},
        {{1024, 700}, "", {1100, 720}},      // a small screen: the built-in size
        {{1600, 1000}, "1300x820", {1300, 820}},
        {{1600, 1000}, "3000x2000", {1600, 1000}}, // the screen has shrunk since
        {{1600, 1000}, "12x", {1440, 850}},        // no size kept
        {{}, "", {1100, 720}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CategorizationDialog::opening_size(c.available, c.remembered), c.expected)
            << c.available.width() << "x" << c.available.height() << " " << c.remembered;
    }
}

// The chosen folder, or the separate destination, exchanged for a link to a
// folder outside after the review was loaded: Apply refuses with the reason
// and moves nothing, where it used to send every file outside and report
// "Moved or renamed: 300".
TEST_F(CategorizationDialogApplyTest, AFolderSwappedAfterTheReviewIsRefused)
{
    for (const bool in_place : {true, false}) {
        SCOPED_TRACE(in_place ? "sorted in place" : "separate destination");
        const fs::path root = env().make_dir(in_place ? "swap-in-place" : "swap-destination");
        const fs::path source = root / "in";
        // Sorted in place, the source folder is the destination as well, and the exchange then
        // takes the files' own folder away. Otherwise only the destination is exchanged and the
        // sources can still be read.
        const fs::path base = in_place ? source : root / "dest";
        const fs::path outside = root / "outside";
        fs::create_directories(base);
        fs::create_directories(outside);
        std::vector<CategorizedFile> files;
        for (int i = 0; i < 30; ++i) {
            const std::string name = "note" + std::to_string(i) + ".txt";
            write(source / name, name);
            files.push_back(entry(source, name, "Documents", "Notes"));
        }
        const fs::path link = root / ".swap";
        // The link is made beforehand under a name of its own, since an exchange needs both names
        // to exist.
        fs::create_directory_symlink(outside, link);
        auto dialog = make_dialog();
        run(*dialog, files, base, [&] {
            // RENAME_EXCHANGE swaps the two names in one step: base is now the link to the outside
            // folder, and the real folder goes by the name .swap. This happens after the rows were
            // loaded, which is when the dialog has seen the real folder.
            ASSERT_EQ(::renameat2(AT_FDCWD, base.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE), 0);
            tessary::test::MessageBoxAnswerer answerer;
            dialog->confirm_button->click();
            // Swapped back before the checks, so that base and source mean the real folders again.
            // Otherwise the files would be looked for through the link.
            ASSERT_EQ(::renameat2(AT_FDCWD, base.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE), 0);
            ASSERT_EQ(answerer.seen.size(), 1u);
            EXPECT_TRUE(answerer.seen[0].text.contains("is no longer the folder that was reviewed"))
                << answerer.seen[0].text.toStdString();
            // The check that matters most: nothing reached the folder the link pointed to, neither
            // a file nor a category folder made for it.
            EXPECT_TRUE(fs::is_empty(outside));
            for (int row = 0; row < dialog->model->rowCount(); ++row) {
                EXPECT_NE(status_of(*dialog, row), static_cast<int>(ReviewRowStatus::Moved));
            }
            for (const auto& file : files) EXPECT_TRUE(fs::exists(source / file.fileName));
        });
        EXPECT_TRUE(plans().empty());
    }
}

// The refusal is said in the window's language, with the folder it names.
TEST_F(CategorizationDialogApplyTest, ARefusedDestinationIsSaidInTheInterfaceLanguage)
{
    // Sets German for the length of this test, and is made before the dialog so that the dialog's
    // texts are in that language too.
    const tessary::test::ScopedInterfaceLanguage german(Language::German);
    const fs::path root = env().make_dir("swap-german");
    const fs::path base = root / "dest";
    const fs::path outside = root / "outside";
    fs::create_directories(base);
    fs::create_directories(outside);
    write(in / "a.txt", "A");
    fs::create_directory_symlink(outside, root / ".swap");
    auto dialog = make_dialog();
    run(*dialog, {entry(in, "a.txt", "Documents", "Notes")}, base, [&] {
        // Exchanged after loading, as in the test before, and turned back right after the click so
        // that the check of the outside folder goes by real names.
        ASSERT_EQ(::renameat2(AT_FDCWD, base.c_str(), AT_FDCWD, (root / ".swap").c_str(), RENAME_EXCHANGE), 0);
        tessary::test::MessageBoxAnswerer answerer;
        dialog->confirm_button->click();
        ASSERT_EQ(::renameat2(AT_FDCWD, base.c_str(), AT_FDCWD, (root / ".swap").c_str(), RENAME_EXCHANGE), 0);
        ASSERT_EQ(answerer.seen.size(), 1u);
        const QString text = answerer.seen[0].text;
        // The folder's name has to be part of the translated sentence. The German words must be
        // there and the English ones must not, which rules out a message put together from two
        // languages.
        EXPECT_TRUE(text.contains(QString::fromStdString(base.string()))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("nicht mehr der geprüfte Ordner"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("no longer"))) << text.toStdString();
    });
    EXPECT_TRUE(fs::is_empty(outside));
}

// "Undo this change" after a folder of the separate destination was
// replaced by a link to files of the same names, sizes and times: no
// foreign file comes in, the user's stay listed (in the dialog and the undo
// plan) with their reason, the history rows stay not undone, and once the
// folder is back the undo takes every file back.
TEST_F(CategorizationDialogApplyTest, UndoThroughALinkInTheDestinationTakesNoForeignFile)
{
    // Stands for a folder of somebody else's files. It gets copies with the same names, sizes and
    // times as the moved ones, so a comparison of those values alone could not tell them apart.
    const fs::path foreign = env().root() / "foreign";
    fs::create_directories(foreign / "Notes");
    std::vector<CategorizedFile> files;
    for (int i = 0; i < 30; ++i) {
        const std::string name = "note" + std::to_string(i) + ".txt";
        write(in / name, name);
        files.push_back(entry(in, name, "Documents", "Notes"));
    }
    auto dialog = make_dialog();
    run(*dialog, files, out, [&] {
        dialog->confirm_button->click();
        ASSERT_EQ(dialog->move_history.size(), files.size());
        for (const auto& file : files) {
            const fs::path moved = out / "Documents" / "Notes" / file.fileName;
            fs::copy_file(moved, foreign / "Notes" / file.fileName);
            // Copying gives the file a new time, so the time of the moved file is set afterwards.
            // Without it the copies could be refused just for their age, and the link would not be
            // tested.
            fs::last_write_time(foreign / "Notes" / file.fileName, fs::last_write_time(moved));
        }
        fs::rename(out / "Documents", out / "Documents-kept");
        // The real folder is kept under another name, and a link takes its place. The recorded
        // destinations now lead through the link to the foreign files.
        fs::create_directory_symlink(foreign, out / "Documents");

        dialog->undo_button->click();
        std::size_t back = 0;
        for (const auto& file : files) back += fs::exists(in / file.fileName) ? 1 : 0;
        std::cout << "[          ] " << back << " taken back, " << dialog->move_history.size()
                  << " still listed\n";
        // Nothing may come back in this state: a file that arrived in the source folder would be a
        // foreign one. All 30 records stay, in the dialog as well as in the plan.
        EXPECT_EQ(back, 0u);
        EXPECT_EQ(dialog->move_history.size(), files.size());
        EXPECT_FALSE(dialog->summary_label->text().startsWith("Undone: 30"))
            << dialog->summary_label->text().toStdString();
        ASSERT_EQ(plans().size(), 1u);
        EXPECT_EQ(plan_entries(plans().front()).size(), static_cast<qsizetype>(files.size()));
        for (const auto& row : history->entries(0)) EXPECT_FALSE(row.undone);
        for (const auto& file : files) EXPECT_TRUE(fs::exists(foreign / "Notes" / file.fileName));

        fs::remove(out / "Documents");
        // With the real folder at its old name again the recorded paths are right once more, and
        // the same undo button finishes the work without further preparation.
        fs::rename(out / "Documents-kept", out / "Documents");
        dialog->undo_button->click();
        for (const auto& file : files) EXPECT_EQ(read(in / file.fileName), file.fileName);
        EXPECT_TRUE(dialog->move_history.empty());
    });
}

// The chosen folder itself exchanged with a link to a folder outside over
// and over while Apply runs: whatever the timing, no file goes outside,
// every file is in the chosen folder once, and the plan says where each
// moved file is.
TEST_F(CategorizationDialogApplyTest, AChosenFolderSwappedDuringTheApplyLetsNoFileOut)
{
    tessary::test::SwappedFolderTrial trial{env().make_dir("swapped-base")};
    trial.prepare();
    std::vector<CategorizedFile> files;
    for (int i = 0; i < tessary::test::SwappedFolderTrial::kFiles; ++i) {
        files.push_back(entry(trial.in(), tessary::test::SwappedFolderTrial::name_of(i), "Fonts",
                              tessary::test::SwappedFolderTrial::subcategory_of(i)));
    }
    // Here the chosen folder itself is exchanged, which is source and destination in one. In
    // AFolderSwappedForALinkLetsNoFileOut it is a category folder inside it.
    tessary::test::FolderSwapper swapper(trial.in(), trial.outside());
    auto dialog = make_dialog();
    run(*dialog, files, trial.in(), [&] {
        tessary::test::MessageBoxAnswerer answerer; // the refusal, when the swap came first
        swapper.start();
        dialog->confirm_button->click();
        // The number of exchanges is printed with the number of moves and refusals, because each
        // run falls out differently and the figures show how much of a race there was.
        const std::size_t exchanges = swapper.stop();
        std::cout << "[          ] " << dialog->move_history.size() << " moved, " << exchanges << " exchanges, "
                  << answerer.seen.size() << " refusal(s)\n";
        for (const auto& problem : trial.containment_problems()) ADD_FAILURE() << problem;
        // There may be no plan, if the apply was refused at the start, so the loop takes what
        // there is and no fixed number is expected.
        for (const auto& plan : plans()) {
            for (const auto& problem : trial.plan_problems(plan)) ADD_FAILURE() << problem;
        }
        for (const auto& record : dialog->move_history) EXPECT_TRUE(fs::is_regular_file(record.destination));
    });
}

// On a disk another program keeps busy, a rename waits for the file
// system's journal for most of a second. Each row's rename, and each of
// "Undo this change", is held until the window has turned its event loop
// again; one the window itself waits for is let go only by the watchdog,
// which fails the case. Every row still moves, is recorded and comes back.
TEST_F(CategorizationDialogApplyTest, TheWindowTurnsWhileEachMoveAndEachMoveBackWaitForTheDisk)
{
    // The three kinds of move take different ways through the apply, by category, by folder tree
    // and by rename, and each of them has to leave the window free while it waits.
    const std::vector<MoveKind> cases = move_kinds(in, out);
    const std::vector<std::string> names{"a.pdf", "b.pdf", "c.pdf"};
    for (const MoveKind& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(in);
        fs::remove_all(out);
        fs::create_directories(in);
        fs::create_directories(out);
        std::vector<CategorizedFile> files;
        for (const std::string& name : names) {
            write(in / name, name);
            files.push_back(c.row(name));
        }
        // Shared between the window's thread, which raises it, and the holder, which watches it to
        // see that the event loop has turned; hence atomic.
        std::atomic<std::uint64_t> turns{0};
        HeldRenames renames(turns);
        QTimer turn;
        // A timer with interval 0 fires each time the event loop has nothing else to do, so the
        // counter rises as long as the window is turning and stops when the window's thread is
        // blocked.
        turn.setInterval(0);
        QObject::connect(&turn, &QTimer::timeout, [&] { ++turns; });
        auto dialog = make_dialog();
        run(*dialog, files, out, [&] {
            turn.start();
            renames.hold(true);
            dialog->confirm_button->click();
            // Counts the renames that the watchdog had to let go because the window made no turn.
            // A single one means that the window's own thread was waiting for the disk.
            EXPECT_EQ(renames.waited_for(), 0) << "the window waited for a rename";
            EXPECT_EQ(dialog->move_history.size(), names.size());
            for (const std::string& name : names) EXPECT_EQ(read(c.moved_to(name)), name);
            const auto recorded = history->entries(0);
            // The history keeps the rows of the earlier kinds, which were undone at the end of
            // their pass. Counting the rows not undone gives those of this pass.
            EXPECT_EQ(std::count_if(recorded.begin(), recorded.end(), [](const auto& row) { return !row.undone; }),
                      static_cast<std::ptrdiff_t>(names.size()));

            renames.hold(true);
            dialog->undo_button->click();
            renames.hold(false);
            turn.stop();
            EXPECT_EQ(renames.waited_for(), 0) << "the window waited for a move back";
            // Three files, each renamed once by the apply and once by the undo, make six. The
            // exact number shows that the holder really saw every move, for with no rename seen
            // the checks for zero would pass without meaning anything.
            EXPECT_EQ(renames.let_go(), static_cast<int>(2 * names.size()));
            EXPECT_TRUE(dialog->move_history.empty());
            for (const std::string& name : names) EXPECT_EQ(read(in / name), name);
            for (const auto& row : history->entries(0)) EXPECT_TRUE(row.undone) << row.original_file_name;
        });
    }
}

// The same busy disk holds the stores: the history's and the cache's pages,
// pushed out of memory by the other program's writes, are read back for as
// long as the disk takes. Each row's cached answer, read as Apply first
// records the review, what each moved row teaches and its withdrawal by
// the undo, each moved row's history entry and cache row, and
// each row marked undone and moved back by "Undo this change", is held
// until the window has turned again; one the window itself waits for is let
// go only by the watchdog, which fails the case. Every row is still
// recorded, cached where it went, and back.
TEST_F(CategorizationDialogApplyTest, TheWindowTurnsWhileTheStoresFollowEachMoveAndEachMoveBack)
{
    const std::vector<MoveKind> cases = move_kinds(in, out);
    const std::vector<std::string> names{"a.pdf", "b.pdf", "c.pdf"};
    const std::string config = Utils::path_to_utf8(env().config_dir());
    for (const MoveKind& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(in);
        fs::remove_all(out);
        fs::create_directories(in);
        fs::create_directories(out);
        std::vector<CategorizedFile> files;
        for (const std::string& name : names) {
            write(in / name, name);
            files.push_back(c.row(name));
        }
        // Declared before the holder and the dialog, which both depend on it, and so destroyed
        // after them.
        std::atomic<std::uint64_t> turns{0};
        // What the review's record pass reads before anything moves, what a
        // moved row writes, and what its undo writes back.
        HeldStatements statements(turns, {"SELECT fc.dir_path, fc.file_name", "INSERT INTO review_history",
                                          "UPDATE review_history", "DELETE FROM file_categorization",
                                          "UPDATE file_categorization", "INSERT INTO approved_category_examples",
                                          "SELECT id, file_name, file_type, dir_path"});
        // Opened while the holder watches new connections.
        database = std::make_unique<DatabaseManager>(config);
        // These stores are also opened anew, after the holder was made, so that their connections
        // are among those it watches. A connection opened earlier would not be held, and the test
        // would prove nothing about it.
        history = std::make_unique<ReviewHistoryStore>(config);
        learning = std::make_unique<UserLearningStore>(config);
        QTimer turn;
        turn.setInterval(0);
        QObject::connect(&turn, &QTimer::timeout, [&] { ++turns; });
        auto dialog = make_dialog();
        run(*dialog, files, out, [&] {
            turn.start();
            statements.hold(true);
            dialog->confirm_button->click();
            // Switched off before the checks, because they query the same stores from this thread.
            // A held statement would wait here for a turn that this thread could not make.
            statements.hold(false);
            EXPECT_EQ(statements.waited_for(), 0) << "the window waited for a store";
            // At least two held statements for each of the three files, six in all. It is a lower
            // limit, as the number of statements differs between the kinds of move; it makes sure
            // that the holder had something to hold.
            EXPECT_GE(statements.let_go(), static_cast<int>(2 * names.size()));
            EXPECT_EQ(dialog->move_history.size(), names.size());
            for (const std::string& name : names) {
                const fs::path moved = c.moved_to(name);
                EXPECT_EQ(read(moved), name);
                // The cached answer has to be found at the new place, under the folder and the
                // name the file has now. For the rename kind the folder stays the same and the
                // name alone differs.
                EXPECT_TRUE(database->get_categorized_file(Utils::path_to_utf8(moved.parent_path()),
                                                           Utils::path_to_utf8(moved.filename()), FileType::File))
                    << moved;
            }
            const auto recorded = history->entries(0);
            EXPECT_EQ(std::count_if(recorded.begin(), recorded.end(), [](const auto& row) { return !row.undone; }),
                      static_cast<std::ptrdiff_t>(names.size()));

            // The counter runs on through the undo, so its value after the apply is kept and taken
            // off again to get the statements of the undo.
            const int applied = statements.let_go();
            statements.hold(true);
            dialog->undo_button->click();
            statements.hold(false);
            turn.stop();
            EXPECT_EQ(statements.waited_for(), 0) << "the window waited for a store in the undo";
            EXPECT_GE(statements.let_go() - applied, static_cast<int>(2 * names.size()));
            EXPECT_TRUE(dialog->move_history.empty());
            for (const std::string& name : names) {
                EXPECT_EQ(read(in / name), name);
                // Back under the source folder and the old name, as the file is.
                EXPECT_TRUE(database->get_categorized_file(Utils::path_to_utf8(in), name, FileType::File)) << name;
            }
            for (const auto& row : history->entries(0)) EXPECT_TRUE(row.undone) << row.original_file_name;
        });
        // The dialog goes first, as it uses the stores, and then the stores themselves. All of
        // this happens before the end of the pass destroys the holder that watches their
        // connections.
        dialog.reset();
        learning.reset();
        history.reset();
        database.reset();
    }
    // Opens the fixture's stores again without a holder, so that its members are set when the test
    // is over.
    database = std::make_unique<DatabaseManager>(config);
    history = std::make_unique<ReviewHistoryStore>(config);
    learning = std::make_unique<UserLearningStore>(config);
}
