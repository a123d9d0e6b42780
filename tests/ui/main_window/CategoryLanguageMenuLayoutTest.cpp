/*
 * Checks how a menu of category languages is sorted by shown name and cut into labelled ranges.
 * Single names are first labelled under several interface languages; whole lists then go through
 * the layout, which takes the languages, a function giving each its name, a filter for those that
 * have an action and, where given, a locale. Up to 18 languages come back as one group with an
 * empty label, and from 19 on as labelled groups. Tests that pass no locale set the application
 * default first, because their expected labels are English.
 */
#include "ui/main_window/CategoryLanguageMenuLayout.hpp"

#include <QLocale>

#include <gtest/gtest.h>

#include <map>

namespace {

using Layout = CategoryLanguageMenuLayout;

// Takes every fifth enum value, so the names differ enough in their first letters to fill several
// groups. A count of 19 gives 0, 5, 10 and so on up to 90, so a larger count or step needs an enum
// that reaches further.
std::vector<CategoryLanguage> first_languages(int count)
{
    std::vector<CategoryLanguage> languages;
    // Spread over the alphabet.
    for (int i = 0; i < count; ++i) languages.push_back(static_cast<CategoryLanguage>(i * 5));
    return languages;
}

// Serves both the layout and the later check of its labels, so both work from the same name.
QString english_key(CategoryLanguage language) { return categoryLanguageToString(language); }

// The label comes from one name and one locale, without any menu. A leading bracket is passed over
// and case does not matter: "(icelandic)" goes under "G-I" and "čeština" under "A-C".
TEST(CategoryLanguageMenuLayoutTest, GroupLabelsFollowTheIndexOfTheInterfaceLanguage)
{
    struct Case {
        QLocale locale;
        const char* name;
        const char* label;
    };
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    const QLocale hindi(QLocale::Hindi, QLocale::India);
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    const Case cases[] = {
        // Letters a Latin alphabet adds go with the letter they follow.
        {polish, "Łaciński", "J-L"},
        {polish, "Śląski", "S-T"},
        {polish, "Angielski", "A-C"},
        {turkish, "Şona", "S-T"},
        {turkish, "Çince", "A-C"},
        {english, "Émile", "D-F"},
        {english, "(icelandic)", "G-I"},
        {english, "Übersicht", "U-Z"},
        {english, "Tagalog", "S-T"},
        {english, "čeština", "A-C"},
        {english, "Jawa", "J-L"},
        {english, "Norsk", "M-O"},
        {english, "Polski", "P-R"},
        // Cyrillic names in a Russian window by their own letters, Latin
        // ones still by theirs.
        {russian, "Английский", "А-В"},
        {russian, "Французский", "Т-Х"},
        {russian, "Японский", "Ы-Я"},
        {russian, "English", "D-F"},
        // Chinese by the initial of its romanisation: 德语 dé, 英语 yīng,
        // 阿拉伯语 ā, 法语 fǎ.
        {chinese, "德语", "D-F"},
        {chinese, "英语", "U-Z"},
        {chinese, "阿拉伯语", "A-C"},
        {chinese, "法语", "D-F"},
        // Korean by the initial consonant: 독일어 ㄷ, 영어 ㅇ, 한국어 ㅎ.
        {korean, "독일어", "ㄴ-ㄷ"},
        {korean, "영어", "ㅇ"},
        {korean, "한국어", "ㅍ-ㅎ"},
        // Hindi by the first letter of the syllable: अंग्रेज़ी अ, जर्मन ज, हिंदी ह.
        {hindi, "अंग्रेज़ी", "अ-उ"},
        {hindi, "हिंदी", "ल-ह"},
    };
    for (const Case& c : cases) {
        // Names and labels are UTF-8 literals, so both are decoded explicitly before they are
        // compared; the trace names the locale because the same name can belong to another range
        // elsewhere.
        EXPECT_EQ(Layout::group_label(QString::fromUtf8(c.name), c.locale), QString::fromUtf8(c.label))
            << c.locale.name().toStdString() << ": " << c.name;
    }
}

// Language names as a Russian, Chinese, Korean and Hindi window shows them:
// each spreads over several ranges, none holds them all.
TEST(CategoryLanguageMenuLayoutTest, TranslatedNamesSpreadOverSeveralRanges)
{
    const std::pair<QLocale, QStringList> windows[] = {
        {QLocale(QLocale::Russian, QLocale::Russia),
         {"Английский", "Арабский", "Бенгальский", "Венгерский", "Греческий", "Датский", "Иврит", "Испанский",
          "Итальянский", "Китайский", "Корейский", "Немецкий", "Польский", "Португальский", "Русский", "Тайский",
          "Турецкий", "Украинский", "Французский", "Хинди", "Чешский", "Шведский", "Японский"}},
        {QLocale(QLocale::Chinese, QLocale::China),
         {"英语", "阿拉伯语", "孟加拉语", "匈牙利语", "希腊语", "丹麦语", "希伯来语", "西班牙语", "意大利语", "中文",
          "韩语", "德语", "波兰语", "葡萄牙语", "俄语", "泰语", "土耳其语", "乌克兰语", "法语", "印地语", "捷克语",
          "瑞典语", "日语"}},
        {QLocale(QLocale::Korean, QLocale::SouthKorea),
         {"영어", "아랍어", "벵골어", "헝가리어", "그리스어", "덴마크어", "히브리어", "스페인어", "이탈리아어", "중국어",
          "한국어", "독일어", "폴란드어", "포르투갈어", "러시아어", "태국어", "튀르키예어", "우크라이나어", "프랑스어",
          "힌디어", "체코어", "스웨덴어", "일본어"}},
        {QLocale(QLocale::Hindi, QLocale::India),
         {"अंग्रेज़ी", "अरबी", "बंगाली", "हंगेरियाई", "यूनानी", "डेनिश", "हिब्रू", "स्पेनिश", "इतालवी", "चीनी", "कोरियाई",
          "जर्मन", "पोलिश", "पुर्तगाली", "रूसी", "थाई", "तुर्की", "यूक्रेनी", "फ़्रेंच", "हिंदी", "चेक", "स्वीडिश",
          "जापानी"}},
    };
    for (const auto& [locale, names] : windows) {
        // The enum value serves only as a position in the list of names, so which language it
        // really stands for plays no part here. The lists hold 23 names each, giving values 0 to
        // 22, and 23 is above the limit of 18 for a flat menu.
        const auto key = [&names](CategoryLanguage l) { return names.at(static_cast<int>(l)); };
        std::vector<CategoryLanguage> languages;
        for (int i = 0; i < names.size(); ++i) languages.push_back(CategoryLanguage(i));
        const auto groups = Layout::layout(languages, key, [](CategoryLanguage) { return true; }, locale);
        EXPECT_GE(groups.size(), 4u) << locale.name().toStdString();
        for (const auto& group : groups) {
            // A group as large as the whole list would mean that the index did not tell the names
            // of this script apart.
            EXPECT_LT(group.languages.size(), languages.size()) << locale.name().toStdString();
        }
    }
}

TEST(CategoryLanguageMenuLayoutTest, EighteenEntriesStayFlatAndNineteenAreGrouped)
{
    // The default locale is process-wide and must be set before the layout calls below, which name
    // no locale; the labels are later compared with those of an English one.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto all = [](CategoryLanguage) { return true; };

    // 18 is the last count that stays flat: a single group, whose empty label tells it from a real
    // range.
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
            // Labelling each entry again on its own shows that it stands in the range its own name
            // belongs to, not merely in some labelled group.
            EXPECT_EQ(Layout::group_label(english_key(language), QLocale(QLocale::English)), group.label);
        }
        entries += group.languages.size();
    }
    EXPECT_EQ(entries, 19u);

    // A language without an action is left out but still counts.
    const auto without_first = Layout::layout(first_languages(19), english_key,
                                              [](CategoryLanguage l) { return static_cast<int>(l) != 5; });
    // Value 5 is the second of the nineteen and is filtered out, leaving 18. Those alone would
    // stay flat, so the labels show that the limit is applied to the count before filtering.
    std::size_t shown = 0;
    for (const auto& group : without_first) {
        EXPECT_FALSE(group.label.isEmpty());
        shown += group.languages.size();
    }
    EXPECT_EQ(shown, 18u);
}

TEST(CategoryLanguageMenuLayoutTest, EqualNamesAreOrderedByValueAndANameWithoutALetterOpensTheMenu)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Keyed by enum value. The input below has 5 before 2, so a sort that merely kept the input
    // order of equal names would give 5, 2 and fail; the value has to break the tie. The full
    // order is Alpha (9), Same (2), Same (5), Zulu (1).
    std::map<int, QString> names{{5, "Same"}, {2, "Same"}, {9, "Alpha"}, {1, "Zulu"}};
    const auto key = [&names](CategoryLanguage l) { return names.at(static_cast<int>(l)); };
    const auto order = Layout::sorted({CategoryLanguage(5), CategoryLanguage(1), CategoryLanguage(2),
                                       CategoryLanguage(9)},
                                      key);
    EXPECT_EQ(order, (std::vector<CategoryLanguage>{CategoryLanguage(9), CategoryLanguage(2), CategoryLanguage(5),
                                                    CategoryLanguage(1)}));

    // A name without a letter sorts before the letters and goes under the
    // index's label for them, which then opens the menu.
    ASSERT_LT(QString::localeAwareCompare("...", "Alpha"), 0);
    std::map<int, QString> mixed{{0, "..."}};
    std::vector<CategoryLanguage> languages{CategoryLanguage(0)};
    for (int i = 1; i < 18; ++i) {
        // For i from 1 to 17 this gives "Ab" to "Ar": seventeen different names that all belong
        // under "A-C". With "..." and "Zulu" they make 19 entries, just enough for the menu to be
        // grouped.
        mixed[i] = QStringLiteral("A%1").arg(QChar('a' + i));
        languages.push_back(CategoryLanguage(i));
    }
    mixed[18] = "Zulu";
    languages.push_back(CategoryLanguage(18));
    const auto mixed_key = [&mixed](CategoryLanguage l) { return mixed.at(static_cast<int>(l)); };
    const auto groups = Layout::layout(languages, mixed_key, [](CategoryLanguage) { return true; });
    // The ranges between "A-C" and "U-Z" have no names here, and a range without entries must not
    // appear as an empty group.
    ASSERT_EQ(groups.size(), 3u);
    // The label is the single ellipsis character, not the three full stops that make up the name.
    EXPECT_EQ(groups[0].label, QString::fromUtf8("…"));
    EXPECT_EQ(groups[0].languages, std::vector<CategoryLanguage>{CategoryLanguage(0)});
    EXPECT_EQ(groups[1].label, "A-C");
    EXPECT_EQ(groups[1].languages.size(), 17u);
    EXPECT_EQ(groups[2].label, "U-Z");
}

} // namespace
