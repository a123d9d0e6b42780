#include "store/SqliteSavepoint.hpp"

SqliteSavepoint::SqliteSavepoint(sqlite3* db) : db_(db)
{
    active_ = db_ != nullptr && sqlite3_exec(db_, "SAVEPOINT tsry_cache_write;", nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqliteSavepoint::~SqliteSavepoint()
{
    rollback();
}

bool SqliteSavepoint::release()
{
    if (!active_) {
        return false;
    }
    if (sqlite3_exec(db_, "RELEASE tsry_cache_write;", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return false;
    }
    active_ = false;
    return true;
}

void SqliteSavepoint::rollback()
{
    if (active_) {
        sqlite3_exec(db_, "ROLLBACK TO tsry_cache_write; RELEASE tsry_cache_write;", nullptr, nullptr, nullptr);
        active_ = false;
    }
}
