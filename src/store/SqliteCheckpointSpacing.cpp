/*
 * Swaps a connection's automatic checkpoint threshold for a larger one and back again. The saved
 * size doubles as the flag that a swap is in force, so a second widen changes nothing and a
 * restore without a widen does nothing.
 */
#include "store/SqliteCheckpointSpacing.hpp"

void SqliteCheckpointSpacing::widen(sqlite3* db)
{
    if (db == nullptr || own_pages_ > 0) {
        return;
    }
    sqlite3_stmt* statement = nullptr;
    int pages = 0;
    if (sqlite3_prepare_v2(db, "PRAGMA wal_autocheckpoint;", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        pages = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
    // Off (0), or already wider: left as it is.
    if (pages <= 0 || pages >= kSpacedPages) {
        return;
    }
    if (sqlite3_wal_autocheckpoint(db, kSpacedPages) == SQLITE_OK) {
        own_pages_ = pages;
    }
}

void SqliteCheckpointSpacing::restore(sqlite3* db)
{
    if (db == nullptr || own_pages_ <= 0) {
        return;
    }
    sqlite3_wal_autocheckpoint(db, own_pages_);
    own_pages_ = 0;
}

void SqliteCheckpointSpacing::write_back(sqlite3* db)
{
    if (db == nullptr || !widened()) {
        return;
    }
    // Restoring comes first so that the connection gets its size back even when a transaction is
    // open and the checkpoint below is skipped.
    restore(db);
    if (sqlite3_get_autocommit(db) != 0) {
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
}
