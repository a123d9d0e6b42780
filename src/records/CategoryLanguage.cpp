#include "records/CategoryLanguage.hpp"

#include <utility>

namespace {

constexpr std::array<const char*, kCategoryLanguageCount> kNames{{
    "Afrikaans",
    "Akan",
    "Albanian",
    "Amharic",
    "Arabic",
    "Armenian",
    "Assamese",
    "Azerbaijani",
    "Basque",
    "Belarusian",
    "Bengali",
    "Bhojpuri",
    "Bosnian",
    "Bulgarian",
    "Burmese",
    "Catalan",
    "Corsican",
    "Croatian",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Esperanto",
    "Estonian",
    "Finnish",
    "French",
    "Frisian",
    "Galician",
    "Georgian",
    "German",
    "Greek",
    "Gujarati",
    "Haitian Creole",
    "Hausa",
    "Hebrew",
    "Hindi",
    "Hungarian",
    "Icelandic",
    "Igbo",
    "Indonesian",
    "Irish",
    "Italian",
    "Japanese",
    "Javanese",
    "Kannada",
    "Kazakh",
    "Khmer",
    "Kinyarwanda",
    "Korean",
    "Kurdish",
    "Kyrgyz",
    "Lao",
    "Latvian",
    "Lithuanian",
    "Luxembourgish",
    "Macedonian",
    "Malay",
    "Malayalam",
    "Maltese",
    "Marathi",
    "Mongolian",
    "Nepali",
    "Norwegian",
    "Odia",
    "Pashto",
    "Persian",
    "Polish",
    "Portuguese",
    "Punjabi",
    "Romanian",
    "Russian",
    "Serbian",
    "Simplified Chinese",
    "Sindhi",
    "Sinhala",
    "Slovak",
    "Slovenian",
    "Somali",
    "Spanish",
    "Swahili",
    "Swedish",
    "Tagalog",
    "Tamil",
    "Telugu",
    "Thai",
    "Traditional Chinese",
    "Turkish",
    "Ukrainian",
    "Urdu",
    "Uyghur",
    "Uzbek",
    "Vietnamese",
    "Welsh",
    "Xhosa",
    "Yoruba",
    "Zulu",
}};

// Already in key form; tried in this order after the names.
constexpr std::pair<const char*, CategoryLanguage> kAliases[] = {
    {"bokmal", CategoryLanguage::Norwegian},
    {"filipino", CategoryLanguage::Tagalog},
    {"farsi", CategoryLanguage::Persian},
    {"myanmar", CategoryLanguage::Burmese},
    {"nb", CategoryLanguage::Norwegian},
    {"nb no", CategoryLanguage::Norwegian},
    {"no", CategoryLanguage::Norwegian},
    {"norwegian bokmal", CategoryLanguage::Norwegian},
    {"traditional chinese", CategoryLanguage::TraditionalChinese},
    {"zh cn", CategoryLanguage::SimplifiedChinese},
    {"zh hans", CategoryLanguage::SimplifiedChinese},
    {"zh hant", CategoryLanguage::TraditionalChinese},
    {"zh tw", CategoryLanguage::TraditionalChinese},
};

} // namespace

QString categoryLanguageToString(CategoryLanguage language)
{
    const int value = static_cast<int>(language);
    if (value < 0 || value >= kCategoryLanguageCount) {
        return QStringLiteral("English");
    }
    return QString::fromLatin1(kNames[static_cast<std::size_t>(value)]);
}

QString normalizeCategoryLanguageKey(QString text)
{
    text = text.trimmed().toLower();
    text.replace(QLatin1Char('-'), QLatin1Char(' '));
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    return text.simplified();
}

CategoryLanguage categoryLanguageFromString(const QString& text)
{
    const QString key = normalizeCategoryLanguageKey(text);
    for (int value = 0; value < kCategoryLanguageCount; ++value) {
        if (key == normalizeCategoryLanguageKey(QString::fromLatin1(kNames[static_cast<std::size_t>(value)]))) {
            return static_cast<CategoryLanguage>(value);
        }
    }
    for (const auto& [alias, language] : kAliases) {
        if (key == QLatin1String(alias)) {
            return language;
        }
    }
    return CategoryLanguage::English;
}
