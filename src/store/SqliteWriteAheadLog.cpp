/*
 * Switches a connection's database to the write-ahead log, then relaxes its synchronisation, and
 * reports why when either step fails.
 */
#include "store/SqliteWriteAheadLog.hpp"

bool SqliteWriteAheadLog::use(sqlite3* db, std::string* reason)
{
    sqlite3_stmt* statement = nullptr;
    std::string mode;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode = WAL;", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        mode = text != nullptr ? text : "";
    }
    // Copied before finalizing, because later calls on the connection can replace the message.
    const std::string error = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    if (mode != "wal") {
        if (reason != nullptr) {
            *reason = (mode.empty() ? std::string("journal unchanged") : "journal mode " + mode) + ": " + error;
        }
        return false;
    }
    // Synchronising the log at every commit is what the rollback journal
    // needed for consistency; the log keeps it without.
    if (sqlite3_exec(db, "PRAGMA synchronous = NORMAL;", nullptr, nullptr, nullptr) != SQLITE_OK) {
        if (reason != nullptr) {
            *reason = sqlite3_errmsg(db);
        }
        return false;
    }
    return true;
}
