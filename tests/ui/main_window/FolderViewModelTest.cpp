#include "IsolatedTest.hpp"
#include "WaitFor.hpp"
#include "ui/main_window/FolderContentsModel.hpp"
#include "ui/main_window/FolderViewModel.hpp"

#include <QDir>
#include <QFileSystemModel>
#include <QLocale>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

class FolderViewModelTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        folder = env().make_dir("listed");
        // Names sort in the interface language's order (the C locale has
        // no natural order of digits).
        saved_locale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override
    {
        QLocale::setDefault(saved_locale);
        IsolatedTest::TearDown();
    }

    void write(const std::string& name, std::size_t bytes) { std::ofstream(folder / name) << std::string(bytes, 'x'); }

    // The names under the folder in the model's order, once it shows
    // `count` of them and has put them in place.
    std::vector<std::string> names(FolderViewModel& model, int count)
    {
        const QString path = QString::fromStdString(folder.string());
        const auto listed = [&] {
            const QModelIndex root = model.index(path);
            if (model.rowCount(root) != count) return false;
            return !model.busy();
        };
        EXPECT_TRUE(wait_for(listed)) << model.rowCount(model.index(path));
        std::vector<std::string> shown;
        const QModelIndex root = model.index(path);
        for (int row = 0; row < model.rowCount(root); ++row) {
            shown.push_back(model.fileName(model.index(row, 0, root)).toStdString());
        }
        return shown;
    }

    fs::path folder;
    QLocale saved_locale;
};

// Folders first, then names by their digits' value and without regard to
// case, as the file-system model itself orders them; a header's column and
// order give other orders, names breaking ties.
TEST_F(FolderViewModelTest, ListsAFolderInTheOrderOfTheChosenColumn)
{
    fs::create_directories(folder / "zeta");
    fs::create_directories(folder / "Alpha");
    write("b10.txt", 30);
    write("b2.txt", 10);
    write("A.txt", 20);
    write("c.txt", 10);

    FolderViewModel model;
    model.setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
    model.setRootPath(QString::fromStdString(folder.string()));

    struct Case {
        int column;
        Qt::SortOrder order;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {FolderContentsModel::kColumnName, Qt::AscendingOrder, {"Alpha", "zeta", "A.txt", "b2.txt", "b10.txt", "c.txt"}},
        {FolderContentsModel::kColumnName, Qt::DescendingOrder, {"c.txt", "b10.txt", "b2.txt", "A.txt", "zeta", "Alpha"}},
        {FolderContentsModel::kColumnSize, Qt::AscendingOrder, {"Alpha", "zeta", "b2.txt", "c.txt", "A.txt", "b10.txt"}},
    };
    EXPECT_EQ(names(model, 6), cases[0].expected);
    for (const Case& c : cases) {
        model.sort(c.column, c.order);
        EXPECT_EQ(names(model, 6), c.expected) << c.column << " " << c.order;
    }
}

// Rows that come in later, after others went, still land in their place:
// a removed entry's key never stands for a new one.
TEST_F(FolderViewModelTest, EntriesThatComeAndGoKeepTheOrder)
{
    for (const char* name : {"m.txt", "n.txt", "o.txt"}) write(name, 1);
    FolderViewModel model;
    model.setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
    model.setRootPath(QString::fromStdString(folder.string()));
    ASSERT_EQ(names(model, 3), (std::vector<std::string>{"m.txt", "n.txt", "o.txt"}));

    fs::remove(folder / "n.txt");
    write("a.txt", 1);
    write("z.txt", 1);
    write("n2.txt", 1);
    EXPECT_EQ(names(model, 5), (std::vector<std::string>{"a.txt", "m.txt", "n2.txt", "o.txt", "z.txt"}));
}

// Every entry of a folder is listed, a name that is not UTF-8 too: shown
// with its undecodable byte marked, at its place among the others.
TEST_F(FolderViewModelTest, ANameThatIsNotUtf8IsListedWithItsByteMarked)
{
    write("apple.txt", 1);
    write(std::string("caf\xe9.txt"), 4);
    write("zoo.txt", 1);
    FolderViewModel model;
    model.setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
    model.setRootPath(QString::fromStdString(folder.string()));
    const std::vector<std::string> shown = names(model, 3);
    EXPECT_EQ(shown, (std::vector<std::string>{"apple.txt", "caf\xef\xbf\xbd.txt", "zoo.txt"}));
    const QModelIndex root = model.index(QString::fromStdString(folder.string()));
    EXPECT_EQ(model.size(model.index(1, 0, root)), 4);
    EXPECT_FALSE(model.isDir(model.index(1, 0, root)));
    // Qt's temporary folder cannot name it to remove it.
    fs::remove(folder / "caf\xe9.txt");
}

// A batch moved every other file away while the model held still: once it
// listens again it shows exactly those left, in order, and those that came.
TEST_F(FolderViewModelTest, AfterAHoldTheRowsAreThoseOnTheDisk)
{
    const auto name = [](int i) { return "f" + std::to_string(i) + ".txt"; };
    for (int i = 0; i < 100; ++i) write(name(i), 1);
    FolderViewModel model;
    model.setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
    model.setRootPath(QString::fromStdString(folder.string()));
    ASSERT_EQ(names(model, 100).size(), 100u);

    model.setOption(QFileSystemModel::DontWatchForChanges, true);
    std::vector<std::string> left;
    for (int i = 0; i < 100; ++i) {
        if (i % 2 == 0) {
            fs::remove(folder / name(i));
        } else {
            left.push_back(name(i));
        }
    }
    write("f50a.txt", 1);
    left.insert(std::find(left.begin(), left.end(), "f51.txt"), "f50a.txt");
    model.setOption(QFileSystemModel::DontWatchForChanges, false);
    EXPECT_EQ(names(model, 51), left);
}

// A batch moved thousands of files out of the folder: the rows that went
// leave the model a slice at a time, the window turning between the slices,
// and in the end it shows exactly the files left, in order. Both ways of
// leaving: every row at the end of the folder, and rows scattered through it
// (then every row goes and those left come back).
TEST_F(FolderViewModelTest, RowsOfFilesMovedAwayGoInSlicesWithTheWindowTurningBetween)
{
    constexpr int kFiles = 10000;
    const auto name = [](int i) { return "f" + std::to_string(100000 + i) + ".txt"; };
    struct Case {
        const char* what;
        int keep_every; // 0: none is kept
    };
    const Case cases[] = {{"every file went", 0}, {"all but every tenth went", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (int i = 0; i < kFiles; ++i) write(name(i), 1);
        FolderViewModel model;
        model.setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
        model.setRootPath(QString::fromStdString(folder.string()));
        ASSERT_EQ(names(model, kFiles).size(), static_cast<std::size_t>(kFiles));

        model.setOption(QFileSystemModel::DontWatchForChanges, true);
        std::vector<std::string> left;
        for (int i = 0; i < kFiles; ++i) {
            if (c.keep_every > 0 && i % c.keep_every == 0) {
                left.push_back(name(i));
            } else {
                fs::remove(folder / name(i));
            }
        }
        const QModelIndex root = model.index(QString::fromStdString(folder.string()));
        int turns_between = 0;
        QTimer ticker;
        ticker.setInterval(0);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const int rows = model.rowCount(root);
            if (rows > 0 && rows < kFiles && rows != static_cast<int>(left.size())) ++turns_between;
        });
        ticker.start();
        model.setOption(QFileSystemModel::DontWatchForChanges, false);
        EXPECT_EQ(names(model, static_cast<int>(left.size())), left);
        ticker.stop();
        EXPECT_GT(turns_between, 0);
    }
}

// One new file that sorts first moves every later row's place in the
// listing's order, which no view shows: only the row whose shown values
// changed is signalled, not the whole folder after it.
TEST_F(FolderViewModelTest, ANewFileSignalsOnlyTheRowsWhoseShownValuesChanged)
{
    const auto name = [](int i) { return "b" + std::to_string(100 + i) + ".txt"; };
    for (int i = 0; i < 200; ++i) write(name(i), 1);
    FolderViewModel model;
    model.setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
    model.setRootPath(QString::fromStdString(folder.string()));
    ASSERT_EQ(names(model, 200).size(), 200u);

    std::vector<std::string> signalled;
    QObject::connect(&model, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& top_left, const QModelIndex& bottom_right) {
                         for (int row = top_left.row(); row <= bottom_right.row(); ++row) {
                             signalled.push_back(model.fileName(top_left.siblingAtRow(row)).toStdString());
                         }
                     });
    write(name(50), 7);
    write("a.txt", 1);
    const QModelIndex root = model.index(QString::fromStdString(folder.string()));
    ASSERT_TRUE(wait_for([&] { return model.rowCount(root) == 201 && !model.busy(); }));
    ASSERT_TRUE(wait_for([&] { return model.size(model.index(QString::fromStdString((folder / name(50)).string()))) == 7; }));
    EXPECT_EQ(signalled, (std::vector<std::string>{name(50)}));
}

} // namespace
