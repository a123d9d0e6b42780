/*
 * Maps plugin names, plugin descriptions and category languages to the text shown in the interface
 * language. Plugin texts are translated only when both the id and the exact English text are
 * known; otherwise they pass through unchanged.
 */
#include "ui/folder_structure/FolderStructureUiText.hpp"

#include "ui/widgets/MenuMnemonicController.hpp"

#include <QCoreApplication>

#include <array>

namespace {

constexpr const char* kContext = "FolderStructureUiText";
// Highest enum value passed to categoryLanguageToString(); -1 or 96, for example, is shown as
// English instead.
constexpr int kLastCategoryLanguage = 95;
constexpr const char* kJohnnyDecimalId = "johnny_decimal_support";
constexpr const char* kDescription = QT_TRANSLATE_NOOP(
    "FolderStructureUiText",
    "Create numbered folders, browse the archive index, and check your folder structure. Compatible with "
    "Johnny.Decimal.");

} // namespace

QString FolderStructureUiText::plugin_name(const std::string& id, const std::string& name)
{
    if (id == kJohnnyDecimalId && (name == "Johnny.Decimal Support" || name == "Ordwick")) {
        return QCoreApplication::translate("FolderStructureUiText", "Ordwick");
    }
    return QString::fromStdString(name);
}

QString FolderStructureUiText::plugin_description(const std::string& id, const std::string& description)
{
    // Compared as whole strings, so a description differing by one character is shown
    // untranslated. The first entry is the text that the others are replaced with.
    static const std::array<std::string, 4> known{
        kDescription,
        "Adds Johnny.Decimal starter folders, recognition, and routing guidance.",
        "Adds Johnny.Decimal starter folders and routing guidance.",
        "Adds Johnny.Decimal starter folders, archive recognition, validation, index views, next-folder creation, and "
        "routing guidance.",
    };
    if (id == kJohnnyDecimalId) {
        for (const auto& text : known) {
            if (description == text) return QCoreApplication::translate(kContext, kDescription);
        }
    }
    return QString::fromStdString(description);
}

QString FolderStructureUiText::language_name(CategoryLanguage language)
{
    const int value = static_cast<int>(language);
    const QString english = (value >= 0 && value <= kLastCategoryLanguage) ? categoryLanguageToString(language)
                                                                           : QStringLiteral("English");
    // The language menu's items are "&" and the English name; its
    // translations name the language in the interface's own words.
    const QByteArray menu_text = QByteArray("&") + english.toUtf8();
    // translate() returns its source text when it finds no translation, so an unchanged result
    // means the menu entry is missing and the plain name is tried next. For German, "&German" may
    // become "&Deutsch", shown as "Deutsch".
    const QString translated = QCoreApplication::translate("UiTranslator", menu_text.constData());
    if (translated != QString::fromUtf8(menu_text)) return MenuMnemonicController::strip_mnemonic_markers(translated);
    return QCoreApplication::translate("UiTranslator", english.toUtf8().constData());
}
