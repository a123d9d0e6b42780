// The manager over the compiled-in catalogues: installing, switching and
// falling back, and Qt's own catalogues of every language.
#include "config/TranslationManager.hpp"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QEvent>
#include <QFile>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Takes an application that already exists, since a second one may not be made beside it.
// Otherwise it makes one that is never deleted, with static arguments because Qt goes on using
// them.
QCoreApplication* core_application()
{
    static int argc = 1;
    static char name[] = "test_translation_manager";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? QCoreApplication::instance()
                                                                : new QCoreApplication(argc, argv);
    return app;
}

// Every translator installed or removed sends the application a
// language-change event.
class LanguageChangeCounter : public QObject {
public:
    int count = 0;
    // Installed on the application, it sees the events sent to it and only counts them; returning
    // false lets each event go on to its receiver.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange) ++count;
        return false;
    }
};

QString ui(const char* source) { return QCoreApplication::translate("UiTranslator", source); }

} // namespace

// First in this file: under ctest each case runs in its own process, so the
// manager is still unbound here.
TEST(TranslationManagerTest, ALanguageSetBeforeTheApplicationIsBoundIsOnlyRecorded)
{
    TranslationManager& manager = TranslationManager::instance();
    // With no application bound there is nothing to install a translator on, so only
    // current_language() changes.
    manager.set_language(Language::German);
    EXPECT_EQ(manager.current_language(), Language::German);
    core_application();
    // The application now exists, but the manager has not been given it, so the text is still the
    // source.
    EXPECT_EQ(ui("&File"), QStringLiteral("&File"));

    // The language asked for equals the recorded one, yet the catalogues must be installed now. A
    // shortcut for "same language" that ignored the missing binding would leave the texts in
    // English.
    manager.initialize_for_app(core_application(), Language::German);
    EXPECT_EQ(manager.current_language(), Language::German);
    EXPECT_EQ(ui("&File"), QStringLiteral("&Datei"));
}

TEST(TranslationManagerTest, GermanInstallsBothCataloguesOnceAndEnglishRemovesThem)
{
    TranslationManager& manager = TranslationManager::instance();
    manager.initialize_for_app(core_application(), Language::English);
    LanguageChangeCounter counter;
    // Added after the manager is bound, so events from the binding itself are not counted.
    core_application()->installEventFilter(&counter);

    manager.set_language(Language::German);
    EXPECT_EQ(manager.current_language(), Language::German);
    EXPECT_EQ(ui("&File"), QStringLiteral("&Datei"));
    // "&File" comes from the program's catalogue and "Close" from Qt's own, so the two lookups
    // together show that both are installed.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Close"), QStringLiteral("Schließen"));
    // Qt sends the event during the install call, so the count is complete here without running an
    // event loop. Its exact value is left open; only a later change matters.
    const int after_german = counter.count;
    EXPECT_GT(after_german, 0);

    manager.set_language(Language::German);
    EXPECT_EQ(counter.count, after_german) << "the same language again installs nothing";

    manager.set_language(Language::English);
    EXPECT_EQ(manager.current_language(), Language::English);
    EXPECT_EQ(ui("&File"), QStringLiteral("&File"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Close"), QStringLiteral("Close"));
    core_application()->removeEventFilter(&counter);
}

// Dates and numbers follow the interface language: its locale becomes the
// default one, and a system locale of the same language keeps its country.
TEST(TranslationManagerTest, TheInterfaceLanguageSetsTheDefaultLocale)
{
    TranslationManager& manager = TranslationManager::instance();
    const struct {
        Language language;
        QLocale::Language locale;
    } cases[] = {
        {Language::German, QLocale::German},         {Language::Hindi, QLocale::Hindi},
        {Language::SimplifiedChinese, QLocale::Chinese}, {Language::Norwegian, QLocale::NorwegianBokmal},
        {Language::Portuguese, QLocale::Portuguese}, {Language::English, QLocale::English},
    };
    // Day 27 cannot be read as a month and 14:05 needs a 24-hour clock or a day-period mark, so
    // the languages' ways of writing dates show clearly.
    const QDateTime moment(QDate(2026, 12, 27), QTime(14, 5));
    for (const auto& c : cases) {
        // Each round binds the same application again, so the manager has to accept a repeated
        // call and switch from the language before.
        manager.initialize_for_app(core_application(), c.language);
        // A QLocale made without arguments is the default locale, which is what the manager is
        // expected to have set.
        EXPECT_EQ(QLocale().language(), c.locale) << static_cast<int>(c.language);
        // English is left out, as its own format may be the very British one compared with here.
        if (c.language != Language::English) {
            EXPECT_NE(QLocale().toString(moment, QLocale::ShortFormat),
                      QLocale(QLocale::English, QLocale::UnitedKingdom).toString(moment, QLocale::ShortFormat));
        }
    }
    EXPECT_EQ(TranslationManager::locale_for(Language::SimplifiedChinese).script(), QLocale::SimplifiedHanScript);
    EXPECT_EQ(TranslationManager::locale_for(Language::Portuguese).territory(), QLocale::Portugal);
    const QLocale system = QLocale::system();
    // On a system set to Austrian German, for example, German must give that locale and not the
    // one for Germany. When the system's language is not in the table, no row is compared.
    for (const auto& info : manager.available_languages()) {
        const QLocale chosen = TranslationManager::locale_for(info.language);
        if (chosen.language() == system.language()) EXPECT_EQ(chosen, system) << info.code.toStdString();
    }
}

TEST(TranslationManagerTest, AValueOutsideTheTableIsEnglish)
{
    TranslationManager& manager = TranslationManager::instance();
    // Starts from German so that the fallback has translators to remove; from English the check on
    // the text would pass without any work.
    manager.initialize_for_app(core_application(), Language::German);
    manager.set_language(static_cast<Language>(42));
    EXPECT_EQ(manager.current_language(), Language::English);
    EXPECT_EQ(ui("&File"), QStringLiteral("&File"));
}

TEST(TranslationManagerTest, EveryLanguageHasItsQtCatalogueAndOurOwnOnesTranslateClose)
{
    core_application();
    for (const auto& info : TranslationManager::instance().available_languages()) {
        if (info.language == Language::English) continue;
        // Qt's file names keep the capitals of the code: "pt-PT" gives "qtbase_pt_PT.qm", while
        // the program's own resource name is in lower case.
        QString code = info.code;
        code.replace(QLatin1Char('-'), QLatin1Char('_'));
        // The files are loaded directly and never installed, so a missing catalogue shows here
        // even where the manager would only fall back.
        QTranslator qt;
        EXPECT_TRUE(qt.load(QStringLiteral(":/i18n/qtbase_%1.qm").arg(code))) << code.toStdString();
        QTranslator ours;
        EXPECT_TRUE(ours.load(info.qm_resource)) << info.qm_resource.toStdString();
    }
    struct Case { const char* code; const char* close; };
    const Case cases[] = {
        {"pt_PT", "Fechar"}, {"hi", "बंद करें"}, {"is", "Loka"}, {"nb", "Lukk"}, {"sv", "Stäng"},
    };
    for (const auto& c : cases) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/qtbase_%1.qm").arg(QLatin1String(c.code)))) << c.code;
        EXPECT_EQ(translator.translate("QPlatformTheme", "Close"), QString::fromUtf8(c.close)) << c.code;
        // QTranslator::translate() gives an empty string for a text it does not hold, unlike
        // QCoreApplication::translate(), which returns the source. So this line says that "Open
        // file" has no entry, and the dock texts below must have one.
        EXPECT_EQ(translator.translate("QPlatformTheme", "Open file"), QString()) << c.code;
        // The dock's buttons and what they do, for its title bar and a screen reader.
        for (const char* text : {"Close", "Float", "Undocks and re-attaches the dock widget", "Closes the dock widget"}) {
            EXPECT_NE(translator.translate("QDockWidget", text), QString()) << c.code << ": " << text;
        }
    }
}

// Only the presence of each file under the resource path is checked, not what it says.
TEST(TranslationManagerTest, TheLicenceTextsOfQtsCataloguesAreCompiledIn)
{
    for (const char* name : {"README.md", "GPL-3.0-only.txt", "licenseRule.json", "Qt-GPL-exception-1.0.txt"}) {
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/licenses/qttranslations/%1").arg(QLatin1String(name)))) << name;
    }
}
