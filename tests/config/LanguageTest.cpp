#include "config/Language.hpp"

#include <gtest/gtest.h>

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
    EXPECT_EQ(languageToString(static_cast<Language>(19)), "English");
    EXPECT_EQ(languageToString(static_cast<Language>(-1)), "English");
}
