// The windows in every complete language (and English): nothing clips, the
// fixed-size windows keep their size, the menus keep their mnemonics, and a
// screen-reader user meets every control by a name of its own.
//   Clipping: every visible button, check box, radio button and tab and every
//   label that does not wrap is at least as wide as it needs to show its text
//   (its minimumSizeHint); every combo box of fixed items is as wide as its
//   longest item needs; a window of fixed size needs no more than it.
//   Menus: each top-level title and each entry of every menu (the
//   interface-language menu, the category-language menu and its letter
//   ranges too) has exactly one mnemonic, in English and in every language,
//   and no two entries of one menu share its letter; the interface-language
//   menu holds the 19 languages in localeAwareCompare order.
//   Names: every control Tab reaches, every tab pane, view and picture has
//   a name that says what it is (no invisible character, no mnemonic
//   marker, a combo box not named by its current item) and no two buttons
//   of a window share one; Tab leaves every table, list and tree.
#include "InterfaceWindows.hpp"
#include "WindowChecks.hpp"

#include "IsolatedTest.hpp"
#include "config/Settings.hpp"
#include "config/TranslationManager.hpp"
#include "ui/main_window/MainApp.hpp"
#include "ui/widgets/MenuMnemonicController.hpp"
#include "ui/review/CategorizationDialog.hpp"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

using namespace tessary::test;

namespace {

void expect_nothing_clips(QWidget& shown, const InterfaceWindow& window, const QString& code)
{
    const QStringList clipped = clipped_controls(shown);
    EXPECT_TRUE(clipped.isEmpty()) << window.name << " in " << code.toStdString() << ":\n"
                                   << clipped.join(QLatin1Char('\n')).toStdString();
    if (window.fixed_size.isValid() && shown.isWindow()) {
        const QSize needed = shown.minimumSizeHint();
        EXPECT_TRUE(needed.width() <= window.fixed_size.width() && needed.height() <= window.fixed_size.height())
            << window.name << " in " << code.toStdString() << " needs " << needed.width() << "x" << needed.height();
        EXPECT_EQ(shown.size(), window.fixed_size) << window.name << " in " << code.toStdString();
    }
}

QStringList layout_language_codes()
{
    QStringList codes{QStringLiteral("en")};
    codes << complete_language_codes();
    return codes;
}

Language language_of(const QString& code)
{
    return code == QLatin1String("en") ? Language::English : language_of_code(code);
}

using Case = LanguageWindowCase; // language code, window index

class InterfaceLayoutTest : public IsolatedTest, public ::testing::WithParamInterface<Case> {
protected:
    void TearDown() override
    {
        TranslationManager::instance().initialize_for_app(QCoreApplication::instance(), Language::English);
        IsolatedTest::TearDown();
    }
};

// The dialogs open in the language already chosen, as they do for a user.
TEST_P(InterfaceLayoutTest, NothingClips)
{
    const auto& [code, index] = GetParam();
    const InterfaceWindow window = interface_windows().at(index);
    switch_interface_language(language_of(code));
    int visits = 0;
    window.open([&](QWidget& shown) {
        ++visits;
        expect_nothing_clips(shown, window, code);
    });
    EXPECT_GT(visits, 0);
}

TEST_P(InterfaceLayoutTest, EveryControlHasANameOfItsOwn)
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

// Tab works the same in every language: once, in English.
class InterfaceTabTest : public IsolatedTest, public ::testing::WithParamInterface<Case> {};

TEST_P(InterfaceTabTest, TabLeavesEveryViewAndControl)
{
    const InterfaceWindow window = interface_windows().at(std::get<1>(GetParam()));
    int visits = 0;
    window.open([&](QWidget& shown) {
        ++visits;
        const QStringList trapping = views_trapping_tab(shown) + controls_trapping_tab(shown);
        EXPECT_TRUE(trapping.isEmpty()) << window.name << " (" << shown.windowTitle().toStdString() << "):\n"
                                        << trapping.join(QLatin1Char('\n')).toStdString();
    });
    EXPECT_GT(visits, 0);
}

std::vector<Case> layout_cases() { return language_window_cases(layout_language_codes()); }

std::string case_name(const ::testing::TestParamInfo<Case>& info) { return language_window_case_name(info.param); }

INSTANTIATE_TEST_SUITE_P(Languages, InterfaceLayoutTest, ::testing::ValuesIn(layout_cases()), case_name);
INSTANTIATE_TEST_SUITE_P(English, InterfaceTabTest, ::testing::ValuesIn(language_window_cases({QStringLiteral("en")})),
                         case_name);

// --- Menus -----------------------------------------------------------------

struct Mnemonics {
    int count = 0;
    QChar letter;
};

Mnemonics mnemonics_of(const QString& text)
{
    Mnemonics found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        ++found.count;
        if (i + 1 < text.size()) found.letter = text[i + 1].toLower();
    }
    return found;
}

// Every menu of the window with its entries' texts, by action.
void collect(QMenu* menu, std::map<QMenu*, std::vector<std::pair<QAction*, QString>>>& menus)
{
    auto& entries = menus[menu];
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action->text().isEmpty()) continue;
        entries.emplace_back(action, action->text());
        if (action->menu() != nullptr) collect(action->menu(), menus);
    }
}

struct MenuTexts {
    std::vector<std::pair<QMenu*, QString>> titles;
    std::map<QMenu*, std::vector<std::pair<QAction*, QString>>> menus;
};

MenuTexts menu_texts(MainApp& window)
{
    MenuTexts texts;
    for (QAction* action : window.menuBar()->actions()) {
        if (action->menu() == nullptr) continue;
        texts.titles.emplace_back(action->menu(), MenuMnemonicController::mnemonic_title(action->menu()));
        collect(action->menu(), texts.menus);
    }
    return texts;
}

class MenuMnemonicTranslationTest : public IsolatedTest, public ::testing::WithParamInterface<QString> {
protected:
    void TearDown() override
    {
        TranslationManager::instance().initialize_for_app(QCoreApplication::instance(), Language::English);
        IsolatedTest::TearDown();
    }
};

// Every entry has one mnemonic and no other entry of the menu has its letter.
// Only an entry every letter or digit of whose name went to the entries
// before it may have none; one written without cased letters only once
// every Latin letter has gone too (it takes one in brackets before that).
void expect_own_mnemonics(const std::vector<std::pair<QAction*, QString>>& entries, const QString& where)
{
    std::map<QChar, QString> first_with;
    const auto none_left = [&first_with](const QString& text) {
        const bool cased = std::any_of(text.begin(), text.end(), [](QChar c) { return c.toLower() != c.toUpper(); });
        for (char16_t c = u'a'; c <= u'z' && !cased; ++c) {
            if (first_with.count(QChar(c)) == 0) return false;
        }
        for (const QChar c : text) {
            if (c.isLetterOrNumber() && c.toLower() != c.toUpper() && first_with.count(c.toLower()) == 0) return false;
            if (c.isDigit() && first_with.count(c) == 0) return false;
        }
        return true;
    };
    for (const auto& [action, text] : entries) {
        // Entries this platform hides (the Windows shell extension) cannot be reached.
        if (!action->isVisible()) continue;
        const Mnemonics m = mnemonics_of(text);
        if (m.count == 0 && none_left(text)) continue;
        if (m.count != 1) {
            ADD_FAILURE() << where.toStdString() << ": \"" << text.toStdString() << "\" has " << m.count
                          << " mnemonics";
            continue;
        }
        const auto [seen, inserted] = first_with.emplace(m.letter, text);
        if (!inserted) {
            ADD_FAILURE() << where.toStdString() << ": \"" << seen->second.toStdString() << "\" and \""
                          << text.toStdString() << "\" share the mnemonic " << QString(m.letter).toStdString();
        }
    }
}

void expect_menus_have_own_mnemonics(const MenuTexts& texts, const QString& language)
{
    std::vector<std::pair<QAction*, QString>> titles;
    for (const auto& [menu, title] : texts.titles) titles.emplace_back(menu->menuAction(), title);
    expect_own_mnemonics(titles, language + QStringLiteral(": the menu bar"));
    for (const auto& [menu, entries] : texts.menus) {
        if (!menu->menuAction()->isVisible()) continue;
        expect_own_mnemonics(entries, language + QStringLiteral(": ") + MenuMnemonicController::mnemonic_title(menu) +
                                          QStringLiteral(" menu"));
    }
}

TEST_P(MenuMnemonicTranslationTest, EveryMenuEntryHasAMnemonicOfItsOwn)
{
    const QString code = GetParam();
    Settings settings;
    settings.load();
    MainApp window(settings, true, true);
    window.show();
    settle();
    expect_menus_have_own_mnemonics(menu_texts(window), QStringLiteral("en"));
    window.on_language_selected(language_of(code));
    settle();
    const MenuTexts translated = menu_texts(window);
    expect_menus_have_own_mnemonics(translated, code);

    // The interface languages, in the order of their names in this language.
    const auto& languages = translated.menus.at(window.interface_language_menu);
    ASSERT_EQ(languages.size(), 19u);
    for (std::size_t i = 0; i + 1 < languages.size(); ++i) {
        const QString a = MenuMnemonicController::strip_mnemonic_markers(languages[i].second).trimmed();
        const QString b = MenuMnemonicController::strip_mnemonic_markers(languages[i + 1].second).trimmed();
        EXPECT_LE(QString::localeAwareCompare(a, b), 0) << a.toStdString() << " before " << b.toStdString();
    }
}

// The review's buttons and boxes have a mnemonic each and no two of those
// shown together share it: before an apply, and after it, when Close
// stands where Apply changes and Continue Later stood.
TEST_P(MenuMnemonicTranslationTest, TheReviewControlsHaveMnemonicsOfTheirOwn)
{
    switch_interface_language(language_of(GetParam()));
    CategorizationDialog dialog(nullptr, false, std::string(), CategoryLanguage::English, nullptr);
    const auto entries = [&dialog](bool applied) {
        std::vector<std::pair<QAction*, QString>> found;
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            if (button->text().isEmpty()) continue;
            const bool before_only = button == dialog.confirm_button || button == dialog.continue_later_button;
            if ((applied && before_only) || (!applied && button == dialog.close_button)) continue;
            found.emplace_back(nullptr, button->text());
        }
        return found;
    };
    const auto before = entries(false);
    // A dry run names the Apply button differently.
    dialog.dry_run_checkbox->setChecked(true);
    const auto dry_run = entries(false);
    const auto after = entries(true);
    for (const auto& [texts, where] : {std::pair{before, "before an apply"}, std::pair{dry_run, "in a dry run"},
                                       std::pair{after, "after an apply"}}) {
        std::map<QChar, QString> first_with;
        for (const auto& [unused, text] : texts) {
            const Mnemonics m = mnemonics_of(text);
            EXPECT_EQ(m.count, 1) << where << ": \"" << text.toStdString() << "\"";
            if (m.count != 1) continue;
            const auto [seen, inserted] = first_with.emplace(m.letter, text);
            EXPECT_TRUE(inserted) << where << ": \"" << seen->second.toStdString() << "\" and \"" << text.toStdString()
                                  << "\" share " << QString(m.letter).toStdString();
        }
    }
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(MenuMnemonicTranslationTest);
INSTANTIATE_TEST_SUITE_P(CompleteLanguages, MenuMnemonicTranslationTest, ::testing::ValuesIn(complete_language_codes()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

} // namespace
