#include "config/OrderedWorker.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <numeric>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<int> count_to(int n)
{
    std::vector<int> numbers(static_cast<std::size_t>(n));
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

TEST(OrderedWorkerTest, PiecesRunInOrderOnTheirOwnThreadAndDrainWaitsForAll)
{
    OrderedWorker worker(16);
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    for (int i = 0; i < 1000; ++i) {
        worker.post([&order, &threads, i] {
            order.push_back(i);
            threads.push_back(std::this_thread::get_id());
        });
    }
    worker.drain();
    EXPECT_EQ(order, count_to(1000));
    for (const auto& id : threads) {
        ASSERT_NE(id, std::this_thread::get_id());
    }
    // Drained, the worker takes more.
    worker.post([&order] { order.push_back(1000); });
    worker.drain();
    EXPECT_EQ(order.size(), 1001u);
}

// One failure is the caller's to hear about, once; the work after it is
// still done (a history row that could not be saved keeps no other row out).
TEST(OrderedWorkerTest, TheFirstFailureReachesTheCallerOnceAndTheRestStillRuns)
{
    OrderedWorker worker;
    std::vector<int> order;
    worker.post([&order] { order.push_back(0); });
    worker.post([] { throw std::runtime_error("first"); });
    worker.post([] { throw std::runtime_error("second"); });
    worker.post([&order] { order.push_back(3); });
    try {
        worker.drain();
        ADD_FAILURE() << "the failure was lost";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "first");
    }
    EXPECT_EQ(order, (std::vector<int>{0, 3}));
    EXPECT_NO_THROW(worker.drain());
}

// A caller far ahead of its worker waits for room instead of queueing a
// whole batch. The wait is only ever too long for a worker that is broken,
// never too short for one that works.
TEST(OrderedWorkerTest, ABusyWorkerHoldsTheCallerAtTheBacklogLimit)
{
    OrderedWorker worker(2);
    std::promise<void> started;
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    std::vector<int> order;
    worker.post([&] {
        started.set_value();
        open.wait();
        order.push_back(0);
    });
    started.get_future().wait();
    worker.post([&order] { order.push_back(1); });
    worker.post([&order] { order.push_back(2); });
    auto third = std::async(std::launch::async, [&] { worker.post([&order] { order.push_back(3); }); });
    EXPECT_EQ(third.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    gate.set_value();
    third.get();
    worker.drain();
    EXPECT_EQ(order, count_to(4));
}

TEST(OrderedWorkerTest, TheEndRunsWhatIsStillQueued)
{
    std::vector<int> order;
    {
        OrderedWorker worker(8);
        for (int i = 0; i < 100; ++i) {
            worker.post([&order, i] { order.push_back(i); });
        }
        worker.post([] { throw std::runtime_error("nobody asks"); });
    }
    EXPECT_EQ(order, count_to(100));
}

} // namespace
