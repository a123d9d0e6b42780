#pragma once

#include "store/SqliteCheckpointSpacing.hpp"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class DatabaseManager;

// Groups the cache writes of a long run (applying a batch of many entries)
// into a few transactions instead of one synchronised commit per call. The
// rows written stay invisible to other connections until the next commit.
// Cache rows can be recomputed, so losing the open part of a batch to a
// crash costs a later analysis, never a file.
//
// The database is shared with other processes (a window beside a headless
// job), so the batch never keeps the write lock for long: a transaction is
// committed once the interval has passed, at step() or, while the owner is
// busy elsewhere (waiting for a model's answer), by the batch's own timer.
// The next transaction opens at a step() at least kLockPause after the
// commit, so another process's statement gets in between commits. How a
// step() that comes sooner spends the rest of the pause is the owner's
// choice (Pause): it waits with nothing held, or it goes on and its writes
// until the next transaction commit one by one.
// An owner that must keep answering (a window's batch) gives wait_step: the
// pause is spent calling it now and then instead of sleeping through it, and
// the owner's commits, with the checkpoints of the write-ahead log, run on a
// worker thread while it is called.
//
// Without an open database, or when the write lock cannot be taken at the
// start, the batch is inactive and every call commits on its own as before.
class DatabaseWriteBatch {
public:
    static constexpr std::chrono::milliseconds kDefaultCommitInterval{250};
    static constexpr std::chrono::milliseconds kLockPause{25};
    // How much longer than the interval the timer leaves the commit to an
    // owner that must keep answering, whose own commits run on a worker: a
    // commit may wait for the disk, which the owner must not, and such an
    // owner steps often unless it is away (a question on screen).
    static constexpr std::chrono::milliseconds kOwnerAway{1000};

    enum class Pause {
        // A step() within the pause waits it out: for an owner that writes
        // row after row, which would otherwise take the lock straight back.
        Wait,
        // A step() within the pause returns at once: for an owner whose rows
        // come between waits of its own (an analysis run waits for an answer
        // per file), where the lock is free while it waits and a sleep would
        // be time the whole job waits.
        WriteOn,
    };

    enum class Checkpoints {
        // SQLite's own: in whichever commit takes the log past its size.
        Usual,
        // Spaced out while the batch runs (SqliteCheckpointSpacing), and run
        // once at finish(): for an owner without wait_step that writes row
        // after row on its own thread. An owner with wait_step has its
        // checkpoints on a worker already and keeps them as they are.
        Spaced,
    };

    explicit DatabaseWriteBatch(DatabaseManager& database,
                                std::chrono::milliseconds commit_interval = kDefaultCommitInterval,
                                std::function<void()> wait_step = {}, Pause pause = Pause::Wait,
                                Checkpoints checkpoints = Checkpoints::Usual);
    ~DatabaseWriteBatch();
    DatabaseWriteBatch(const DatabaseWriteBatch&) = delete;
    DatabaseWriteBatch& operator=(const DatabaseWriteBatch&) = delete;

    // Whether the batch groups writes (until finish()).
    bool active() const { return running_; }
    // Commits once the interval has passed, and opens the next transaction
    // once the pause that follows every commit is over.
    void step();
    // Commits what is open; the batch is inactive afterwards. False when
    // writes of the batch were lost (a commit failed, or SQLite had rolled a
    // transaction back on an error).
    bool finish();
    // Why writes of the batch were lost (the first loss), in SQLite's words;
    // empty while none was.
    const std::string& loss_reason() const { return loss_reason_; }

private:
    using Clock = std::chrono::steady_clock;

    // These run under the connection's mutex, which the timer takes too.
    bool begin_locked();
    // by_owner: the owner's thread, which may also count frequencies and
    // reload the caches; the timer only commits, and retries a busy commit.
    void commit_locked(bool by_owner);
    // The owner's commit, on a worker while wait_step is called when given.
    void commit_by_owner();
    void after_loss_locked(const std::string& reason);
    void watch();

    DatabaseManager& database_;
    std::chrono::milliseconds commit_interval_;
    std::function<void()> wait_step_;
    Pause pause_;
    bool running_ = false;
    bool holds_checkpoints_ = false; // the connection's, while the owner answers
    SqliteCheckpointSpacing spaced_checkpoints_;

    // Shared with the timer, under the connection's mutex.
    bool open_ = false;
    bool lost_ = false;        // a transaction was lost and the caches not yet reloaded
    bool lost_any_ = false;    // some writes of the batch were lost
    std::string loss_reason_;
    Clock::time_point opened_{};
    Clock::time_point closed_{};

    std::mutex watch_mutex_;
    std::condition_variable watch_wake_;
    bool watch_stop_ = false;
    std::thread watcher_;
};
