/*
 * Takes a file's size, modification time and inode from the filesystem or from three adjacent
 * database columns, writes them back as bound parameters, and compares two such sets. A value that
 * could not be learned stays empty, is stored as NULL and is read back as empty, and the
 * comparison passes over it.
 */
#include "store/CachedFileIdentity.hpp"

#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

std::optional<std::int64_t> column_value(sqlite3_stmt* statement, int column)
{
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) {
        return std::nullopt;
    }
    return sqlite3_column_int64(statement, column);
}

bool bind_value(sqlite3_stmt* statement, int parameter, const std::optional<std::int64_t>& value)
{
    return (value ? sqlite3_bind_int64(statement, parameter, *value) : sqlite3_bind_null(statement, parameter)) ==
           SQLITE_OK;
}

bool differ(const std::optional<std::int64_t>& left, const std::optional<std::int64_t>& right)
{
    return left && right && *left != *right;
}

} // namespace

CachedFileIdentity CachedFileIdentity::of(const std::filesystem::path& path, FileType type)
{
    return of(path.c_str(), type);
}

CachedFileIdentity CachedFileIdentity::of(const char* path, FileType type)
{
    return of_in(AT_FDCWD, path, type);
}

CachedFileIdentity CachedFileIdentity::of_in(int folder_fd, const char* name, FileType type)
{
    CachedFileIdentity identity;
    struct stat info {};
    // Flag 0 makes fstatat follow links, so a link is identified by its target. On failure the
    // identity stays wholly empty.
    if (::fstatat(folder_fd, name, &info, 0) != 0) {
        return identity;
    }
    if (info.st_ino != 0) {
        identity.inode_ = static_cast<std::int64_t>(info.st_ino);
    }
    // Other types keep just the inode, so a folder's changing size and time do not count as a
    // difference.
    if (type == FileType::File) {
        identity.size_ = static_cast<std::int64_t>(info.st_size);
        identity.mtime_ns_ =
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    }
    return identity;
}

CachedFileIdentity CachedFileIdentity::from_columns(sqlite3_stmt* statement, int first_column)
{
    CachedFileIdentity identity;
    // The column order size, time, inode must match the parameter order in bind.
    identity.size_ = column_value(statement, first_column);
    identity.mtime_ns_ = column_value(statement, first_column + 1);
    identity.inode_ = column_value(statement, first_column + 2);
    return identity;
}

bool CachedFileIdentity::bind(sqlite3_stmt* statement, int first_parameter) const
{
    return bind_value(statement, first_parameter, size_) && bind_value(statement, first_parameter + 1, mtime_ns_) &&
           bind_value(statement, first_parameter + 2, inode_);
}

// Just a value known on both sides can tell files apart, so an empty identity matches any other:
// sizes 10 and 12 differ, 10 and NULL do not.
bool CachedFileIdentity::same_file_as(const CachedFileIdentity& other) const
{
    return !differ(size_, other.size_) && !differ(mtime_ns_, other.mtime_ns_) && !differ(inode_, other.inode_);
}
