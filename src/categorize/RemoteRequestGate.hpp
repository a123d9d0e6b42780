#pragma once

#include "categorize/RequestTiming.hpp"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

// Spaces the remote requests of one categorization pass so that no more than
// the configured number go out per minute. Spacing counts from the moment a
// request was let through, not from its end. The wait sleeps in slices of at
// most 250 ms and ends early, answering false, when the stop flag is set.
class RemoteRequestGate {
public:
    using Progress = std::function<void(const std::string&)>;

    static constexpr std::int64_t kMaxSleepSliceMs = 250;

    // The first request may go out at once.
    RemoteRequestGate(std::int64_t interval_ms, Progress progress, const std::atomic<bool>& stop,
                      RequestTiming timing = {});

    // True when the request for file_name may go out now.
    bool allow(const std::string& file_name);

    std::int64_t interval_ms() const { return interval_ms_; }

private:
    std::int64_t interval_ms_;
    Progress progress_;
    const std::atomic<bool>& stop_;
    RequestTiming timing_;
    RequestTiming::Clock::time_point next_allowed_;
};
