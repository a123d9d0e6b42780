#pragma once

#include <QString>

#include <array>
#include <string>

// The 19 languages of the user interface, in their fixed order.
enum class Language : int {
    English = 0,
    French = 1,
    German = 2,
    Hindi = 3,
    Italian = 4,
    Spanish = 5,
    Turkish = 6,
    Korean = 7,
    SimplifiedChinese = 8,
    Dutch = 9,
    Swedish = 10,
    Icelandic = 11,
    Norwegian = 12,
    Finnish = 13,
    Danish = 14,
    Portuguese = 15,
    Polish = 16,
    Russian = 17,
    Ukrainian = 18,
};

struct InterfaceLanguage {
    Language language;
    const char* name; // English name, the form stored in config.ini
    const char* code;
};

extern const std::array<InterfaceLanguage, 19> kInterfaceLanguages;

// Trims, lower-cases and reads "-" as "_", then matches an English name or a
// code, then a few aliases; anything else is English. Never fails.
Language languageFromString(const QString& text);

// The English name; "English" for a value outside the 19 languages.
std::string languageToString(Language language);

// The suffix the help and what's-new resources of a language carry ("_fr",
// "_pt_pt", "_zh_cn"); English has none.
struct LanguageSuffix {
    Language language;
    const char* suffix;
};

// Equal tables, one per kind of resource, so that a language can lack one
// kind without the other.
extern const std::array<LanguageSuffix, 18> kQuickStartLanguageSuffixes;
extern const std::array<LanguageSuffix, 18> kWhatsNewLanguageSuffixes;

// The suffix of a language in a table; empty for English and for values
// outside 1 to 18.
QString languageSuffix(const std::array<LanguageSuffix, 18>& table, Language language);
