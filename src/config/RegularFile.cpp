/*
 * Opens a path for reading, keeps the descriptor only if it proves to be a regular file, and reads
 * from it by offset. The object owns the descriptor: moves hand it over and the destructor closes
 * it. A failed open returns an object without a descriptor but with an error code.
 */
#include "config/RegularFile.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

// The source is left with -1, so the descriptor is closed by one owner only.
RegularFile::RegularFile(RegularFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), error_(other.error_), status_(other.status_)
{
}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept
{
    // Without this test a self-move would close the descriptor it is meant to keep.
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        error_ = other.error_;
        status_ = other.status_;
    }
    return *this;
}

RegularFile::~RegularFile()
{
    if (fd_ >= 0) ::close(fd_);
}

RegularFile RegularFile::open(const std::filesystem::path& path)
{
    RegularFile file;
    // O_NONBLOCK keeps the open of a named pipe from waiting for a writer;
    // it means nothing for the regular files that pass the check below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        file.error_ = errno;
        return file;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0) {
        // errno is saved before close, which may overwrite it.
        file.error_ = errno;
        ::close(fd);
        return file;
    }
    if (!S_ISREG(st.st_mode)) {
        file.error_ = EINVAL;
        ::close(fd);
        return file;
    }
    // Once the type is known, non-blocking mode is switched off again for later readers; the other
    // flags are kept.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    file.fd_ = fd;
    file.status_ = st;
    return file;
}

bool RegularFile::is_regular(const std::filesystem::path& path)
{
    struct stat st{};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string RegularFile::descriptor_path() const
{
    if (fd_ < 0) return {};
    return "/proc/" + std::to_string(::getpid()) + "/fd/" + std::to_string(fd_);
}

std::string RegularFile::read_at(std::uint64_t offset, std::size_t limit) const
{
    std::string bytes;
    if (fd_ < 0 || limit == 0) return bytes;
    bytes.resize(limit);
    std::size_t filled = 0;
    while (filled < limit) {
        // pread leaves the shared file position alone. Reading 100 bytes at offset 10 of a 40-byte
        // file gets 30, then 0, and returns 30 bytes.
        const ssize_t got = ::pread(fd_, bytes.data() + filled, limit - filled,
                                    static_cast<off_t>(offset + filled));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}
