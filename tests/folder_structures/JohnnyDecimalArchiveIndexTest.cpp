// The Johnny.Decimal index of a folder tree: which folders are areas,
// categories and items, the two outlines, and the Markdown export.
#include "IsolatedTest.hpp"

#include "config/Utils.hpp"
#include "folder_structures/JohnnyDecimalArchiveIndex.hpp"
#include "folder_structures/JohnnyDecimalIndexExport.hpp"

#include <QUrl>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace tessary::test;
namespace fs = std::filesystem;
using JD = JohnnyDecimalArchiveIndex;

namespace {

// Binary mode keeps line endings as they are on disk, so an exported file can be compared byte for
// byte with the formatted text.
std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Builds a catalog straight from path strings, which lets a test use names and orders that need
// not exist on disk. Parents are not added, so a caller has to list them itself.
FolderTreeCatalog::Catalog catalog_of(std::vector<std::string> paths)
{
    std::vector<FolderTreeCatalog::Entry> entries;
    for (auto& path : paths) {
        // Depth is the number of slashes plus one, so 10-19 Finance/11 Taxes has depth 2. It has
        // to be computed before the path is moved into the entry.
        const auto depth = static_cast<std::int32_t>(std::count(path.begin(), path.end(), '/') + 1);
        entries.push_back({std::move(path), depth, {}});
    }
    return FolderTreeCatalog::Catalog(std::move(entries));
}

class JohnnyDecimalArchiveIndexTest : public IsolatedTest {
protected:
    // Missing parents are created along the way, so one deep path such as 10-19 Finance/11
    // Taxes/11.01 Receipts yields an area, a category and an item.
    fs::path make_tree(const std::string& name, const std::vector<std::string>& folders) const
    {
        const fs::path root = env().make_dir(name);
        for (const auto& folder : folders) {
            fs::create_directories(root / folder);
        }
        return root;
    }
};

TEST_F(JohnnyDecimalArchiveIndexTest, TheExampleArchiveGivesBothOutlines)
{
    const fs::path root = make_tree("Archive", {"10-19 Finance/11 Taxes/11.01 Receipts", "10-19 Finance/Misc", "Inbox"});
    const auto index = JD::build_index(root, 8, 500);
    ASSERT_TRUE(index.scanned);
    const std::string r = Utils::path_to_utf8(root);
    // In the text outline, folders that do not fit the numbering are kept under their own
    // headings, once inside the area and once at the top level. They are not part of the three
    // counts.
    EXPECT_EQ(JD::format_index(index), "Johnny.Decimal archive index\n"
                                       "Root: " + r + "\n"
                                       "Areas: 1 | Categories: 1 | Items: 1\n"
                                       "\n"
                                       "10-19 Finance\n"
                                       "  11 Taxes\n"
                                       "    - 11.01 Receipts\n"
                                       "  Other direct folders:\n"
                                       "    - Misc\n"
                                       "\n"
                                       "Other top-level folders:\n"
                                       "- Inbox\n");
    // Qt encodes the root here because its path is only known at run time. The folder names below
    // it are written out already encoded, with %20 for a space.
    const std::string url = QUrl::fromLocalFile(QString::fromStdString(r)).toEncoded(QUrl::FullyEncoded).toStdString();
    // The Markdown outline has no root line, counts or headings for leftover folders. Misc is
    // simply a further child of its area and Inbox a further top-level entry.
    EXPECT_EQ(JD::format_markdown(index),
              "# Johnny.Decimal archive index\n"
              "\n"
              "- [10-19 Finance](<" + url + "/10-19%20Finance>)\n"
              "  - [11 Taxes](<" + url + "/10-19%20Finance/11%20Taxes>)\n"
              "    - [11.01 Receipts](<" + url + "/10-19%20Finance/11%20Taxes/11.01%20Receipts>)\n"
              "  - [Misc](<" + url + "/10-19%20Finance/Misc>)\n"
              "- [Inbox](<" + url + "/Inbox>)\n");
}

TEST_F(JohnnyDecimalArchiveIndexTest, AreasCategoriesAndItemsAreRecognisedByTheirNumbers)
{
    // Each name is a near miss or a match for one rule. At the top, an area needs a two-digit
    // decade range and a label; 10-20, 15-24, 1-9, 100-109, 1019 and the bare 10-19 all fail.
    const auto index = JD::from_catalog(
        "/a", catalog_of({"10 - 19 Finance", "10-19", "10-19 Finance", "10-19 Finance/011 Taxes",
                          "10-19 Finance/10 Management", "10-19 Finance/11", "10-19 Finance/11 Taxes",
                          "10-19 Finance/11 Taxes/11.01", "10-19 Finance/11 Taxes/11.01 Receipts",
                          "10-19 Finance/11 Taxes/11.01 Receipts/Scans", "10-19 Finance/11 Taxes/2024 Photos",
                          "10-19 Finance/11 Taxes/Receipts", "10-19 Finance/11-Taxes", "10-19 Finance/11.01 Receipts",
                          "10-19 Finance/11Taxes", "10-19 Finance/19 Archive", "10-19 Finance/20 Travel",
                          "10-20 Finance", "100-109 Finance", "1019 Finance", "15-24 Finance", "1-9 Finance"}));
    ASSERT_EQ(index.areas.size(), 2u);
    // The id keeps the spaces as written, so 10 - 19 and 10-19 stay two separate areas although
    // they span the same range.
    EXPECT_EQ(index.areas[0].id, "10 - 19");
    EXPECT_EQ(index.areas[0].label, "Finance");
    const auto& finance = index.areas[1];
    EXPECT_EQ(finance.id, "10-19");
    EXPECT_EQ(finance.depth, 1);
    std::vector<std::string> categories;
    for (const auto& category : finance.categories) {
        categories.push_back(category.id + "|" + category.label);
    }
    // Both ends of the range count as categories: 10 and 19 are accepted, while 20 Travel falls
    // outside.
    EXPECT_EQ(categories, (std::vector<std::string>{"10|Management", "11|Taxes", "19|Archive"}));
    // These children stay with the area as other folders: three digits, no label, no space after
    // the number, an item number, or a number outside the range.
    EXPECT_EQ(finance.other_folders,
              (std::vector<std::string>{"10-19 Finance/011 Taxes", "10-19 Finance/11", "10-19 Finance/11-Taxes",
                                        "10-19 Finance/11.01 Receipts", "10-19 Finance/11Taxes",
                                        "10-19 Finance/20 Travel"}));
    // The result is in byte order and not in the order given: 1-9 Finance was passed last but
    // comes first, because a hyphen sorts before a digit.
    EXPECT_EQ(index.other_folders, (std::vector<std::string>{"1-9 Finance", "10-19", "10-20 Finance",
                                                              "100-109 Finance", "1019 Finance", "15-24 Finance"}));

    const auto& items = finance.categories[1].items;
    std::vector<std::string> parsed;
    for (const auto& item : items) {
        parsed.push_back(item.id + "|" + item.label);
    }
    // Every folder directly under a category is an item, numbered or not. A number without a label
    // is taken as the label, so 11.01 alone has an empty id, while 2024 Photos gets the id 2024.
    EXPECT_EQ(parsed, (std::vector<std::string>{"|11.01", "11.01|Receipts", "2024|Photos", "|Receipts"}));
    ASSERT_EQ(items[1].children.size(), 1u);
    EXPECT_EQ(items[1].children[0].label, "Scans");
    EXPECT_EQ(items[1].children[0].depth, 4);
    // Three categories lie in the second area and none in the first. The item count includes
    // nested folders: four items plus Scans make 5.
    EXPECT_EQ(JD::category_count(index), 3u);
    EXPECT_EQ(JD::item_count(index), 5u);
}

TEST_F(JohnnyDecimalArchiveIndexTest, EmptyUnscannedAndLimitedIndexes)
{
    const fs::path empty = make_tree("empty", {});
    const auto empty_index = JD::build_index(empty, 8, 500);
    EXPECT_EQ(JD::format_index(empty_index), "Johnny.Decimal archive index\nRoot: " + Utils::path_to_utf8(empty) +
                                                 "\nAreas: 0 | Categories: 0 | Items: 0\n\n"
                                                 "No Johnny.Decimal area folders were found.\n");
    // A scanned but empty folder gives just the Markdown heading, without the notice that the text
    // form prints.
    EXPECT_EQ(JD::format_markdown(empty_index), "# Johnny.Decimal archive index\n\n");

    // An empty path is never scanned. The text then drops its root line, and both formats say that
    // there was nothing to read.
    const auto unscanned = JD::build_index(fs::path(), 8, 500);
    EXPECT_FALSE(unscanned.scanned);
    EXPECT_EQ(JD::format_index(unscanned), "Johnny.Decimal archive index\nAreas: 0 | Categories: 0 | Items: 0\n\n"
                                           "Choose an existing archive folder to build the index.\n");
    EXPECT_EQ(JD::format_markdown(unscanned), "# Johnny.Decimal archive index\n\nArchive could not be scanned.\n");
    // A regular file and a path that does not exist are treated alike: neither is scanned.
    std::ofstream(empty / "file.txt") << "x";
    EXPECT_FALSE(JD::build_index(empty / "file.txt", 8, 500).scanned);
    EXPECT_FALSE(JD::build_index(empty / "missing", 8, 500).scanned);

    const fs::path full = make_tree("full", {"a", "b", "c"});
    // Reaching the limit is enough to set the flag, even when nothing was left out: three folders
    // with a limit of 3 set it, with a limit of 4 they do not.
    const auto at_limit = JD::build_index(full, 8, 3);
    EXPECT_TRUE(at_limit.scan_limit_reached);
    EXPECT_NE(JD::format_index(at_limit).find("Note: scan limit reached; the index may be incomplete.\n"),
              std::string::npos);
    EXPECT_TRUE(JD::format_markdown(at_limit).starts_with(
        "# Johnny.Decimal archive index\n\nScan limit reached; this index may be incomplete.\n\n"));
    EXPECT_FALSE(JD::build_index(full, 8, 4).scan_limit_reached);
}

TEST_F(JohnnyDecimalArchiveIndexTest, MarkdownEscapesNamesAndEncodesTargets)
{
    // The catalog is built in memory because some file systems refuse these characters. The
    // literal for the umlaut is split because the b and e of ber are hex digits and would
    // otherwise be read as part of the escape.
    const auto index = JD::from_catalog("/archive", catalog_of({"a_b*c#[d]<e>`x", "line\nbreak", "\xC3\x9C" "ber"}));
    const std::string markdown = JD::format_markdown(index);
    // Label and target follow different rules. The label gets backslashes before Markdown
    // characters; the target gets percent codes, so that # does not begin a fragment and > does
    // not close the bracketed link.
    EXPECT_NE(markdown.find("- [a\\_b\\*c\\#\\[d\\]\\<e\\>\\`x](<file:///archive/a_b*c%23[d]%3Ce%3E%60x>)"),
              std::string::npos)
        << markdown;
    // A line break would split the list entry, so the label shows a space while the target keeps
    // the real name as %0A.
    EXPECT_NE(markdown.find("- [line break](<file:///archive/line%0Abreak>)"), std::string::npos) << markdown;
    EXPECT_NE(markdown.find("- [\xC3\x9C" "ber](<file:///archive/%C3%9Cber>)"), std::string::npos) << markdown;
}

TEST_F(JohnnyDecimalArchiveIndexTest, ExportReplacesAFileWholeOrFailsWithoutOne)
{
    const fs::path root = make_tree("arch", {"10-19 Finance/11 Taxes"});
    const auto index = JD::build_index(root, 8, 500);
    const fs::path out = env().make_dir("out") / "archive-index.md";
    // The old file is far longer than the new index, so any tail left from it would show up in the
    // comparison below.
    std::ofstream(out) << std::string(10000, 'o');
    // The preset text shows that a successful save clears the error.
    std::string error = "old";
    ASSERT_TRUE(JohnnyDecimalIndexExport::save(index, out, &error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(read_file(out), JD::format_markdown(index));

    const fs::path missing = env().root() / "no-such-folder" / "archive-index.md";
    // Saving does not create a missing parent folder: it fails with a message and leaves the disk
    // as it was.
    EXPECT_FALSE(JohnnyDecimalIndexExport::save(index, missing, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(missing.parent_path()));
}

} // namespace
