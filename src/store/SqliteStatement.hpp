#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// An owned prepared statement: finalized when the object goes. Every value
// from outside reaches SQL through the bind functions, never through the text.
class SqliteStatement {
public:
    SqliteStatement() = default;
    // Prepares the whole text; ok() tells whether it worked.
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }

    // Text is copied by SQLite at binding time. Parameters count from 1.
    bool bind_text(int index, std::string_view text);
    // Text that SQLite reads in place: it must stay as it is until the
    // statement is reset. For a statement run once per entry of a batch,
    // which need not copy each text.
    bool bind_text_in_place(int index, std::string_view text);
    bool bind_int(int index, std::int64_t value);
    bool bind_null(int index);

    int step();
    void reset();

    std::string column_text(int column) const;   // NULL reads as empty
    std::int64_t column_int(int column) const;   // NULL reads as 0
    bool column_is_null(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
};
