/*
 * Drives the whitelist manager and its modal edit form as a user would, then compares the visible
 * list, the store in memory and what a second store reads back from disk. A click on Add or Edit
 * runs the form, so each test sets up a ModalDialogDriver first; its callback fills in the form
 * and closes it before the click returns. MessageBoxAnswerer likewise has to exist before a
 * message box opens. The fixture counts on_changed calls, which tells a saved change from a
 * cancelled, refused or failed one.
 */
#include "AccessibleNames.hpp"
#include "CapturedLog.hpp"
#include "IsolatedTest.hpp"
#include "MessageBoxAnswerer.hpp"
#include "ModalDialogDriver.hpp"
#include "categorize/WhitelistStore.hpp"
#include "config/Utils.hpp"
#include "ui/main_window/WhitelistManagerDialog.hpp"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace tessary::test;

namespace {

// Qt's complaints about layouts while it lives.
class QtWarnings {
public:
    // Clearing the list here gives each instance a fresh start, since the messages are shared and
    // outlive the object.
    QtWarnings() : previous_(qInstallMessageHandler(&QtWarnings::record)) { seen().clear(); }
    ~QtWarnings() { qInstallMessageHandler(previous_); }
    // Qt takes a plain function as message handler, with no object attached, so the messages are
    // kept in a static list that record() can reach.
    static QStringList& seen()
    {
        static QStringList messages;
        return messages;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        // Only warnings and worse that mention "Layout" are kept, so unrelated Qt output cannot
        // fail a test. Nothing is passed on to the previous handler meanwhile.
        if (type != QtDebugMsg && type != QtInfoMsg && message.contains(QLatin1String("Layout"))) seen() << message;
    }
    QtMessageHandler previous_;
};

// The edit form as the user sees it.
struct Form {
    // Refers to the dialog handed to the driver's callback, so a Form is built and used inside
    // that callback.
    QDialog& dialog;

    QLineEdit* name() const { return dialog.findChild<QLineEdit*>("whitelistNameEdit"); }
    QPlainTextEdit* categories() const { return dialog.findChild<QPlainTextEdit*>("whitelistCategoriesEdit"); }
    QPlainTextEdit* global() const { return dialog.findChild<QPlainTextEdit*>("whitelistGlobalSubcategoriesEdit"); }
    QScrollArea* rows_area() const { return dialog.findChild<QScrollArea*>("whitelistCategoryRows"); }
    // Searches afresh on each call, because the row fields are rebuilt when the categories change.
    // A pointer kept from before such a change may no longer be valid.
    QList<QLineEdit*> rows() const { return rows_area()->widget()->findChildren<QLineEdit*>(); }
    QStringList row_labels() const
    {
        QStringList labels;
        // Without the Alt+letter the window gives them.
        for (QLabel* label : rows_area()->widget()->findChildren<QLabel*>()) labels << label->text().remove('&');
        return labels;
    }
    // value() gives null for an index outside the list, where at() or operator[] would assert.
    QLineEdit* row(int index) const { return rows().value(index); }
    // The button is found by its standard role, so its translated or platform-specific text plays
    // no part.
    void ok() const { dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); }
    void cancel() const { dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click(); }
};

class WhitelistManagerDialogTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        dir = Utils::path_to_utf8(env().make_dir("profile"));
        store = std::make_unique<WhitelistStore>(dir);
    }
    void TearDown() override
    {
        // The dialog was built on a reference to the store, so it has to go first.
        dialog.reset();
        store.reset();
        IsolatedTest::TearDown();
    }

    WhitelistManagerDialog& open()
    {
        dialog = std::make_unique<WhitelistManagerDialog>(*store);
        // Hooked up after construction, so the counter covers only changes made once the dialog
        // exists.
        dialog->on_changed = [this] { ++changes; };
        dialog->show();
        return *dialog;
    }

    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < dialog->list_widget->count(); ++i) names << dialog->list_widget->item(i)->text();
        return names;
    }

    // Needs exactly one row with this name. A failed assertion leaves only this helper, not the
    // calling test, and the selection then stays as it was.
    void select(const QString& name) const
    {
        const auto found = dialog->list_widget->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        dialog->list_widget->setCurrentItem(found.front());
    }

    // The lists as a new program would read them from whitelists.ini.
    std::unique_ptr<WhitelistStore> on_disk() const
    {
        // A separate store on the same folder sees only what was written, so a change left in the
        // first store's memory does not pass for a saved one.
        auto fresh = std::make_unique<WhitelistStore>(dir);
        fresh->load();
        return fresh;
    }

    // The built-in lists and "Work" (A, B; A: x), saved.
    void add_work()
    {
        ASSERT_TRUE(store->load());
        WhitelistEntry work;
        work.categories = {"A", "B"};
        // B is left without subcategories on purpose, so the entry covers a category with values
        // and one without.
        work.subcategories_by_category = {{"A", {"x"}}};
        ASSERT_TRUE(store->set("Work", work));
        ASSERT_TRUE(store->save());
    }

    std::string dir;
    std::unique_ptr<WhitelistStore> store;
    std::unique_ptr<WhitelistManagerDialog> dialog;
    int changes = 0;
};

TEST_F(WhitelistManagerDialogTest, AnEmptyStoreGivesTheSavedDefaultsSorted)
{
    // The store has not been loaded or filled at this point, so the two lists checked below come
    // from opening the dialog, which also writes them to disk.
    WhitelistManagerDialog& d = open();
    EXPECT_EQ(d.windowTitle(), "Category whitelists");
    EXPECT_EQ(listed(), (QStringList{"Default", "Documents"}));
    EXPECT_EQ(d.list_widget->item(0)->data(Qt::UserRole).toString(), "Default");
    EXPECT_EQ(on_disk()->list_names(), (std::vector<std::string>{"Default", "Documents"}));
    EXPECT_EQ(on_disk()->get("Default"), store->get("Default"));
    EXPECT_EQ(changes, 0);

    // Edit and Remove wait for a chosen row.
    EXPECT_TRUE(d.add_button->isEnabled());
    EXPECT_FALSE(d.edit_button->isEnabled());
    EXPECT_FALSE(d.remove_button->isEnabled());
    select("Documents");
    EXPECT_TRUE(d.edit_button->isEnabled());
    EXPECT_TRUE(d.remove_button->isEnabled());
}

TEST_F(WhitelistManagerDialogTest, AddingAWhitelistSavesItTrimmedWithOneRowPerCategory)
{
    WhitelistManagerDialog& d = open();
    QStringList labels;
    // Has to be in place before the click, since the form and its rows are built during it.
    const QtWarnings warnings;
    ModalDialogDriver driver("Edit whitelist", [&labels](QDialog& dialog) {
        Form form{dialog};
        EXPECT_EQ(form.name()->text(), "");
        EXPECT_FALSE(form.name()->isReadOnly());
        form.name()->setText(" Work ");
        // Splitting at the commas gives "A", " " and "B "; trimming leaves "A", nothing and "B",
        // and the blank piece is dropped. That is why two rows and two saved categories are
        // expected.
        form.categories()->setPlainText("A, ,B ");
        // Read straight after the text is set, with no event processing between, so the rows must
        // be rebuilt as part of the change itself.
        labels = form.row_labels();
        form.ok();
    });
    d.add_button->click();
    ASSERT_TRUE(driver.acted());
    EXPECT_EQ(labels, (QStringList{"A:", "B:"}));
    // Rebuilding the rows from none and from some leaves Qt nothing to say.
    EXPECT_TRUE(QtWarnings::seen().isEmpty()) << QtWarnings::seen().join('\n').toStdString();
    const auto saved = on_disk()->get("Work");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->categories, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(saved->subcategories.empty());
    EXPECT_TRUE(saved->subcategories_by_category.empty());
    EXPECT_EQ(listed(), (QStringList{"Default", "Documents", "Work"}));
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(d.edit_button->isEnabled()) << "a refill leaves no row chosen";
}

// From the keyboard: Tab moves on from the multi-line fields instead of
// typing into them, and a tab or line break typed or pasted between names
// separates them, so no entry keeps a control character.
TEST_F(WhitelistManagerDialogTest, TabLeavesTheListFieldsAndControlCharactersSeparateEntries)
{
    WhitelistManagerDialog& d = open();
    // Read inside the form: its row fields are rebuilt as the categories change.
    QWidget* categories_edit = nullptr;
    QWidget* global_edit = nullptr;
    QWidget* after_categories = nullptr;
    QWidget* after_global = nullptr;
    ModalDialogDriver driver("Edit whitelist", [&](QDialog& dialog) {
        Form form{dialog};
        dialog.activateWindow();
        // Keyboard focus belongs to the active window; without this, focusWidget() could be null
        // or lie in another window.
        QApplication::setActiveWindow(&dialog);
        form.name()->setText("Keys");
        categories_edit = form.categories();
        global_edit = form.global();
        form.categories()->setFocus();
        QTest::keyClicks(form.categories(), "A");
        QTest::keyClick(form.categories(), Qt::Key_Tab);
        after_categories = QApplication::focusWidget();
        EXPECT_NE(after_categories, categories_edit);
        EXPECT_EQ(form.categories()->toPlainText(), "A");
        // insertPlainText() works at the cursor, so the cursor is put behind the "A" first to keep
        // the typed name ahead of the inserted ones.
        form.categories()->moveCursor(QTextCursor::End);
        // After "A" this adds names parted by a comma, a tab, a line break, the Unicode line
        // separator, a control character, and the full-width, ideographic and Arabic commas. Nine
        // entries result. The letter after \x01 must not be a hex digit, or it would become part
        // of the escape; G is not one.
        form.categories()->insertPlainText(QStringLiteral(", C\tD\nE\u2028F\x01G，文档、图片،صور"));
        form.global()->setFocus();
        QTest::keyClick(form.global(), Qt::Key_Tab);
        after_global = QApplication::focusWidget();
        EXPECT_NE(after_global, global_edit);
        form.ok();
    });
    d.add_button->click();
    ASSERT_TRUE(driver.acted());
    // A null focus widget would also differ from the edit field and pass the checks inside the
    // form, so it is ruled out here.
    EXPECT_NE(after_categories, nullptr);
    EXPECT_NE(after_global, nullptr);
    const auto saved = on_disk()->get("Keys");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->categories, (std::vector<std::string>{"A", "C", "D", "E", "F", "G", "文档", "图片", "صور"}));
}

// The manager's list and the form's four fields are announced by a name.
TEST_F(WhitelistManagerDialogTest, EveryControlHasANameForAScreenReader)
{
    WhitelistManagerDialog& d = open();
    select("Documents");
    // Joining the names into one string makes a failure print which controls lack one.
    EXPECT_EQ(unnamed_controls(&d).join(", ").toStdString(), "");
    EXPECT_EQ(announced_name(d.list_widget), "Category whitelists");
    QStringList unnamed_in_form;
    ModalDialogDriver driver("Edit whitelist", [&](QDialog& dialog) {
        // Filling in two categories creates row fields, so these are examined along with the fixed
        // fields. Cancel then leaves the stored list alone.
        Form{dialog}.categories()->setPlainText("A, B");
        unnamed_in_form = unnamed_controls(&dialog);
        Form{dialog}.cancel();
    });
    d.edit_button->click();
    ASSERT_TRUE(driver.acted());
    EXPECT_EQ(unnamed_in_form.join(", ").toStdString(), "");
}

// The rows of category-specific subcategories are named by their category
// and come, in the Tab order, after the fields above them and before OK,
// as on screen (made after the buttons, they used to come last).
TEST_F(WhitelistManagerDialogTest, TheCategoryRowsAreNamedAndTabbedInTheirPlace)
{
    WhitelistManagerDialog& d = open();
    QStringList path;
    QStringList names;
    ModalDialogDriver driver("Edit whitelist", [&](QDialog& dialog) {
        Form form{dialog};
        dialog.activateWindow();
        QApplication::setActiveWindow(&dialog);
        form.name()->setText("Keys");
        form.categories()->setPlainText("Archives, Travel");
        // The new rows show once the layout has placed them.
        QApplication::processEvents();
        for (QLineEdit* row : form.rows()) names << announced_name(row);
        form.global()->setFocus();
        for (int step = 0; step < 3; ++step) {
            // Each Tab goes to whatever has focus now, so the three steps form a chain from the
            // global field onwards. That field is left empty, because values in it would disable
            // the rows and take them out of the Tab order.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            auto* button = qobject_cast<QPushButton*>(now);
            // A button is recorded by its text, so landing on Cancel instead of OK would be
            // visible in the failure.
            path << (button != nullptr ? button->text() : now == form.row(0) ? "row 0" : now == form.row(1) ? "row 1" : "other");
        }
        form.cancel();
    });
    d.add_button->click();
    ASSERT_TRUE(driver.acted());
    EXPECT_EQ(names, (QStringList{"Archives:", "Travel:"}));
    EXPECT_EQ(path, (QStringList{"row 0", "row 1", "OK"}));
}

// Return on a highlighted list edits that list; it never opens a blank form
// that adds one instead.
TEST_F(WhitelistManagerDialogTest, ReturnOnAHighlightedListEditsIt)
{
    WhitelistManagerDialog& d = open();
    select("Documents");
    d.list_widget->setFocus();
    QString shown_name;
    ModalDialogDriver driver("Edit whitelist", [&](QDialog& dialog) {
        Form form{dialog};
        shown_name = form.name()->text();
        form.cancel();
    });
    // The form's name field tells the two outcomes apart: editing shows "Documents", while adding
    // would show an empty name.
    QTest::keyClick(d.list_widget, Qt::Key_Return);
    ASSERT_TRUE(driver.acted());
    EXPECT_EQ(shown_name, "Documents");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(listed(), (QStringList{"Default", "Documents"}));
}

TEST_F(WhitelistManagerDialogTest, ABlankNameOrCancelAddsNothing)
{
    WhitelistManagerDialog& d = open();
    // The first pass presses OK with a name of spaces only; the second has a usable name but
    // presses Cancel. Both fill in a category, so a missing category cannot be the reason nothing
    // is added.
    for (const bool cancel : {false, true}) {
        ModalDialogDriver driver("Edit whitelist", [cancel](QDialog& dialog) {
            Form form{dialog};
            form.name()->setText(cancel ? "Named" : "   ");
            form.categories()->setPlainText("A");
            cancel ? form.cancel() : form.ok();
        });
        MessageBoxAnswerer answerer;
        EXPECT_FALSE(d.edit_entry(QString(), WhitelistEntry{}));
        EXPECT_TRUE(driver.acted());
        EXPECT_TRUE(answerer.seen.empty()) << "no message";
    }
    EXPECT_EQ(listed(), (QStringList{"Default", "Documents"}));
    EXPECT_EQ(changes, 0);
}

TEST_F(WhitelistManagerDialogTest, RemovalAsksFirstAndTheDefaultListStays)
{
    // Must come before open(), so that the dialog finds "Work" in the store when it fills its
    // list.
    add_work();
    WhitelistManagerDialog& d = open();

    select("Work");
    {
        // The block ends this answerer's life before the next one is made, so each click is
        // answered by its own script and counted on its own.
        MessageBoxAnswerer answerer({"Cancel"});
        d.remove_button->click();
        ASSERT_EQ(answerer.seen.size(), 1U);
        const SeenBox& box = answerer.seen.front();
        EXPECT_EQ(box.title, "Remove whitelist");
        EXPECT_EQ(box.text, "Remove the whitelist \"Work\"?");
        // Button order in a message box varies by platform, so the names are sorted before they
        // are compared.
        QStringList buttons = box.buttons;
        buttons.sort();
        EXPECT_EQ(buttons, (QStringList{"Cancel", "Remove"}));
        EXPECT_EQ(box.default_button, "Cancel");
        // With plain text, a list name that contains markup is shown as typed and not rendered.
        EXPECT_EQ(box.text_format, Qt::PlainText);
    }
    EXPECT_TRUE(store->get("Work"));
    EXPECT_TRUE(on_disk()->get("Work"));
    EXPECT_EQ(changes, 0);

    select("Work");
    {
        MessageBoxAnswerer answerer({"Remove"});
        d.remove_button->click();
        ASSERT_EQ(answerer.seen.size(), 1U);
    }
    EXPECT_FALSE(store->get("Work"));
    EXPECT_FALSE(on_disk()->get("Work"));
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(d.remove_button->isEnabled()) << "disabled again until a row is chosen";

    select("Default");
    MessageBoxAnswerer answerer;
    d.remove_button->click();
    ASSERT_EQ(answerer.seen.size(), 1U);
    EXPECT_EQ(answerer.seen.front().title, "Cannot remove");
    EXPECT_EQ(answerer.seen.front().text, "The default list cannot be removed.");
    EXPECT_EQ(answerer.seen.front().icon, QMessageBox::Warning);
    EXPECT_EQ(answerer.seen.front().buttons, (QStringList{"OK"}));
    EXPECT_TRUE(store->get("Default"));
    // Still the one change from removing "Work"; the refused removal does not report another.
    EXPECT_EQ(changes, 1);
}

TEST_F(WhitelistManagerDialogTest, GlobalAndPerCategorySubcategoriesLockEachOther)
{
    WhitelistManagerDialog& d = open();
    ModalDialogDriver driver("Edit whitelist", [](QDialog& dialog) {
        Form form{dialog};
        form.categories()->setPlainText("A, B");
        ASSERT_EQ(form.rows().size(), 2);
        EXPECT_TRUE(form.global()->isEnabled());
        EXPECT_TRUE(form.rows_area()->isEnabled());

        form.row(0)->setText("x");
        EXPECT_FALSE(form.global()->isEnabled()) << "a row value locks the global editor";
        // A lone comma between spaces splits into two blank pieces, which are dropped. The row
        // therefore counts as empty although its text is not.
        form.row(0)->setText(" , ");
        EXPECT_TRUE(form.global()->isEnabled()) << "a row without values frees it";

        form.global()->setPlainText("g");
        EXPECT_FALSE(form.rows_area()->isEnabled()) << "global values with empty rows lock the rows";
        form.global()->setPlainText("");
        EXPECT_TRUE(form.rows_area()->isEnabled());

        // A category taken out and typed again gets its values back; a row
        // that was emptied forgets them.
        form.row(0)->setText("x, y");
        form.row(1)->setText("z");
        form.categories()->setPlainText("B");
        EXPECT_EQ(form.row_labels(), QStringList{"B:"});
        // With A taken out, row 0 is now B, still holding "z". Emptying it makes B forget its
        // value, while the "x, y" typed for A is kept aside. Typing "B, A" then gives B an empty
        // row and A its old text, in the typed order.
        form.row(0)->setText("");
        form.categories()->setPlainText("B, A");
        EXPECT_EQ(form.row_labels(), (QStringList{"B:", "A:"}));
        EXPECT_EQ(form.row(0)->text(), "");
        EXPECT_EQ(form.row(1)->text(), "x, y");
        form.cancel();
    });
    d.add_button->click();
    EXPECT_TRUE(driver.acted());
}

TEST_F(WhitelistManagerDialogTest, AnEntryWithBothKindsOpensWithTheRowsAndDropsTheGlobalOnes)
{
    WhitelistEntry both;
    both.categories = {"A", "B"};
    both.subcategories = {"g"};
    // "Unlisted" is not among the categories, so it gets no row, and pressing OK drops its "u"
    // together with the global "g". Only "x" under A is left to be saved.
    both.subcategories_by_category = {{"A", {"x"}}, {"Unlisted", {"u"}}};
    ASSERT_TRUE(store->set("Both", both));
    WhitelistManagerDialog& d = open();
    select("Both");
    ModalDialogDriver driver("Edit whitelist", [](QDialog& dialog) {
        Form form{dialog};
        EXPECT_EQ(form.name()->text(), "Both");
        EXPECT_EQ(form.categories()->toPlainText(), "A, B");
        EXPECT_EQ(form.global()->toPlainText(), "g");
        EXPECT_EQ(form.row_labels(), (QStringList{"A:", "B:"})) << "no row for an unlisted category";
        EXPECT_EQ(form.row(0)->text(), "x");
        EXPECT_TRUE(form.rows_area()->isEnabled());
        EXPECT_FALSE(form.global()->isEnabled());
        form.ok();
    });
    d.edit_button->click();
    ASSERT_TRUE(driver.acted());
    const auto saved = on_disk()->get("Both");
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->subcategories.empty()) << "per-category values win";
    EXPECT_EQ(saved->subcategories_by_category,
              (std::unordered_map<std::string, std::vector<std::string>>{{"A", {"x"}}}));
    EXPECT_EQ(changes, 1);
}

TEST_F(WhitelistManagerDialogTest, RefusedNamesKeepTheFormAndEveryList)
{
    add_work();
    WhitelistManagerDialog& d = open();
    // Names and content are both kept, so a refused form that altered "Work" without renaming it
    // would be noticed too.
    const auto before = std::make_pair(store->list_names(), store->get("Work"));

    struct Case {
        const char* typed;
        const char* message;
    };
    // The second and third names differ from existing ones only in case and still clash, and the
    // message quotes the stored spelling: "default" is answered with "Default". The last two clash
    // with nothing but are refused as names.
    const Case cases[] = {
        {"Documents", "A whitelist named \"Documents\" already exists."},
        // A second section the file cannot keep apart from the first.
        {"default", "A whitelist named \"Default\" already exists."},
        {"DOCUMENTS", "A whitelist named \"Documents\" already exists."},
        {"a/b", "This name cannot be used for a whitelist."},
        {"__meta__", "This name cannot be used for a whitelist."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        select("Work");
        MessageBoxAnswerer answerer;
        ModalDialogDriver driver("Edit whitelist", [&](QDialog& dialog) {
            Form form{dialog};
            form.name()->setText(c.typed);
            form.categories()->setPlainText("Changed");
            // The refusal message opens and is answered during this call, so the lines after it
            // see the form as the user gets it back.
            form.ok();
            // Still open, with what was typed.
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(form.name()->text(), c.typed);
            EXPECT_EQ(form.categories()->toPlainText(), "Changed");
            // A refused form stays open, so it has to be closed here or the click that opened it
            // would not return.
            form.cancel();
        });
        d.edit_button->click();
        ASSERT_TRUE(driver.acted());
        ASSERT_EQ(answerer.seen.size(), 1U);
        EXPECT_EQ(answerer.seen.front().text, c.message);
        EXPECT_EQ(answerer.seen.front().text_format, Qt::PlainText);
        EXPECT_EQ(std::make_pair(store->list_names(), store->get("Work")), before);
        EXPECT_EQ(on_disk()->list_names(), before.first);
    }
    EXPECT_EQ(changes, 0);

    // A free name renames: the new list is stored before the old one goes.
    select("Work");
    ModalDialogDriver rename("Edit whitelist", [](QDialog& dialog) {
        Form form{dialog};
        form.name()->setText("Job");
        form.ok();
    });
    d.edit_button->click();
    EXPECT_EQ(on_disk()->list_names(), (std::vector<std::string>{"Default", "Documents", "Job"}));
    // Only the name was changed in the form, so the content under "Job" must equal what "Work"
    // held at the start.
    EXPECT_EQ(on_disk()->get("Job"), before.second);
    EXPECT_EQ(changes, 1);

    // A new spelling of its own name is no clash.
    select("Job");
    ModalDialogDriver respell("Edit whitelist", [](QDialog& dialog) {
        Form form{dialog};
        form.name()->setText("JOB");
        form.ok();
    });
    d.edit_button->click();
    // "JOB" matches "Job" when case is ignored, so the list being edited must be left out of the
    // clash check. The old spelling must also be gone, leaving three lists and not four.
    EXPECT_EQ(on_disk()->list_names(), (std::vector<std::string>{"Default", "Documents", "JOB"}));
    EXPECT_EQ(on_disk()->get("JOB"), before.second);
    EXPECT_EQ(changes, 2);

    // The default list keeps its name.
    select("Default");
    // Starts as false, so the check below also fails if the form never opens.
    bool read_only = false;
    ModalDialogDriver keep("Edit whitelist", [&read_only](QDialog& dialog) {
        read_only = Form{dialog}.name()->isReadOnly();
        Form{dialog}.cancel();
    });
    d.edit_button->click();
    EXPECT_TRUE(read_only);
}

TEST_F(WhitelistManagerDialogTest, AFailedSaveIsReportedOnceAndNotPassedOn)
{
    WhitelistManagerDialog& d = open();
    const fs::path file = Utils::utf8_to_path(store->file_path());
    // The manager is opened first because that writes the default lists to this path. Swapping the
    // file for a folder afterwards makes just the next save fail.
    fs::remove(file);
    fs::create_directory(file);
    CapturedLog log;
    MessageBoxAnswerer answerer;
    ModalDialogDriver driver("Edit whitelist", [](QDialog& dialog) {
        Form form{dialog};
        form.name()->setText("New");
        form.categories()->setPlainText("A");
        form.ok();
    });
    // OK was pressed on a valid entry, yet the result is false: it reports whether the change was
    // saved, not which button closed the form.
    EXPECT_FALSE(d.edit_entry(QString(), WhitelistEntry{}));
    ASSERT_TRUE(driver.acted());
    ASSERT_EQ(answerer.seen.size(), 1U);
    EXPECT_EQ(answerer.seen.front().title, "Error");
    EXPECT_EQ(answerer.seen.front().text,
              QString::fromStdString("Could not save the whitelists to '" + store->file_path() + "'."));
    EXPECT_TRUE(log.has_line("error|Could not save the whitelists to '" + store->file_path() + "'."));
    EXPECT_EQ(changes, 0);
}

} // namespace
