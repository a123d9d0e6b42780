/*
 * Checks how text becomes a Language, and how a Language becomes its English name and the suffix
 * of its resources. Text or values that match no language are treated as English throughout.
 */
#include "config/Language.hpp"

#include <gtest/gtest.h>

// Letter case and outer spaces do not count, and a code may use a hyphen or an underscore. A
// language's name in itself is not an alias: "Deutsch" gives English, not German.
TEST(Language, ParsesNamesCodesAndAliases)
{
    struct Case { const char* text; Language expected; };
    const Case cases[] = {
        {"English", Language::English},
        {"  german ", Language::German},
        {"Simplified Chinese", Language::SimplifiedChinese},
        {"zh-CN", Language::SimplifiedChinese},
        {"zh_hans", Language::SimplifiedChinese},
        {"ZH", Language::SimplifiedChinese},
        {"nb", Language::Norwegian},
        {"no", Language::Norwegian},
        {"pt", Language::Portuguese},
        {"pt-PT", Language::Portuguese},
        {"Portuguese (Portugal)", Language::Portuguese},
        {"pl-PL", Language::Polish},
        {"ru_RU", Language::Russian},
        {"uk-UA", Language::Ukrainian},
        {"Deutsch", Language::English},
        {"", Language::English},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(languageFromString(QString::fromUtf8(c.text)), c.expected) << c.text;
    }
}

TEST(Language, WritesEnglishNames)
{
    EXPECT_EQ(languageToString(Language::Ukrainian), "Ukrainian");
    EXPECT_EQ(languageToString(Language::SimplifiedChinese), "Simplified Chinese");
    // Values just outside the range on either side, as a cast from a stored number could give,
    // must not read past a table.
    EXPECT_EQ(languageToString(static_cast<Language>(19)), "English");
    EXPECT_EQ(languageToString(static_cast<Language>(-1)), "English");
}

TEST(Language, ResourceSuffixes)
{
    struct Case { Language language; const char* suffix; };
    const Case cases[] = {
        {Language::English, ""},
        {static_cast<Language>(0), ""},
        {static_cast<Language>(42), ""},
        {static_cast<Language>(-1), ""},
        {Language::Portuguese, "_pt_pt"},
        {Language::SimplifiedChinese, "_zh_cn"},
        {Language::German, "_de"},
        {Language::Ukrainian, "_uk"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(languageSuffix(kQuickStartLanguageSuffixes, c.language), QLatin1String(c.suffix))
            << static_cast<int>(c.language);
        EXPECT_EQ(languageSuffix(kWhatsNewLanguageSuffixes, c.language), QLatin1String(c.suffix))
            << static_cast<int>(c.language);
    }
    // Every language but English once, in the fixed order.
    EXPECT_EQ(kQuickStartLanguageSuffixes.front().language, Language::Dutch);
    EXPECT_EQ(kQuickStartLanguageSuffixes.back().language, Language::SimplifiedChinese);
    // A language with two rows would get its suffix from one and leave the other unnoticed, so the
    // rows are counted as well as looked up.
    for (int value = 1; value < 19; ++value) {
        const auto language = static_cast<Language>(value);
        int rows = 0;
        for (const auto& row : kQuickStartLanguageSuffixes) rows += row.language == language ? 1 : 0;
        EXPECT_EQ(rows, 1) << value;
        // The table of interface languages is indexed by the enum's value, so its order must
        // follow the enum. A code that is "de" in lower case gives "_de".
        QString expected = QLatin1Char('_') + QString::fromLatin1(kInterfaceLanguages[value].code).toLower();
        EXPECT_EQ(languageSuffix(kQuickStartLanguageSuffixes, language), expected);
    }
}
