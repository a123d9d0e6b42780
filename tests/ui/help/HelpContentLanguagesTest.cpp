// The guide and the release notes of every complete language: the guide has
// the English heading skeleton and names controls only by that language's
// interface texts; each note is one "## " line and the English number of
// "- " lines; 2.1.2 shows the 2.1.0 note of the language; the Quick Start
// dialog shows the guide of the interface language.
#include "InterfaceWindows.hpp"

#include "IsolatedTest.hpp"
#include "config/TranslationCatalogCheck.hpp"
#include "config/TranslationManager.hpp"
#include "ui/main_window/MainAppHelpActions.hpp"
#include "ui/widgets/MenuMnemonicController.hpp"
#include "ui/help/WhatsNewContent.hpp"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>

using namespace tessary::test;

namespace {

// Gives an empty string when the resource does not exist. Two missing files would therefore
// compare equal, which is why the tests check that a text is not empty.
QString resource(const QString& path)
{
    QFile file(QStringLiteral(":/dev/quennet/Tessary/") + path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// Each heading's level and, for the numbered steps, its number ("3").
QStringList skeleton(const QString& guide)
{
    QStringList headings;
    // The title itself is left out because it is translated: "## 3. Title" becomes "##3" and an
    // unnumbered "## Title" becomes "##". Lines without a heading add nothing.
    static const QRegularExpression heading(QStringLiteral("^(#+)\\s+(?:(\\d+)\\.\\s)?"));
    for (const QString& line : guide.split(QLatin1Char('\n'))) {
        const auto match = heading.match(line);
        if (match.hasMatch()) headings << match.captured(1) + match.captured(2);
    }
    return headings;
}

// Collects the translations from the catalogue of one language, without shortcut markers, since a
// guide writes a control's name as the user reads it. A failed read is reported with EXPECT,
// because ASSERT cannot be used in a function that returns a value.
std::set<QString> interface_texts(const QString& code)
{
    std::vector<TranslationCatalogCheck::Message> messages;
    QString error;
    EXPECT_TRUE(TranslationCatalogCheck::read(
        QStringLiteral(TESSARY_TEST_CATALOGUE_DIR "/tessary_%1.ts").arg(code), messages, error))
        << error.toStdString();
    std::set<QString> texts;
    for (const auto& message : messages) {
        texts.insert(MenuMnemonicController::strip_mnemonic_markers(message.translation));
    }
    return texts;
}

// Only versions with a note file of their own belong here; 2.1.2 is checked separately through the
// lookup that leads it to 2.1.0.
const char* const kVersions[] = {"1.9.0", "1.9.1", "1.9.2", "2.0.0", "2.1.0"};

class HelpContentLanguagesTest : public IsolatedTest, public ::testing::WithParamInterface<QString> {
protected:
    void TearDown() override
    {
        // The translations are installed in the application, which outlives the test, so English
        // is put back for the tests that follow.
        TranslationManager::instance().initialize_for_app(QCoreApplication::instance(), Language::English);
        IsolatedTest::TearDown();
    }
    Language language() const { return language_of_code(GetParam()); }
    QString suffix() const { return languageSuffix(kQuickStartLanguageSuffixes, language()); }
};

TEST_P(HelpContentLanguagesTest, TheGuideFollowsTheEnglishOneAndNamesControlsByTheirTexts)
{
    const QString guide = resource(QStringLiteral("help/quick_start%1.md").arg(suffix()));
    ASSERT_FALSE(guide.isEmpty()) << "no guide for " << GetParam().toStdString();
    // Titles may differ, but the levels, the step numbers and their order must agree.
    EXPECT_EQ(skeleton(guide), skeleton(resource(QStringLiteral("help/quick_start.md"))));

    const std::set<QString> texts = interface_texts(GetParam());
    // The match is lazy, so "**A** and **B**" gives the spans A and B and not one long span. A dot
    // does not match a line break, so a span has to end on its line.
    static const QRegularExpression bold(QStringLiteral("\\*\\*(.+?)\\*\\*"));
    for (auto it = bold.globalMatch(guide); it.hasNext();) {
        const QString span = it.next().captured(1);
        EXPECT_TRUE(texts.count(span)) << "**" << span.toStdString() << "** is no interface text of "
                                       << GetParam().toStdString();
    }
}

TEST_P(HelpContentLanguagesTest, EachNoteIsAHeadingAndTheEnglishBullets)
{
    for (const char* version : kVersions) {
        const QString english = resource(QStringLiteral("whats_new/%1.md").arg(QLatin1String(version)));
        const QString note = resource(
            QStringLiteral("whats_new/%1%2.md").arg(QLatin1String(version), languageSuffix(kWhatsNewLanguageSuffixes, language())));
        ASSERT_FALSE(note.isEmpty()) << version;
        // Blank lines are dropped, so the spacing between heading and bullets does not count
        // towards the comparison with English.
        const QStringList lines = note.trimmed().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.front().startsWith(QLatin1String("## "))) << version;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            EXPECT_TRUE(lines[i].startsWith(QLatin1String("- "))) << version << ": " << lines[i].toStdString();
        }
        EXPECT_EQ(lines.size(), english.trimmed().split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()) << version;
    }
    const QString latest = WhatsNewContent::markdown_for_version(QStringLiteral("2.1.2"), language());
    EXPECT_EQ(latest, WhatsNewContent::markdown_for_version(QStringLiteral("2.1.0"), language()));
    // Without this check a missing translation could pass unnoticed, since the two lookups above
    // would agree on the fallback text as well.
    EXPECT_NE(latest, WhatsNewContent::markdown_for_version(QStringLiteral("2.1.0")));
}

TEST_P(HelpContentLanguagesTest, QuickStartShowsTheGuideOfTheInterfaceLanguage)
{
    switch_interface_language(language());
    const QString guide = resource(QStringLiteral("help/quick_start%1.md").arg(suffix()));
    // The first line is "# " and the title; the two characters of the mark are cut because the
    // browser shows the heading without them.
    const QString title = guide.section(QLatin1Char('\n'), 0, 0).mid(2).trimmed();
    QString shown;
    QTimer timer;
    timer.setInterval(20);
    // The dialog blocks the caller until it is closed, so it is read and closed from a timer that
    // runs inside the dialog's own event loop. The timer therefore has to start before the dialog
    // is opened.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        timer.stop();
        if (auto* browser = dialog->findChild<QTextBrowser*>()) shown = browser->document()->firstBlock().text();
        dialog->reject();
    });
    timer.start();
    MainAppHelpActions::show_quick_start(nullptr);
    // shown starts out empty, so an empty title would match even if no browser had been found.
    EXPECT_FALSE(title.isEmpty());
    EXPECT_EQ(shown, title);
}

// The list of complete languages may be empty, and GoogleTest would otherwise report a
// parameterized suite without instances as a failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(HelpContentLanguagesTest);
// The language code becomes part of the test name, where GoogleTest accepts only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(CompleteLanguages, HelpContentLanguagesTest, ::testing::ValuesIn(complete_language_codes()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

} // namespace
