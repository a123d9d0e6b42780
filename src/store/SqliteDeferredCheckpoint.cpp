#include "store/SqliteDeferredCheckpoint.hpp"

namespace {

int automatic_checkpoint_pages(sqlite3* db)
{
    sqlite3_stmt* statement = nullptr;
    int pages = 0;
    if (sqlite3_prepare_v2(db, "PRAGMA wal_autocheckpoint;", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        pages = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
    return pages;
}

} // namespace

void SqliteDeferredCheckpoint::hold(sqlite3* db)
{
    if (db == nullptr || holds_++ > 0) {
        return;
    }
    checkpoint_pages_ = automatic_checkpoint_pages(db);
    log_pages_ = 0;
    if (checkpoint_pages_ > 0) {
        // Replaces SQLite's own hook, which is what checkpoints in commits.
        sqlite3_wal_hook(db, &SqliteDeferredCheckpoint::note_log_size, this);
    }
}

void SqliteDeferredCheckpoint::release(sqlite3* db)
{
    if (db == nullptr || holds_ == 0 || --holds_ > 0) {
        return;
    }
    if (checkpoint_pages_ > 0) {
        sqlite3_wal_autocheckpoint(db, checkpoint_pages_);
    }
}

void SqliteDeferredCheckpoint::run_if_due(sqlite3* db)
{
    if (db == nullptr || holds_ == 0 || checkpoint_pages_ <= 0 || log_pages_ < checkpoint_pages_ ||
        sqlite3_get_autocommit(db) == 0) {
        return;
    }
    // A passive checkpoint copies what no reader still needs and waits for
    // nobody; what it leaves is copied by a later one. The next commit
    // reports the log's size again.
    log_pages_ = 0;
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

int SqliteDeferredCheckpoint::note_log_size(void* self, sqlite3*, const char*, int pages)
{
    static_cast<SqliteDeferredCheckpoint*>(self)->log_pages_ = pages;
    return SQLITE_OK;
}
