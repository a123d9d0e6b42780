// The system messages follow the process locale: LANGUAGE=de under
// LC_ALL=C.UTF-8 gives the German catalogue, no LANGUAGE the source texts.
#include "config/SystemMessages.hpp"
#include "config/Utils.hpp"

#include <libintl.h>

#include <clocale>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

void bind_catalogues(const char* language)
{
    if (language != nullptr) {
        Utils::setenv_utf8("LANGUAGE", language);
    } else {
        ::unsetenv("LANGUAGE");
    }
    Utils::setenv_utf8("LC_ALL", "C.UTF-8");
    std::setlocale(LC_ALL, "");
    bindtextdomain(SystemMessages::kDomain, TESSARY_TEST_LOCALE_DIR);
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
