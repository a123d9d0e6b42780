// The Help menu's dialogs, the release notes and the what's-new popup, and
// the German catalogue over everything the window and the dialogs look up.
#include "MainAppTestSupport.hpp"

#include "config/TranslationManager.hpp"
#include "config/Version.hpp"
#include "ui/main_window/MainAppHelpActions.hpp"
#include "ui/main_window/UiTranslator.hpp"
#include "ui/help/WhatsNewContent.hpp"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace tessary::test;

namespace {

// Runs `open`, hands the first modal dialog it shows to `inspect` once it
// has settled, then closes it with its button box's first button.
void with_modal_dialog(const std::function<void()>& open, const std::function<void(QDialog&)>& inspect)
{
    // Tells whether a dialog was inspected. It also keeps inspect from running twice if the first
    // click does not close the dialog and the timer ticks again.
    bool seen = false;
    int ticks = 0;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // The tick is counted only when a visible dialog is there, because the condition stops at
        // the first part that holds. Two ticks pass to let the layout settle, and the third, some
        // 40 ms after the first, goes on.
        if (dialog == nullptr || !dialog->isVisible() || ++ticks < 3) return;
        if (!seen) {
            // Set before the call, so a tick that arrives while inspect runs an event loop of its
            // own does not inspect again.
            seen = true;
            inspect(*dialog);
        }
        // Closing has to work for any dialog, or open would not return: one without a button box,
        // or with an empty one, is rejected instead.
        auto* box = dialog->findChild<QDialogButtonBox*>();
        if (box != nullptr && !box->buttons().isEmpty()) box->buttons().first()->click();
        else dialog->reject();
    });
    // Started before open, which returns only after the modal dialog has been closed by the timer.
    timer.start();
    open();
    // Without this check a dialog that did not open would pass, as the expectations inside inspect
    // would simply not run.
    EXPECT_TRUE(seen) << "no dialog opened";
}

// The search goes through all levels below the widget. Texts come as they were set, so a label
// with rich text gives its markup too.
QStringList label_texts(const QWidget& widget)
{
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>()) texts << label->text();
    return texts;
}

// The German catalogue as committed: (context, source) -> translation.
std::map<std::pair<QString, QString>, QString> german_catalogue()
{
    // The catalogue is read from the source tree and not from the installed translations, so the
    // tests compare with the text as it was written.
    QFile file(QStringLiteral(TESSARY_TEST_SOURCE_ROOT "/resources/i18n/tessary_de.ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::map<std::pair<QString, QString>, QString> texts;
    // Both values carry over from one element to the next: a context name comes before its
    // messages, and a source before its translation. A translation is stored under the pair last
    // read.
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        else if (xml.name() == QLatin1String("source")) source = xml.readElementText();
        // A text with a count holds its plural forms as elements of their own.
        else if (xml.name() == QLatin1String("translation"))
            texts[{context, source}] = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    return texts;
}

// Notes every lookup and translates nothing, so the real catalogues answer.
class RecordingTranslator : public QTranslator {
public:
    // No catalogue is loaded into this translator, so the base class would report it as empty; the
    // override makes it count as filled.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        // Null arguments cannot be turned into a key, and an empty source is no text that needs a
        // translation.
        if (context != nullptr && source != nullptr && *source != '\0')
            seen.insert({QString::fromUtf8(context), QString::fromUtf8(source)});
        // The result must be a null string and not just an empty one: Qt goes on to the next
        // translator only for null.
        return {};
    }
    // Mutable because translate is const in QTranslator, yet has to add to the set.
    mutable std::set<std::pair<QString, QString>> seen;
};

class HelpDialogsTest : public MainAppTest {
protected:
    void TearDown() override
    {
        // Tests leave German, French or Korean behind; the manager is one object for the whole
        // process, so English is restored here.
        TranslationManager::instance().set_language(Language::English);
        MainAppTest::TearDown();
    }
    static void german()
    {
        TranslationManager::instance().initialize_for_app(QCoreApplication::instance(), Language::German);
        // An ASSERT in this helper leaves only the helper. The calling test goes on, and its
        // German expectations then fail as well.
        ASSERT_EQ(TranslationManager::instance().current_language(), Language::German);
    }
};

// The bold spans of a guide: interface texts of its language, without
// mnemonic markers, or one of the texts of windows still to come.
QSet<QString> interface_texts(Language language)
{
    QSet<QString> texts;
    for (const auto& [key, translation] : german_catalogue()) {
        // For English the source text is itself the interface text. Any language other than German
        // gets the source texts as well, so the function serves just these two.
        QString text = language == Language::German ? translation : key.second;
        texts.insert(text.remove(QLatin1Char('&')));
    }
    return texts;
}

} // namespace

TEST(WhatsNewContentTest, ResourcePathsForVersions)
{
    struct Case { const char* version; const char* path; };
    // Blanks around the version are ignored, and 2.1.1 and 2.1.2 lead to the note of 2.1.0. A
    // version with anything but numbers between its dots, or none at all, gives an empty path, so
    // "2.1.2-beta" does not fall back to 2.1.2.
    const Case cases[] = {
        {" 2.1.0 ", ":/dev/quennet/Tessary/whats_new/2.1.0_de.md"},
        {"2.1.1", ":/dev/quennet/Tessary/whats_new/2.1.0_de.md"},
        {"2.1.2", ":/dev/quennet/Tessary/whats_new/2.1.0_de.md"},
        {"1.9.0", ":/dev/quennet/Tessary/whats_new/1.9.0_de.md"},
        {"2.1.2-beta", ""},
        {"", ""},
        {"   ", ""},
        {"2.1.a", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WhatsNewContent::resource_path_for_version(QString::fromUtf8(c.version), QStringLiteral("_de")),
                  QString::fromUtf8(c.path))
            << c.version;
    }
    // Arabic-Indic digits are digits: the path is built, and no note is found.
    const QString arabic = QString::fromUtf8("٢.١.٠");
    EXPECT_EQ(WhatsNewContent::resource_path_for_version(arabic, QString()),
              QStringLiteral(":/dev/quennet/Tessary/whats_new/%1.md").arg(arabic));
    EXPECT_TRUE(WhatsNewContent::markdown_for_version(arabic).isEmpty());
}

TEST(WhatsNewContentTest, NotesFallBackToEnglishAndUnknownVersionsAreEmpty)
{
    // The German text must start like a note and differ from the English one, so that a silent
    // fallback to English cannot pass for a translation.
    const QString german = WhatsNewContent::markdown_for_version(QStringLiteral("2.1.2"), Language::German);
    EXPECT_TRUE(german.startsWith(QStringLiteral("## "))) << german.toStdString();
    EXPECT_NE(german, WhatsNewContent::markdown_for_version(QStringLiteral("2.1.0")));
    EXPECT_EQ(WhatsNewContent::markdown_for_version(QStringLiteral("2.1.2"), Language::English),
              WhatsNewContent::markdown_for_version(QStringLiteral("2.1.0")));
    // The test-only note has no German version.
    const QString english_only = WhatsNewContent::markdown_for_version(QStringLiteral("0.0.1"));
    // Checked first because two empty strings would satisfy the comparison below without any
    // fallback.
    ASSERT_FALSE(english_only.isEmpty());
    EXPECT_EQ(WhatsNewContent::markdown_for_version(QStringLiteral("0.0.1"), Language::German), english_only);
    // The loop goes through the language values 0 to 18. Falling back to English must not turn
    // into falling back to another version's note.
    for (int value = 0; value < 19; ++value) {
        EXPECT_TRUE(WhatsNewContent::markdown_for_version(QStringLiteral("3.0.0"), static_cast<Language>(value)).isEmpty());
    }
}

// The title over the notes names the version in their heading, for the
// running version in every language and for a version with notes of its own.
TEST(WhatsNewContentTest, TheTitleNamesTheVersionOfTheNotes)
{
    // The running version is taken from the program, so this part keeps checking the current
    // release after the number has changed.
    const QString running = QString::fromStdString(APP_VERSION.to_numeric_string());
    for (const QString& version : {running, QStringLiteral("2.1.1"), QStringLiteral("1.9.2")}) {
        for (int value = 0; value < 19; ++value) {
            const auto language = static_cast<Language>(value);
            // The title is asked for without a language while the note varies with it, so the
            // heading must end in the same number in all of them.
            const QString note = WhatsNewContent::markdown_for_version(version, language);
            const QString heading = note.section(QLatin1Char('\n'), 0, 0);
            // The last word of the heading is the version. For 2.1.1 the heading ends in 2.1.0,
            // and the title must say 2.1.0 too, not the version asked for.
            const QString noted = heading.section(QLatin1Char(' '), -1);
            ASSERT_FALSE(noted.isEmpty()) << version.toStdString();
            EXPECT_EQ(WhatsNewContent::title_for_version(version), QStringLiteral("What's new in version %1").arg(noted))
                << version.toStdString() << " " << heading.toStdString();
        }
    }
}

TEST(WhatsNewContentTest, EveryNoteIsOneHeadingAndABulletList)
{
    for (const char* version : {"1.9.0", "1.9.1", "1.9.2", "2.0.0", "2.1.0"}) {
        for (const Language language : {Language::English, Language::German}) {
            const QString note = WhatsNewContent::markdown_for_version(QLatin1String(version), language);
            const QStringList lines = note.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            // At least a heading and one bullet; with fewer lines the loop below would have
            // nothing to check.
            ASSERT_GE(lines.size(), 2) << version;
            EXPECT_TRUE(lines.front().startsWith(QStringLiteral("## "))) << version;
            for (qsizetype i = 1; i < lines.size(); ++i) {
                EXPECT_TRUE(lines[i].startsWith(QStringLiteral("- "))) << version << ": " << lines[i].toStdString();
            }
        }
    }
}

TEST(QuickStartGuideTest, EachGuideHasTheEnglishSkeletonAndBoldsInterfaceTexts)
{
    // A missing file is reported here with its path and gives an empty text, since a lambda that
    // returns a value cannot use ASSERT.
    const auto read = [](const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return QString::fromUtf8(file.readAll());
    };
    const auto skeleton = [](const QString& text) {
        QStringList heads;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            if (!line.startsWith(QLatin1Char('#'))) continue;
            // "## 8. Learning from Your Reviews" is reduced to "##8." and an unnumbered heading to
            // its marks alone. Titles may thus be translated freely, while levels, numbers and
            // order must stay.
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(#+) (\\d+\\.)?")).match(line);
            heads << m.captured(1) + m.captured(2);
        }
        return heads;
    };
    const QString english = read(QStringLiteral(":/dev/quennet/Tessary/help/quick_start.md"));
    // The size and the three known passages make sure that the whole English guide was read, as it
    // is the measure for the German one.
    EXPECT_GT(english.size(), 5000);
    EXPECT_TRUE(english.contains(QStringLiteral("## Safe First Run")));
    EXPECT_TRUE(english.contains(QStringLiteral("## 8. Learning from Your Reviews")));
    EXPECT_TRUE(english.trimmed().endsWith(QStringLiteral("entry of the Help menu.")));
    // Windows still to come, and menu names, which are not bold.
    const QSet<QString> allowed{QStringLiteral("FAQ")};
    // The span itself must not contain an asterisk, so two bold words on one line are found one by
    // one.
    const QRegularExpression bold(QStringLiteral("\\*\\*([^*]+)\\*\\*"));
    for (const Language language : {Language::English, Language::German}) {
        const QString suffix = languageSuffix(kQuickStartLanguageSuffixes, language);
        const QString guide = read(QStringLiteral(":/dev/quennet/Tessary/help/quick_start%1.md").arg(suffix));
        EXPECT_EQ(skeleton(guide), skeleton(english)) << suffix.toStdString();
        const QSet<QString> texts = interface_texts(language);
        for (auto it = bold.globalMatch(guide); it.hasNext();) {
            const QString span = it.next().captured(1);
            // A bold span names a control, so the guide fails here when the interface text changes
            // and the guide is not updated with it.
            EXPECT_TRUE(texts.contains(span) || allowed.contains(span)) << suffix.toStdString() << ": " << span.toStdString();
        }
    }
}

TEST_F(HelpDialogsTest, AboutShowsTheVersionUntranslatedAndBothTabs)
{
    // The language has to be set before the dialog is built, because the window title and tab
    // names are expected in German from the start.
    german();
    with_modal_dialog([] { MainAppHelpActions::show_about(nullptr); },
                      [](QDialog& dialog) {
                          EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Über Tessary"));
                          EXPECT_EQ(dialog.size(), QSize(600, 420));
                          auto* tabs = dialog.findChild<QTabWidget*>();
                          // ASSERT leaves only this lambda; the helper still closes the dialog
                          // afterwards, so a failure does not leave it open.
                          ASSERT_NE(tabs, nullptr);
                          ASSERT_EQ(tabs->count(), 2);
                          EXPECT_EQ(tabs->tabText(0), QStringLiteral("Über"));
                          EXPECT_EQ(tabs->tabText(1), QStringLiteral("Mitwirkende"));
                          const QStringList texts = label_texts(*tabs->widget(0));
                          // The whole text is compared, so "Version:" followed by the full version
                          // string must be a label of its own.
                          EXPECT_TRUE(texts.contains(QStringLiteral("Version: %1").arg(
                              QString::fromStdString(APP_VERSION.to_string()))))
                              << texts.join(QLatin1Char('|')).toStdString();
                          // The labels are joined first, so it does not matter which of them holds
                          // the link or what markup surrounds it.
                          EXPECT_TRUE(texts.join(QString()).contains(QStringLiteral("Website besuchen")));
                          // Most labels hold text and give a null pixmap; only those with a
                          // picture are counted.
                          int pictures = 0;
                          for (QLabel* label : dialog.findChildren<QLabel*>()) {
                              if (!label->pixmap().isNull()) ++pictures;
                          }
                          EXPECT_EQ(pictures, 2) << "the product logo and the maker's logo";
                          // This is also the button that the helper clicks to close the dialog.
                          EXPECT_EQ(dialog.findChild<QDialogButtonBox*>()->buttons().first()->text(),
                                    QStringLiteral("Schließen"));
                      });
    // The number is fixed here on purpose of comparison, so this test has to follow a new release,
    // as do the popup checks that expect 2.1.2.
    EXPECT_EQ(APP_VERSION.to_string(), "2.1.2");
}

// Every line of About and Credits but the names is in the interface
// language: the version's label, the notice and the author line.
TEST_F(HelpDialogsTest, AboutAndCreditsLinesFollowTheInterfaceLanguage)
{
    // French makes the label easy to tell apart: it has a space before the colon, so "Version : "
    // cannot come from the English text.
    TranslationManager::instance().initialize_for_app(QCoreApplication::instance(), Language::French);
    with_modal_dialog([] { MainAppHelpActions::show_about(nullptr); },
                      [](QDialog& dialog) {
                          auto* tabs = dialog.findChild<QTabWidget*>();
                          ASSERT_NE(tabs, nullptr);
                          const QString about = label_texts(*tabs->widget(0)).join(QLatin1Char('|'));
                          const QString credits = label_texts(*tabs->widget(1)).join(QLatin1Char('|'));
                          EXPECT_TRUE(about.contains(QStringLiteral("Version : %1").arg(
                              QString::fromStdString(APP_VERSION.to_string()))))
                              << about.toStdString();
                          // The English wording must be absent. This catches a line put together
                          // without a translation lookup, whatever its French form is.
                          EXPECT_FALSE(about.contains(QStringLiteral("rights reserved"))) << about.toStdString();
                          EXPECT_FALSE(credits.contains(QStringLiteral("Made by"))) << credits.toStdString();
                      });
    TranslationManager::instance().set_language(Language::English);
}

TEST_F(HelpDialogsTest, TheQuickStartGuideFollowsTheInterfaceLanguageAndFallsBack)
{
    german();
    with_modal_dialog([] { MainAppHelpActions::show_quick_start(nullptr); },
                      [](QDialog& dialog) {
                          EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Schnellstartanleitung"));
                          EXPECT_EQ(dialog.size(), QSize(720, 560));
                          auto* browser = dialog.findChild<QTextBrowser*>();
                          ASSERT_NE(browser, nullptr);
                          // The browser must not open external links by itself.
                          EXPECT_FALSE(browser->openExternalLinks());
                          EXPECT_TRUE(browser->toPlainText().startsWith(QStringLiteral("Schnellstartanleitung")));
                      });
    // The text is built on each call, so changing the language is enough and no new dialog is
    // needed.
    TranslationManager::instance().set_language(Language::Korean);
    EXPECT_TRUE(MainAppHelpActions::quick_start_markdown().startsWith(QStringLiteral("# 빠른 시작 안내서\n\nTessary")));

    // Without the help resources: the built-in text.
    Q_CLEANUP_RESOURCE(help_texts);
    // Read while the help resources are unregistered, so that neither the Korean nor the English
    // guide can be found.
    const QString builtin = MainAppHelpActions::quick_start_markdown();
    // The resources are shared by the whole process, so they are registered again before anything
    // is compared; later tests read the guides from them.
    Q_INIT_RESOURCE(help_texts);
    EXPECT_EQ(builtin, QStringLiteral("# Quick Start Guide\n\nUse **Browse** to choose a folder, enable the options you "
                                      "need, run the analysis, and review the suggested moves and renames before "
                                      "applying them."));
}

TEST_F(HelpDialogsTest, TheLicenceDialogNamesTheLicenceAndLinksItsTexts)
{
    with_modal_dialog([] { MainAppHelpActions::show_agpl_info(nullptr); },
                      [](QDialog& dialog) {
                          EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About the AGPL License"));
                          EXPECT_EQ(dialog.size(), QSize(520, 320));
                          const QString text = dialog.findChild<QLabel*>()->text();
                          EXPECT_TRUE(text.startsWith(QStringLiteral("Tessary is free software")));
                          // Two double breaks separate three paragraphs.
                          EXPECT_EQ(text.count(QStringLiteral("<br><br>")), 2);
                          EXPECT_TRUE(text.contains(QStringLiteral(">www.gnu.org</a>.")));
                      });
    EXPECT_TRUE(MainAppHelpActions::faq_page_url().endsWith(QStringLiteral("/faq/")));
    // Together with the check above this fixes the slash where the page is joined to the site
    // address: there must be one and not two.
    EXPECT_FALSE(MainAppHelpActions::faq_page_url().contains(QStringLiteral("//faq")));
}

TEST_F(HelpDialogsTest, WhatsNewShowsOncePerVersionAndNeverInTestMode)
{
    // Set before the window opens, so that an update check would ask the local machine and no
    // outside server.
    Utils::setenv_utf8("UPDATE_SPEC_FILE_URL", "http://127.0.0.1:9/feed.json");
    // The second argument switches test mode: it is off here, since the popup has to appear, and
    // on for test_window below.
    MainApp& window = open(false, false);
    // A brand-new profile has nothing new to be told about; one of an
    // earlier version has.
    EXPECT_EQ(settings->get_whats_new_version_shown(), "2.1.2");
    // Makes the profile look like one last used with an older version, which is the case in which
    // the popup is due.
    settings->set_whats_new_version_shown("2.0.0");
    int shown = 0;
    with_modal_dialog([&] { window.maybe_show_whats_new_popup(); },
                      [&](QDialog& dialog) {
                          ++shown;
                          // 2.1.2 shows the notes of 2.1.0, and says so.
                          EXPECT_EQ(dialog.windowTitle(), QStringLiteral("What's new in version 2.1.0"));
                          EXPECT_EQ(dialog.size(), QSize(680, 520));
                          EXPECT_TRUE(dialog.findChild<QTextBrowser*>()->toPlainText().contains(QStringLiteral("2.1.0")));
                      });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(settings->get_whats_new_version_shown(), "2.1.2");
    // The version must be in the file as well as in memory, or the popup would come back at the
    // next start.
    EXPECT_NE(read_text(config_path()).find("WhatsNewVersionShown = 2.1.2"), std::string::npos);

    // Once recorded, nothing opens again; in test mode nothing ever opens.
    QTimer unexpected;
    // Counts dialogs that should not be there and closes them, because an unexpected modal dialog
    // would otherwise block the test instead of failing it.
    int dialogs = 0;
    QObject::connect(&unexpected, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++dialogs;
            dialog->reject();
        }
    });
    unexpected.start(20);
    window.maybe_show_whats_new_popup();
    MainApp& test_window = open(false, true);
    // With no version recorded, test mode must both keep the popup closed and leave the record
    // empty, as the check after the call shows.
    settings->set_whats_new_version_shown("");
    test_window.maybe_show_whats_new_popup();
    EXPECT_EQ(settings->get_whats_new_version_shown(), "");
    EXPECT_EQ(dialogs, 0);
}

TEST_F(HelpDialogsTest, EveryTextLookedUpInGermanHasAGermanTranslation)
{
    german();
    // Qt asks the translator installed last first. The recorder is installed after the German
    // catalogue, so it notes a lookup and then lets the catalogue answer.
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    // The window reads the language back from its configuration file.
    settings->set_language(Language::German);
    ASSERT_TRUE(settings->save());
    MainApp& window = open(true, true);
    EXPECT_EQ(TranslationManager::instance().current_language(), Language::German);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tessary"));
    // Runs the lookups of the window once more, so texts set only on a change of language are
    // recorded too.
    window.retranslate_ui();
    // Zero-width spaces in the title are removed before the comparison.
    EXPECT_EQ(window.file_menu->title().remove(QChar(0x200B)), QStringLiteral("Datei")); // markers show while Alt is held
    // Opening the dialogs is enough here: their texts are looked up while they are built, so there
    // is nothing to inspect.
    with_modal_dialog([] { MainAppHelpActions::show_about(nullptr); }, [](QDialog&) {});
    with_modal_dialog([] { MainAppHelpActions::show_quick_start(nullptr); }, [](QDialog&) {});
    with_modal_dialog([] { MainAppHelpActions::show_agpl_info(nullptr); }, [](QDialog&) {});
    // Removed before the record is examined, so the set no longer changes while the loop goes
    // through it.
    QCoreApplication::removeTranslator(&recorder);

    const auto catalogue = german_catalogue();
    // Contexts found in the catalogue are the application's own. A lookup in a context that the
    // catalogue lacks altogether is skipped, so a new context is checked only once it has an
    // entry.
    std::set<QString> contexts;
    for (const auto& [key, translation] : catalogue) contexts.insert(key.first);
    int checked = 0;
    for (const auto& pair : recorder.seen) {
        if (!contexts.count(pair.first)) continue; // Qt's own contexts
        ++checked;
        const auto it = catalogue.find(pair);
        // A missing pair means that the code uses a text the catalogue does not have, for example
        // after its English wording was changed.
        ASSERT_NE(it, catalogue.end()) << pair.first.toStdString() << " / " << pair.second.toStdString()
                                       << " is not in the catalogue";
        // An entry that is present but empty has not been translated yet.
        EXPECT_FALSE(it->second.isEmpty()) << pair.second.toStdString();
    }
    // Guards the loop above: if the recorder had noted nothing, there would be no lookups to check
    // and the test would pass.
    EXPECT_GT(checked, 60);
}
