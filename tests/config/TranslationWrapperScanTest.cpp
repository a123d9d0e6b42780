// The scan of the translation helpers: which calls give texts (literals over
// several lines, escapes, a constant of the file), which do not (comments,
// raw strings, qualified names of other functions, computed texts), that
// lupdate reads the generated source as the texts the program looks up, and
// that a fixed-context translate with a computed text needs a table row, and
// that a text marked for another context than its helper's is found.
#include "config/TranslationWrapperScan.hpp"

#include "config/TranslationCatalogCheck.hpp"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

// Parses a table that is expected to be valid. A parse error is reported with EXPECT, as ASSERT
// cannot be used in a function that returns a value, and the rows read so far are returned.
std::vector<TranslationWrapperScan::Wrapper> table_of(const char* text)
{
    std::vector<TranslationWrapperScan::Wrapper> rows;
    QString error;
    EXPECT_TRUE(TranslationWrapperScan::parse_table(u(text), rows, error)) << error.toStdString();
    return rows;
}

// Three rows: a path pattern, a helper and the context it translates in. A "-" in the helper's
// place covers a context for that file without naming a helper. Comments may fill a line or follow
// a row.
const char* const kTable = R"(# comment
ui/Main*.cpp   tr_main   MainApp   # trailing comment
ui/Dialog.cpp  tr_text   Dialog
ui/Dialog.cpp  -         QPlatformTheme
)";

const char* const kSource = R"cpp(
namespace {
constexpr const char* kFilter = "Models (*.gguf)";
QString tr_main(const char* text) { return QCoreApplication::translate("MainApp", text); }
}
void MainApp::f()
{
    set(tr_main("Ready"));
    set(tr_main("Two literals "
                "over two lines"), 4);
    set(tr_main("Quote \" and line\nfeed"));
    set(tr_main(kFilter));
    // set(tr_main("In a comment"));
    /* set(tr_main("In a block
       comment")); */
    set(R"(tr_main("In a raw string"))");
    set(QObject::tr_main("Someone else's"));
    set(tr_main(computed));
    set(tr_main("Prefix " + name));
    set(deps_.tr_main(u8"Through a member"));
}
)cpp";

} // namespace

TEST(TranslationWrapperScanTest, ATableRowHasThreeFields)
{
    EXPECT_EQ(table_of(kTable).size(), 3u);
    std::vector<TranslationWrapperScan::Wrapper> rows;
    QString error;
    EXPECT_FALSE(TranslationWrapperScan::parse_table(u("ui/A.cpp tr_main\n"), rows, error));
    // The row has two fields, and the message names its line, counted from 1.
    EXPECT_TRUE(error.contains(u("line 1")));
}

TEST(TranslationWrapperScanTest, HelperCallsWithLiteralTextsAreFound)
{
    const auto texts = TranslationWrapperScan::wrapped_texts(u("ui/MainApp.cpp"), u(kSource), table_of(kTable));
    std::vector<QString> literals;
    for (const auto& text : texts) {
        EXPECT_EQ(text.context, u("MainApp"));
        literals.push_back(text.literal);
    }
    // Literals are kept as written, with quotes and escapes, and adjacent ones are joined by a
    // single space whatever lay between them. kFilter is replaced by the constant's literal, and
    // the u8 prefix is dropped. The order is that of the source.
    const std::vector<QString> expected = {
        u(R"x("Ready")x"), u(R"x("Two literals " "over two lines")x"), u(R"x("Quote \" and line\nfeed")x"),
        u(R"x("Models (*.gguf)")x"), u(R"x("Through a member")x")};
    EXPECT_EQ(literals, expected);
    EXPECT_EQ(texts[1].line, 9);
    // The helper's name means nothing in a file the table does not name.
    EXPECT_TRUE(TranslationWrapperScan::wrapped_texts(u("ui/Other.cpp"), u(kSource), table_of(kTable)).empty());
    // The pattern is held against the whole path, so a file of the same name one folder deeper is
    // not covered.
    EXPECT_TRUE(TranslationWrapperScan::wrapped_texts(u("ui/sub/MainApp.cpp"), u(kSource), table_of(kTable)).empty());
}

TEST(TranslationWrapperScanTest, LupdateReadsTheGeneratedSourceAsTheLookedUpTexts)
{
    auto texts = TranslationWrapperScan::wrapped_texts(u("ui/MainApp.cpp"), u(kSource), table_of(kTable));
    texts.push_back(texts.front()); // a repeated text gives one entry
    const QString generated = TranslationWrapperScan::generated_source(texts);
    // Six texts go in, the five found and the repeated one, and five marks come out.
    EXPECT_EQ(generated.count(u("QT_TRANSLATE_NOOP(")), 5);

    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    QFile cpp(work.filePath(u("wrapped.cpp")));
    ASSERT_TRUE(cpp.open(QIODevice::WriteOnly));
    cpp.write(generated.toUtf8());
    // Closing writes out the buffered data, which lupdate, a separate process, has to find in the
    // file.
    cpp.close();
    const QString ts = work.filePath(u("out.ts"));
    QProcess lupdate;
    lupdate.start(u(TESSARY_TEST_LUPDATE), {u("-silent"), u("-locations"), u("none"), cpp.fileName(), u("-ts"), ts});
    // Also false when the program could not be started, so the exit code is only read after a real
    // run.
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    std::vector<TranslationCatalogCheck::Message> messages;
    QString error;
    ASSERT_TRUE(TranslationCatalogCheck::read(ts, messages, error)) << error.toStdString();
    // A set, because the order of entries in the .ts file does not matter here. The sources are
    // now the texts as the running program sees them: the two literals are one string, and \n is a
    // real line feed.
    std::set<std::pair<QString, QString>> seen;
    for (const auto& message : messages) seen.emplace(message.context, message.source);
    const std::set<std::pair<QString, QString>> expected = {
        {u("MainApp"), u("Ready")},
        {u("MainApp"), u("Two literals over two lines")},
        {u("MainApp"), u("Quote \" and line\nfeed")},
        {u("MainApp"), u("Models (*.gguf)")},
        {u("MainApp"), u("Through a member")},
    };
    EXPECT_EQ(seen, expected);
}

TEST(TranslationWrapperScanTest, AFixedContextWithAComputedTextNeedsATableRow)
{
    const char* const source = R"cpp(
constexpr char kContext[] = "PluginDialog";
QString tr_text(const char* text) { return QCoreApplication::translate("Dialog", text); }
QString theme(const char* text) { return QCoreApplication::translate("QPlatformTheme", text); }
QString plugin(const char* text) { return QCoreApplication::translate(kContext, text); }
QString plain() { return QCoreApplication::translate("Dialog", "Seen by lupdate"); }
QString hidden() { return QCoreApplication::translate(kContext, "Not seen by lupdate"); }
QString open(const char* c, const char* t) { return QCoreApplication::translate(c, t); }
)cpp";
    const auto sites = TranslationWrapperScan::computed_text_sites(u("ui/Dialog.cpp"), u(source));
    std::vector<std::pair<QString, int>> found;
    for (const auto& site : sites) found.emplace_back(site.context, site.line);
    // A site is a translate call whose context is known, as a literal or through a constant, but
    // which lupdate cannot read. plain has two literals and is left out; hidden has a literal text
    // but names its context by a constant, so it counts. open takes its context as a parameter, so
    // there is no fixed context to report.
    const std::vector<std::pair<QString, int>> expected = {
        {u("Dialog"), 3}, {u("QPlatformTheme"), 4}, {u("PluginDialog"), 5}, {u("PluginDialog"), 7}};
    EXPECT_EQ(found, expected);

    // "Dialog" is covered by the tr_text row and "QPlatformTheme" by the "-" row. No row names
    // "PluginDialog", so both of its sites remain.
    const auto missing = TranslationWrapperScan::uncovered(sites, table_of(kTable));
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0].context, u("PluginDialog"));
    EXPECT_EQ(missing[1].line, 7);
}

TEST(TranslationWrapperScanTest, AMarkInAnotherContextThanTheHelpersIsFound)
{
    const char* const source = R"cpp(
void MainApp::f()
{
    set(tr_main(QT_TRANSLATE_NOOP("MainApp", "Right")));
    set(tr_main(QT_TRANSLATE_NOOP("UiTranslator", "Wrong")));
    set(QObject::tr_main(QT_TRANSLATE_NOOP("UiTranslator", "Someone else's")));
}
)cpp";
    const auto sites = TranslationWrapperScan::mismatched_marks(u("ui/MainApp.cpp"), u(source), table_of(kTable));
    ASSERT_EQ(sites.size(), 1u);
    EXPECT_EQ(sites[0].context, u("UiTranslator"));
    EXPECT_EQ(sites[0].line, 5);
}
