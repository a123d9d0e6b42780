#include "records/CategoryLanguage.hpp"

#include <gtest/gtest.h>

TEST(CategoryLanguage, NumbersFollowTheAlphabeticalTable)
{
    EXPECT_EQ(static_cast<int>(CategoryLanguage::Afrikaans), 0);
    EXPECT_EQ(static_cast<int>(CategoryLanguage::Burmese), 14);
    EXPECT_EQ(static_cast<int>(CategoryLanguage::English), 21);
    EXPECT_EQ(static_cast<int>(CategoryLanguage::Norwegian), 62);
    EXPECT_EQ(static_cast<int>(CategoryLanguage::Persian), 65);
    EXPECT_EQ(static_cast<int>(CategoryLanguage::SimplifiedChinese), 72);
    EXPECT_EQ(static_cast<int>(CategoryLanguage::Tagalog), 81);
    EXPECT_EQ(static_cast<int>(CategoryLanguage::TraditionalChinese), 85);
    EXPECT_EQ(static_cast<int>(CategoryLanguage::Zulu), 95);
    // Every name parses back to its own value.
    for (int value = 0; value < kCategoryLanguageCount; ++value) {
        const auto language = static_cast<CategoryLanguage>(value);
        EXPECT_EQ(categoryLanguageFromString(categoryLanguageToString(language)), language) << value;
    }
    EXPECT_EQ(categoryLanguageToString(static_cast<CategoryLanguage>(96)), QStringLiteral("English"));
}

TEST(CategoryLanguage, ParsesKeysAndAliases)
{
    struct Case { const char* text; CategoryLanguage expected; };
    const Case cases[] = {
        {"  haitian-CREOLE ", CategoryLanguage::HaitianCreole},
        {"haitian   creole", CategoryLanguage::HaitianCreole},
        {"zh-CN", CategoryLanguage::SimplifiedChinese},
        {" ZH_cn ", CategoryLanguage::SimplifiedChinese},
        {"zh-Hant", CategoryLanguage::TraditionalChinese},
        {"zh_TW", CategoryLanguage::TraditionalChinese},
        {"Farsi", CategoryLanguage::Persian},
        {"Filipino", CategoryLanguage::Tagalog},
        {"Myanmar", CategoryLanguage::Burmese},
        {"nb-NO", CategoryLanguage::Norwegian},
        {"Norwegian Bokmal", CategoryLanguage::Norwegian},
        {"Simplified_Chinese", CategoryLanguage::SimplifiedChinese},
        {"simplified-chinese", CategoryLanguage::SimplifiedChinese},
        {"  SIMPLIFIED  CHINESE \t", CategoryLanguage::SimplifiedChinese},
        {"zh-TW", CategoryLanguage::TraditionalChinese},
        {"NB-no", CategoryLanguage::Norwegian},
        {"haitian creole", CategoryLanguage::HaitianCreole}, // the stored key
        {"pt-BR", CategoryLanguage::English},
        {"Deutsch", CategoryLanguage::English},
        {"", CategoryLanguage::English},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(categoryLanguageFromString(QString::fromUtf8(c.text)), c.expected) << c.text;
    }
    EXPECT_EQ(normalizeCategoryLanguageKey(QStringLiteral("  Zh-\tCN ")), QStringLiteral("zh cn"));
}
