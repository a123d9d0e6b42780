/*
 * Checks how a proposed folder path is fitted into a tree: existing segments take the tree's
 * spelling, new ones get the next free number or code of its convention, and nothing comes back
 * when the numbers run out or the path is not allowed. The first tests use only a catalog in
 * memory. The later ones add a callback that lists a parent's children, so that numbering also
 * counts folders the scan did not reach.
 */
#include "IsolatedTest.hpp"

#include "routing/FolderStructurePattern.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using Catalog = FolderTreeCatalog::Catalog;
using Entry = FolderTreeCatalog::Entry;
using Pattern = FolderStructurePattern;
using tessary::test::IsolatedTest;
namespace fs = std::filesystem;

namespace {

Entry entry_of(const std::string& path)
{
    return {path, static_cast<std::int32_t>(std::count(path.begin(), path.end(), '/') + 1), ""};
}

Catalog catalog_of(const std::vector<std::string>& paths)
{
    std::vector<Entry> entries;
    for (const std::string& path : paths) entries.push_back(entry_of(path));
    return Catalog(std::move(entries));
}

const std::vector<std::string> kJohnnyTree = {"10-19 Admin", "20-29 Finance", "20-29 Finance/21 Taxes",
                                              "20-29 Finance/22 Bank"};

} // namespace

TEST(AllocateProposedPathTest, FromTheCatalogAlone)
{
    std::vector<std::string> with_ids = kJohnnyTree;
    with_ids.push_back("20-29 Finance/21 Taxes/21.01 Returns");
    // Eight segments are accepted and nine refused, so these two paths sit on either side of the
    // depth limit.
    std::string eight = "s1";
    for (int i = 2; i <= 8; ++i) eight += "/s" + std::to_string(i);
    const std::string nine = eight + "/s9";

    struct Case {
        std::vector<std::string> tree;
        std::string proposed;
        std::optional<std::string> expected;
    };
    // Existing folders are matched with their number but without regard to letter case: plain
    // "Finance" is not 20-29 Finance and so opens area 30-39, with 31 below it and 31.01 below
    // that. A number in the proposal gives way to the next free one (21.07 becomes 21.02, 15
    // becomes 03), but in a tree without a convention it stays part of the name.
    const Case cases[] = {
        {kJohnnyTree, "20-29 Finance/Receipts", "20-29 Finance/23 Receipts"},
        {kJohnnyTree, "20-29 finance/receipts", "20-29 Finance/23 receipts"},
        {kJohnnyTree, "Finance/Receipts", "30-39 Finance/31 Receipts"},
        {kJohnnyTree, "20-29 FINANCE/21 taxes", "20-29 Finance/21 Taxes"},
        {kJohnnyTree, "Finance/Receipts/2024", "30-39 Finance/31 Receipts/31.01 2024"},
        {with_ids, "20-29 Finance/21 Taxes/Receipts 2024", "20-29 Finance/21 Taxes/21.02 Receipts 2024"},
        {with_ids, "20-29 Finance/21 Taxes/21.07 Receipts", "20-29 Finance/21 Taxes/21.02 Receipts"},
        {{"Docs", "Photos"}, "Finance/Receipts", "Finance/Receipts"},
        {{"Docs", "Photos"}, "15 Finance", "15 Finance"},
        {{"Docs", "Photos"}, "Docs/15 Old", "Docs/15 Old"},
        {{"01 Inbox", "02 Projects"}, "15 Finance", "03 Finance"},
        {{"AA Admin", "AB Books"}, "Cars", "AC Cars"},
        {{"Finance/Invoices"}, "finance/invoices", "Finance/Invoices"},
        {{}, eight, eight},
        {{}, nine, std::nullopt},
        {{}, "../x", std::nullopt},
        {{}, "", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto allocated = Pattern::allocate_proposed_path(catalog_of(c.tree), c.proposed, {});
        EXPECT_EQ(allocated, c.expected) << c.proposed;
    }
}

TEST(AllocateProposedPathTest, ExhaustedNumbering)
{
    std::vector<std::string> all_areas;
    for (int start = 10; start <= 90; start += 10) {
        all_areas.push_back(std::to_string(start) + "-" + std::to_string(start + 9) + " Area" + std::to_string(start));
    }
    EXPECT_EQ(Pattern::allocate_proposed_path(catalog_of(all_areas), "New", {}), std::nullopt);

    std::vector<std::string> full = kJohnnyTree;
    for (int n = 23; n <= 29; ++n) full.push_back("20-29 Finance/" + std::to_string(n) + " Used");
    EXPECT_EQ(Pattern::allocate_proposed_path(catalog_of(full), "20-29 Finance/Receipts", {}), std::nullopt);

    std::vector<std::string> ids = kJohnnyTree;
    for (int n = 1; n <= 99; ++n) {
        ids.push_back("20-29 Finance/21 Taxes/21." + Pattern::format_number(n, 2) + " Used");
    }
    EXPECT_EQ(Pattern::allocate_proposed_path(catalog_of(ids), "20-29 Finance/21 Taxes/Receipts", {}), std::nullopt);
    // Frees 21.99, the last two-digit id, which the next call then hands out.
    ids.pop_back();
    EXPECT_EQ(Pattern::allocate_proposed_path(catalog_of(ids), "20-29 Finance/21 Taxes/Receipts", {}),
              "20-29 Finance/21 Taxes/21.99 Receipts");
}

TEST(AllocateProposedPathTest, ResultNeverBreaksThePathRule)
{
    // A 100-byte label is a valid segment; with a range prefix in front it no
    // longer is, so nothing is allocated.
    const std::string label(100, 'x');
    // The prefix "30-39 " would add six bytes and make 106; the label is neither shortened nor
    // returned without its prefix.
    EXPECT_EQ(Pattern::allocate_proposed_path(catalog_of(kJohnnyTree), label, {}), std::nullopt);
    EXPECT_EQ(Pattern::allocate_proposed_path(catalog_of({"Docs"}), label, {}), label);
}

TEST(AllocateProposedPathTest, ListChildrenAddsFoldersTheScanMissed)
{
    const Catalog catalog = catalog_of({"10-19 Admin", "20-29 Finance"});
    std::vector<std::string> asked;
    // An empty list means no children, nullopt that the listing failed. The catalog knows nothing
    // below 20-29 Finance, so only this callback can tell that 21 and 22 are taken.
    auto children = [&](std::string_view parent) -> std::optional<std::vector<Entry>> {
        asked.emplace_back(parent);
        if (parent == "20-29 Finance") {
            return std::vector<Entry>{entry_of("20-29 Finance/21 Taxes"), entry_of("20-29 Finance/22 Bank")};
        }
        return std::vector<Entry>{};
    };
    EXPECT_EQ(Pattern::allocate_proposed_path(catalog, "20-29 Finance/Receipts", children), "20-29 Finance/23 Receipts");
    // Parents are asked for from the root, passed as "", downwards; the new folder itself is not
    // asked about.
    EXPECT_EQ(asked, (std::vector<std::string>{"", "20-29 Finance"}));

    // A failing callback ends the allocation, even for a path that exists.
    auto failing = [](std::string_view) -> std::optional<std::vector<Entry>> { return std::nullopt; };
    EXPECT_EQ(Pattern::allocate_proposed_path(catalog, "20-29 Finance", failing), std::nullopt);
}

class AllocateFromDiskTest : public IsolatedTest {};

TEST_F(AllocateFromDiskTest, SiblingsFromTheDestination)
{
    const fs::path root = env().make_dir("dest");
    for (const char* dir : {"10-19 Admin", "20-29 Finance/21 Taxes", "20-29 Finance/22 Bank", "20-29 Finance/23 Old"}) {
        fs::create_directories(root / dir);
    }
    // A scan that saw only the top level.
    const Catalog shallow = FolderTreeCatalog::Catalog::scan(root, 1, 500);
    ASSERT_EQ(shallow.entries.size(), 2u);
    auto list = [&](std::string_view parent) { return FolderTreeCatalog::scan_direct_children(root, parent, nullptr); };
    // The shallow catalog holds no child of 20-29 Finance; 21 to 23 come from the disk, so the
    // next number is 24.
    EXPECT_EQ(Pattern::allocate_proposed_path(shallow, "20-29 Finance/Receipts", list), "20-29 Finance/24 Receipts");
    // 22 Bank is found only through the listing and comes back in its spelling on disk.
    EXPECT_EQ(Pattern::allocate_proposed_path(shallow, "20-29 Finance/22 bank", list), "20-29 Finance/22 Bank");
}
