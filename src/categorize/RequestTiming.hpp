#pragma once

#include <chrono>
#include <functional>
#include <thread>

// The clock and the sleep behind request pacing and rate-limit waits. The
// defaults are the monotonic clock and a real sleep; tests put a simulated
// clock in their place so that minutes of waiting take no time.
struct RequestTiming {
    using Clock = std::chrono::steady_clock;

    std::function<Clock::time_point()> now = [] { return Clock::now(); };
    std::function<void(std::chrono::milliseconds)> sleep = [](std::chrono::milliseconds duration) {
        std::this_thread::sleep_for(duration);
    };
};
