// Every window on a small screen (1024 x 768) and on dense ones shown at
// twice the scale (1600 x 1000 and 1920 x 1080 at factor 2, 800 x 500 and
// 960 x 540 to the windows): it opens within the screen's available area,
// every button outside a scroll area shows whole, and no control is
// squeezed narrower than its text; the review leaves its table the room.
// The program (its build) names the screen; one process per window.
#include "InterfaceWindows.hpp"
#include "WindowChecks.hpp"

#include "IsolatedTest.hpp"
#include "ui/review/CategorizationDialog.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QTableView>

#include <algorithm>

#include <gtest/gtest.h>

using namespace tessary::test;

namespace {

QString rect_text(const QRect& rect)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}

class InterfaceScreenFitTest : public IsolatedTest, public ::testing::WithParamInterface<LanguageWindowCase> {};

TEST_P(InterfaceScreenFitTest, TheWindowFitsTheScreen)
{
    const InterfaceWindow window = interface_windows().at(std::get<1>(GetParam()));
    int visits = 0;
    window.open([&](QWidget& shown) {
        ++visits;
        const std::string where = window.name + " (" + shown.windowTitle().toStdString() + ")";
        QScreen* screen = shown.screen() != nullptr ? shown.screen() : QGuiApplication::primaryScreen();
        ASSERT_NE(screen, nullptr);
        const QRect available = screen->availableGeometry();
        EXPECT_TRUE(available.contains(shown.frameGeometry()))
            << where << " is " << rect_text(shown.frameGeometry()).toStdString() << " on a screen of "
            << rect_text(available).toStdString();
        const QStringList cut = buttons_cut_off(shown);
        EXPECT_TRUE(cut.isEmpty()) << where << ":\n" << cut.join(QLatin1Char('\n')).toStdString();
        const QStringList clipped = clipped_controls(shown);
        EXPECT_TRUE(clipped.isEmpty()) << where << ":\n" << clipped.join(QLatin1Char('\n')).toStdString();
    });
    EXPECT_GT(visits, 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, InterfaceScreenFitTest,
                         ::testing::ValuesIn(language_window_cases({QStringLiteral("en")})),
                         [](const ::testing::TestParamInfo<LanguageWindowCase>& info) {
                             return language_window_case_name(info.param);
                         });

// The review is for its table: on every screen its options above it leave
// the table at least half of the window's height. (Stacked one under the
// other, at twice the scale on 1920 x 1080 they took 40 % and the table
// showed five rows.)
class ReviewOnTheScreenTest : public IsolatedTest {};

TEST_F(ReviewOnTheScreenTest, TheTableTakesHalfTheWindowAtLeast)
{
    const auto windows = interface_windows();
    const auto analysis = std::find_if(windows.begin(), windows.end(),
                                       [](const InterfaceWindow& w) { return w.name == "analysis"; });
    ASSERT_NE(analysis, windows.end());
    int reviews = 0;
    analysis->open([&](QWidget& shown) {
        auto* review = dynamic_cast<CategorizationDialog*>(&shown);
        if (review == nullptr) return;
        ++reviews;
        auto* table = review->findChild<QTableView*>(QStringLiteral("tsryReviewTable"));
        ASSERT_NE(table, nullptr);
        EXPECT_GE(table->height() * 2, review->height())
            << "the table is " << table->height() << " of the window's " << review->height() << " px";
    });
    EXPECT_EQ(reviews, 1);
}

} // namespace
