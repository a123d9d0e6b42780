#pragma once

#include <chrono>

class DatabaseManager;

// Groups the cache writes of a long run (applying a batch of many entries)
// into a few transactions instead of one synchronised commit per call. The
// rows written stay invisible to other connections until the next commit,
// which comes once the interval has passed (checked at step()) and at the
// end. Cache rows can be recomputed, so losing the open part of a batch to
// a crash costs a later analysis, never a file.
//
// Without an open database, or when the write lock cannot be taken, the
// batch is inactive and every call commits on its own as before.
class DatabaseWriteBatch {
public:
    static constexpr std::chrono::milliseconds kDefaultCommitInterval{250};

    explicit DatabaseWriteBatch(DatabaseManager& database,
                                std::chrono::milliseconds commit_interval = kDefaultCommitInterval);
    ~DatabaseWriteBatch();
    DatabaseWriteBatch(const DatabaseWriteBatch&) = delete;
    DatabaseWriteBatch& operator=(const DatabaseWriteBatch&) = delete;

    bool active() const { return active_; }
    // Commits (and opens the next transaction) once the interval has passed.
    void step();
    // Commits what is open; the batch is inactive afterwards. False when the
    // open writes were lost (the commit failed, or SQLite had rolled the
    // transaction back on an error).
    bool finish();

private:
    bool begin();
    bool commit();

    DatabaseManager& database_;
    std::chrono::milliseconds commit_interval_;
    std::chrono::steady_clock::time_point opened_{};
    bool active_ = false;
};
