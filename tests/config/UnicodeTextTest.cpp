#include "config/UnicodeText.hpp"
#include "categorize/CategoryLabelText.hpp"
#include "config/Utils.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

QString q(const std::string& utf8) { return QString::fromStdString(utf8); }

} // namespace

// A zero width joiner or non-joiner inside a word spelled with it is a
// letter of that word: shown as it is, kept in a folder name, allowed in a
// label or a file name. Anywhere else it only hides something, and is
// written out, dropped and refused as before.
TEST(UnicodeTextTest, JoinersThatSpellAWordAreKeptAndOthersAreNot)
{
    struct Case {
        const char* name;
        std::string text;
        bool spelling;        // every joiner in it spells its word
        std::string shown;    // visible_form when not spelling
        std::string folder;   // sanitize_path_label when not spelling
    };
    const Case cases[] = {
        {"Persian plural (ZWNJ)", "یادداشت\u200Cها", true, "", ""},
        {"Persian file name", "نامه\u200Cها.txt", true, "", ""},
        {"Persian with an underscore", "فاکتور\u200Cهای_مارس", true, "", ""},
        {"Sinhala conjunct (ZWJ after the virama)", "ශ්\u200Dරව්\u200Dය", true, "", ""},
        {"Sinhala name", "ශ්\u200Dරී_ලංකා", true, "", ""},
        {"Devanagari half form", "क्\u200Dष", true, "", ""},
        {"Malayalam chillu", "ന്\u200D", false, "ന്\\u200D", "ന്"},
        {"emoji family", "👨\u200D👩\u200D👧 family.txt", true, "", ""},
        {"emoji with a presentation selector", "🏳\uFE0F\u200D🌈", true, "", ""},
        {"emoji with a skin tone", "👩🏽\u200D💻", true, "", ""},
        {"a joiner alone", "\u200D", false, "\\u200D", ""},
        {"a joiner at the start", "\u200Cها", false, "\\u200Cها", "ها"},
        {"a non-joiner at the end", "یادداشت\u200C", false, "یادداشت\\u200C", "یادداشت"},
        {"a joiner beside a space", "نامه \u200Cها", false, "نامه \\u200Cها", "نامه ها"},
        {"two joiners in a row", "نامه\u200C\u200Cها", false, "نامه\\u200C\\u200Cها", "نامهها"},
        {"a joiner inside Latin text", "Fin\u200Dance", false, "Fin\\u200Dance", "Finance"},
        {"Persian after a letter that joins on one side", "دیوار\u200Cها", true, "", ""},
        {"a non-joiner between Latin letters", "ab\u200Ccd", false, "ab\\u200Ccd", "abcd"},
        {"a right-to-left override", "\u202Eevil", false, "\\u202Eevil", "evil"},
        {"a tag character beyond the first plane", "ab\U000E0041cd", false, "ab\\U000E0041cd", "abcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = q(c.text);
        EXPECT_EQ(UnicodeText::holds_hidden_characters(text), !c.spelling);
        EXPECT_EQ(UnicodeText::visible_form(text).toStdString(), c.spelling ? c.text : c.shown);
        EXPECT_EQ(Utils::sanitize_path_label(c.text), c.spelling ? c.text : c.folder);
        EXPECT_EQ(CategoryLabelText::contains_only_allowed_chars(c.text), c.spelling);
    }
}

// A path with right-to-left names as a left-to-right line shows it: a
// left-to-right mark at its start and after every separator, so that no
// two names run together into one right-to-left run.
TEST(UnicodeTextTest, APathWithRightToLeftNamesGetsAMarkAfterEachSeparator)
{
    const std::string mark = "\u200E";
    struct Case {
        std::string path;
        std::string shown;
    };
    const Case cases[] = {
        {"/in/mixed_de/مستندات/ملاحظات/Apple.txt",
         mark + "/" + mark + "in/" + mark + "mixed_de/" + mark + "مستندات/" + mark + "ملاحظات/" + mark + "Apple.txt"},
        {"in/מסמכים/חשבוניות/חשבונית 2024.txt",
         mark + "in/" + mark + "מסמכים/" + mark + "חשבוניות/" + mark + "חשבונית 2024.txt"},
        {"مستندات / ملاحظات", mark + "مستندات /" + mark + " ملاحظات"},
        {"C:\\Daten\\מסמכים", mark + "C:\\" + mark + "Daten\\" + mark + "מסמכים"},
        {"/home/ana/Documents/ü.pdf", "/home/ana/Documents/ü.pdf"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnicodeText::path_in_reading_order(q(c.path)).toStdString(), c.shown) << c.path;
    }
}

// A line of the analysis log keeps a right-to-left file name and the labels
// it went to apart: a mark at the start of each line that needs one, after
// each separator and after each arrow; other lines stay as they are.
TEST(UnicodeTextTest, ALogLineWithRightToLeftNamesGetsMarksAfterItsArrowsAndSeparators)
{
    const std::string mark = "\u200E";
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"  - [File] ملف -> مستندات / ملاحظات", mark + "  - [File] ملف ->" + mark + " مستندات /" + mark + " ملاحظات"},
        {"[AI] scan.pdf -> Finance / Taxes\nCategorization Path : מסמכים/חשבוניות\n",
         "[AI] scan.pdf -> Finance / Taxes\n" + mark + "Categorization Path : מסמכים/" + mark + "חשבוניות\n"},
        {"a - > b / c", "a - > b / c"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnicodeText::lines_in_reading_order(q(c.text)).toStdString(), c.shown) << c.text;
    }
}
