#include "config/StepWorker.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Far above any load: a step still held this long means the caller never
// turned while it waited.
constexpr auto kWatchdog = std::chrono::seconds(30);

// A step that waits for the disk holds the caller only as long as one break:
// it is let go only once the caller has turned its loop (here, by wait_step),
// or by the watchdog, which fails the case.
TEST(StepWorkerTest, TheCallerKeepsTurningWhileEachStepIsHeld)
{
    StepWorker worker;
    const auto caller = std::this_thread::get_id();
    std::set<std::thread::id> step_threads;
    std::vector<int> order;
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        std::atomic<bool> turned{false};
        bool watchdog_let_go = false;
        const int result = worker.run(
            [&] {
                const auto until = std::chrono::steady_clock::now() + kWatchdog;
                while (!turned.load()) {
                    if (std::chrono::steady_clock::now() > until) {
                        watchdog_let_go = true;
                        break;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                step_threads.insert(std::this_thread::get_id());
                order.push_back(step);
                return step * 10;
            },
            [&] { turned = true; });
        EXPECT_FALSE(watchdog_let_go);
        EXPECT_EQ(result, step * 10);
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    // One thread of its own serves every step: none is started per step.
    ASSERT_EQ(step_threads.size(), 1u);
    EXPECT_NE(*step_threads.begin(), caller);
}

// What a step gives back reaches the caller as the step's own: a value, a
// step without one, an exception; without a wait step the caller runs it.
TEST(StepWorkerTest, TheCallerGetsWhatTheStepGaveBack)
{
    struct Case {
        const char* name;
        bool with_breaks;
        bool throws;
    };
    const std::vector<Case> cases{
        {"on the worker", true, false},
        {"on the worker, failing", true, true},
        {"on the caller", false, false},
        {"on the caller, failing", false, true},
    };
    StepWorker worker;
    const std::function<void()> turn = [] {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::function<void()> wait_step = c.with_breaks ? turn : std::function<void()>();
        std::thread::id ran_on;
        const auto step = [&] {
            ran_on = std::this_thread::get_id();
            if (c.throws) throw std::runtime_error("Not a directory");
            return std::string("moved");
        };
        if (c.throws) {
            EXPECT_THROW(
                {
                    try {
                        worker.run(step, wait_step);
                    } catch (const std::runtime_error& error) {
                        EXPECT_STREQ(error.what(), "Not a directory");
                        throw;
                    }
                },
                std::runtime_error);
        } else {
            EXPECT_EQ(worker.run(step, wait_step), "moved");
        }
        EXPECT_EQ(ran_on == std::this_thread::get_id(), !c.with_breaks);
        bool done = false;
        worker.run([&] { done = true; }, wait_step);
        EXPECT_TRUE(done);
    }
}

} // namespace
