// The program walked by keyboard alone on a real X display, as a screen
// reader hears it: after each key, the last control or item that took the
// focus is the one the keyboard is on, named for what it is.
#include "IsolatedTest.hpp"
#include "RealDisplayProgramTest.hpp"
#include "RealDisplay.hpp"
#include "ScriptedModelEndpoint.hpp"

#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "store/DatabaseManager.hpp"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace tessary::test;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class ReviewKeyboardRealDisplayTest : public RealDisplayProgramTest {
protected:
    void SetUp() override
    {
        RealDisplayProgramTest::SetUp();
        folder = env().make_dir("inbox");
        Settings settings;
        settings.load();
        {
            DatabaseManager database(settings.get_config_dir());
            const DatabaseManager::ResolvedCategory resolved = database.resolve_category("Finance", "Taxes");
            for (const char* name : {"invoice.txt", "letter.txt", "scan.txt"}) {
                std::ofstream(folder / name) << name;
                database.insert_or_update_file_with_categorization(name, "F", Utils::path_to_utf8(folder), resolved,
                                                                   false, std::string(), false, false);
            }
        }
        endpoint.sort_with(settings, folder);
        ASSERT_TRUE(settings.save());
    }

    // The program on the display with a listening screen reader, its main
    // window active.
    void start(RealDisplay& display, QProcess& program)
    {
        ASSERT_TRUE(display.ready()) << display.error();
        ASSERT_TRUE(display.start_screen_reader()) << display.error();
        program.setStandardOutputFile(QString::fromStdString((env().root() / "program.log").string()));
        display.start(program, QStringLiteral(TESSARY_EXECUTABLE), {});
        const auto window = display.wait_for_window(QStringLiteral("^Tessary$"), 30s);
        ASSERT_TRUE(window.has_value()) << "no main window";
        main_window = *window;
        display.activate(main_window);
    }

    static QStringList focus_heard(RealDisplay& display)
    {
        return display.screen_reader_heard().split(QLatin1Char('\n'), Qt::SkipEmptyParts).filter(QRegularExpression("^FOCUS "));
    }

    // What a screen reader says: the focus moves and the alerts, in order.
    static QStringList said(RealDisplay& display)
    {
        return display.screen_reader_heard()
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            .filter(QRegularExpression("^(FOCUS|ALERT) "));
    }

    // Presses the keys and waits until something said since matches the
    // pattern; everything said since the keys.
    static QStringList say_after(RealDisplay& display, const QString& keys, const QRegularExpression& until)
    {
        const qsizetype before = said(display).size();
        display.key(keys);
        QStringList since;
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (std::chrono::steady_clock::now() < deadline) {
            since = said(display).mid(before);
            if (!since.filter(until).isEmpty()) break;
            std::this_thread::sleep_for(20ms);
        }
        return since;
    }

    // Tab until the control heard matches (as hear() matches); each Tab
    // waits for its own focus event only.
    static bool tab_to(RealDisplay& display, const QString& expected, int most = 40)
    {
        for (int tab = 0; tab < most; ++tab) {
            const qsizetype before = focus_heard(display).size();
            display.key(QStringLiteral("Tab"));
            const auto deadline = std::chrono::steady_clock::now() + 5s;
            while (focus_heard(display).size() == before && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(20ms);
            }
            const QStringList heard = focus_heard(display);
            if (!heard.isEmpty() && heard.last() == QStringLiteral("FOCUS ") + expected) return true;
        }
        return false;
    }

    // Until the folder holds that many files (the rest moved out).
    bool wait_for_files_in_folder(std::size_t expected)
    {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (std::chrono::steady_clock::now() < deadline) {
            std::size_t count = 0;
            for (const auto& entry : fs::directory_iterator(folder)) count += entry.is_regular_file() ? 1 : 0;
            if (count == expected) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    // Presses the keys (or types the text after "type:"), then waits until
    // what took the focus last matches what is expected to be heard ("role:
    // name", a trailing * matching any rest of the name; nothing when no
    // focus change is expected; no keys: what was heard last so far). What
    // was heard instead, when it never did.
    static std::optional<std::string> hear(RealDisplay& display, const QString& keys, const QString& expected)
    {
        const qsizetype before = keys.isEmpty() ? 0 : focus_heard(display).size();
        if (keys.isEmpty()) {
        } else if (keys.startsWith(QLatin1String("type:"))) {
            display.run(QStringLiteral("xdotool"),
                        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), keys.mid(5)});
        } else {
            display.key(keys);
        }
        if (expected.isEmpty()) return std::nullopt;
        const auto matches = [&expected](const QString& line) {
            const QString heard = line.mid(6);
            return expected.endsWith(QLatin1Char('*')) ? heard.startsWith(expected.chopped(1)) : heard == expected;
        };
        QStringList since;
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < deadline) {
            since = focus_heard(display).mid(before);
            if (!since.isEmpty() && matches(since.last())) return std::nullopt;
        }
        return keys.toStdString() + ": expected " + expected.toStdString() + ", heard [" +
               since.join(QStringLiteral(" | ")).toStdString() + "]";
    }

    static void walk(RealDisplay& display, const std::vector<std::pair<QString, QString>>& steps)
    {
        for (const auto& [keys, expected] : steps) {
            const auto missed = hear(display, keys, expected);
            ASSERT_FALSE(missed.has_value()) << *missed;
        }
    }

    // Steps that open a window; tried again while the window is not there
    // (a mnemonic pressed while the program is busy can be lost).
    static bool open_by_keys(RealDisplay& display, const std::vector<std::pair<QString, QString>>& steps,
                             const QString& title)
    {
        const QString pattern = QLatin1Char('^') + QRegularExpression::escape(title);
        for (int attempt = 0; attempt < 4; ++attempt) {
            if (display.wait_for_window(pattern, 1s)) return true;
            for (const auto& [keys, expected] : steps) {
                if (hear(display, keys, expected)) break;
            }
            if (display.wait_for_window(pattern, 10s)) return true;
        }
        return false;
    }

    // The walk is over: the program's end is no part of it.
    static void quit(RealDisplay&, QProcess& program)
    {
        program.kill();
        program.waitForFinished(3000);
    }

    // The review of the three files, opened from the main window.
    bool open_review(RealDisplay& display)
    {
        for (int attempt = 0; attempt < 10; ++attempt) {
            if (!display.click_button(QStringLiteral("Tessary"), QStringLiteral("Analyze folder"))) return false;
            if (const auto review = display.wait_for_window(QStringLiteral("^Review and Confirm"), 6s)) {
                display.activate(*review);
                // Its controls take input once its rows are loaded.
                return display.widgets()
                    .wait_for(QStringLiteral("Review and Confirm"), QStringLiteral("push button"),
                              QStringLiteral("Apply changes"))
                    .has_value();
            }
        }
        return false;
    }

    ScriptedModelEndpoint endpoint{"Finance : Taxes"};
    fs::path folder;
    unsigned long main_window = 0;
};

// The review's in-place editor: F2 on a category cell, typing, Escape,
// Return and Tab; after each editor the cell it edited is heard again, and
// Tab out of the table and back lands on that cell.
TEST_F(ReviewKeyboardRealDisplayTest, TheReviewEditorHandsTheFocusBackToItsCell)
{
    RealDisplay display;
    QProcess program;
    ASSERT_NO_FATAL_FAILURE(start(display, program));
    ASSERT_TRUE(open_review(display)) << "no review after Analyze";
    walk(display, {{"Right", "table cell: *"},
                   {"Right", "table cell: Document"},
                   {"Right", "table cell: Finance"},
                   {"F2", "text: Category"},
                   {"ctrl+a", ""},
                   {"type:Travel", ""},
                   {"Escape", "table cell: Finance"},
                   {"F2", "text: Category"},
                   {"ctrl+a", ""},
                   {"type:Travel", ""},
                   {"Return", "table cell: Travel"},
                   {"F2", "text: Category"},
                   {"Tab", "text: Subcategory"},
                   {"Escape", "table cell: Taxes"},
                   {"Tab", "push button: Preview"},
                   {"shift+Tab", "table cell: Taxes"}});
    display.capture(pictures / "review.png");
    quit(display, program);
}

// The dry-run preview by keyboard: it opens on Close, Tab goes into its
// list on a move and back to Close, Escape returns to the review.
TEST_F(ReviewKeyboardRealDisplayTest, TheDryRunPreviewIsWalkedByKeyboard)
{
    RealDisplay display;
    QProcess program;
    ASSERT_NO_FATAL_FAILURE(start(display, program));
    ASSERT_TRUE(open_review(display)) << "no review after Analyze";
    walk(display, {{"alt+d", "check box: Dry run (preview only, do not move files)"}});
    ASSERT_TRUE(open_by_keys(display, {{"alt+n", ""}}, QStringLiteral("Dry run preview")))
        << focus_heard(display).join(QStringLiteral(" | ")).toStdString();
    walk(display, {{"", "push button: Close"},
                   {"Tab", "table cell: " + QString::fromStdString(Utils::path_to_utf8(folder)) + "/*"},
                   {"Right", "table cell: Moves to"},
                   {"Right", "table cell: Finance/Taxes/*"},
                   {"Tab", "push button: Close"},
                   {"shift+Tab", "table cell: Finance/Taxes/*"},
                   {"Escape", "check box: Dry run (preview only, do not move files)"}});
    display.capture(pictures / "dry-run.png");
    quit(display, program);
}

// An open combo box's list is named after its combo box, and the item the
// keyboard is on is heard after it.
TEST_F(ReviewKeyboardRealDisplayTest, AnOpenComboListIsNamedAfterItsBox)
{
    RealDisplay display;
    QProcess program;
    ASSERT_NO_FATAL_FAILURE(start(display, program));
    bool on_combo = false;
    for (int tab = 0; tab < 20 && !on_combo; ++tab) {
        const qsizetype before = focus_heard(display).size();
        display.key(QStringLiteral("Tab"));
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (focus_heard(display).size() == before && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(20ms);
        }
        const QStringList heard = focus_heard(display);
        on_combo = !heard.isEmpty() && heard.last() == QLatin1String("FOCUS combo box: Sorting mode");
    }
    ASSERT_TRUE(on_combo) << focus_heard(display).join(QStringLiteral(" | ")).toStdString();
    walk(display, {{"alt+Down", "list item: *"}});
    // The list and its item come as two events, in either order.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!focus_heard(display).contains(QStringLiteral("FOCUS list: Sorting mode")) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_TRUE(focus_heard(display).contains(QStringLiteral("FOCUS list: Sorting mode")))
        << focus_heard(display).join(QStringLiteral(" | ")).toStdString();
    walk(display, {{"Escape", "combo box: Sorting mode"}});
    quit(display, program);
}

// Manage plugins: after a switch of tabs, the tab list is named after the
// tab it now shows.
TEST_F(ReviewKeyboardRealDisplayTest, ThePluginTabListSaysTheTabItShows)
{
    RealDisplay display;
    QProcess program;
    ASSERT_NO_FATAL_FAILURE(start(display, program));
    ASSERT_TRUE(open_by_keys(display, {{"alt+p", "menu item: Manage plugins"}, {"Return", ""}},
                             QStringLiteral("Manage plugins")))
        << focus_heard(display).join(QStringLiteral(" | ")).toStdString();
    walk(display, {{"ctrl+Tab", "page tab: Storage plugins"},
                   {"Tab", "*"},
                   {"shift+Tab", "page tab list: Storage plugins"},
                   {"ctrl+Tab", "page tab: Folder structure plugins"},
                   {"Tab", "*"},
                   {"shift+Tab", "page tab list: Folder structure plugins"},
                   {"Escape", ""}});
    quit(display, program);
}

// Apply and Undo say what they did once each, by the summary taking the
// focus, whether the button was pressed with Space or its mnemonic; the
// focus does not run through the buttons the batch disables, and Tab goes
// on from the summary.
TEST_F(ReviewKeyboardRealDisplayTest, ApplyAndUndoSayTheirOutcomeOnce)
{
    RealDisplay display;
    QProcess program;
    ASSERT_NO_FATAL_FAILURE(start(display, program));
    ASSERT_TRUE(open_review(display)) << "no review after Analyze";
    ASSERT_TRUE(tab_to(display, QStringLiteral("push button: Apply changes")))
        << focus_heard(display).join(QStringLiteral(" | ")).toStdString();

    const QRegularExpression moved(QStringLiteral("^FOCUS label: Moved or renamed: 3 .*Skipped: 0 .*Failed: 0$"));
    const QRegularExpression undone(QStringLiteral("^FOCUS label: Undone: 3 change\\(s\\) taken back\\.$"));
    struct Step {
        const char* keys;
        const QRegularExpression& outcome;
        std::size_t files_left;
        // Tab on from the summary afterwards; without it the next step's
        // keys are pressed while the summary of this one has the focus,
        // and its own outcome must still be said.
        bool tab_after;
    };
    QStringList all;
    for (const Step& step : {Step{"space", moved, 0, true}, Step{"alt+u", undone, 3, true},
                             Step{"alt+n", moved, 0, false}, Step{"alt+u", undone, 3, false},
                             Step{"alt+n", moved, 0, true}}) {
        const QStringList since = say_after(display, QString::fromLatin1(step.keys), step.outcome);
        ASSERT_TRUE(wait_for_files_in_folder(step.files_left)) << step.keys;
        // The summary is the one thing said; the next Tab leaves it.
        const QStringList then =
            step.tab_after ? since + say_after(display, QStringLiteral("Tab"), QRegularExpression("^FOCUS ")) : since;
        all << QStringLiteral("-- ") + QString::fromLatin1(step.keys) << then;
        ASSERT_EQ(then.size(), step.tab_after ? 2 : 1)
            << step.keys << ": " << then.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(step.outcome.match(then.first()).hasMatch()) << then.first().toStdString();
        if (step.tab_after) {
            EXPECT_FALSE(then.last().contains(QStringLiteral("label:"))) << then.last().toStdString();
        }
    }
    fs::create_directories(pictures);
    std::ofstream(pictures / "heard.txt") << all.join(QLatin1Char('\n')).toStdString() << '\n';
    quit(display, program);
}

// The whole job by keys alone, on the three screens a keyboard user met it
// on (the last at scale 2): Tab to "Analyze folder" and Space, the review
// opens on its table, Tab to Apply and Space, Tab on from the summary, then
// Alt+U for Undo and Escape to close. Every outcome is heard once, and what a screen reader
// heard is kept beside the pictures.
TEST_F(ReviewKeyboardRealDisplayTest, TheWholeJobIsDoneByKeysOnEveryScreen)
{
    struct Screen {
        int width;
        int height;
        const char* scale;
    };
    for (const Screen screen : {Screen{1024, 768, "1"}, Screen{1366, 768, "1"}, Screen{1920, 1080, "2"}}) {
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height) + "@" + screen.scale;
        SCOPED_TRACE(size);
        env().set("QT_SCALE_FACTOR", screen.scale);
        for (const char* name : {"invoice.txt", "letter.txt", "scan.txt"}) {
            if (!fs::exists(folder / name)) {
                for (const auto& entry : fs::recursive_directory_iterator(folder)) {
                    if (entry.path().filename() == name) {
                        fs::rename(entry.path(), folder / name);
                        break;
                    }
                }
            }
        }
        RealDisplay display(screen.width, screen.height);
        QProcess program;
        ASSERT_NO_FATAL_FAILURE(start(display, program));
        ASSERT_TRUE(tab_to(display, QStringLiteral("push button: Analyze folder")))
            << focus_heard(display).join(QStringLiteral(" | ")).toStdString();
        const QStringList opened =
            say_after(display, QStringLiteral("space"), QRegularExpression(QStringLiteral("^FOCUS table cell: ")));
        ASSERT_FALSE(opened.filter(QRegularExpression(QStringLiteral("^FOCUS table cell: "))).isEmpty())
            << opened.join(QStringLiteral(" | ")).toStdString();
        ASSERT_TRUE(tab_to(display, QStringLiteral("push button: Apply changes")))
            << focus_heard(display).join(QStringLiteral(" | ")).toStdString();
        const QStringList applied = say_after(display, QStringLiteral("space"), QRegularExpression("^FOCUS label: Moved"));
        ASSERT_TRUE(wait_for_files_in_folder(0));
        // On from the summary, as a user does once it is read.
        say_after(display, QStringLiteral("Tab"), QRegularExpression("^FOCUS "));
        const QStringList undone = say_after(display, QStringLiteral("alt+u"), QRegularExpression("^FOCUS label: Undone"));
        ASSERT_TRUE(wait_for_files_in_folder(3));
        display.capture(pictures / (size + ".png"));
        const QStringList closed = say_after(display, QStringLiteral("Escape"), QRegularExpression("^FOCUS "));
        EXPECT_EQ(applied.filter(QRegularExpression("^FOCUS ")).size(), 1) << applied.join(" | ").toStdString();
        EXPECT_EQ(undone.filter(QRegularExpression("^FOCUS ")).size(), 1) << undone.join(" | ").toStdString();
        EXPECT_TRUE(display.wait_for_no_window(QStringLiteral("^Review and Confirm")));
        fs::create_directories(pictures);
        std::ofstream(pictures / (size + ".txt")) << said(display).join(QLatin1Char('\n')).toStdString() << '\n';
        quit(display, program);
    }
}

// Stop in the progress window ends the run, and "Analysis cancelled" is
// said as an alert, once.
TEST_F(ReviewKeyboardRealDisplayTest, ACancelledRunIsSaid)
{
    std::ofstream(folder / "unsorted.txt") << "not in the cache";
    endpoint.hold_until_released();
    RealDisplay display;
    QProcess program;
    ASSERT_NO_FATAL_FAILURE(start(display, program));
    ASSERT_TRUE(display.click_button(QStringLiteral("Tessary"), QStringLiteral("Analyze folder")));
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (endpoint.started_requests() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_GE(endpoint.started_requests(), 1u);
    ASSERT_TRUE(display.widgets().wait_for(QStringLiteral("Analyzing"), QStringLiteral("push button"),
                                           QStringLiteral("Stop Analysis")));
    const QStringList since = say_after(display, QStringLiteral("alt+s"), QRegularExpression("^ALERT "));
    endpoint.release_answers();
    EXPECT_EQ(since.filter(QRegularExpression("^ALERT ")), QStringList{QStringLiteral("ALERT Analysis cancelled")})
        << since.join(QStringLiteral(" | ")).toStdString();
    quit(display, program);
}

} // namespace
