// Every text the windows look up has a translation: a recording translator
// sees every (context, source) asked for while each window is built in
// English, retranslated by a change to the language, and (for the analysis)
// runs against a scripted endpoint; each one in our contexts must have a
// translation in that language's compiled catalogue. One case per window and
// complete language; a failure lists the misses.
#include "InterfaceWindows.hpp"

#include "IsolatedTest.hpp"
#include "config/TranslationManager.hpp"

#include <QApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <tuple>
#include <utility>

using namespace tessary::test;

namespace {

// Asked first (it is the last one installed), answers nothing, remembers
// every lookup; lookups come from worker threads too.
class RecordingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (context != nullptr && source != nullptr && *source != '\0') {
            const std::lock_guard<std::mutex> lock(mutex_);
            lookups_.emplace(QString::fromUtf8(context), QString::fromUtf8(source));
        }
        return {};
    }
    std::set<std::pair<QString, QString>> lookups() const
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return lookups_;
    }

private:
    mutable std::mutex mutex_;
    mutable std::set<std::pair<QString, QString>> lookups_;
};

// Qt's own classes translate their texts in their own contexts (QMessageBox,
// QPlatformTheme ...), which Qt's catalogues serve; "QObject" is ours.
bool our_context(const QString& context)
{
    if (context == QLatin1String("QObject")) return true;
    return !(context.size() > 1 && context[0] == QLatin1Char('Q') && context[1].isUpper());
}

bool translated(const QTranslator& catalogue, const QString& context, const QString& source)
{
    return !catalogue.translate(context.toUtf8().constData(), source.toUtf8().constData()).isEmpty();
}

bool interface_language_menu_text(const QString& text)
{
    for (const auto& language : kInterfaceLanguages) {
        if (text == QLatin1Char('&') + QString::fromLatin1(language.name)) return true;
    }
    return false;
}

// Lookups that try a first context or form and fall back to another one by
// design: the run's progress lines ask "AnalysisCoordinator" and then, when
// that gives the source back (always in English), "MainApp"; a category
// language's name is asked as a language-menu text ("&Afrikaans") before its
// plain name.
bool answered_by_fallback(const QTranslator& catalogue, const std::set<std::pair<QString, QString>>& lookups,
                          const QString& context, const QString& source)
{
    const QString coordinator = QStringLiteral("AnalysisCoordinator");
    const QString main = QStringLiteral("MainApp");
    if (context == coordinator) return translated(catalogue, main, source);
    if (context == main && lookups.count({coordinator, source})) return translated(catalogue, coordinator, source);
    if (context == QLatin1String("UiTranslator") && source.startsWith(QLatin1Char('&')) &&
        !interface_language_menu_text(source)) {
        return translated(catalogue, context, source.mid(1));
    }
    return false;
}

using Case = LanguageWindowCase; // language code, window index

class InterfaceTranslationTest : public IsolatedTest, public ::testing::WithParamInterface<Case> {
protected:
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&recorder);
        TranslationManager::instance().initialize_for_app(QCoreApplication::instance(), Language::English);
        IsolatedTest::TearDown();
    }
    // The recorder stays the first translator asked after the manager
    // installs the language's ones; the windows retranslate afterwards.
    void switch_to(Language language)
    {
        switch_interface_language(language);
        QCoreApplication::removeTranslator(&recorder);
        QCoreApplication::installTranslator(&recorder);
        settle();
    }
    RecordingTranslator recorder;
};

TEST_P(InterfaceTranslationTest, EveryTextLookedUpHasATranslation)
{
    const auto& [code, index] = GetParam();
    const InterfaceWindow window = interface_windows().at(index);
    const Language language = language_of_code(code);
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(QStringLiteral(":/i18n/tessary_%1.qm").arg(code))) << code.toStdString();

    TranslationManager::instance().initialize_for_app(QCoreApplication::instance(), Language::English);
    QCoreApplication::installTranslator(&recorder);
    int visits = 0;
    window.open([&](QWidget&) {
        ++visits;
        switch_to(language);
    });
    ASSERT_GT(visits, 0);

    const auto lookups = recorder.lookups();
    EXPECT_FALSE(lookups.empty()) << "the window looked up nothing";
    QStringList misses;
    for (const auto& [context, source] : lookups) {
        if (!our_context(context) || translated(catalogue, context, source) ||
            answered_by_fallback(catalogue, lookups, context, source)) {
            continue;
        }
        misses << QStringLiteral("[%1] \"%2\"").arg(context, source);
    }
    EXPECT_TRUE(misses.isEmpty()) << window.name << " in " << code.toStdString() << ", "
                                  << misses.size() << " text(s) without a translation:\n"
                                  << misses.join(QLatin1Char('\n')).toStdString();
}

std::vector<Case> cases() { return language_window_cases(complete_language_codes()); }

std::string case_name(const ::testing::TestParamInfo<Case>& info) { return language_window_case_name(info.param); }

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(InterfaceTranslationTest);
INSTANTIATE_TEST_SUITE_P(CompleteLanguages, InterfaceTranslationTest, ::testing::ValuesIn(cases()), case_name);

} // namespace
