#pragma once

#include "headless/HeadlessStopFileCheck.hpp"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

// Asks the job's stop check, on a thread of its own, every few hundredths
// of a second while a job runs, so that a stop ends a request that waits
// for its answer. The first yes calls on_stop once; then the thread ends.
class HeadlessStopRequestMonitor {
public:
    static constexpr std::chrono::milliseconds kPollInterval{20};

    HeadlessStopRequestMonitor(HeadlessStopFileCheck& check, std::function<void()> on_stop);
    ~HeadlessStopRequestMonitor();
    HeadlessStopRequestMonitor(const HeadlessStopRequestMonitor&) = delete;
    HeadlessStopRequestMonitor& operator=(const HeadlessStopRequestMonitor&) = delete;

    // Ends the watch; on_stop is not called after this returns.
    void finish();

private:
    HeadlessStopFileCheck& check_;
    std::function<void()> on_stop_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};
