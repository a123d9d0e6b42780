/*
 * Pins down how whitelist labels and file-family labels are settled, by feeding literal inputs to
 * static functions of WhitelistLabelRules and CategoryLabelNormalizer. The key, list and case
 * checks need no state. The matching and counting tests go through a fixture that builds Settings
 * with the whitelist switched on and then changes its lists between calls. Matching can rewrite
 * the pair it is given, so those tests look at the pair afterwards as well as the returned bool.
 * Family normalisation is driven from one table of cases.
 */
#include "categorize/CategoryLabelNormalizer.hpp"
#include "categorize/WhitelistLabelRules.hpp"
#include "config/Settings.hpp"

#include "IsolatedTest.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Rules = WhitelistLabelRules;
using Normalizer = CategoryLabelNormalizer;
using Pair = std::pair<std::string, std::string>;
using List = std::vector<std::string>;

TEST(WhitelistLabelSets, KeysFallbacksAndExplicitLists)
{
    // Two entries are awkward on purpose: an empty key with a label, and "Empty" with no labels.
    // Neither shows up among the keys, and the rest come back in alphabetical order, not in the
    // order written here.
    const Rules::CategoryMap map = {{"Travel", {"Flights"}}, {"", {"x"}}, {"Empty", {}}, {"Finance", {"Taxes"}}};
    EXPECT_EQ(Rules::category_map_keys(map), (List{"Finance", "Travel"}));
    EXPECT_EQ(Rules::allowed_categories_for_whitelist({}, map), (List{"Finance", "Travel"}));
    // A given category list wins over the map, even for a label that is no key of it.
    EXPECT_EQ(Rules::allowed_categories_for_whitelist({"Work"}, map), List{"Work"});

    EXPECT_EQ(Rules::explicit_subcategories_for_category("FINANCE", map), List{"Taxes"});
    // An empty list differs from no list: "empty" finds its key whatever the case and yields a
    // list without labels, while "Work" yields no value.
    EXPECT_EQ(Rules::explicit_subcategories_for_category("empty", map), List{});
    EXPECT_FALSE(Rules::explicit_subcategories_for_category("Work", map).has_value());

    EXPECT_EQ(Rules::effective_subcategories_for_category("travel", {"Global"}, map), List{"Flights"});
    // The key has a list of its own, though an empty one, so the global list does not step in.
    EXPECT_EQ(Rules::effective_subcategories_for_category("Empty", {"Global"}, map), List{});
    EXPECT_EQ(Rules::effective_subcategories_for_category("Work", {"Global"}, map), List{"Global"});
}

TEST(WhitelistLabelSets, IsAllowedFoldsUnicodeCase)
{
    EXPECT_TRUE(Rules::is_allowed("finance", {"Finance"}));
    EXPECT_TRUE(Rules::is_allowed("anything", {}));
    // An empty allowed list means no restriction, so even an empty label passes; the next check
    // shows it refused once a list exists.
    EXPECT_TRUE(Rules::is_allowed("", {}));
    EXPECT_FALSE(Rules::is_allowed("", {"Finance"}));
    // Folding only ASCII letters would leave these two-byte letters different and fail here.
    EXPECT_TRUE(Rules::is_allowed("\xC3\x89t\xC3\xA9", {"\xC3\xA9T\xC3\x89"})); // Été and éTÉ
    EXPECT_FALSE(Rules::is_allowed("Finances", {"Finance"}));
}

class WhitelistMatchTest : public tessary::test::IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        settings = std::make_unique<Settings>();
        settings->set_sorting_mode(SortingMode::GeneratedCategories);
        settings->set_use_whitelist(true);
    }

    // Hands over the pair's own strings, so a successful match can change the caller's spelling in
    // place.
    bool match(Pair& pair) const { return Rules::match_whitelist_labels(pair.first, pair.second, *settings); }

    std::unique_ptr<Settings> settings;
};

TEST_F(WhitelistMatchTest, LabelsMustBeAllowedAndTakeTheWhitelistSpelling)
{
    settings->set_allowed_categories({"Finance"});
    Pair answer{"finance", "Taxes"};
    EXPECT_TRUE(match(answer));
    EXPECT_EQ(answer, Pair("Finance", "Taxes"));

    settings->set_allowed_subcategories_by_category({{"Finance", {"Taxes", "Invoices"}}});
    // Finance now has its own list, so a matching category is no longer enough: "Budget" is
    // missing from it.
    Pair budget{"Finance", "Budget"};
    EXPECT_FALSE(match(budget));
    Pair invoices{"FINANCE", "invoices"};
    EXPECT_TRUE(match(invoices));
    EXPECT_EQ(invoices, Pair("Finance", "Invoices"));

    Pair empty_sub{"Finance", ""};
    EXPECT_FALSE(match(empty_sub));
    Pair other{"Travel", "Taxes"};
    EXPECT_FALSE(match(other));
}

TEST_F(WhitelistMatchTest, NothingIsRestrictedWithoutAWhitelistInEffect)
{
    settings->set_allowed_categories({"Finance"});
    // Each round switches off one of the two conditions. "travel" is not an allowed category, so
    // passing with its spelling unchanged shows that the list was ignored.
    for (const auto& mode : {std::make_pair(false, SortingMode::GeneratedCategories),
                            std::make_pair(true, SortingMode::ExistingFolderTree)}) {
        settings->set_use_whitelist(mode.first);
        settings->set_sorting_mode(mode.second);
        Pair answer{"travel", ""};
        EXPECT_TRUE(match(answer));
        EXPECT_EQ(answer, Pair("travel", ""));
    }
}

TEST_F(WhitelistMatchTest, LabelCountIgnoresListsUnderAnEmptyKey)
{
    settings->set_allowed_categories({"A", "B"});
    settings->set_allowed_subcategories({"x"});
    // 2 categories + 1 global label + 2 under "A" + 1 under "Unlisted" = 6. "Unlisted" counts
    // although it is no allowed category.
    settings->set_allowed_subcategories_by_category({{"A", {"1", "2"}}, {"Unlisted", {"3"}}, {"", {"4", "5"}}});
    EXPECT_EQ(Rules::whitelist_label_count(*settings), 6u);
}

TEST(LowInformationLabels, GenericWordsAfterTrimming)
{
    for (const std::string label : {"", "  Misc  ", "Documents", "OTHER", "uncategorized", "\tfile\n"}) {
        EXPECT_TRUE(Normalizer::is_low_information_label(label)) << label;
    }
    // The whole label must be generic: "Misc stuff" merely starts with a generic word.
    for (const std::string label : {"Finance", "Images", "Misc stuff"}) {
        EXPECT_FALSE(Normalizer::is_low_information_label(label)) << label;
    }
}

struct NormalisationCase {
    std::string name;
    FileType type;
    Pair answer;
    // When true, the answer stays as it is, even for Setup.exe.
    bool whitelist;
    // Pictures and documents are changed only with this on; Setup.exe becomes Software / General
    // even with it off.
    bool use_hints;
    Pair expected;
};

TEST(FileFamilyNormalisation, PicturesDocumentsAndArtifactsFollowTheirFamily)
{
    const auto F = FileType::File;
    // For cat.png the main category becomes Images. A specific subcategory such as "Cats" stays
    // and "Pets" is lost, but "Photos" gives way to the old category, so Pets / Photos ends as
    // Images / Pets. A subcategory that would repeat the main one becomes "General".
    const std::vector<NormalisationCase> cases = {
        {"cat.png", F, {"Software", "Screenshots"}, false, true, {"Images", "Software"}},
        {"cat.png", F, {"Images", "Images"}, false, true, {"Images", "General"}},
        {"cat.png", F, {"Pets", "Cats"}, false, true, {"Images", "Cats"}},
        {"cat.png", F, {"Pets", "Photos"}, false, true, {"Images", "Pets"}},
        {"cat.png", F, {"Pets", "Cats"}, false, false, {"Pets", "Cats"}},
        {"cat.png", F, {"Pets", "Cats"}, true, true, {"Pets", "Cats"}},
        {"cat.png", FileType::Directory, {"Pets", "Cats"}, false, true, {"Pets", "Cats"}},
        {"report.pdf", F, {"Finance", "Invoices"}, false, true, {"Documents", "Invoices"}},
        {"report.pdf", F, {"Documents", "Spreadsheets"}, false, true, {"Documents", "Spreadsheets"}},
        {"report.pdf", F, {"Other", "Misc"}, false, true, {"Documents", "General"}},
        {"report.pdf", F, {"Finance", "Invoices"}, false, false, {"Finance", "Invoices"}},
        {"budget.xlsx", F, {"Finance", "Spreadsheets"}, false, true, {"Spreadsheets", "Finance"}},
        {"notes.txt", F, {"Work", "Notes/2024."}, false, true, {"Documents", "Notes 2024"}},
        {"Setup.exe", F, {"Apps", "Utilities"}, false, false, {"Software", "General"}},
        {"Setup.exe", F, {"Apps", "Utilities"}, true, false, {"Apps", "Utilities"}},
        {"Setup.exe", F, {"Backups", "Old"}, false, true, {"Backups", "Old"}},
        {"song.mp3", F, {"Music", "Rock"}, false, true, {"Music", "Rock"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Normalizer::normalize_for_file_family(c.name, c.type, c.answer.first, c.answer.second, c.whitelist,
                                                        c.use_hints),
                  c.expected)
            << c.name << " " << c.answer.first << " / " << c.answer.second;
    }
}

} // namespace
