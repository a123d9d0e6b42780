#pragma once

#include <sqlite3.h>

// Holds the mutex that SQLite keeps for one connection (recursive: the
// holding thread may take it again, also from inside an SQL function).
class SqliteConnectionLock {
public:
    explicit SqliteConnectionLock(sqlite3* db) : mutex_(db != nullptr ? sqlite3_db_mutex(db) : nullptr)
    {
        if (mutex_ != nullptr) sqlite3_mutex_enter(mutex_);
    }
    ~SqliteConnectionLock()
    {
        if (mutex_ != nullptr) sqlite3_mutex_leave(mutex_);
    }
    SqliteConnectionLock(const SqliteConnectionLock&) = delete;
    SqliteConnectionLock& operator=(const SqliteConnectionLock&) = delete;

private:
    sqlite3_mutex* mutex_;
};
