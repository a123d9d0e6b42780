// The bounded shrinking of an image until prompt and answer fit the context.

#include "content/VisualInputBudget.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A plain opaque image. The tests look only at its size, because the token counts come from their
// own callbacks.
QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Qt::darkGreen);
    return image;
}

} // namespace

// The arguments are prompt, reserve for the answer, and context. 90 + 10 fills a context of 100
// exactly and fits, 91 does not. With a reserve of 11 in a context of 10, an unsigned 10 - 11
// would wrap to a huge budget and let the prompt through.
TEST(VisualInputBudgetTest, FitsNeverWrapsAround)
{
    EXPECT_TRUE(VisualInputBudget::fits(0, 10, 10));
    EXPECT_FALSE(VisualInputBudget::fits(1, 10, 10));
    EXPECT_FALSE(VisualInputBudget::fits(0, 11, 10));
    EXPECT_TRUE(VisualInputBudget::fits(90, 10, 100));
    EXPECT_FALSE(VisualInputBudget::fits(91, 10, 100));
}

// 50 + 10 is within 100, so the image comes back unchanged. The callback would report 0 tokens, so
// a needless call would show in both the counter and prompt_tokens.
TEST(VisualInputBudgetTest, APromptThatFitsIsNotMeasured)
{
    int calls = 0;
    const auto result = VisualInputBudget::fit(picture(40, 30), 50, 10, 100, [&](const QImage&) {
        ++calls;
        return std::size_t{0};
    });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(result.image.size(), QSize(40, 30));
    EXPECT_EQ(result.prompt_tokens, 50u);
    EXPECT_EQ(result.resize_count, 0u);
}

TEST(VisualInputBudgetTest, EachStepScalesByTheRuleAndTheCap)
{
    // In the second case the rule alone would give 0.95 * sqrt(0.9), about 0.90, which is above
    // the cap, so 1000 x 800 becomes 750 x 600.
    struct Case {
        const char* what;
        std::size_t prompt;
        std::size_t context;
        QSize expected;
    };
    // 1000 tokens against 250: min(0.95 * 0.5, 0.75) = 0.475; against 900: the 0.75 cap.
    const Case cases[] = {
        {"square-root rule", 1000, 260, QSize(475, 380)},
        {"cap of three quarters", 1000, 910, QSize(750, 600)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<QSize> measured;
        const auto result = VisualInputBudget::fit(picture(1000, 800), c.prompt, 10, c.context,
                                                   [&](const QImage& image) {
                                                       measured.push_back(image.size());
                                                       // One token fits at once, which limits each case to
                                                       // a single step.
                                                       return std::size_t{1};
                                                   });
        ASSERT_EQ(measured.size(), 1u);
        EXPECT_EQ(measured[0], c.expected);
        EXPECT_EQ(result.image.size(), c.expected);
        EXPECT_EQ(result.prompt_tokens, 1u);
        EXPECT_EQ(result.resize_count, 1u);
    }
}

TEST(VisualInputBudgetTest, ShrinksFromTheCurrentImageUntilItFits)
{
    std::vector<QSize> measured;
    const auto result = VisualInputBudget::fit(picture(1000, 800), 1000, 10, 110, [&](const QImage& image) {
        measured.push_back(image.size());
        // The size is read after the push, so the first two measurements report 500 tokens and the
        // third reports 90, which is within the budget of 110 - 10 = 100.
        return measured.size() < 3 ? std::size_t{500} : std::size_t{90};
    });
    ASSERT_EQ(measured.size(), 3u);
    EXPECT_EQ(measured[0], QSize(300, 240)); // 0.95 * sqrt(0.1) = 0.300
    // The second step scales by 0.95 * sqrt(100 / 500), about 0.425. Applied to the current 300
    // pixels this gives about 127; applied to the original 1000 it would give 425 and fail this
    // check.
    EXPECT_LT(measured[1].width(), measured[0].width());
    EXPECT_EQ(result.image.size(), measured.back());
    EXPECT_EQ(result.prompt_tokens, 90u);
    EXPECT_EQ(result.resize_count, 3u);
}

TEST(VisualInputBudgetTest, FailuresAreReportedWithTheirOwnMessages)
{
    const auto never_fits = [](const QImage&) { return std::size_t{1000}; };
    int calls = 0;
    try {
        // Just over the budget: every step is the three-quarter cap, so the
        // image never reaches its minimum size within 12 steps.
        VisualInputBudget::fit(picture(4000, 3000), 1000, 10, 100, [&](const QImage&) {
            // The budget is 90. The first step still works from the 1000 tokens passed in and
            // scales by 0.95 * 0.3 = 0.285, to 1140 x 855. The later ones see 91 tokens and use
            // the cap, which leaves the image dozens of pixels wide after the last step.
            ++calls;
            return std::size_t{91};
        });
        FAIL() << "expected the bounded-resizing failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Visual input cannot fit in the model context after bounded resizing");
    }
    EXPECT_EQ(calls, 12);

    try {
        // A single pixel cannot shrink further, so this ends with the other message and not with
        // the step limit.
        VisualInputBudget::fit(picture(1, 1), 1000, 10, 100, never_fits);
        FAIL() << "expected the minimum-size failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Visual input cannot fit in the model context at minimum image size");
    }

    // An empty std::function. The prompt of 1 token would fit in the first and third call below,
    // so these arguments must be refused before the early return for a prompt that fits. In the
    // second call the reserve takes the whole context.
    const std::function<std::size_t(const QImage&)> none;
    EXPECT_THROW(VisualInputBudget::fit(QImage(), 1, 10, 100, never_fits), std::invalid_argument);
    EXPECT_THROW(VisualInputBudget::fit(picture(4, 4), 1, 100, 100, never_fits), std::invalid_argument);
    EXPECT_THROW(VisualInputBudget::fit(picture(4, 4), 1, 10, 100, none), std::invalid_argument);
}
