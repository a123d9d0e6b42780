#include "store/DatabaseWriteBatch.hpp"

#include "store/DatabaseManager.hpp"
#include "store/CacheLog.hpp"
#include "store/SqliteConnectionLock.hpp"

#include <sqlite3.h>

namespace {

bool exec(sqlite3* db, const char* sql)
{
    char* message = nullptr;
    const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK;
    if (!ok) {
        CacheLog::write(spdlog::level::warn, "Cache write batch: '{}' failed: {}", sql,
                                message != nullptr ? message : sqlite3_errmsg(db));
    }
    sqlite3_free(message);
    return ok;
}

} // namespace

DatabaseWriteBatch::DatabaseWriteBatch(DatabaseManager& database, std::chrono::milliseconds commit_interval)
    : database_(database), commit_interval_(commit_interval)
{
    begin();
}

DatabaseWriteBatch::~DatabaseWriteBatch()
{
    finish();
}

bool DatabaseWriteBatch::begin()
{
    sqlite3* db = database_.db;
    if (db == nullptr) {
        return false;
    }
    SqliteConnectionLock lock(db);
    // Somebody else's transaction is open on this connection: joining it
    // would commit their work at our pace.
    if (sqlite3_get_autocommit(db) == 0) {
        return false;
    }
    active_ = exec(db, "BEGIN IMMEDIATE;");
    opened_ = std::chrono::steady_clock::now();
    database_.defer_taxonomy_frequencies = active_;
    return active_;
}

bool DatabaseWriteBatch::commit()
{
    sqlite3* db = database_.db;
    active_ = false;
    bool kept = false;
    {
        SqliteConnectionLock lock(db);
        // The counts of the entries written in this transaction, once each.
        database_.defer_taxonomy_frequencies = false;
        if (sqlite3_get_autocommit(db) == 0) {
            database_.flush_taxonomy_frequencies();
        }
        database_.pending_taxonomy_frequencies.clear();
        if (sqlite3_get_autocommit(db) != 0) {
            // An error inside made SQLite roll the whole transaction back.
            CacheLog::write(spdlog::level::warn,
                                    "Cache write batch was rolled back by the database; its rows are lost");
        } else if (exec(db, "COMMIT;")) {
            kept = true;
        } else {
            exec(db, "ROLLBACK;");
        }
    }
    if (!kept) {
        // Resolution inside the lost transaction may have cached taxonomy
        // rows that the tables no longer hold.
        database_.load_taxonomy_cache();
        database_.load_translation_cache();
    }
    return kept;
}

void DatabaseWriteBatch::step()
{
    if (!active_ || std::chrono::steady_clock::now() - opened_ < commit_interval_) {
        return;
    }
    if (commit()) {
        begin();
    }
}

bool DatabaseWriteBatch::finish()
{
    return active_ ? commit() : true;
}
