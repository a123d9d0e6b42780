/*
 * Builds the review dialog in throwaway folders and checks what its table, check boxes and buttons
 * show for given entries. The fixture supplies an input and an output folder, make_dialog builds a
 * dialog whose undo folder lies beside them, and most tests hand entries to load_and_inspect with
 * a callback that asserts on the filled table. The tests read the dialog's members and item roles
 * directly, so a change of column, role or text shows up here. Icon themes and translators belong
 * to the whole process, so a test that sets one also takes it away again. The last tests close a
 * long review and watch its rows and moves being let go in slices while events still run.
 */
#include "ui/review/CategorizationDialog.hpp"

#include "IsolatedTest.hpp"
#include "ReviewDialogFixtures.hpp"
#include "storage/LocalFsProvider.hpp"
#include "ui/review/ReviewTableIcons.hpp"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStandardItem>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

namespace fs = std::filesystem;
using Dialog = CategorizationDialog;
using tessary::test::cell;
using tessary::test::entry;
using tessary::test::load_and_inspect;
using tessary::test::role;
using tessary::test::row_of;
using tessary::test::touch;
using tessary::test::tree_entry;

// Two icons can show the same picture and still be different objects, so the tests compare pixels.
// Both sides are brought to one size and one pixel format first, because images of different
// formats can compare unequal even when they look alike.
QImage image_of(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Marks every text of one context, so a test sees which texts were re-set.
class MarkingTranslator : public QTranslator {
public:
    // The context is kept as a std::string, so the comparison in translate is by content and not
    // by pointer address.
    explicit MarkingTranslator(const char* context) : context_(context) {}
    // A translator with no loaded file counts as empty, and Qt sends no language change when an
    // empty one is installed. Without this override the dialog would never be told to set its
    // texts again.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string means "no translation here", so Qt falls back to the source text. In the
        // chosen context "File" becomes "[x] File"; a text of another context stays as it was.
        if (context == nullptr || context_ != context) return {};
        return QStringLiteral("[x] ") + QString::fromUtf8(source);
    }

private:
    std::string context_;
};

// Delivers a language change fully before the test reads any text. The application passes the
// change on to its windows as posted events, so the first call lets it spread, the second delivers
// LanguageChange events still queued for any receiver, and the third runs whatever the handlers
// queued in turn.
void process_language_change()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
}

// Gives each test its own pair of folders. Many tests name files that are not on disk; a test
// creates a file or folder where its presence matters, as for icons and name clashes.
class CategorizationDialogTest : public tessary::test::IsolatedTest {
protected:
    void SetUp() override
    {
        // The base class goes first, since the folders below are made under the root of its
        // environment.
        IsolatedTest::SetUp();
        in = env().root() / "in";
        out = env().root() / "out";
        fs::create_directories(in);
        fs::create_directories(out);
    }

    // The returned pointer is the owner of the dialog, so resetting it ends the dialog at that
    // point. The provider test and the release test rely on this kind of ownership to choose the
    // moment.
    std::unique_ptr<Dialog> make_dialog(bool subcategories = true)
    {
        return std::make_unique<Dialog>(nullptr, subcategories, (env().root() / "undo").string(),
                                        CategoryLanguage::English);
    }

    // The entries are said to lie in this folder; a file renamed without moving keeps it as its
    // destination folder.
    fs::path in;
    // Passed to the dialog as the base folder, under which the category, subcategory or target
    // folder of an entry is appended.
    fs::path out;
};

} // namespace

// Runs once for each value of the constructor's flag. The flag shows in two places, the
// Subcategory column and the subfolder box; everything else must come out the same both times.
TEST_F(CategorizationDialogTest, AFreshDialogShowsItsEmptyTableAndControls)
{
    for (const bool subcategories : {true, false}) {
        SCOPED_TRACE(subcategories);
        auto dialog = make_dialog(subcategories);
        EXPECT_EQ(dialog->windowTitle(), "Review and Confirm");
        const QStringList headers{"Process", "File",   "Type",   "Suggested filename", "Category",
                                  "Subcategory", "Target folder", "Status", "Destination"};
        // A fatal check, because the loop below asks the model for one header per expected name.
        // Going on with a different count would only add a string of follow-up failures.
        ASSERT_EQ(dialog->model->columnCount(), headers.size());
        for (int column = 0; column < headers.size(); ++column) {
            EXPECT_EQ(dialog->model->headerData(column, Qt::Horizontal).toString(), headers[column]);
        }
        EXPECT_EQ(dialog->model->rowCount(), 0);
        // Select all starts checked even though there is nothing to select, while the preview
        // button stays off until rows are loaded.
        EXPECT_TRUE(dialog->select_all_checkbox->isChecked());
        EXPECT_FALSE(dialog->preview_button->isEnabled());
        EXPECT_TRUE(dialog->undo_button->isHidden());
        EXPECT_FALSE(dialog->undo_button->isEnabled());
        EXPECT_TRUE(dialog->close_button->isHidden());
        EXPECT_FALSE(dialog->confirm_button->isHidden());
        EXPECT_FALSE(dialog->continue_later_button->isHidden());
        EXPECT_FALSE(dialog->rename_images_only_checkbox->isEnabled());
        EXPECT_FALSE(dialog->rename_documents_only_checkbox->isEnabled());
        // Suggested names and target folders are optional columns: the first appears when an entry
        // brings a suggestion, the second in folder tree mode.
        EXPECT_TRUE(dialog->table_view->isColumnHidden(Dialog::kColumnSuggestedName));
        EXPECT_TRUE(dialog->table_view->isColumnHidden(Dialog::kColumnTargetFolder));
        EXPECT_EQ(dialog->table_view->isColumnHidden(Dialog::kColumnSubcategory), !subcategories);
        EXPECT_FALSE(dialog->table_view->isColumnHidden(Dialog::kColumnType));
        EXPECT_FALSE(dialog->table_view->isColumnHidden(Dialog::kColumnDestination));
        EXPECT_EQ(dialog->create_subfolders_checkbox->isChecked(), subcategories);

        const auto flags = static_cast<unsigned>(dialog->windowFlags());
        // Every bit of the first mask must be set and, on the next line, every bit of the second
        // must be clear. Bits outside both masks are left open.
        EXPECT_EQ(flags & 0xE001u, 0xE001u);
        EXPECT_EQ(flags & 0x1FEu, 0u);
        // Stops here if there is no screen, since the next check reads the screen's height through
        // this pointer.
        ASSERT_NE(dialog->screen(), nullptr);
        // The cast cuts the fraction off: an available height of 1055 gives 949.5 and so a limit
        // of 949. The dialog has to round the same way.
        EXPECT_EQ(dialog->maximumHeight(),
                  static_cast<int>(dialog->screen()->availableGeometry().height() * 0.9));
        // The height limit above also caps this size, so 720 is reached only on a screen with at
        // least 800 available pixels of height, as 800 * 0.9 is 720.
        EXPECT_EQ(dialog->size(), QSize(1100, 720));
        EXPECT_TRUE(dialog->isSizeGripEnabled());

        EXPECT_EQ(dialog->table_view->objectName(), "tsryReviewTable");
        // Qt style sheets can select widgets by object name or by a dynamic property. A changed
        // name would not break the build but could quietly cost a widget its look, so the names
        // are pinned here.
        EXPECT_NE(dialog->findChild<QFrame*>("tsryReviewTablePanel"), nullptr);
        EXPECT_EQ(dialog->confirm_button->objectName(), "tsryReviewPrimaryButton");
        for (QPushButton* button : {dialog->confirm_button.data(), dialog->continue_later_button.data(),
                                    dialog->undo_button.data(), dialog->close_button.data(),
                                    dialog->preview_button.data()}) {
            EXPECT_TRUE(button->property("tsryReviewActionButton").toBool()) << button->text().toStdString();
            EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
        }
        EXPECT_FALSE(dialog->styleSheet().isEmpty());

        // The ampersand marks the Alt shortcut. Both texts of this button put it before an n, so
        // the shortcut stays the same when the dry run box switches the text.
        EXPECT_EQ(dialog->confirm_button->text(), "Apply cha&nges");
        dialog->dry_run_checkbox->setChecked(true);
        EXPECT_EQ(dialog->confirm_button->text(), "Dry ru&n preview");
        dialog->dry_run_checkbox->setChecked(false);
        EXPECT_EQ(dialog->confirm_button->text(), "Apply cha&nges");

        const QString tip = dialog->tip_label->text();
        // The pencil in the tip is either an inline image or the plain text "[edit]"; either form
        // is accepted.
        EXPECT_TRUE(tip.contains("data:image/png;base64,") || tip.contains("[edit]")) << tip.toStdString();
        // A screen reader reads the icon as the pencil it shows, not as U+FFFC.
        QAccessibleInterface* tip_face = QAccessible::queryAccessibleInterface(dialog->tip_label.data());
        // Qt returns null when it has no accessible interface for a widget, so this must hold
        // before the name is read.
        ASSERT_NE(tip_face, nullptr);
        EXPECT_EQ(tip_face->text(QAccessible::Name), QString::fromUtf8("Tip: Click \u270E cells or press F2 to rename them."));
        EXPECT_TRUE(tip.startsWith("Tip: Click ")) << tip.toStdString();
        EXPECT_TRUE(dialog->is_dialog_valid());
    }
}

TEST_F(CategorizationDialogTest, SettersThatChangeNothingLeaveTheTableAlone)
{
    auto dialog = make_dialog(true);
    // The dialog was built with subcategories shown, so this call asks for what is already there
    // and the column must stay visible. The next call is a real change.
    dialog->set_show_subcategory_column(true);
    EXPECT_FALSE(dialog->table_view->isColumnHidden(Dialog::kColumnSubcategory));
    dialog->set_show_subcategory_column(false);
    EXPECT_TRUE(dialog->table_view->isColumnHidden(Dialog::kColumnSubcategory));
    // Hiding the column also unchecks the subfolder box: the box and the column describe one
    // setting and must not drift apart.
    EXPECT_FALSE(dialog->create_subfolders_checkbox->isChecked());
    // The rename column starts hidden, so this pair of calls shows it and then brings it back to
    // where it began.
    dialog->set_show_rename_column(true);
    EXPECT_FALSE(dialog->table_view->isColumnHidden(Dialog::kColumnSuggestedName));
    dialog->set_show_rename_column(false);
    EXPECT_TRUE(dialog->table_view->isColumnHidden(Dialog::kColumnSuggestedName));
}

TEST_F(CategorizationDialogTest, LoadingFillsEachCellAndRoleFromItsEntry)
{
    // The picture, the scan and the folder exist on disk. The other two entries are known to the
    // dialog by name alone, and their rows must load all the same.
    touch(in / "IMG_0001.jpg");
    touch(in / "scan.pdf");
    fs::create_directories(in / "Projects");
    // This entry fills nearly every field with a value of its own, so a role that was filled from
    // the wrong field would show a different text below.
    CategorizedFile scan = entry(in, "scan.pdf", "Finance", "Invoices", "Invoice March");
    scan.usedConsistencyHints = true;
    scan.canonicalCategory = "Finances";
    scan.canonicalSubcategory = "Bills";
    scan.learningContext = "an invoice from March";
    scan.targetFolder = "Finance/Invoices";
    scan.targetFolderSuggestedNew = true;
    scan.folderTreeAllowNewFolders = true;
    scan.folderTreeRoutingExplanation = "matched by name";
    const std::vector<CategorizedFile> files{
        entry(in, "IMG_0001.jpg", " UnCategorized ", "uncategorized"),
        scan,
        entry(in, "Projects", "Work", "Code", "", FileType::Directory),
        entry(in, "notes.txt", "Notes", "Personal", "notes."),
        entry(in, "Report.PDF", "uncategorized", "Reports", "report.pdf"),
    };
    auto dialog = make_dialog(true);
    // The base folder is passed with a trailing slash on purpose. The destinations expected below
    // have single separators, so the slash must not end up doubled in them.
    load_and_inspect(*dialog, files, out.string() + "/", [&] {
        ASSERT_EQ(dialog->model->rowCount(), 5);
        EXPECT_TRUE(dialog->preview_button->isEnabled());
        EXPECT_FALSE(dialog->table_view->isColumnHidden(Dialog::kColumnSuggestedName));

        const int picture = row_of(*dialog, "IMG_0001.jpg");
        // The label " UnCategorized " counts as no label in spite of its spaces and capitals, so
        // both cells of this picture are left empty for the user to fill.
        EXPECT_EQ(cell(*dialog, picture, Dialog::kColumnCategory), "");
        EXPECT_EQ(cell(*dialog, picture, Dialog::kColumnSubcategory), "");
        EXPECT_EQ(role(*dialog, picture, Dialog::kColumnType, Dialog::kRoleEntryKind).toString(), "I");
        EXPECT_EQ(cell(*dialog, picture, Dialog::kColumnType), "");
        // No icon theme: the system has only its plain file icon for the
        // picture on disk, so the drawn picture shows.
        EXPECT_EQ(image_of(role(*dialog, picture, Dialog::kColumnType, Qt::DecorationRole).value<QIcon>()),
                  image_of(ReviewTableIcons::fallback_image_icon()));

        const int pdf = row_of(*dialog, "scan.pdf");
        // The destination is the base folder, category, subcategory and new name. The suggestion
        // "Invoice March" has no extension, so the file's own ".pdf" is added in the path, while
        // the suggestion cell further down still reads "Invoice March".
        const QString destination = QString::fromStdString((out / "Finance" / "Invoices" / "Invoice March.pdf").string());
        EXPECT_EQ(cell(*dialog, pdf, Dialog::kColumnDestination), destination);
        // The tip holds the same path as the cell when there is nothing to explain. A picture
        // renamed in its own folder gets a second line there.
        EXPECT_EQ(dialog->model->item(pdf, Dialog::kColumnDestination)->toolTip(), destination);
        EXPECT_EQ(role(*dialog, pdf, Dialog::kColumnType, Dialog::kRoleEntryKind).toString(), "F");

        const int folder = row_of(*dialog, "Projects");
        EXPECT_EQ(role(*dialog, folder, Dialog::kColumnType, Dialog::kRoleEntryKind).toString(), "D");
        const QIcon dir_icon = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
        EXPECT_EQ(image_of(role(*dialog, folder, Dialog::kColumnType, Qt::DecorationRole).value<QIcon>()),
                  image_of(dir_icon));

        // The labels of this row are ordinary, but its suggested name "notes." ends in a dot and
        // yields no usable path, so a dash takes the place of a destination.
        EXPECT_EQ(cell(*dialog, row_of(*dialog, "notes.txt"), Dialog::kColumnDestination), "-");

        const int report = row_of(*dialog, "Report.PDF");
        // "report.pdf" differs from "Report.PDF" in case alone, which is no rename worth offering.
        // The cell is emptied and locked, and the row is marked as settled.
        EXPECT_EQ(cell(*dialog, report, Dialog::kColumnSuggestedName), "");
        EXPECT_FALSE(dialog->model->item(report, Dialog::kColumnSuggestedName)->isEditable());
        EXPECT_TRUE(role(*dialog, report, Dialog::kColumnFile, Dialog::kRoleRenameSettled).toBool());
        // The missing-label rule holds for pictures only.
        EXPECT_EQ(cell(*dialog, report, Dialog::kColumnCategory), "uncategorized");

        // Every role of one row, against its entry.
        const auto file_role = [&](int r) { return role(*dialog, pdf, Dialog::kColumnFile, r); };
        EXPECT_EQ(file_role(Dialog::kRoleDirPath).toString().toStdString(), scan.filePath);
        EXPECT_EQ(file_role(Dialog::kRoleFileName).toString().toStdString(), scan.fileName);
        EXPECT_EQ(file_role(Dialog::kRoleUsedConsistencyHints).toBool(), true);
        EXPECT_EQ(file_role(Dialog::kRoleRenameOnly).toBool(), false);
        EXPECT_EQ(file_role(Dialog::kRoleFileType).toInt(), 0);
        EXPECT_EQ(file_role(Dialog::kRoleRenameApplied).toBool(), false);
        EXPECT_EQ(file_role(Dialog::kRoleRenameSettled).toBool(), false);
        EXPECT_EQ(file_role(Dialog::kRoleLearningContext).toString().toStdString(), scan.learningContext);
        // The label from the entry and its canonical form sit side by side on one cell, here
        // "Finance" and "Finances". They are given different values so that a swap of the two
        // roles fails.
        EXPECT_EQ(role(*dialog, pdf, Dialog::kColumnCategory, Dialog::kRoleOriginalCategory).toString(), "Finance");
        EXPECT_EQ(role(*dialog, pdf, Dialog::kColumnCategory, Dialog::kRoleCanonicalCategory).toString(), "Finances");
        EXPECT_EQ(role(*dialog, pdf, Dialog::kColumnSubcategory, Dialog::kRoleOriginalSubcategory).toString(),
                  "Invoices");
        EXPECT_EQ(role(*dialog, pdf, Dialog::kColumnSubcategory, Dialog::kRoleCanonicalSubcategory).toString(),
                  "Bills");
        // An invalid value, unlike an empty text, means that nothing is stashed. Labels are put
        // into this role while the picture box is checked.
        EXPECT_FALSE(role(*dialog, pdf, Dialog::kColumnCategory, Dialog::kRoleStashedCategory).isValid());
        const auto target_role = [&](int r) { return role(*dialog, pdf, Dialog::kColumnTargetFolder, r); };
        // This row carries target folder data although the table is not in folder tree mode. The
        // data is kept in the roles, but the cell stays locked, as checked further down.
        EXPECT_EQ(target_role(Dialog::kRoleTargetFolder).toString(), "Finance/Invoices");
        EXPECT_EQ(target_role(Dialog::kRoleTargetFolderSuggestedNew).toBool(), true);
        EXPECT_EQ(target_role(Dialog::kRoleTargetFolderExists).toBool(), false);
        EXPECT_EQ(target_role(Dialog::kRoleFolderTreeAllowNewFolders).toBool(), true);
        EXPECT_EQ(target_role(Dialog::kRoleRoutingExplanation).toString(), "matched by name");
        EXPECT_EQ(role(*dialog, pdf, Dialog::kColumnStatus, Dialog::kRoleStatus).toInt(), 0);
        // The suggestion is shown as given, without the extension that the destination adds.
        EXPECT_EQ(cell(*dialog, pdf, Dialog::kColumnSuggestedName), "Invoice March");
        EXPECT_TRUE(dialog->model->item(pdf, Dialog::kColumnSuggestedName)->isEditable());
        EXPECT_TRUE(dialog->model->item(pdf, Dialog::kColumnCategory)->isEditable());
        EXPECT_FALSE(dialog->model->item(pdf, Dialog::kColumnTargetFolder)->isEditable());
        EXPECT_EQ(dialog->model->item(pdf, Dialog::kColumnProcess)->checkState(), Qt::Checked);
        EXPECT_TRUE(dialog->select_all_checkbox->isChecked());
    });
}

TEST_F(CategorizationDialogTest, AnEmptyListLeavesTheDialogEmpty)
{
    auto dialog = make_dialog(true);
    // An empty list and an empty base folder are valid input. The dialog must end up in the same
    // state as one that was never loaded, without a leftover mode or an enabled box.
    load_and_inspect(*dialog, {}, "", [&] {
        EXPECT_EQ(dialog->model->rowCount(), 0);
        EXPECT_TRUE(dialog->base_dir.empty());
        EXPECT_FALSE(dialog->folder_tree_mode);
        EXPECT_FALSE(dialog->rename_images_only_checkbox->isEnabled());
        EXPECT_FALSE(dialog->rename_images_only_checkbox->isChecked());
        EXPECT_TRUE(dialog->table_view->isColumnHidden(Dialog::kColumnSuggestedName));
        EXPECT_FALSE(dialog->preview_button->isEnabled());
        EXPECT_TRUE(dialog->select_all_checkbox->isChecked());
    });
}

TEST_F(CategorizationDialogTest, OneFolderTreeEntryPutsTheWholeTableInFolderTreeMode)
{
    // Only the contract's folder exists. The invoice points to a folder that is not there, so the
    // two rows show the two kinds of tip.
    fs::create_directories(out / "10-19 Admin" / "11 Contracts");
    const std::vector<CategorizedFile> files{
        entry(in, "plain.txt", "Notes", "Personal"),
        tree_entry(in, "contract.pdf", "10-19 Admin/11 Contracts", false, "Matched the folder 11 Contracts."),
        [&] {
            CategorizedFile file = tree_entry(in, "invoice.pdf", "20-29 Finance/21 Invoices", true);
            // Marks the folder as one that was newly suggested, which is what the tip about
            // creating it depends on. This entry is given no routing explanation that could be
            // shown instead.
            file.targetFolderSuggestedNew = true;
            return file;
        }(),
    };
    auto dialog = make_dialog(true);
    load_and_inspect(*dialog, files, out.string(), [&] {
        // The first entry is a plain one with labels, yet the mode holds for the whole table: it
        // swaps the label columns for the Target folder column.
        EXPECT_TRUE(dialog->folder_tree_mode);
        EXPECT_TRUE(dialog->folder_tree_allows_new_folders);
        EXPECT_TRUE(dialog->table_view->isColumnHidden(Dialog::kColumnCategory));
        EXPECT_TRUE(dialog->table_view->isColumnHidden(Dialog::kColumnSubcategory));
        EXPECT_FALSE(dialog->table_view->isColumnHidden(Dialog::kColumnTargetFolder));
        EXPECT_FALSE(dialog->table_view->isColumnHidden(Dialog::kColumnDestination));
        // Bulk edit goes off together with the label columns. The test with nothing but pictures
        // expects the same pairing.
        EXPECT_FALSE(dialog->bulk_edit_button->isEnabled());
        EXPECT_TRUE(dialog->create_subfolders_checkbox->isHidden());
        EXPECT_FALSE(dialog->create_subfolders_checkbox->isEnabled());
        const int contract = row_of(*dialog, "contract.pdf");
        // A routing explanation given with the entry becomes the tip of the Target folder cell.
        EXPECT_EQ(dialog->model->item(contract, Dialog::kColumnTargetFolder)->toolTip(),
                  "Matched the folder 11 Contracts.");
        EXPECT_TRUE(dialog->model->item(contract, Dialog::kColumnTargetFolder)->isEditable());
        EXPECT_EQ(dialog->model->item(row_of(*dialog, "invoice.pdf"), Dialog::kColumnTargetFolder)->toolTip(),
                  "This folder will be created if approved.");
        // In this mode the path is built from the target folder, so its two levels follow the base
        // folder directly and no category appears.
        EXPECT_EQ(cell(*dialog, contract, Dialog::kColumnDestination),
                  QString::fromStdString((out / "10-19 Admin" / "11 Contracts" / "contract.pdf").string()));
    });
}

TEST_F(CategorizationDialogTest, PictureIconsFallBackDownToTheDrawnPicture)
{
    const QIcon drawn = ReviewTableIcons::fallback_image_icon();
    // The drawn picture exists in two sizes, so neither a normal nor a doubled small icon has to
    // be scaled.
    EXPECT_EQ(drawn.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    const QImage small = drawn.pixmap(16, 16).toImage();
    // One pixel of known colour is enough to tell the drawn picture from an empty or a foreign
    // image.
    EXPECT_EQ(QColor(small.pixel(4, 5)).rgb(), QColor(140, 200, 245).rgb());

    auto dialog = make_dialog(true);
    // Without a theme and without a path to ask the system about, the drawn
    // picture shows.
    QStandardItem loose;
    // The item is not part of the table and carries its kind and nothing else, so the icon can
    // depend on the kind alone.
    loose.setData(QStringLiteral("I"), Dialog::kRoleEntryKind);
    dialog->update_type_icon(&loose);
    EXPECT_EQ(image_of(loose.data(Qt::DecorationRole).value<QIcon>()), image_of(drawn));
    EXPECT_EQ(loose.text(), "");
    // Other kinds, an empty one included, get the style's file icon.
    for (const QString& kind : {QStringLiteral("F"), QString()}) {
        QStandardItem item;
        item.setData(kind, Dialog::kRoleEntryKind);
        dialog->update_type_icon(&item);
        EXPECT_EQ(image_of(item.data(Qt::DecorationRole).value<QIcon>()),
                  image_of(QApplication::style()->standardIcon(QStyle::SP_FileIcon)));
    }

    // A theme's picture icon comes first.
    const fs::path themes = env().root() / "icons";
    fs::create_directories(themes / "review-test" / "16x16" / "mimetypes");
    // The stream is a temporary, so the file is written and closed when this statement ends,
    // before the theme is looked up. The Directories entry must match both the section below it
    // and the folder made above, or Qt would not find the picture.
    std::ofstream(themes / "review-test" / "index.theme")
        << "[Icon Theme]\nName=review-test\nDirectories=16x16/mimetypes\n\n[16x16/mimetypes]\nSize=16\n";
    QImage red(16, 16, QImage::Format_ARGB32);
    // The whole square has one colour that the drawn picture's checked pixel does not have, so any
    // pixel read later shows which icon was used.
    red.fill(QColor(200, 0, 0));
    ASSERT_TRUE(red.save(QString::fromStdString((themes / "review-test/16x16/mimetypes/image-x-generic.png").string())));
    QIcon::setThemeSearchPaths({QString::fromStdString(themes.string())});
    QIcon::setThemeName(QStringLiteral("review-test"));
    QStandardItem themed;
    themed.setData(QStringLiteral("I"), Dialog::kRoleEntryKind);
    dialog->update_type_icon(&themed);
    // A theme icon resolves against the theme in force, so it is read
    // before the theme goes again.
    const QIcon themed_icon = themed.data(Qt::DecorationRole).value<QIcon>();
    const QString themed_name = themed_icon.name();
    const QImage themed_image = themed_icon.pixmap(16, 16).toImage();
    // The theme holds for the whole process. It is cleared before the checks because a failed
    // ASSERT leaves the test at once, and the theme would then stay in force for the tests that
    // follow.
    QIcon::setThemeName(QString());
    QIcon::setThemeSearchPaths({});
    EXPECT_EQ(themed_name, "image-x-generic");
    ASSERT_FALSE(themed_image.isNull());
    EXPECT_EQ(QColor(themed_image.pixel(8, 8)).rgb(), QColor(200, 0, 0).rgb());
}

// An archive, a song, a document and a text each show their type's icon,
// as the folder views do, not one blank file icon for all.
TEST_F(CategorizationDialogTest, OtherFilesShowTheIconOfTheirType)
{
    // The icon names are MIME types with the slash turned into a dash, such as audio/mpeg to
    // audio-mpeg. Each type has its own colour, so a row that shows another type's icon fails as
    // clearly as one with a blank icon.
    const struct Type {
        const char* file;
        const char* icon;
        QColor colour;
    } types[] = {
        {"backup.zip", "application-zip", QColor(200, 0, 0)},
        {"song.mp3", "audio-mpeg", QColor(0, 150, 0)},
        {"scan.pdf", "application-pdf", QColor(0, 0, 200)},
        {"notes.txt", "text-plain", QColor(150, 150, 0)},
    };
    const fs::path themes = env().root() / "icons";
    fs::create_directories(themes / "review-types" / "16x16" / "mimetypes");
    std::ofstream(themes / "review-types" / "index.theme")
        << "[Icon Theme]\nName=review-types\nDirectories=16x16/mimetypes\n\n[16x16/mimetypes]\nSize=16\n";
    std::vector<CategorizedFile> files;
    for (const Type& type : types) {
        QImage square(16, 16, QImage::Format_ARGB32);
        square.fill(type.colour);
        const fs::path picture = themes / "review-types/16x16/mimetypes" / (std::string(type.icon) + ".png");
        // A picture that could not be saved would look later like a wrong icon choice, so the test
        // stops here instead.
        ASSERT_TRUE(square.save(QString::fromStdString(picture.string())));
        touch(in / type.file);
        files.push_back(entry(in, type.file, "Misc", "Other"));
    }
    // The theme must be in force before the entries are loaded, since loading gives each row its
    // icon.
    QIcon::setThemeSearchPaths({QString::fromStdString(themes.string())});
    QIcon::setThemeName(QStringLiteral("review-types"));
    auto dialog = make_dialog(true);
    // The colours are read inside the callback, while the theme is still set, and compared after
    // it has been cleared.
    std::map<std::string, QRgb> shown;
    load_and_inspect(*dialog, files, out.string(), [&] {
        for (const Type& type : types) {
            const QIcon icon = role(*dialog, row_of(*dialog, type.file), Dialog::kColumnType, Qt::DecorationRole)
                                   .value<QIcon>();
            const QImage image = icon.pixmap(16, 16).toImage();
            // A missing image is recorded as 0. The expected colours are opaque and so have a
            // nonzero alpha part, which means that 0 can match none of them.
            shown[type.file] = image.isNull() ? 0 : QColor(image.pixel(8, 8)).rgb();
        }
    });
    QIcon::setThemeName(QString());
    QIcon::setThemeSearchPaths({});
    for (const Type& type : types) EXPECT_EQ(shown[type.file], type.colour.rgb()) << type.file;
}

// A long table shows a handful of icons many times over: each is one shared
// icon (one decoded image, held once), not a copy made for every cell.
TEST_F(CategorizationDialogTest, RowsShareTheirIcons)
{
    // Six rounds of a picture, a text and a folder make 18 rows. All the files of one kind share a
    // type, so each kind should need a single icon.
    std::vector<CategorizedFile> files;
    for (int i = 0; i < 6; ++i) {
        const std::string picture = "IMG_" + std::to_string(i) + ".jpg";
        const std::string text = "notes" + std::to_string(i) + ".txt";
        const std::string folder = "Folder" + std::to_string(i);
        touch(in / picture);
        touch(in / text);
        fs::create_directories(in / folder);
        files.push_back(entry(in, picture, "Photos", "Trips", "trip " + std::to_string(i)));
        files.push_back(entry(in, text, "Notes", "Personal", "note " + std::to_string(i)));
        files.push_back(entry(in, folder, "Work", "Code", "", FileType::Directory));
    }
    auto dialog = make_dialog(true);
    load_and_inspect(*dialog, files, out.string(), [&] {
        ASSERT_EQ(dialog->model->rowCount(), 18);
        // Cache keys are compared here and not pixels: copies of one QIcon have the same key,
        // while an icon built anew gets its own key even if it looks identical.
        std::set<qint64> edit_icons;
        std::map<QString, std::set<qint64>> type_icons;
        for (int row = 0; row < dialog->model->rowCount(); ++row) {
            for (const int column : {Dialog::kColumnSuggestedName, Dialog::kColumnCategory, Dialog::kColumnSubcategory}) {
                const QIcon icon = role(*dialog, row, column, Qt::DecorationRole).value<QIcon>();
                // A cell without a pencil returns a null icon. Its key would enter the set as a
                // second icon and break the count below, so it is passed over.
                if (!icon.isNull()) edit_icons.insert(icon.cacheKey());
            }
            const QString kind = role(*dialog, row, Dialog::kColumnType, Dialog::kRoleEntryKind).toString();
            type_icons[kind].insert(role(*dialog, row, Dialog::kColumnType, Qt::DecorationRole).value<QIcon>().cacheKey());
        }
        EXPECT_EQ(edit_icons.size(), 1u);
        // The kinds are I, F and D. Checking their number first makes sure that the loop below
        // really covers all three.
        ASSERT_EQ(type_icons.size(), 3u);
        for (const auto& [kind, keys] : type_icons) EXPECT_EQ(keys.size(), 1u) << kind.toStdString();
    });
    // The sharing must also hold between separate calls outside any dialog, not just among the
    // cells of one table.
    EXPECT_EQ(ReviewTableIcons::edit_icon().cacheKey(), ReviewTableIcons::edit_icon().cacheKey());
}

TEST_F(CategorizationDialogTest, StatusCellsShowTheTextOfTheirStatusOnly)
{
    auto dialog = make_dialog(true);
    struct Case {
        QVariant value;
        QString text;
        int status;
    };
    // The numbers 1 to 8 each have a text. The neighbours 9 and -1, a text that is no number and
    // an unset value must all be read as status 0 with an empty cell.
    const Case cases[] = {
        {0, "", 0},          {1, "Moved", 1},        {2, "Renamed", 2}, {3, "Renamed & Moved", 3},
        {4, "Skipped", 4},   {5, "Not selected", 5}, {6, "Preview", 6}, {7, "Unchanged", 7}, {8, "Failed", 8},
        {9, "", 0},
        {-1, "", 0},         {QStringLiteral("abc"), "", 0}, {QVariant(), "", 0},
    };
    for (const Case& c : cases) {
        // The old text makes the empty cases meaningful: the cell has to be cleared, where merely
        // leaving it alone would keep "stale".
        QStandardItem item(QStringLiteral("stale"));
        item.setData(c.value, Dialog::kRoleStatus);
        dialog->apply_status_text(&item);
        EXPECT_EQ(item.text(), c.text) << c.value.toString().toStdString();
        EXPECT_EQ(dialog->status_from_item(&item), c.status) << c.value.toString().toStdString();
    }
    // A null item is valid input and reads as status 0.
    EXPECT_EQ(dialog->status_from_item(nullptr), 0);
}

TEST_F(CategorizationDialogTest, SuggestedNamesAreMadeUniquePerDestinationFolder)
{
    touch(in / "a.jpg");
    touch(in / "b.jpg");
    // This file takes a name that the suggestions could be given. It lies in the input folder, so
    // it plays no part while the pictures are headed for another folder.
    touch(in / "photo_1.jpg");
    fs::create_directories(in / "Album");
    const std::vector<CategorizedFile> files{
        entry(in, "a.jpg", "Photos", "Trips", "photo.jpg"),
        entry(in, "b.jpg", "Photos", "Trips", "photo.jpg"),
        entry(in, "Album", "Photos", "Trips", "photo.jpg", FileType::Directory),
    };
    auto dialog = make_dialog(true);
    load_and_inspect(*dialog, files, out.string(), [&] {
        const int a = row_of(*dialog, "a.jpg");
        const int b = row_of(*dialog, "b.jpg");
        // Two pictures want "photo.jpg" in one destination folder, so both are numbered and
        // neither keeps the plain name. They become photo_1.jpg and photo_2.jpg although in/ holds
        // a photo_1.jpg, since that is not where they go.
        EXPECT_EQ(cell(*dialog, a, Dialog::kColumnSuggestedName), "photo_1.jpg");
        EXPECT_EQ(cell(*dialog, b, Dialog::kColumnSuggestedName), "photo_2.jpg");
        // A folder takes no part in the numbering and keeps its suggestion, even though it matches
        // the pictures' one.
        EXPECT_EQ(cell(*dialog, row_of(*dialog, "Album"), Dialog::kColumnSuggestedName), "photo.jpg");

        // Renamed where they are, the names must also be free in in/, which
        // already holds photo_1.jpg.
        dialog->rename_images_only_checkbox->setChecked(true);
        // The exact numbers are left open from here on. The names must differ, avoid photo_1.jpg
        // and keep the prefix, so photo_2.jpg and photo_3.jpg would do.
        const QString first = cell(*dialog, a, Dialog::kColumnSuggestedName);
        const QString second = cell(*dialog, b, Dialog::kColumnSuggestedName);
        EXPECT_NE(first, second);
        EXPECT_NE(first, "photo_1.jpg");
        EXPECT_NE(second, "photo_1.jpg");
        EXPECT_TRUE(first.startsWith("photo_") && second.startsWith("photo_"));
        EXPECT_EQ(cell(*dialog, row_of(*dialog, "Album"), Dialog::kColumnSuggestedName), "photo.jpg");
        // Renamed in place: the Destination is the new name in its own
        // folder, and its tip says why it stays there.
        EXPECT_EQ(cell(*dialog, a, Dialog::kColumnDestination).toStdString(), (in / first.toStdString()).string());
        // The tip is the path from the cell, a line break and the reason, compared as one text so
        // that nothing else can slip in.
        EXPECT_EQ(dialog->model->item(a, Dialog::kColumnDestination)->toolTip().toStdString(),
                  (in / first.toStdString()).string() +
                      "\nRenamed in its own folder: \"Rename pictures without moving\" is checked.");
    });
}

TEST_F(CategorizationDialogTest, ThePictureBoxStashesTheLabelsOfPicturesAndGivesThemBackExactly)
{
    // The labels contain letters outside ASCII, so a stash that lost or changed the encoding would
    // not give them back as they were. The PDF is there to show that documents keep their labels.
    const std::vector<CategorizedFile> files{
        entry(in, "beach.jpg", "Fotos \xC3\x9C", "Str\xC3\xA4nde", "sea.jpg"),
        entry(in, "scan.pdf", "Finance", "Invoices"),
    };
    auto dialog = make_dialog(true);
    load_and_inspect(*dialog, files, out.string(), [&] {
        const int picture = row_of(*dialog, "beach.jpg");
        ASSERT_TRUE(dialog->rename_images_only_checkbox->isEnabled());
        EXPECT_FALSE(dialog->rename_images_only_checkbox->isChecked());
        EXPECT_TRUE(dialog->create_subfolders_checkbox->isEnabled());

        dialog->rename_images_only_checkbox->setChecked(true);
        // The label moves from the cell's text into the stash role, and the cell is locked so that
        // nothing typed meanwhile could be overwritten when the label returns.
        EXPECT_EQ(cell(*dialog, picture, Dialog::kColumnCategory), "");
        EXPECT_EQ(role(*dialog, picture, Dialog::kColumnCategory, Dialog::kRoleStashedCategory).toString(),
                  QString::fromUtf8("Fotos \xC3\x9C"));
        EXPECT_FALSE(dialog->model->item(picture, Dialog::kColumnCategory)->isEditable());
        EXPECT_TRUE(role(*dialog, picture, Dialog::kColumnFile, Dialog::kRoleRenameOnly).toBool());
        // The columns stay visible because the document still needs its labels. With pictures
        // alone they would be hidden.
        EXPECT_FALSE(dialog->table_view->isColumnHidden(Dialog::kColumnCategory));
        EXPECT_TRUE(dialog->bulk_edit_button->isEnabled());
        EXPECT_EQ(cell(*dialog, row_of(*dialog, "scan.pdf"), Dialog::kColumnCategory), "Finance");
        // Renaming in place turns subcategory folders off for good, for the
        // document too; the box says which switch did it.
        EXPECT_FALSE(dialog->show_subcategories);
        EXPECT_FALSE(dialog->create_subfolders_checkbox->isEnabled());
        EXPECT_FALSE(dialog->create_subfolders_checkbox->isChecked());
        EXPECT_TRUE(dialog->table_view->isColumnHidden(Dialog::kColumnSubcategory));
        EXPECT_EQ(dialog->create_subfolders_checkbox->toolTip().toStdString(),
                  "Off while \"Rename pictures without moving\" is checked: no row gets a subcategory folder.");
        // The document still moves, but one level higher: out/Finance/scan.pdf instead of a path
        // through Invoices.
        EXPECT_EQ(cell(*dialog, row_of(*dialog, "scan.pdf"), Dialog::kColumnDestination).toStdString(),
                  (out / "Finance" / "scan.pdf").string());
        // The picture gets its new name in the folder where it already lies, and its labels no
        // longer affect the path.
        EXPECT_EQ(cell(*dialog, picture, Dialog::kColumnDestination).toStdString(), (in / "sea.jpg").string());

        dialog->rename_images_only_checkbox->setChecked(false);
        EXPECT_EQ(cell(*dialog, picture, Dialog::kColumnCategory).toStdString(), "Fotos \xC3\x9C");
        EXPECT_EQ(cell(*dialog, picture, Dialog::kColumnSubcategory).toStdString(), "Str\xC3\xA4nde");
        // Giving the labels back must also empty the stash, so that a later check of the box
        // starts from the labels then in the cells.
        EXPECT_FALSE(role(*dialog, picture, Dialog::kColumnCategory, Dialog::kRoleStashedCategory).isValid());
        EXPECT_FALSE(role(*dialog, picture, Dialog::kColumnSubcategory, Dialog::kRoleStashedSubcategory).isValid());
        EXPECT_TRUE(dialog->model->item(picture, Dialog::kColumnCategory)->isEditable());
        EXPECT_FALSE(role(*dialog, picture, Dialog::kColumnFile, Dialog::kRoleRenameOnly).toBool());
        // The subfolder box can be used again but stays unchecked. Unchecking the picture box
        // brings back the labels, not the former subfolder setting; the user has to turn that on
        // anew.
        EXPECT_TRUE(dialog->create_subfolders_checkbox->isEnabled());
        EXPECT_FALSE(dialog->show_subcategories);
        EXPECT_FALSE(dialog->create_subfolders_checkbox->isChecked());
        EXPECT_EQ(dialog->create_subfolders_checkbox->toolTip(), "");
    });
}

TEST_F(CategorizationDialogTest, WithOnlyPicturesThePictureBoxHidesTheLabelColumns)
{
    const std::vector<CategorizedFile> files{
        entry(in, "a.jpg", "Photos", "Trips", "sea.jpg"),
        entry(in, "b.png", "Photos", "Pets", "cat.png"),
    };
    auto dialog = make_dialog(true);
    load_and_inspect(*dialog, files, out.string(), [&] {
        dialog->rename_images_only_checkbox->setChecked(true);
        // No row needs a label now, so the label columns and bulk edit go away as a whole.
        EXPECT_TRUE(dialog->table_view->isColumnHidden(Dialog::kColumnCategory));
        EXPECT_TRUE(dialog->table_view->isColumnHidden(Dialog::kColumnSubcategory));
        EXPECT_FALSE(dialog->bulk_edit_button->isEnabled());
        // With the columns hidden the labels can stay in their cells, in contrast to the mixed
        // table, where a picture's cell is emptied and its label stashed.
        EXPECT_EQ(cell(*dialog, row_of(*dialog, "a.jpg"), Dialog::kColumnCategory), "Photos");
        EXPECT_EQ(cell(*dialog, row_of(*dialog, "b.png"), Dialog::kColumnDestination).toStdString(),
                  (in / "cat.png").string());
        dialog->rename_images_only_checkbox->setChecked(false);
        EXPECT_FALSE(dialog->table_view->isColumnHidden(Dialog::kColumnCategory));
        EXPECT_TRUE(dialog->bulk_edit_button->isEnabled());
    });
}

TEST_F(CategorizationDialogTest, TheOfferAndTheEntriesDecideHowThePictureBoxLoads)
{
    std::vector<CategorizedFile> files{
        entry(in, "a.jpg", "Photos", "Trips", "sea.jpg"),
        entry(in, "scan.pdf", "Finance", "Invoices"),
    };
    // Asks for the picture box to be checked from the start. The two blocks load the same entries
    // and differ in what the dialog is offered.
    files[0].renameOnly = true;
    {
        auto dialog = make_dialog(true);
        // The last argument turns the picture box off and leaves the document box on. The offer
        // wins over the entry: the box stays disabled and unchecked although the entry asks for
        // it.
        load_and_inspect(
            *dialog, files, out.string(),
            [&] {
                EXPECT_FALSE(dialog->rename_images_only_checkbox->isEnabled());
                EXPECT_FALSE(dialog->rename_images_only_checkbox->isChecked());
                EXPECT_TRUE(dialog->rename_documents_only_checkbox->isEnabled());
            },
            {false, true});
    }
    {
        auto dialog = make_dialog(true);
        load_and_inspect(*dialog, files, out.string(), [&] {
            // Without an explicit offer the entry's wish is followed. A box that loads checked
            // must have the same effects as one the user clicks: new name in place, locked labels
            // and no subfolders.
            EXPECT_TRUE(dialog->rename_images_only_checkbox->isChecked());
            EXPECT_FALSE(dialog->rename_documents_only_checkbox->isChecked());
            const int picture = row_of(*dialog, "a.jpg");
            EXPECT_EQ(cell(*dialog, picture, Dialog::kColumnDestination).toStdString(), (in / "sea.jpg").string());
            EXPECT_FALSE(dialog->model->item(picture, Dialog::kColumnCategory)->isEditable());
            EXPECT_FALSE(dialog->show_subcategories);
            EXPECT_FALSE(dialog->create_subfolders_checkbox->isEnabled());
        });
    }
}

TEST_F(CategorizationDialogTest, ALanguageChangeRelabelsTheDialogAndRecomputesDestinations)
{
    const std::vector<CategorizedFile> files{entry(in, "scan.pdf", "Finance", "Invoices", "Invoice March")};
    auto dialog = make_dialog(true);
    MarkingTranslator translator("CategorizationDialog");
    load_and_inspect(*dialog, files, out.string(), [&] {
        const QString tip = dialog->tip_label->text();
        // There is a single entry, so it sits in row 0, and the item pointer is still used after
        // both the relabelling and the recomputing.
        QStandardItem* destination = dialog->model->item(0, Dialog::kColumnDestination);
        const QString expected = destination->text();
        // A wrong text is planted here. It can disappear only if the language change computes the
        // destination again, which is checked below.
        destination->setText(QStringLiteral("stale"));
        // Puts the confirm button into its second state. Relabelling must translate the text for
        // the current state and not return to "Apply changes".
        dialog->dry_run_checkbox->setChecked(true);

        QCoreApplication::installTranslator(&translator);
        process_language_change();
        EXPECT_EQ(dialog->windowTitle(), "[x] Review and Confirm");
        EXPECT_EQ(dialog->model->headerData(Dialog::kColumnFile, Qt::Horizontal).toString(), "[x] File");
        EXPECT_EQ(dialog->model->headerData(Dialog::kColumnDestination, Qt::Horizontal).toString(),
                  "[x] Destination");
        EXPECT_EQ(dialog->confirm_button->text(), "[x] Dry ru&n preview");
        EXPECT_EQ(dialog->continue_later_button->text(), "[x] Continue &Later");
        EXPECT_EQ(dialog->select_all_checkbox->text(), "[x] Select &all");
        // The tip must come through without a mark, unlike the texts around it.
        EXPECT_EQ(dialog->tip_label->text(), tip);
        EXPECT_EQ(destination->text(), expected);

        // Taking the translator away is a language change as well, so the marks have to disappear
        // again.
        QCoreApplication::removeTranslator(&translator);
        process_language_change();
        EXPECT_EQ(dialog->windowTitle(), "Review and Confirm");
    });
}

namespace {

// A local provider that says when it is gone and counts its existence checks.
class WatchedProvider : public LocalFsProvider {
public:
    // Keeps a reference to the caller's flag, so the flag has to outlive the provider, whose
    // destructor writes to it.
    explicit WatchedProvider(bool& destroyed) : destroyed_(destroyed) {}
    ~WatchedProvider() override { destroyed_ = true; }
    // Counts the call and then passes it on to the real check, so the dialog behaves as it would
    // with the plain provider.
    bool path_exists(const std::string& path) const override
    {
        ++checks;
        return LocalFsProvider::path_exists(path);
    }
    // Mutable because path_exists is const, and atomic so that the count stays correct even if a
    // check comes from another thread.
    mutable std::atomic<int> checks{0};

private:
    bool& destroyed_;
};

} // namespace

TEST_F(CategorizationDialogTest, TheDialogKeepsItsProviderAliveUntilItGoes)
{
    fs::create_directories(out / "Admin");
    // Declared before the dialog and therefore destroyed after it. The provider may be destroyed
    // as late as the dialog, and its destructor still needs this flag.
    bool destroyed = false;
    auto provider = std::make_shared<WatchedProvider>(destroyed);
    // A plain pointer that keeps nothing alive. It is valid for just as long as the dialog holds
    // its share of the provider.
    WatchedProvider* watched = provider.get();
    auto dialog = std::make_unique<Dialog>(nullptr, provider, true, (env().root() / "undo").string(),
                                           CategoryLanguage::English);
    provider.reset(); // the host's registry replaced its provider
    EXPECT_FALSE(destroyed);

    MarkingTranslator translator("CategorizationDialog");
    load_and_inspect(*dialog, {tree_entry(in, "a.txt", "Admin")}, out.string(), [&] {
        // Loading has already made its own checks, so the count is noted here and compared with
        // what the language changes add.
        const int before = watched->checks;
        // A language change makes the dialog compute its destinations again, which sends it back
        // to the provider after the test has given up its own share.
        QCoreApplication::installTranslator(&translator);
        process_language_change();
        QCoreApplication::removeTranslator(&translator);
        process_language_change();
        EXPECT_FALSE(destroyed);
        EXPECT_GT(watched->checks, before);
        EXPECT_EQ(cell(*dialog, 0, Dialog::kColumnDestination),
                  QString::fromStdString((out / "Admin" / "a.txt").string()));
    });
    // The dialog held the last share, so the provider must be gone as soon as the dialog is, with
    // no event processing in between.
    dialog.reset();
    EXPECT_TRUE(destroyed);
}

TEST_F(CategorizationDialogTest, AClosedLongReviewLetsGoOfItsRowsWhileTheWindowAnswers)
{
    // Large enough that the rows cannot all go in one slice, which leaves time for the timer to
    // fire in between.
    constexpr int kRows = 4000;
    std::vector<CategorizedFile> files;
    for (int i = 0; i < kRows; ++i) files.push_back(entry(in, "f" + std::to_string(i) + ".pdf", "Finance", "Taxes"));
    const std::vector<CategorizedFile> next{entry(in, "next.pdf", "Finance", "Taxes")};
    // Once the rows have started to go: the window waits, shows the review
    // again with other rows, or lets go of the review itself (as it does
    // when the program quits).
    enum class Then { Wait, ShowAgain, Delete };
    for (const Then then : {Then::Wait, Then::ShowAgain, Then::Delete}) {
        SCOPED_TRACE(static_cast<int>(then));
        auto dialog = make_dialog();
        load_and_inspect(*dialog, files, out.string(), [&] { ASSERT_EQ(dialog->model->rowCount(), kRows); });
        // Counts the calls and not just whether one came, because a callback run twice would be as
        // wrong as one that never ran.
        int released = 0;
        int ticks_during = 0;
        QTimer ticker;
        ticker.setInterval(1);
        // Counts a tick only while rows are being released and some remain, which shows that
        // events run between slices. The pointer is tested first because one case resets the
        // dialog while the timer is running. The timer is declared after everything it captures
        // and so is destroyed before it.
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            if (dialog && dialog->releasing_rows() && dialog->model->rowCount() > 0) ++ticks_during;
        });
        ticker.start();
        dialog->release_rows([&released] { ++released; });
        // The entries are dropped at once, within the call; the rows of the table follow in
        // slices.
        EXPECT_TRUE(dialog->files.empty());
        if (then == Then::Wait) {
            // The wait processes events, which the slices need in order to go on. It ends as soon
            // as the callback has run, so the minute is just an upper limit.
            EXPECT_TRUE(QTest::qWaitFor([&] { return released > 0; }, 60000));
            EXPECT_GT(ticks_during, 0);
            EXPECT_FALSE(dialog->releasing_rows());
            EXPECT_EQ(dialog->model->rowCount(), 0);
            // The closed review keeps its header for a language switch.
            ASSERT_EQ(dialog->model->columnCount(), Dialog::kColumnCount);
            EXPECT_EQ(dialog->model->headerData(Dialog::kColumnFile, Qt::Horizontal).toString(), "File");
        } else if (then == Then::ShowAgain) {
            // Loading while old rows are still being released must finish that release first.
            // Otherwise old rows would stand beside the new one and the count would not be 1.
            load_and_inspect(*dialog, next, out.string(), [&] {
                ASSERT_EQ(dialog->model->rowCount(), 1);
                EXPECT_EQ(cell(*dialog, 0, Dialog::kColumnFile), "next.pdf");
            });
            // The interrupted release still reports its end, exactly once, so whoever waits for
            // the callback is not left hanging.
            EXPECT_EQ(released, 1);
            // Nothing left over takes the new rows away later.
            QTest::qWait(50);
            EXPECT_EQ(dialog->model->rowCount(), 1);
        } else {
            // Destroying the dialog halfway drops the callback. The wait below gives any timer
            // left behind a chance to fire, and the count must still be 0.
            dialog.reset();
            QTest::qWait(50);
            EXPECT_EQ(released, 0);
        }
        ticker.stop();
    }
}

#if defined(__GLIBC__)
// The blocks each slice of a closed review frees are merged within the
// slice: left waiting, a slice's thousands of blocks were all merged by the
// next paint, one long stall after each slice.
TEST_F(CategorizationDialogTest, AClosedReviewLeavesNoFreedBlocksWaitingAfterASlice)
{
    // No rows are loaded here, so the blocks freed below come from the recorded moves.
    auto dialog = make_dialog();
    // What an apply of many rows leaves: its moves, each with its texts.
    for (int i = 0; i < 4000; ++i) {
        Dialog::MoveRecord move;
        // Short paths: their texts are the small blocks kept aside.
        move.source = "/home/user/in/moved_file_number_" + std::to_string(i) + ".pdf";
        // Both paths are too long for the buffer inside a std::string, so each has its own heap
        // block: 4000 moves hold 8000 of them.
        move.destination = "/home/user/out/Finance/moved_file_number_" + std::to_string(i) + ".pdf";
        dialog->move_history.push_back(std::move(move));
    }
    bool released = false;
    // In glibc, smblks counts small freed blocks that have not been merged yet. It is read after
    // the moves are built, so their construction is not counted. The slack of 256 allowed below is
    // less than a slice would leave unmerged: 200 moves with two texts each would already add 400.
    const std::size_t waiting_before = mallinfo2().smblks;
    // The first slice runs at once.
    dialog->release_rows([&released] { released = true; });
    // A slice lets go of a few hundred moves, two texts each, at a time.
    EXPECT_LT(mallinfo2().smblks, waiting_before + 256);
    // The remaining slices run from the event loop, so the test has to wait for the callback
    // before it looks at the history.
    EXPECT_TRUE(QTest::qWaitFor([&] { return released; }, 60000));
    // A release lets go of the recorded moves too, not just the table's rows, and they must be
    // gone by the time the callback runs.
    EXPECT_TRUE(dialog->move_history.empty());
}
#endif
