#pragma once

#include "config/WorkerCommitWatch.hpp"
#include "store/SqliteStatement.hpp"

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

// Prepared statements of one connection, by SQL text, so a statement that
// runs once per entry of a long batch is parsed once. A statement is taken
// out of the map while it is in use and goes back reset, its bindings
// cleared; a nested use of the same text meanwhile prepares one of its own.
// Clear it before the connection closes.
class SqliteStatementCache {
    using Map = std::unordered_map<std::string, SqliteStatement>;

public:
    // A statement in use; it goes back to the cache when this ends.
    class Use {
    public:
        Use(Use&& other) noexcept = default;
        Use& operator=(Use&&) = delete;
        Use(const Use&) = delete;
        ~Use();

        SqliteStatement& operator*() { return statement(); }
        SqliteStatement* operator->() { return &statement(); }

    private:
        friend class SqliteStatementCache;
        Use(SqliteStatementCache* owner, std::uint64_t generation, Map::node_type node);
        SqliteStatement& statement() { return node_.mapped(); }

        SqliteStatementCache* owner_;
        std::uint64_t generation_;
        Map::node_type node_;
    };

    SqliteStatementCache() = default;
    SqliteStatementCache(const SqliteStatementCache&) = delete;
    SqliteStatementCache& operator=(const SqliteStatementCache&) = delete;

    // A statement for sql on db; check ok() before use. Never while the
    // calling thread waits for a worker commit of the same store (checked
    // in every build: the program stops rather than corrupt the batch).
    Use acquire(sqlite3* db, const std::string& sql);
    // Finalises every statement kept; one in use now is finalised when its
    // use ends.
    void clear();

    // The worker commits of the store that owns this connection.
    WorkerCommitWatch worker_commit;

private:
    void put_back(std::uint64_t generation, Map::node_type node);

    std::mutex mutex_;
    Map statements_;
    // Counts the clears: a statement taken out before one is not kept.
    std::uint64_t generation_ = 0;
};
