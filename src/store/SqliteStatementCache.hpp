#pragma once

#include "store/SqliteStatement.hpp"

#include <sqlite3.h>

#include <mutex>
#include <string>
#include <unordered_map>

// Prepared statements kept for reuse on one connection, by SQL text. A
// statement that runs once per entry of a long batch is parsed once instead
// of every time. Leases are exclusive: a text already leased out (a nested
// use) gets a fresh statement, and a statement comes back reset, bindings
// cleared. Clear it before the connection closes.
class SqliteStatementCache {
public:
    class Lease {
    public:
        Lease(Lease&& other) noexcept;
        Lease& operator=(Lease&&) = delete;
        Lease(const Lease&) = delete;
        ~Lease();

        SqliteStatement& operator*() { return statement_; }
        SqliteStatement* operator->() { return &statement_; }

    private:
        friend class SqliteStatementCache;
        Lease(SqliteStatementCache* owner, std::string sql, SqliteStatement statement);

        SqliteStatementCache* owner_;
        std::string sql_;
        SqliteStatement statement_;
    };

    SqliteStatementCache() = default;
    SqliteStatementCache(const SqliteStatementCache&) = delete;
    SqliteStatementCache& operator=(const SqliteStatementCache&) = delete;

    // A statement for sql on db; check ok() before use.
    Lease acquire(sqlite3* db, const std::string& sql);
    // Finalises every idle statement.
    void clear();

private:
    void give_back(std::string sql, SqliteStatement statement);

    std::mutex mutex_;
    std::unordered_map<std::string, SqliteStatement> idle_;
};
