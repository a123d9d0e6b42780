/*
 * Drives the controller with key, window and menu events and reads the titles the menus then show.
 * A menu has two titles: the stored one with its "&" marker and the visible one, which carries the
 * marker only while Alt is down or a menu is open. Hiding after a release or a closing menu waits
 * one turn of the event loop, so those tests poll with wait_for, while the other changes are
 * checked at once. The last test covers how the markers are chosen.
 */
#include "ui/widgets/MenuMnemonicController.hpp"
#include "ui/widgets/GeneratedMnemonics.hpp"

#include "WaitFor.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <memory>

using tessary::test::wait_for;

namespace {

TEST(MenuMnemonicMarkers, StripTheMarkersAndTranslatedSuffixes)
{
    struct Case {
        const char* title;
        const char* stripped;
    };
    // A single "&" is dropped and a pair becomes one literal "&", so "&&&" leaves "&". A bracket
    // goes as a whole, with the space before it, only if it holds a marked letter: "(Tools)" and
    // "(&&)" keep theirs. Dots after the bracket stay.
    const Case cases[] = {
        {"&File", "File"},
        {"File (&F)", "File"},
        {"(&F)", ""},
        {"  (&F)", ""},
        {"Tools(&T)", "Tools"},
        {"Tools(&T)\u2026", "Tools\u2026"},
        {"Tools (&T)...", "Tools..."},
        {"(Tools)\u2026", "(Tools)\u2026"},
        {"A&", "A"},
        {"&&&", "&"},
        {"(&&)", "(&)"},
        {"Save && Quit", "Save & Quit"},
        {"Interface &language", "Interface language"},
        {"\u200B&Help", "\u200BHelp"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MenuMnemonicController::strip_mnemonic_markers(QString::fromUtf8(c.title)), QString::fromUtf8(c.stripped))
            << c.title;
    }
}

class MenuMnemonicControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QMainWindow>();
        file = window->menuBar()->addMenu(QString());
        file->addAction(QStringLiteral("Quit"));
        edit = window->menuBar()->addMenu(QString());
        edit->addAction(QStringLiteral("Copy"));
        // An entry without a menu, which must not turn up among the top-level menus.
        window->menuBar()->addAction(QStringLiteral("No menu"));
        // The titles are stored before the controller is made, so it finds them when it starts.
        MenuMnemonicController::set_mnemonic_title(file, QStringLiteral("&File"));
        MenuMnemonicController::set_mnemonic_title(edit, QStringLiteral("&Edit"));
        controller = std::make_unique<MenuMnemonicController>(window->menuBar(), window.get());
        window->show();
    }
    void TearDown() override
    {
        // Has to go first: the window is the controller's parent and would delete it, leaving this
        // pointer to delete it again.
        controller.reset();
        window.reset();
    }

    void key(QEvent::Type type, bool auto_repeat = false)
    {
        // A press carries the Alt modifier and a release does not. sendEvent() delivers at once,
        // so the tests can check titles right after.
        QKeyEvent event(type, Qt::Key_Alt, type == QEvent::KeyPress ? Qt::AltModifier : Qt::NoModifier, QString(),
                        auto_repeat);
        QApplication::sendEvent(window.get(), &event);
    }

    std::unique_ptr<QMainWindow> window;
    // The menu bar owns both menus, so these pointers are valid only while the window lives.
    QMenu* file = nullptr;
    QMenu* edit = nullptr;
    std::unique_ptr<MenuMnemonicController> controller;
};

TEST_F(MenuMnemonicControllerTest, AltShowsTheMarkersUntilItIsReleased)
{
    EXPECT_EQ(file->title(), "File");
    EXPECT_EQ(controller->top_level_menus(), (QList<QMenu*>{file, edit}));

    key(QEvent::KeyPress);
    EXPECT_EQ(file->title(), "&File");
    EXPECT_EQ(edit->title(), "&Edit");

    // Auto-repeated presses and releases change nothing.
    key(QEvent::KeyRelease, true);
    // Gives a hide that was wrongly queued the chance to run before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(file->title(), "&File");
    key(QEvent::KeyPress, true);
    EXPECT_EQ(file->title(), "&File");

    // The release hides them one loop turn later, not at once.
    key(QEvent::KeyRelease);
    EXPECT_EQ(file->title(), "&File");
    EXPECT_TRUE(wait_for([this] { return file->title() == "File"; }));
    // Hiding changes only the visible title; the stored one is still there for the next press.
    EXPECT_EQ(MenuMnemonicController::mnemonic_title(file), "&File");
}

TEST_F(MenuMnemonicControllerTest, DeactivationHidesAtOnce)
{
    key(QEvent::KeyPress);
    ASSERT_EQ(file->title(), "&File");
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(window.get(), &deactivate);
    // No event loop turn in between, unlike after a key release.
    EXPECT_EQ(file->title(), "File");
}

TEST_F(MenuMnemonicControllerTest, AnOpenMenuShowsTheMarkersUntilItCloses)
{
    // popup() returns at once, where exec() would block the test until the menu closed.
    file->popup(window->mapToGlobal(QPoint(0, 20)));
    ASSERT_TRUE(wait_for([this] { return file->isVisible(); }));
    EXPECT_EQ(file->title(), "&File") << "opening a menu shows them";
    EXPECT_EQ(edit->title(), "&Edit");
    file->hide();
    EXPECT_EQ(file->title(), "&File") << "hidden one loop turn later";
    EXPECT_TRUE(wait_for([this] { return file->title() == "File"; }));
}

TEST_F(MenuMnemonicControllerTest, ReleasingAltWhileAMenuIsOpenKeepsTheMarkers)
{
    key(QEvent::KeyPress);
    file->popup(window->mapToGlobal(QPoint(0, 20)));
    ASSERT_TRUE(wait_for([this] { return file->isVisible(); }));
    key(QEvent::KeyRelease);
    // Several turns, as the release queues its hide for later and one that went ahead would
    // otherwise be missed.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(file->title(), "&File");
    file->hide();
}

TEST_F(MenuMnemonicControllerTest, ANewTitleShowsStrippedUntilTheNextRefresh)
{
    controller->set_mnemonics_visible(true);
    // Stores the new title but shows it stripped even while markers are visible, so a caller that
    // renames menus has to refresh them.
    MenuMnemonicController::set_mnemonic_title(file, QStringLiteral("&Datei"));
    EXPECT_EQ(file->title(), "Datei");
    controller->refresh_titles();
    EXPECT_EQ(file->title(), "&Datei");
}

} // namespace

// A name with cased letters takes one of its own letters as its key; when
// every one of them is taken it has none, never a letter added in brackets,
// which only a name written without cased letters gets.
TEST(GeneratedMnemonicsTest, ALatinNameNeverGetsALetterAddedInBrackets)
{
    QMenu menu;
    // Case does not count: "Tat" takes T and "Tata" takes a, which leaves "Ta" and "At" nothing,
    // while "Tatar" still has r. The names without cased letters get the first free letters of the
    // alphabet: A is taken, so B and then C.
    const QStringList names{"Tat", "Tata", "Ta", "At", "Tatar", "한국어", "简体中文"};
    for (const QString& name : names) menu.addAction(name);
    GeneratedMnemonics::assign(&menu);
    QStringList texts;
    for (const QAction* action : menu.actions()) texts << action->text();
    EXPECT_EQ(texts, (QStringList{"&Tat", "T&ata", "Ta", "At", "Tata&r", "한국어(&B)", "简体中文(&C)"}));
}
