#include "ui/widgets/UndoProgressWindow.hpp"

#include <QApplication>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// The window keeps painting from the undo's first moments, before the
// progress window shows: a timer that is due runs at the next entry once
// the pump's interval has passed, and at the next step between entries.
TEST(UndoProgressWindow, TheWindowPaintsBeforeTheProgressWindowShows)
{
    QWidget parent;
    UndoProgressWindow progress(&parent, QStringLiteral("Undo"));
    const auto handled_after = [](const auto& step) {
        bool fired = false;
        QTimer::singleShot(0, [&fired] { fired = true; });
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        step();
        return fired;
    };
    EXPECT_TRUE(handled_after([&] { progress(1, 1000); }));
    EXPECT_TRUE(handled_after([&] { progress.pump(); }));
}

// An entry whose steps wait on a worker lets the window paint while it
// waits; the entry's own report, right after, still brings up the progress
// window once the undo has run past its delay. It once waited for the next
// report that came at least a pump's interval after the last pump, and on a
// busy machine, where every entry's wait pumped, a whole undo went by
// without one.
TEST(UndoProgressWindow, ShowsAtTheFirstEntryPastItsDelayEvenRightAfterAPump)
{
    QWidget parent;
    UndoProgressWindow progress(&parent, QStringLiteral("Undo"));
    std::this_thread::sleep_for(std::chrono::milliseconds(350));
    progress.pump();
    progress(1, 40);
    auto* shown = parent.findChild<QProgressDialog*>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->maximum(), 40);
    EXPECT_EQ(shown->value(), 1);
}

} // namespace
