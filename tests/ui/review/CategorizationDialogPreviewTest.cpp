/*
 * Loads hand-made file entries into a review dialog and checks what the dialog would do with each
 * row: the preview record or the reason there is none, the dry-run line, and the status cell. The
 * tests share one pattern: build the entries, create a dialog, then do the checks inside the
 * callback passed to load_and_inspect, where the rows exist. Some callbacks first damage a cell or
 * flip a dialog flag, and that has to happen before the record is requested, because each request
 * is answered from the table as it stands. The source and destination folders come from the
 * fixture and are set up again for each test.
 */
#include "ui/review/CategorizationDialog.hpp"

#include "IsolatedTest.hpp"
#include "config/Utils.hpp"
#include "ColourContrast.hpp"
#include "ReviewDialogFixtures.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QPalette>
#include <QStandardItem>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Dialog = CategorizationDialog;
using tessary::test::cell;
using tessary::test::entry;
using tessary::test::load_and_inspect;
using tessary::test::row_of;
using tessary::test::touch;
using tessary::test::tree_entry;

// Expected for the same row with the batch flag for new folders off and on.
const std::string kOutside = "Invalid target folder: Target folder lies outside the destination folder.";

std::string reason_of(const Dialog& dialog, int row)
{
    std::string reason = "<none>";
    const auto record = dialog.build_preview_record_for_row(row, &reason);
    return record ? std::string("<record>") : reason;
}

// takeItem hands ownership of the cell to the caller, so it is deleted here. The row itself stays,
// with a null item in that column, and the row count does not change.
void remove_cell(Dialog& dialog, int row, int column)
{
    delete dialog.model->takeItem(row, column);
}

// Gives each test two sibling folders, so a path below the destination can never be mistaken for
// one below the source.
class CategorizationDialogPreviewTest : public tessary::test::IsolatedTest {
protected:
    void SetUp() override
    {
        // The base class goes first, since the paths below are built from env().
        IsolatedTest::SetUp();
        in = env().root() / "in";
        out = env().root() / "out";
        fs::create_directories(in);
        // Creates the destination root along with Admin. Admin is the existing target that the
        // folder tree rows count on; other targets have to be made by a test or count as new.
        fs::create_directories(out / "Admin");
    }

    std::unique_ptr<Dialog> make_dialog(bool subcategories)
    {
        // No parent widget is passed, so the unique_ptr is the sole owner of the dialog.
        return std::make_unique<Dialog>(nullptr, subcategories, (env().root() / "undo").string(),
                                        CategoryLanguage::English);
    }

    // The rest must be relative: joining an absolute path would drop the folder. The result is a
    // string because the records hold their paths as strings.
    std::string under(const fs::path& folder, const std::string& rest) const { return (folder / rest).string(); }

    fs::path in;
    fs::path out;
};

} // namespace

// Covers rows sorted by category and subcategory. Each bad row has a single defect, so the reason
// it reports can only come from that defect.
TEST_F(CategorizationDialogPreviewTest, CategoryRowsWithoutARecordSayWhy)
{
    // The order matters for nofile.pdf, which is addressed below by its index 3.
    const std::vector<CategorizedFile> files{
        entry(in, "ok.pdf", "Finance", "Invoices"),
        entry(in, "notes.txt", "Notes", "Personal", "notes."),
        entry(in, "nosub.pdf", "Finance", ""),
        entry(in, "nofile.pdf", "Finance", "Invoices"),
        entry(in, "relative.pdf", "Finance", "Invoices"),
        entry(in, "bad label.pdf", "Fin/ance", "Invoices"),
    };
    auto dialog = make_dialog(true);
    load_and_inspect(*dialog, files, out.string(), [&] {
        // One past the last valid index, used below as the upper out-of-range case next to -1.
        const int rows = dialog->model->rowCount();
        // Without its file cell the row has no name left to look up, so the cases below call it
        // row 3, its place in the list.
        remove_cell(*dialog, row_of(*dialog, "nofile.pdf"), Dialog::kColumnFile);
        // Overwrites the folder stored with the file cell. The relative path makes building the
        // record fail, and that failure has to come back as a reason instead of escaping to the
        // caller.
        dialog->model->item(row_of(*dialog, "relative.pdf"), Dialog::kColumnFile)
            ->setData(QStringLiteral("relative/dir"), Dialog::kRoleDirPath);

        struct Case {
            int row;
            std::string reason;
        };
        // nosub.pdf is refused as identical because its empty subcategory is filled with the
        // category, giving Finance and Finance. The same row is accepted further down, once
        // subcategories are switched off.
        const Case cases[] = {
            {-1, "Invalid model or row"},
            {rows, "Invalid model or row"},
            {row_of(*dialog, "ok.pdf"), "<record>"},
            {row_of(*dialog, "nosub.pdf"), "Validation failed: Category and subcategory are identical"},
            {3, "Missing file/category item"},
            {row_of(*dialog, "relative.pdf"), "Exception building preview record"},
            {row_of(*dialog, "bad label.pdf"), "Validation failed: Category or subcategory contains disallowed characters"},
        };
        for (const Case& c : cases) EXPECT_EQ(reason_of(*dialog, c.row), c.reason) << c.row;

        // The proposed name "notes." ends in a dot. Only the prefix is fixed here: rfind from
        // position 0 is a starts-with test, and the size check demands that some cause follows it.
        const std::string rename = reason_of(*dialog, row_of(*dialog, "notes.txt"));
        EXPECT_EQ(rename.rfind("Invalid rename: ", 0), 0u) << rename;
        EXPECT_GT(rename.size(), std::string("Invalid rename: ").size());
        // A row that yields no record shows a dash in place of a destination.
        EXPECT_EQ(cell(*dialog, row_of(*dialog, "notes.txt"), Dialog::kColumnDestination), "-");

        // The reason pointer is optional, so callers that only want the record pass null.
        const auto ok = dialog->build_preview_record_for_row(row_of(*dialog, "ok.pdf"), nullptr);
        // A failed ASSERT returns from the callback only, which is enough to keep the lines below
        // from reading an empty optional.
        ASSERT_TRUE(ok);
        EXPECT_EQ(ok->source_path, under(in, "ok.pdf"));
        EXPECT_EQ(ok->destination_path, under(out, "Finance/Invoices/ok.pdf"));
        EXPECT_EQ(ok->category, "Finance");
        EXPECT_EQ(ok->subcategory, "Invoices");
        EXPECT_TRUE(ok->use_subcategory);
        EXPECT_FALSE(ok->rename_only);
        EXPECT_TRUE(ok->target_folder.empty());

        // Without subcategory folders the row without one goes into its
        // category folder, carrying the category as its subcategory.
        dialog->set_show_subcategory_column(false);
        const auto nosub = dialog->build_preview_record_for_row(row_of(*dialog, "nosub.pdf"), nullptr);
        ASSERT_TRUE(nosub);
        EXPECT_EQ(nosub->destination_path, under(out, "Finance/nosub.pdf"));
        EXPECT_EQ(nosub->subcategory, "Finance");
        EXPECT_FALSE(nosub->use_subcategory);
    });
}

// Names and labels spelled with joiners (a Persian plural, Sinhala
// conjuncts, an emoji family) show as they are and are planned as they
// are; a joiner at an end hides something and keeps the row from planning.
TEST_F(CategorizationDialogPreviewTest, NamesAndLabelsWithJoinersArePlannedAsWritten)
{
    const std::string persian = "نامه\u200Cها.txt";
    const std::string sinhala = "ශ්\u200Dරී ලංකා.txt";
    const std::string family = "👨\u200D👩\u200D👧 family.txt";
    for (const std::string& name : {persian, sinhala, family, std::string("end.txt")}) touch(in / name);
    const std::vector<CategorizedFile> files{
        entry(in, persian, "اسناد", "یادداشت\u200Cها", "فاکتور\u200Cهای_مارس.txt"),
        entry(in, sinhala, "ලේඛන", "ශ්\u200Dරව්\u200Dය"),
        entry(in, family, "Familie", "Fotos"),
        entry(in, "end.txt", "Notes", "Personal", "end\u200C.txt"),
    };
    auto dialog = make_dialog(true);
    load_and_inspect(*dialog, files, out.string(), [&] {
        for (const std::string& name : {persian, sinhala, family}) {
            EXPECT_EQ(cell(*dialog, row_of(*dialog, QString::fromStdString(name)), Dialog::kColumnFile).toStdString(), name);
        }
        // This row has a joiner in its subcategory and in its new name, and both must reach the
        // path unchanged.
        const auto renamed = dialog->build_preview_record_for_row(row_of(*dialog, QString::fromStdString(persian)), nullptr);
        ASSERT_TRUE(renamed);
        EXPECT_EQ(renamed->destination_path, under(out, "اسناد/یادداشت\u200Cها/فاکتور\u200Cهای_مارس.txt"));
        const auto conjunct = dialog->build_preview_record_for_row(row_of(*dialog, QString::fromStdString(sinhala)), nullptr);
        ASSERT_TRUE(conjunct);
        // No new name was proposed for this row, so its own file name, joiner included, ends the
        // path.
        EXPECT_EQ(conjunct->destination_path, under(out, "ලේඛන/ශ්\u200Dරව්\u200Dය/" + sinhala));
        EXPECT_EQ(reason_of(*dialog, row_of(*dialog, QString::fromStdString(family))), "<record>");
        // The joiner in this name stands just before ".txt", not at the end of the whole string.
        // The end that counts is therefore also the end of the name without its extension.
        EXPECT_EQ(reason_of(*dialog, row_of(*dialog, "end.txt")),
                  "Invalid rename: Filename contains disallowed characters");
    });
}

// Covers rows sorted into a folder tree, where the target folder cell decides the destination
// instead of the category labels.
TEST_F(CategorizationDialogPreviewTest, FolderTreeRowsWithoutARecordSayWhy)
{
    // The link inside the destination points to the parent of the destination. Out/New looks as if
    // it were below out but resolves to New beside it.
    fs::create_directory_symlink(env().root(), out / "Out");
    // The true on the last entry lets that row create its own target; the others leave it out.
    const std::vector<CategorizedFile> files{
        tree_entry(in, "exists.pdf", "Admin"),
        tree_entry(in, "abs.pdf", "/abs"),
        tree_entry(in, "missing.pdf", "New/Place"),
        tree_entry(in, "notarget.pdf", "Admin"),
        tree_entry(in, "escape.pdf", "Out/New"),
        tree_entry(in, "allowed.pdf", "Fresh\\Folder", true),
    };
    auto dialog = make_dialog(true);
    load_and_inspect(*dialog, files, out.string(), [&] {
        // Admin exists, so this row would be accepted with its cell in place. The refusal can only
        // come from the missing cell.
        remove_cell(*dialog, row_of(*dialog, "notarget.pdf"), Dialog::kColumnTargetFolder);
        // The batch allows new folders because one row does; the rows that
        // do not allow them themselves are judged with the batch flag off.
        dialog->folder_tree_allows_new_folders = false;
        struct Case {
            const char* name;
            std::string reason;
        };
        // The target of escape.pdf does not exist either, yet the expected reason is that it lies
        // outside. Leaving the destination is reported ahead of a missing folder.
        const Case cases[] = {
            {"exists.pdf", "<record>"},
            {"abs.pdf", "Invalid target folder: Target folder must be relative."},
            {"missing.pdf", "Target folder does not exist"},
            {"notarget.pdf", "Missing target folder item"},
            {"escape.pdf", kOutside},
            {"allowed.pdf", "<record>"},
        };
        for (const Case& c : cases) EXPECT_EQ(reason_of(*dialog, row_of(*dialog, c.name)), c.reason) << c.name;

        // A target of one part supplies the category, and the subcategory is filled with General.
        const auto existing = dialog->build_preview_record_for_row(row_of(*dialog, "exists.pdf"), nullptr);
        ASSERT_TRUE(existing);
        EXPECT_EQ(existing->destination_path, under(out, "Admin/exists.pdf"));
        EXPECT_EQ(existing->target_folder, "Admin");
        EXPECT_FALSE(existing->target_folder_is_new);
        EXPECT_EQ(existing->category, "Admin");
        EXPECT_EQ(existing->subcategory, "General");

        const auto fresh = dialog->build_preview_record_for_row(row_of(*dialog, "allowed.pdf"), nullptr);
        ASSERT_TRUE(fresh);
        EXPECT_TRUE(fresh->target_folder_is_new);
        // The target was entered as Fresh\Folder; the record carries it with forward slashes.
        EXPECT_EQ(fresh->target_folder, "Fresh/Folder");
        EXPECT_EQ(fresh->destination_path, under(out, "Fresh/Folder/allowed.pdf"));

        // With new folders allowed for the batch, the missing target is planned.
        dialog->folder_tree_allows_new_folders = true;
        const auto planned = dialog->build_preview_record_for_row(row_of(*dialog, "missing.pdf"), nullptr);
        ASSERT_TRUE(planned);
        EXPECT_TRUE(planned->target_folder_is_new);
        // A link out of the destination stays refused, new folders or not.
        EXPECT_EQ(reason_of(*dialog, row_of(*dialog, "escape.pdf")), kOutside);
        EXPECT_EQ(cell(*dialog, row_of(*dialog, "escape.pdf"), Dialog::kColumnDestination), "-");
    });
}

// A target typed in the composed form (NFC) of a folder stored decomposed
// (NFD) is that folder: the row plans the move into it as it is spelled.
TEST_F(CategorizationDialogPreviewTest, ATypedTargetFindsTheFolderInItsOtherNormalForm)
{
    // Here the umlaut is a plain u followed by the combining mark U+0308, while the entry below
    // uses the single character U+00FC. The two look alike but differ byte for byte.
    const std::string decomposed = "Bu\u0308cher/Romane";
    // The folder has to exist before the record is built, because the row does not allow new ones.
    // Without a match between the two spellings it would be refused as missing.
    fs::create_directories(out / Utils::utf8_to_path(decomposed));
    const std::vector<CategorizedFile> files{tree_entry(in, "roman.pdf", "B\u00FCcher/Romane")};
    auto dialog = make_dialog(true);
    load_and_inspect(*dialog, files, out.string(), [&] {
        const auto record = dialog->build_preview_record_for_row(0, nullptr);
        ASSERT_TRUE(record) << reason_of(*dialog, 0);
        // The record must carry the spelling found on disk, not the typed one; this comparison is
        // by bytes and tells them apart.
        EXPECT_EQ(record->target_folder, decomposed);
        EXPECT_EQ(record->destination_path, under(out, decomposed + "/roman.pdf"));
        EXPECT_FALSE(record->target_folder_is_new);
    });
}

TEST_F(CategorizationDialogPreviewTest, AnEmptyDestinationRootGivesNoRecords)
{
    auto dialog = make_dialog(true);
    load_and_inspect(*dialog, {entry("", "a.pdf", "Finance", "Invoices")}, "", [&] {
        // Confirms that the root really is empty before the reason is checked.
        EXPECT_TRUE(dialog->base_dir.empty());
        EXPECT_EQ(reason_of(*dialog, 0), "Base dir empty");
        EXPECT_EQ(cell(*dialog, 0, Dialog::kColumnDestination), "-");
    });
}

TEST_F(CategorizationDialogPreviewTest, DryRunLinesNameWhereEachRowWouldGo)
{
    // ASSERT cannot be used in a lambda that returns a value, so a missing record is reported with
    // EXPECT and an empty entry is returned. The comparisons that follow then fail as well, but
    // nothing reads an empty optional.
    const auto line_for = [](const Dialog& dialog, int row) {
        const auto record = dialog.build_preview_record_for_row(row, nullptr);
        EXPECT_TRUE(record) << row;
        return record ? dialog.preview_entry_for_record(row, *record) : DryRunPreviewDialog::Entry{};
    };
    const std::vector<CategorizedFile> files{entry(in, "scan.pdf", "Finance", "Invoices", "Invoice March")};
    // The same file is planned with and without subcategory folders. The proposed "Invoice March"
    // takes .pdf from scan.pdf, the label is relative to the destination root and the path is the
    // full one.
    for (const bool subcategories : {true, false}) {
        auto dialog = make_dialog(subcategories);
        load_and_inspect(*dialog, files, out.string(), [&] {
            const auto line = line_for(*dialog, 0);
            EXPECT_EQ(line.from_label, under(in, "scan.pdf"));
            EXPECT_EQ(line.from_path, under(in, "scan.pdf"));
            EXPECT_EQ(line.to_label, subcategories ? "Finance/Invoices/Invoice March.pdf" : "Finance/Invoice March.pdf");
            EXPECT_EQ(line.to_path, under(out, subcategories ? "Finance/Invoices/Invoice March.pdf"
                                                            : "Finance/Invoice March.pdf"));
        });
    }
    {
        auto dialog = make_dialog(true);
        load_and_inspect(*dialog, {tree_entry(in, "a.pdf", "20-29 Finance/21 Invoices", true)}, out.string(), [&] {
            const auto line = line_for(*dialog, 0);
            EXPECT_EQ(line.to_label, "20-29 Finance/21 Invoices/a.pdf");
            EXPECT_EQ(line.to_path, under(out, "20-29 Finance/21 Invoices/a.pdf"));
        });
    }
    {
        // A picture renamed without moving stays in its own folder, below the
        // analysed one: the line names that folder, not the destination root.
        touch(in / "sub" / "IMG_1.jpg");
        std::vector<CategorizedFile> renames{entry(in / "sub", "IMG_1.jpg", "Photos", "Trips", "beach.jpg"),
                                             entry(in, "draft.txt", "Notes", "Drafts", "final.txt")};
        // The draft is marked rename-only on its entry, while the picture becomes rename-only
        // through the checkbox below. Both routes must leave the file in its folder.
        renames[1].renameOnly = true;
        auto dialog = make_dialog(true);
        // The source folder serves as the destination root too. A picture wrongly planned into the
        // root would still have the label beach.jpg, so only the full path, in/sub/beach.jpg
        // against in/beach.jpg, shows the difference.
        load_and_inspect(*dialog, renames, in.string(), [&] {
            // Ticked after loading, when the rows are there, and before the lines are requested.
            dialog->rename_images_only_checkbox->setChecked(true);
            const auto picture = line_for(*dialog, row_of(*dialog, "IMG_1.jpg"));
            EXPECT_EQ(picture.to_label, "beach.jpg");
            EXPECT_EQ(picture.to_path, under(in, "sub/beach.jpg"));
            const auto draft = line_for(*dialog, row_of(*dialog, "draft.txt"));
            EXPECT_EQ(draft.to_label, "final.txt");
            EXPECT_EQ(draft.to_path, under(in, "final.txt"));
        });
    }
}

// Calls the dialog's row helpers directly, including with indexes outside the table, which must be
// answered with false.
TEST_F(CategorizationDialogPreviewTest, RowHelpersReadTheTable)
{
    std::vector<CategorizedFile> files{
        entry(in, "a.jpg", "uncategorized", "", "beach"),
        entry(in, "scan.pdf", "Finance", "Invoices", "  scan.pdf  "),
        entry(in, "Makefile", "Code", "Build", "GNUmakefile"),
        entry(in, "photo.jpg", "Photos", "Trips"),
    };
    // Entry 1 is scan.pdf; resolve_row_flags has to report this hint for its row.
    files[1].usedConsistencyHints = true;
    auto dialog = make_dialog(true);
    load_and_inspect(*dialog, files, out.string(), [&] {
        const int picture = row_of(*dialog, "a.jpg");
        EXPECT_TRUE(dialog->row_is_supported_image(picture));
        EXPECT_FALSE(dialog->row_is_supported_document(picture));
        EXPECT_TRUE(dialog->row_is_supported_document(row_of(*dialog, "scan.pdf")));
        EXPECT_FALSE(dialog->row_is_supported_image(-1));
        EXPECT_FALSE(dialog->row_is_supported_image(99));

        // The type starts as Directory so that File can only appear if the call wrote it. The
        // variables are reused for the second row, where rename_only has to go from true back to
        // false.
        bool rename_only = false;
        bool hints = false;
        FileType type = FileType::Directory;
        // A picture without a category is renamed where it is.
        ASSERT_TRUE(dialog->resolve_row_flags(picture, rename_only, hints, type));
        EXPECT_TRUE(rename_only);
        EXPECT_EQ(type, FileType::File);
        ASSERT_TRUE(dialog->resolve_row_flags(row_of(*dialog, "scan.pdf"), rename_only, hints, type));
        EXPECT_FALSE(rename_only);
        EXPECT_TRUE(hints);
        EXPECT_FALSE(dialog->resolve_row_flags(-1, rename_only, hints, type));

        // A proposal without an extension takes the one of the original, one with its own keeps
        // it, and surrounding blanks are trimmed. A blank proposal falls back to the original
        // name.
        EXPECT_EQ(dialog->resolve_destination_name("scan.pdf", "Invoice March"), "Invoice March.pdf");
        EXPECT_EQ(dialog->resolve_destination_name("scan.pdf", "  scan.pdf "), "scan.pdf");
        EXPECT_EQ(dialog->resolve_destination_name("scan.pdf", "   "), "scan.pdf");
        EXPECT_EQ(dialog->resolve_destination_name("scan.pdf", "March.txt"), "March.txt");
        EXPECT_EQ(dialog->resolve_destination_name("Makefile", "GNUmakefile"), "GNUmakefile");
        // The leading dot of .bashrc belongs to the name and is not an extension, so the result is
        // not profile.bashrc.
        EXPECT_EQ(dialog->resolve_destination_name(".bashrc", "profile"), "profile");
        std::string error;
        EXPECT_FALSE(dialog->validate_filename("bad.", error));
        EXPECT_FALSE(error.empty());

        const auto picture_record = dialog->build_preview_record_for_row(picture, nullptr);
        ASSERT_TRUE(picture_record);
        EXPECT_TRUE(picture_record->rename_only);
        // A rename-only record stays in the source folder although the dialog was loaded with out
        // as its root.
        EXPECT_EQ(picture_record->destination_path, under(in, "beach.jpg"));

        // A row read through its stash: the label a rename-only box blanked.
        QStandardItem blanked;
        // Only the stash role is set, so the visible text is empty and the stash is used. Once the
        // item has text of its own, that text wins; a null item reads as an empty string.
        blanked.setData(QStringLiteral("Photos"), Dialog::kRoleStashedCategory);
        EXPECT_EQ(Dialog::read_item_or_hidden_text(&blanked, Dialog::kRoleStashedCategory), "Photos");
        blanked.setText(QStringLiteral("Shown"));
        EXPECT_EQ(Dialog::read_item_or_hidden_text(&blanked, Dialog::kRoleStashedCategory), "Shown");
        EXPECT_EQ(Dialog::read_item_or_hidden_text(nullptr, Dialog::kRoleStashedCategory), "");

        const int photo = row_of(*dialog, "photo.jpg");
        struct StatusCase {
            bool success, selected, renamed, moved;
            int status;
            QString text;
        };
        // The cases fix an order of precedence. Not being selected outranks everything, even
        // success, and then failure outranks the renamed and moved flags. A selected success with
        // neither flag set still counts as moved, code 1.
        const StatusCase statuses[] = {
            {true, false, true, true, 5, "Not selected"}, {false, true, true, true, 4, "Skipped"},
            {true, true, true, true, 3, "Renamed & Moved"}, {true, true, true, false, 2, "Renamed"},
            {true, true, false, true, 1, "Moved"},        {true, true, false, false, 1, "Moved"},
        };
        // All cases write to the same row, so each call must fully replace the status left by the
        // one before.
        for (const StatusCase& c : statuses) {
            dialog->update_status_column(photo, c.success, c.selected, c.renamed, c.moved);
            QStandardItem* status = dialog->model->item(photo, Dialog::kColumnStatus);
            EXPECT_EQ(status->data(Dialog::kRoleStatus).toInt(), c.status);
            EXPECT_EQ(status->text(), c.text);
        }
        // The row still holds the last case of the loop, a moved one, so this is the success
        // colour.
        EXPECT_EQ(dialog->model->item(photo, Dialog::kColumnStatus)->foreground().color(), QColor("#2e9d57"));
        dialog->update_status_column(photo, false, true, false, false);
        EXPECT_EQ(dialog->model->item(photo, Dialog::kColumnStatus)->foreground().color(), QColor("#d64545"));
        // The path is shown as the tooltip; the cell itself only says Preview.
        dialog->set_preview_status(photo, "/somewhere/photo.jpg");
        EXPECT_EQ(dialog->model->item(photo, Dialog::kColumnStatus)->data(Dialog::kRoleStatus).toInt(), 6);
        EXPECT_EQ(dialog->model->item(photo, Dialog::kColumnStatus)->text(), "Preview");
        EXPECT_EQ(dialog->model->item(photo, Dialog::kColumnStatus)->toolTip(), "/somewhere/photo.jpg");
    });
}

// Under a dark colour scheme with mid-grey rows a moved row's green and a
// skipped or failed row's red keep the contrast they have on white rows
// (3:1 on either row shade); as chosen for white they read at 1.6-2.5:1.
TEST_F(CategorizationDialogPreviewTest, TheStatusColoursReadOnADarkSchemesRows)
{
    // The palette belongs to the whole application, so a copy is kept and put back at the end for
    // the tests that run later in the same process.
    const QPalette original = QApplication::palette();
    const QPalette dark = tessary::test::deep_highlight_dark_palette();
    QApplication::setPalette(dark);
    {
        // Created after the dark palette is set, and destroyed at the end of this block, before
        // the original palette returns.
        auto dialog = make_dialog(true);
        load_and_inspect(*dialog, {entry(in, "a.pdf", "Finance", "Taxes"), entry(in, "b.pdf", "Finance", "Taxes")},
                         out.string(), [&] {
            const auto status_colour = [&](int row) {
                return dialog->model->item(row, Dialog::kColumnStatus)->foreground().color();
            };
            std::vector<std::pair<const char*, QColor>> shown;
            // Row 0 is used for two outcomes in turn. Its colour is copied after each call, before
            // the next one overwrites it.
            dialog->update_status_column(0, true, true, false, true);
            shown.emplace_back("moved", status_colour(0));
            dialog->update_status_column(0, false, true, false, false);
            shown.emplace_back("skipped", status_colour(0));
            dialog->mark_row_failed(1, "no room");
            shown.emplace_back("failed", status_colour(1));
            for (const auto& [name, colour] : shown) {
                // Neighbouring rows may be painted in either shade, so each of the three colours
                // is measured against both, which makes six comparisons.
                for (const QPalette::ColorRole rows : {QPalette::Base, QPalette::AlternateBase}) {
                    EXPECT_GE(tessary::test::contrast(colour, dark.color(rows)), 3.0)
                        << name << ": " << colour.name().toStdString() << " on "
                        << dark.color(rows).name().toStdString();
                }
            }
        });
    }
    QApplication::setPalette(original);
}
