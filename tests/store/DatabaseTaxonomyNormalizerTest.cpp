/*
 * Checks the text rules behind taxonomy names with tables of inputs and expected results, on plain
 * strings without a database. The first three tests cover one step each: building a comparison key
 * from a label, dropping trailing filler words, and scoring how alike two strings are. The last
 * covers a whole category pair, where display text, keys and a shortened subcategory key come back
 * together.
 */
#include "store/DatabaseTaxonomyNormalizer.hpp"

#include <gtest/gtest.h>

#include <string>

namespace N = DatabaseTaxonomyNormalizer;

TEST(DatabaseTaxonomyNormalizer, NormalizeLabelBuildsOneKeyPerLabel)
{
    struct Case { std::string in; std::string out; };
    // Whitespace runs become one space, while punctuation vanishes without leaving one, so
    // "E-Books" gives "ebooks". CAFE with a separate accent mark must give the same key as the
    // single-character spelling. Some literals are split in two because a hex escape takes all hex
    // digits that follow it: joined to "byte", the one before it would swallow the b.
    const Case cases[] = {
        {" Photos & Videos ", "photos videos"},
        {"E-Books", "ebooks"},
        {"Photos/Images", "photosimages"},
        {"Tax\tDocuments\n2024", "tax documents 2024"},
        {"Caf\xC3\xA9", "caf\xC3\xA9"},
        {"CAFE\xCC\x81", "caf\xC3\xA9"},
        {"!!!", ""},
        {"", ""},
        {"two\xC2\xA0words", "two words"},
        {"\xCC\x81" "accent first", "accent first"},    // a mark after nothing is dropped
        {"bad\xFF" "byte", "badbyte"},                  // U+FFFD is a symbol
        {"snake_case", "snakecase"},
        {"\xD0\x94\xD0\xBE\xD0\xBA\xD1\x83\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8B", // Cyrillic
         "\xD0\xB4\xD0\xBE\xD0\xBA\xD1\x83\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(N::normalize_label(c.in), c.out) << c.in;
    }
}

TEST(DatabaseTaxonomyNormalizer, StripTrailingStopwordsKeepsTheFirstWord)
{
    struct Case { std::string in; std::string out; };
    // Stripping stops at the last remaining word: "files photos" loses "photos" but keeps "files".
    // A single word is left alone, together with the spaces around it.
    const Case cases[] = {
        {"image files", "image"},
        {"doc docs", "doc"},
        {"tax documents", "tax"},
        {"photos", "photos"},
        {"files photos", "files"},
        {"report 2024", "report 2024"},
        {" photos ", " photos "},
        {"", ""},
        {"invoice  files", "invoice"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(N::strip_trailing_stopwords(c.in), c.out) << '"' << c.in << '"';
    }
}

TEST(DatabaseTaxonomyNormalizer, StringSimilarityCountsCodePoints)
{
    EXPECT_DOUBLE_EQ(N::string_similarity("", ""), 1.0);
    EXPECT_DOUBLE_EQ(N::string_similarity("abc", ""), 0.0);
    EXPECT_DOUBLE_EQ(N::string_similarity("", "abc"), 0.0);
    // The score is 1 minus the edit distance over the longer length. Turning "flaw" into "lawn"
    // takes two edits, dropping f and adding n, so 1 - 2/4 = 0.5.
    EXPECT_DOUBLE_EQ(N::string_similarity("flaw", "lawn"), 0.5);
    // One replaced character out of four gives 0.75; counted in bytes, the accented word would be
    // five long and the score lower.
    EXPECT_DOUBLE_EQ(N::string_similarity("caf\xC3\xA9", "cafe"), 0.75);
    EXPECT_DOUBLE_EQ(N::string_similarity("same", "same"), 1.0);
    EXPECT_DOUBLE_EQ(N::string_similarity("abc", "xyz"), 0.0);
}

TEST(DatabaseTaxonomyNormalizer, NormalizeCategoryCases)
{
    struct Case {
        std::string category, subcategory;
        std::string out_category, out_subcategory, key_category, key_subcategory, stripped;
    };
    // Inputs come first, then display labels, keys and the stripped key. Some subcategories move
    // up to replace a broader category: "Docs" with "Spreadsheets" becomes "Spreadsheets" with
    // "General". One that merely repeats its category, as "Image Files" under "Images", becomes
    // "General". Labels of pure punctuation keep their display text but get empty keys.
    const Case cases[] = {
        {"", "", "Uncategorized", "General", "uncategorized", "general", "general"},
        {"Photos", "Vacation 2023", "Images", "Vacation 2023", "images", "vacation 2023", "vacation 2023"},
        {"Docs", "Spreadsheets", "Spreadsheets", "General", "spreadsheets", "general", "general"},
        {"Media", "Screenshots", "Images", "Screenshots", "images", "screenshots", "screenshots"},
        {"Media", "Videos", "Media", "Videos", "media", "videos", "videos"},
        {"Images", "Image Files", "Images", "General", "images", "general", "general"},
        {"Images", "Photos", "Images", "Photos", "images", "photos", "photos"},
        {"Backups", "Photo Backups", "Backups", "Photo Backups", "backups", "photo backups", "photo backups"},
        {"Backups", "Archives", "Backups", "General", "backups", "general", "general"},
        {"Backup Files", "Old", "Backups", "Old", "backups", "old", "old"},
        {"Software", "Installer Builders", "Software", "Installer Tools", "software", "installer tools",
         "installer tools"},
        {"???", "!!!", "???", "!!!", "", "", ""},
        {"Documents", "Manuals", "Manuals", "General", "manuals", "general", "general"},
        {"Archives", "Backups", "Backups", "General", "backups", "general", "general"},
        {"Books", "Ebooks", "Ebooks", "General", "ebooks", "general", "general"},
        {"Books", "Novels", "Books", "Novels", "books", "novels", "novels"},
        {"Documents", "Docs", "Documents", "General", "documents", "general", "general"},
        {"  Apps ", "Tax Documents", "Software", "Tax Documents", "software", "tax documents", "tax"},
        {"Manuals", "Misc", "Manuals", "General", "manuals", "general", "general"},
        {"Invoices", "", "Invoices", "General", "invoices", "general", "general"},
    };
    for (const auto& c : cases) {
        const auto r = N::normalize_category(c.category, c.subcategory);
        SCOPED_TRACE(c.category + " / " + c.subcategory);
        EXPECT_EQ(r.category, c.out_category);
        EXPECT_EQ(r.subcategory, c.out_subcategory);
        EXPECT_EQ(r.normalized_category, c.key_category);
        EXPECT_EQ(r.normalized_subcategory, c.key_subcategory);
        EXPECT_EQ(r.stripped_subcategory, c.stripped);
    }
}
