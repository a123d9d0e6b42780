#include "ui/FolderStructureUiText.hpp"

#include "ui/MenuMnemonicController.hpp"

#include <QCoreApplication>

namespace {

constexpr int kLastCategoryLanguage = 95;

} // namespace

QString FolderStructureUiText::language_name(CategoryLanguage language)
{
    const int value = static_cast<int>(language);
    const QString english = (value >= 0 && value <= kLastCategoryLanguage) ? categoryLanguageToString(language)
                                                                           : QStringLiteral("English");
    // The language menu's items are "&" and the English name; its
    // translations name the language in the interface's own words.
    const QByteArray menu_text = QByteArray("&") + english.toUtf8();
    const QString translated = QCoreApplication::translate("UiTranslator", menu_text.constData());
    if (translated != QString::fromUtf8(menu_text)) return MenuMnemonicController::strip_mnemonic_markers(translated);
    return QCoreApplication::translate("UiTranslator", english.toUtf8().constData());
}
