/*
 * Feeds literal strings to the label and file name checks and compares both the verdict and the
 * exact error text. The two table tests also fix the order of the checks, because several rows
 * break more than one rule and name the error that must win. Every case is plain string work, with
 * no file or shared state behind it.
 */
#include "analysis/ReviewNameValidator.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ReviewNameValidator;

namespace {

// "e" followed by a combining acute accent: one grapheme cluster, three bytes.
std::string accented_letters(int count)
{
    std::string text;
    // The two escapes are the UTF-8 form of U+0301. A count of 80 gives 240 bytes and 81 gives
    // 243, so the length cases below can tell a limit on visible characters from a limit on bytes.
    for (int i = 0; i < count; ++i) text += "e\xCC\x81";
    return text;
}

TEST(ReviewNameValidatorTest, MissingCategoryLabels)
{
    // Case and surrounding white space are ignored, so " UNCATEGORIZED\t" counts as missing just
    // as a blank label does.
    for (const std::string label : {"", "   ", "Uncategorized", " UNCATEGORIZED\t"}) {
        EXPECT_TRUE(is_missing_category_label(label)) << "[" << label << "]";
    }
    // Near misses stay real labels: another spelling or a translation of the word is not treated
    // as missing.
    for (const std::string label : {"Uncategorised", "Misc", "Sans cat\xC3\xA9gorie"}) {
        EXPECT_FALSE(is_missing_category_label(label)) << label;
    }
    // Trimming covers all six ASCII white space characters but only at the ends, so the space
    // between a and b stays.
    EXPECT_EQ(trim_copy("\t\n a b \r\v\f"), "a b");
    EXPECT_EQ(trim_copy(" \t "), "");
}

TEST(ReviewNameValidatorTest, HistoryDescriptionLabelIsRemovedOnce)
{
    EXPECT_EQ(strip_history_description_label("  Image description: A red bicycle. "), "A red bicycle.");
    EXPECT_EQ(strip_history_description_label("Document summary: Invoice of May"), "Invoice of May");
    // The label is recognised only with the space after its colon. Without it the text keeps the
    // label and merely loses its outer spaces; a lower-case label, as in the next row, is not
    // recognised either.
    EXPECT_EQ(strip_history_description_label(" Document summary:Invoice "), "Document summary:Invoice");
    EXPECT_EQ(strip_history_description_label("image description: x"), "image description: x");
    // Stripping is not repeated on its own result, so a description that itself begins with a
    // label keeps that one.
    EXPECT_EQ(strip_history_description_label("Image description: Document summary: y"), "Document summary: y");
}

TEST(ReviewNameValidatorTest, LabelChecksInOrder)
{
    struct Case {
        std::string category;
        std::string subcategory;
        // Waives only the identity check: the first row sets it and is still refused for its empty
        // subcategory.
        bool allow_identical;
        std::string error; // empty: valid
    };
    // Rows worth knowing before changing a rule: "Mr.Smith" is refused because letters follow the
    // dot, while "Tax.2023" passes with digits there. "console" passes because a reserved name
    // must match whole. Eighty characters pass and 81 fail, however many bytes they take, and
    // bytes that are not valid UTF-8 are reported with the length error.
    const std::vector<Case> cases = {
        {"Finance", "", true, "Category or subcategory is empty"},
        {"", "Tax", false, "Category or subcategory is empty"},
        {"Photos", "photos", false, "Category and subcategory are identical"},
        {"Photos", "photos", true, ""},
        {"Finance", "..", false, "Category or subcategory contains disallowed characters"},
        {"Finance", "Q1/Q2", false, "Category or subcategory contains disallowed characters"},
        {"Fin\x7f", "Tax", false, "Category or subcategory contains disallowed characters"},
        {"Documents", "pdf", false, ""},
        {"Documents", ".pdf", false, "Category or subcategory looks like a file extension"},
        {"Documents", "Mr.Smith", false, "Category or subcategory looks like a file extension"},
        {"Taxes", "Tax.2023", false, ""},
        {"Aux", "Files", false, "Category or subcategory is a reserved name"},
        {"Reports", "LPT1", false, "Category or subcategory is a reserved name"},
        {"Reports", "console", false, ""},
        {" Notes.", "Old", false, ""}, // edges are the move request's concern
        {std::string(256, 'a'), "Tax", false, "Category or subcategory exceeds max length"},
        {std::string(81, 'a'), "Tax", false, "Category or subcategory exceeds max length"},
        {accented_letters(80), "Tax", false, ""},
        {accented_letters(81), "Tax", false, "Category or subcategory exceeds max length"},
        {"Fin\xFF", "Tax", false, "Category or subcategory exceeds max length"}, // not UTF-8
        {"\xD0\x94\xD0\xBE\xD0\xBA\xD1\x83\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8B", "\xE8\xAB\x8B\xE6\xB1\x82\xE6\x9B\xB8",
         false, ""},
    };
    for (const auto& c : cases) {
        // The sentinel shows that a valid pair leaves the caller's string as it was. Starting from
        // an empty string could not tell that apart from clearing it.
        std::string error = "untouched";
        const bool valid = validate_labels(c.category, c.subcategory, error, c.allow_identical);
        EXPECT_EQ(valid, c.error.empty()) << c.category << " / " << c.subcategory;
        EXPECT_EQ(error, c.error.empty() ? "untouched" : c.error) << c.category << " / " << c.subcategory;
    }
}

TEST(ReviewNameValidatorTest, FileNameChecksInOrder)
{
    // "../x" breaks the character rule and the leading dot rule, and the character error must win.
    // For reserved names the part before the first dot counts, so "CON.tar.gz" is refused, while
    // "com10.txt" passes because its stem is longer than a device name such as COM1.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "Filename is empty"},
        {".", "Filename is invalid"},
        {"..", "Filename is invalid"},
        {"a:b.txt", "Filename contains disallowed characters"},
        {"a\tb.txt", "Filename contains disallowed characters"},
        {"../x", "Filename contains disallowed characters"},
        {" a.txt", "Filename has leading/trailing space or dot"},
        {"a.txt ", "Filename has leading/trailing space or dot"},
        {".hidden", "Filename has leading/trailing space or dot"},
        {"report.", "Filename has leading/trailing space or dot"},
        {"nul.txt", "Filename is a reserved name"},
        {"LPT9.log", "Filename is a reserved name"},
        {"CON.tar.gz", "Filename is a reserved name"},
        {"nullable.txt", ""},
        {"com10.txt", ""},
        {"\xD0\xBE\xD1\x82\xD1\x87\xD1\x91\xD1\x82.pdf", ""},
        {"\xE5\xA0\xB1\xE5\x91\x8A.pdf", ""},
    };
    for (const auto& [name, expected] : cases) {
        std::string error = "untouched";
        EXPECT_EQ(validate_filename(name, error), expected.empty()) << name;
        EXPECT_EQ(error, expected.empty() ? "untouched" : expected) << name;
    }
}

} // namespace
