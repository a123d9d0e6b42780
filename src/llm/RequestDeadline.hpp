#pragma once

#include <atomic>
#include <chrono>
#include <optional>

// The deadline of the current request, set by the caller's thread and read by
// the request task on another: one atomic time point, the largest
// representable one standing for "none".
class RequestDeadline {
public:
    using Clock = std::chrono::steady_clock;

    void set(std::optional<Clock::time_point> deadline)
    {
        ticks_.store(deadline ? deadline->time_since_epoch().count() : kNone, std::memory_order_release);
    }

    std::optional<Clock::time_point> get() const
    {
        const auto ticks = ticks_.load(std::memory_order_acquire);
        if (ticks == kNone) {
            return std::nullopt;
        }
        return Clock::time_point(Clock::duration(ticks));
    }

    bool expired() const { return expired_at(Clock::now()); }

    bool expired_at(Clock::time_point now) const
    {
        const auto ticks = ticks_.load(std::memory_order_acquire);
        return ticks != kNone && now.time_since_epoch().count() >= ticks;
    }

private:
    static constexpr Clock::rep kNone = Clock::time_point::max().time_since_epoch().count();
    std::atomic<Clock::rep> ticks_{kNone};
};
