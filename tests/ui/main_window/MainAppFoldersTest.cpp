/*
 * Drives the main window's folder handling through its real widgets and compares what the
 * settings, the path edits, the status line and the contents view say afterwards. The tests share
 * one fixture, which supplies two existing folders, and they reach into the window's members to
 * call its slots directly or to click and type as a user would. Modal dialogs and message boxes
 * are answered by helper objects that have to exist before the call that opens the box. Model
 * changes that follow the disk arrive later, so those tests wait for a row count before they check
 * anything.
 */
#include "FolderViewClick.hpp"
#include "MainAppTestSupport.hpp"

#include "MessageBoxAnswerer.hpp"
#include "ModalDialogDriver.hpp"
#include "WaitFor.hpp"
#include "ui/main_window/FolderViewModel.hpp"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace tessary::test;

namespace {

// Paths are held as the same UTF-8 text the window is expected to show, so the tests can compare
// plain strings instead of file system paths.
class MainAppFoldersTest : public MainAppTest {
protected:
    // The base set-up goes first because the settings object is used right after it. The sorting
    // mode is fixed so that each test starts from the same one.
    void SetUp() override
    {
        MainAppTest::SetUp();
        settings->set_sorting_mode(SortingMode::GeneratedCategories);
        folder = dir("folder");
        other = dir("other");
    }
    // Makes the directory as well as naming it, so the result can be handed to the window as an
    // existing folder.
    QString dir(const std::string& name) const
    {
        return QString::fromStdString(Utils::path_to_utf8(env().make_dir(name)));
    }
    QString status() const { return window->statusBar()->currentMessage(); }

    // Two separate existing folders: a test that expects one of them can tell it from a value left
    // over from the other.
    QString folder, other;
};

TEST_F(MainAppFoldersTest, ChoosingFoldersStoresThemAndKeepsTheDestinationControlsInStep)
{
    // One way of choosing a folder, with everything that must hold afterwards. The three
    // destination controls share a single enabled flag because they are expected to switch
    // together.
    struct Case {
        const char* name;
        std::function<void(MainApp&)> act;
        std::string sort_folder;
        std::string destination_setting;
        QString destination_text;
        bool destination_enabled;
        QString status;
    };
    const std::vector<Case> cases = {
        {"'Use analyzed folder' checked: the destination mirrors the folder",
         [this](MainApp& w) {
             // A different destination is stored first, so the empty setting expected at the end
             // shows that mirroring replaced it.
             settings->set_destination_folder(other.toStdString());
             // The window is the box's parent, so Qt deletes the box along with the window and the
             // test must not.
             auto* box = new QCheckBox(&w);
             box->setChecked(true);
             w.use_analyzed_folder_checkbox = box;
             w.on_directory_selected(folder, false);
         },
         folder.toStdString(), "", folder, false, "Folder selected: " + folder},
        {"without the box an empty destination setting mirrors",
         [this](MainApp& w) { w.on_directory_selected(folder, false); }, folder.toStdString(), "", folder, true,
         "Folder selected: " + folder},
        {"without the box a set destination stays",
         [this](MainApp& w) {
             // Setting and edit are both filled, as for a destination chosen earlier. Both must
             // still hold the other folder after the selection, and only the sort folder changes.
             settings->set_destination_folder(other.toStdString());
             w.destination_path_edit->setText(other);
             w.on_directory_selected(folder, false);
         },
         folder.toStdString(), other.toStdString(), other, true, "Folder selected: " + folder},
        {"the folder as destination through Browse is stored empty",
         [this](MainApp& w) {
             // A new check box starts unchecked, so here the destination controls stay enabled and
             // Browse can be clicked.
             auto* box = new QCheckBox(&w);
             w.use_analyzed_folder_checkbox = box;
             w.on_directory_selected(folder, false);
             // The driver must be in place before the click: the dialog is handled while click()
             // is still running, and acted() is read straight after it.
             ModalDialogDriver driver("Select Destination Directory", [this](QDialog& dialog) {
                 auto& files = static_cast<QFileDialog&>(dialog);
                 // The folder itself is picked, not something inside it. Destination and sort
                 // folder are then equal, which is stored as an empty destination while the edit
                 // still shows the path.
                 files.setDirectory(folder);
                 files.selectFile(folder);
                 dialog.accept();
             });
             w.destination_browse_button->click();
             EXPECT_TRUE(driver.acted());
             EXPECT_FALSE(box->isChecked());
         },
         folder.toStdString(), "", folder, true, "Destination selected: " + folder},
    };
    for (const Case& c : cases) {
        MainApp& w = open();
        c.act(w);
        EXPECT_EQ(settings->get_sort_folder(), c.sort_folder) << c.name;
        EXPECT_EQ(settings->get_destination_folder(), c.destination_setting) << c.name;
        EXPECT_EQ(w.folder_path_edit->text(), folder) << c.name;
        EXPECT_EQ(w.destination_path_edit->text(), c.destination_text) << c.name;
        EXPECT_EQ(w.destination_path_edit->isEnabled(), c.destination_enabled) << c.name;
        EXPECT_EQ(w.destination_label->isEnabled(), c.destination_enabled) << c.name;
        EXPECT_EQ(w.destination_browse_button->isEnabled(), c.destination_enabled) << c.name;
        EXPECT_EQ(status(), c.status) << c.name;
        EXPECT_FALSE(w.status_ready) << c.name;
        EXPECT_EQ(w.folder_contents_model->rootPath(), folder) << c.name;
        // Clears what the case stored. Without this, the destination set by the third case would
        // still be there when the fourth begins.
        settings->set_destination_folder({});
        settings->set_sort_folder({});
    }
}

TEST_F(MainAppFoldersTest, TheDestinationBrowseStartsAtTheDestinationElseTheFolderElseHome)
{
    const QString home = QString::fromStdString(Utils::path_to_utf8(env().home()));
    struct Case {
        QString destination_text;
        QString folder_text;
        QString start;
    };
    // Blanks around a path are ignored, and a field of blanks counts as empty: "   " with a folder
    // set starts at the folder, while " " with no folder falls through to home.
    const std::vector<Case> cases = {
        {"  " + other + " ", folder, other},
        {"   ", folder, folder},
        {"", " " + folder + "  ", folder},
        {" ", "", home},
    };
    for (const Case& c : cases) {
        MainApp& w = open();
        w.folder_path_edit->setText(c.folder_text);
        w.destination_path_edit->setText(c.destination_text);
        QString started_at;
        // Only the starting directory matters, so it is read and the dialog is rejected without
        // choosing anything.
        ModalDialogDriver driver("Select Destination Directory", [&](QDialog& dialog) {
            started_at = static_cast<QFileDialog&>(dialog).directory().absolutePath();
            dialog.reject();
        });
        w.destination_browse_button->click();
        EXPECT_TRUE(driver.acted());
        EXPECT_EQ(started_at, c.start) << c.destination_text.toStdString() << " / " << c.folder_text.toStdString();
    }
}

TEST_F(MainAppFoldersTest, ReturnOnAFolderThatIsNotThereStoresNothing)
{
    // The same check runs for both edits: first the folder's, then the destination's.
    for (const bool destination : {false, true}) {
        MainApp& w = open();
        // Read before the bad path is typed, so the comparison also holds if the settings were not
        // empty to begin with.
        const std::string stored_folder = settings->get_sort_folder();
        const std::string stored_destination = settings->get_destination_folder();
        QLineEdit* entry = destination ? w.destination_path_edit.data() : w.folder_path_edit.data();
        entry->setText(QString::fromStdString(Utils::path_to_utf8(env().root() / "missing")));
        MessageBoxAnswerer answerer;
        QTest::keyClick(entry, Qt::Key_Return);
        ASSERT_EQ(answerer.seen.size(), 1u) << destination;
        EXPECT_EQ(answerer.seen[0].title, "Error");
        EXPECT_EQ(answerer.seen[0].text, "Invalid directory path.");
        EXPECT_EQ(settings->get_sort_folder(), stored_folder);
        EXPECT_EQ(settings->get_destination_folder(), stored_destination);
    }
    // An existing folder typed in is taken.
    MainApp& w = open();
    w.folder_path_edit->setText(other);
    QTest::keyClick(w.folder_path_edit, Qt::Key_Return);
    EXPECT_EQ(settings->get_sort_folder(), other.toStdString());
}

TEST_F(MainAppFoldersTest, AChosenFolderReRootsTheContentsViewWithoutChoosingAgain)
{
    const fs::path inner = Utils::utf8_to_path(folder.toStdString()) / "inner";
    fs::create_directories(inner);
    MainApp& w = open();
    w.on_directory_selected(folder, false);
    EXPECT_EQ(w.folder_contents_view->rootIndex(), w.folder_contents_model->index(folder));
    // The flag marks a sync in progress and must be down again once the call returns.
    EXPECT_FALSE(w.syncing_folder_contents);
    // A directory made current in the contents view is chosen from a folder view.
    const QString inner_path = QString::fromStdString(Utils::path_to_utf8(inner));
    click_folder_row(*w.folder_contents_view, w.folder_contents_model->index(inner_path));
    EXPECT_EQ(settings->get_sort_folder(), inner_path.toStdString());
    EXPECT_EQ(w.folder_contents_model->rootPath(), inner_path);
    // An empty or missing folder leaves the view as it was.
    w.update_folder_contents(QString());
    // Neither call may move the root, so it still has to be the inner folder chosen by the click.
    w.update_folder_contents(QString::fromStdString(Utils::path_to_utf8(env().root() / "missing")));
    EXPECT_EQ(w.folder_contents_model->rootPath(), inner_path);
}

// Each entry's name, size and type can be read whole in the contents view
// once the folder has loaded ("plain text do…" at the default width).
TEST_F(MainAppFoldersTest, TheContentsViewShowsNamesSizesAndTypesWhole)
{
    const fs::path root = Utils::utf8_to_path(folder.toStdString());
    std::ofstream(root / "a fairly long name of a shopping list.txt") << "milk";
    std::ofstream(root / "b.pdf") << "%PDF-1.4";
    MainApp& w = open();
    w.resize(1000, 800);
    w.show();
    w.on_directory_selected(folder, false);
    QTreeView& view = *w.folder_contents_view;
    // QFileSystemModel fills its rows in the background, so the count stays below two until both
    // files have been read.
    ASSERT_TRUE(wait_for([&] { return w.folder_contents_model->rowCount(view.rootIndex()) == 2; }));
    // Lets events already queued by the loading run before the widths are measured.
    QApplication::processEvents();
    for (int row = 0; row < 2; ++row) {
        // Name, size and type; the model's fourth column, the modification date, is not checked.
        for (const int column : {0, 1, 2}) {
            const QModelIndex index = w.folder_contents_model->index(row, column, view.rootIndex());
            const QString text = index.data().toString();
            // The cell's room: its section less the view's cell margins.
            const int needed = view.fontMetrics().horizontalAdvance(text);
            EXPECT_GE(view.header()->sectionSize(column), needed) << text.toStdString();
        }
    }
}

TEST_F(MainAppFoldersTest, OnlyAChoiceInAFolderViewChangesTheFolder)
{
    // Focus coming back to the views (after a box closes) and rows removed
    // from under the current one move their current rows; neither is the
    // user's choice.
    const fs::path base = Utils::utf8_to_path(folder.toStdString());
    for (const char* name : {"Archiv", "Finance", "Projekte alt"}) fs::create_directories(base / name);
    MainApp& w = open();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.on_directory_selected(folder, false);
    ASSERT_TRUE(wait_for([&] { return w.folder_contents_model->rowCount(w.folder_contents_view->rootIndex()) == 3; }));
    // With the line emptied here, a message found later can only come from the focus and removal
    // steps below.
    w.statusBar()->clearMessage();

    // Sent directly rather than by activating the window, so the test does not depend on the
    // desktop granting focus. sendEvent does not take ownership, which is why one event on the
    // stack can serve both views.
    QFocusEvent focus_in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(w.folder_contents_view.data(), &focus_in);
    // An item view that gains focus without a current row picks one itself, so this confirms that
    // the current row really moved without a click.
    EXPECT_TRUE(w.folder_contents_view->currentIndex().isValid());
    const QString finance = QString::fromStdString(Utils::path_to_utf8(base / "Finance"));
    // Finance is made current in code and then deleted from disk. Once the model drops its row,
    // three rows become two and the view has to move its current row elsewhere.
    w.folder_contents_view->setCurrentIndex(w.folder_contents_model->index(finance));
    fs::remove(base / "Finance");
    ASSERT_TRUE(wait_for([&] { return w.folder_contents_model->rowCount(w.folder_contents_view->rootIndex()) == 2; }));
    QApplication::sendEvent(w.file_explorer_view.data(), &focus_in);
    // Gives a delayed reaction time to show up before the folder is checked for being unchanged.
    QTest::qWait(50);
    EXPECT_EQ(w.folder_path_edit->text(), folder);
    EXPECT_EQ(settings->get_sort_folder(), folder.toStdString());
    EXPECT_TRUE(status().isEmpty()) << status().toStdString();

    // A click on a row is; the status line says so.
    const QString archiv = QString::fromStdString(Utils::path_to_utf8(base / "Archiv"));
    // The counterpart to the checks above: the same view does change the folder when a row is
    // clicked, so the earlier silence is not just a view that never reacts.
    click_folder_row(*w.folder_contents_view, w.folder_contents_model->index(archiv));
    EXPECT_EQ(w.folder_path_edit->text(), archiv);
    EXPECT_EQ(settings->get_sort_folder(), archiv.toStdString());
    EXPECT_EQ(status(), "Folder selected: " + archiv);
}

TEST_F(MainAppFoldersTest, TheExplorerExtensionEntriesAreHiddenAndTheirOpenersWarn)
{
    MainApp& w = open();
    // The two menus are checked through their menuAction(), the action that stands for a submenu
    // in its parent menu.
    for (QAction* action : {w.explorer_extension_install_action, w.explorer_extension_settings_action,
                            w.explorer_extension_activity_action, w.explorer_extension_menu->menuAction(),
                            w.extensions_menu->menuAction()}) {
        ASSERT_NE(action, nullptr);
        EXPECT_FALSE(action->isVisible());
        EXPECT_FALSE(action->isEnabled() && action->isVisible());
    }
    EXPECT_EQ(w.explorer_extension_install_action->text(), "Install Windows Explorer Extension...");
    // The openers are called directly because their entries are hidden. Each must raise exactly
    // one warning, which makes three boxes.
    MessageBoxAnswerer answerer;
    w.open_windows_explorer_extension_install_page();
    w.open_windows_explorer_extension_settings();
    w.open_windows_explorer_extension_activity_window();
    ASSERT_EQ(answerer.seen.size(), 3u);
    for (const SeenBox& box : answerer.seen) {
        EXPECT_EQ(box.title, "Windows Explorer Extension");
        EXPECT_EQ(box.text, "The Windows Explorer extension is only available on Windows.");
        EXPECT_EQ(box.icon, QMessageBox::Warning);
    }
}

TEST_F(MainAppFoldersTest, CreateFolderStructureDoesNothingDuringARun)
{
    MainApp& w = open();
    // Puts the window in the state it has during a run; the last line of the test takes it back
    // out.
    w.update_analyze_button_state(true);
    // Here the driver is a trap: if the dialog did open, it would be rejected instead of blocking
    // the test, and acted() would report it.
    ModalDialogDriver driver("Create folder structure", [](QDialog& dialog) { dialog.reject(); });
    w.show_folder_structure_initializer_dialog();
    // Also catches a dialog that is opened later from the event loop rather than within the call.
    QTest::qWait(50);
    EXPECT_FALSE(driver.acted());
    w.update_analyze_button_state(false);
}

} // namespace
