#include "FolderViewClick.hpp"
#include "MainAppTestSupport.hpp"

#include "QtWarnings.hpp"
#include "WaitFor.hpp"
#include "ui/main_window/FolderViewModel.hpp"
#include "ui/widgets/BatchActivity.hpp"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTreeView>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace tessary::test;

namespace {

class MainAppFileExplorerTest : public MainAppTest {
protected:
    void SetUp() override
    {
        MainAppTest::SetUp();
        settings->set_sorting_mode(SortingMode::GeneratedCategories);
        settings->set_show_file_explorer(true);
        fs::create_directories(env().home() / "Documents" / "Letters");
        std::ofstream(env().home() / "notes.txt") << "notes";
    }
    QString home_path(const std::string& relative = {}) const
    {
        return QString::fromStdString(Utils::path_to_utf8(relative.empty() ? env().home() : env().home() / relative));
    }
    // The window on screen (a dock counts as visible only then), with the
    // home folder's listing loaded into the tree.
    MainApp& open_shown()
    {
        MainApp& w = open();
        stored = settings->get_sort_folder();
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        wait_for([&] { return w.file_explorer_model->rowCount(w.file_explorer_model->index(home_path())) >= 2; });
        return w;
    }
    void make_current(MainApp& w, const QString& path)
    {
        click_folder_row(*w.file_explorer_view, w.file_explorer_model->index(path));
    }
    QString status() const { return window->statusBar()->currentMessage(); }

    // The sort folder setting as the window was opened with it.
    std::string stored;
};

TEST_F(MainAppFileExplorerTest, TheDockShowsTheFileSystemWithHomeCurrent)
{
    MainApp& w = open_shown();
    ASSERT_NE(w.file_explorer_dock, nullptr);
    EXPECT_EQ(w.file_explorer_dock->windowTitle(), "File Explorer");
    EXPECT_EQ(w.dockWidgetArea(w.file_explorer_dock), Qt::LeftDockWidgetArea);
    EXPECT_EQ(w.file_explorer_dock->widget(), w.file_explorer_view.data());
    EXPECT_EQ(w.file_explorer_view->objectName(), "tsryFileExplorerView");
    EXPECT_EQ(w.file_explorer_model->rootPath(), QDir::rootPath());
    EXPECT_FALSE(w.file_explorer_view->isHeaderHidden());
    EXPECT_FALSE(w.file_explorer_view->isColumnHidden(0));
    for (int column = 1; column <= 3; ++column) EXPECT_TRUE(w.file_explorer_view->isColumnHidden(column)) << column;

    const QModelIndex home = w.file_explorer_model->index(home_path());
    EXPECT_EQ(w.file_explorer_view->currentIndex(), home);
    EXPECT_TRUE(w.file_explorer_view->isExpanded(home));
    EXPECT_TRUE(w.file_explorer_view->isExpanded(home.parent()));
    // Its parents' rows load in the background; it stays in view as they do.
    EXPECT_TRUE(wait_for([&] {
        return w.file_explorer_view->viewport()->rect().intersects(w.file_explorer_view->visualRect(home));
    }));
    // Focusing chose nothing: the folder is the restored one, not a selection.
    EXPECT_EQ(w.folder_path_edit->text(), home_path());
    EXPECT_EQ(settings->get_sort_folder(), stored);
    EXPECT_FALSE(status().startsWith("Folder selected"));
    EXPECT_EQ(w.results_stack->currentIndex(), w.folder_contents_page);
}

TEST_F(MainAppFileExplorerTest, ASelectedFolderBecomesTheAnalysedFolder)
{
    MainApp& w = open_shown();
    // A file does nothing.
    make_current(w, home_path("notes.txt"));
    EXPECT_EQ(w.folder_path_edit->text(), home_path());
    EXPECT_EQ(settings->get_sort_folder(), stored);

    // The folder already in the entry only refreshes the contents view.
    w.folder_contents_model->setRootPath(QDir::rootPath());
    make_current(w, home_path());
    EXPECT_EQ(w.folder_contents_model->rootPath(), home_path());
    EXPECT_EQ(settings->get_sort_folder(), stored);
    EXPECT_FALSE(status().startsWith("Folder selected"));

    // Another folder is chosen from a folder view: no re-focus, which would
    // expand it.
    const QString documents = home_path("Documents");
    make_current(w, documents);
    EXPECT_EQ(w.folder_path_edit->text(), documents);
    EXPECT_EQ(settings->get_sort_folder(), documents.toStdString());
    EXPECT_EQ(status(), "Folder selected: " + documents);
    EXPECT_EQ(w.folder_contents_model->rootPath(), documents);
    EXPECT_FALSE(w.file_explorer_view->isExpanded(w.file_explorer_model->index(documents)));

    // A folder chosen elsewhere is focused in the tree without being chosen again.
    const QString letters = home_path("Documents/Letters");
    w.on_directory_selected(letters, false);
    EXPECT_EQ(w.file_explorer_view->currentIndex(), w.file_explorer_model->index(letters));
    EXPECT_TRUE(w.file_explorer_view->isExpanded(w.file_explorer_model->index(letters)));
    EXPECT_FALSE(w.syncing_file_explorer);

    // An unknown path is not focused.
    w.focus_file_explorer_on_path(QString::fromStdString(Utils::path_to_utf8(env().root() / "not-there")));
    EXPECT_EQ(w.file_explorer_view->currentIndex(), w.file_explorer_model->index(letters));
}

TEST_F(MainAppFileExplorerTest, HidingTheDockShowsTheResultsAndShowingItTheFolder)
{
    MainApp& w = open_shown();
    const QString documents = home_path("Documents");
    w.folder_path_edit->setText(documents);
    w.file_explorer_action->setChecked(false);
    EXPECT_FALSE(w.file_explorer_dock->isVisible());
    EXPECT_EQ(w.results_stack->currentIndex(), w.categorized_results_page);
    EXPECT_FALSE(settings->get_show_file_explorer());

    w.file_explorer_action->setChecked(true);
    ASSERT_TRUE(wait_for([&] { return w.file_explorer_dock->isVisible(); }));
    EXPECT_EQ(w.results_stack->currentIndex(), w.folder_contents_page);
    EXPECT_EQ(w.folder_contents_model->rootPath(), documents);
    EXPECT_EQ(w.folder_contents_view->rootIndex(), w.folder_contents_model->index(documents));

    // Without a page the stack keeps the one it shows.
    w.folder_contents_page = -1;
    w.update_results_view_mode();
    EXPECT_EQ(w.results_stack->currentIndex(), 1);
}

TEST_F(MainAppFileExplorerTest, AHiddenExplorerAtStartLeavesTheResultsShown)
{
    settings->set_show_file_explorer(false);
    MainApp& w = open_shown();
    EXPECT_FALSE(w.file_explorer_dock->isVisible());
    EXPECT_FALSE(w.file_explorer_action->isChecked());
    EXPECT_EQ(w.results_stack->currentIndex(), w.categorized_results_page);
}

// Names wider than the dock widen the name column, which then scrolls
// sideways, rather than being cut at the dock's edge.
TEST_F(MainAppFileExplorerTest, ALongNameWidensTheColumnInsteadOfBeingCut)
{
    const std::string name = "file_000003_recorded_at_the_long_rehearsal_in_the_old_church_hall.mp3";
    fs::create_directories(env().home() / "Music");
    for (int i = 0; i < 5; ++i) std::ofstream(env().home() / "Music" / (std::to_string(i) + name)) << i;
    MainApp& w = open_shown();
    w.resize(900, 500);
    const QString music = home_path("Music");
    w.on_directory_selected(music, false);
    ASSERT_TRUE(wait_for([&] { return w.file_explorer_model->rowCount(w.file_explorer_model->index(music)) == 5; }));
    QTreeView& view = *w.file_explorer_view;
    const QModelIndex file = w.file_explorer_model->index(home_path("Music/0" + name));
    view.scrollTo(file);
    QCoreApplication::processEvents();
    ASSERT_LT(view.viewport()->width(), view.fontMetrics().horizontalAdvance(QString::fromStdString(name)));
    EXPECT_TRUE(wait_for([&] { return view.visualRect(file).width() >= view.sizeHintForIndex(file).width(); }))
        << view.visualRect(file).width() << " < " << view.sizeHintForIndex(file).width();
}

// A batch that moved files has the tree read the disk afresh once it has
// ended: the chosen folder is still current and in view, not its parent's
// listing around it.
TEST_F(MainAppFileExplorerTest, TheChosenFolderStaysInViewOnceABatchHasMovedFiles)
{
    for (int i = 0; i < 80; ++i) fs::create_directories(env().home() / ("folder" + std::to_string(100 + i)));
    const QString chosen = home_path("folder170");
    for (int i = 0; i < 30; ++i) std::ofstream(env().home() / "folder170" / ("file" + std::to_string(i) + ".txt")) << i;
    MainApp& w = open_shown();
    w.resize(900, 500);
    // Its row from top to bottom and the start of its name: the column
    // fitted to longer names elsewhere in the tree may reach beyond the view.
    const auto in_view = [&] {
        const QModelIndex index = w.file_explorer_model->index(chosen);
        const QRect row = w.file_explorer_view->visualRect(index);
        const QRect view = w.file_explorer_view->viewport()->rect();
        return index.isValid() && w.file_explorer_view->currentIndex() == index && row.top() >= view.top() &&
               row.bottom() <= view.bottom() && view.contains(row.topLeft());
    };
    const auto listed = [&] { return w.file_explorer_model->rowCount(w.file_explorer_model->index(chosen)) == 30 &&
                                     w.file_explorer_model->rowCount(w.file_explorer_model->index(home_path())) >= 82; };
    w.on_directory_selected(chosen, false);
    ASSERT_TRUE(wait_for(listed));
    QTest::qWait(300);
    ASSERT_TRUE(in_view());
    { const BatchActivity::Scope moving(true); }
    ASSERT_TRUE(wait_for(listed));
    QTest::qWait(300);
    EXPECT_TRUE(in_view()) << w.file_explorer_view->visualRect(w.file_explorer_model->index(chosen)).y() << " of "
                           << w.file_explorer_view->viewport()->height();
}

// Both views read the disk afresh after a batch with a row chosen in each:
// no index of the model they showed reaches the one that takes its place.
TEST_F(MainAppFileExplorerTest, ABatchThatMovedFilesLeavesNoIndexOfTheOldModels)
{
    std::ofstream(env().home() / "Documents" / "letter.txt") << "letter";
    MainApp& w = open_shown();
    make_current(w, home_path("Documents"));
    const QString letter = home_path("Documents/letter.txt");
    ASSERT_TRUE(wait_for([&] { return w.folder_contents_model->index(letter).isValid(); }));
    click_folder_row(*w.folder_contents_view, w.folder_contents_model->index(letter));
    ASSERT_TRUE(w.folder_contents_view->selectionModel()->hasSelection());
    ASSERT_TRUE(w.file_explorer_view->selectionModel()->hasSelection());

    const QtWarnings warnings;
    { const BatchActivity::Scope moving(true); }
    ASSERT_TRUE(wait_for([&] { return w.file_explorer_model->rowCount(w.file_explorer_model->index(home_path())) >= 2; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(warnings.containing("wrong model").isEmpty()) << warnings.containing("wrong model").join('\n').toStdString();
}

} // namespace

