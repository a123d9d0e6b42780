/*
 * Drives the review dialog, mostly through its widgets, and checks what the user would meet: check
 * states, labels, destinations, hidden rows, message boxes and log lines. A test builds entries
 * and hands them to the fixture's run, which calls the test's lambda once the dialog's event loop
 * is up and then accepts the dialog. The fakes for preview and desktop opening write into vectors
 * owned by the test, so a vector must outlive the dialog that holds its fake. Helpers that deal
 * with modal boxes have to exist before the click that opens the box.
 */
#include "ui/review/CategorizationDialog.hpp"

#include "CapturedLog.hpp"
#include "IsolatedTest.hpp"
#include "MessageBoxAnswerer.hpp"
#include "ModalDialogDriver.hpp"
#include "ReviewDialogFixtures.hpp"
#include "analysis/DesktopOpener.hpp"
#include "analysis/FilePreviewService.hpp"
#include "ui/review/BulkEditDialog.hpp"

#include <QCheckBox>
#include <QFormLayout>
#include <QItemSelectionModel>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStandardItem>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Dialog = CategorizationDialog;
using tessary::test::CapturedLog;
using tessary::test::cell;
using tessary::test::entry;
using tessary::test::MessageBoxAnswerer;
using tessary::test::ModalDialogDriver;
using tessary::test::role;
using tessary::test::row_of;
using tessary::test::touch;
using tessary::test::tree_entry;

// Records what it was asked to show; answers as told.
class FakePreview : public IFilePreviewService {
public:
    // Keeps a reference to the caller's vector, so the test can still read the calls after
    // ownership of the service has passed to the dialog.
    explicit FakePreview(std::vector<std::string>& shown, bool succeed = true) : shown_(shown), succeed_(succeed) {}
    bool preview_file(const fs::path& path, QWidget*) override
    {
        shown_.push_back(path.string());
        return succeed_;
    }

private:
    std::vector<std::string>& shown_;
    bool succeed_;
};

// Stands in for the desktop and logs which of the two actions was chosen, in call order. Only the
// bare file name is kept, so expectations do not depend on the temporary folder, as in "reveal
// run.sh".
class RecordingOpener : public DesktopOpener {
public:
    explicit RecordingOpener(std::vector<std::string>& calls) : calls_(calls) {}
    bool open_file(const fs::path& path) override
    {
        calls_.push_back("open " + path.filename().string());
        return true;
    }
    bool show_in_folder(const fs::path& path) override
    {
        calls_.push_back("reveal " + path.filename().string());
        return true;
    }

private:
    std::vector<std::string>& calls_;
};

// Reads the model item directly and does not check it for null, so the row must exist in the
// model.
Qt::CheckState check_of(const Dialog& dialog, int row)
{
    return dialog.model->item(row, Dialog::kColumnProcess)->checkState();
}

// Walks the model and not the view, so hidden rows are included and the states come in model row
// order.
std::vector<Qt::CheckState> checks_of(const Dialog& dialog)
{
    std::vector<Qt::CheckState> states;
    for (int row = 0; row < dialog.model->rowCount(); ++row) states.push_back(check_of(dialog, row));
    return states;
}

// Replaces the selection with whole rows; an empty list just clears it. It works on the selection
// model and leaves the current index where it was. Tests rely on that to tell a highlighted row
// from the row that merely has the keyboard.
void highlight(Dialog& dialog, const std::vector<int>& rows)
{
    QItemSelectionModel* selection = dialog.table_view->selectionModel();
    selection->clearSelection();
    for (const int row : rows) {
        selection->select(dialog.model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

// Writes through the model in the edit role, as the view's standard delegate does when an editor
// commits. The dialog's reaction to a changed item therefore runs without an editor being opened.
void edit(Dialog& dialog, int row, int column, const QString& text)
{
    dialog.model->setData(dialog.model->index(row, column), text, Qt::EditRole);
}

// Tests fill this by position, renames first: {true, false} loads with automatic renames on and
// automatic sorting off.
struct Load {
    bool auto_renames = false;
    bool auto_sorting = false;
};

class CategorizationDialogEditingTest : public tessary::test::IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        in = env().root() / "in";
        out = env().root() / "out";
        fs::create_directories(in);
        // Admin exists before any dialog loads, so a folder-tree entry routed there names a real
        // folder. Tests that need a deeper one, such as Admin/Mail, create it themselves.
        fs::create_directories(out / "Admin");
    }

    // The dialog gets no parent, so the returned pointer is its only owner. Its undo folder lies
    // under the test's own root, which keeps runs apart.
    std::unique_ptr<Dialog> make_dialog(bool subcategories = true)
    {
        return std::make_unique<Dialog>(nullptr, subcategories, (env().root() / "undo").string(),
                                        CategoryLanguage::English);
    }

    // Loads the entries, runs the dialog and inspects it while it is up.
    void run(Dialog& dialog, const std::vector<CategorizedFile>& files, const std::function<void()>& inspect,
             Load load = {})
    {
        // Queued before show_results, because that call blocks in the dialog's event loop and the
        // timer fires from there. Capturing inspect by reference works for the same reason: run
        // has not returned yet. A failed ASSERT inside inspect returns from that lambda only, so
        // accept is still reached and the loop ends.
        QTimer::singleShot(0, &dialog, [&dialog, &inspect] {
            inspect();
            dialog.accept();
        });
        dialog.show_results(files, out.string(), false, true, true, load.auto_renames, load.auto_sorting);
    }

    std::string under_out(const std::string& rest) const { return (out / rest).string(); }

    fs::path in;
    fs::path out;
};

TEST_F(CategorizationDialogEditingTest, SelectAllHighlightedAndCtrlSpace)
{
    std::vector<CategorizedFile> files;
    for (int i = 0; i < 5; ++i) files.push_back(entry(in, "f" + std::to_string(i) + ".pdf", "Finance", "Invoices"));
    auto dialog = make_dialog();
    run(*dialog, files, [&] {
        // Hiding affects the view alone; the model keeps five rows, and Select all has to reach
        // all of them.
        dialog->table_view->setRowHidden(2, true);
        dialog->select_all_checkbox->setChecked(false);
        EXPECT_EQ(checks_of(*dialog), std::vector<Qt::CheckState>(5, Qt::Unchecked));
        dialog->select_all_checkbox->setChecked(true);
        EXPECT_EQ(checks_of(*dialog), std::vector<Qt::CheckState>(5, Qt::Checked)); // the hidden row too
        dialog->select_all_checkbox->setChecked(false);

        // Row 0 is checked but not highlighted, and row 2 is neither. After Ctrl+Space rows 1, 3
        // and 4 gain a check, row 0 keeps its own and row 2 stays empty, so the shortcut adds to
        // the checks and does not replace them.
        dialog->model->item(0, Dialog::kColumnProcess)->setCheckState(Qt::Checked);
        highlight(*dialog, {1, 3, 4});
        dialog->activateWindow();
        // Qt delivers shortcuts to the active window only, so the key press would have no effect
        // before activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        QTest::keyClick(dialog->table_view, Qt::Key_Space, Qt::ControlModifier);
        EXPECT_EQ(checks_of(*dialog), (std::vector<Qt::CheckState>{Qt::Checked, Qt::Checked, Qt::Unchecked,
                                                                    Qt::Checked, Qt::Checked}));
        // Row 2 is still unchecked, so the box must not claim that everything is selected.
        EXPECT_FALSE(dialog->select_all_checkbox->isChecked());

        highlight(*dialog, {});
        // Has to be alive before the click, since the message box appears during it. The check on
        // row 2 afterwards shows that the click changed nothing else.
        MessageBoxAnswerer answerer;
        dialog->select_highlighted_button->click();
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].title, "No items selected");
        EXPECT_EQ(answerer.seen[0].text, "Highlight one or more rows to select them for processing.");
        EXPECT_EQ(answerer.seen[0].buttons, QStringList{"OK"});
        EXPECT_EQ(check_of(*dialog, 2), Qt::Unchecked);
    });
}

TEST_F(CategorizationDialogEditingTest, AutomaticSelectionCandidatesByPolicy)
{
    const std::vector<CategorizedFile> files{
        entry(in, "photo.jpg", "", "", "beach.jpg"),          // rename only
        entry(in, "a.pdf", "Finance", "Invoices"),            // sort only
        entry(in, "b.pdf", "Finance", "Invoices", "bill.pdf"), // rename and sort
        entry(in, "notes.txt", "Notes", "Personal", "notes."), // invalid suggestion
        entry(in, "pic.png", "", ""),                         // nothing to change
    };
    const std::vector<CategorizedFile> tree_files{tree_entry(in, "t.pdf", "Admin")};
    struct Policy {
        bool renames;
        bool sorting;
        std::vector<bool> candidates; // the rows above, then the folder-tree row
    };
    // A row qualifies only if the policies cover everything that would happen to it. b.pdf is both
    // renamed and sorted, so it needs both flags, while photo.jpg needs the first and a.pdf the
    // second. notes.txt never qualifies: its category would allow sorting, but the invalid
    // suggestion "notes." rules it out.
    const Policy policies[] = {
        {false, false, {false, false, false, false, false, false}},
        {true, false, {true, false, false, false, false, false}},
        {false, true, {false, true, false, false, false, true}},
        {true, true, {true, true, true, false, false, true}},
    };
    auto dialog = make_dialog();
    auto tree_dialog = make_dialog();
    run(*dialog, files, [&] {
        // The second dialog runs inside the first one's callback, so both are loaded at the same
        // time and each policy can be tried on both. The inner accept ends only the inner loop.
        run(*tree_dialog, tree_files, [&] {
            for (const Policy& policy : policies) {
                SCOPED_TRACE(std::to_string(policy.renames) + std::to_string(policy.sorting));
                for (Dialog* d : {dialog.get(), tree_dialog.get()}) {
                    // Sets the fields directly instead of going through the setters, so no
                    // automatic selection runs and only the predicate is tested.
                    d->auto_approve_renames = policy.renames;
                    d->auto_approve_sorting = policy.sorting;
                }
                for (int row = 0; row < 5; ++row) {
                    EXPECT_EQ(dialog->row_is_auto_approval_candidate(row), policy.candidates[row]) << row;
                }
                EXPECT_EQ(tree_dialog->row_is_auto_approval_candidate(0), policy.candidates[5]);
            }
        });
    });
}

TEST_F(CategorizationDialogEditingTest, AutomaticSelectionAppliesLogsAndLeavesUserChoicesAlone)
{
    // The pattern keeps the bare message text, so whole lines can be compared without a time or
    // level in front.
    CapturedLog log("ui_logger", "%v");
    const std::vector<CategorizedFile> files{
        entry(in, "photo.jpg", "", "", "beach.jpg"),
        entry(in, "a.pdf", "Finance", "Invoices"),
        entry(in, "b.pdf", "Finance", "Invoices", "bill.pdf"),
        entry(in, "notes.txt", "Notes", "Personal", "notes."),
        entry(in, "pic.png", "", ""),
    };
    auto dialog = make_dialog();
    // Counts toggled signals from both boxes. The count must still be zero after both setters have
    // run, although the boxes then show the new state: a setter updates its box without the signal
    // that a user's click sends.
    int toggles = 0;
    QObject::connect(dialog->auto_approve_renames_checkbox, &QCheckBox::toggled, [&] { ++toggles; });
    QObject::connect(dialog->auto_approve_sorting_checkbox, &QCheckBox::toggled, [&] { ++toggles; });
    // Without rows the setters only set.
    dialog->set_review_auto_approve_filename_changes_enabled(true);
    EXPECT_TRUE(dialog->auto_approve_renames_checkbox->isChecked());
    EXPECT_EQ(log.count("Auto-approved"), 0u);

    run(*dialog, files, [&] {
        dialog->set_review_auto_approve_categorization_enabled(true);
        EXPECT_TRUE(dialog->auto_approve_sorting_checkbox->isChecked());
        EXPECT_TRUE(dialog->review_auto_approve_categorization_enabled());
        EXPECT_EQ(toggles, 0);
        // The three are photo.jpg through renames, a.pdf through sorting and b.pdf through both.
        // The invalid suggestion of notes.txt and the unchanged pic.png make up the rest of the
        // five.
        EXPECT_TRUE(log.has_line("Auto-approved 3 of 5 review item(s) by operation policy.")) << log.text();
        EXPECT_EQ(checks_of(*dialog), (std::vector<Qt::CheckState>{Qt::Checked, Qt::Checked, Qt::Checked,
                                                                    Qt::Unchecked, Qt::Unchecked}));

        // A user's choice holds until the row changes.
        const int a = row_of(*dialog, "a.pdf");
        dialog->model->item(a, Dialog::kColumnProcess)->setCheckState(Qt::Unchecked);
        // Editing another row must not bring back the check the user took off a.pdf. Editing a.pdf
        // itself drops that choice, and as a row that is only sorted, with sorting allowed, it is
        // checked again.
        edit(*dialog, row_of(*dialog, "b.pdf"), Dialog::kColumnCategory, "Taxes");
        EXPECT_EQ(check_of(*dialog, a), Qt::Unchecked);
        edit(*dialog, a, Dialog::kColumnCategory, "Taxes");
        EXPECT_EQ(check_of(*dialog, a), Qt::Checked);

        // Turning both off keeps every check state.
        dialog->auto_approve_renames_checkbox->setChecked(false); // sorting alone decides again
        // Without the rename policy photo.jpg loses its check, and so does b.pdf, because its
        // rename is no longer covered. a.pdf needs sorting alone and stays checked.
        EXPECT_EQ(checks_of(*dialog), (std::vector<Qt::CheckState>{Qt::Unchecked, Qt::Checked, Qt::Unchecked,
                                                                    Qt::Unchecked, Qt::Unchecked}));
        // Both rows are set against what the sorting policy would choose: a.pdf is a candidate but
        // unchecked, pic.png is none but checked. If switching the policy off ran the selection
        // once more, the comparison with before would show it.
        dialog->model->item(a, Dialog::kColumnProcess)->setCheckState(Qt::Unchecked);
        dialog->model->item(row_of(*dialog, "pic.png"), Dialog::kColumnProcess)->setCheckState(Qt::Checked);
        const auto before = checks_of(*dialog);
        dialog->auto_approve_sorting_checkbox->setChecked(false);
        EXPECT_EQ(checks_of(*dialog), before);
        // With both policies off, even an edit to the row itself leaves its check alone, unlike
        // the same kind of edit earlier in this test.
        edit(*dialog, a, Dialog::kColumnCategory, "Finance");
        EXPECT_EQ(checks_of(*dialog), before);
    }, {true, false});
}

TEST_F(CategorizationDialogEditingTest, EditsClearMissingLabelsAndRefreshTheRow)
{
    const std::vector<CategorizedFile> files{
        entry(in, "pic.jpg", "Travel", "Beach"),
        entry(in, "doc.pdf", "Finance", "Invoices"),
        entry(in, "a.zip", "Archive", "Old"),
        entry(in, "sheet.xlsx", "Finance", "Budgets"),
    };
    auto dialog = make_dialog();
    run(*dialog, files, [&] {
        struct Case {
            QString name;
            QString typed;
            QString shown;
        };
        // The word is recognised whatever its letter case and with spaces around it, so "
        // uncategorized " is emptied just as "UNCATEGORIZED" is. The archive is the
        // counterexample: a.zip keeps the text as typed.
        const Case cases[] = {
            {"pic.jpg", "UNCATEGORIZED", ""},
            {"doc.pdf", " uncategorized ", ""},
            {"a.zip", "UNCATEGORIZED", "UNCATEGORIZED"},
            {"sheet.xlsx", " uncategorized ", ""},
        };
        for (const Case& c : cases) {
            edit(*dialog, row_of(*dialog, c.name), Dialog::kColumnCategory, c.typed);
            EXPECT_EQ(cell(*dialog, row_of(*dialog, c.name), Dialog::kColumnCategory), c.shown)
                << c.name.toStdString();
        }
        const int doc = row_of(*dialog, "doc.pdf");
        // The loop above emptied this row's category but left its subcategory, so a new category
        // is enough to give the row a full destination again, Taxes/Invoices/doc.pdf.
        edit(*dialog, doc, Dialog::kColumnCategory, "Taxes");
        EXPECT_EQ(cell(*dialog, doc, Dialog::kColumnDestination), QString::fromStdString(under_out("Taxes/Invoices/doc.pdf")));
        edit(*dialog, doc, Dialog::kColumnSubcategory, "2026");
        EXPECT_EQ(cell(*dialog, doc, Dialog::kColumnDestination), QString::fromStdString(under_out("Taxes/2026/doc.pdf")));
        // The typed name has no extension; the destination takes .pdf from the file, which gives
        // Tax letter.pdf.
        edit(*dialog, doc, Dialog::kColumnSuggestedName, "Tax letter");
        EXPECT_EQ(cell(*dialog, doc, Dialog::kColumnDestination),
                  QString::fromStdString(under_out("Taxes/2026/Tax letter.pdf")));
    });

    CategorizedFile proposed = tree_entry(in, "new.pdf", "Admin/Letters", true);
    proposed.targetFolderSuggestedNew = true;
    const std::vector<CategorizedFile> tree_files{
        tree_entry(in, "x.pdf", "Admin", false, "Decision: use existing target Admin."), proposed};
    auto tree_dialog = make_dialog();
    run(*tree_dialog, tree_files, [&] {
        const int x = row_of(*tree_dialog, "x.pdf");
        const int fresh = row_of(*tree_dialog, "new.pdf");
        // Makes sure the explanation is there to begin with; otherwise the empty tooltip after the
        // edit would prove nothing.
        ASSERT_EQ(tree_dialog->model->item(x, Dialog::kColumnTargetFolder)->toolTip(),
                  "Decision: use existing target Admin.");
        // Created before the edit, so the new target exists. The old routing explanation has to
        // go, because it argued for Admin, and no hint about creating a folder may take its place.
        fs::create_directories(out / "Admin/Mail");
        edit(*tree_dialog, x, Dialog::kColumnTargetFolder, "Admin/Mail");
        EXPECT_EQ(role(*tree_dialog, x, Dialog::kColumnTargetFolder, Dialog::kRoleRoutingExplanation).toString(), "");
        EXPECT_EQ(tree_dialog->model->item(x, Dialog::kColumnTargetFolder)->toolTip(), "");
        EXPECT_EQ(cell(*tree_dialog, x, Dialog::kColumnDestination), QString::fromStdString(under_out("Admin/Mail/x.pdf")));
        // Admin/Notes is not on disk, so here the tooltip must say that the folder will be
        // created.
        edit(*tree_dialog, fresh, Dialog::kColumnTargetFolder, "Admin/Notes");
        EXPECT_EQ(tree_dialog->model->item(fresh, Dialog::kColumnTargetFolder)->toolTip(),
                  "This folder will be created if approved.");
        EXPECT_EQ(cell(*tree_dialog, fresh, Dialog::kColumnDestination),
                  QString::fromStdString(under_out("Admin/Notes/new.pdf")));
    });
}

TEST_F(CategorizationDialogEditingTest, BulkEditChangesTheHighlightedLabels)
{
    CategorizedFile kept = entry(in, "kept.zip", "Keep", "Same");
    // This row is highlighted along with the others, yet the edit has to pass over it and count it
    // among those left unchanged.
    kept.renameOnly = true;
    const std::vector<CategorizedFile> files{
        entry(in, "a.pdf", "Finance", "Invoices"),
        entry(in, "b.txt", "Notes", "Personal"),
        kept,
        entry(in, "pic.jpg", "", ""),
        entry(in, "c.pdf", "Other", "Things"),
    };
    auto dialog = make_dialog();
    run(*dialog, files, [&] {
        {
            MessageBoxAnswerer answerer;
            highlight(*dialog, {});
            // Bulk edit falls back to the current row when nothing is highlighted, so the "No
            // items selected" box appears only once the current index is cleared as well.
            dialog->table_view->selectionModel()->clearCurrentIndex();
            dialog->bulk_edit_button->click();
            ASSERT_EQ(answerer.seen.size(), 1u);
            EXPECT_EQ(answerer.seen[0].title, "No items selected");
            EXPECT_EQ(answerer.seen[0].text, "Highlight one or more rows to edit their categories.");
        }
        highlight(*dialog, {row_of(*dialog, "a.pdf"), row_of(*dialog, "b.txt"), row_of(*dialog, "kept.zip"),
                            row_of(*dialog, "pic.jpg")});
        // Set up before the click, because the editor is modal and the click does not return until
        // it closes. The checks in the lambda count only if it runs, which acted() confirms
        // afterwards; a dialog that never opened would otherwise go unnoticed.
        ModalDialogDriver driver("Edit selected items", [](QDialog& shown) {
            auto& editor = static_cast<BulkEditDialog&>(shown);
            auto* form = editor.findChild<QFormLayout*>();
            ASSERT_NE(form, nullptr);
            ASSERT_EQ(form->rowCount(), 2);
            // The ampersand only marks the keyboard mnemonic, so it is removed and the test does
            // not depend on which letter is chosen.
            EXPECT_EQ(qobject_cast<QLabel*>(form->itemAt(0, QFormLayout::LabelRole)->widget())->text().remove('&'),
                      "Category");
            EXPECT_EQ(qobject_cast<QLabel*>(form->itemAt(1, QFormLayout::LabelRole)->widget())->text().remove('&'),
                      "Subcategory");
            ASSERT_NE(editor.subcategory_edit, nullptr);
            EXPECT_EQ(editor.category_edit->placeholderText(), "Leave empty to keep existing");
            EXPECT_EQ(editor.subcategory_edit->placeholderText(), "Leave empty to keep existing");
            EXPECT_FALSE(editor.ok_button->isEnabled());
            // Spaces alone count as empty, so OK stays disabled. One filled field is enough to
            // enable it, and the getters return trimmed text: " Receipts " becomes "Receipts" and
            // the two spaces become an empty string.
            editor.category_edit->setText("  ");
            EXPECT_FALSE(editor.ok_button->isEnabled());
            editor.subcategory_edit->setText(" Receipts ");
            EXPECT_TRUE(editor.ok_button->isEnabled());
            EXPECT_EQ(editor.subcategory(), "Receipts");
            EXPECT_EQ(editor.category(), "");
            editor.ok_button->click();
        });
        dialog->bulk_edit_button->click();
        EXPECT_TRUE(driver.acted());
        const auto labels = [&](const QString& name) {
            const int row = row_of(*dialog, name);
            return cell(*dialog, row, Dialog::kColumnCategory) + "/" + cell(*dialog, row, Dialog::kColumnSubcategory);
        };
        // The empty category field means keep, so each edited row keeps its own category and takes
        // only the new subcategory. c.pdf was not highlighted and does not change.
        EXPECT_EQ(labels("a.pdf"), "Finance/Receipts");
        EXPECT_EQ(labels("b.txt"), "Notes/Receipts");
        EXPECT_EQ(labels("kept.zip"), "Keep/Same");
        EXPECT_EQ(labels("pic.jpg"), "/");
        EXPECT_EQ(labels("c.pdf"), "Other/Things");
        EXPECT_EQ(cell(*dialog, row_of(*dialog, "a.pdf"), Dialog::kColumnDestination),
                  QString::fromStdString(under_out("Finance/Receipts/a.pdf")));
        // The two rows renamed without moving are named as left alone.
        ASSERT_NE(dialog->summary_label, nullptr);
        EXPECT_FALSE(dialog->summary_label->isHidden());
        // The four highlighted rows split into a.pdf and b.txt, which were edited, and kept.zip
        // and pic.jpg, which were not. pic.jpg has no labels at all and is therefore counted as
        // renamed without moving.
        EXPECT_EQ(dialog->summary_label->text(),
                  "Edited 2 row(s); 2 highlighted row(s) left unchanged: they are renamed without moving.");

        // Nothing highlighted, the keyboard on a row (as when the review has
        // just opened): that row is the one edited.
        highlight(*dialog, {});
        // NoUpdate moves the current index without selecting anything, so the selection stays
        // empty and the fallback to the current row is what gets tested.
        dialog->table_view->selectionModel()->setCurrentIndex(
            dialog->model->index(row_of(*dialog, "c.pdf"), Dialog::kColumnCategory), QItemSelectionModel::NoUpdate);
        ModalDialogDriver current("Edit selected items", [](QDialog& shown) {
            auto& editor = static_cast<BulkEditDialog&>(shown);
            editor.category_edit->setText("Moved");
            editor.ok_button->click();
        });
        MessageBoxAnswerer no_box;
        dialog->bulk_edit_button->click();
        EXPECT_TRUE(current.acted());
        // The text after << is evaluated only when the check fails, and then the list has an
        // entry, so front() is never called on an empty list.
        EXPECT_TRUE(no_box.seen.empty()) << no_box.seen.front().text.toStdString();
        EXPECT_EQ(labels("c.pdf"), "Moved/Things");
        EXPECT_EQ(labels("b.txt"), "Notes/Receipts");
    });

    // Documents renamed in place while other rows still need their labels:
    // highlighting only documents says why nothing can be edited.
    auto documents = make_dialog();
    run(*documents, {entry(in, "d.pdf", "Finance", "Taxes"), entry(in, "e.zip", "Archive", "Old")}, [&] {
        documents->rename_documents_only_checkbox->setChecked(true);
        // The archive still needs its labels, so the column stays visible. That separates this
        // case, where the highlighted rows are refused, from the picture case below, where the
        // whole mode is.
        ASSERT_FALSE(documents->table_view->isColumnHidden(Dialog::kColumnCategory));
        highlight(*documents, {row_of(*documents, "d.pdf")});
        MessageBoxAnswerer answerer;
        documents->bulk_edit_button->click();
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].title, "Nothing to edit");
        EXPECT_EQ(answerer.seen[0].text,
                  "The highlighted rows are renamed without moving, so they have no category to edit.");
        // The category must still be readable, from the cell or from the stashed role: renaming in
        // place sets the label aside without losing it.
        EXPECT_EQ(Dialog::read_item_or_hidden_text(
                      documents->model->item(row_of(*documents, "d.pdf"), Dialog::kColumnCategory),
                      Dialog::kRoleStashedCategory),
                  "Finance");
    });

    // Without subcategory folders the editor has no subcategory field.
    auto flat = make_dialog(false);
    run(*flat, {entry(in, "a.pdf", "Finance", "Invoices")}, [&] {
        highlight(*flat, {0});
        ModalDialogDriver driver("Edit selected items", [](QDialog& shown) {
            auto& editor = static_cast<BulkEditDialog&>(shown);
            // The pointer is null in this mode and not just hidden, so code that reads the
            // subcategory field has to test it first.
            EXPECT_EQ(editor.subcategory_edit, nullptr);
            EXPECT_EQ(editor.findChild<QFormLayout*>()->rowCount(), 1);
            editor.category_edit->setText("Taxes");
            editor.ok_button->click();
        });
        flat->bulk_edit_button->click();
        EXPECT_TRUE(driver.acted());
        EXPECT_EQ(cell(*flat, 0, Dialog::kColumnCategory), "Taxes");
    });

    // Pictures renamed in place have no labels to edit.
    auto pictures = make_dialog();
    run(*pictures, {entry(in, "p.jpg", "Travel", "Beach"), entry(in, "q.png", "Travel", "")}, [&] {
        pictures->rename_images_only_checkbox->setChecked(true);
        ASSERT_TRUE(pictures->table_view->isColumnHidden(Dialog::kColumnCategory));
        highlight(*pictures, {0});
        MessageBoxAnswerer answerer;
        // Calls the handler directly, so the result does not depend on whether the button can be
        // clicked in this mode.
        pictures->on_bulk_edit_clicked();
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].title, "Bulk edit unavailable");
        EXPECT_EQ(answerer.seen[0].text,
                  "Bulk editing categories is unavailable while picture rename-only mode is active.");
    });
}

// Thousands of highlighted rows: the window goes on answering while they are
// edited, and the column still widens to the new label.
TEST_F(CategorizationDialogEditingTest, ABulkEditOfManyRowsLetsTheWindowAnswerMeanwhile)
{
    constexpr int kRows = 4000;
    std::vector<CategorizedFile> files;
    for (int i = 0; i < kRows; ++i) files.push_back(entry(in, "f" + std::to_string(i) + ".pdf", "Finance", "Taxes"));
    const QString label = QStringLiteral("Correspondence with the housing association");
    auto dialog = make_dialog();
    run(*dialog, files, [&] {
        dialog->table_view->selectAll();
        ModalDialogDriver driver("Edit selected items", [&](QDialog& shown) {
            auto& editor = static_cast<BulkEditDialog&>(shown);
            editor.category_edit->setText(label);
            editor.ok_button->click();
        });
        // A tick that comes once the first row has its label and before the
        // last has it came while the rows were being edited.
        int ticks_during = 0;
        QTimer ticker;
        ticker.setInterval(5);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            // Ticks also arrive while the editor is still open, but then row 0 has its old label
            // and they are not counted. Only a tick between the first and the last write passes
            // both conditions, and it can fire only if the edit lets events through.
            if (cell(*dialog, 0, Dialog::kColumnCategory) == label &&
                cell(*dialog, kRows - 1, Dialog::kColumnCategory) != label) {
                ++ticks_during;
            }
        });
        ticker.start();
        dialog->bulk_edit_button->click();
        ticker.stop();
        ASSERT_TRUE(driver.acted());
        EXPECT_GT(ticks_during, 0);
        // Samples rows 0, 997, 1994, 2991 and 3988 instead of checking all 4000. The last row,
        // 3999, is not among them and gets its own check.
        for (int row = 0; row < kRows; row += 997) EXPECT_EQ(cell(*dialog, row, Dialog::kColumnCategory), label) << row;
        EXPECT_EQ(cell(*dialog, kRows - 1, Dialog::kColumnCategory), label);
        // Whatever was shown or locked during the edit has to be restored by the time the click
        // returns.
        EXPECT_TRUE(dialog->batch_progress_label->isHidden());
        EXPECT_TRUE(dialog->table_view->isEnabled());
        EXPECT_TRUE(dialog->bulk_edit_button->isEnabled());
        // As wide as the label needs, up to the column's widest.
        const QModelIndex edited = dialog->model->index(0, Dialog::kColumnCategory);
        // The smaller bound applies: a label that needs more than 28 average characters only has
        // to bring the column up to that cap, while a shorter one has to fit completely.
        EXPECT_GE(dialog->table_view->columnWidth(Dialog::kColumnCategory),
                  std::min(dialog->table_view->sizeHintForIndex(edited).width(),
                           QFontMetrics(dialog->table_view->font()).averageCharWidth() * 28));
    });
}

TEST_F(CategorizationDialogEditingTest, PreviewOpensTheRowsFile)
{
    std::vector<std::string> shown;
    const std::vector<CategorizedFile> files{entry(in, "a.pdf", "Finance", "Invoices"),
                                             entry(in, "b.pdf", "Finance", "Invoices")};
    auto dialog = make_dialog();
    dialog->set_file_preview_service(std::make_unique<FakePreview>(shown));
    run(*dialog, files, [&] {
        // The click positions come from visualRect, which is meaningful only once the view has
        // been laid out and shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        const auto double_click = [&](int row, int column) {
            // Delivered as the window system delivers a double click: press,
            // release, double click, release.
            const QPointF at = dialog->table_view->visualRect(dialog->model->index(row, column)).center();
            QWidget* viewport = dialog->table_view->viewport();
            const QPointF global = viewport->mapToGlobal(at);
            for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                            QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
                // Qt reports the buttons still held after the event. On a release that is none,
                // although the event's own button is still the left one.
                const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
                QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
                QApplication::sendEvent(viewport, &event);
            }
        };
        const std::string b = (in / "b.pdf").string();
        double_click(1, Dialog::kColumnFile);
        double_click(1, Dialog::kColumnType);
        EXPECT_EQ(shown, (std::vector<std::string>{b, b}));
        shown.clear();
        // The category cell is editable, so a double click there opens the inline editor and must
        // not start a preview as well.
        double_click(0, Dialog::kColumnCategory);
        EXPECT_TRUE(shown.empty());
        auto* editor = dialog->table_view->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->text(), "Finance");
        // Escape closes the editor without committing, so the row is unchanged for the checks that
        // follow.
        QTest::keyClick(editor, Qt::Key_Escape);

        // With no highlighted row and no current one, the preview falls back to row 0. Further
        // down the current index is set to row 1 and the highlight cleared again; the current row
        // then decides.
        highlight(*dialog, {});
        dialog->table_view->setCurrentIndex(QModelIndex());
        ASSERT_EQ(dialog->current_preview_row(), 0);
        dialog->preview_button->click();
        EXPECT_EQ(shown, std::vector<std::string>{(in / "a.pdf").string()});
        dialog->table_view->setCurrentIndex(dialog->model->index(1, 0));
        highlight(*dialog, {});
        EXPECT_EQ(dialog->current_preview_row(), 1);
    });

    // A service that fails: a warning in the log, no box.
    CapturedLog log("ui_logger", "%l|%v");
    std::vector<std::string> failing_calls;
    auto failing = make_dialog();
    failing->set_file_preview_service(std::make_unique<FakePreview>(failing_calls, false));
    run(*failing, files, [&] {
        MessageBoxAnswerer answerer;
        EXPECT_FALSE(failing->preview_row(0));
        // Gives the event loop 20 ms, so a box that was only queued by the failure would have time
        // to appear before the check.
        QTest::qWait(20);
        EXPECT_TRUE(answerer.seen.empty());
        // The log pattern puts the level before the bar, so this line also fixes the severity as a
        // warning.
        EXPECT_TRUE(log.has_line("warning|Preview launch failed for '" + (in / "a.pdf").string() + "'")) << log.text();
        // There are only two rows; an index past the end has to return false and not reach for a
        // missing item.
        EXPECT_FALSE(failing->preview_row(5));
    });

    // The default service shows a program in its folder and opens a document.
    touch(in / "a.pdf");
    touch(in / "run.sh.txt");
    fs::rename(in / "run.sh.txt", in / "run.sh");
    // The file has a script's name and now the execute bit too, so it must be revealed in its
    // folder and not opened. a.pdf is a plain document and is opened.
    fs::permissions(in / "run.sh", fs::perms::owner_exec, fs::perm_options::add);
    std::vector<std::string> calls;
    auto real = make_dialog();
    // Uses the real service, so the choice between opening and revealing is made by production
    // code, and only the final call to the desktop is replaced.
    real->set_file_preview_service(create_file_preview_service(std::make_unique<RecordingOpener>(calls)));
    run(*real, {entry(in, "run.sh", "Scripts", "Tools"), entry(in, "a.pdf", "Finance", "Invoices")}, [&] {
        EXPECT_TRUE(real->preview_row(row_of(*real, "run.sh")));
        EXPECT_TRUE(real->preview_row(row_of(*real, "a.pdf")));
    });
    EXPECT_EQ(calls, (std::vector<std::string>{"reveal run.sh", "open a.pdf"}));
}

TEST_F(CategorizationDialogEditingTest, RenameOnlyModesHideRowsWithNothingLeftToDo)
{
    // Each suggestion differs from the file's name only in letter case. A settled row has a
    // category as well and a bare one has none, and that difference decides which of them a
    // rename-only mode hides.
    CategorizedFile settled_picture = entry(in, "beach.jpg", "Travel", "Beach", "Beach.jpg");
    CategorizedFile bare_picture = entry(in, "sea.jpg", "", "", "Sea.jpg");
    CategorizedFile settled_doc = entry(in, "bill.pdf", "Finance", "Invoices", "Bill.pdf");
    CategorizedFile bare_doc = entry(in, "memo.pdf", "", "", "Memo.pdf");
    const std::vector<CategorizedFile> files{settled_picture, bare_picture, settled_doc, bare_doc,
                                             entry(in, "notes.txt", "Notes", "Personal")};
    auto dialog = make_dialog(false);
    run(*dialog, files, [&] {
        const auto hidden = [&](const QString& name) { return dialog->table_view->isRowHidden(row_of(*dialog, name)); };
        // The row about to be hidden is unchecked first, so the comparisons with before show that
        // neither hiding nor showing a row touches its check state.
        dialog->model->item(row_of(*dialog, "beach.jpg"), Dialog::kColumnProcess)->setCheckState(Qt::Unchecked);
        const auto before = checks_of(*dialog);
        dialog->rename_images_only_checkbox->setChecked(true);
        EXPECT_TRUE(hidden("beach.jpg"));
        EXPECT_FALSE(hidden("sea.jpg"));
        // Picture mode leaves documents alone, so bill.pdf stays visible until its own mode is
        // switched on below.
        EXPECT_FALSE(hidden("bill.pdf"));
        EXPECT_EQ(checks_of(*dialog), before);

        dialog->rename_documents_only_checkbox->setChecked(true);
        EXPECT_TRUE(hidden("bill.pdf"));
        EXPECT_FALSE(hidden("memo.pdf"));
        // notes.txt has a category but no suggested name, so it does not count as already renamed
        // and stays in view.
        EXPECT_FALSE(hidden("notes.txt"));
        dialog->rename_images_only_checkbox->setChecked(false);
        EXPECT_FALSE(hidden("beach.jpg"));
        EXPECT_EQ(checks_of(*dialog), before);
    });

    auto tree = make_dialog();
    // For folder-tree entries the target folder takes the place of the category: routed.jpg has
    // one and is hidden, while unrouted.jpg has an empty target and stays.
    CategorizedFile routed = tree_entry(in, "routed.jpg", "Admin");
    routed.suggestedName = "Routed.jpg";
    CategorizedFile unrouted = tree_entry(in, "unrouted.jpg", "");
    unrouted.suggestedName = "Unrouted.jpg";
    run(*tree, {routed, unrouted}, [&] {
        tree->rename_images_only_checkbox->setChecked(true);
        EXPECT_TRUE(tree->row_is_already_renamed_with_category(row_of(*tree, "routed.jpg")));
        EXPECT_TRUE(tree->table_view->isRowHidden(row_of(*tree, "routed.jpg")));
        EXPECT_FALSE(tree->table_view->isRowHidden(row_of(*tree, "unrouted.jpg")));
    });
}

TEST_F(CategorizationDialogEditingTest, SubcategorySwitchRecomputesDestinationsAndSelection)
{
    CapturedLog log("ui_logger", "%v");
    auto dialog = make_dialog(true);
    run(*dialog, {entry(in, "a.pdf", "Finance", "Invoices")}, [&] {
        EXPECT_EQ(cell(*dialog, 0, Dialog::kColumnDestination), QString::fromStdString(under_out("Finance/Invoices/a.pdf")));
        // Counted before the switch, because loading with sorting on may already have logged a
        // pass. The later check asks for exactly one more, so the switch selects once and not
        // again for each value it rewrites.
        const std::size_t runs = log.count("Auto-approved");
        dialog->create_subfolders_checkbox->setChecked(false);
        EXPECT_FALSE(dialog->show_subcategories);
        EXPECT_TRUE(dialog->table_view->isColumnHidden(Dialog::kColumnSubcategory));
        // The subcategory drops out of the path although the row was loaded with Invoices.
        EXPECT_EQ(cell(*dialog, 0, Dialog::kColumnDestination), QString::fromStdString(under_out("Finance/a.pdf")));
        EXPECT_EQ(log.count("Auto-approved"), runs + 1);
    }, {false, true});
}

} // namespace

// Takes one dialog through the controls in turn without reloading it. Each step starts from the
// state the previous one left, so the order of the steps matters for the literal paths checked in
// between.
TEST_F(CategorizationDialogEditingTest, EveryControlThatChangesWhereRowsGoRefreshesTheirDestination)
{
    touch(in / "photo.jpg");
    touch(in / "sheet.xlsx");
    touch(in / "letter.pdf");
    touch(in / "data.bin");
    const std::vector<CategorizedFile> files{
        entry(in, "photo.jpg", "Photos", "Trips", "beach.jpg"),
        entry(in, "sheet.xlsx", "Finance", "Budgets"),
        entry(in, "letter.pdf", "Finance", "Letters", "note"),
        entry(in, "data.bin", "Misc", "Data"),
    };
    auto dialog = make_dialog(true);
    // What each row's Destination must show: where its preview record says
    // applying would put it (a row renamed in place too), "-" for a row not
    // applicable.
    const auto expect_current = [&](const char* after) {
        SCOPED_TRACE(after);
        for (int row = 0; row < dialog->model->rowCount(); ++row) {
            const auto record = dialog->build_preview_record_for_row(row, nullptr);
            const QString expected = !record
                                         ? QStringLiteral("-")
                                         : QString::fromStdString(record->destination_path);
            EXPECT_EQ(cell(*dialog, row, Dialog::kColumnDestination).toStdString(), expected.toStdString())
                << cell(*dialog, row, Dialog::kColumnFile).toStdString();
        }
    };
    run(*dialog, files, [&] {
        const int sheet = row_of(*dialog, "sheet.xlsx");
        const int data = row_of(*dialog, "data.bin");
        expect_current("loading");
        // Ties the comparison to a literal path. Comparing the cell with the record alone would
        // also pass if every row showed "-".
        ASSERT_EQ(cell(*dialog, sheet, Dialog::kColumnDestination).toStdString(), under_out("Finance/Budgets/sheet.xlsx"));

        dialog->rename_images_only_checkbox->setChecked(true);
        expect_current("pictures renamed in place");
        // Subcategories went off with the picture box: the sheet goes into
        // its category folder now.
        EXPECT_EQ(cell(*dialog, sheet, Dialog::kColumnDestination).toStdString(), under_out("Finance/sheet.xlsx"));
        dialog->rename_documents_only_checkbox->setChecked(true);
        expect_current("documents renamed in place too");
        dialog->rename_images_only_checkbox->setChecked(false);
        expect_current("pictures moved again");
        dialog->rename_documents_only_checkbox->setChecked(false);
        expect_current("documents moved again");

        dialog->create_subfolders_checkbox->setChecked(true);
        expect_current("subcategory folders on");
        // Reaches the same setting through the dialog's setter and not through the checkbox, so
        // this second way in has to refresh the destinations too.
        dialog->set_show_subcategory_column(false);
        expect_current("subcategories off from the main window");
        EXPECT_EQ(cell(*dialog, data, Dialog::kColumnDestination).toStdString(), under_out("Misc/data.bin"));
        dialog->set_show_subcategory_column(true);
        expect_current("subcategories on from the main window");

        edit(*dialog, data, Dialog::kColumnCategory, "Archive");
        expect_current("a category edited");
        // Again a name without an extension; the cell must agree with the record on the resulting
        // file name.
        edit(*dialog, sheet, Dialog::kColumnSuggestedName, "plan");
        expect_current("a name edited");
        edit(*dialog, data, Dialog::kColumnSubcategory, "Raw");
        expect_current("a subcategory edited");

        // Both rows get both labels in one go. data.bin was at Archive/Raw after the single edits
        // and must end up at Office/Shared/data.bin.
        highlight(*dialog, {sheet, data});
        ModalDialogDriver driver("Edit selected items", [](QDialog& shown) {
            auto& editor = static_cast<BulkEditDialog&>(shown);
            editor.category_edit->setText("Office");
            editor.subcategory_edit->setText("Shared");
            editor.ok_button->click();
        });
        dialog->bulk_edit_button->click();
        EXPECT_TRUE(driver.acted());
        expect_current("a bulk edit");
        EXPECT_EQ(cell(*dialog, data, Dialog::kColumnDestination).toStdString(), under_out("Office/Shared/data.bin"));

        // sendEvent returns only after the dialog has handled the event, so the check can follow
        // at once. Handling a new language must not leave a destination out of date.
        QEvent language_change(QEvent::LanguageChange);
        QApplication::sendEvent(dialog.get(), &language_change);
        expect_current("a language change");
    });
}
