// The folder choice of the real program on a real X display, driven with the
// mouse: input meant for a message box that has just closed never changes
// the folder, while a click on a folder row does.
#include "ChildProgram.hpp"
#include "IsolatedTest.hpp"
#include "RealDisplayProgramTest.hpp"
#include "RealDisplay.hpp"
#include "ScriptedModelEndpoint.hpp"

#include "config/Settings.hpp"
#include "config/Utils.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace tessary::test;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class MainAppFoldersRealDisplayTest : public tessary::test::RealDisplayProgramTest {
protected:
    void SetUp() override
    {
        RealDisplayProgramTest::SetUp();

        // An analysed folder with enough subfolders to fill the contents
        // view under the message boxes, the first of them first in the list.
        folder = env().make_dir("data1");
        for (const char* name : {"Archiv", "Projekte alt"}) fs::create_directories(folder / name);
        for (int n = 10; n < 40; ++n) fs::create_directories(folder / ("Ordner " + std::to_string(n)));
        for (const char* name : {"a.txt", "b.txt", "c.txt"}) std::ofstream(folder / name) << name;

        Settings settings;
        settings.load();
        endpoint.sort_with(settings, folder);
        settings.set_show_file_explorer(true);
        ASSERT_TRUE(settings.save());
    }

    // A batch applied through the window as the user does: Analyze with the
    // mouse, "Apply changes" in the review, then Close. The Analyze button
    // keeps the focus, which the undo later disables.
    void apply_batch_in_window(RealDisplay& display)
    {
        std::optional<unsigned long> review;
        // A click that reaches the window before it answers is tried again.
        for (int attempt = 0; attempt < 10 && !review; ++attempt) {
            if (endpoint.started_requests() == 0) {
                ASSERT_TRUE(display.click_button(QStringLiteral("Tessary"), QStringLiteral("Analyze folder")));
            }
            review = display.wait_for_window(QStringLiteral("^Review and Confirm"), 3s);
        }
        ASSERT_TRUE(review.has_value()) << "no review after Analyze";
        display.capture(pictures / "1-review.png");
        ASSERT_TRUE(display.click_button(QStringLiteral("Review and Confirm"), QStringLiteral("Apply changes")));
        ASSERT_TRUE(wait_until([&] { return fs::exists(folder / "Finance" / "Taxes" / "a.txt"); }))
            << "the apply did not move the files";
        // Close, once the batch has ended: until then the review takes no
        // input and the button still reads "Apply changes".
        bool closed = false;
        for (int attempt = 0; attempt < 10 && !closed; ++attempt) {
            ASSERT_TRUE(display.click_button(QStringLiteral("Review and Confirm"), QStringLiteral("Close")));
            if (attempt == 0) display.capture(pictures / "2-applied.png");
            closed = display.wait_for_no_window(QStringLiteral("^Review and Confirm"), 3s);
        }
        ASSERT_TRUE(closed) << "the review did not close";
    }

    // The first folder row of the contents view, once the folder is listed.
    static std::optional<AccessibleTree::Widget> first_folder_row(RealDisplay& display)
    {
        std::optional<AccessibleTree::Widget> row;
        wait_until([&] {
            for (const char* role : {"table cell", "tree item", "list item"}) {
                row = display.widgets().find(QStringLiteral("Tessary"), QLatin1String(role), QStringLiteral("Archiv"));
                if (row) return true;
            }
            return false;
        }, 30s);
        return row;
    }

    template <typename Check>
    static bool wait_until(Check check, std::chrono::milliseconds timeout = 15s)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!check()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(50ms);
        }
        return true;
    }

    // Starts the program on the display and waits for its main window.
    unsigned long open_window(RealDisplay& display, QProcess& program)
    {
        display.start(program, QStringLiteral(TESSARY_EXECUTABLE), {});
        const auto window = display.wait_for_window(QStringLiteral("^Tessary$"), 30s);
        if (!window) return 0;
        display.activate(*window);
        // The contents view lists the folder in the background.
        if (!first_folder_row(display)) return 0;
        return *window;
    }

    // Ends the program as the user does (Quit), so that it saves its settings.
    void quit(RealDisplay& display, QProcess& program, unsigned long window)
    {
        display.activate(window);
        display.key(QStringLiteral("ctrl+q"));
        if (!program.waitForFinished(20000)) {
            ADD_FAILURE() << "the program did not quit: " << program.readAll().toStdString();
            program.kill();
            program.waitForFinished(3000);
        }
    }

    std::string stored_sort_folder() const
    {
        Settings settings;
        settings.load();
        return settings.get_sort_folder();
    }

    ScriptedModelEndpoint endpoint{"Finance : Taxes"};
    fs::path folder;
};

} // namespace

TEST_F(MainAppFoldersRealDisplayTest, AClickOnAClosingBoxOverTheFolderViewKeepsTheFolder)
{
    const auto missing = RealDisplay::missing_tools();
    ASSERT_FALSE(missing.has_value()) << "missing programs: " << missing.value_or("");
    RealDisplay display;
    ASSERT_TRUE(display.ready()) << display.error();
    QProcess program;
    const unsigned long window = open_window(display, program);
    ASSERT_NE(window, 0ul) << program.readAll().toStdString();
    apply_batch_in_window(display);
    if (HasFatalFailure()) {
        display.capture(pictures / "failed.png");
        return;
    }

    // Edit > "Undo last run" from the keyboard, then OK and the summary's
    // OK with the mouse.
    display.key(QStringLiteral("alt+e"));
    ASSERT_TRUE(display.widgets().wait_for(QString(), QStringLiteral("menu item"), QStringLiteral("Undo last run")))
        << "the Edit menu did not open";
    display.key(QStringLiteral("Return"));
    const auto confirm = display.wait_for_window(QStringLiteral("^Undo last run"));
    ASSERT_TRUE(confirm.has_value()) << "no confirmation";
    display.capture(pictures / "3-confirm.png");
    ASSERT_TRUE(display.click_button(QStringLiteral("Undo last run"), QStringLiteral("OK")));
    ASSERT_TRUE(display.wait_for_no_window(QStringLiteral("^Undo last run"))) << "the OK click missed";

    const auto summary = display.wait_for_window(QStringLiteral("^Undo complete"));
    ASSERT_TRUE(summary.has_value()) << "no summary";
    // The user reads the summary; meanwhile the lock poll sees the undo's
    // lock and disables Analyze, which had the focus. The pause is the
    // user's, not a wait for the program: on a slow machine fewer polls
    // fall in it, which can hide the fault but never fails the test.
    std::this_thread::sleep_for(2500ms);
    display.capture(pictures / "4-summary.png");
    ASSERT_TRUE(display.click_button(QStringLiteral("Undo complete"), QStringLiteral("OK")));
    ASSERT_TRUE(display.wait_for_no_window(QStringLiteral("^Undo complete"))) << "the OK click missed";
    display.capture(pictures / "5-after.png");
    EXPECT_TRUE(fs::exists(folder / "a.txt"));
    EXPECT_TRUE(fs::exists(folder / "b.txt"));

    quit(display, program, window);
    EXPECT_EQ(stored_sort_folder(), Utils::path_to_utf8(folder));
}

TEST_F(MainAppFoldersRealDisplayTest, AClickOnAFolderRowChoosesIt)
{
    const auto missing = RealDisplay::missing_tools();
    ASSERT_FALSE(missing.has_value()) << "missing programs: " << missing.value_or("");
    RealDisplay display;
    ASSERT_TRUE(display.ready()) << display.error();
    QProcess program;
    const unsigned long window = open_window(display, program);
    ASSERT_NE(window, 0ul) << program.readAll().toStdString();

    const auto row = first_folder_row(display);
    ASSERT_TRUE(row.has_value());
    display.click(row->center_x(), row->center_y());
    display.capture(pictures / "1-chosen.png");

    quit(display, program, window);
    const fs::path chosen = Utils::utf8_to_path(stored_sort_folder());
    EXPECT_EQ(chosen.parent_path(), folder) << chosen;
}
