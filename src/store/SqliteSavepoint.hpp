#pragma once

#include <sqlite3.h>

// One write unit of the categorization cache. Opening runs
// "SAVEPOINT tsry_cache_write;"; unless release() succeeded, the destructor
// rolls the unit back. Savepoints of this name nest: an operation inside
// another one's unit opens and releases its own, innermost first.
class SqliteSavepoint {
public:
    explicit SqliteSavepoint(sqlite3* db);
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
    bool active_ = false;
};
