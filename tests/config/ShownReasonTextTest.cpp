#include "config/ShownReasonText.hpp"
#include "config/TranslationManager.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <vector>

namespace {

QCoreApplication* core_application()
{
    static int argc = 1;
    static char name[] = "test_shown_reason_text";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? QCoreApplication::instance()
                                                                : new QCoreApplication(argc, argv);
    return app;
}

// The reasons a source text gives, as the program fills them in: each
// string literal after one of the calls that set a reason, adjacent
// literals joined, every part filled in ("{}" and a computed operand of
// "+") taken as "x".
QStringList given_reasons(const QString& source, const QRegularExpression& statement)
{
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    QStringList reasons;
    for (auto it = statement.globalMatch(source); it.hasNext();) {
        const QString expression = it.next().captured(1);
        QString reason;
        qsizetype from = -1;
        for (auto lit = literal.globalMatch(expression); lit.hasNext();) {
            const QRegularExpressionMatch m = lit.next();
            const QString between = expression.mid(from, m.capturedStart() - from).trimmed();
            if (from >= 0 && between == QLatin1String(":")) {
                // The other branch of a choice: a reason of its own.
                reasons << reason.replace(QStringLiteral("{}"), QStringLiteral("x"));
                reason.clear();
            } else if (from >= 0 && !between.isEmpty()) {
                reason += QLatin1Char('x');
            }
            reason += m.captured(1).replace(QStringLiteral("\\\""), QStringLiteral("\""));
            from = m.capturedEnd();
        }
        if (from < 0) continue;
        if (expression.mid(from).contains(QLatin1Char('+'))) reason += QLatin1Char('x');
        reasons << reason.replace(QStringLiteral("{}"), QStringLiteral("x"));
    }
    return reasons;
}

// The calls that set a reason in the analysis and the folder-name translation.
const QRegularExpression& analysis_reasons()
{
    static const QRegularExpression statement(
        QStringLiteral(R"re((?:unusable\(|set_cause\(EmptyCause::\w+,|\*reason = |std::runtime_error\(|)re"
                       R"re(return \{false, |translation_errors_\[\w+\] = )([^;]*);)re"));
    return statement;
}

// Those that give why a reviewed entry was not applied.
const QRegularExpression& apply_reasons()
{
    static const QRegularExpression statement(
        QStringLiteral(R"re((?:\bskip\(|const char\* message = |constexpr const char\* k\w+ = |)re"
                       R"re(refusals_\[index\] = |const std::string kSameFile = |return (?=")|)re"
                       R"re(optional<std::string>\(|return std::string\()([^;]*);)re"));
    return statement;
}

QStringList given_reasons(const QString& source) { return given_reasons(source, analysis_reasons()); }

QString read_source(const char* relative)
{
    QFile file(QStringLiteral(TESSARY_TEST_SOURCE_DIR "/../src/") + QString::fromUtf8(relative));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative;
    return QString::fromUtf8(file.readAll());
}

// The check finds a reason that is none of the shown sentences, so it
// would find one that a new line of the analysis adds without a
// translation.
TEST(ShownReasonTextTest, TheCheckFindsAReasonWithoutATranslation)
{
    const QString source = QStringLiteral(
        "return unusable(\"The model found no suitable category.\");\n"
        "return unusable(fmt::format(\"The model's answer '{} : {}' lies outside the active whitelist.\", a, b));\n"
        "*reason = \"The model was not asked: \"\n   \"the run was stopped.\";\n"
        "return unusable(\"The model's answer is not a valid category: \" + message + \".\");\n"
        "return unusable(\"The model's answer was rude.\");\n");
    QStringList unknown;
    for (const QString& reason : given_reasons(source)) {
        if (!ShownReasonText::is_known(reason)) unknown << reason;
    }
    EXPECT_EQ(unknown, QStringList{"The model's answer was rude."});

    const QString apply = QStringLiteral(
        "context.skip(entry.suggestedName.empty() ? \"No rename suggested.\" : \"No rename wanted.\");\n"
        "context.skip(moved.message.empty() ? \"Move failed.\" : moved.message);\n"
        "return \"Entry lies outside the reviewed paths.\";\n"
        "return \"Entry changed after review: its size was \" + a + \" bytes and is now \" + b + \" bytes.\";\n");
    unknown.clear();
    for (const QString& reason : given_reasons(apply, apply_reasons())) {
        if (!ShownReasonText::is_known(reason)) unknown << reason;
    }
    EXPECT_EQ(unknown, QStringList{"No rename wanted."});
}

TEST(ShownReasonTextTest, EveryReasonTheSourcesGiveIsAShownSentence)
{
    const char* files[] = {
        "categorize/CategorizationService.cpp",
        "categorize/CategorizationResponseParser.cpp",
        "folder_structures/FolderStructureLocalizationService.cpp",
        "ui/folder_structure/FolderStructureInitializerDialog.cpp",
    };
    int found = 0;
    for (const char* file : files) {
        for (const QString& reason : given_reasons(read_source(file))) {
            ++found;
            EXPECT_TRUE(ShownReasonText::is_known(reason)) << file << ": " << reason.toStdString();
        }
    }
    EXPECT_GT(found, 10) << "the scan reads the reasons at all";
}

// The routing's reasons go into the review and a headless status, the
// review's own ones into a row's tooltip: all in the interface language.
TEST(ShownReasonTextTest, EveryReasonTheRoutingAndTheReviewGiveIsAShownSentence)
{
    static const QRegularExpression statement(QStringLiteral(R"re((?:\bwhy = |\breturn fail\()([^;]*);)re"));
    const char* files[] = {
        "categorize/CategorizationServiceRouting.cpp",
        "analysis/ReviewNameValidator.cpp",
        "ui/review/CategorizationDialogRows.cpp",
    };
    int found = 0;
    for (const char* file : files) {
        QString source = read_source(file);
        // What the model said and why no folder was chosen, one after the
        // other: each is a sentence of its own.
        source.remove(QRegularExpression(QStringLiteral(R"re(\*reason = reason->empty\(\)[^;]*;)re")));
        for (const QString& reason : given_reasons(source, statement)) {
            ++found;
            EXPECT_TRUE(ShownReasonText::is_known(reason)) << file << ": " << reason.toStdString();
        }
    }
    EXPECT_GT(found, 20) << "the scan reads the reasons at all";
}

// The apply's reasons go into a headless job's status in its language.
TEST(ShownReasonTextTest, EveryReasonTheApplyGivesForAnEntryIsAShownSentence)
{
    const char* files[] = {
        "headless/HeadlessReviewApplyService.cpp",
        "headless/HeadlessEntrySources.cpp",
        "analysis/ReviewedEntryCheck.cpp",
        // Why the move batch left an entry, or did not take it back, and
        // why the listing left one out: the same rows and statuses show them.
        "storage/LocalMoveBatch.cpp",
        "storage/FileScanner.cpp",
    };
    int found = 0;
    for (const char* file : files) {
        QString source = read_source(file);
        // The sentence a whole batch's status ends with is not an entry's.
        source.remove(QRegularExpression(QStringLiteral(R"re(return " The review history[^;]*;)re")));
        for (const QString& reason : given_reasons(source, apply_reasons())) {
            ++found;
            EXPECT_TRUE(ShownReasonText::is_known(reason)) << file << ": " << reason.toStdString();
        }
    }
    EXPECT_GT(found, 20) << "the scan reads the reasons at all";
}

TEST(ShownReasonTextTest, ReasonsAreShownInTheInterfaceLanguageWithTheirParts)
{
    TranslationManager& manager = TranslationManager::instance();
    manager.initialize_for_app(core_application(), Language::German);
    const QString whitelist = ShownReasonText::translated(
        std::string("The model's answer 'Fonts : TrueType' lies outside the active whitelist."));
    EXPECT_TRUE(whitelist.contains(QStringLiteral("Fonts : TrueType"))) << whitelist.toStdString();
    EXPECT_FALSE(whitelist.contains(QStringLiteral("whitelist"))) << whitelist.toStdString();
    // A part that is a sentence of its own is translated as well.
    const QString nested = ShownReasonText::translated(
        QStringLiteral("The model's answer is not a valid category: Category and subcategory are identical."));
    EXPECT_FALSE(nested.contains(QStringLiteral("identical"))) << nested.toStdString();
    // Two sentences one after the other are each translated.
    const QString two = ShownReasonText::translated(QStringLiteral(
        "The model found no suitable category. No existing folder of '/srv/Bücher' suits this entry and new folders "
        "are not allowed."));
    EXPECT_TRUE(two.contains(QStringLiteral("/srv/Bücher"))) << two.toStdString();
    EXPECT_FALSE(two.contains(QStringLiteral("suitable"))) << two.toStdString();
    EXPECT_FALSE(two.contains(QStringLiteral("folders are not allowed"))) << two.toStdString();
    // The review's reasons, without a full stop as a row gives them.
    EXPECT_NE(ShownReasonText::translated(QStringLiteral("Invalid rename: Filename contains disallowed characters")),
              "Invalid rename: Filename contains disallowed characters");
    EXPECT_FALSE(ShownReasonText::translated(QStringLiteral("Invalid rename: Filename contains disallowed characters"))
                     .contains(QStringLiteral("disallowed")));
    // A copy whose original could not be removed: the sentence is
    // translated, the paths and the system's own words are kept.
    const QString kept = ShownReasonText::translated(QStringLiteral(
        "Copy completed, but failed to remove source '/mnt/ro/a.txt': Read-only file system. Complete copy "
        "retained at '/srv/Documents/a.txt'."));
    EXPECT_TRUE(kept.contains(QStringLiteral("/mnt/ro/a.txt"))) << kept.toStdString();
    EXPECT_TRUE(kept.contains(QStringLiteral("Read-only file system"))) << kept.toStdString();
    EXPECT_TRUE(kept.contains(QStringLiteral("/srv/Documents/a.txt"))) << kept.toStdString();
    EXPECT_FALSE(kept.contains(QStringLiteral("Copy completed"))) << kept.toStdString();
    // Anything else stays as it is.
    EXPECT_EQ(ShownReasonText::translated(QStringLiteral("disk full")), "disk full");

    // Every sentence in every language of the interface.
    for (const auto& info : manager.available_languages()) {
        if (info.language == Language::English) continue;
        manager.set_language(info.language);
        for (const char* sentence : ShownReasonText::sentences()) {
            EXPECT_NE(ShownReasonText::translated(QString::fromUtf8(sentence).replace(QStringLiteral("%1"), "a")
                                                      .replace(QStringLiteral("%2"), "b")),
                      QString::fromUtf8(sentence).replace(QStringLiteral("%1"), "a").replace(QStringLiteral("%2"), "b"))
                << info.code.toStdString() << ": " << sentence;
        }
    }
    manager.set_language(Language::English);
}

} // namespace
