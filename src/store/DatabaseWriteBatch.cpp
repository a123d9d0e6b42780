#include "store/DatabaseWriteBatch.hpp"

#include "config/CallWithBreaks.hpp"
#include "store/DatabaseManager.hpp"
#include "store/CacheLog.hpp"
#include "store/SqliteConnectionLock.hpp"

#include <sqlite3.h>

#include <algorithm>

namespace {

int exec(sqlite3* db, const char* sql, bool quiet_when_busy = false, std::string* error = nullptr)
{
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const std::string text = message != nullptr ? message : sqlite3_errmsg(db);
        if (!(quiet_when_busy && (rc & 0xff) == SQLITE_BUSY)) {
            CacheLog::write(spdlog::level::warn, "Cache write batch: '{}' failed: {}", sql, text);
        }
        if (error != nullptr) *error = text;
    }
    sqlite3_free(message);
    return rc;
}

} // namespace

DatabaseWriteBatch::DatabaseWriteBatch(DatabaseManager& database, std::chrono::milliseconds commit_interval,
                                       std::function<void()> wait_step, Pause pause, Checkpoints checkpoints)
    : database_(database), commit_interval_(commit_interval), wait_step_(std::move(wait_step)), pause_(pause)
{
    sqlite3* db = database_.db;
    if (db == nullptr) {
        return;
    }
    {
        SqliteConnectionLock lock(db);
        // Somebody else's transaction is open on this connection: joining it
        // would commit their work at our pace.
        if (sqlite3_get_autocommit(db) == 0) {
            return;
        }
        if (wait_step_) {
            // The owner's commits run on a worker while it answers, and the
            // checkpoints go there too (commit_by_owner). A write to the log
            // can wait for the disk: a checkpoint, or the first write after
            // one, which starts the log over. So the owner's own rows and
            // the timer's commits (the owner may need the connection
            // meanwhile) are left out of checkpoints, the rows stay in
            // memory until a commit, and the timer commits only for an
            // owner that has been away for a while. Held before the
            // transaction opens, which keeps the pages it had.
            database_.deferred_checkpoint.hold(db);
            holds_checkpoints_ = true;
        } else if (checkpoints == Checkpoints::Spaced) {
            spaced_checkpoints_.widen(db);
        }
        running_ = begin_locked();
        if (!running_ && holds_checkpoints_) {
            holds_checkpoints_ = false;
            database_.deferred_checkpoint.release(db);
        }
        if (!running_) {
            spaced_checkpoints_.restore(db);
        }
    }
    if (running_) {
        watcher_ = std::thread([this] { watch(); });
    }
}

DatabaseWriteBatch::~DatabaseWriteBatch()
{
    finish();
}

bool DatabaseWriteBatch::begin_locked()
{
    if (!database_.pending_taxonomy_frequencies.empty()) {
        // Rows the timer committed, and rows written on their own through
        // the pause, counted before the transaction opens (a loss of that
        // transaction keeps their counts).
        database_.defer_taxonomy_frequencies = false;
        database_.flush_taxonomy_frequencies();
        database_.pending_taxonomy_frequencies.clear();
    }
    open_ = exec(database_.db, "BEGIN IMMEDIATE;") == SQLITE_OK;
    if (open_) {
        opened_ = Clock::now();
    }
    database_.defer_taxonomy_frequencies = open_;
    return open_;
}

void DatabaseWriteBatch::after_loss_locked(const std::string& reason)
{
    lost_ = true;
    lost_any_ = true;
    if (loss_reason_.empty()) loss_reason_ = reason.empty() ? std::string("the transaction was rolled back") : reason;
    database_.pending_taxonomy_frequencies.clear();
}

void DatabaseWriteBatch::commit_locked(bool by_owner)
{
    sqlite3* db = database_.db;
    if (!open_) {
        return;
    }
    if (sqlite3_get_autocommit(db) != 0) {
        // An error inside made SQLite roll the whole transaction back.
        open_ = false;
        closed_ = Clock::now();
        database_.defer_taxonomy_frequencies = false;
        CacheLog::write(spdlog::level::warn, "Cache write batch was rolled back by the database; its rows are lost");
        // The error that made it roll back is the connection's latest one.
        const int code = sqlite3_errcode(db);
        after_loss_locked(code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE ? sqlite3_errmsg(db)
                                                                                         : std::string());
        return;
    }
    if (by_owner) {
        // The counts of the entries written in this transaction, once each.
        // The timer leaves them to the owner, whose writes they follow.
        database_.defer_taxonomy_frequencies = false;
        database_.flush_taxonomy_frequencies();
    }
    std::string commit_error;
    const int rc = exec(db, "COMMIT;", !by_owner, &commit_error);
    if (rc == SQLITE_OK) {
        open_ = false;
        closed_ = Clock::now();
        if (by_owner) {
            database_.pending_taxonomy_frequencies.clear();
        }
        return;
    }
    if (!by_owner && sqlite3_get_autocommit(db) == 0) {
        // Readers of another process are in the way (or one of the owner's
        // statements is still writing): the transaction stays, the next
        // round tries again.
        return;
    }
    open_ = false;
    closed_ = Clock::now();
    database_.defer_taxonomy_frequencies = false;
    if (sqlite3_get_autocommit(db) == 0) {
        exec(db, "ROLLBACK;");
    }
    after_loss_locked(commit_error);
}

void DatabaseWriteBatch::commit_by_owner()
{
    // A synchronised commit waits for the disk, the longer while other
    // programs write: an owner that must keep answering goes on meanwhile.
    // The lock is taken where the commit runs; the timer, which takes it
    // too, may have committed first, and then this finds nothing open.
    call_with_breaks(
        [this] {
            SqliteConnectionLock lock(database_.db);
            commit_locked(true);
            if (holds_checkpoints_ && !open_) database_.deferred_checkpoint.run_if_due(database_.db);
        },
        wait_step_, &database_.statements.worker_commit);
}

void DatabaseWriteBatch::watch()
{
    const auto tick = std::clamp(commit_interval_ / 5, std::chrono::milliseconds(5), std::chrono::milliseconds(50));
    std::unique_lock<std::mutex> guard(watch_mutex_);
    while (!watch_wake_.wait_for(guard, tick, [this] { return watch_stop_; })) {
        SqliteConnectionLock lock(database_.db);
        const auto now = Clock::now();
        if (open_ && now - opened_ >= commit_interval_ + (holds_checkpoints_ ? kOwnerAway : Clock::duration{})) {
            commit_locked(false);
        } else if (holds_checkpoints_ && !open_ && now - closed_ >= kLockPause &&
                   sqlite3_get_autocommit(database_.db) != 0) {
            // The owner is still away. A row it wrote on its return outside
            // a transaction would commit on its own thread, and could start
            // the log over there; so the timer opens the next transaction
            // once the pause is over. The rows' labels are counted at the
            // owner's next commit.
            if (exec(database_.db, "BEGIN IMMEDIATE;", true) == SQLITE_OK) {
                open_ = true;
                opened_ = now;
                database_.defer_taxonomy_frequencies = true;
            }
        }
    }
}

void DatabaseWriteBatch::step()
{
    if (!running_) {
        return;
    }
    sqlite3* db = database_.db;
    {
        SqliteConnectionLock lock(db);
        if (open_ && Clock::now() - opened_ < commit_interval_) {
            return;
        }
    }
    commit_by_owner();
    Clock::duration pause{};
    {
        SqliteConnectionLock lock(db);
        if (lost_) {
            // Resolution inside the lost transaction may have cached taxonomy
            // rows that the tables no longer hold.
            lost_ = false;
            database_.load_taxonomy_cache();
            database_.load_translation_cache();
        }
        if (open_) {
            return; // the commit is retried at the next step
        }
        pause = kLockPause - (Clock::now() - closed_);
        if (pause <= Clock::duration::zero()) {
            begin_locked();
            return;
        }
        if (pause_ == Pause::WriteOn) {
            // A later step opens the next transaction. The rows written
            // until then commit one by one, but their labels are counted
            // when it opens: a count per row reads every row of its label,
            // which over a long run of one label grows with the run.
            database_.defer_taxonomy_frequencies = true;
            return;
        }
    }
    // Writing on at once would take the lock straight back: the owner waits
    // out the pause (a few percent of a long batch's time) with nothing held.
    if (wait_step_) {
        const Clock::time_point until = Clock::now() + pause;
        for (Clock::time_point now = Clock::now(); now < until; now = Clock::now()) {
            wait_step_();
            std::this_thread::sleep_for(std::min<Clock::duration>(until - now, std::chrono::milliseconds(5)));
        }
    } else {
        std::this_thread::sleep_for(pause);
    }
    SqliteConnectionLock lock(db);
    if (!open_) {
        begin_locked();
    }
}

bool DatabaseWriteBatch::finish()
{
    if (!running_) {
        return !lost_any_;
    }
    running_ = false;
    {
        std::lock_guard<std::mutex> guard(watch_mutex_);
        watch_stop_ = true;
    }
    watch_wake_.notify_all();
    if (watcher_.joinable()) {
        watcher_.join();
    }
    commit_by_owner();
    SqliteConnectionLock lock(database_.db);
    if (holds_checkpoints_) {
        holds_checkpoints_ = false;
        database_.deferred_checkpoint.release(database_.db);
    }
    spaced_checkpoints_.write_back(database_.db);
    if (!open_) {
        database_.defer_taxonomy_frequencies = false;
        database_.flush_taxonomy_frequencies();
        database_.pending_taxonomy_frequencies.clear();
    }
    if (lost_) {
        lost_ = false;
        database_.load_taxonomy_cache();
        database_.load_translation_cache();
    }
    return !lost_any_;
}
