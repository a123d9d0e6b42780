/*
 * Feeds catalogs built in memory to the code that proposes a new folder for a parent label and a
 * child label. A proposal reuses an existing parent that matches the label, or else continues the
 * numbering or lettering of the top level; where neither works there is none. Two smaller tests
 * cover the choice between equally good parents and the stripping of prefixes from a path.
 */
#include "routing/FolderStructurePattern.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Catalog = FolderTreeCatalog::Catalog;
using Pattern = FolderStructurePattern;

namespace {

Catalog catalog_of(const std::vector<std::string>& paths)
{
    std::vector<FolderTreeCatalog::Entry> entries;
    for (const std::string& path : paths) {
        entries.push_back({path, static_cast<std::int32_t>(std::count(path.begin(), path.end(), '/') + 1), ""});
    }
    return Catalog(std::move(entries));
}

// These texts are compared verbatim with the reason of a proposal, so a change of wording there
// has to be made here too.
const std::string kMatched = "matched existing parent folder label";
const std::string kRange = "continued top-level numbered range convention";
const std::string kNumbered = "continued top-level numeric prefix convention";
const std::string kAlpha = "continued top-level alphabetic prefix convention";

// 21 and 22 are taken, so the next child of 20-29 Finance is 23; the next free area is 30-39,
// whose first child is 31.
const std::vector<std::string> kJohnnyTree = {"10-19 Admin", "20-29 Finance", "20-29 Finance/21 Taxes",
                                              "20-29 Finance/22 Bank"};

struct SuggestCase {
    std::vector<std::string> tree;
    std::string parent, folder;
    std::optional<std::string> path; // nothing: no proposal
    std::string reason;
};

} // namespace

TEST(SuggestNewFolderTest, Strategies)
{
    std::vector<std::string> full_finance = {"10-19 Admin", "20-29 Finance"};
    // Uses up 21 to 29, so Finance is found as a parent but has no number left for Receipts.
    for (int n = 21; n <= 29; ++n) full_finance.push_back("20-29 Finance/" + std::to_string(n) + " Used");
    std::vector<std::string> all_areas;
    for (int start = 10; start <= 90; start += 10) {
        all_areas.push_back(std::to_string(start) + "-" + std::to_string(start + 9) + " Area" + std::to_string(start));
        // back() is the area pushed just before, which gives "10-19 Area10/11 First" in the first
        // round.
        all_areas.push_back(all_areas.back() + "/" + std::to_string(start + 1) + " First");
    }

    // An empty folder label asks for the parent alone, as in "30-39 Projects". The last case lists
    // its tree out of order: Photos finds 30-39 Media, and since 31 is taken there, Holiday gets
    // 32.
    const SuggestCase cases[] = {
        {kJohnnyTree, "Finance", "Receipts", "20-29 Finance/23 Receipts", kMatched},
        {kJohnnyTree, "Projects", "Website", "30-39 Projects/31 Website", kRange},
        {kJohnnyTree, "Projects", "", "30-39 Projects", kRange},
        {kJohnnyTree, "Financial", "Statements", "20-29 Finance/23 Statements", kMatched}, // synonym
        {kJohnnyTree, "Invoices", "Paid", "30-39 Invoices/31 Paid", kRange},             // no synonym of its own
        {kJohnnyTree, "Finance", "General", std::nullopt, ""},  // the existing folder is meant
        {kJohnnyTree, "Finance", "finance", std::nullopt, ""},
        {kJohnnyTree, "", "Receipts", std::nullopt, ""},
        {full_finance, "Finance", "Receipts", std::nullopt, ""}, // no free number, nothing else tried
        {all_areas, "Projects", "Website", std::nullopt, ""},    // ranges exhausted
        {{"01 Inbox", "02 Projects", "03 Archive"}, "Travel", "Tickets", "04 Travel/Tickets", kNumbered},
        {{"01 Inbox", "02 Projects", "03 Archive"}, "Travel", "", "04 Travel", kNumbered},
        {{"AA Admin", "AB Books"}, "Cars", "", "AC Cars", kAlpha},
        {{"Finances"}, "Finance", "Receipts", std::nullopt, ""},  // containment alone scores 8
        {{"Finance", "Finance/Receipts"}, "Finance", "receipts", std::nullopt, ""},
        {{"Finance"}, "Finance", "Receipts", "Finance/Receipts", kMatched},
        {{"Docs", "Photos"}, "Travel", "Tickets", std::nullopt, ""},
        {{"30-39 Media", "10-19 Admin", "10-19 Admin/11 Contracts", "30-39 Media/31 Video"}, "Photos", "Holiday",
         "30-39 Media/32 Holiday", kMatched},
    };
    for (const SuggestCase& c : cases) {
        const auto suggestion = Pattern::suggest_new_folder(catalog_of(c.tree), c.parent, c.folder, {});
        const std::string where = c.parent + " / " + c.folder + " in " + (c.tree.empty() ? "" : c.tree.front());
        // ASSERT ends the test at a mismatch, which keeps *c.path below from reading an empty
        // optional.
        ASSERT_EQ(suggestion.has_value(), c.path.has_value()) << where << (suggestion ? " -> " + suggestion->path : "");
        if (suggestion) {
            EXPECT_EQ(suggestion->path, *c.path) << where;
            EXPECT_EQ(suggestion->reason, c.reason) << where;
            EXPECT_TRUE(FolderTreeCatalog::validate_relative_folder_path(suggestion->path).valid);
        }
    }
}

TEST(SuggestNewFolderTest, EqualParentScoresPreferTheSmallerPath)
{
    const Catalog catalog = catalog_of({"Finance", "20-29 Finance", "20-29 Finance/21 Taxes"});
    const auto location = Pattern::proposed_child_location(catalog, "Finance", "Receipts");
    ASSERT_TRUE(location);
    // Both parents score the same, and '2' sorts before 'F'. The child label comes back without a
    // number, as this function finds the place but does not allocate.
    EXPECT_EQ(location->first, "20-29 Finance");
    EXPECT_EQ(location->second, "Receipts");
    EXPECT_FALSE(Pattern::proposed_child_location(catalog, "Finance", "General"));
    EXPECT_FALSE(Pattern::proposed_child_location(catalog, "Travel", "Tickets"));
}

// Number and code prefixes such as 10-19, 11.01 or HR are dropped segment by segment. A segment
// that is nothing but a prefix stays whole, and ".." passes through, so the result is a label and
// not a validated path.
TEST(HumanLabelPathTest, Cases)
{
    const std::pair<std::string, std::string> cases[] = {
        {"10-19 Admin/11.01 Contracts", "Admin/Contracts"},
        {"10-19 Admin/11 Contracts", "Admin/Contracts"},
        {"HR Personnel/2024 Reviews", "Personnel/Reviews"},
        {"20-29 Finance\\21 Taxes", "Finance/Taxes"},
        {"10-19", "10-19"},
        {"Finance//Invoices/", "Finance/Invoices"},
        {"\"01 Inbox\"", "Inbox"},
        {"", ""},
        {"../01 x", "../x"},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(Pattern::human_label_path(path), expected) << path;
    }
}
