#pragma once

#include <sqlite3.h>

// The checkpoints of one connection on the write-ahead log, taken out of
// its commits for a while. SQLite checkpoints in whichever commit takes the
// log past its checkpoint size, on that commit's thread: it writes the log
// back into the file and synchronises both, which on a busy disk takes far
// longer than a window's frame. While held, a commit only notes the log's
// size; the holder checkpoints at a moment of its choosing (in a commit it
// runs on a worker while it keeps answering), and on release the connection
// checkpoints by itself again.
//
// After a checkpoint has copied the whole log, the next write to the log
// starts it over and synchronises its new header. While held, a long
// transaction keeps its pages in memory until it commits instead of
// spilling them into the log meanwhile, so that write is a commit too,
// made where the holder's commits are.
//
// Every call is made under the connection's lock (SqliteConnectionLock),
// which is also held while SQLite reports a commit.
class SqliteDeferredCheckpoint {
public:
    SqliteDeferredCheckpoint() = default;
    SqliteDeferredCheckpoint(const SqliteDeferredCheckpoint&) = delete;
    SqliteDeferredCheckpoint& operator=(const SqliteDeferredCheckpoint&) = delete;

    // Holds may nest; the first takes the checkpoints out of the commits.
    // A connection that does not checkpoint by itself stays as it is. Hold
    // before a transaction opens: one already open may still spill.
    void hold(sqlite3* db);
    // The last release gives the commits their checkpoints back.
    void release(sqlite3* db);
    // While held, outside any transaction: checkpoints (passive, as SQLite's
    // own) once the log has passed the checkpoint size since the last one.
    void run_if_due(sqlite3* db);

private:
    static int note_log_size(void* self, sqlite3* db, const char* schema, int pages);

    int holds_ = 0;
    int checkpoint_pages_ = 0; // SQLite's own size, restored on release; 0: none
    int log_pages_ = 0;        // the log's size at the latest commit
    bool restore_spill_ = false;
};
