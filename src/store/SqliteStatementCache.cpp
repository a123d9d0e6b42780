#include "store/SqliteStatementCache.hpp"

#include <cstdio>
#include <cstdlib>
#include <utility>

SqliteStatementCache::Use::Use(SqliteStatementCache* owner, std::uint64_t generation, Map::node_type node)
    : owner_(owner), generation_(generation), node_(std::move(node))
{
}

SqliteStatementCache::Use::~Use()
{
    if (node_.empty()) return; // moved from
    statement().reset();
    owner_->put_back(generation_, std::move(node_));
}

SqliteStatementCache::Use SqliteStatementCache::acquire(sqlite3* db, const std::string& sql)
{
    if (worker_commit.called_while_waiting()) {
        // Going on would run this statement inside the commit the thread
        // waits for, on the same connection: the batch would be corrupted.
        // Checked in every build; it costs one comparison.
        std::fputs("Tessary: a store was used while the thread waits for its commit\n", stderr);
        std::abort();
    }
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        generation = generation_;
        if (auto node = statements_.extract(sql)) {
            return Use(this, generation, std::move(node));
        }
    }
    // Prepared without the cache's mutex: preparing takes the connection's,
    // which a writer may hold while it waits for ours. In a map of its own
    // for now, so it goes back like any other.
    Map made;
    made.emplace(sql, SqliteStatement(db, sql));
    return Use(this, generation, made.extract(made.begin()));
}

void SqliteStatementCache::put_back(std::uint64_t generation, Map::node_type node)
{
    {
        std::lock_guard lock(mutex_);
        // Kept unless it did not prepare, was taken out before a clear, or
        // the text is back already (from a nested use).
        if (generation == generation_ && node.mapped().ok()) {
            node = statements_.insert(std::move(node)).node;
        }
    }
    // What is not kept is finalised here, outside the cache's mutex:
    // finalising takes the connection's.
    node = Map::node_type();
}

void SqliteStatementCache::clear()
{
    // Finalised only after the cache's mutex is released: a writer that
    // holds the connection's mutex may be waiting for ours.
    Map dropped;
    std::lock_guard lock(mutex_);
    ++generation_;
    dropped.swap(statements_);
}
