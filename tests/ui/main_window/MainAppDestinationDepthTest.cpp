/*
 * Drives the main window through changes of its destination folder and checks the depth check that
 * runs on the tree there: its status label, the Analyze button and the count of walks started. The
 * fixture puts the settings into the mode that needs the check and builds trees of a known depth,
 * or wide ones slowed by a step hook. A test opens the window, lets the opening check settle,
 * picks a destination and then polls until the outcome is in. Walks are compared as differences
 * from a count read beforehand, so that count has to be read at a settled moment.
 */
#include "MainAppTestSupport.hpp"

#include "MessageBoxAnswerer.hpp"
#include "WaitFor.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace fs = std::filesystem;
using namespace tessary::test;
using namespace std::chrono_literals;

namespace {

const QString kChecking = QStringLiteral("Checking destination folder depth...");
// A tree whose walk, a millisecond a folder, takes seconds.
constexpr int kSlowTreeFolders = 2000;

class MainAppDestinationDepthTest : public MainAppTest {
protected:
    void SetUp() override
    {
        MainAppTest::SetUp();
        settings->set_sorting_mode(SortingMode::ExistingFolderTree);
        // Sorting files alone is enough to need the check; it falls away only when folders are off
        // as well.
        settings->set_categorize_files(true);
        settings->set_categorize_directories(false);
        settings->set_sort_folder(Utils::path_to_utf8(env().make_dir("inbox")));
    }

    // A destination whose deepest routable folder has `depth` segments.
    QString tree(const std::string& name, int depth, std::string* deepest = nullptr) const
    {
        const fs::path root = env().make_dir(name);
        fs::path relative;
        // Depth 3 gives l1/l2/l3, counted below the root, which is not a level itself.
        for (int i = 1; i <= depth; ++i) relative /= "l" + std::to_string(i);
        fs::create_directories(root / relative);
        // Ten levels under a hidden name. tree("fine", 8) is expected to pass with this branch in
        // it, so hidden folders must not count towards the depth.
        fs::create_directories(root / ".hidden" / "a" / "b" / "c" / "d" / "e" / "f" / "g" / "h" / "i");
        // Relative and with forward slashes, the form in which the message names the folder.
        if (deepest != nullptr) *deepest = relative.generic_string();
        return QString::fromStdString(Utils::path_to_utf8(root));
    }
    // A wide tree whose walk takes seconds: every entry pauses 1 ms.
    QString slow_tree(const std::string& name) const
    {
        const fs::path root = env().make_dir(name);
        // 2000 / 50 gives 40 outer folders with 50 inner ones each, so at 1 ms a folder the walk
        // takes at least two seconds.
        for (int i = 0; i < kSlowTreeFolders / 50; ++i) {
            for (int j = 0; j < 50; ++j) fs::create_directories(root / ("a" + std::to_string(i)) / ("b" + std::to_string(j)));
        }
        // The hook sits on the window, so open() has to come before slow_tree(). It stays in place
        // for later walks until a test replaces it.
        window->depth_validation_step = [] { std::this_thread::sleep_for(1ms); };
        return QString::fromStdString(Utils::path_to_utf8(root));
    }

    QString label() const
    {
        // isVisibleTo() asks whether the label would show if the window did, so the window need
        // not be on screen. A hidden label reads as empty, whatever text it still holds.
        return window->destination_depth_status_label->isVisibleTo(window.get())
                   ? window->destination_depth_status_label->text()
                   : QString();
    }
    bool analyze_enabled() const { return window->analyze_button->isEnabled(); }
};

// The expected English message in full, with the limit of 8 written out: a changed limit or
// wording has to be changed here too.
std::string too_deep(const std::string& path)
{
    return "The destination contains folders deeper than 8 levels:\n" + path +
           "\n\nSelect a more specific destination folder or reorganize this branch.";
}

// Covers both sides of the limit: nine levels block the analysis, eight do not.
TEST_F(MainAppDestinationDepthTest, TheDestinationTreeIsCheckedInTheBackgroundAndBlocksAnalyze)
{
    std::string nine;
    const QString deep = tree("deep", 9, &nine);
    const QString fine = tree("fine", 8);
    MainApp& w = open();
    ASSERT_TRUE(wait_for_depth_check());

    w.on_destination_directory_selected(deep);
    // No events are processed since the call, so the label and the block must be set by the
    // selection itself, not by the poll that follows.
    EXPECT_EQ(label(), kChecking);
    EXPECT_FALSE(analyze_enabled());
    EXPECT_TRUE(w.destination_depth_blocks_analysis());
    ASSERT_TRUE(wait_for([&] { return label() != kChecking; }, 5s));
    EXPECT_EQ(label().toStdString(), too_deep(nine));
    EXPECT_FALSE(analyze_enabled());
    EXPECT_TRUE(w.destination_depth_blocks_analysis());
    // With the outcome in, the poll timer must have stopped.
    EXPECT_FALSE(w.depth_validation_timer->isActive());

    w.on_destination_directory_selected(fine);
    ASSERT_TRUE(wait_for_depth_check());
    EXPECT_EQ(label(), "");
    EXPECT_TRUE(analyze_enabled());
    EXPECT_FALSE(w.destination_depth_blocks_analysis());

    const std::string missing = Utils::path_to_utf8(env().root() / "missing");
    // Set through the entry rather than the selection handler: an edit alone must start the check
    // too.
    w.destination_path_edit->setText(QString::fromStdString(missing));
    ASSERT_TRUE(wait_for_depth_check());
    EXPECT_TRUE(label().startsWith("Could not validate the destination folder structure:\n" +
                                   QString::fromStdString(missing) + "\n\n"))
        << label().toStdString();
    EXPECT_FALSE(analyze_enabled());
}

TEST_F(MainAppDestinationDepthTest, WithoutAnExistingTreeToSortIntoNothingIsWalked)
{
    const QString deep = tree("deep", 9);
    struct Case {
        const char* name;
        std::function<void(MainApp&)> arrange;
    };
    const std::vector<Case> cases = {
        {"generated categories",
         [](MainApp& w) { w.sorting_mode_combo->setCurrentIndex(w.sorting_mode_combo->findData(0)); }},
        {"neither files nor folders",
         [this](MainApp& w) {
             // Writing the settings directly goes past the window's controls, so the check is
             // scheduled by hand.
             settings->set_categorize_files(false);
             settings->set_categorize_directories(false);
             w.schedule_destination_depth_validation();
         }},
    };
    for (const Case& c : cases) {
        MainApp& w = open();
        ASSERT_TRUE(wait_for_depth_check());
        w.on_destination_directory_selected(deep);
        c.arrange(w);
        const std::uint64_t walks = w.depth_validation_checks_started;
        // Longer than the 75 ms poll, so a walk still scheduled would have started and been
        // counted by now.
        QTest::qWait(200);
        EXPECT_EQ(w.depth_validation_checks_started, walks) << c.name;
        EXPECT_EQ(label(), "") << c.name;
        EXPECT_TRUE(analyze_enabled()) << c.name;
        EXPECT_FALSE(w.destination_depth_blocks_analysis()) << c.name;
        // The next round opens the window from these settings again. Folders need no reset, as the
        // fixture has them off already.
        settings->set_sorting_mode(SortingMode::ExistingFolderTree);
        settings->set_categorize_files(true);
    }
}

TEST_F(MainAppDestinationDepthTest, ABurstOfKeystrokesStartsOneWalkAfterTheLast)
{
    const QString fine = tree("fine", 3);
    MainApp& w = open();
    ASSERT_TRUE(wait_for_depth_check());
    // The machine may stall between two keystrokes for longer than the
    // poll: such a burst proves nothing and is typed again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The path without its last ten characters, checked to the end first, so that the count
        // below belongs to the typing alone.
        w.destination_path_edit->setText(fine.left(fine.size() - 10));
        ASSERT_TRUE(wait_for_depth_check());
        const std::uint64_t walks = w.depth_validation_checks_started;
        QElapsedTimer last_key;
        bool bursty = true;
        bool first = true;
        for (const QChar c : fine.right(10)) {
            if (!first) {
                std::this_thread::sleep_for(50ms);
                QCoreApplication::processEvents();
                // A gap under 70 ms cannot have let the 75 ms poll fire. Nine gaps of 50 ms make
                // 450 ms, so a timer that keystrokes did not restart would fire during the burst
                // and raise the count too far.
                bursty = bursty && last_key.elapsed() < 70;
            }
            first = false;
            QTest::keyClicks(w.destination_path_edit, QString(c));
            last_key.start();
        }
        ASSERT_TRUE(wait_for([&] { return w.depth_validation_checks_started > walks; }, 5s));
        const qint64 started_after = last_key.elapsed();
        ASSERT_TRUE(wait_for_depth_check());
        if (!bursty) continue;
        EXPECT_EQ(w.depth_validation_checks_started, walks + 1);
        // The 10 ms of slack allow for a timer that fires slightly early and for a stopwatch
        // started only after the keystroke was handled.
        EXPECT_GE(started_after, 65) << "the poll runs 75 ms after the last keystroke";
        EXPECT_EQ(w.destination_path_edit->text(), fine);
        EXPECT_EQ(label(), "");
        return;
    }
    GTEST_SKIP() << "the machine never kept 50 ms between keystrokes";
}

TEST_F(MainAppDestinationDepthTest, ANewDestinationDuringASlowWalkDropsTheOldOutcome)
{
    MainApp& w = open();
    ASSERT_TRUE(wait_for_depth_check());
    std::string nine;
    const QString deep = tree("deep", 9, &nine);
    const QString slow = slow_tree("slow");
    // The slow tree also holds a folder too deep: its outcome would say so.
    fs::create_directories(Utils::utf8_to_path(slow.toStdString()) / "z/1/2/3/4/5/6/7/8");
    w.on_destination_directory_selected(slow);
    // A valid future means the slow walk is under way; selecting the next folder earlier would
    // replace a check that never started.
    ASSERT_TRUE(wait_for([&] { return w.depth_validation_future.valid(); }));
    const std::uint64_t walks = w.depth_validation_checks_started;
    w.depth_validation_step = {};
    w.on_destination_directory_selected(deep);

    // Until the old walk has returned no new one starts, and the label keeps
    // saying that the check is under way.
    ASSERT_TRUE(wait_for([&] {
        // Evaluated at each poll, so a label that changes too early fails even if it is right
        // again later. Once the new walk has started, the label is free to change.
        EXPECT_TRUE(label() == kChecking || w.depth_validation_checks_started > walks) << label().toStdString();
        return w.depth_validation_checks_started > walks;
    }, 5s));
    EXPECT_EQ(label(), kChecking);
    ASSERT_TRUE(wait_for_depth_check());
    // Both trees are too deep, so only the path tells the outcomes apart: l1/l2/... here,
    // z/1/2/... from the dropped walk.
    EXPECT_EQ(label().toStdString(), too_deep(nine));
    EXPECT_EQ(w.depth_validation_checks_started, walks + 1);
}

TEST_F(MainAppDestinationDepthTest, DestroyingTheWindowDuringASlowWalkGivesItUp)
{
    MainApp& w = open();
    ASSERT_TRUE(wait_for_depth_check());
    const QString slow = slow_tree("slow");
    // The walk is given up, not waited out: it stops at its next folder.
    auto steps = std::make_shared<std::atomic<int>>(0);
    // Replaces the hook set by slow_tree(). The counter is shared by copy, so it outlives the
    // window and can be read after the reset.
    w.depth_validation_step = [steps] {
        ++*steps;
        std::this_thread::sleep_for(1ms);
    };
    w.on_destination_directory_selected(slow);
    ASSERT_TRUE(wait_for([&] { return steps->load() > 0; }));
    window->shutdown();
    window.reset();
    // A full walk takes at least 2000 steps; one given up early stays far below 1000.
    EXPECT_LT(steps->load(), kSlowTreeFolders / 2) << "the walk ran on after the window went";
}

TEST_F(MainAppDestinationDepthTest, AFailedRunChecksAgainAndALanguageChangeOnlyRerenders)
{
    std::string nine;
    const QString deep = tree("deep", 9, &nine);
    MainApp& w = open();
    w.on_destination_directory_selected(deep);
    ASSERT_TRUE(wait_for_depth_check());
    const std::uint64_t walks = w.depth_validation_checks_started;
    {
        MessageBoxAnswerer answerer;
        // The failure shows a message box, so the answerer has to exist before this call.
        w.handle_analysis_failure("The model went away.");
        EXPECT_EQ(answerer.seen.size(), 1u);
    }
    ASSERT_TRUE(wait_for_depth_check());
    EXPECT_EQ(w.depth_validation_checks_started, walks + 1);
    EXPECT_EQ(label().toStdString(), too_deep(nine));

    // The translation keeps both placeholders, which shows that the limit and path are filled in
    // after translating: "Zu tief: 8 / l1/l2/...".
    FixedTranslator german({{{"FolderTreeCatalog",
                              "The destination contains folders deeper than %1 levels:\n%2\n\nSelect a more specific "
                              "destination folder or reorganize this branch."},
                             "Zu tief: %1 / %2"}});
    QCoreApplication::installTranslator(&german);
    // Delivers the language change to the widgets; the label is rendered anew only then.
    QCoreApplication::processEvents();
    EXPECT_EQ(label().toStdString(), "Zu tief: 8 / " + nine);
    QCoreApplication::removeTranslator(&german);
    QCoreApplication::processEvents();
    EXPECT_EQ(label().toStdString(), too_deep(nine));
    // Still the one walk from the failed run: neither language switch started another.
    EXPECT_EQ(w.depth_validation_checks_started, walks + 1);
}

} // namespace
