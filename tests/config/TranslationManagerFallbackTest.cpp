// The manager in a program without compiled-in catalogues: a language whose
// catalogue is nowhere falls back to English, and the file-system folders
// are searched in place of the resource.
#include "IsolatedTest.hpp"
#include "config/TranslationManager.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Qt allows one QCoreApplication at a time and keeps using argc and argv after the constructor, so
// all of them are static. The application is made on the first call and never deleted, so each
// test in the process shares it.
QCoreApplication* core_application()
{
    static int argc = 1;
    static char name[] = "test_translation_manager_fallback";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    return app;
}

// Looks up one text that only the interface catalogue translates. With no translator holding it,
// translate() hands back the source, so "&File" means no catalogue is installed and "&Datei" means
// the German one is.
QString german_file() { return QCoreApplication::translate("UiTranslator", "&File"); }

// Puts the built German catalogue into a folder for the test's duration.
class PlacedCatalogue {
public:
    explicit PlacedCatalogue(const QString& folder) : path_(QDir(folder).filePath(QStringLiteral("tessary_de.qm")))
    {
        // Must be asked before mkpath(), after which the folder exists in either case. The
        // destructor relies on it to know whether the folder may go.
        created_ = !QDir(folder).exists();
        folder_ = folder;
        QDir().mkpath(folder);
        // QFile::copy() refuses to overwrite, so a catalogue left by an aborted run would
        // otherwise make the copy fail.
        QFile::remove(path_);
        ok_ = QFile::copy(QStringLiteral(TESSARY_TEST_DE_QM), path_);
    }
    // Removes the catalogue first, then the whole folder, but only if the constructor made it. A
    // folder that was there before keeps its other files.
    ~PlacedCatalogue()
    {
        QFile::remove(path_);
        if (created_) QDir(folder_).removeRecursively();
    }
    // The outcome is kept for the test to check, since ASSERT macros return from the function and
    // cannot be used in a constructor.
    bool ok() const { return ok_; }

private:
    QString path_;
    QString folder_;
    bool created_ = false;
    bool ok_ = false;
};

class TranslationManagerFallbackTest : public tessary::test::IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        // The current folder belongs to the whole process, so it is saved before the change and
        // put back in TearDown().
        previous_dir_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(env().make_dir("work").string())));
        // The manager is a singleton that outlives a test; binding it with English gives each test
        // the same start.
        TranslationManager::instance().initialize_for_app(core_application(), Language::English);
    }
    void TearDown() override
    {
        TranslationManager::instance().set_language(Language::English);
        QDir::setCurrent(previous_dir_);
        IsolatedTest::TearDown();
    }
    QString previous_dir_;
};

} // namespace

TEST_F(TranslationManagerFallbackTest, ALanguageWhoseCatalogueIsNowhereFallsBackToEnglish)
{
    TranslationManager& manager = TranslationManager::instance();
    EXPECT_EQ(manager.available_languages().size(), 19u);
    EXPECT_EQ(manager.available_languages().front().language, Language::English);
    EXPECT_TRUE(manager.available_languages().front().qm_resource.isEmpty());
    EXPECT_EQ(QCoreApplication::translate("AnalysisCoordinator", "[DONE] No files to categorize."),
              QStringLiteral("[DONE] No files to categorize."));

    // German is in the table, but its catalogue is neither in the resource nor in a searched
    // folder. The manager then reports English, so the recorded language agrees with the texts
    // shown.
    manager.set_language(Language::German);
    EXPECT_EQ(manager.current_language(), Language::English);
    EXPECT_EQ(german_file(), QStringLiteral("&File"));
    // The table has 19 rows, so 42 matches none of them.
    manager.set_language(static_cast<Language>(42));
    EXPECT_EQ(manager.current_language(), Language::English);
}

TEST_F(TranslationManagerFallbackTest, ACatalogueInTheResourcesFolderBesideTheProgramIsFound)
{
    // cleanPath() resolves the ".." in the text of the path: "/build/tests/../Resources/i18n"
    // becomes "/build/Resources/i18n".
    const QString folder = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/i18n"));
    PlacedCatalogue placed(folder);
    ASSERT_TRUE(placed.ok());
    TranslationManager::instance().set_language(Language::German);
    EXPECT_EQ(TranslationManager::instance().current_language(), Language::German);
    EXPECT_EQ(german_file(), QStringLiteral("&Datei"));
    // No Qt catalogue is built into this program: only a warning, the
    // interface catalogue stays.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Close"), QStringLiteral("Close"));
}

TEST_F(TranslationManagerFallbackTest, ACatalogueUnderTheWorkingFoldersResourcesIsFound)
{
    // SetUp() made the isolated "work" folder current, so this path lies inside it.
    PlacedCatalogue placed(QDir::current().filePath(QStringLiteral("resources/i18n")));
    ASSERT_TRUE(placed.ok());
    TranslationManager::instance().set_language(Language::German);
    EXPECT_EQ(TranslationManager::instance().current_language(), Language::German);
    EXPECT_EQ(german_file(), QStringLiteral("&Datei"));
}

TEST_F(TranslationManagerFallbackTest, TheLanguagesComeInTheirOrderWithCodesSuffixesAndMenuTexts)
{
    const auto& languages = TranslationManager::instance().available_languages();
    ASSERT_EQ(languages.size(), 19u);
    const Language order[] = {Language::English, Language::Portuguese, Language::Polish, Language::Russian,
                              Language::Ukrainian, Language::Dutch, Language::Swedish, Language::Icelandic,
                              Language::Norwegian, Language::Finnish, Language::Danish, Language::French,
                              Language::German, Language::Hindi, Language::Italian, Language::Spanish,
                              Language::Turkish, Language::Korean, Language::SimplifiedChinese};
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const auto& info = languages[i];
        EXPECT_EQ(info.language, order[i]) << i;
        EXPECT_EQ(info.display_name.toStdString(), languageToString(info.language));
        EXPECT_EQ(info.menu_text, QLatin1Char('&') + info.display_name);
        EXPECT_EQ(info.suffix, languageSuffix(kQuickStartLanguageSuffixes, info.language));
        // English has no catalogue, and its qm_resource is empty, so the rules below do not hold
        // for it.
        if (info.language == Language::English) continue;
        // Suffix and resource both derive from the code: "pt-PT" becomes "pt_pt", which gives
        // "_pt_pt" and ":/i18n/tessary_pt_pt.qm".
        QString code = info.code.toLower();
        code.replace(QLatin1Char('-'), QLatin1Char('_'));
        EXPECT_EQ(info.suffix, QLatin1Char('_') + code);
        EXPECT_EQ(info.qm_resource, QStringLiteral(":/i18n/tessary_%1.qm").arg(code));
    }
    // The loop only compares each row with its own code, so a wrong code could agree with itself.
    // These fixed values catch that.
    EXPECT_EQ(languages[1].code, QStringLiteral("pt-PT"));
    EXPECT_EQ(languages[1].suffix, QStringLiteral("_pt_pt"));
    EXPECT_EQ(languages.back().code, QStringLiteral("zh-CN"));
}
