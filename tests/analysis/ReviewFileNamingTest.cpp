/*
 * Checks how target folders are chosen and how names are made unique inside them, both for
 * suggested names ("scan_2.pdf") and for names used in a move ("report (1).pdf"). Suggestions are
 * rewritten in place over a list of entries, while a move plan returns names and blocking reasons
 * by request index. A name counts as taken if it is on disk or in a lower-cased set of used names,
 * and counters remember the next number for a base name. Names are unique per folder, so many
 * cases turn on which entries end up in the same one.
 */
#include "analysis/ReviewFileNaming.hpp"

#include "IsolatedTest.hpp"
#include "config/Utils.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace ReviewFileNaming;

namespace {

// The default labels send entries to the same folder, so proposals collide unless a test gives
// other labels.
CategorizedFile proposal(const std::string& name, const std::string& suggested, const std::string& category = "Finance",
                         const std::string& subcategory = "Invoices")
{
    CategorizedFile file;
    file.filePath = "/inbox";
    file.fileName = name;
    file.category = category;
    file.subcategory = subcategory;
    file.suggestedName = suggested;
    return file;
}

std::vector<std::string> suggestions(const std::vector<CategorizedFile>& files)
{
    std::vector<std::string> names;
    for (const auto& f : files) names.push_back(f.suggestedName);
    return names;
}

class ReviewFileNamingTest : public tessary::test::IsolatedTest {
protected:
    // Creates the folders on the way too, so one call sets up both a destination folder and a
    // taken name in it.
    void touch(const fs::path& path)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x";
    }
};

TEST_F(ReviewFileNamingTest, ProposalsSharedInOneFolderAreNumberedInListOrder)
{
    struct Case {
        std::vector<std::string> proposed;
        std::vector<std::string> expected;
    };
    // The first row collides regardless of letter case, yet each name keeps its own spelling and
    // even the first gets a number. A name that already has a suffix may stay once, then counts on
    // from it: scan_2 gives scan_3. In IMG_0001 the suffix is read as 1 and written without zeros,
    // and IMG_1 is a different, free name. Only the last extension is split off, so the number
    // goes before ".gz".
    const std::vector<Case> cases = {
        {{"Invoice.pdf", "invoice.pdf", "INVOICE.PDF"}, {"Invoice_1.pdf", "invoice_2.pdf", "INVOICE_3.PDF"}},
        {{"scan_2.pdf", "scan_2.pdf"}, {"scan_2.pdf", "scan_3.pdf"}},
        {{"IMG_0001.jpg", "IMG_0001.jpg"}, {"IMG_0001.jpg", "IMG_1.jpg"}},
        {{"archive.tar.gz", "archive.tar.gz"}, {"archive.tar_1.gz", "archive.tar_2.gz"}},
        {{"unique.pdf", "other.pdf"}, {"unique.pdf", "other.pdf"}},
    };
    for (const auto& c : cases) {
        std::vector<CategorizedFile> files;
        for (std::size_t i = 0; i < c.proposed.size(); ++i) {
            // The source names differ from the proposals, because a proposal that changes nothing
            // but letter case would not take part in the numbering.
            files.push_back(proposal("file" + std::to_string(i) + ".pdf", c.proposed[i]));
        }
        ensure_unique_suggested_names(files, Utils::path_to_utf8(env().root() / "dest"), true, true);
        EXPECT_EQ(suggestions(files), c.expected) << c.proposed.front();
    }
}

TEST_F(ReviewFileNamingTest, ProposalsAvoidNamesAlreadyOnDisk)
{
    const fs::path dest = env().make_dir("dest");
    // No subcategory: the move goes to Photos/Photos, and the names are
    // made unique there.
    const fs::path photos = dest / "Photos" / "Photos";
    touch(photos / "photo.jpg");
    std::vector<CategorizedFile> files = {proposal("DSC1.jpg", "photo.jpg", "Photos", "")};
    ensure_unique_suggested_names(files, Utils::path_to_utf8(dest), true, true);
    EXPECT_EQ(files[0].suggestedName, "photo_1.jpg");

    touch(photos / "photo_1.jpg");
    // Built anew because the call before wrote photo_1.jpg into the entry, and the test has to
    // start from photo.jpg again.
    files = {proposal("DSC1.jpg", "photo.jpg", "Photos", "")};
    ensure_unique_suggested_names(files, Utils::path_to_utf8(dest), true, true);
    EXPECT_EQ(files[0].suggestedName, "photo_2.jpg");

    // A number beyond the 32-bit range is no suffix.
    touch(photos / "scan_99999999999.pdf");
    files = {proposal("a.pdf", "scan_99999999999.pdf", "Photos", "")};
    ensure_unique_suggested_names(files, Utils::path_to_utf8(dest), true, true);
    EXPECT_EQ(files[0].suggestedName, "scan_99999999999_1.pdf");
}

TEST_F(ReviewFileNamingTest, OnlyRealProposalsTakePartAndFoldersKeepTheirOwnNames)
{
    std::vector<CategorizedFile> files = {
        proposal("photo.jpg", "Photo.JPG"),                // only letter case changes
        proposal("a.pdf", "same.pdf"),
        proposal("b.pdf", "same.pdf", "Finance", "Tax"),   // another subfolder
        proposal("c.pdf", "same.pdf", "Travel", "Invoices"), // another category
        proposal("d.pdf", "same.pdf"),
        proposal("e.pdf", ""),
    };
    // A directory and an entry whose rename is already applied ask for the same name in the same
    // folder. They keep it and must not use up a number.
    files.push_back(proposal("folder", "same.pdf"));
    files.back().type = FileType::Directory;
    files.push_back(proposal("f.pdf", "same.pdf"));
    files.back().renameApplied = true;

    ensure_unique_suggested_names(files, "/dest", true, true);
    // Only a.pdf and d.pdf compete in Finance/Invoices, so they get 1 and 2. The entries in
    // Finance/Tax and Travel/Invoices are alone in their folders and stay as they are.
    EXPECT_EQ(suggestions(files), (std::vector<std::string>{"Photo.JPG", "same_1.pdf", "same.pdf", "same.pdf",
                                                            "same_2.pdf", "", "same.pdf", "same.pdf"}));

    // Without subcategory folders, Finance/Tax and Finance/Invoices are one folder.
    std::vector<CategorizedFile> flat = {proposal("a.pdf", "same.pdf"), proposal("b.pdf", "same.pdf", "Finance", "Tax")};
    ensure_unique_suggested_names(flat, "/dest", false, true);
    EXPECT_EQ(suggestions(flat), (std::vector<std::string>{"same_1.pdf", "same_2.pdf"}));
}

TEST_F(ReviewFileNamingTest, MoveNamesCountUpWithinOneApplyRun)
{
    const fs::path dest = env().make_dir("dest");
    touch(dest / "report.pdf");
    touch(dest / "Report (3).pdf");
    UsedNames used;
    SuffixCounters counters;
    // Enters each result in the used set in lower case, the form in which names are looked up, so
    // the next call sees names that are planned but not yet on disk.
    const auto next = [&](const std::string& name) {
        std::string result = build_unique_move_name(name, dest, used, counters);
        used.insert(to_lower_copy_str(result));
        return result;
    };
    // The plain name is on disk, so counting starts at 1; the second call finds that number used
    // and takes 2.
    EXPECT_EQ(next("report.pdf"), "report (1).pdf");
    EXPECT_EQ(next("report.pdf"), "report (2).pdf");
    EXPECT_EQ(next("free (7).pdf"), "free (7).pdf"); // free names stay as they are

    UsedNames fresh_used;
    SuffixCounters fresh_counters;
    // With an empty set and no counters only the disk decides: number 3 is taken there, so the
    // name counts on to 4 instead of becoming "Report (3) (1).pdf".
    EXPECT_EQ(build_unique_move_name("Report (3).pdf", dest, fresh_used, fresh_counters), "Report (4).pdf");
    // The assignment replaces the set before the call, so here the name is taken through the set
    // and not through a file.
    EXPECT_EQ(build_unique_move_name("archive.tar.gz", "", fresh_used = {"archive.tar.gz"}, fresh_counters),
              "archive.tar (1).gz");

    // Forms that carry no move suffix are numbered as a whole.
    const std::vector<std::pair<std::string, std::string>> no_suffix = {
        {"(3).pdf", "(3) (1).pdf"},
        {"Report(3).pdf", "Report(3) (1).pdf"},
        {"Report ().pdf", "Report () (1).pdf"},
        {"Report (0).pdf", "Report (0) (1).pdf"},
        {".profile", ".profile (1)"},
    };
    // A move suffix needs a stem before it, a space, and a number above zero in the brackets. Each
    // row breaks one of these, except .profile, whose leading dot starts no extension, so the
    // number goes at the end.
    for (const auto& [name, expected] : no_suffix) {
        UsedNames taken = {to_lower_copy_str(name)};
        SuffixCounters none;
        EXPECT_EQ(build_unique_move_name(name, "", taken, none), expected) << name;
    }
}

TEST_F(ReviewFileNamingTest, SuggestedSuffixGrammar)
{
    // Each name is taken (in used_names) and forced; the result shows how its
    // suffix was read.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"IMG_0001.jpg", "IMG_1.jpg"}, {"_5.jpg", "_5_1.jpg"},   {"draft_.txt", "draft__1.txt"},
        {"a_b.txt", "a_b_1.txt"},      {"scan_0.pdf", "scan_0_1.pdf"}, {"notes", "notes_1"},
    };
    // Only an underscore followed by a number above zero, with text before it, is a suffix. "_5"
    // has no text before it, "draft_" no digits, "a_b" a letter and "scan_0" a zero, so these are
    // numbered as whole stems.
    for (const auto& [name, expected] : cases) {
        UsedNames used = {to_lower_copy_str(name)};
        SuffixCounters counters;
        EXPECT_EQ(build_unique_suggested_name(name, "", used, counters, true), expected) << name;
    }
    // An unforced free name stays; a forced free name without suffix is numbered.
    UsedNames used;
    SuffixCounters counters;
    EXPECT_EQ(build_unique_suggested_name("free.pdf", "", used, counters, false), "free.pdf");
    EXPECT_EQ(build_unique_suggested_name("free.pdf", "", used, counters, true), "free_1.pdf");
    // A remembered counter replaces the number of the suffix.
    used = {"scan_2.pdf"};
    // The key is the lower-cased name without its suffix, "scan.pdf". The stored 9 is the next
    // number to try, so the result is scan_9 and not scan_3, and the counter moves on to 10.
    counters = {{"scan.pdf", 9}};
    EXPECT_EQ(build_unique_suggested_name("scan_2.pdf", "", used, counters, false), "scan_9.pdf");
    EXPECT_EQ(counters["scan.pdf"], 10);
}

TEST_F(ReviewFileNamingTest, TargetFolders)
{
    const auto target = [](const CategorizedFile& f, const std::string& base, bool subs, bool move) {
        return Utils::path_to_utf8(build_suggested_target_dir(f, base, subs, move));
    };
    CategorizedFile file = proposal("a.pdf", "");
    EXPECT_EQ(target(file, "/dest", true, true), "/dest/Finance/Invoices");
    EXPECT_EQ(target(file, "/dest", false, true), "/dest/Finance");
    // Without a base directory, the category folders are made below the entry's own folder.
    EXPECT_EQ(target(file, "", true, true), "/inbox/Finance/Invoices");
    // With the last flag off nothing is moved, so the target is the folder the file is already in,
    // whatever the base and labels say.
    EXPECT_EQ(target(file, "/dest", true, false), "/inbox");

    // A missing subcategory stands for the category, as in the move.
    for (const std::string missing : {"", "Uncategorized"}) {
        // The text "Uncategorized" counts as missing just like an empty one, so the category name
        // is used twice when subfolders are on.
        CategorizedFile flat = proposal("a.pdf", "", "Finance", missing);
        EXPECT_EQ(target(flat, "/dest", true, true), "/dest/Finance/Finance") << missing;
        EXPECT_EQ(target(flat, "/dest", false, true), "/dest/Finance") << missing;
    }

    CategorizedFile rename_only = file;
    // Wins over the move flag: the file stays in its folder although a base and labels are given.
    rename_only.renameOnly = true;
    EXPECT_EQ(target(rename_only, "/dest", true, true), "/inbox");

    CategorizedFile canonical = file;
    // The canonical labels step in once the plain ones are empty.
    canonical.category.clear();
    canonical.subcategory.clear();
    canonical.canonicalCategory = "Money";
    canonical.canonicalSubcategory = "Bills";
    EXPECT_EQ(target(canonical, "/dest", true, true), "/dest/Money/Bills");
    // A subcategory alone is not enough. Without a category there is no folder to build, and the
    // file stays where it is.
    canonical.canonicalCategory.clear();
    EXPECT_EQ(target(canonical, "/dest", true, true), "/inbox");

    CategorizedFile routed = file;
    routed.folderTreeMode = true;
    // Both kinds of slash separate folders here, so this gives three levels below the base.
    routed.targetFolder = "Admin/Tax\\2024";
    EXPECT_EQ(target(routed, "/dest", true, true), "/dest/Admin/Tax/2024");
    // A path that climbs out of the base is refused, and the target falls back to the labels.
    routed.targetFolder = "../outside";
    EXPECT_EQ(target(routed, "/dest", true, true), "/dest/Finance/Invoices");
    // Outside the tree mode the target folder is ignored, even a valid one.
    routed.folderTreeMode = false;
    routed.targetFolder = "Admin";
    EXPECT_EQ(target(routed, "/dest", false, true), "/dest/Finance");
}

// A file where a folder of the move would be made blocks every entry bound
// there or below, decided on the disk before the batch: the entry of the file
// itself, wherever it stands, changes nothing. Blocked entries take no name.
TEST_F(ReviewFileNamingTest, AFileInTheWayBlocksItsFoldersEntriesWhateverTheOrder)
{
    const fs::path dest = env().root() / "dest";
    touch(dest / "Documents");
    touch(dest / "Other" / "Misc" / "x.pdf");
    // This entry stands for the blocking file itself, which is to move to Other/Misc. Its leaving
    // would clear the way, yet the other entries stay blocked.
    CategorizedFile in_the_way = proposal("Documents", "", "Other", "Misc");
    in_the_way.filePath = Utils::path_to_utf8(dest);
    const std::vector<CategorizedFile> others = {proposal("x.pdf", "", "Documents", "Invoices"),
                                                 proposal("x.pdf", "", "Other", "Misc"),
                                                 proposal("y.pdf", "", "Documents", "")};
    const std::string reason =
        "The destination folder cannot be made: '" + Utils::path_to_utf8(dest / "Documents") + "' is a file.";
    // Puts that entry at each position from first to last, so a plan that depends on batch order
    // would fail.
    for (std::size_t at = 0; at <= others.size(); ++at) {
        std::vector<CategorizedFile> files = others;
        files.insert(files.begin() + static_cast<std::ptrdiff_t>(at), in_the_way);
        std::vector<MoveNameRequest> requests;
        // Requests point into the vector, so it must not grow or go away until the plans are made.
        for (const auto& f : files) requests.push_back({&f, f.fileName});
        for (const bool subfolders : {true, false}) {
            const MovePlan plan = plan_moves(requests, Utils::path_to_utf8(dest), subfolders, true);
            for (std::size_t i = 0; i < files.size(); ++i) {
                // Holds with and without subfolders: the category folder itself is the file, so
                // nothing can be made at it or below it.
                const bool blocked = files[i].category == "Documents";
                EXPECT_EQ(plan.blocked[i].value_or(""), blocked ? reason : "") << at << " " << i;
                if (blocked) {
                    EXPECT_EQ(plan.names[i], "") << at << " " << i;
                }
            }
            // The index shifts with the inserted entry, so it is searched for. The name is checked
            // too, since the inserted entry also has the category Other.
            const auto other = std::find_if(files.begin(), files.end(), [](const CategorizedFile& f) {
                return f.category == "Other" && f.fileName == "x.pdf";
            });
            // With subfolders the file meets the x.pdf already in Other/Misc and becomes x
            // (1).pdf. Without them it goes to Other, where the name is free. The blocked x.pdf
            // has no influence on either.
            EXPECT_EQ(plan.names[static_cast<std::size_t>(other - files.begin())], subfolders ? "x (1).pdf" : "x.pdf");
            // Names not asked for: only the blocks.
            const MovePlan blocks = plan_moves(requests, Utils::path_to_utf8(dest), subfolders, false);
            EXPECT_EQ(blocks.blocked, plan.blocked);
            // The list still has one entry per request, each empty, so indexes stay valid.
            EXPECT_EQ(blocks.names, std::vector<std::string>(files.size()));
        }
    }
}

TEST_F(ReviewFileNamingTest, PictureAndDocumentEntries)
{
    EXPECT_TRUE(is_supported_image_entry("/a", "photo.JPG", FileType::File));
    EXPECT_FALSE(is_supported_image_entry("/a", "photo.jpg", FileType::Directory));
    // A bare "jpg" is a name without an extension, so it is no picture.
    EXPECT_FALSE(is_supported_image_entry("/a", "jpg", FileType::File));
    EXPECT_FALSE(is_supported_image_entry("/a", "report.pdf", FileType::File));
    EXPECT_TRUE(is_supported_document_entry("/a", "report.PDF", FileType::File));
    EXPECT_TRUE(is_supported_document_entry("/a", "sheet.ods", FileType::File));
    EXPECT_FALSE(is_supported_document_entry("/a", "old.doc", FileType::File));
    EXPECT_FALSE(is_supported_document_entry("/a", "notes.txt", FileType::Directory));
    // Only ASCII letters are lowered, so names that differ in Ä and ä count as different.
    EXPECT_EQ(to_lower_copy_str("ÄBC-Def"), "Äbc-def");
}

} // namespace

// Every text the target folder is made from tells folders apart, however
// many entries of a batch share the rest: entries that ask for one name
// take a number only where they meet in one folder, and a file in the way
// blocks only the entries whose folder it stands in.
TEST_F(ReviewFileNamingTest, EachTextOfATargetFolderTellsItsEntriesApart)
{
    const fs::path dest = env().root() / "dest";
    touch(dest / "Blocked");
    const auto entry = [](const std::string& category, const std::string& subcategory) {
        return proposal("x.pdf", "", category, subcategory);
    };
    // The plain labels are left empty, since otherwise they would win over the canonical ones.
    const auto canonical = [&](const std::string& category, const std::string& subcategory) {
        CategorizedFile file = entry("", "");
        file.canonicalCategory = category;
        file.canonicalSubcategory = subcategory;
        return file;
    };
    // Keeps ordinary labels as well, so the result shows whether the tree folder or the labels
    // were used.
    const auto routed = [&](bool tree_mode, const std::string& folder) {
        CategorizedFile file = entry("Finance", "Taxes");
        file.folderTreeMode = tree_mode;
        file.targetFolder = folder;
        return file;
    };
    const auto from = [&](const std::string& folder) {
        CategorizedFile file = entry("Finance", "Taxes");
        file.filePath = folder;
        return file;
    };
    struct Case {
        const char* what;
        CategorizedFile file;
        std::string base_dir; // empty: the entry's own folder
        std::string name;     // as planned, in batch order
        bool blocked = false;
    };
    const std::string base = Utils::path_to_utf8(dest);
    // Finance/Taxes is reached four times below the base: by its labels twice, by canonical labels
    // and by the tree folder that is ignored, which gives x.pdf and then 1, 2 and 3. Work/Taxes is
    // reached twice, so its second entry gets 1.
    const std::vector<Case> cases = {
        {"labels", entry("Finance", "Taxes"), base, "x.pdf"},
        {"another subcategory", entry("Finance", "Bills"), base, "x.pdf"},
        {"another category", entry("Work", "Taxes"), base, "x.pdf"},
        {"the same labels again", entry("Finance", "Taxes"), base, "x (1).pdf"},
        {"the same labels as canonical ones", canonical("Finance", "Taxes"), base, "x (2).pdf"},
        {"canonical labels of their own", canonical("Finance", "Loans"), base, "x.pdf"},
        {"another canonical category", canonical("Work", "Taxes"), base, "x (1).pdf"},
        {"a destination tree's folder", routed(true, "Admin/Tax"), base, "x.pdf"},
        {"a tree's folder outside the tree mode", routed(false, "Admin/Tax"), base, "x (3).pdf"},
        {"another tree folder", routed(true, "Admin/Rent"), base, "x.pdf"},
        {"a file in the way", entry("Blocked", "Taxes"), base, "", true},
        {"its own folder", from("/inbox"), "", "x.pdf"},
        {"another own folder", from("/elsewhere"), "", "x.pdf"},
        {"its own folder again", from("/inbox"), "", "x (1).pdf"},
    };
    // Each group of one destination is one batch.
    for (const bool own_folders : {false, true}) {
        std::vector<MoveNameRequest> requests;
        // Runs parallel to the requests, so that an index in the plan leads back to its case. Both
        // hold pointers into the table, which outlives them.
        std::vector<const Case*> asked;
        for (const auto& c : cases) {
            if (c.base_dir.empty() == own_folders) {
                requests.push_back({&c.file, c.file.fileName});
                asked.push_back(&c);
            }
        }
        const MovePlan plan = plan_moves(requests, own_folders ? std::string() : base, true, true);
        for (std::size_t i = 0; i < asked.size(); ++i) {
            SCOPED_TRACE(asked[i]->what);
            // A blocked entry is expected to have an empty name, as it takes none in the plan.
            EXPECT_EQ(plan.names[i], asked[i]->name);
            EXPECT_EQ(plan.blocked[i].has_value(), asked[i]->blocked);
        }
    }
}
