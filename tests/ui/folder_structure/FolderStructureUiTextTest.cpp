/*
 * Checks how stored plugin names, plugin descriptions and category languages become the texts
 * shown to the user. A stored text is replaced only when both the plugin id and the exact wording
 * are known, and the replacement then passes through the installed Qt translators; anything else
 * is shown as stored. Language names are taken from the entries of the language menu. The
 * translation tests install a translator on the application object that all tests share, so each
 * one removes it again.
 */
#include "ui/folder_structure/FolderStructureUiText.hpp"

#include "MainAppTestSupport.hpp"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

constexpr const char* kJd = "johnny_decimal_support";
const QString kDescription = QStringLiteral(
    "Create numbered folders, browse the archive index, and check your folder structure. Compatible with "
    "Johnny.Decimal.");

TEST(FolderStructureUiTextTest, OnlyTheKnownTextsOfTheJohnnyDecimalPluginAreReplaced)
{
    struct Name {
        std::string id;
        std::string name;
        QString shown;
    };
    // The match is exact: another id, a small s in "support" or a trailing space is enough to
    // leave the stored name alone.
    for (const auto& [id, name, shown] : std::vector<Name>{
             {kJd, "Johnny.Decimal Support", "Ordwick"},
             {kJd, "Ordwick", "Ordwick"},
             {"other", "Johnny.Decimal Support", "Johnny.Decimal Support"},
             {kJd, "Johnny.Decimal support", "Johnny.Decimal support"},
             {kJd, "Ordwick ", "Ordwick "},
         }) {
        EXPECT_EQ(FolderStructureUiText::plugin_name(id, name), shown) << id << " " << name;
    }

    // The current description and three further wordings all lead to the current one, so a plugin
    // stored with any of them shows the same text.
    for (const std::string& known : {
             kDescription.toStdString(),
             std::string("Adds Johnny.Decimal starter folders, recognition, and routing guidance."),
             std::string("Adds Johnny.Decimal starter folders and routing guidance."),
             std::string("Adds Johnny.Decimal starter folders, archive recognition, validation, index views, "
                         "next-folder creation, and routing guidance."),
         }) {
        EXPECT_EQ(FolderStructureUiText::plugin_description(kJd, known), kDescription) << known;
        EXPECT_EQ(FolderStructureUiText::plugin_description("other", known), QString::fromStdString(known));
    }
    EXPECT_EQ(FolderStructureUiText::plugin_description(kJd, "Something else."), "Something else.");
}

TEST(FolderStructureUiTextTest, TheNameIsTranslatedInItsOwnContext)
{
    // Both entries are keyed by the replacement text, not by the stored one, so the lookup has to
    // happen after the replacement.
    tessary::test::FixedTranslator translator({{{"FolderStructureUiText", "Ordwick"}, "Ordwick (übersetzt)"},
                                               {{"FolderStructureUiText", kDescription}, "Beschreibung"}});
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(FolderStructureUiText::plugin_name(kJd, "Johnny.Decimal Support"), "Ordwick (übersetzt)");
    EXPECT_EQ(
        FolderStructureUiText::plugin_description(kJd, "Adds Johnny.Decimal starter folders and routing guidance."),
        "Beschreibung");
    // The translator is still installed here and knows "Ordwick", yet the text of another plugin
    // must not be looked up.
    EXPECT_EQ(FolderStructureUiText::plugin_name("other", "Ordwick"), "Ordwick");
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(FolderStructureUiText::plugin_name(kJd, "Ordwick"), "Ordwick");
}

TEST(FolderStructureUiTextTest, LanguageNamesComeFromTheLanguageMenu)
{
    EXPECT_EQ(FolderStructureUiText::language_name(CategoryLanguage::German), "German");
    // 200 stands for a value without a language of its own, for which English is the answer.
    EXPECT_EQ(FolderStructureUiText::language_name(static_cast<CategoryLanguage>(200)), "English");
    // Menu texts mark their shortcut either inside the word or as a suffix in brackets; "&Deutsch"
    // and "Deutsch(&D)" must both come out as "Deutsch".
    for (const QString& menu_text : {QString("&Deutsch"), QString("Deutsch(&D)")}) {
        tessary::test::FixedTranslator translator({{{"UiTranslator", "&German"}, menu_text}});
        QCoreApplication::installTranslator(&translator);
        EXPECT_EQ(FolderStructureUiText::language_name(CategoryLanguage::German), "Deutsch")
            << menu_text.toStdString();
        QCoreApplication::removeTranslator(&translator);
    }
}

} // namespace
