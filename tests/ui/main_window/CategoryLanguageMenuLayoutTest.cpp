#include "ui/main_window/CategoryLanguageMenuLayout.hpp"

#include <QLocale>

#include <gtest/gtest.h>

#include <map>

namespace {

using Layout = CategoryLanguageMenuLayout;

std::vector<CategoryLanguage> first_languages(int count)
{
    std::vector<CategoryLanguage> languages;
    // Spread over the alphabet.
    for (int i = 0; i < count; ++i) languages.push_back(static_cast<CategoryLanguage>(i * 5));
    return languages;
}

QString english_key(CategoryLanguage language) { return categoryLanguageToString(language); }

TEST(CategoryLanguageMenuLayoutTest, GroupLabelsFollowTheFirstLetterOrDigitAfterDecomposition)
{
    const std::pair<const char*, const char*> cases[] = {
        {"3 Languages", "A-C"},   {"Émile", "D-F"},  {"Ελληνικά", "U-Z"}, {"  ...", "U-Z"},
        {"", "U-Z"},              {"(icelandic)", "G-I"}, {"Übersicht", "U-Z"}, {"Tagalog", "S-T"},
        {"čeština", "A-C"},       {"ﬁnnish", "D-F"}, {"Jawa", "J-L"},     {"Norsk", "M-O"},
        {"Русский", "U-Z"},       {"Polski", "P-R"}, {"Æsir", "U-Z"},        {"٣", "U-Z"},
    };
    for (const auto& [name, label] : cases) {
        EXPECT_EQ(Layout::group_label(QString::fromUtf8(name)), QString::fromUtf8(label)) << name;
    }
}

TEST(CategoryLanguageMenuLayoutTest, EighteenEntriesStayFlatAndNineteenAreGrouped)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto all = [](CategoryLanguage) { return true; };

    const auto flat = Layout::layout(first_languages(18), english_key, all);
    ASSERT_EQ(flat.size(), 1u);
    EXPECT_TRUE(flat.front().label.isEmpty());
    EXPECT_EQ(flat.front().languages.size(), 18u);

    const auto grouped = Layout::layout(first_languages(19), english_key, all);
    ASSERT_GT(grouped.size(), 1u);
    std::size_t entries = 0;
    for (const auto& group : grouped) {
        EXPECT_FALSE(group.label.isEmpty());
        for (const CategoryLanguage language : group.languages) {
            EXPECT_EQ(Layout::group_label(english_key(language)), group.label);
        }
        entries += group.languages.size();
    }
    EXPECT_EQ(entries, 19u);

    // A language without an action is left out but still counts.
    const auto without_first = Layout::layout(first_languages(19), english_key,
                                              [](CategoryLanguage l) { return static_cast<int>(l) != 5; });
    std::size_t shown = 0;
    for (const auto& group : without_first) {
        EXPECT_FALSE(group.label.isEmpty());
        shown += group.languages.size();
    }
    EXPECT_EQ(shown, 18u);
}

TEST(CategoryLanguageMenuLayoutTest, EqualNamesAreOrderedByValueAndRecurringLabelsOpenNewGroups)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    std::map<int, QString> names{{5, "Same"}, {2, "Same"}, {9, "Alpha"}, {1, "Zulu"}};
    const auto key = [&names](CategoryLanguage l) { return names.at(static_cast<int>(l)); };
    const auto order = Layout::sorted({CategoryLanguage(5), CategoryLanguage(1), CategoryLanguage(2),
                                       CategoryLanguage(9)},
                                      key);
    EXPECT_EQ(order, (std::vector<CategoryLanguage>{CategoryLanguage(9), CategoryLanguage(2), CategoryLanguage(5),
                                                    CategoryLanguage(1)}));

    // A name without a letter sorts before the letters but belongs to
    // "U-Z": that range then opens the menu and comes back at its end.
    ASSERT_LT(QString::localeAwareCompare("...", "Alpha"), 0);
    std::map<int, QString> mixed{{0, "..."}};
    std::vector<CategoryLanguage> languages{CategoryLanguage(0)};
    for (int i = 1; i < 18; ++i) {
        mixed[i] = QStringLiteral("A%1").arg(QChar('a' + i));
        languages.push_back(CategoryLanguage(i));
    }
    mixed[18] = "Zulu";
    languages.push_back(CategoryLanguage(18));
    const auto mixed_key = [&mixed](CategoryLanguage l) { return mixed.at(static_cast<int>(l)); };
    const auto groups = Layout::layout(languages, mixed_key, [](CategoryLanguage) { return true; });
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].label, "U-Z");
    EXPECT_EQ(groups[0].languages, std::vector<CategoryLanguage>{CategoryLanguage(0)});
    EXPECT_EQ(groups[1].label, "A-C");
    EXPECT_EQ(groups[1].languages.size(), 17u);
    EXPECT_EQ(groups[2].label, "U-Z");
}

} // namespace
