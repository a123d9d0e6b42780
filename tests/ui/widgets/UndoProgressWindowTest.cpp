#include "ui/widgets/UndoProgressWindow.hpp"

#include <QApplication>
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

} // namespace
