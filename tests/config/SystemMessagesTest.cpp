// The system messages follow the process locale: LANGUAGE=de under
// LC_ALL=C.UTF-8 gives the German catalogue, no LANGUAGE the source texts;
// every catalogue in resources/locale translates the three messages, and
// every interface language that is to be complete has one.
#include "config/SystemMessages.hpp"
#include "config/Utils.hpp"

#include <libintl.h>

#include <QString>
#include <QStringList>

#include <clocale>
#include <cstdlib>
#include <map>
#include <string>

#include <gtest/gtest.h>

namespace {

// Sets the environment, the locale and the gettext binding for the whole process and restores none
// of it. A test therefore calls this before it reads a message, instead of relying on what an
// earlier test left behind.
void bind_catalogues(const char* language)
{
    // A null language removes the variable, so a list inherited from the developer's shell or an
    // earlier test cannot pick a catalogue.
    if (language != nullptr) {
        Utils::setenv_utf8("LANGUAGE", language);
    } else {
        ::unsetenv("LANGUAGE");
    }
    // GNU gettext ignores LANGUAGE while the message locale is plain "C", so a locale with another
    // name has to be set for the list to count.
    Utils::setenv_utf8("LC_ALL", "C.UTF-8");
    // The empty name makes setlocale read the environment, so this must come after the variables
    // above are set.
    std::setlocale(LC_ALL, "");
    bindtextdomain(SystemMessages::kDomain, TESSARY_TEST_LOCALE_DIR);
    // The expected texts are compared byte for byte as UTF-8, so gettext has to hand out its
    // translations in that encoding.
    bind_textdomain_codeset(SystemMessages::kDomain, "UTF-8");
}

} // namespace

TEST(SystemMessagesTest, GermanComesFromTheCatalogueOfTheLanguageList)
{
    bind_catalogues("de");
    EXPECT_EQ(SystemMessages::invalid_directory_path(), "Ungültiger Ordnerpfad.");
    EXPECT_EQ(SystemMessages::no_internet_connection(),
              "Keine Internetverbindung. Bitte prüfen Sie Ihr Netzwerk und versuchen Sie es erneut.");
    EXPECT_EQ(SystemMessages::no_files_to_categorize(), "Es gibt keine Dateien oder Ordner zum Kategorisieren.");
}

TEST(SystemMessagesTest, WithoutALanguageListTheSourceTextsShow)
{
    bind_catalogues(nullptr);
    EXPECT_EQ(SystemMessages::invalid_directory_path(), "Invalid directory path.");
    EXPECT_EQ(SystemMessages::no_files_to_categorize(), "There are no files or directories to categorize.");
}

TEST(SystemMessagesTest, EveryCatalogueTranslatesTheThreeMessages)
{
    const QStringList languages = QString::fromUtf8(TESSARY_TEST_SYSTEM_MESSAGE_LANGUAGES).split(
        QLatin1Char(','), Qt::SkipEmptyParts);
    // With an empty list the loop would check nothing and the test would still pass.
    ASSERT_FALSE(languages.isEmpty());
    for (const QString& language : languages) {
        bind_catalogues(language.toUtf8().constData());
        SCOPED_TRACE(language.toStdString());
        // gettext returns the source text when it finds no translation, so inequality is the sign
        // that a catalogue was found and has the entry.
        EXPECT_NE(SystemMessages::invalid_directory_path(), "Invalid directory path.");
        EXPECT_NE(SystemMessages::no_internet_connection(),
                  "No internet connection. Please check your network and try again.");
        EXPECT_NE(SystemMessages::no_files_to_categorize(), "There are no files or directories to categorize.");
    }
}

TEST(SystemMessagesTest, EveryCompleteInterfaceLanguageHasACatalogue)
{
    // Interface codes whose gettext folder is named otherwise.
    const std::map<QString, QString> folder_of = {{QStringLiteral("zh_cn"), QStringLiteral("zh_CN")},
                                                  {QStringLiteral("pt_pt"), QStringLiteral("pt")}};
    const QStringList languages = QString::fromUtf8(TESSARY_TEST_SYSTEM_MESSAGE_LANGUAGES).split(
        QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& code :
         QString::fromUtf8(TESSARY_TEST_COMPLETE_TRANSLATIONS).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // A code without an entry is its own folder name: "zh_cn" is looked up as "zh_CN", "de"
        // stays "de".
        const auto renamed = folder_of.find(code);
        const QString folder = renamed != folder_of.end() ? renamed->second : code;
        EXPECT_TRUE(languages.contains(folder)) << "no resources/locale/" << folder.toStdString() << ".po";
    }
}
