// The Johnny.Decimal index widget: rows and statuses, search, opening a
// folder (only inside the archive) and the Markdown export.
#include "IsolatedTest.hpp"

#include "folder_structures/JohnnyDecimalArchiveIndex.hpp"
#include "ui/folder_structure/JohnnyDecimalIndexWidget.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

// Holds one widget with its child controls looked up by object name, so those names are part of
// what the tests rely on. The callback given to the widget stands in for opening a folder: it
// notes the URL in opened_ and answers with open_result_.
class JohnnyDecimalIndexWidgetTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        // The callback reads open_result_ at the moment of the click, so a test can switch to a
        // failing open after the widget is built.
        widget_ = std::make_unique<JohnnyDecimalIndexWidget>(nullptr, [this](const QUrl& url) {
            opened_.push_back(url);
            return open_result_;
        });
        tree_ = widget_->findChild<QTreeWidget*>("johnnyDecimalIndexTree");
        search_ = widget_->findChild<QLineEdit*>("johnnyDecimalIndexSearch");
        open_ = widget_->findChild<QToolButton*>("johnnyDecimalIndexOpen");
        export_ = widget_->findChild<QToolButton*>("johnnyDecimalIndexExport");
        message_ = widget_->findChild<QLabel*>("johnnyDecimalIndexMessage");
        ASSERT_TRUE(tree_ && search_ && open_ && export_ && message_);
        // The summary label has no object name, so it is found by that. If several labels had
        // none, the last one would be taken, and a second unnamed label in the widget could break
        // the summary checks.
        for (QLabel* label : widget_->findChildren<QLabel*>()) {
            if (label->objectName().isEmpty()) {
                summary_ = label;
            }
        }
        ASSERT_NE(summary_, nullptr);
    }

    // Creates the folders on disk, scans them and gives the result to the widget. The index is a
    // snapshot: what a test changes under the returned root afterwards is not seen by the rows. An
    // empty list gives an existing archive without folders, which differs from no archive at all.
    fs::path archive(const std::vector<std::string>& folders)
    {
        const fs::path root = env().make_dir("archive");
        for (const auto& folder : folders) {
            fs::create_directories(root / folder);
        }
        widget_->set_index(JohnnyDecimalArchiveIndex::build_index(root, 8, 500));
        return root;
    }

    // Rows are found by the path relative to the archive root, kept as user data of column 0. The
    // result is null when no row has exactly that path, and most callers use it without a check.
    QTreeWidgetItem* row_for(const QString& path) const
    {
        for (QTreeWidgetItemIterator it(tree_); *it != nullptr; ++it) {
            if ((*it)->data(0, Qt::UserRole).toString() == path) {
                return *it;
            }
        }
        return nullptr;
    }

    // Lists column 1 from top to bottom, each parent before its children. isHidden() tells only of
    // the item's own flag, so a child below a hidden parent would still be listed unless it is
    // hidden itself.
    QStringList visible_labels() const
    {
        QStringList labels;
        for (QTreeWidgetItemIterator it(tree_); *it != nullptr; ++it) {
            if (!(*it)->isHidden()) {
                labels << (*it)->text(1);
            }
        }
        return labels;
    }

    std::unique_ptr<JohnnyDecimalIndexWidget> widget_;
    QTreeWidget* tree_ = nullptr;
    QLineEdit* search_ = nullptr;
    QToolButton* open_ = nullptr;
    QToolButton* export_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* summary_ = nullptr;
    std::vector<QUrl> opened_;
    bool open_result_ = true;
};

TEST_F(JohnnyDecimalIndexWidgetTest, BeforeAScanAndForAnEmptyArchive)
{
    EXPECT_FALSE(open_->isEnabled());
    EXPECT_FALSE(export_->isEnabled());
    EXPECT_EQ(widget_->objectName(), "johnnyDecimalIndexWidget");
    EXPECT_EQ(search_->placeholderText(), "Search ID or name");
    EXPECT_EQ(open_->accessibleName(), "Open folder");
    EXPECT_EQ(export_->toolTip(), "Export Markdown index");
    // A default index has no archive behind it: the counts are zero, the user is asked to choose a
    // folder, and there is nothing to export.
    widget_->set_index({});
    EXPECT_EQ(tree_->topLevelItemCount(), 0);
    EXPECT_EQ(summary_->text(), "Areas: 0 | Categories: 0 | Items: 0");
    EXPECT_EQ(message_->text(), "Choose an existing archive folder.");
    EXPECT_FALSE(export_->isEnabled());

    // An archive that exists but holds no folders gets a different message, and its empty index
    // can be exported.
    archive({});
    EXPECT_EQ(message_->text(), "No matching folders.");
    EXPECT_TRUE(export_->isEnabled());
}

TEST_F(JohnnyDecimalIndexWidgetTest, RowsCarryTheStatusOfTheItemAnalysis)
{
    archive({"10-19 Finance/11 Taxes/11.01", "10-19 Finance/11 Taxes/12.01 X", "10-19 Finance/12 Bank/12.01 Y",
             "10-19 Finance/Misc", "Inbox"});
    // Counted are the area 10-19, the categories 11 and 12, and the three folders with item
    // numbers, malformed or not. Misc and Inbox have rows but add to no count.
    EXPECT_EQ(summary_->text(), "Areas: 1 | Categories: 2 | Items: 3");
    ASSERT_NE(row_for("10-19 Finance/11 Taxes/11.01"), nullptr);
    EXPECT_EQ(row_for("10-19 Finance/11 Taxes/11.01")->text(2), "Malformed item ID");
    // 12.01 lies under category 11 and occurs again under 12 Bank, so this row joins two findings
    // with "; ". The copy in the right category reports the duplicate only.
    EXPECT_EQ(row_for("10-19 Finance/11 Taxes/12.01 X")->text(2), "Item in wrong category; Duplicate item ID");
    EXPECT_EQ(row_for("10-19 Finance/12 Bank/12.01 Y")->text(2), "Duplicate item ID");
    EXPECT_EQ(row_for("10-19 Finance/Misc")->text(2), "Unrecognized folder");
    EXPECT_EQ(row_for("10-19 Finance/Misc")->text(1), "Misc");
    EXPECT_EQ(row_for("Inbox")->text(2), "Unrecognized folder");
    EXPECT_EQ(row_for("10-19 Finance")->text(0), "10-19");
    EXPECT_EQ(row_for("10-19 Finance/11 Taxes")->toolTip(1), "10-19 Finance/11 Taxes");
    EXPECT_TRUE(row_for("10-19 Finance/11 Taxes")->isExpanded());
}

TEST_F(JohnnyDecimalIndexWidgetTest, SearchKeepsAncestorsAndClearsAHiddenSelection)
{
    archive({"10-19 Finance/11 Taxes/11.01 Receipts", "10-19 Finance/12 Bank/12.01 TAX 2024",
             "10-19 Finance/12 Bank/12.02 Loans", "20-29 Travel/21 Hotels/21.01 A", "20-29 Travel/21 Hotels/21.01 B"});
    // The selected row is one that the next search hides, which is what makes the later check for
    // a cleared selection meaningful.
    tree_->setCurrentItem(row_for("10-19 Finance/12 Bank/12.02 Loans"));
    EXPECT_TRUE(open_->isEnabled());

    // Case is ignored, so "tax" finds both Taxes and TAX 2024. Finance and Bank stay as the way
    // down to a match, Receipts stays below the matching Taxes, and Loans goes.
    search_->setText("tax");
    EXPECT_EQ(visible_labels(),
              (QStringList{"Finance", "Taxes", "Receipts", "Bank", "TAX 2024"}));
    EXPECT_EQ(tree_->currentItem(), nullptr);
    EXPECT_FALSE(open_->isEnabled());
    EXPECT_EQ(message_->text(), "");

    // No folder name contains this word; it occurs in the status of the two 21.01 rows, so the
    // search covers that column too.
    search_->setText("Duplicate");
    EXPECT_EQ(visible_labels(), (QStringList{"Travel", "Hotels", "A", "B"}));
    search_->setText("nothing like it");
    EXPECT_EQ(message_->text(), "No matching folders.");
    search_->clear();
    // All rows are back: 2 areas, 3 categories and 5 items.
    EXPECT_EQ(visible_labels().size(), 10);
}

TEST_F(JohnnyDecimalIndexWidgetTest, OpeningReachesOnlyFoldersInsideTheArchive)
{
    const fs::path outside = env().make_dir("outside");
    const fs::path root = archive({"10-19 Finance/11 Taxes", "10-19 Finance/12 Gone", "10-19 Finance/13 Link"});
    // The folders are changed after the scan, so the rows still exist while one folder is gone and
    // another has become a link to a place outside the archive. Only a check at the time of
    // opening can notice either.
    fs::remove(root / "10-19 Finance" / "13 Link");
    fs::create_directory_symlink(outside, root / "10-19 Finance" / "13 Link");
    fs::remove(root / "10-19 Finance" / "12 Gone");

    tree_->setCurrentItem(row_for("10-19 Finance/11 Taxes"));
    open_->click();
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0], QUrl::fromLocalFile(QString::fromStdString(
                              fs::canonical(root / "10-19 Finance" / "11 Taxes").string())));
    EXPECT_EQ(message_->text(), "");

    // The opener is still called and only its answer is false, so this click adds the second entry
    // to opened_.
    open_result_ = false;
    open_->click();
    EXPECT_EQ(message_->text(), "Could not open the selected folder.");

    // Both paths must be refused before the opener is reached, which the unchanged count of 2
    // after the loop confirms.
    for (const char* path : {"10-19 Finance/12 Gone", "10-19 Finance/13 Link"}) {
        tree_->setCurrentItem(row_for(path));
        open_->click();
        EXPECT_EQ(message_->text(), "Folder is unavailable or outside the archive. Refresh the index.") << path;
    }
    EXPECT_EQ(opened_.size(), 2u);
}

TEST_F(JohnnyDecimalIndexWidgetTest, ExportWritesTheMarkdownOutline)
{
    archive({"10-19 Finance/11 Taxes"});
    const fs::path out = env().make_dir("out") / "archive-index.md";
    widget_->set_save_chooser([&](QWidget*) { return QString::fromStdString(out.string()); });
    export_->click();
    EXPECT_EQ(message_->text(), "Index exported.");
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    // Only the beginning is compared, because the link goes on with the path of this run's
    // temporary directory.
    EXPECT_TRUE(text.str().starts_with("# Johnny.Decimal archive index\n\n- [10-19 Finance](<file://"));

    // The directory "no" does not exist, so the file cannot be written.
    widget_->set_save_chooser([&](QWidget*) { return QString::fromStdString((out.parent_path() / "no" / "x.md").string()); });
    export_->click();
    EXPECT_TRUE(message_->text().startsWith("Could not save the index: ")) << message_->text().toStdString();
    // The message must be longer than its fixed beginning, that is, some reason has to follow it.
    EXPECT_GT(message_->text().size(), QString("Could not save the index: ").size());

    // An empty path means that the choice was cancelled. The label is cleared first because the
    // text of the failed export is still in it; cancelling must not write a new one.
    widget_->set_save_chooser([](QWidget*) { return QString(); });
    message_->clear();
    export_->click();
    EXPECT_EQ(message_->text(), "");
}

} // namespace
