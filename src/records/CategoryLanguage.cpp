/*
 * Converts category languages between the enum, their English display names and free text from
 * outside. The name table is indexed by the enum's numeric value, so both directions depend on the
 * same order. Text going in is first reduced to a key (lower case, separators as single spaces),
 * then compared with the names and after that with a short list of aliases and locale codes.
 * Neither direction reports an error: a value or text that fits nothing becomes English.
 */
#include "records/CategoryLanguage.hpp"

#include <QtGlobal>

#include <utility>

namespace {

// The position in this table is the enum value, so an entry inserted, removed or moved here
// without the same change in CategoryLanguage shifts the name of each language after it.
// QT_TRANSLATE_NOOP only marks the literal for Qt's translation tools under the UiTranslator
// context; the array itself holds the plain English text, which is why the names can also serve
// for parsing.
constexpr std::array<const char*, kCategoryLanguageCount> kNames{{
    QT_TRANSLATE_NOOP("UiTranslator", "Afrikaans"),
    QT_TRANSLATE_NOOP("UiTranslator", "Akan"),
    QT_TRANSLATE_NOOP("UiTranslator", "Albanian"),
    QT_TRANSLATE_NOOP("UiTranslator", "Amharic"),
    QT_TRANSLATE_NOOP("UiTranslator", "Arabic"),
    QT_TRANSLATE_NOOP("UiTranslator", "Armenian"),
    QT_TRANSLATE_NOOP("UiTranslator", "Assamese"),
    QT_TRANSLATE_NOOP("UiTranslator", "Azerbaijani"),
    QT_TRANSLATE_NOOP("UiTranslator", "Basque"),
    QT_TRANSLATE_NOOP("UiTranslator", "Belarusian"),
    QT_TRANSLATE_NOOP("UiTranslator", "Bengali"),
    QT_TRANSLATE_NOOP("UiTranslator", "Bhojpuri"),
    QT_TRANSLATE_NOOP("UiTranslator", "Bosnian"),
    QT_TRANSLATE_NOOP("UiTranslator", "Bulgarian"),
    QT_TRANSLATE_NOOP("UiTranslator", "Burmese"),
    QT_TRANSLATE_NOOP("UiTranslator", "Catalan"),
    QT_TRANSLATE_NOOP("UiTranslator", "Corsican"),
    QT_TRANSLATE_NOOP("UiTranslator", "Croatian"),
    QT_TRANSLATE_NOOP("UiTranslator", "Czech"),
    QT_TRANSLATE_NOOP("UiTranslator", "Danish"),
    QT_TRANSLATE_NOOP("UiTranslator", "Dutch"),
    QT_TRANSLATE_NOOP("UiTranslator", "English"),
    QT_TRANSLATE_NOOP("UiTranslator", "Esperanto"),
    QT_TRANSLATE_NOOP("UiTranslator", "Estonian"),
    QT_TRANSLATE_NOOP("UiTranslator", "Finnish"),
    QT_TRANSLATE_NOOP("UiTranslator", "French"),
    QT_TRANSLATE_NOOP("UiTranslator", "Frisian"),
    QT_TRANSLATE_NOOP("UiTranslator", "Galician"),
    QT_TRANSLATE_NOOP("UiTranslator", "Georgian"),
    QT_TRANSLATE_NOOP("UiTranslator", "German"),
    QT_TRANSLATE_NOOP("UiTranslator", "Greek"),
    QT_TRANSLATE_NOOP("UiTranslator", "Gujarati"),
    QT_TRANSLATE_NOOP("UiTranslator", "Haitian Creole"),
    QT_TRANSLATE_NOOP("UiTranslator", "Hausa"),
    QT_TRANSLATE_NOOP("UiTranslator", "Hebrew"),
    QT_TRANSLATE_NOOP("UiTranslator", "Hindi"),
    QT_TRANSLATE_NOOP("UiTranslator", "Hungarian"),
    QT_TRANSLATE_NOOP("UiTranslator", "Icelandic"),
    QT_TRANSLATE_NOOP("UiTranslator", "Igbo"),
    QT_TRANSLATE_NOOP("UiTranslator", "Indonesian"),
    QT_TRANSLATE_NOOP("UiTranslator", "Irish"),
    QT_TRANSLATE_NOOP("UiTranslator", "Italian"),
    QT_TRANSLATE_NOOP("UiTranslator", "Japanese"),
    QT_TRANSLATE_NOOP("UiTranslator", "Javanese"),
    QT_TRANSLATE_NOOP("UiTranslator", "Kannada"),
    QT_TRANSLATE_NOOP("UiTranslator", "Kazakh"),
    QT_TRANSLATE_NOOP("UiTranslator", "Khmer"),
    QT_TRANSLATE_NOOP("UiTranslator", "Kinyarwanda"),
    QT_TRANSLATE_NOOP("UiTranslator", "Korean"),
    QT_TRANSLATE_NOOP("UiTranslator", "Kurdish"),
    QT_TRANSLATE_NOOP("UiTranslator", "Kyrgyz"),
    QT_TRANSLATE_NOOP("UiTranslator", "Lao"),
    QT_TRANSLATE_NOOP("UiTranslator", "Latvian"),
    QT_TRANSLATE_NOOP("UiTranslator", "Lithuanian"),
    QT_TRANSLATE_NOOP("UiTranslator", "Luxembourgish"),
    QT_TRANSLATE_NOOP("UiTranslator", "Macedonian"),
    QT_TRANSLATE_NOOP("UiTranslator", "Malay"),
    QT_TRANSLATE_NOOP("UiTranslator", "Malayalam"),
    QT_TRANSLATE_NOOP("UiTranslator", "Maltese"),
    QT_TRANSLATE_NOOP("UiTranslator", "Marathi"),
    QT_TRANSLATE_NOOP("UiTranslator", "Mongolian"),
    QT_TRANSLATE_NOOP("UiTranslator", "Nepali"),
    QT_TRANSLATE_NOOP("UiTranslator", "Norwegian"),
    QT_TRANSLATE_NOOP("UiTranslator", "Odia"),
    QT_TRANSLATE_NOOP("UiTranslator", "Pashto"),
    QT_TRANSLATE_NOOP("UiTranslator", "Persian"),
    QT_TRANSLATE_NOOP("UiTranslator", "Polish"),
    QT_TRANSLATE_NOOP("UiTranslator", "Portuguese"),
    QT_TRANSLATE_NOOP("UiTranslator", "Punjabi"),
    QT_TRANSLATE_NOOP("UiTranslator", "Romanian"),
    QT_TRANSLATE_NOOP("UiTranslator", "Russian"),
    QT_TRANSLATE_NOOP("UiTranslator", "Serbian"),
    QT_TRANSLATE_NOOP("UiTranslator", "Simplified Chinese"),
    QT_TRANSLATE_NOOP("UiTranslator", "Sindhi"),
    QT_TRANSLATE_NOOP("UiTranslator", "Sinhala"),
    QT_TRANSLATE_NOOP("UiTranslator", "Slovak"),
    QT_TRANSLATE_NOOP("UiTranslator", "Slovenian"),
    QT_TRANSLATE_NOOP("UiTranslator", "Somali"),
    QT_TRANSLATE_NOOP("UiTranslator", "Spanish"),
    QT_TRANSLATE_NOOP("UiTranslator", "Swahili"),
    QT_TRANSLATE_NOOP("UiTranslator", "Swedish"),
    QT_TRANSLATE_NOOP("UiTranslator", "Tagalog"),
    QT_TRANSLATE_NOOP("UiTranslator", "Tamil"),
    QT_TRANSLATE_NOOP("UiTranslator", "Telugu"),
    QT_TRANSLATE_NOOP("UiTranslator", "Thai"),
    QT_TRANSLATE_NOOP("UiTranslator", "Traditional Chinese"),
    QT_TRANSLATE_NOOP("UiTranslator", "Turkish"),
    QT_TRANSLATE_NOOP("UiTranslator", "Ukrainian"),
    QT_TRANSLATE_NOOP("UiTranslator", "Urdu"),
    QT_TRANSLATE_NOOP("UiTranslator", "Uyghur"),
    QT_TRANSLATE_NOOP("UiTranslator", "Uzbek"),
    QT_TRANSLATE_NOOP("UiTranslator", "Vietnamese"),
    QT_TRANSLATE_NOOP("UiTranslator", "Welsh"),
    QT_TRANSLATE_NOOP("UiTranslator", "Xhosa"),
    QT_TRANSLATE_NOOP("UiTranslator", "Yoruba"),
    QT_TRANSLATE_NOOP("UiTranslator", "Zulu"),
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

// Gives the untranslated English name, which categoryLanguageFromString turns back into the same
// value.
QString categoryLanguageToString(CategoryLanguage language)
{
    const int value = static_cast<int>(language);
    // The enum can hold a number outside the table, for instance after a cast from a stored
    // integer, so the index is checked at both ends before it is used.
    if (value < 0 || value >= kCategoryLanguageCount) {
        return QStringLiteral("English");
    }
    return QString::fromLatin1(kNames[static_cast<std::size_t>(value)]);
}

// Builds the form in which names and aliases are compared. For example " ZH_Hant " is trimmed and
// lowered to "zh_hant" and ends as "zh hant", which is one of the aliases.
QString normalizeCategoryLanguageKey(QString text)
{
    text = text.trimmed().toLower();
    text.replace(QLatin1Char('-'), QLatin1Char(' '));
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    // Has to come after the replacements, because they can create new spaces at the ends or in a
    // row: "nb - NO" becomes "nb   no" and only here "nb no".
    return text.simplified();
}

// Looks through the names first and the aliases second, so a text that equals a language's own
// name is never redirected by an alias. Accents are not removed from the key, and a partial name
// does not match.
CategoryLanguage categoryLanguageFromString(const QString& text)
{
    const QString key = normalizeCategoryLanguageKey(text);
    for (int value = 0; value < kCategoryLanguageCount; ++value) {
        // The table name goes through the same normalization as the input, so "simplified-chinese"
        // and "Simplified Chinese" meet as "simplified chinese".
        if (key == normalizeCategoryLanguageKey(QString::fromLatin1(kNames[static_cast<std::size_t>(value)]))) {
            return static_cast<CategoryLanguage>(value);
        }
    }
    // The aliases are compared as they are written. A new one with capitals, hyphens, underscores
    // or double spaces could never equal a normalized key.
    for (const auto& [alias, language] : kAliases) {
        if (key == QLatin1String(alias)) {
            return language;
        }
    }
    // Empty text ends here too. A caller cannot tell this fallback from a text that really said
    // English.
    return CategoryLanguage::English;
}
