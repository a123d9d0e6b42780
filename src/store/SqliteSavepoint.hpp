#pragma once

#include "store/SqliteConnectionLock.hpp"

#include <sqlite3.h>

class SqliteStatementCache;

// One write unit of the categorization cache. Opening runs
// "SAVEPOINT tsry_cache_write;"; unless release() succeeded, the destructor
// rolls the unit back. Savepoints of this name nest: an operation inside
// another one's unit opens and releases its own, innermost first.
//
// The unit holds the connection's mutex from its opening to its end, so no
// other thread's statement (a write batch's timed commit above all) lands
// in the middle of it.
class SqliteSavepoint {
public:
    explicit SqliteSavepoint(sqlite3* db);
    // The same, with the opening and the release prepared once in the
    // connection's statement cache: a unit that runs for every entry of a
    // long batch is then not parsed each time.
    SqliteSavepoint(sqlite3* db, SqliteStatementCache& statements);
    ~SqliteSavepoint();
    SqliteSavepoint(const SqliteSavepoint&) = delete;
    SqliteSavepoint& operator=(const SqliteSavepoint&) = delete;

    bool active() const { return active_; }
    // Commits the unit (or hands it to the enclosing one); true on success.
    bool release();
    // Rolls the unit back now instead of at destruction.
    void rollback();

private:
    sqlite3* db_;
    SqliteConnectionLock lock_;
    SqliteStatementCache* statements_ = nullptr;
    bool active_ = false;
};
