#pragma once

#include "config/WorkerCommitWatch.hpp"
#include "store/SqliteStatement.hpp"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

// Prepared statements kept for reuse on one connection, by SQL text. A
// statement that runs once per entry of a long batch is parsed once instead
// of every time. Leases are exclusive: a text already leased out (a nested
// use) gets a fresh statement, and a statement comes back reset, bindings
// cleared. Clear it before the connection closes.
class SqliteStatementCache {
    struct Entry;

public:
    class Lease {
    public:
        Lease(Lease&& other) noexcept;
        Lease& operator=(Lease&&) = delete;
        Lease(const Lease&) = delete;
        ~Lease();

        SqliteStatement& operator*() { return *statement_; }
        SqliteStatement* operator->() { return statement_; }

    private:
        friend class SqliteStatementCache;
        // A kept statement, or (entry null) one of this lease alone.
        Lease(SqliteStatementCache* owner, Entry* entry, SqliteStatement own);

        SqliteStatementCache* owner_;
        Entry* entry_;
        SqliteStatement own_;
        SqliteStatement* statement_;
    };

    SqliteStatementCache() = default;
    SqliteStatementCache(const SqliteStatementCache&) = delete;
    SqliteStatementCache& operator=(const SqliteStatementCache&) = delete;

    // A statement for sql on db; check ok() before use. Never while the
    // calling thread waits for a worker commit of the same store (checked
    // in debug builds).
    Lease acquire(sqlite3* db, const std::string& sql);
    // Finalises every idle statement; one leased out now is finalised when
    // its lease ends.
    void clear();

    // The worker commits of the store that owns this connection.
    WorkerCommitWatch worker_commit;

private:
    // Stays where it is while leased: the lease keeps its address, so
    // giving it back costs no look-up of its text.
    struct Entry {
        SqliteStatement statement;
        bool leased = false;
        bool dropped = false; // cleared while leased
    };
    void give_back(Entry* entry);

    std::mutex mutex_;
    std::unordered_map<std::string, std::unique_ptr<Entry>> entries_;
    std::vector<std::unique_ptr<Entry>> dropped_;
};
