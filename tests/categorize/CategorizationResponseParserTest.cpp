/*
 * Pins down how a free-form model answer becomes a category and subcategory, and which pairs are
 * accepted as folder names. Most tests walk a table or a list of literal inputs through static
 * functions and compare the result, printing the input on failure. There is no fixture and no
 * shared state, so the tests do not depend on their order. The expected strings are exact: a
 * change to a cutting rule, to a message or to the order of the checks shows up here.
 */
#include "categorize/CategorizationResponseParser.hpp"
#include "categorize/CategoryLabelText.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Parser = CategorizationResponseParser;
using Text = CategoryLabelText;

TEST(CategorizationAbstention, RecognisesTheWordInItsToleratedWrappings)
{
    // Case, a space in place of the underscore, a final dot, quotes, brackets and a code fence
    // with or without a language tag are all tolerated around the word.
    const std::vector<std::string> abstentions = {
        "NO_MATCH",
        "  no match.  ",
        "`NO_MATCH`",
        "\"NO_MATCH\"",
        "[No_Match]",
        "```text\nNO_MATCH\n```",
        "```\n no match \n```",
    };
    for (const auto& answer : abstentions) {
        EXPECT_TRUE(Parser::is_category_abstention(answer)) << answer;
        // The splitter has to agree with the predicate: an abstention gives two empty strings, so
        // no folder can be named after the word itself.
        EXPECT_EQ(Parser::split_category_subcategory(answer), std::make_pair(std::string(), std::string())) << answer;
    }
    // Another separator, no separator, words after it, bold markers or a lone fence are not
    // abstentions. Such answers go on to the ordinary splitting.
    for (const std::string answer : {"NO-MATCH", "nomatch", "NO_MATCH, nothing fits", "**NO_MATCH**", "```"}) {
        EXPECT_FALSE(Parser::is_category_abstention(answer)) << answer;
    }
}

struct SplitCase {
    std::string answer;
    std::string category;
    std::string subcategory;
};

TEST(CategorizationAnswerSplit, ReadsEveryToleratedAnswerForm)
{
    // Rows come in pairs that mark where a rule stops: "- Documents" loses its bullet while
    // "-Documents" keeps the dash, and "(2023 returns)" is cut while "(2019)" stays part of the
    // label. Labelled parts are matched by their label, so the subcategory may come first.
    const std::vector<SplitCase> cases = {
        {"Documents : Invoices", "Documents", "Invoices"},
        {"Documents:Invoices", "Documents", "Invoices"},
        {"Category: Finance\nSubcategory: Tax returns", "Finance", "Tax returns"},
        {"Main category: Finance, subcategory: Taxes", "Finance", "Taxes"},
        {"Main_Category = Finance\nSub_Category = Taxes", "Finance", "Taxes"},
        {"Main_Category = Finance", "Finance", ""},
        {"```\nImages : Screenshots\n```", "Images", "Screenshots"},
        {"1. Documents : Receipts", "Documents", "Receipts"},
        {"- Documents : Receipts", "Documents", "Receipts"},
        {"-Documents : Receipts", "-Documents", "Receipts"},
        {"Answer: Documents:Letters", "Documents", "Letters"},
        {"Finance : Taxes (2023 returns)", "Finance", "Taxes"},
        {"Photos : Trip (2019)", "Photos", "Trip (2019)"},
        {"This file falls under the Finance category.", "Finance", ""},
        {"Travel : Flights because of the boarding pass", "Travel", "Flights"},
        {"Finance -subcategory: Taxes", "Finance", "Taxes"},
        {"Category: Finance - Subcategory: Taxes", "Finance", "Taxes"},
        {"Category: Finance; Sub category: Taxes", "Finance", "Taxes"},
        {"Subcategory: Taxes\nCategory: Finance", "Finance", "Taxes"},
        {"The file is classified as Finance : Taxes", "Finance", "Taxes"},
        {"Category: Finance\nReason: tax form", "Finance", ""},
        {"Sure!\nFinance : Invoices\nHope this helps.", "Finance", "Invoices"},
        {"The category is Finance", "Finance", ""},
        // Neither labelled form reads a bare label; the line itself is what is left.
        {"Category:", "Category", ""},
        {"\n  \n\t\n", "", ""},
        // A colon from the answer cannot survive into a folder name.
        {"Reason: it is a tax form", "Reason it is a tax form", ""},
    };
    for (const auto& c : cases) {
        const auto [category, subcategory] = Parser::split_category_subcategory(c.answer);
        EXPECT_EQ(category, c.category) << c.answer;
        EXPECT_EQ(subcategory, c.subcategory) << c.answer;
    }
}

TEST(CategorizationAnswerSplit, SentenceWithoutSubcategoryFailsValidationAsEmpty)
{
    // The sentence gives "Finance" and an empty second label. The splitter does not invent a
    // subcategory; refusing the half-filled pair is left to the validation.
    const auto [category, subcategory] = Parser::split_category_subcategory("This file falls under the Finance category.");
    const auto result = Parser::validate_labels(category, subcategory);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "Category or subcategory is empty");
}

TEST(CategorizationAnswerSplit, LabelsComeBackCleanedForFolderNames)
{
    // The bar between two words becomes a space, so the words do not run together, and the
    // question mark at the end leaves nothing behind.
    const auto [category, subcategory] = Parser::split_category_subcategory("Work|Projects : Plans?");
    EXPECT_EQ(category, "Work Projects");
    EXPECT_EQ(subcategory, "Plans");
}

TEST(CandidateLabelNormalisation, CutsPhrasingLabelsReasonsAndOtherLabels)
{
    // The second argument switches the cutting of sentence phrasing: with true the sentence
    // shrinks to "Finance", with false the same sentence comes back whole.
    EXPECT_EQ(Parser::normalize_candidate_label("This file falls under the Finance category", true), "Finance");
    EXPECT_EQ(Parser::normalize_candidate_label("This file falls under the Finance category", false),
              "This file falls under the Finance category");
    EXPECT_EQ(Parser::normalize_candidate_label("Invoices (paid bills)", false), "Invoices");
    EXPECT_EQ(Parser::normalize_candidate_label("Trip (2019)", false), "Trip (2019)");
    EXPECT_EQ(Parser::normalize_candidate_label("Travel because of the photos", true), "Travel");
    EXPECT_EQ(Parser::normalize_candidate_label("Finance, subcategory: Taxes", true), "Finance");
    EXPECT_EQ(Parser::normalize_candidate_label("Taxes, main category: Finance", false), "Taxes");
    EXPECT_EQ(Parser::normalize_candidate_label("  (Documents).  ", true), "Documents");
    EXPECT_EQ(Parser::normalize_candidate_label("Category: Finance", true), "Finance");
    // A label word with nothing after it normalises to empty, unlike the full splitter above,
    // which falls back to the text "Category".
    EXPECT_EQ(Parser::normalize_candidate_label("Category", true), "");
}

struct ValidationCase {
    std::string category;
    std::string subcategory;
    std::string message; // empty: valid
};

// A count of zero or less gives an empty string.
std::string repeated(const std::string& unit, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += unit;
    }
    return text;
}

// Gives text whose byte length is three times its cluster count, so the two length limits can be
// tested apart.
std::string clusters(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += "e\xCC\x81"; // e with a combining acute accent: one cluster, three bytes
    }
    return text;
}

TEST(CategoryLabelValidation, RejectsEachKindOfBadLabelWithItsMessage)
{
    // Two limits meet here, 255 bytes and 80 clusters. 64 four-byte characters make 256 bytes and
    // fail, 63 of them plus "abc" make 255 and pass. 81 clusters take just 243 bytes, so that row
    // fails on the cluster count alone. Broken UTF-8 is reported with the length message, and
    // "Nul.txt" with the extension message, because that check comes before the one for reserved
    // names.
    const std::vector<ValidationCase> cases = {
        {"Finance", "Taxes", ""},
        {"Finance", "", "Category or subcategory is empty"},
        {"", "Taxes", "Category or subcategory is empty"},
        {"Finance", "finance", "Category and subcategory are identical"},
        {"CON", "Letters", "Category or subcategory is a reserved name"},
        {"Docs", "Nul.txt", "Category or subcategory looks like a file extension"},
        {"Docs", "lpt9", "Category or subcategory is a reserved name"},
        {"console", "com10", ""},
        {"Photos", "Trip.jpeg", "Category or subcategory looks like a file extension"},
        {"Music", "Album.mp3", ""},
        {"Docs", "a/b", "Category or subcategory contains disallowed characters"},
        {"..", "Notes", "Category or subcategory contains disallowed characters"},
        {".", "Notes", "Category or subcategory contains disallowed characters"},
        {"Docs", "tab\there", "Category or subcategory contains disallowed characters"},
        {"Docs", "del\x7f", "Category or subcategory contains disallowed characters"},
        {".hidden", "Notes", "Category or subcategory has leading/trailing space or dot"},
        {"Notes", "Archive.", "Category or subcategory has leading/trailing space or dot"},
        {" Notes", "Archive", "Category or subcategory has leading/trailing space or dot"},
        {"Caf\xC3\xA9", "R\xC3\xA9sum\xC3\xA9s", ""},
        {"Docs", "bad\xFFutf8", "Category or subcategory exceeds max length"},
        {"Docs", repeated("\xF0\x9F\x93\x81", 64), "Category or subcategory exceeds max length"}, // 256 bytes
        {"Docs", repeated("\xF0\x9F\x93\x81", 63) + "abc", ""},                                 // 255 bytes
        {"Docs", clusters(81), "Category or subcategory exceeds max length"},
        {"Docs", clusters(80), ""}, // 240 bytes, 80 clusters
    };
    for (const auto& c : cases) {
        const auto result = Parser::validate_labels(c.category, c.subcategory);
        // The flag and the message must agree: a valid pair has an empty message and a refused one
        // has a text.
        EXPECT_EQ(result.ok, c.message.empty()) << c.category << " / " << c.subcategory;
        EXPECT_EQ(result.message, c.message) << c.category << " / " << c.subcategory;
    }
}

TEST(CategoryLabelValidation, EarlierChecksWinOverLaterOnes)
{
    // Empty beats everything; length beats characters; characters beat the reserved-name test.
    EXPECT_EQ(Parser::validate_labels("a/b", "").message, "Category or subcategory is empty");
    // 300 slashes break both the length rule and the character rule, so the message shows which
    // check ran first.
    EXPECT_EQ(Parser::validate_labels(std::string(300, '/'), "x").message,
              "Category or subcategory exceeds max length");
    // The first label is reserved and the second has a forbidden character. The character message
    // shows that both labels pass that check before either is compared with the reserved names.
    EXPECT_EQ(Parser::validate_labels("CON", "a|b").message, "Category or subcategory contains disallowed characters");
}

TEST(CategoryLabelText, SharedPredicatesKeepTheirMeaning)
{
    // An ending counts with or without a name before it, but "mp3", an empty ending and the
    // seven-letter "tarball" do not.
    EXPECT_TRUE(Text::looks_like_extension_label("Photos.jpeg"));
    EXPECT_TRUE(Text::looks_like_extension_label(".txt"));
    EXPECT_FALSE(Text::looks_like_extension_label("Music.mp3"));
    EXPECT_FALSE(Text::looks_like_extension_label("Notes."));
    EXPECT_FALSE(Text::looks_like_extension_label("Reports"));
    EXPECT_FALSE(Text::looks_like_extension_label("Backup.tarball"));

    EXPECT_TRUE(Text::is_reserved_windows_name("CON"));
    EXPECT_TRUE(Text::is_reserved_windows_name("Nul.txt"));
    EXPECT_FALSE(Text::is_reserved_windows_name("console"));
    EXPECT_FALSE(Text::is_reserved_windows_name("com10"));
    // The name up to the first dot decides, in any case: "Aux.tar.gz" is judged as "Aux", while
    // ".con" has nothing before its dot and passes.
    EXPECT_TRUE(Text::is_reserved_windows_name("Aux.tar.gz"));
    EXPECT_TRUE(Text::is_reserved_windows_name("lPt9."));
    EXPECT_FALSE(Text::is_reserved_windows_name("co"));
    EXPECT_FALSE(Text::is_reserved_windows_name(".con"));

    EXPECT_FALSE(Text::has_leading_or_trailing_space_or_dot(""));
    // A newline at the end counts as space here.
    EXPECT_TRUE(Text::has_leading_or_trailing_space_or_dot("Notes\n"));

    // Closing brackets are dropped when unmatched or when they wrap the whole label; a balanced
    // pair inside stays. "Trip (2019))." loses the dot and one bracket and ends as "Trip (2019)".
    // Asterisks are not wrapping punctuation.
    EXPECT_EQ(Text::strip_wrapping_punctuation("(Documents)."), "Documents");
    EXPECT_EQ(Text::strip_wrapping_punctuation("**Documents**"), "**Documents**");
    EXPECT_EQ(Text::strip_wrapping_punctuation("Trip (2019))."), "Trip (2019)");
    EXPECT_EQ(Text::strip_wrapping_punctuation("[Plans [v2]]"), "Plans [v2]");
    EXPECT_EQ(Text::strip_wrapping_punctuation("Plans)"), "Plans");
    EXPECT_EQ(Text::collapse_spaces_copy("  a \t\n b  "), "a b");
    EXPECT_EQ(Text::trim("\v\f x \r"), "x");
    // Only ASCII letters are lowered. The bytes of the accented capital stay as they are, so a
    // multi-byte character is never broken.
    EXPECT_EQ(Text::to_lower_copy("\xC3\x89t\xC3\xA9 ABC"), "\xC3\x89t\xC3\xA9 abc");
    // The result is an offset into the text. An empty search text is found at 0, so a caller has
    // to rule it out if that is not wanted.
    EXPECT_EQ(Text::find_case_insensitive("Hello World", "WORLD"), 6u);
    EXPECT_EQ(Text::find_case_insensitive("Hello", ""), 0u);
    EXPECT_EQ(Text::find_case_insensitive("Hello", "xyz"), std::string::npos);
}

} // namespace
