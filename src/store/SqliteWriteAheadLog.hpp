#pragma once

#include <sqlite3.h>

#include <string>

// Puts a database file of the program on the write-ahead log with normal
// synchronisation. A commit appends to the log instead of writing a journal
// and synchronising it and the file; readers and the writer of other
// connections (the window beside a headless job) do not wait for each other;
// the log is synchronised at each checkpoint. A committed transaction
// survives a crash of the program; an operating system crash or a power loss
// can lose the latest commits, never the file's consistency. The mode belongs
// to the file: every connection of every process uses it from then on.
class SqliteWriteAheadLog {
public:
    // True when the file uses the log now. Otherwise (a file system without
    // the shared memory the log needs, another process holding the file
    // while it is switched, a read-only file) it keeps its journal and the
    // connection its synchronised commits, and reason says why.
    static bool use(sqlite3* db, std::string* reason);
};
