// Long review batches of the real program on a real X display: a window that
// another part of the program opens while a batch runs (a second start asking
// for the history, a box raised from a timer) can be used and closed and the
// batch goes on to its end; closing the review ends the batch after the row
// in progress, with the undo plan listing exactly the files that moved, and
// quitting does the same before the program exits.
#include "ChildProgram.hpp"
#include "IsolatedTest.hpp"
#include "RealDisplayProgramTest.hpp"
#include "RealDisplay.hpp"
#include "ScriptedModelEndpoint.hpp"

#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "store/DatabaseManager.hpp"
#include "store/DatabaseWriteBatch.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

using namespace tessary::test;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Long enough that a busy machine's slow answer to a close request (seconds
// on a loaded display) still comes while the batch has files left: a faster
// move made 4,000 files go in two seconds.
constexpr int kFiles = 12000;

std::size_t files_in(const fs::path& folder)
{
    std::size_t count = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file()) ++count;
    }
    return count;
}

class ReviewBatchRealDisplayTest : public tessary::test::RealDisplayProgramTest {
protected:
    void SetUp() override
    {
        RealDisplayProgramTest::SetUp();

        // The folder the window shows, its files analysed before: the
        // analysis takes them from the cache and the review opens at once.
        folder = env().make_dir("inbox");
        Settings settings;
        settings.load();
        {
            DatabaseManager database(settings.get_config_dir());
            DatabaseWriteBatch batch(database);
            const DatabaseManager::ResolvedCategory resolved = database.resolve_category("Finance", "Taxes");
            for (int i = 0; i < kFiles; ++i) {
                const std::string name = "scan" + std::to_string(10000 + i) + ".txt";
                std::ofstream(folder / name) << i;
                database.insert_or_update_file_with_categorization(name, "F", Utils::path_to_utf8(folder), resolved,
                                                                   false, std::string(), false, false);
                batch.step();
            }
            batch.finish();
        }
        endpoint.sort_with(settings, folder);
        settings.set_show_file_explorer(true);
        ASSERT_TRUE(settings.save());
    }

    fs::path moved_folder() const { return folder / "Finance" / "Taxes"; }

    template <typename Check>
    static bool wait_until(Check check, std::chrono::milliseconds timeout = 30s)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!check()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(20ms);
        }
        return true;
    }

    // The program on the display, its folder analysed and the review open.
    // Returns the review's window.
    unsigned long open_review(RealDisplay& display, QProcess& program)
    {
        // The program logs every move: its output goes to a file, which
        // nobody reading a pipe could hold up.
        program.setStandardOutputFile(QString::fromStdString((env().root() / "program.log").string()));
        display.start(program, QStringLiteral(TESSARY_EXECUTABLE), {});
        const auto window = display.wait_for_window(QStringLiteral("^Tessary$"), 30s);
        if (!window) {
            ADD_FAILURE() << "no main window";
            return 0;
        }
        main_window = *window;
        display.activate(*window);
        std::optional<unsigned long> review;
        // A click that reaches the window before it answers is tried again.
        for (int attempt = 0; attempt < 10 && !review; ++attempt) {
            if (!display.click_button(QStringLiteral("Tessary"), QStringLiteral("Analyze folder"))) break;
            review = display.wait_for_window(QStringLiteral("^Review and Confirm"), 6s);
        }
        if (!review) {
            display.capture(pictures / "no-review.png");
            ADD_FAILURE() << "no review after Analyze";
            return 0;
        }
        return *review;
    }

    // Apply takes input once the review has loaded its rows (the loading
    // disables the controls): clicked then, it starts moving files.
    void click_apply(RealDisplay& display)
    {
        bool started = false;
        for (int attempt = 0; attempt < 8 && !started; ++attempt) {
            ASSERT_TRUE(display.click_button(QStringLiteral("Review and Confirm"), QStringLiteral("Apply changes")))
                << "no Apply button taking input";
            started = wait_until([&] { return files_in(moved_folder()) > 0; }, 5s);
        }
        ASSERT_TRUE(started) << "the apply did not start";
    }

    // Closes the review with its Close button, then quits the program.
    void finish(RealDisplay& display, QProcess& program)
    {
        bool closed = false;
        for (int attempt = 0; attempt < 10 && !closed; ++attempt) {
            if (!display.click_button(QStringLiteral("Review and Confirm"), QStringLiteral("Close"))) break;
            closed = display.wait_for_no_window(QStringLiteral("^Review and Confirm"), 3s);
        }
        EXPECT_TRUE(closed) << "the review did not close";
        display.activate(main_window);
        display.key(QStringLiteral("ctrl+q"));
        if (!program.waitForFinished(30000)) {
            ADD_FAILURE() << "the program did not quit";
            program.kill();
            program.waitForFinished(3000);
        }
    }

    // The newest undo plan's moves, as source and destination.
    std::set<std::pair<std::string, std::string>> planned_moves() const
    {
        std::set<std::pair<std::string, std::string>> moves;
        fs::path newest;
        for (const auto& entry : fs::recursive_directory_iterator(env().root())) {
            if (entry.path().extension() != ".json" || entry.path().parent_path().filename() != "undo") continue;
            if (newest.empty() || fs::last_write_time(entry.path()) > fs::last_write_time(newest)) newest = entry;
        }
        if (newest.empty()) return moves;
        QFile file(QString::fromStdString(newest.string()));
        if (!file.open(QIODevice::ReadOnly)) return moves;
        const QJsonArray entries = QJsonDocument::fromJson(file.readAll()).object().value("entries").toArray();
        for (const QJsonValue& value : entries) {
            const QJsonObject entry = value.toObject();
            moves.emplace(entry.value("source").toString().toStdString(),
                          entry.value("destination").toString().toStdString());
        }
        return moves;
    }

    void expect_quit_with_the_moves_recorded(RealDisplay& display, QProcess& program, bool ended);

    ScriptedModelEndpoint endpoint{"Finance : Taxes"};
    fs::path folder;
    unsigned long main_window = 0;
};

// A user starts the program again asking for the review history (a
// launcher's history entry) while a long apply runs: the history opens once
// the batch has ended, every file moved, and its Close button closes it.
TEST_F(ReviewBatchRealDisplayTest, ASecondStartDuringABatchOpensTheHistoryWhichCloses)
{
    const auto missing = RealDisplay::missing_tools();
    ASSERT_FALSE(missing.has_value()) << "missing programs: " << missing.value_or("");
    RealDisplay display;
    ASSERT_TRUE(display.ready()) << display.error();
    QProcess program;
    const unsigned long review = open_review(display, program);
    ASSERT_NE(review, 0ul);
    click_apply(display);
    ASSERT_LT(files_in(moved_folder()), static_cast<std::size_t>(kFiles)) << "the batch ended before the second start";

    QProcess second;
    second.setStandardOutputFile(QString::fromStdString((env().root() / "second.log").string()));
    display.start(second, QStringLiteral(TESSARY_EXECUTABLE), {QStringLiteral("--show-review-history")});
    EXPECT_TRUE(second.waitForFinished(20000)) << "the second start did not hand over and end";
    display.capture(pictures / "1-second-start.png");

    const auto history = display.wait_for_window(QStringLiteral("^Rename and Categorization History"), 90s);
    display.capture(pictures / "2-history.png");
    ASSERT_TRUE(history.has_value()) << "the history never opened; " << files_in(moved_folder()) << " of " << kFiles
                                     << " moved";
    EXPECT_TRUE(wait_until([&] { return files_in(moved_folder()) == static_cast<std::size_t>(kFiles); }, 60s))
        << files_in(moved_folder()) << " of " << kFiles << " moved";
    ASSERT_TRUE(display.click_button(QStringLiteral("Rename and Categorization History"), QStringLiteral("Close")))
        << "the history shows no Close button taking input";
    EXPECT_TRUE(display.wait_for_no_window(QStringLiteral("^Rename and Categorization History"), 10s))
        << "the history's Close button did not close it";
    display.capture(pictures / "3-history-closed.png");
    EXPECT_EQ(files_in(folder), 0u);
    finish(display, program);
}

// A box a timer opens in one of the batch's breaks takes its click and
// closes; the batch then goes on to its end.
TEST_F(ReviewBatchRealDisplayTest, ABoxATimerOpensDuringABatchTakesInputAndCloses)
{
    const auto missing = RealDisplay::missing_tools();
    ASSERT_FALSE(missing.has_value()) << "missing programs: " << missing.value_or("");
    RealDisplay display;
    ASSERT_TRUE(display.ready()) << display.error();
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    display.start(program, QStringLiteral(TESSARY_TIMER_BOX_PROGRAM),
                  {QString::fromStdString(env().make_dir("trial").string()), QString::number(kFiles)});
    const auto box = display.wait_for_window(QStringLiteral("^Timer box$"), 60s);
    display.capture(pictures / "1-box.png");
    ASSERT_TRUE(box.has_value()) << program.readAll().toStdString();
    ASSERT_TRUE(display.click_button(QStringLiteral("Timer box"), QStringLiteral("OK"))) << "the box shows no OK button";
    EXPECT_TRUE(display.wait_for_no_window(QStringLiteral("^Timer box$"), 10s)) << "the box's OK did not close it";
    const bool ended = program.waitForFinished(60000);
    const std::string output = program.readAll().toStdString();
    if (!ended) {
        display.capture(pictures / "2-stuck.png");
        program.kill();
        program.waitForFinished(3000);
    }
    ASSERT_TRUE(ended) << "the batch never ended: " << output;
    EXPECT_NE(output.find("MOVED " + std::to_string(kFiles) + " BOX_CLOSED 1 BOX_DURING_BATCH 1"), std::string::npos)
        << output;
}

// Closing the review from the window manager while a long apply runs ends
// the batch after the row in progress and closes the review within moments;
// the undo plan lists exactly the files that moved, the others stay.
TEST_F(ReviewBatchRealDisplayTest, ClosingTheReviewDuringABatchEndsItWithPlanAndDiskAgreeing)
{
    const auto missing = RealDisplay::missing_tools();
    ASSERT_FALSE(missing.has_value()) << "missing programs: " << missing.value_or("");
    RealDisplay display;
    ASSERT_TRUE(display.ready()) << display.error();
    QProcess program;
    const unsigned long review = open_review(display, program);
    ASSERT_NE(review, 0ul);
    click_apply(display);
    // The batch is held while the close request is made: the program stands
    // still until the request waits in its queue, so the request comes before
    // the batch's end however fast or slow the machine moves files. The key
    // goes to the review once the window manager shows it active.
    ASSERT_TRUE(display.activate(review)) << "the review could not be made the active window";
    const auto pid = static_cast<pid_t>(program.processId());
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);
    struct GoesOn {
        pid_t pid;
        ~GoesOn() { ::kill(pid, SIGCONT); }
    } goes_on{pid};
    const std::size_t moved_before_close = files_in(moved_folder());
    ASSERT_LT(moved_before_close, static_cast<std::size_t>(kFiles)) << "the batch ended before the close";
    const bool review_active = wait_until([&] {
        if (display.active_window() == review) return true;
        display.activate(review);
        return false;
    }, 60s);
    ASSERT_TRUE(review_active) << "the review could not be made the active window";
    QElapsedTimer closing;
    closing.start();
    display.key(QStringLiteral("alt+F4"));
    // The window manager has turned the key into the close request (and
    // sent it) before it moves the window.
    ASSERT_TRUE(display.window_manager_caught_up(review)) << "the window manager did not answer";
    ASSERT_EQ(::kill(pid, SIGCONT), 0);
    // A request that arrived closes the review in about half a second.
    bool closed = display.wait_for_no_window(QStringLiteral("^Review and Confirm"), 1500ms);
    std::string retries;
    // On a busy display the window manager now and then drops the key, and
    // the program receives no close request at all: while the batch still
    // runs and the review is still the active window, the key is pressed
    // again. A batch that ends first still fails below.
    for (int attempt = 0; attempt < 20 && !closed && files_in(moved_folder()) < static_cast<std::size_t>(kFiles);
         ++attempt) {
        if (display.active_window() == review) {
            display.key(QStringLiteral("alt+F4"));
            retries += " pressed again after " + std::to_string(closing.elapsed()) + " ms;";
        }
        closed = display.wait_for_no_window(QStringLiteral("^Review and Confirm"), 1s);
    }
    if (!closed) {
        closed = display.wait_for_no_window(QStringLiteral("^Review and Confirm"), 60s);
    }
    if (!closed) {
        const auto active = display.active_window();
        retries += " after " + std::to_string(closing.elapsed()) + " ms, " + std::to_string(files_in(moved_folder())) +
                   " moved, active window '" +
                   (active ? display.window_title(*active).toStdString() : std::string("none")) + "';";
    }
    const qint64 took = closing.elapsed();
    display.capture(pictures / "1-closed.png");
    ASSERT_TRUE(closed) << "the review stayed open during the batch";
    const std::size_t moved = files_in(moved_folder());
    std::printf("the review closed %lld ms after the first close request, %zu of %d files moved;%s\n",
                static_cast<long long>(took), moved, kFiles,
                retries.empty() ? " the first key closed it" : retries.c_str());
    EXPECT_GT(moved, 0u);
    EXPECT_LT(moved, static_cast<std::size_t>(kFiles))
        << "the batch ran to its end after the close" << retries;
    EXPECT_EQ(files_in(folder) + moved, static_cast<std::size_t>(kFiles));
    // Nothing moves after the close.
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(files_in(moved_folder()), moved);

    const auto plan = planned_moves();
    EXPECT_EQ(plan.size(), moved);
    for (const auto& [source, destination] : plan) {
        EXPECT_FALSE(fs::exists(source)) << source;
        EXPECT_TRUE(fs::exists(destination)) << destination;
    }
    display.activate(main_window);
    display.key(QStringLiteral("ctrl+q"));
    if (!program.waitForFinished(30000)) {
        ADD_FAILURE() << "the program did not quit";
        program.kill();
        program.waitForFinished(3000);
    }
}

} // namespace

// Quitting during a long apply ends the batch after the row in progress, the
// moves made are recorded, and the program exits; the undo plan lists
// exactly the files that moved, the others stay. The quit may come from the
// quit key pressed in the review (where the main window's Quit never
// arrives) or from the main window's close button (a request the window
// system makes of a window the review blocks).
void ReviewBatchRealDisplayTest::expect_quit_with_the_moves_recorded(RealDisplay& display, QProcess& program,
                                                                      bool ended)
{
    if (!ended) {
        display.capture(pictures / "quit-not-answered.png");
        program.kill();
        program.waitForFinished(3000);
    }
    ASSERT_TRUE(ended) << "the program did not quit; " << files_in(moved_folder()) << " of " << kFiles << " moved";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    const std::size_t moved = files_in(moved_folder());
    std::printf("the program quit with %zu of %d files moved\n", moved, kFiles);
    EXPECT_GT(moved, 0u);
    EXPECT_LT(moved, static_cast<std::size_t>(kFiles)) << "the batch ran to its end";
    EXPECT_EQ(files_in(folder) + moved, static_cast<std::size_t>(kFiles));
    const auto plan = planned_moves();
    EXPECT_EQ(plan.size(), moved);
    for (const auto& [source, destination] : plan) {
        EXPECT_FALSE(fs::exists(source)) << source;
        EXPECT_TRUE(fs::exists(destination)) << destination;
    }
}

TEST_F(ReviewBatchRealDisplayTest, TheQuitKeyDuringABatchEndsItRecordsItAndTheProgramExits)
{
    const auto missing = RealDisplay::missing_tools();
    ASSERT_FALSE(missing.has_value()) << "missing programs: " << missing.value_or("");
    RealDisplay display;
    ASSERT_TRUE(display.ready()) << display.error();
    QProcess program;
    const unsigned long review = open_review(display, program);
    ASSERT_NE(review, 0ul);
    click_apply(display);
    ASSERT_TRUE(display.activate(review)) << "the review could not be made the active window";
    display.key(QStringLiteral("ctrl+q"));
    // A key the window manager drops is pressed again while the review is
    // still the active window; a second request to quit is moot.
    bool ended = program.waitForFinished(500);
    for (int attempt = 0; attempt < 60 && !ended; ++attempt) {
        if (display.active_window() == review) display.key(QStringLiteral("ctrl+q"));
        ended = program.waitForFinished(500);
    }
    expect_quit_with_the_moves_recorded(display, program, ended);
}

TEST_F(ReviewBatchRealDisplayTest, TheMainWindowsCloseButtonDuringABatchEndsItRecordsItAndTheProgramExits)
{
    const auto missing = RealDisplay::missing_tools();
    ASSERT_FALSE(missing.has_value()) << "missing programs: " << missing.value_or("");
    RealDisplay display;
    ASSERT_TRUE(display.ready()) << display.error();
    QProcess program;
    const unsigned long review = open_review(display, program);
    ASSERT_NE(review, 0ul);
    click_apply(display);
    // The review, which opens over the main window, is moved below the main
    // window's title bar, as a user would to reach its close button.
    const auto main_frame = display.geometry(main_window);
    const auto review_frame = display.geometry(review);
    ASSERT_TRUE(main_frame && review_frame);
    ASSERT_TRUE(display.move_window(review, review_frame->x, main_frame->y + 40));
    // The batch is held while the close button is clicked: the request then
    // waits in the program's queue and comes before the batch's end however
    // fast the machine moves files.
    const auto pid = static_cast<pid_t>(program.processId());
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);
    struct GoesOn {
        pid_t pid;
        ~GoesOn() { ::kill(pid, SIGCONT); }
    } goes_on{pid};
    ASSERT_LT(files_in(moved_folder()), static_cast<std::size_t>(kFiles)) << "the batch ended before the close";
    ASSERT_TRUE(display.click_close_button(main_window)) << "the main window has no title bar";
    ASSERT_TRUE(display.window_manager_caught_up(main_window)) << "the window manager did not answer";
    display.capture(pictures / "1-close-clicked.png");
    ASSERT_EQ(::kill(pid, SIGCONT), 0);
    expect_quit_with_the_moves_recorded(display, program, program.waitForFinished(60000));
}
