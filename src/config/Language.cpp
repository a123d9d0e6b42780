/*
 * Maps interface languages to and from text and to the suffixes of their resources. Reading text
 * normalizes it to one key, searches the language table and then the aliases, and falls back to
 * English. Writing indexes the same table by enum value, while the suffix tables are searched row
 * by row.
 */
#include "config/Language.hpp"

#include <utility>

// Row n must hold the language with value n, because languageToString indexes the rows directly. A
// row left out would still compile, with the last one zero-filled and its name null.
const std::array<InterfaceLanguage, 19> kInterfaceLanguages{{
    {Language::English, "English", "en"},
    {Language::French, "French", "fr"},
    {Language::German, "German", "de"},
    {Language::Hindi, "Hindi", "hi"},
    {Language::Italian, "Italian", "it"},
    {Language::Spanish, "Spanish", "es"},
    {Language::Turkish, "Turkish", "tr"},
    {Language::Korean, "Korean", "ko"},
    {Language::SimplifiedChinese, "Simplified Chinese", "zh_cn"},
    {Language::Dutch, "Dutch", "nl"},
    {Language::Swedish, "Swedish", "sv"},
    {Language::Icelandic, "Icelandic", "is"},
    {Language::Norwegian, "Norwegian", "nb"},
    {Language::Finnish, "Finnish", "fi"},
    {Language::Danish, "Danish", "da"},
    {Language::Portuguese, "Portuguese", "pt_pt"},
    {Language::Polish, "Polish", "pl"},
    {Language::Russian, "Russian", "ru"},
    {Language::Ukrainian, "Ukrainian", "uk"},
}};

// The rows are not in enum order, so they can be searched but not indexed.
const std::array<LanguageSuffix, 18> kQuickStartLanguageSuffixes{{
    {Language::Dutch, "_nl"},
    {Language::Swedish, "_sv"},
    {Language::Icelandic, "_is"},
    {Language::Norwegian, "_nb"},
    {Language::Finnish, "_fi"},
    {Language::Danish, "_da"},
    {Language::Portuguese, "_pt_pt"},
    {Language::Polish, "_pl"},
    {Language::Russian, "_ru"},
    {Language::Ukrainian, "_uk"},
    {Language::French, "_fr"},
    {Language::German, "_de"},
    {Language::Hindi, "_hi"},
    {Language::Italian, "_it"},
    {Language::Spanish, "_es"},
    {Language::Turkish, "_tr"},
    {Language::Korean, "_ko"},
    {Language::SimplifiedChinese, "_zh_cn"},
}};

// The copy needs its source defined earlier in this same file, where objects are initialized in
// order of definition.
const std::array<LanguageSuffix, 18> kWhatsNewLanguageSuffixes = kQuickStartLanguageSuffixes;

namespace {

// Aliases are compared with the normalized key, so they must be written in lower case with
// underscores for hyphens.
constexpr std::pair<const char*, Language> kAliases[] = {
    {"simplified_chinese", Language::SimplifiedChinese},
    {"zh", Language::SimplifiedChinese},
    {"zh_hans", Language::SimplifiedChinese},
    {"no", Language::Norwegian},
    {"pt", Language::Portuguese},
    {"portuguese (portugal)", Language::Portuguese},
    {"pl_pl", Language::Polish},
    {"ru_ru", Language::Russian},
    {"uk_ua", Language::Ukrainian},
};

} // namespace

Language languageFromString(const QString& text)
{
    QString key = text.trimmed().toLower();
    // For example " zh-CN " becomes "zh_cn" and matches the code of Simplified Chinese.
    key.replace(QLatin1Char('-'), QLatin1Char('_'));
    for (const auto& row : kInterfaceLanguages) {
        // Names in the table have capitals and are lowered for the comparison; codes are compared
        // as they stand and must already be lower case.
        if (key == QString::fromLatin1(row.name).toLower() || key == QLatin1String(row.code)) {
            return row.language;
        }
    }
    for (const auto& [alias, language] : kAliases) {
        if (key == QLatin1String(alias)) {
            return language;
        }
    }
    return Language::English;
}

std::string languageToString(Language language)
{
    const int value = static_cast<int>(language);
    if (value < 0 || value >= static_cast<int>(kInterfaceLanguages.size())) {
        return "English";
    }
    return kInterfaceLanguages[static_cast<std::size_t>(value)].name;
}

QString languageSuffix(const std::array<LanguageSuffix, 18>& table, Language language)
{
    for (const auto& row : table) {
        if (row.language == language) {
            return QString::fromLatin1(row.suffix);
        }
    }
    return {};
}
