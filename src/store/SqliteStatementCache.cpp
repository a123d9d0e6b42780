#include "store/SqliteStatementCache.hpp"

#include <algorithm>
#include <cassert>
#include <utility>

SqliteStatementCache::Lease::Lease(SqliteStatementCache* owner, Entry* entry, SqliteStatement own)
    : owner_(owner), entry_(entry), own_(std::move(own)), statement_(entry != nullptr ? &entry->statement : &own_)
{
}

SqliteStatementCache::Lease::Lease(Lease&& other) noexcept
    : owner_(std::exchange(other.owner_, nullptr)), entry_(std::exchange(other.entry_, nullptr)),
      own_(std::move(other.own_)), statement_(entry_ != nullptr ? &entry_->statement : &own_)
{
}

SqliteStatementCache::Lease::~Lease()
{
    if (owner_ != nullptr && entry_ != nullptr) {
        entry_->statement.reset();
        owner_->give_back(entry_);
    }
}

SqliteStatementCache::Lease SqliteStatementCache::acquire(sqlite3* db, const std::string& sql)
{
    assert(!worker_commit.called_while_waiting() && "a store was used while the thread waits for its commit");
    {
        std::lock_guard lock(mutex_);
        const auto it = entries_.find(sql);
        if (it != entries_.end() && !it->second->leased) {
            it->second->leased = true;
            return Lease(this, it->second.get(), SqliteStatement());
        }
    }
    // Prepared without the cache's mutex: preparing takes the connection's,
    // which a writer may hold while it waits for ours.
    SqliteStatement statement(db, sql);
    if (!statement.ok()) {
        return Lease(this, nullptr, std::move(statement));
    }
    std::lock_guard lock(mutex_);
    const auto [it, inserted] = entries_.try_emplace(sql);
    if (!inserted) {
        // A nested use of a text that is kept: this statement is its own.
        return Lease(this, nullptr, std::move(statement));
    }
    it->second = std::make_unique<Entry>();
    it->second->statement = std::move(statement);
    it->second->leased = true;
    return Lease(this, it->second.get(), SqliteStatement());
}

void SqliteStatementCache::give_back(Entry* entry)
{
    std::unique_ptr<Entry> finished;
    {
        std::lock_guard lock(mutex_);
        entry->leased = false;
        if (!entry->dropped) {
            return;
        }
        const auto it = std::find_if(dropped_.begin(), dropped_.end(),
                                     [entry](const std::unique_ptr<Entry>& held) { return held.get() == entry; });
        if (it != dropped_.end()) {
            finished = std::move(*it);
            dropped_.erase(it);
        }
    }
    // finished goes here, outside the cache's mutex.
}

void SqliteStatementCache::clear()
{
    // Finalizing takes the connection's mutex, and a writer that holds that
    // mutex may be waiting for ours (acquire inside a transaction): the
    // statements are finalized only after ours is released.
    std::vector<std::unique_ptr<Entry>> idle;
    {
        std::lock_guard lock(mutex_);
        for (auto& [sql, entry] : entries_) {
            if (entry->leased) {
                entry->dropped = true;
                dropped_.push_back(std::move(entry));
            } else {
                idle.push_back(std::move(entry));
            }
        }
        entries_.clear();
    }
}
