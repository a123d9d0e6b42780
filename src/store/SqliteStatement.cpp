/*
 * Wraps one prepared statement through its life: prepare, bind, step, read columns, reset for
 * another run, finalize. A null handle stands for a failed prepare or a moved-from object; binding
 * then returns false and stepping returns SQLITE_MISUSE, so callers can chain the calls and test
 * the results.
 */
#include "store/SqliteStatement.hpp"

#include <utility>

namespace {

// SQLite counts every allocation of every connection under one lock, for
// heap limits and statistics this program never asks for; a batch's rows
// make many small allocations. It takes the setting only before its first
// use, which no connection has made while the program starts.
[[maybe_unused]] const int kNoAllocationCounts = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);

} // namespace

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql)
{
    if (db == nullptr) {
        return;
    }
    sqlite3_stmt* stmt = nullptr;
    // The length is passed explicitly because a string_view need not end in a zero byte.
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr) == SQLITE_OK) {
        stmt_ = stmt;
    } else if (stmt != nullptr) {
        sqlite3_finalize(stmt);
    }
}

SqliteStatement::~SqliteStatement()
{
    if (stmt_ != nullptr) {
        sqlite3_finalize(stmt_);
    }
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept : stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept
{
    if (this != &other) {
        if (stmt_ != nullptr) {
            sqlite3_finalize(stmt_);
        }
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

bool SqliteStatement::bind_text(int index, std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite take its own copy before the call returns, so a temporary may
    // be passed. A view whose data pointer is null binds SQL NULL, not empty text.
    return stmt_ != nullptr &&
           sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}

bool SqliteStatement::bind_text_in_place(int index, std::string_view text)
{
    return stmt_ != nullptr &&
           sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
}

bool SqliteStatement::bind_int(int index, std::int64_t value)
{
    return stmt_ != nullptr && sqlite3_bind_int64(stmt_, index, value) == SQLITE_OK;
}

bool SqliteStatement::bind_null(int index)
{
    return stmt_ != nullptr && sqlite3_bind_null(stmt_, index) == SQLITE_OK;
}

int SqliteStatement::step()
{
    return stmt_ != nullptr ? sqlite3_step(stmt_) : SQLITE_MISUSE;
}

void SqliteStatement::reset()
{
    if (stmt_ != nullptr) {
        // Reset goes first, since a statement still in the middle of a run refuses new bindings.
        // Clearing then sets the parameters to NULL, so a value from the last run cannot leak into
        // the next, and drops pointers to text bound in place.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
}

std::string SqliteStatement::column_text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (text == nullptr) {
        return {};
    }
    // The byte count is asked for after the text, because fetching the text may convert the value
    // to UTF-8 and change its size. Using the count keeps zero bytes inside the text.
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

std::int64_t SqliteStatement::column_int(int column) const
{
    return sqlite3_column_int64(stmt_, column);
}

bool SqliteStatement::column_is_null(int column) const
{
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}
