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

private:
    // The stop file exists (the test follows symbolic links).
    static bool stop_file_exists(const std::optional<std::filesystem::path>& status_file);

    std::optional<std::filesystem::path> status_file_;
    std::function<void()> on_stop_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};
