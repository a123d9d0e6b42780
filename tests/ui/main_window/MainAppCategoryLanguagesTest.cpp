/*
 * Opens real MainApp windows and checks how the category-language menu follows the chosen
 * LLMChoice, the interface language and the user's picks. The tests change the window's own
 * settings and then either call refresh_category_language_menu directly or let the event loop run
 * a refresh that a pick or a language change has queued. The helpers reduce menu entries to plain
 * names and mnemonic letters, so that order, grouping and keyboard access can be compared as text.
 * Checks made after a pick therefore depend on processEvents or wait_for having run first.
 */
#include "MainAppTestSupport.hpp"

#include "CapturedLog.hpp"
#include "WaitFor.hpp"
#include "ui/main_window/CategorizationProgressDialog.hpp"
#include "ui/main_window/CategoryLanguageMenuLayout.hpp"
#include "ui/widgets/MenuMnemonicController.hpp"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

using namespace tessary::test;

namespace {

// Indexes by the enum's numeric value, so the array must hold the actions in enum order. It also
// finds actions that the current model hides, which the visibility checks rely on.
QAction* action_of(MainApp& w, CategoryLanguage language)
{
    return w.category_language_actions[static_cast<std::size_t>(language)];
}

// An entry's name without its mnemonic.
QString name_of(const QAction* action) { return MenuMnemonicController::strip_mnemonic_markers(action->text()); }

// Keeps the order of the actions, so comparing the result also checks the order of the menu.
QStringList texts_of(const QList<QAction*>& actions)
{
    QStringList texts;
    for (QAction* action : actions) texts << name_of(action);
    return texts;
}

// Compares neighbours only, which is enough for a whole list. Equal neighbours pass, and so does a
// list of none or one.
bool sorted_by_locale(const QStringList& texts)
{
    for (qsizetype i = 1; i < texts.size(); ++i) {
        if (QString::localeAwareCompare(texts[i - 1].trimmed(), texts[i].trimmed()) > 0) return false;
    }
    return true;
}

// The character after the single "&" of an entry's text, lower-cased; a
// null character when it has none.
QChar mnemonic_of(const QString& text)
{
    // Stops one short of the end, so text[i + 1] always exists and a trailing "&" counts as no
    // mnemonic.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return text[i + 1].toLower();
        // Steps over the second half of an escaped "&&". In "A && &B" the pair is skipped and the
        // result is "b"; without this step the second "&" would be taken as a marker and give the
        // space after it.
        ++i;
    }
    return {};
}

// Counts the letter-range menus a refresh adds.
class SubmenuCounter : public QObject {
public:
    int added = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Sent while the child is being made, before it is a QMenu.
        if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child()->isWidgetType()) {
            // A qobject_cast to QMenu would still fail at this point, but the widget flag is
            // already set. Child objects that are not widgets, such as actions, are left out of
            // the count.
            ++added;
        }
        // False passes the event on, so the watched menu behaves as usual.
        return false;
    }
};

class MainAppCategoryLanguagesTest : public MainAppTest {
protected:
    void SetUp() override
    {
        MainAppTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // Sets the choice before opening and again in the window's own settings, then refreshes, so
    // the menu matches the choice by the time the window is returned.
    MainApp& open_with(LLMChoice choice)
    {
        settings->set_llm_choice(choice);
        MainApp& w = open();
        w.settings.set_llm_choice(choice);
        w.refresh_category_language_menu();
        return w;
    }
};

TEST_F(MainAppCategoryLanguagesTest, TheMenuShowsWhatTheModelWritesFlatOrInLetterRanges)
{
    MainApp& w = open_with(LLMChoice::Local_3b_legacy);
    EXPECT_EQ(texts_of(w.category_language_menu->actions()), QStringList{"English"});
    EXPECT_TRUE(w.category_language_group_menus.empty());
    // The German action still exists although the menu no longer lists it.
    EXPECT_FALSE(action_of(w, CategoryLanguage::German)->isVisible());

    w.settings.set_llm_choice(LLMChoice::Local_7b);
    w.refresh_category_language_menu();
    const QStringList nine = texts_of(w.category_language_menu->actions());
    EXPECT_EQ(nine.size(), 9);
    EXPECT_TRUE(sorted_by_locale(nine)) << nine.join(", ").toStdString();
    // The flat list has its letters too, one of its own for each name.
    std::set<QChar> letters;
    for (QAction* entry : w.category_language_menu->actions()) {
        // A letter used twice makes the insert fail. One entry with no letter would still pass
        // here as a null character, hence the count after the loop.
        EXPECT_TRUE(letters.insert(mnemonic_of(entry->text())).second) << entry->text().toStdString();
    }
    EXPECT_EQ(letters.count(QChar()), 0u);
    EXPECT_TRUE(action_of(w, CategoryLanguage::German)->isVisible());
    EXPECT_TRUE(action_of(w, CategoryLanguage::German)->isEnabled());
    EXPECT_FALSE(action_of(w, CategoryLanguage::Japanese)->isVisible());

    w.settings.set_llm_choice(LLMChoice::Local_4b_Gemma);
    w.refresh_category_language_menu();
    QStringList titles;
    for (QAction* entry : w.category_language_menu->actions()) {
        ASSERT_NE(entry->menu(), nullptr) << entry->text().toStdString();
        titles << name_of(entry);
    }
    EXPECT_EQ(titles, (QStringList{"A-C", "D-F", "G-I", "J-L", "M-O", "P-R", "S-T", "U-Z"}));
    ASSERT_EQ(w.category_language_group_menus.size(), 8u);
    // Shared by all the ranges, so a language listed in two of them fails the insert.
    std::set<QAction*> seen;
    QStringList all;
    for (QMenu* group : w.category_language_group_menus) {
        const QStringList texts = texts_of(group->actions());
        EXPECT_TRUE(sorted_by_locale(texts)) << name_of(group->menuAction()).toStdString();
        for (QAction* action : group->actions()) {
            EXPECT_TRUE(seen.insert(action).second) << action->text().toStdString();
            // The label worked out from the name must be the title of the menu holding it:
            // "German" belongs under "G-I".
            EXPECT_EQ(CategoryLanguageMenuLayout::group_label(name_of(action).trimmed()), name_of(group->menuAction()));
        }
        all << texts;
    }
    EXPECT_EQ(seen.size(), 96u);
    // The ranges were joined in menu order, so this also checks the step from the last name of one
    // range to the first of the next.
    EXPECT_TRUE(sorted_by_locale(all));
}

TEST_F(MainAppCategoryLanguagesTest, AnUnsupportedLanguageIsResetToEnglishOnce)
{
    CapturedLog log;
    MainApp& w = open_with(LLMChoice::Local_4b_Gemma);
    action_of(w, CategoryLanguage::German)->trigger();
    // The pick leaves a refresh queued; let it run before the model changes.
    QCoreApplication::processEvents();
    EXPECT_EQ(w.settings.get_category_language(), CategoryLanguage::German);
    EXPECT_TRUE(action_of(w, CategoryLanguage::German)->isChecked());

    w.settings.set_llm_choice(LLMChoice::Local_3b_legacy);
    w.refresh_category_language_menu();
    // A second pass over the menu must find English already set and not log the reset again.
    w.retranslate_ui();
    EXPECT_EQ(log.count("Resetting unsupported category language 'German' for LLM choice #5."), 1u);
    EXPECT_EQ(w.settings.get_category_language(), CategoryLanguage::English);
    EXPECT_TRUE(action_of(w, CategoryLanguage::English)->isChecked());
    EXPECT_FALSE(action_of(w, CategoryLanguage::German)->isChecked());

    // From English nothing is logged.
    log.clear();
    w.settings.set_llm_choice(LLMChoice::Local_4b_Gemma);
    w.refresh_category_language_menu();
    w.settings.set_llm_choice(LLMChoice::Local_7b_Gemma);
    w.refresh_category_language_menu();
    EXPECT_FALSE(log.contains("Resetting"));
}

TEST_F(MainAppCategoryLanguagesTest, PicksBeforeTheLoopTurnsRebuildTheMenuOnce)
{
    MainApp& w = open_with(LLMChoice::Local_4b_Gemma);
    SubmenuCounter counter;
    // Installed after open_with, so the ranges built on opening are not counted.
    w.category_language_menu->installEventFilter(&counter);
    for (CategoryLanguage language : {CategoryLanguage::French, CategoryLanguage::Danish, CategoryLanguage::Italian}) {
        action_of(w, language)->trigger();
    }
    EXPECT_EQ(counter.added, 0) << "nothing is rebuilt while an action triggers";
    EXPECT_TRUE(w.category_language_refresh_pending);
    QCoreApplication::processEvents();
    // The second turn would expose a further refresh queued by the first. Three picks with a
    // refresh each would add 24 menus, not 8.
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.added, 8) << "one refresh";
    EXPECT_FALSE(w.category_language_refresh_pending);
    EXPECT_EQ(w.settings.get_category_language(), CategoryLanguage::Italian);
    EXPECT_TRUE(action_of(w, CategoryLanguage::Italian)->isChecked());
    w.category_language_menu->removeEventFilter(&counter);
}

TEST_F(MainAppCategoryLanguagesTest, AnotherInterfaceLanguageRetranslatesNamesDialogsAndTheOrder)
{
    MainApp& w = open_with(LLMChoice::Local_7b);
    w.progress_dialog = std::make_unique<CategorizationProgressDialog>(&w, &w, false);
    w.progress_dialog->show();
    const QString english_first = name_of(w.category_language_menu->actions().first());
    EXPECT_EQ(english_first, "Danish");

    w.on_language_selected(Language::German);
    EXPECT_EQ(w.settings.get_language(), Language::German);
    EXPECT_TRUE(w.german_action->isChecked());
    // Over the German catalogue, a test translator of a few texts.
    FixedTranslator translator({{{"UiTranslator", "Sort files"}, "Dateien sortieren (Test)"},
                                {{"UiTranslator", "&Swedish"}, "&Aaa Svenska"},
                                {{"CategorizationProgressDialog", "Analyzing Files"}, "Dateien werden analysiert"}});
    // Qt asks the newest translator first, so these three texts win and the others fall through to
    // the German catalogue. Language-change events are posted to the windows, so the loop must
    // turn before the texts are checked.
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    const QString analyze = QCoreApplication::translate("UiTranslator", "Analyze folder");
    EXPECT_NE(analyze, "Analyze folder") << "the German catalogue is loaded";
    EXPECT_EQ(w.analyze_button->accessibleName(), MainApp::accessible_name_text(analyze));
    EXPECT_EQ(w.categorize_files_checkbox->accessibleName(), "Dateien sortieren (Test)");
    EXPECT_EQ(w.progress_dialog->windowTitle(), "Dateien werden analysiert");
    const QStringList order = texts_of(w.category_language_menu->actions());
    ASSERT_EQ(order.size(), 9);
    // Swedish moves to the front only if sorting uses the translated name rather than the English
    // one.
    EXPECT_EQ(order.first(), "Aaa Svenska");
    EXPECT_TRUE(sorted_by_locale(order)) << order.join(", ").toStdString();

    // Removed before the switch back, so that its texts cannot stand in for the English ones.
    QCoreApplication::removeTranslator(&translator);
    w.on_language_selected(Language::English);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.categorize_files_checkbox->accessibleName(), "Sort files");
    EXPECT_EQ(name_of(w.category_language_menu->actions().first()), "Danish");
    w.progress_dialog.reset();
}

// Alt with the Settings menu's letter, then the category-language menu's,
// then the letter range's and the language's own pick the language.
TEST_F(MainAppCategoryLanguagesTest, TheKeyboardPicksALanguageThroughTheLettersOfEachMenu)
{
    // A failed ASSERT leaves only this lambda, not the test; the wait for the next menu then fails
    // and ends it. The letter must fit Latin-1, as keyClick takes a char.
    const auto type = [](QWidget* target, const QString& text) {
        const QChar letter = mnemonic_of(text);
        ASSERT_FALSE(letter.isNull()) << text.toStdString();
        QTest::keyClick(target, letter.toLatin1());
    };
    // The first and last range, and names whose initials earlier entries took.
    for (const CategoryLanguage language :
         {CategoryLanguage::Afrikaans, CategoryLanguage::German, CategoryLanguage::Portuguese, CategoryLanguage::Zulu}) {
        MainApp& w = open_with(LLMChoice::Local_4b_Gemma);
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QAction* action = action_of(w, language);
        // Looked up anew on each round, because a refresh builds new range menus.
        QMenu* range = nullptr;
        for (QMenu* group : w.category_language_group_menus) {
            if (group->actions().contains(action)) range = group;
        }
        ASSERT_NE(range, nullptr) << name_of(action).toStdString();

        const QChar settings_letter = mnemonic_of(MenuMnemonicController::mnemonic_title(w.settings_menu));
        ASSERT_FALSE(settings_letter.isNull());
        QTest::keyClick(&w, settings_letter.toLatin1(), Qt::AltModifier);
        // Each menu must be showing before the next key is sent to it. Alt is needed only for the
        // menu bar; inside an open menu the bare letter picks the entry.
        ASSERT_TRUE(wait_for([&w] { return w.settings_menu->isVisible(); }));
        type(w.settings_menu, w.category_language_menu->menuAction()->text());
        ASSERT_TRUE(wait_for([&w] { return w.category_language_menu->isVisible(); }));
        type(w.category_language_menu, range->menuAction()->text());
        ASSERT_TRUE(wait_for([range] { return range->isVisible(); }));
        type(range, action->text());
        EXPECT_TRUE(wait_for([&w, language] { return w.settings.get_category_language() == language; }))
            << name_of(action).toStdString();
        // Picking a language closes the whole chain of menus, not just the range.
        EXPECT_FALSE(w.settings_menu->isVisible());
    }
}

} // namespace
