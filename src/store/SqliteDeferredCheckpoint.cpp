#include "store/SqliteDeferredCheckpoint.hpp"

namespace {

int pragma_value(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    int value = 0;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
        value = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
    return value;
}

} // namespace

void SqliteDeferredCheckpoint::hold(sqlite3* db)
{
    if (db == nullptr || holds_++ > 0) {
        return;
    }
    checkpoint_pages_ = pragma_value(db, "PRAGMA wal_autocheckpoint;");
    log_pages_ = 0;
    if (checkpoint_pages_ > 0) {
        // Replaces SQLite's own hook, which is what checkpoints in commits.
        sqlite3_wal_hook(db, &SqliteDeferredCheckpoint::note_log_size, this);
        // 0 when spilling is off; otherwise how many pages it starts at.
        restore_spill_ = pragma_value(db, "PRAGMA cache_spill;") != 0 &&
                         sqlite3_exec(db, "PRAGMA cache_spill = OFF;", nullptr, nullptr, nullptr) == SQLITE_OK;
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
    if (restore_spill_) {
        sqlite3_exec(db, "PRAGMA cache_spill = ON;", nullptr, nullptr, nullptr);
        restore_spill_ = false;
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
