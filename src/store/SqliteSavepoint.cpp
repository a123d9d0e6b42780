/*
 * Runs a group of writes inside a named savepoint that ends either in a release or in a rollback.
 * The constructors take the connection's mutex before opening it, and the destructor rolls back
 * before the mutex member is destroyed.
 */
#include "store/SqliteSavepoint.hpp"

#include "store/SqliteStatementCache.hpp"

namespace {

constexpr const char* kOpen = "SAVEPOINT tsry_cache_write;";
constexpr const char* kRelease = "RELEASE tsry_cache_write;";

bool run_cached(sqlite3* db, SqliteStatementCache& statements, const char* sql)
{
    auto statement = statements.acquire(db, sql);
    return statement->ok() && statement->step() == SQLITE_DONE;
}

} // namespace

SqliteSavepoint::SqliteSavepoint(sqlite3* db) : db_(db), lock_(db)
{
    active_ = db_ != nullptr && sqlite3_exec(db_, kOpen, nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqliteSavepoint::SqliteSavepoint(sqlite3* db, SqliteStatementCache& statements)
    : db_(db), lock_(db), statements_(&statements)
{
    active_ = db_ != nullptr && run_cached(db_, statements, kOpen);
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
    // A failed release leaves the unit active, so a later rollback or the destructor still undoes
    // it.
    const bool released = statements_ != nullptr ? run_cached(db_, *statements_, kRelease)
                                                 : sqlite3_exec(db_, kRelease, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!released) {
        return false;
    }
    active_ = false;
    return true;
}

void SqliteSavepoint::rollback()
{
    if (active_) {
        // ROLLBACK TO undoes the changes but keeps the savepoint on SQLite's stack; the RELEASE
        // then removes it.
        sqlite3_exec(db_, "ROLLBACK TO tsry_cache_write; RELEASE tsry_cache_write;", nullptr, nullptr, nullptr);
        active_ = false;
    }
}
