#pragma once

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// SQLite's file system as it is, made the default while this lives, with
// each synchronisation of a file noted with the thread that made it, and
// handed to before_sync first when one is set (a test can hold a sync there
// the way a busy disk does). One at a time.
class SyncRecordingVfs {
public:
    SyncRecordingVfs();
    ~SyncRecordingVfs();
    SyncRecordingVfs(const SyncRecordingVfs&) = delete;
    SyncRecordingVfs& operator=(const SyncRecordingVfs&) = delete;

    // Runs on the syncing thread before each sync; set it before the
    // database opens, or while nothing writes.
    void set_before_sync(std::function<void()> before_sync) { before_sync_ = std::move(before_sync); }
    // While held is true, each sync waits until turns has moved on (the
    // waiting owner's next break), as a busy disk holds it. A sync that
    // waits the whole watchdog instead, one the owner itself waits for, is
    // counted in waited_for and ends the holding, so the rest go on.
    void hold_syncs_until_turns(const std::atomic<std::uint64_t>& turns, std::atomic<bool>& held,
                                std::chrono::seconds watchdog = std::chrono::seconds(30));
    int waited_for() const { return waited_for_.load(); }
    std::size_t syncs_on(std::thread::id thread) const;
    std::size_t syncs_off(std::thread::id thread) const;

    // Called by the wrapped files.
    void note_sync();
    sqlite3_vfs* real() const { return real_; }

private:
    sqlite3_vfs vfs_{};
    sqlite3_vfs* real_ = nullptr;
    std::function<void()> before_sync_;
    std::atomic<int> waited_for_{0};
    mutable std::mutex mutex_;
    std::vector<std::thread::id> syncs_;
};
