#pragma once

#include "store/SqliteCheckpointSpacing.hpp"

#include <chrono>
#include <functional>

class ReviewHistoryStore;

// Groups the history rows of a long batch of moves into a few transactions
// instead of one commit per row: a transaction is committed once the
// interval has passed (checked at step()), at finish() and when the batch
// object goes, also while an exception unwinds. The rows of a move are
// written right after it; a killed process loses at most the rows of the
// last interval, which undoing does not need: the batch's undo plan,
// written ahead of the moves, is the record of what moved.
//
// Without an open store, or when the store's write lock cannot be taken,
// the batch is inactive and every row commits on its own as before.
//
// An owner that must keep answering (a window's batch) gives wait_step: a
// commit (now and then one that writes the log back into the database
// file) runs on a worker thread while wait_step is called.
class ReviewHistoryWriteBatch {
public:
    static constexpr std::chrono::milliseconds kDefaultCommitInterval{250};

    enum class Checkpoints {
        // SQLite's own: in whichever commit takes the log past its size.
        Usual,
        // Spaced out while the batch runs (SqliteCheckpointSpacing), and run
        // once at finish(): for an owner without wait_step that writes row
        // after row on its own thread.
        Spaced,
    };

    explicit ReviewHistoryWriteBatch(ReviewHistoryStore& history,
                                     std::chrono::milliseconds commit_interval = kDefaultCommitInterval,
                                     std::function<void()> wait_step = {},
                                     Checkpoints checkpoints = Checkpoints::Usual);
    ~ReviewHistoryWriteBatch();
    ReviewHistoryWriteBatch(const ReviewHistoryWriteBatch&) = delete;
    ReviewHistoryWriteBatch& operator=(const ReviewHistoryWriteBatch&) = delete;

    bool active() const { return active_; }
    // Commits (and opens the next transaction) once the interval has passed.
    void step();
    // Commits what is open; the batch is inactive afterwards. False when the
    // open rows were lost.
    bool finish();

private:
    bool begin();
    bool commit();

    ReviewHistoryStore& history_;
    std::chrono::milliseconds commit_interval_;
    std::function<void()> wait_step_;
    std::chrono::steady_clock::time_point opened_{};
    bool active_ = false;
    SqliteCheckpointSpacing spaced_checkpoints_;
};
