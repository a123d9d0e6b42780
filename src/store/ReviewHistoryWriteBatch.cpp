/*
 * Keeps a write transaction open on a history store's connection so that many recorded rows share
 * one commit. step() commits and opens the next transaction once the interval has passed;
 * finish(), which the destructor also calls, commits the rest. If the store is closed or its
 * connection is already in a transaction, the batch stays inactive and step() does nothing.
 */
#include "store/ReviewHistoryWriteBatch.hpp"

#include "config/CallWithBreaks.hpp"
#include "config/Logger.hpp"
#include "store/ReviewHistoryStore.hpp"

#include <sqlite3.h>

#include <utility>

namespace {

bool exec(sqlite3* db, const char* sql)
{
    char* message = nullptr;
    const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK;
    if (!ok) {
        if (auto logger = Logger::get_logger("db_logger")) {
            logger->warn("Review history write batch: '{}' failed: {}", sql,
                         message != nullptr ? message : sqlite3_errmsg(db));
        }
    }
    // Freed only after the log line has used it; null is accepted.
    sqlite3_free(message);
    return ok;
}

} // namespace

ReviewHistoryWriteBatch::ReviewHistoryWriteBatch(ReviewHistoryStore& history,
                                                 std::chrono::milliseconds commit_interval,
                                                 std::function<void()> wait_step, Checkpoints checkpoints)
    : history_(history), commit_interval_(commit_interval), wait_step_(std::move(wait_step))
{
    sqlite3* db = history_.db_;
    if (checkpoints == Checkpoints::Spaced && !wait_step_ && db != nullptr && sqlite3_get_autocommit(db) != 0) {
        spaced_checkpoints_.widen(db);
    }
    if (!begin()) {
        spaced_checkpoints_.restore(db);
    }
}

ReviewHistoryWriteBatch::~ReviewHistoryWriteBatch()
{
    finish();
}

bool ReviewHistoryWriteBatch::begin()
{
    sqlite3* db = history_.db_;
    // Somebody else's transaction is open on this connection: joining it
    // would commit their work at our pace.
    if (db == nullptr || sqlite3_get_autocommit(db) == 0) {
        return false;
    }
    active_ = exec(db, "BEGIN IMMEDIATE;");
    opened_ = std::chrono::steady_clock::now();
    return active_;
}

bool ReviewHistoryWriteBatch::commit()
{
    sqlite3* db = history_.db_;
    // Cleared on every path, so a later finish() does not try to commit a transaction that has
    // ended.
    active_ = false;
    if (sqlite3_get_autocommit(db) != 0) {
        // An error inside made SQLite roll the whole transaction back.
        if (auto logger = Logger::get_logger("db_logger")) {
            logger->warn("Review history write batch was rolled back by the database; its rows are lost");
        }
        return false;
    }
    if (call_with_breaks([db] { return exec(db, "COMMIT;"); }, wait_step_)) {
        return true;
    }
    // A failed COMMIT can leave the transaction open, which would block the next BEGIN.
    exec(db, "ROLLBACK;");
    return false;
}

void ReviewHistoryWriteBatch::step()
{
    if (!active_ || std::chrono::steady_clock::now() - opened_ < commit_interval_) {
        return;
    }
    // After a failed commit no new transaction is opened, so later rows are committed one by one.
    if (commit()) {
        begin();
    }
}

bool ReviewHistoryWriteBatch::finish()
{
    const bool kept = active_ ? commit() : true;
    spaced_checkpoints_.write_back(history_.db_);
    return kept;
}
