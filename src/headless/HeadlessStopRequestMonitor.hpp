#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

// Watches, on a thread of its own, for the caller's stop requests while a
// job runs: the stop file beside the status file (the status file's name
// with ".stop" appended, polled every quarter second) and the termination
// signals (HeadlessStopSignals, looked at every few hundredths of a second).
// The first request calls on_stop once; then the thread ends.
class HeadlessStopRequestMonitor {
public:
    static constexpr std::chrono::milliseconds kStopFilePollInterval{250};
    static constexpr std::chrono::milliseconds kSignalPollInterval{20};

    HeadlessStopRequestMonitor(std::optional<std::filesystem::path> status_file, std::function<void()> on_stop);
    ~HeadlessStopRequestMonitor();
    HeadlessStopRequestMonitor(const HeadlessStopRequestMonitor&) = delete;
    HeadlessStopRequestMonitor& operator=(const HeadlessStopRequestMonitor&) = delete;

    // Ends the watch; on_stop is not called after this returns.
    void finish();

    // Whether the caller asked to stop: the stop file exists (the test
    // follows symbolic links) or a termination signal arrived. Cheap enough
    // for the job thread's own checks between two polls.
    static bool stop_requested(const std::optional<std::filesystem::path>& status_file);
    static bool stop_file_exists(const std::optional<std::filesystem::path>& status_file);

private:
    std::optional<std::filesystem::path> status_file_;
    std::function<void()> on_stop_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};
