/*
 * Pins down, mostly letter for letter, the prompt text that CategorizationPromptContextBuilder
 * assembles from the settings, the learned examples and the name and type of an item.
 * build_combined_context joins blocks for language, style, guidance, allowed labels and recent
 * assignments with "\n\n" and leaves out those that do not apply; other tests call the builders of
 * single blocks directly. The constants hold wording that several tests share. The builder reads
 * the settings when it is called, so tests may change them after creating it. Scripted sources
 * stand in for learned examples, and the last fixture tests also use a real store.
 */
#include "categorize/CategorizationPromptContextBuilder.hpp"
#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "store/UserLearningStore.hpp"

#include "IsolatedTest.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include <memory>
#include <string>
#include <vector>

namespace {

using Builder = CategorizationPromptContextBuilder;
using Candidate = LearnedCandidateSource::Candidate;
using List = std::vector<std::string>;

// Ends without a newline, so the "\n\n" between blocks gives one blank line after it.
const std::string kLanguage =
    "Write unrestricted category and subcategory labels in English. Copy any provided allowed labels literally, "
    "preserving their language, proper nouns and identifiers. The app handles English display translations "
    "separately from the allowed-list identities.";

// Ends with a newline because the lists of allowed labels follow directly, with no blank line
// between.
const std::string kRules =
    "Whitelist rules: Copy the allowed labels exactly, including their language. These rules take precedence over "
    "style preferences, learned examples and recent assignments. Unrestricted labels may be descriptive. If no "
    "permitted pair fits, reply NO_MATCH.\n";

// The block ends with its own newline. Joined with "\n\n", that makes three newlines in a row, so
// two blank lines follow it in the expected texts.
const std::string kConsistentStyle =
    "Sorting style: More consistent\n"
    "- Favor stable, filesystem-oriented main categories when they fit.\n"
    "- Keep similar files aligned to the same broad taxonomy when the evidence is close.\n";

// The wording used with consistency hints on, which forces Images as the main category. Its final
// newline lets the optional bullets below be added straight after it.
const std::string kImageGuidanceWithHints =
    "Image categorization guidance:\n"
    "- Categorize the subject matter shown in the image, not merely the file format.\n"
    "- Keep the main category stable and filesystem-oriented.\n"
    "- Always use Images as the main category, and put the depicted subject, scene, or on-screen content in the "
    "subcategory.\n"
    "- Keep the subcategory concise and leaf-like: prefer labels such as Pets, Small Mammals, Wildlife, Landscapes, "
    "or Dashboard Interfaces, and do not prefix them with Images.\n"
    "- Treat screenshots, webpage captures, dashboards, forms, mockups, and app interfaces as images depicting "
    "content.\n"
    "- Do not classify a PNG/JPG/WebP screenshot as Software, Operating Systems, Installers, Databases, or similar "
    "artifact categories unless the file itself is actually such an artifact.\n"
    "- Use the filename and extension as supporting clues.\n";

// Comes after the guidance for a picture when no whitelist is in use. It has no final newline,
// whether it ends the prompt or is followed by recent assignments.
const std::string kImageMainCategories =
    "Allowed main categories (pick exactly one label from the numbered list):\n"
    "1) Images\n"
    "Allowed subcategories: any (pick a specific, relevant subcategory; do not repeat the main category).";

// Added for items that look like screens; when the image description bullet is present too, these
// lines come after it.
const std::string kUiLines =
    "- For UI-like screenshots, prefer labels that describe what is on screen over generic software or "
    "operating-system buckets.\n"
    "- A screenshot of software is usually not the installer, package, ISO, or operating system itself.\n";

// Starts with generated categories and touches neither the whitelist nor the hints, so a test that
// needs them must switch them on. The expected texts for a default Settings therefore show both as
// off.
class PromptContextTest : public tessary::test::IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        settings = std::make_unique<Settings>();
        settings->set_sorting_mode(SortingMode::GeneratedCategories);
    }

    // Sets the three lists together. Leaving out the map stores an empty one, so a second call in
    // the same test also removes the lists per category set by the first.
    void use_whitelist(List categories, List subcategories,
                       std::unordered_map<std::string, std::vector<std::string>> map = {})
    {
        settings->set_use_whitelist(true);
        settings->set_allowed_categories(std::move(categories));
        settings->set_allowed_subcategories(std::move(subcategories));
        settings->set_allowed_subcategories_by_category(std::move(map));
    }

    // Scripted learned examples; the query and limit of every retrieval are kept.
    LearnedCandidateSource scripted(std::vector<Candidate> candidates)
    {
        // The candidates are copied into the callback, which outlives this call. It also writes to
        // the fixture, so the source must not be used after the test.
        return LearnedCandidateSource([this, candidates](const std::string& query, std::size_t limit) {
            queries.push_back(query);
            limits.push_back(limit);
            // Cut to the smaller of the two numbers, so a limit above the list size does not run
            // past its end: five candidates with a limit of 16 give five.
            return std::vector<Candidate>(candidates.begin(),
                                          candidates.begin() + std::min(limit, candidates.size()));
        });
    }

    // The default source marks a confirmed example; a test passes one starting with "whitelist:"
    // to get a candidate that the learned block refuses.
    static Candidate candidate(std::string category, std::string subcategory, int score,
                               std::string source = "review_confirmed")
    {
        Candidate c;
        c.category = std::move(category);
        c.subcategory = std::move(subcategory);
        c.score = score;
        c.source = std::move(source);
        return c;
    }

    // Numbers start at 1 and the stem brings its own space: "Topic " with 2 gives "Topic 1" and
    // "Topic 2".
    static List numbered_labels(const std::string& stem, int count)
    {
        List labels;
        for (int i = 1; i <= count; ++i) {
            labels.push_back(stem + std::to_string(i));
        }
        return labels;
    }

    std::unique_ptr<Settings> settings;
    std::vector<std::string> queries;
    // Filled in step with queries: the same index in both belongs to one retrieval.
    std::vector<std::size_t> limits;
};

TEST_F(PromptContextTest, DirectoryWithoutWhitelistGetsOnlyTheLanguageBlock)
{
    Builder builder(*settings);
    // Comparing the whole text proves that no style, guidance or category list was added for a
    // folder.
    EXPECT_EQ(builder.build_combined_context("", "Photos", "", FileType::Directory), kLanguage);
    // A directory with a picture's name is still no picture.
    settings->set_use_consistency_hints(true);
    EXPECT_EQ(builder.build_combined_context("", "holiday.png", "", FileType::Directory), kLanguage);
}

TEST_F(PromptContextTest, LanguageBlockNamesTheCategoryLanguage)
{
    settings->set_category_language(CategoryLanguage::German);
    EXPECT_NE(Builder(*settings).build_category_language_context().find("The app handles German display"),
              std::string::npos);
    // A value forced in by a cast gets the English block instead of an empty or broken language
    // name.
    settings->set_category_language(static_cast<CategoryLanguage>(400));
    EXPECT_EQ(Builder(*settings).build_category_language_context(), kLanguage);
}

TEST_F(PromptContextTest, ImageWithHintsAndNoWhitelist)
{
    settings->set_use_consistency_hints(true);
    Builder builder(*settings);
    // Fixes the order of the blocks: language, style, image guidance, main categories.
    EXPECT_EQ(builder.build_combined_context("", "holiday.png", "", FileType::File),
              kLanguage + "\n\n" + kConsistentStyle + "\n\n" + kImageGuidanceWithHints + "\n\n" +
                  kImageMainCategories);

    // A pair without a subcategory shows its category twice. With no whitelist in use, neither
    // pair is dropped.
    const std::string hints = builder.format_hint_block({{"Images", "Beaches"}, {"Travel", ""}});
    EXPECT_EQ(hints, "Recent assignments for similar items:\n"
                     "- Images : Beaches\n"
                     "- Travel : Travel\n"
                     "Use these examples only when they fit and obey the allowed labels; otherwise choose another "
                     "permitted pair or reply NO_MATCH.");
    // The block of recent assignments goes in unchanged, at the very end.
    EXPECT_EQ(builder.build_combined_context(hints, "holiday.png", "", FileType::File),
              kLanguage + "\n\n" + kConsistentStyle + "\n\n" + kImageGuidanceWithHints + "\n\n" +
                  kImageMainCategories + "\n\n" + hints);
}

TEST_F(PromptContextTest, ImageDescriptionAndUiLikeItems)
{
    settings->set_use_consistency_hints(true);
    Builder builder(*settings);
    const std::string with_evidence =
        kImageGuidanceWithHints + "- Use the image description as the primary evidence when it is available.\n";
    // Cuts the image guidance out of the full prompt. The search for "\n\nAllowed main categories"
    // stops after the guidance's own final newline, because three newlines stand there, so the
    // result still ends with that newline like the constants do.
    const auto guidance = [&](const std::string& name, const std::string& query) {
        const std::string context = builder.build_combined_context("", name, query, FileType::File);
        const auto start = context.find("Image categorization guidance:\n");
        return context.substr(start, context.find("\n\nAllowed main categories") - start);
    };
    EXPECT_EQ(guidance("platform_notes.png", ""), kImageGuidanceWithHints + kUiLines); // "form" inside "platform"
    // The description holds nothing that looks like a screen, so just the evidence bullet is
    // added.
    EXPECT_EQ(guidance("a.png", "a.png\nImage description: A calm beach at dusk."), with_evidence);
    EXPECT_EQ(guidance("a.png", "a.png\nImage description: A fruit bowl."), with_evidence + kUiLines); // "ui"
    // The marker alone brings the evidence bullet, even when no description follows it.
    EXPECT_EQ(guidance("a.png", "a.png\nImage description: "), with_evidence);
}

TEST_F(PromptContextTest, RefinedStyleForADocument)
{
    // Hints are left off here, and that is what selects the refined style and the freer document
    // guidance.
    Builder builder(*settings);
    EXPECT_EQ(
        builder.build_combined_context("", "report.pdf", "", FileType::File),
        kLanguage + "\n\n" +
            "Sorting style: More refined\n"
            "- Favor the most semantically accurate category and subcategory pair for this specific item.\n"
            "- You may use a topic-specific main category instead of forcing the file into Documents, Presentations, "
            "Spreadsheets, Data Exports, or Configs when a more precise main category is clearly better.\n"
            "\n\n"
            "Document categorization guidance:\n"
            "- Categorize the document by its subject matter and content, not merely by its file extension or the "
            "application that may have created it.\n"
            "- Use any provided document summary as the primary evidence when available, and use the filename and "
            "extension only as supporting clues.\n"
            "- Use the most semantically accurate main category and subcategory pair for the document.\n"
            "- Broad filesystem buckets like Documents, Presentations, Spreadsheets, Data Exports, and Configs remain "
            "valid when they are the best fit, but do not force every file into them.\n"
            "- If a more topic-specific main category such as Finance, Security, Marketing, Legal, Research, or "
            "Manuals is clearly better, use it.\n"
            "- Keep the subcategory concise and leaf-like: prefer labels such as PCI DSS, Financial Documents, "
            "Camera Guides, or Vendor Services, and avoid simply repeating the main category.\n");
}

TEST_F(PromptContextTest, MainCategoryCandidatesOfAFamilyWithOther)
{
    Builder builder(*settings);
    // "Other" is offered as a way out, with a line limiting its use. The hints are off, so this
    // list does not depend on them.
    EXPECT_EQ(builder.build_main_category_candidate_context("song.mp3", FileType::File),
              "Allowed main categories (pick exactly one label from the numbered list):\n"
              "1) Audio\n"
              "2) Other\n"
              "Use Other only when none of the listed family categories clearly fits the file.\n"
              "Allowed subcategories: any (pick a specific, relevant subcategory; do not repeat the main category).");
    EXPECT_EQ(builder.build_main_category_candidate_context("Photos", FileType::Directory), "");
    // An active whitelist brings its own category list, so the family list must be empty, or the
    // model would see two competing ones.
    use_whitelist({"Finance"}, {});
    EXPECT_EQ(builder.build_main_category_candidate_context("song.mp3", FileType::File), "");
}

TEST_F(PromptContextTest, PictureUnderAWhitelistGetsTheWhitelistBulletOnly)
{
    settings->set_use_consistency_hints(true);
    use_whitelist({"Finance", "Travel"}, {});
    // With no subcategories set anywhere, one sentence takes the place of a list, and it ends
    // without a newline.
    const std::string whitelist = kRules +
                                  "Allowed main categories (pick exactly one label from the numbered list):\n"
                                  "1) Finance\n"
                                  "2) Travel\n"
                                  "Allowed subcategories: any concise descriptive label.";
    // Although this is a picture and hints are on, neither the image guidance nor the Images list
    // appears: Images is not an allowed label here. The style shrinks to one bullet for the same
    // reason.
    EXPECT_EQ(Builder(*settings).build_combined_context("", "beach.jpg", "", FileType::File),
              kLanguage + "\n\n" +
                  "Sorting style: More consistent\n"
                  "- Apply this sorting style only to unrestricted labels; copy allowed labels literally.\n" +
                  "\n\n" + whitelist);
}

TEST_F(PromptContextTest, OtherFileUnderAWhitelistWithTwoRecentAssignments)
{
    use_whitelist({"Finance", "Travel"}, {}, {{"Finance", {"Taxes", "Invoices"}}});
    Builder builder(*settings);
    // The three pairs take three paths: the first gets the whitelist's spelling, the second has no
    // subcategory and repeats its category, and "Work" is dropped because it is not allowed.
    const std::string hints = builder.format_hint_block({{"finance", "taxes"}, {"Travel", ""}, {"Work", "Plans"}});
    EXPECT_EQ(hints, "Recent assignments for similar items:\n"
                     "- Finance : Taxes\n"
                     "- Travel : Travel\n"
                     "Use these examples only when they fit and obey the allowed labels; otherwise choose another "
                     "permitted pair or reply NO_MATCH.");
    // Travel has no entry of its own and there is no global list, so the closing sentence leaves
    // its subcategories free.
    const std::string whitelist =
        kRules +
        "Allowed main categories (pick exactly one label from the numbered list):\n"
        "1) Finance\n"
        "2) Travel\n"
        "Allowed subcategories by main category (use only labels listed for the chosen main category):\n"
        "1) Finance : Taxes, Invoices\n"
        "For categories not listed above, subcategories are unrestricted; use a concise descriptive label.";
    // With hints off and a name of no special family, the whitelist directly follows the language
    // block, without style or guidance.
    EXPECT_EQ(builder.build_combined_context(hints, "data.bin", "", FileType::File),
              kLanguage + "\n\n" + whitelist + "\n\n" + hints);
    // When no pair survives, the heading goes too, so the prompt does not announce an empty list.
    EXPECT_EQ(builder.format_hint_block({{"Work", "Plans"}}), "");
    EXPECT_EQ(builder.format_hint_block({}), "");
}

TEST_F(PromptContextTest, ThirtyLabelsAreListedInFull)
{
    // 3 categories + 25 global subcategories + 2 under Finance + 0 under "Unlisted" = 30 labels.
    // The tests below show 31 labels being cut down to a subset, so this sits right at the limit.
    auto global = numbered_labels("Topic ", 25);
    use_whitelist({"Finance", "Travel", "Work"}, global, {{"Finance", {"Taxes", "Invoices"}}, {"Unlisted", {}}});
    std::string expected = kRules +
                           "Allowed main categories (pick exactly one label from the numbered list):\n"
                           "1) Finance\n"
                           "2) Travel\n"
                           "3) Work\n"
                           "Allowed subcategories by main category (use only labels listed for the chosen main "
                           "category):\n"
                           "1) Finance : Taxes, Invoices\n"
                           "For categories not listed above, allowed subcategories are: ";
    // The comma goes before each label but the first, so the line has no trailing separator.
    for (int i = 1; i <= 25; ++i) {
        expected += (i > 1 ? ", Topic " : "Topic ") + std::to_string(i);
    }
    expected += "\n";
    Builder builder(*settings, scripted({candidate("Finance", "Taxes", 50)}));
    EXPECT_EQ(builder.build_whitelist_context(), expected);
    // For a whitelist of this size the file name changes nothing: the text for one file equals the
    // general one, even with a learned candidate at hand.
    EXPECT_EQ(builder.build_whitelist_context_for_prompt("tax.pdf", ""), expected);
    // Learned examples still join a small whitelist.
    EXPECT_NE(builder.build_combined_context("", "tax.pdf", "", FileType::File)
                  .find("User-learned category candidates from approved behavior:\n1) Finance : Taxes\n"),
              std::string::npos);
}

TEST_F(PromptContextTest, SmallFormWithGlobalSubcategoriesOnlyIsNumbered)
{
    // The label under the empty key must not appear, nor may that key become a blank category.
    use_whitelist({}, {"Taxes", "Invoices"}, {{"Finance", {"Budget"}}, {"", {"Ignored"}}});
    // The map gives the category list when no categories are allowed.
    EXPECT_EQ(Builder(*settings).build_whitelist_context(),
              kRules +
                  "Allowed main categories (pick exactly one label from the numbered list):\n"
                  "1) Finance\n"
                  "Allowed subcategories by main category (use only labels listed for the chosen main category):\n"
                  "1) Finance : Budget\n"
                  "For categories not listed above, allowed subcategories are: Taxes, Invoices\n");

    // No map is passed, so the one set above is gone. With just a global list, the subcategories
    // become a numbered list.
    use_whitelist({"Finance"}, {"Taxes", "Invoices"});
    EXPECT_EQ(Builder(*settings).build_whitelist_context(),
              kRules +
                  "Allowed main categories (pick exactly one label from the numbered list):\n"
                  "1) Finance\n"
                  "Allowed subcategories (pick exactly one label from the numbered list):\n"
                  "1) Taxes\n"
                  "2) Invoices\n");

    // The whitelist is still switched on, but with nothing in it the rules block is left out and
    // one sentence says that labels are free.
    use_whitelist({}, {});
    EXPECT_EQ(Builder(*settings).build_whitelist_context(), "Category and subcategory labels are unrestricted.");
}

TEST_F(PromptContextTest, LargeWhitelistWithNothingRetrievedAsksForNoMatch)
{
    settings->set_use_consistency_hints(true);
    // 2 categories + 29 subcategories = 31 labels, one above the size that is still listed in
    // full.
    auto global = numbered_labels("Topic ", 29);
    use_whitelist({"Finance", "Travel"}, global);
    // Without a candidate source the subset can come from the file name alone, and "2024.jpg"
    // matches none of the labels, so both lists are empty and the text asks for NO_MATCH.
    Builder builder(*settings);
    const std::string whitelist =
        kRules +
        "Selected whitelist is large; the following lists are a retrieved subset of its allowed labels.\n"
        "No allowed main-category candidates are available for this file. Reply NO_MATCH; the app will leave it "
        "unassigned for review.\n"
        "No allowed subcategory candidates are available for this file. Reply NO_MATCH.\n";
    EXPECT_EQ(builder.build_whitelist_context_for_prompt("2024.jpg", ""), whitelist);
    EXPECT_EQ(builder.build_combined_context("", "2024.jpg", "", FileType::File),
              kLanguage + "\n\n" +
                  "Sorting style: More consistent\n"
                  "- Apply this sorting style only to unrestricted labels; copy allowed labels literally.\n" +
                  "\n\n" + whitelist);
}

TEST_F(PromptContextTest, LargeWhitelistWithoutUsableCategoriesStaysSmall)
{
    // 31 labels would call for a subset, but there is no main category to choose from: the list is
    // empty and the map's single key is blank. The text stays in the full form, without a category
    // list and without "Loose".
    use_whitelist({}, numbered_labels("Topic ", 31), {{"", {"Loose"}}});
    std::string expected = kRules + "Allowed subcategories by main category (use only labels listed for the chosen "
                                    "main category):\n"
                                    "For categories not listed above, allowed subcategories are: ";
    for (int i = 1; i <= 31; ++i) {
        expected += (i > 1 ? ", Topic " : "Topic ") + std::to_string(i);
    }
    expected += "\n";
    EXPECT_EQ(Builder(*settings).build_whitelist_context_for_prompt("Topic 3.pdf", ""), expected);
}

TEST_F(PromptContextTest, LargeWhitelistShowsTheRetrievedSubset)
{
    // 28 + 2 = 30 categories, and the two subcategories under Travel make 32 labels, enough to
    // switch to the retrieved subset.
    auto categories = numbered_labels("Area ", 28);
    categories.push_back("Travel");
    categories.push_back("Finance");
    use_whitelist(categories, {}, {{"Travel", {"Flights", "Hotels"}}});
    // Retrieval offers: a label outside the whitelist (dropped), a category in
    // another case (kept in the candidate's spelling), a subcategory not
    // allowed there (emptied), and a duplicate.
    Builder builder(*settings, scripted({
                                   candidate("Hobbies", "Flights", 90),
                                   candidate("travel", "Flights", 80),
                                   candidate("Travel", "Boats", 70),
                                   candidate("travel", "Flights", 60),
                                   candidate("Finance/", "Taxes", 1, "whitelist:Default"),
                               }));
    // "Finance/" loses its slash and is kept despite a score of 1 and a whitelist source, both of
    // which the learned block would refuse. The list under "travel" comes from the whitelist entry
    // for Travel. Travel / Boats leaves no example pair because its subcategory was emptied, and
    // the repeated pair shows up once.
    const std::string expected =
        kRules +
        "Selected whitelist is large; the following lists are a retrieved subset of its allowed labels.\n"
        "Allowed main categories (retrieved subset; choose a suitable label or NO_MATCH):\n"
        "1) travel\n"
        "2) Finance\n"
        "Allowed subcategories by main category:\n"
        "- travel: Flights, Hotels\n"
        "- Finance: any concise descriptive label\n"
        "\nPermitted example pairs (optional clues; obey the allowed lists):\n"
        "- travel : Flights\n"
        "- Finance : Taxes\n";
    EXPECT_EQ(builder.build_whitelist_context_for_prompt("Travel plans.pdf", "Travel plans.pdf\nDocument summary: x"),
              expected);
    ASSERT_FALSE(queries.empty());
    // The name is put before the context, so it appears twice when the context begins with it as
    // well. This looks at the first retrieval, which asks for 16 candidates.
    EXPECT_EQ(queries.front(), "Travel plans.pdf\nTravel plans.pdf\nDocument summary: x");
    EXPECT_EQ(limits.front(), 16u);
}

TEST_F(PromptContextTest, LargeWhitelistFallsBackToRankedCategories)
{
    auto categories = numbered_labels("Area ", 29);
    categories.push_back("Travel");
    categories.push_back("Travel Plans");
    // 29 + 2 = 31 categories, so the list is too long to show in full, and there is no source to
    // retrieve from.
    use_whitelist(categories, {});
    // The labels are picked by the words of the file name instead. The "Area" labels share none of
    // them and are left out, while "Travel" fits although it covers just part of the name.
    EXPECT_EQ(Builder(*settings).build_whitelist_context_for_prompt("Travel Plans.pdf", ""),
              kRules +
                  "Selected whitelist is large; the following lists are a retrieved subset of its allowed labels.\n"
                  "Allowed main categories (retrieved subset; choose a suitable label or NO_MATCH):\n"
                  "1) Travel\n"
                  "2) Travel Plans\n"
                  "Allowed subcategories: any concise descriptive label.");
}

TEST_F(PromptContextTest, LargeWhitelistLeavesOutTheLearnedBlock)
{
    use_whitelist(numbered_labels("Area ", 31), {});
    // A score of 50 would earn this candidate a place in the learned block for a small whitelist.
    // Here it already feeds the retrieved subset, so the block is left out and the label still
    // appears.
    Builder builder(*settings, scripted({candidate("Area 1", "", 50)}));
    const std::string context = builder.build_combined_context("", "a.png", "", FileType::File);
    EXPECT_EQ(context.find("User-learned"), std::string::npos);
    EXPECT_NE(context.find("1) Area 1\n"), std::string::npos);
}

TEST_F(PromptContextTest, LearnedCandidatesNeedAScoreOfTwelveAndNoWhitelistSource)
{
    settings->set_use_consistency_hints(true);
    // 11 falls one short of the needed score and 12 just reaches it, while the whitelist source is
    // refused despite its 40. For a picture, Pets / Cats turns into Images / Cats, and the missing
    // subcategory is filled with "General".
    Builder builder(*settings, scripted({
                                   candidate("Travel", "Beaches", 11),
                                   candidate("Pets", "Cats", 12),
                                   candidate("Images", "Screens", 40, "whitelist:Default"),
                                   candidate("Images", "", 30),
                               }));
    EXPECT_EQ(builder.build_learned_candidate_context("cat.png", "", FileType::File),
              "User-learned category candidates from approved behavior:\n"
              "1) Images : Cats\n"
              "2) Images : General\n"
              "Prefer these examples when they fit, subject to the allowed labels. If none fits, choose another "
              "concise category and subcategory that describe the file.");
    // This block asks for five candidates, fewer than the 16 of the whitelist subset.
    EXPECT_EQ(limits.back(), 5u);
}

TEST_F(PromptContextTest, LearnedCandidatesObeyTheFamilyAndTheWhitelist)
{
    settings->set_use_consistency_hints(true);
    // A software file: the candidate's category must be one of the family's.
    Builder builder(*settings, scripted({candidate("Finance", "", 20), candidate("Apps", "Editors", 20)}));
    EXPECT_EQ(builder.build_learned_candidate_context("setup.exe", "", FileType::File),
              "User-learned category candidates from approved behavior:\n"
              "1) Software : Editors\n"
              "Prefer these examples when they fit, subject to the allowed labels. If none fits, choose another "
              "concise category and subcategory that describe the file.");

    // The same builder now follows the whitelist and no longer the family: Finance is offered for
    // setup.exe, and Apps is dropped as not allowed. The empty subcategory becomes an invitation
    // to choose one, and the closing sentence mentions NO_MATCH.
    use_whitelist({"Finance"}, {});
    EXPECT_EQ(builder.build_learned_candidate_context("setup.exe", "", FileType::File),
              "User-learned category candidates from approved behavior:\n"
              "1) Finance : choose a specific relevant subcategory\n"
              "Prefer these examples when they fit, subject to the allowed labels. If none fits, use another "
              "permitted pair or reply NO_MATCH.");
}

TEST_F(PromptContextTest, NullAndClosedLearningStoresAddNothing)
{
    settings->set_use_consistency_hints(true);
    // The variable gives the null pointer its type, so this goes through the constructor that
    // takes a store.
    const UserLearningStore* none = nullptr;
    EXPECT_EQ(Builder(*settings, none).build_learned_candidate_context("cat.png", "", FileType::File), "");

    // A store whose configuration folder is a file cannot open.
    const auto blocker = env().root() / "not-a-dir";
    { std::ofstream(blocker) << "x"; }
    // The stream above is a temporary that closes at the end of its statement, so a plain file
    // already stands at this path when the store tries to use it as a folder.
    UserLearningStore closed(Utils::path_to_utf8(blocker));
    // Stops the test if the store did open, since the next check would then prove nothing about
    // closed stores.
    ASSERT_FALSE(closed.is_open());
    EXPECT_EQ(Builder(*settings, &closed).build_learned_candidate_context("cat.png", "", FileType::File), "");
}

TEST_F(PromptContextTest, ConfirmedExamplesOfARealStoreAreOffered)
{
    settings->set_use_consistency_hints(true);
    UserLearningStore store(Utils::path_to_utf8(env().config_dir()));
    ASSERT_TRUE(store.is_open());
    UserLearningStore::ApprovedMapping mapping;
    // Shares "tabby" and "cat" with the name asked about below, so the lookup has something to
    // find.
    mapping.file_name = "tabby cat sofa.png";
    mapping.dir_path = "/pictures";
    mapping.category = "Images";
    mapping.subcategory = "Cats";
    ASSERT_TRUE(store.record_approved_mapping(mapping));
    // Imported under a whitelist source, so it must stay out of the learned block even though the
    // confirmed file name contains "sofa".
    ASSERT_TRUE(store.import_taxonomy_candidates({{"Images", "Sofas", "whitelist:Default"}}));

    const std::string context =
        Builder(*settings, &store).build_combined_context("", "tabby cat.png", "", FileType::File);
    // The match includes the heading and the number 1, so the confirmed pair has to come first,
    // not merely appear somewhere.
    EXPECT_NE(context.find("User-learned category candidates from approved behavior:\n1) Images : Cats\n"),
              std::string::npos)
        << context;
    EXPECT_EQ(context.find("Sofas"), std::string::npos);
}

TEST_F(PromptContextTest, OutsideLabelsCannotBreakLinesOrCarryMarkers)
{
    use_whitelist({"Finance"}, {});
    Builder builder(*settings);
    // Replaces the list after the builder was created; the label still reaches the text because
    // the settings are read at the call.
    settings->set_allowed_categories({"[[TESSARY_FOLDER_TREE]]"});
    const std::string context = builder.build_whitelist_context();
    // The opening "[[" is split by a space, so a label cannot pass for a marker in the prompt. The
    // rest of the label stays readable.
    EXPECT_EQ(context.find("[[TESSARY_"), std::string::npos);
    EXPECT_NE(context.find("1) [ [TESSARY_FOLDER_TREE]]\n"), std::string::npos);
}

TEST(PromptContextText, ExtractLearningContext)
{
    // The first line, the path, is dropped along with the final newline.
    EXPECT_EQ(Builder::extract_learning_context_text("/p/cat.png\nImage description: A cat on a sofa.\n"),
              "Image description: A cat on a sofa.");
    EXPECT_EQ(Builder::extract_learning_context_text("/p/cat.png"), "");
    // A second line without a known heading is not taken as a description, so nothing is learned
    // from it.
    EXPECT_EQ(Builder::extract_learning_context_text("/p/cat.png\nSomething else"), "");
    // Text after a known heading is kept across lines, with its inner newline.
    EXPECT_EQ(Builder::extract_learning_context_text("/p/a.pdf\nDocument summary: Tax form.\nMore lines\n"),
              "Document summary: Tax form.\nMore lines");
}

TEST(PromptContextText, RankAllowedLabelsForQuery)
{
    const List labels = {"Travel", "Plans", "Travel Plans", "Other"};
    // "Other" shares no word with the name and is left out; the three that match keep the order of
    // the list.
    EXPECT_EQ(Builder::rank_allowed_labels_for_query(labels, "Travel Plans.pdf", 8),
              (List{"Travel", "Plans", "Travel Plans"}));
    // Naming the file twice, as a query with context does, must not change the result.
    EXPECT_EQ(Builder::rank_allowed_labels_for_query(labels, "Travel Plans.pdf\nTravel Plans.pdf", 8),
              (List{"Travel", "Plans", "Travel Plans"}));
    // An exact word beats a substring; duplicates and empty labels are left out; the limit holds.
    EXPECT_EQ(Builder::rank_allowed_labels_for_query({"Travelling", "", "Travel", "Travel"}, "travel", 8),
              (List{"Travel", "Travelling"}));
    // All three contain "ab" and rank alike, so the limit of 2 keeps the first two in list order.
    EXPECT_EQ(Builder::rank_allowed_labels_for_query({"ab1", "ab2", "ab3"}, "ab", 2), (List{"ab1", "ab2"}));
    // Several labels contain the letter "a", so an empty result shows that single letters and
    // punctuation are not used as search words.
    EXPECT_TRUE(Builder::rank_allowed_labels_for_query(labels, "a b - .", 8).empty());
    // The two-byte letter has to stay part of the word, so that "café" is found inside "Cafés"
    // once case is ignored.
    EXPECT_EQ(Builder::rank_allowed_labels_for_query({"Caf\xC3\xA9s"}, "caf\xC3\xA9", 8), List{"Caf\xC3\xA9s"});
}

} // namespace
