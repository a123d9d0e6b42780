#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

// Whether the caller asked a job to stop, for the checks the job makes on
// its own between two steps of its work (a few for every file): the stop
// file beside the status file exists (the test follows symbolic links), or
// a termination signal arrived. Once yes, always yes.
//
// Looking for the file each time costs more than the job's own work on a
// file; instead its folder is watched. The kernel queues the news of a name
// that appears there before the call that made it returns, so a check made
// after the stop file appeared finds it just as a look at the file would.
// Where no watch can be kept (none could be set up, the folder itself was
// removed or moved, events were lost, or the name appeared without being a
// stop file: a link to nothing yet), every check looks at the file.
class HeadlessStopFileCheck {
public:
    explicit HeadlessStopFileCheck(const std::optional<std::filesystem::path>& status_file);
    ~HeadlessStopFileCheck();
    HeadlessStopFileCheck(const HeadlessStopFileCheck&) = delete;
    HeadlessStopFileCheck& operator=(const HeadlessStopFileCheck&) = delete;

    bool requested();

    // The stop file of a status file: its name with ".stop" appended.
    static std::filesystem::path stop_file_for(const std::filesystem::path& status_file);

private:
    bool stop_file_exists() const;
    // Reads what the watch has seen; false when it can no longer be trusted.
    bool drain_watch(bool& named);

    std::mutex mutex_;
    std::optional<std::filesystem::path> stop_file_;
    std::string stop_name_;
    int watch_fd_ = -1;
    bool look_every_time_ = true;
    bool requested_ = false;
};
