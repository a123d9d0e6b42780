#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

// A regular file opened for reading without following a symbolic link in
// its last component, checked with fstat on the open descriptor. Everything
// that reads a user's file for its content goes through it, so a link in an
// analysed folder is never read through (its target may be any file the
// user can read, such as /etc/passwd), and a pipe or device never blocks a
// reader. Libraries that only take a path get the path of the open
// descriptor (procfs), which names this very file whatever happens to the
// original name meanwhile.
class RegularFile {
public:
    RegularFile() = default;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    ~RegularFile();

    // Not open when the path is a link, not a regular file, or cannot be
    // opened; error() says why (ELOOP for a link, EINVAL for a non-regular
    // entry, else the open's errno).
    static RegularFile open(const std::filesystem::path& path);
    // True when the path itself (not a link's target) is a regular file.
    static bool is_regular(const std::filesystem::path& path);

    explicit operator bool() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    int error() const { return error_; }
    const struct stat& status() const { return status_; }
    std::uint64_t size() const { return static_cast<std::uint64_t>(status_.st_size); }

    // "/proc/<pid>/fd/<n>": opens the same file for this process and for the
    // programs it starts while this object is alive.
    std::string descriptor_path() const;

    // Up to `limit` bytes from `offset`; fewer at the end or on a read error.
    std::string read_at(std::uint64_t offset, std::size_t limit) const;

private:
    int fd_ = -1;
    int error_ = 0;
    struct stat status_{};
};
