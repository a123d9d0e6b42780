// Every text the windows look up has a translation: a recording translator
// sees every (context, source) asked for while each window is built in
// English, retranslated by a change to the language, and (for the analysis)
// runs against a scripted endpoint; each one in our contexts must have a
// translation in that language's compiled catalogue. One case per window and
// complete language; a failure lists the misses.
#include "InterfaceWindows.hpp"

#include "IsolatedTest.hpp"
#include "ModalDialogDriver.hpp"
#include "config/Settings.hpp"
#include "config/TranslationManager.hpp"
#include "ui/main_window/MainApp.hpp"
#include "ui/main_window/WhitelistManagerDialog.hpp"
#include "ui/widgets/GeneratedMnemonics.hpp"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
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

// A window kept open across a switch: the one whitelist manager the main
// window keeps, opened in French, asks for its texts again when the language
// menu picks German and reads German when it is shown again; so does its
// form while it is open.
class KeptWindowTranslationTest : public IsolatedTest {
protected:
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&recorder);
        TranslationManager::instance().initialize_for_app(QCoreApplication::instance(), Language::English);
        IsolatedTest::TearDown();
    }
    // As the language menu picks it; the recorder stays the first asked.
    void pick(MainApp& window, Language language)
    {
        window.on_language_selected(language);
        QCoreApplication::removeTranslator(&recorder);
        QCoreApplication::installTranslator(&recorder);
        settle();
    }
    RecordingTranslator recorder;
};

TEST_F(KeptWindowTranslationTest, TheWhitelistManagerOpenedBeforeASwitchFollowsIt)
{
    QTranslator german;
    QTranslator french;
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/tessary_de.qm")));
    ASSERT_TRUE(french.load(QStringLiteral(":/i18n/tessary_fr.qm")));
    const char* context = "WhitelistManagerDialog";
    const QStringList texts{"Category whitelists", "Add", "Edit", "Remove"};
    const auto in = [](const QTranslator& catalogue, const char* ctx, const QString& text) {
        return catalogue.translate(ctx, text.toUtf8().constData());
    };

    Settings settings;
    settings.load();
    MainApp window(settings, false, true);
    window.show();
    window.on_language_selected(Language::French);
    settle();
    window.show_whitelist_manager();
    WhitelistManagerDialog* manager = window.whitelist_dialog.get();
    ASSERT_NE(manager, nullptr);
    settle();
    ASSERT_EQ(manager->windowTitle(), in(french, context, "Category whitelists"));
    manager->hide();

    pick(window, Language::German);
    const auto lookups = recorder.lookups();
    for (const QString& text : texts) {
        EXPECT_TRUE(lookups.count({QString::fromLatin1(context), text})) << "not looked up again: " << text.toStdString();
    }
    window.show_whitelist_manager();
    settle();
    ASSERT_EQ(window.whitelist_dialog.get(), manager);
    const QPushButton* buttons[] = {nullptr, manager->add_button, manager->edit_button, manager->remove_button};
    EXPECT_EQ(manager->windowTitle(), in(german, context, texts[0]));
    // The buttons keep the Alt+letter the window gives them.
    for (int i = 1; i < texts.size(); ++i) EXPECT_EQ(buttons[i]->text().remove('&'), in(german, context, texts[i]));

    // The form, opened in German and switched to French while it is open.
    QString form_title;
    QStringList form_labels;
    ModalDialogDriver driver(in(german, "QObject", "Edit whitelist"), [&](QDialog& form) {
        pick(window, Language::French);
        form_title = form.windowTitle();
        for (const QLabel* label : form.findChildren<QLabel*>()) form_labels << GeneratedMnemonics::plain_text(label->text());
        form.reject();
    });
    show_edit_dialog(manager, QString(), WhitelistEntry{}, &window.whitelist_store);
    ASSERT_TRUE(driver.acted());
    EXPECT_EQ(form_title, in(french, "QObject", "Edit whitelist"));
    EXPECT_TRUE(form_labels.contains(in(french, "QObject", "Name:"))) << form_labels.join(" | ").toStdString();
    manager->hide();
    window.shutdown();
}

std::vector<Case> cases() { return language_window_cases(complete_language_codes()); }

std::string case_name(const ::testing::TestParamInfo<Case>& info) { return language_window_case_name(info.param); }

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(InterfaceTranslationTest);
INSTANTIATE_TEST_SUITE_P(CompleteLanguages, InterfaceTranslationTest, ::testing::ValuesIn(cases()), case_name);

} // namespace
