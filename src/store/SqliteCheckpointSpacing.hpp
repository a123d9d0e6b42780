#pragma once

#include <sqlite3.h>

// Spaces out the automatic checkpoints of one connection's write-ahead log
// while a long batch writes row after row on its own thread. SQLite
// checkpoints in whichever commit takes the log past its checkpoint size,
// and a checkpoint synchronises the log and the database file: on a busy
// disk each takes a good part of a second, and a batch of tens of thousands
// of rows met one every few of its commits. With the wider spacing the
// batch's commits only append to the log (as every commit does, synchronised
// or not as before); the log is written back once, when the batch ends
// (write_back), and a page that the batch wrote many times is copied back
// once.
//
// A connection that does not checkpoint by itself stays as it is.
class SqliteCheckpointSpacing {
public:
    // The log's size, in pages, past which a spaced commit checkpoints: 64 MiB
    // at the usual 4 KiB page, so a batch of a hundred thousand rows meets a
    // few checkpoints instead of dozens.
    static constexpr int kSpacedPages = 16384;

    SqliteCheckpointSpacing() = default;
    SqliteCheckpointSpacing(const SqliteCheckpointSpacing&) = delete;
    SqliteCheckpointSpacing& operator=(const SqliteCheckpointSpacing&) = delete;

    // Remembers the connection's own checkpoint size and widens it.
    void widen(sqlite3* db);
    // Gives the connection its own size back.
    void restore(sqlite3* db);
    // At the batch's end: gives the size back and writes the log the batch
    // left back once, passively as SQLite's own checkpoints do, so a reader
    // in another program is never waited for. Nothing when not widened.
    void write_back(sqlite3* db);
    bool widened() const { return own_pages_ > 0; }

private:
    int own_pages_ = 0;
};
