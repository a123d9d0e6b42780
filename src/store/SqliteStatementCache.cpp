#include "store/SqliteStatementCache.hpp"

#include <utility>

SqliteStatementCache::Lease::Lease(SqliteStatementCache* owner, std::string sql, SqliteStatement statement)
    : owner_(owner), sql_(std::move(sql)), statement_(std::move(statement))
{
}

SqliteStatementCache::Lease::Lease(Lease&& other) noexcept
    : owner_(std::exchange(other.owner_, nullptr)), sql_(std::move(other.sql_)),
      statement_(std::move(other.statement_))
{
}

SqliteStatementCache::Lease::~Lease()
{
    if (owner_ != nullptr && statement_.ok()) {
        statement_.reset();
        owner_->give_back(std::move(sql_), std::move(statement_));
    }
}

SqliteStatementCache::Lease SqliteStatementCache::acquire(sqlite3* db, const std::string& sql)
{
    {
        std::lock_guard lock(mutex_);
        auto it = idle_.find(sql);
        if (it != idle_.end()) {
            SqliteStatement statement = std::move(it->second);
            idle_.erase(it);
            return Lease(this, sql, std::move(statement));
        }
    }
    return Lease(this, sql, SqliteStatement(db, sql));
}

void SqliteStatementCache::give_back(std::string sql, SqliteStatement statement)
{
    std::lock_guard lock(mutex_);
    // A second statement for the same text (from a nested use) is dropped.
    idle_.try_emplace(std::move(sql), std::move(statement));
}

void SqliteStatementCache::clear()
{
    // Finalizing takes the connection's mutex, and a writer that holds that
    // mutex may be waiting for ours (acquire inside a transaction): the
    // statements are finalized only after ours is released.
    decltype(idle_) idle;
    {
        std::lock_guard lock(mutex_);
        idle.swap(idle_);
    }
}
