// The review's Process cells heard through a screen reader on a real X
// display: Space on a cell sets or clears its tick, and the screen reader is
// told so, on that cell.
#include "IsolatedTest.hpp"
#include "RealDisplayProgramTest.hpp"
#include "RealDisplay.hpp"

#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace tessary::test;
using namespace std::chrono_literals;

namespace {

class ReviewTicksRealDisplayTest : public RealDisplayProgramTest {};

TEST_F(ReviewTicksRealDisplayTest, SpaceOnAProcessCellIsHeard)
{
    const auto missing = RealDisplay::missing_tools();
    ASSERT_FALSE(missing.has_value()) << "missing programs: " << missing.value_or("");
    RealDisplay display;
    ASSERT_TRUE(display.ready()) << display.error();
    ASSERT_TRUE(display.start_screen_reader()) << display.error();
    QProcess program;
    display.start(program, QStringLiteral(TESSARY_REVIEW_TICKS_PROGRAM),
                  {QString::fromStdString(env().make_dir("trial").string())});
    const auto review = display.wait_for_window(QStringLiteral("^Review and Confirm"), 30s);
    ASSERT_TRUE(review.has_value()) << program.readAll().toStdString();
    display.activate(*review);
    // The review opens on its first row's Process cell.
    const QStringList expected = {QStringLiteral("CHECKED 0 table cell"), QStringLiteral("CHECKED 1 table cell")};
    QStringList heard;
    for (const QString& line : expected) {
        display.key(QStringLiteral("space"));
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!display.screen_reader_heard().contains(line) && std::chrono::steady_clock::now() < deadline) {
        }
        heard = display.screen_reader_heard().split(QLatin1Char('\n'), Qt::SkipEmptyParts).filter("CHECKED");
        ASSERT_TRUE(heard.contains(line)) << heard.join(QLatin1Char('\n')).toStdString();
    }
    display.key(QStringLiteral("Escape"));
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished(3000);
    }
}

} // namespace
