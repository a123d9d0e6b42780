// The catalogue checks: one fault per fixture, the committed catalogues
// pass, and a new text that lupdate has not seen makes the currency check fail.
#include "config/TranslationCatalogCheck.hpp"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// Decodes string literals and the paths and lists from the build's macros as UTF-8, so texts such
// as "文件(&F)" arrive intact.
QString u(const char* text) { return QString::fromUtf8(text); }

} // namespace

TEST(TranslationCatalogCheckTest, EachFixtureShowsOneFault)
{
    struct Case {
        const char* source;
        const char* translation;
        const char* fault; // empty: passes
    };
    // Placeholders may change their order but not their set: "%1 ... %1" for "%1 ... %2" fails
    // although the count is the same, and "%10" is not taken for "%1" followed by a zero. A
    // doubled "&&" and the entity "&amp;" are no mnemonics, and a mnemonic may sit in brackets
    // behind the text, as in "文件(&F)". A lone ">" is no HTML tag. The two spellings of the
    // ellipsis, "…" and "...", do not stand in for each other.
    const Case cases[] = {
        {"Restored %1 file(s). Skipped %2.", "%1 Datei(en) wiederhergestellt. %2 übersprungen.", ""},
        {"Restored %1 file(s). Skipped %2.", "%1 Datei(en) wiederhergestellt.", "placeholders"},
        {"Restored %1 file(s). Skipped %2.", "%1 wiederhergestellt, %1 übersprungen.", "placeholders"},
        {"%2 of %1", "%1 von %2", ""},
        {"Page %10", "Seite %1", "placeholders"},
        {"&File", "&Datei", ""},
        {"&File", "Datei", "mnemonic"},
        {"&File", "&Da&tei", "mnemonic"},
        {"Save && quit", "Speichern && beenden", ""},
        {"Save && quit", "&Speichern && beenden", "mnemonic"},
        {"&File", "文件(&F)", ""},
        {"Fish &amp; chips", "Fisch &amp; Pommes", ""},
        {"Path: %1\nSize: %2", "Pfad: %1 Größe: %2", "line feeds"},
        {"<b>%1</b>", "%1", "HTML tags"},
        {"<b>%1</b>", "<i>%1</i>", "HTML tags"},
        {"One.<br><br>Two.", "Eins.<br>Zwei.", "<br>"},
        {"Documents > Invoices", "Dokumente > Rechnungen", ""},
        {" (tokenize %1)", "(Tokenisieren %1)", "leading space"},
        {"Details: ", "Details:", "trailing space"},
        {"Browse…", "Durchsuchen…", ""},
        {"Browse…", "Durchsuchen...", "ellipsis"},
        {"Sorting rules...", "Sortierregeln", "ellipsis"},
    };
    for (const auto& c : cases) {
        const auto reasons = TranslationCatalogCheck::check_translation(u(c.source), u(c.translation));
        const std::string fault = c.fault;
        // The streamed message is evaluated only when the expectation fails, so front() is not
        // called on an empty list here.
        if (fault.empty()) {
            EXPECT_TRUE(reasons.empty()) << c.source << " -> " << c.translation << ": "
                                         << reasons.front().toStdString();
            continue;
        }
        // Exactly one reason is required, so a check that also fires on another check's fixture is
        // noticed. The assertion also protects the front() calls below, which need an element.
        ASSERT_EQ(reasons.size(), 1u) << c.source << " -> " << c.translation;
        EXPECT_NE(reasons.front().toStdString().find(fault), std::string::npos)
            << c.source << " -> " << c.translation << ": " << reasons.front().toStdString();
    }
}

TEST(TranslationCatalogCheckTest, UnfinishedAndEmptyFailOnlyInACompleteLanguage)
{
    // The last field marks a message as unfinished. The four entries cover each combination of
    // finished or unfinished with empty or filled; only "&Help" is both finished and filled.
    const std::vector<TranslationCatalogCheck::Message> messages{
        {u("UiTranslator"), u("&File"), u(""), true},
        {u("UiTranslator"), u("&Edit"), u("&Bearbeiten"), true},
        {u("UiTranslator"), u("&View"), u(""), false},
        {u("UiTranslator"), u("&Help"), u("&Hilfe"), false},
    };
    // In a language that is not declared complete, gaps are tolerated, so the same messages give
    // no problem.
    EXPECT_TRUE(TranslationCatalogCheck::check_messages(messages, false).empty());
    const auto problems = TranslationCatalogCheck::check_messages(messages, true);
    // "&File" is unfinished and empty at once but is reported only once, which makes three
    // problems and not four. They come in the order of the messages.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].source, u("&File"));
    EXPECT_EQ(problems[1].reason, u("the translation is unfinished"));
    EXPECT_EQ(problems[2].reason, u("the translation is empty"));
}

TEST(TranslationCatalogCheckTest, EveryPluralFormIsCheckedAndNoneMayBeEmpty)
{
    using Message = TranslationCatalogCheck::Message;
    // With plural forms the single translation stays empty, and that must not count as a missing
    // translation. The second message has an empty form in the middle; in the third only the
    // second form has lost the trailing space, so checking the first form alone would miss it.
    const std::vector<Message> messages{
        {u("MainApp"), u("Restored %n file(s)."), {}, false, {u("%n Datei wiederhergestellt."), u("%n Dateien wiederhergestellt.")}},
        {u("MainApp"), u("Skipped %n."), {}, false, {u("Пропущен %n."), u(""), u("Пропущено %n.")}},
        {u("MainApp"), u("%n listed file(s) had not been moved. "), {}, false, {u("%n fichier listé n'avait pas été déplacé. "), u("%n fichiers listés n'avaient pas été déplacés.")}},
    };
    EXPECT_TRUE(TranslationCatalogCheck::check_messages({messages[0]}, true).empty());
    const auto problems = TranslationCatalogCheck::check_messages(messages, true);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].reason, u("a plural form is empty"));
    EXPECT_NE(problems[1].reason.indexOf(u("trailing space")), -1) << problems[1].reason.toStdString();
    // An empty plural form, like an empty translation, is accepted while the language is not
    // complete.
    EXPECT_EQ(TranslationCatalogCheck::check_messages({messages[1]}, false).size(), 0u);
}

// Texts with a count have their plural forms in every catalogue: as many
// as the language's rules have (one in Korean, Chinese and Turkish, three in the
// Slavic languages), each one filled.
TEST(TranslationCatalogCheckTest, TextsWithACountHaveTheirPluralFormsInEveryLanguage)
{
    const QDir folder(u(TESSARY_TEST_CATALOGUE_DIR));
    // Only languages that differ from two forms are listed; a code not found here is expected to
    // have two. A new catalogue whose language has another number of forms needs an entry.
    const std::map<QString, std::size_t> forms_of{{u("ko"), 1}, {u("zh_cn"), 1}, {u("tr"), 1}, {u("pl"), 3}, {u("ru"), 3},
                                                  {u("uk"), 3}};
    for (const QString& name : folder.entryList({u("tessary_*.ts")}, QDir::Files)) {
        std::vector<TranslationCatalogCheck::Message> messages;
        QString error;
        ASSERT_TRUE(TranslationCatalogCheck::read(folder.filePath(name), messages, error)) << error.toStdString();
        // Cuts the code out of the file name: "tessary_" has 8 characters and ".ts" has 3, so
        // "tessary_zh_cn.ts" with 16 characters gives the 5 from position 8, "zh_cn".
        const QString code = name.mid(8, name.size() - 11);
        const auto known = forms_of.find(code);
        const std::size_t expected = known != forms_of.end() ? known->second : 2;
        int with_count = 0;
        for (const auto& message : messages) {
            if (!message.source.contains(u("%n"))) continue;
            ++with_count;
            // The number of forms is checked for every counted text, whether or not the language
            // is declared complete, so an incomplete catalogue must have them too.
            EXPECT_EQ(message.forms.size(), expected) << name.toStdString() << ": " << message.source.toStdString();
            for (const QString& form : message.forms) {
                EXPECT_FALSE(form.isEmpty()) << name.toStdString() << ": " << message.source.toStdString();
            }
        }
        // Guards against a reader that returns no counted texts, in which case the checks above
        // would not run at all.
        EXPECT_GE(with_count, 5) << name.toStdString();
    }
}

TEST(TranslationCatalogCheckTest, TheCommittedCataloguesPass)
{
    const QStringList complete = u(TESSARY_TEST_COMPLETE_TRANSLATIONS).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QDir folder(u(TESSARY_TEST_CATALOGUE_DIR));
    const QStringList files = folder.entryList({u("tessary_*.ts")}, QDir::Files);
    // The exact number makes a wrong folder or a lost catalogue fail at once; it has to be changed
    // whenever a catalogue is added or removed.
    ASSERT_EQ(files.size(), 18);
    for (const QString& name : files) {
        std::vector<TranslationCatalogCheck::Message> messages;
        QString error;
        ASSERT_TRUE(TranslationCatalogCheck::read(folder.filePath(name), messages, error)) << error.toStdString();
        EXPECT_GT(messages.size(), 300u) << name.toStdString();
        const QString code = name.mid(8, name.size() - 11);
        // Only a language in the build's complete list is checked strictly. The others may have
        // gaps, but the translations they do have must still pass.
        for (const auto& problem : TranslationCatalogCheck::check_messages(messages, complete.contains(code))) {
            // Records a failure without leaving the loop, so one run lists the problems of all
            // catalogues that can be read.
            ADD_FAILURE() << name.toStdString() << ": " << problem.source.toStdString() << ": "
                          << problem.reason.toStdString();
        }
        // German is held to the strict check even if the complete list does not name it.
        if (code == u("de")) {
            EXPECT_TRUE(TranslationCatalogCheck::check_messages(messages, true).empty()) << "German is finished";
        }
    }
}

TEST(TranslationCatalogCheckTest, ComparingFindsMissingAndVanishedTexts)
{
    // "&File" is on both sides and must not be reported. "New" exists only in the updated
    // catalogue and "Gone" only in the committed one.
    const std::vector<TranslationCatalogCheck::Message> committed{
        {u("UiTranslator"), u("&File"), u("&Datei"), false},
        {u("UiTranslator"), u("Gone"), u("Weg"), false},
    };
    const std::vector<TranslationCatalogCheck::Message> updated{
        {u("UiTranslator"), u("&File"), u("&Datei"), false},
        {u("UiTranslator"), u("New"), u(""), true},
    };
    const auto problems = TranslationCatalogCheck::compare_sources(committed, updated);
    // Missing texts are reported before vanished ones, and the expectations below rely on that
    // order. That "New" is still unfinished plays no part, as the comparison is about source
    // texts.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].source, u("New"));
    EXPECT_EQ(problems[0].reason, u("a source text is missing"));
    EXPECT_EQ(problems[1].source, u("Gone"));
    EXPECT_EQ(problems[1].reason, u("the source text no longer exists"));
}

TEST(TranslationCatalogCheckTest, ANewTextWithoutLupdateFailsTheCurrencyCheck)
{
    // The folder and everything in it are deleted when this object goes out of scope, so it has to
    // outlive the process that reads the files.
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString source = work.filePath(u("NewText.cpp"));
    {
        // The inner block closes the file, which writes its buffered content to disk before
        // another process opens it.
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#include <QCoreApplication>\n"
                   "QString f() { return QCoreApplication::translate(\"UiTranslator\", \"A text nobody has seen\"); }\n");
    }
    QFile sources(u(TESSARY_TEST_TRANSLATED_SOURCES));
    ASSERT_TRUE(sources.open(QIODevice::ReadOnly));
    const QByteArray list = sources.readAll();
    const QString list_path = work.filePath(u("sources.lst"));
    {
        QFile file(list_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The extended list goes into the temporary folder, so the build's own list stays as it
        // was. All real sources remain in it; without them their texts would count as vanished and
        // the check would fail for the wrong reason.
        file.write(list + source.toUtf8() + '\n');
    }
    QProcess process;
    // readAll below reads standard output only unless the channels are merged, and CMake writes
    // its error messages to standard error.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Runs the check as a CMake script. The definitions have to stand before -P, because CMake
    // only passes on those given ahead of the script.
    process.start(u(TESSARY_TEST_CMAKE),
                  {u("-DLUPDATE=" TESSARY_TEST_LUPDATE), u("-DCHECK=" TESSARY_TEST_CHECK_TOOL),
                   u("-DSOURCES=") + list_path, u("-DTS_DIR=" TESSARY_TEST_CATALOGUE_DIR),
                   u("-DWORK=") + work.filePath(u("copies")), u("-P"), u(TESSARY_TEST_CHECK_SCRIPT)});
    // Waits up to two minutes, as lupdate goes through all the sources. The result is also false
    // when the program could not be started.
    ASSERT_TRUE(process.waitForFinished(120000));
    const QString output = QString::fromUtf8(process.readAll());
    EXPECT_NE(process.exitCode(), 0) << output.toStdString();
    // The exit code alone could come from a missing tool or a wrong path; the text in the output
    // shows that the new string caused the failure.
    EXPECT_TRUE(output.contains(u("A text nobody has seen"))) << output.toStdString();
    // The output must also mention update_translations, so whoever meets the failure sees that
    // name.
    EXPECT_TRUE(output.contains(u("update_translations"))) << output.toStdString();
}
