#pragma once

#include "records/FileType.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>

struct sqlite3_stmt;

// Which file a cached categorization was stored for: its size, modification
// time and inode as the file system gave them when the row was written. A
// row answers only for that file: a file of the same name that was replaced
// or rewritten since is another file and is asked about again. A folder is
// known by its inode alone (its size and time change with what it holds).
// Rows written before the columns existed know nothing, and answer as they
// always did.
class CachedFileIdentity {
public:
    // The file at path as it is now (links followed), or nothing known when
    // it cannot be read (it is gone, or lies with a provider elsewhere).
    static CachedFileIdentity of(const std::filesystem::path& path, FileType type);
    // The same for a path given as its text (no path object is made).
    static CachedFileIdentity of(const char* path, FileType type);
    // The same for a name below an open folder (its path is not walked
    // again for each of its files).
    static CachedFileIdentity of_in(int folder_fd, const char* name, FileType type);
    // The three columns from first_column on; NULL is unknown.
    static CachedFileIdentity from_columns(sqlite3_stmt* statement, int first_column);

    // Binds the three parameters from first_parameter on (NULL for unknown).
    bool bind(sqlite3_stmt* statement, int first_parameter) const;

    bool known() const { return size_.has_value() || mtime_ns_.has_value() || inode_.has_value(); }
    // False only when both sides know a value and the values differ.
    bool same_file_as(const CachedFileIdentity& other) const;

private:
    std::optional<std::int64_t> size_;
    std::optional<std::int64_t> mtime_ns_;
    std::optional<std::int64_t> inode_;
};
