// Item folder names of a Johnny.Decimal archive: missing, malformed, in the
// wrong category, or used twice.
#include "folder_structures/JohnnyDecimalItemAnalysis.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using JD = JohnnyDecimalArchiveIndex;
using Analysis = JohnnyDecimalItemAnalysis;

// Sorting lets a test list its folders in any order. A parent path is a prefix of its children and
// so always sorts before them, and the results can be compared with a table in path order.
JD::Index index_of(std::vector<std::string> paths)
{
    std::sort(paths.begin(), paths.end());
    std::vector<FolderTreeCatalog::Entry> entries;
    for (auto& path : paths) {
        const auto depth = static_cast<std::int32_t>(std::count(path.begin(), path.end(), '/') + 1);
        entries.push_back({std::move(path), depth, {}});
    }
    return JD::from_catalog("/a", FolderTreeCatalog::Catalog(std::move(entries)));
}

// One row of the result table: the item's path and parsed id, then the four flags in the order in
// which the loop compares them.
struct Expected {
    std::string path;
    std::string id;
    bool missing, malformed, wrong, duplicate;
};

TEST(JohnnyDecimalItemAnalysisTest, EachItemFolderGetsItsFlags)
{
    const std::string c11 = "10-19 Finance/11 Taxes/";
    const auto results = Analysis::analyze(index_of({
        "10-19 Finance", "10-19 Finance/11 Taxes", c11 + "11.01 Receipts", c11 + "11.01 Receipts/xyz",
        c11 + "Receipts", c11 + "11.1 Receipts", c11 + "111.01 Receipts", c11 + "11-01 Receipts",
        c11 + "11.01Receipts", c11 + "11.02", c11 + "12.01 Receipts", c11 + "11.03\vLabel",
        "20-29 Travel", "20-29 Travel/21 Hotels", "20-29 Travel/21 Hotels/11.01 Old",
    }));
    // Of the 15 folders, 10 are items; the areas, the categories and the child xyz give no result.
    // A malformed number leaves the id empty, except 11.02, which is only short of a label.
    // Duplicates are sought across categories, so both uses of 11.01 are flagged, the one under 21
    // also as misplaced. A vertical tab does not count as a gap.
    const std::vector<Expected> expected = {
        {c11 + "11-01 Receipts", "", false, true, false, false},
        {c11 + "11.01 Receipts", "11.01", false, false, false, true},
        {c11 + "11.01Receipts", "", false, true, false, false},
        {c11 + "11.02", "11.02", false, true, false, false},
        {c11 + "11.03\vLabel", "", false, true, false, false},
        {c11 + "11.1 Receipts", "", false, true, false, false},
        {c11 + "111.01 Receipts", "", false, true, false, false},
        {c11 + "12.01 Receipts", "12.01", false, false, true, false},
        {c11 + "Receipts", "", true, false, false, false},
        {"20-29 Travel/21 Hotels/11.01 Old", "11.01", false, false, true, true},
    };
    // The sizes must match before the loop, which indexes both lists together.
    ASSERT_EQ(results.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& r = results[i];
        const auto& e = expected[i];
        EXPECT_EQ(r.path, e.path);
        EXPECT_EQ(r.id, e.id) << e.path;
        EXPECT_EQ(r.missing_id, e.missing) << e.path;
        EXPECT_EQ(r.malformed_id, e.malformed) << e.path;
        EXPECT_EQ(r.wrong_category, e.wrong) << e.path;
        EXPECT_EQ(r.duplicate_id, e.duplicate) << e.path;
    }
    EXPECT_EQ(results[0].category_id, "11");
    // The category comes from the parent folder and not from the item's number: this item is 11.01
    // but lies under 21.
    EXPECT_EQ(results.back().category_id, "21");
}

TEST(JohnnyDecimalItemAnalysisTest, NamesAreTrimmedAndSplitAtTheFirstGap)
{
    // The whole run of blanks and tabs after the number is dropped, while later spaces remain part
    // of the label.
    const auto name = Analysis::parse_name("  11.01 \t Receipts and more  ");
    EXPECT_EQ(name.id, "11.01");
    EXPECT_EQ(name.label, "Receipts and more");
    EXPECT_TRUE(name.starts_with_digit);
    EXPECT_TRUE(name.has_label);
    const auto bare = Analysis::parse_name("11.01");
    EXPECT_EQ(bare.id, "11.01");
    EXPECT_FALSE(bare.has_label);
    const auto none = Analysis::parse_name("   ");
    EXPECT_FALSE(none.starts_with_digit);
    EXPECT_EQ(none.label, "");
}

} // namespace
