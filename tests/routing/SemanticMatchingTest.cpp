/*
 * Checks the matching that works without a model, on the labels category and subcategory. Folders
 * are scored against the labels, the best one is picked or a ranked list is cut to a limit, and
 * prefer_existing_semantic_match decides whether that pick replaces the model's choice, with the
 * file content as a further judge. Lookup by path and the change between paths and label pairs
 * complete it. The expected numbers follow from the weights and the strong threshold, so a change
 * to either shifts results in several tests.
 */
#include "routing/FolderTreeCatalog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Catalog = FolderTreeCatalog::Catalog;
using Entry = FolderTreeCatalog::Entry;
using Selection = FolderTreeCatalog::Selection;

namespace {

// The depth, slashes plus one, matters here: it breaks ties in best_semantic_match and orders
// ranked_candidates.
Catalog catalog_of(const std::vector<std::string>& paths)
{
    std::vector<Entry> entries;
    for (const std::string& path : paths) {
        entries.push_back({path, static_cast<std::int32_t>(std::count(path.begin(), path.end(), '/') + 1), ""});
    }
    return Catalog(std::move(entries));
}

// Keeps the order of the entries, so the ranking tests compare positions and not just membership.
std::vector<std::string> paths_of(const std::vector<Entry>& entries)
{
    std::vector<std::string> paths;
    for (const auto& entry : entries) paths.push_back(entry.relative_path);
    return paths;
}

} // namespace

// Turns two labels into a path. The subcategory is dropped if it is empty, "General" or the
// category again, ignoring case. Without a usable category the result is empty, whatever the
// subcategory is.
TEST(SemanticTargetPathTest, Cases)
{
    struct Case {
        std::string category, subcategory, expected;
    };
    // A slash inside a label becomes a space, so "a/b" and "c" give two levels and not three. CON
    // is a reserved device name on Windows; it empties the whole path instead of leaving "Stuff".
    const Case cases[] = {
        {"Finance", "Invoices", "Finance/Invoices"},
        {"Finance", "General", "Finance"},
        {"Finance", "general", "Finance"},
        {"Finance", "finance", "Finance"},
        {"Finance", "", "Finance"},
        {"", "Invoices", ""},
        {"  ", "Invoices", ""},
        {"Q1: Plans", "Drafts", "Q1 Plans/Drafts"},
        {"a/b", "c", "a b/c"},
        {"CON", "Stuff", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FolderTreeCatalog::semantic_target_path(c.category, c.subcategory), c.expected)
            << c.category << " / " << c.subcategory;
    }
}

TEST(SemanticMatchScoreTest, WeightsAndPenalty)
{
    struct Case {
        std::string path, category, subcategory;
        int expected;
    };
    // An exact path earns all parts, 20 + 18 + 5 + 10 + 4 = 57, and numbering costs it the 20.
    // "Archive/Invoices" misses the 18 although its last name equals the subcategory. The 6 for a
    // generic word is taken off only while the sum is below 12: "Archive/Invoices" falls from 10
    // to 4, but "Finance/Archive" keeps its 57. Invalid or empty paths and empty labels score 0.
    const Case cases[] = {
        {"Finance/Invoices", "Finance", "Invoices", 57},      // 20 + 18 + 5 + 10 + 4
        {"10 Finance/11 Invoices", "Finance", "Invoices", 37}, // 18 + 5 + 10 + 4
        {"20-29 Finance/21 Invoices", "Finance", "Invoices", 37},
        {"Finance", "Finance", "Invoices", 9},                 // 5 + 4
        {"finance/invoices", "Finance", "Invoices", 57},       // case folded comparisons
        {"Misc", "Misc", "Stuff", -2},                          // stop word, +4, -6
        {"Finance/Invoice", "Finance", "Invoices", 5 + 4 + 4},  // partial subcategory token
        {"Finances/Other", "Finance", "Receipts", 2 - 6},       // partial category token, generic word
        {"Archive/Invoices", "Finance", "Invoices", 10 - 6},    // generic word below the strong threshold
        {"Finance/Archive", "Finance", "Archive", 57},          // strong: no penalty
        {"../x", "Finance", "Invoices", 0},
        {"", "Finance", "Invoices", 0},
        {"Finance/Invoices", "", "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FolderTreeCatalog::semantic_match_score(c.path, c.category, c.subcategory), c.expected)
            << c.path << " for " << c.category << " / " << c.subcategory;
    }
    // The threshold is inclusive: 12 is the lowest strong score.
    EXPECT_FALSE(FolderTreeCatalog::is_strong_semantic_match(11));
    EXPECT_TRUE(FolderTreeCatalog::is_strong_semantic_match(12));
}

TEST(BestSemanticMatchTest, TieRulesAndEmptyCatalog)
{
    // An empty catalog is the case without a match; a poor score is not, as the next check shows.
    EXPECT_FALSE(FolderTreeCatalog::best_semantic_match(Catalog(), "Finance", "Invoices"));

    // The best match can have a negative score, so a result does not mean a good fit. Callers have
    // to test its strength themselves.
    const auto single = FolderTreeCatalog::best_semantic_match(catalog_of({"Misc"}), "Misc", "Stuff");
    ASSERT_TRUE(single);
    EXPECT_EQ(single->entry.relative_path, "Misc");
    EXPECT_EQ(single->score, -2);

    // Same score 0: the deeper folder wins; at equal depth the byte-wise smaller path.
    const auto deeper = FolderTreeCatalog::best_semantic_match(catalog_of({"Alpha", "Beta/Gamma", "Zeta/Eta"}),
                                                               "Travel", "Tickets");
    ASSERT_TRUE(deeper);
    EXPECT_EQ(deeper->entry.relative_path, "Beta/Gamma");
    EXPECT_EQ(deeper->score, 0);

    // The scores are 9, 37, 57 and 0 in the order of the list, so the exact path wins over the
    // numbered one.
    const auto best = FolderTreeCatalog::best_semantic_match(
        catalog_of({"Finance", "10 Finance/11 Invoices", "Finance/Invoices", "Legal"}), "Finance", "Invoices");
    ASSERT_TRUE(best);
    EXPECT_EQ(best->entry.relative_path, "Finance/Invoices");
    EXPECT_EQ(best->score, 57);
    EXPECT_EQ(best->entry.depth, 2);
}

TEST(ContentMatchScoreTest, HumanLabelsAgainstContent)
{
    // Empty content, an invalid path and content without words each score 0.
    EXPECT_EQ(FolderTreeCatalog::content_match_score("20-29 Finance/21 Invoices", ""), 0);
    EXPECT_EQ(FolderTreeCatalog::content_match_score("../x", "finance invoices"), 0);
    EXPECT_EQ(FolderTreeCatalog::content_match_score("Finance", "?!"), 0);
    // Numbering prefixes are not compared: only "finance" and "invoices" count.
    EXPECT_EQ(FolderTreeCatalog::content_match_score("20-29 Finance/21 Invoices", "An invoice from finance, 21"),
              10 + 3);
    // No word in common gives 0, without a penalty.
    EXPECT_EQ(FolderTreeCatalog::content_match_score("Travel", "invoice"), 0);
}

// The semantic match replaces the model's choice only if it is strong, the model did not pick a
// strong existing folder, and the content does not favour the model's folder.
TEST(PreferExistingSemanticMatchTest, Rules)
{
    const Entry invoices{"Finance/Invoices", 2, ""};
    const FolderTreeCatalog::SemanticMatch strong{invoices, 57};
    // The same folder as above with 11, one below the threshold, so the score alone makes the
    // difference.
    const FolderTreeCatalog::SemanticMatch weak{invoices, 11};
    const Selection model_new{"Travel/Tickets", true, false};
    const Selection model_existing_strong{"10 Finance/11 Invoices", false, true};
    const Selection model_existing_weak{"Travel", false, true};

    EXPECT_FALSE(FolderTreeCatalog::prefer_existing_semantic_match(model_new, std::nullopt, "Finance", "Invoices", ""));
    EXPECT_FALSE(FolderTreeCatalog::prefer_existing_semantic_match(model_new, weak, "Finance", "Invoices", ""));
    // The model's folder scores 37 and the match 57. The higher score does not matter here,
    // because a strong existing choice stands.
    EXPECT_FALSE(FolderTreeCatalog::prefer_existing_semantic_match(model_existing_strong, strong, "Finance",
                                                                   "Invoices", ""));
    // Equal content scores (no content) favour the semantic match.
    EXPECT_TRUE(FolderTreeCatalog::prefer_existing_semantic_match(model_existing_weak, strong, "Finance", "Invoices",
                                                                  ""));
    EXPECT_TRUE(FolderTreeCatalog::prefer_existing_semantic_match(model_new, strong, "Finance", "Invoices",
                                                                  "invoice for the finance team"));
    // Content that fits the model's choice better keeps it.
    EXPECT_FALSE(FolderTreeCatalog::prefer_existing_semantic_match(model_new, strong, "Finance", "Invoices",
                                                                   "train tickets for travel"));
}

// The lookup strips quotes, accepts backslashes and a trailing slash, ignores case and returns the
// listed spelling.
TEST(FindExistingTest, CatalogSpelling)
{
    const Catalog catalog = catalog_of({"Finance", "Finance/Invoices", "Legal"});
    EXPECT_EQ(catalog.find_existing("finance/invoices"), "Finance/Invoices");
    EXPECT_EQ(catalog.find_existing("\"Finance\\Invoices\""), "Finance/Invoices");
    EXPECT_EQ(catalog.find_existing("Legal/"), "Legal");
    // The parent "Finance" is listed, but the lookup does not fall back to it.
    EXPECT_FALSE(catalog.find_existing("Finance/Receipts"));
    // A path with ".." is refused and not resolved to "Finance".
    EXPECT_FALSE(catalog.find_existing("../Finance"));
    EXPECT_FALSE(catalog.find_existing(""));

    // Both input orders give the same answers, so the catalog's own order counts. The upper-case F
    // sorts before the lower-case f, which puts "Finance/Invoices" first.
    for (const auto& order : {std::vector<std::string>{"finance/invoices", "Finance/Invoices"},
                              std::vector<std::string>{"Finance/Invoices", "finance/invoices"}}) {
        const Catalog both = catalog_of(order);
        EXPECT_EQ(both.find_existing("Finance/Invoices"), "Finance/Invoices");
        EXPECT_EQ(both.find_existing("finance/invoices"), "finance/invoices");
        // No exact spelling: the first case-insensitive one in catalog order.
        EXPECT_EQ(both.find_existing("FINANCE/INVOICES"), "Finance/Invoices");
    }
}

TEST(RankedCandidatesTest, OrderAndLimit)
{
    const Catalog catalog = catalog_of({"Finance", "Finance/Invoices", "Legal", "Legal/Contracts", "Archive/Invoices2024"});
    // "Archive/Invoices2024" comes before "Legal" although it is deeper: "Invoices2024" contains
    // the subcategory, and a partial match outweighs the depth here.
    EXPECT_EQ(paths_of(catalog.ranked_candidates("Finance", "Invoices", 3)),
              (std::vector<std::string>{"Finance/Invoices", "Finance", "Archive/Invoices2024"}));
    // Empty labels: the score is minus the depth, so shallow folders first, then by path.
    EXPECT_EQ(paths_of(catalog.ranked_candidates("", "", 10)),
              (std::vector<std::string>{"Finance", "Legal", "Archive/Invoices2024", "Finance/Invoices",
                                        "Legal/Contracts"}));
    EXPECT_TRUE(catalog.ranked_candidates("Finance", "Invoices", 0).empty());
}

// Takes the first and the last segment and drops those between. "General" fills in when there is
// no second name or it repeats the first, and semantic_target_path drops it again: "Finance"
// becomes Finance and General, then "Finance".
TEST(DeriveCategoryPairTest, Cases)
{
    using Pair = std::pair<std::string, std::string>;
    EXPECT_EQ(FolderTreeCatalog::derive_category_pair("Finance/Invoices/2024"), Pair("Finance", "2024"));
    EXPECT_EQ(FolderTreeCatalog::derive_category_pair("Finance"), Pair("Finance", "General"));
    EXPECT_EQ(FolderTreeCatalog::derive_category_pair("Finance/finance"), Pair("Finance", "General"));
    // Invalid and empty paths still yield two nonempty labels.
    EXPECT_EQ(FolderTreeCatalog::derive_category_pair("../x"), Pair("Uncategorized", "General"));
    EXPECT_EQ(FolderTreeCatalog::derive_category_pair(""), Pair("Uncategorized", "General"));
    // Numbering stays in the labels; it is not stripped as it is for content scores.
    EXPECT_EQ(FolderTreeCatalog::derive_category_pair("20-29 Finance/21 Taxes"), Pair("20-29 Finance", "21 Taxes"));
}
