#include "config/CallWithBreaks.hpp"
#include "config/WorkerCommitWatch.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

// While a store's step runs on a worker, the thread that waits for it is
// the one that must keep off the store; the worker itself is not.
TEST(WorkerCommitWatchTest, OnlyTheWaitingThreadIsMarkedAndOnlyWhileItWaits)
{
    WorkerCommitWatch watch;
    std::vector<bool> in_breaks;
    bool in_work = true;
    const int result = call_with_breaks(
        [&] {
            in_work = watch.called_while_waiting();
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            return 7;
        },
        [&] { in_breaks.push_back(watch.called_while_waiting()); }, &watch);
    EXPECT_EQ(result, 7);
    EXPECT_FALSE(in_work);
    ASSERT_FALSE(in_breaks.empty());
    EXPECT_EQ(in_breaks, std::vector<bool>(in_breaks.size(), true));
    EXPECT_FALSE(watch.called_while_waiting());
}

} // namespace
