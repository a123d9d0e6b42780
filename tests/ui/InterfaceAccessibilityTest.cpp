// The windows as a keyboard and screen-reader user meets them, in English and
// in every complete language: every control Tab reaches, every view and every
// picture has a name that says what it is (no invisible character, no
// mnemonic marker, a combo box not named by its current item), no two
// buttons of a window share a name, and Tab leaves every table, list and
// tree.
#include "InterfaceWindows.hpp"
#include "WindowChecks.hpp"

#include "IsolatedTest.hpp"
#include "config/TranslationManager.hpp"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace tessary::test;

namespace {

QStringList accessibility_language_codes()
{
    QStringList codes{QStringLiteral("en")};
    codes << complete_language_codes();
    return codes;
}

Language language_of(const QString& code)
{
    return code == QLatin1String("en") ? Language::English : language_of_code(code);
}

class InterfaceAccessibilityTest : public IsolatedTest, public ::testing::WithParamInterface<LanguageWindowCase> {
protected:
    void TearDown() override
    {
        TranslationManager::instance().initialize_for_app(QCoreApplication::instance(), Language::English);
        IsolatedTest::TearDown();
    }
};

TEST_P(InterfaceAccessibilityTest, EveryControlHasANameOfItsOwn)
{
    const auto& [code, index] = GetParam();
    const InterfaceWindow window = interface_windows().at(index);
    switch_interface_language(language_of(code));
    int visits = 0;
    window.open([&](QWidget& shown) {
        ++visits;
        const QStringList faults = accessibility_faults(shown);
        EXPECT_TRUE(faults.isEmpty()) << window.name << " (" << shown.windowTitle().toStdString() << ") in "
                                      << code.toStdString() << ":\n"
                                      << faults.join(QLatin1Char('\n')).toStdString();
    });
    EXPECT_GT(visits, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, InterfaceAccessibilityTest,
                         ::testing::ValuesIn(language_window_cases(accessibility_language_codes())),
                         [](const ::testing::TestParamInfo<LanguageWindowCase>& info) {
                             return language_window_case_name(info.param);
                         });

class InterfaceTabTest : public IsolatedTest, public ::testing::WithParamInterface<LanguageWindowCase> {};

TEST_P(InterfaceTabTest, TabLeavesEveryView)
{
    const InterfaceWindow window = interface_windows().at(std::get<1>(GetParam()));
    int visits = 0;
    window.open([&](QWidget& shown) {
        ++visits;
        const QStringList trapping = views_trapping_tab(shown);
        EXPECT_TRUE(trapping.isEmpty()) << window.name << " (" << shown.windowTitle().toStdString() << "):\n"
                                        << trapping.join(QLatin1Char('\n')).toStdString();
    });
    EXPECT_GT(visits, 0);
}

INSTANTIATE_TEST_SUITE_P(English, InterfaceTabTest,
                         ::testing::ValuesIn(language_window_cases({QStringLiteral("en")})),
                         [](const ::testing::TestParamInfo<LanguageWindowCase>& info) {
                             return language_window_case_name(info.param);
                         });

} // namespace
