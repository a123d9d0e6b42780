/*
 * Registers an automatic extension with SQLite that puts a statement trace on each connection as
 * it opens. The trace hands the SQL text to the live holder, which blocks the executing thread
 * inside the callback until the turn counter moves or the watchdog runs out. The static callbacks
 * find the holder through one process-wide pointer.
 */
#include "HeldStatements.hpp"

#include "NextTurn.hpp"

#include <sqlite3.h>

#include <string_view>

namespace {

HeldStatements*& current()
{
    static HeldStatements* instance = nullptr;
    return instance;
}

} // namespace

HeldStatements::HeldStatements(const std::atomic<std::uint64_t>& turns, std::vector<std::string> openings,
                               std::chrono::seconds watchdog)
    : turns_(turns), openings_(std::move(openings)), watchdog_(watchdog)
{
    current() = this;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&HeldStatements::on_open));
}

HeldStatements::~HeldStatements()
{
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&HeldStatements::on_open));
    current() = nullptr;
}

int HeldStatements::on_open(sqlite3* db, const char**, const void*)
{
    // The holder goes along as the context, so on_statement can tell its own connections from
    // those opened under an earlier holder.
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &HeldStatements::on_statement, current());
    return SQLITE_OK;
}

int HeldStatements::on_statement(unsigned, void* self, void*, void* sql)
{
    // A connection that outlives this holder keeps the callback: it finds
    // no holder and goes on.
    if (self != nullptr && current() == self && sql != nullptr) {
        static_cast<HeldStatements*>(self)->held(static_cast<const char*>(sql));
    }
    return 0;
}

void HeldStatements::held(const char* sql)
{
    if (!holding_.load()) return;
    const std::string_view text(sql);
    bool matches = false;
    // A plain prefix test: case and leading spaces count, and with no openings nothing is held.
    for (const std::string& opening : openings_) matches = matches || text.starts_with(opening);
    if (!matches) return;
    if (wait_for_next_turn(turns_, watchdog_)) {
        ++let_go_;
        return;
    }
    ++waited_for_;
    holding_ = false;
}
