#pragma once

#include <atomic>
#include <filesystem>
#include <optional>

// Whether the caller asked a job to stop: the stop file beside the status
// file exists (the test follows symbolic links), or a termination signal
// arrived. Once yes, always yes. The one place that decides it, for the
// job's own checks between two steps of its work and for the monitor that
// ends a request waiting for its answer; safe to ask from both threads.
class HeadlessStopFileCheck {
public:
    explicit HeadlessStopFileCheck(const std::optional<std::filesystem::path>& status_file);

    bool requested();

    // The stop file of a status file: its name with ".stop" appended.
    static std::filesystem::path stop_file_for(const std::filesystem::path& status_file);

private:
    std::optional<std::filesystem::path> stop_file_;
    std::atomic<bool> requested_{false};
};
