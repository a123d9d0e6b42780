#include "config/AtomicFileWriter.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::mutex& fault_mutex()
{
    static std::mutex mutex;
    return mutex;
}

AtomicFileWriter::WriteFault& fault_slot()
{
    static AtomicFileWriter::WriteFault fault;
    return fault;
}

int injected_fault(const fs::path& target)
{
    std::lock_guard lock(fault_mutex());
    return fault_slot() ? fault_slot()(target) : 0;
}

std::string reason(int code)
{
    return std::error_code(code, std::generic_category()).message();
}

bool fail(std::string* error, int code)
{
    if (error != nullptr) *error = reason(code);
    return false;
}

// The process's umask without changing it (umask(2) can only be read by
// setting it, which would race with other threads creating files).
mode_t current_umask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0) {
            try {
                return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
            } catch (...) {
                break;
            }
        }
    }
    return 022;
}

// The file a chain of links ends at; the path itself when it is no link.
fs::path resolve_links(fs::path path)
{
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code code;
        if (!fs::is_symlink(fs::symlink_status(path, code))) return path;
        const fs::path next = fs::read_symlink(path, code);
        if (code) return path;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

void sync_folder(const fs::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd); // a folder that cannot be synced still holds the renamed file
    ::close(fd);
}

} // namespace

void AtomicFileWriter::set_write_fault_for_tests(WriteFault fault)
{
    std::lock_guard lock(fault_mutex());
    fault_slot() = std::move(fault);
}

bool AtomicFileWriter::write(const fs::path& requested, std::string_view bytes, const Options& options,
                             std::string* error)
{
    return write_pieces(requested, [bytes](const Sink& sink) { sink(bytes); }, options, error);
}

bool AtomicFileWriter::write_pieces(const fs::path& requested, const Producer& produce, const Options& options,
                                    std::string* error)
{
    const fs::path target = resolve_links(requested);
    const fs::path folder = target.parent_path();

    mode_t mode = 0600;
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) return fail(error, EISDIR);
        // rename(2) would replace a read-only file in a writable folder;
        // a file its owner made read-only stays as it is.
        if (::access(target.c_str(), W_OK) != 0) return fail(error, errno);
        if (!options.owner_only) mode = existing.st_mode & 07777;
    } else if (!options.owner_only) {
        mode = 0666 & ~current_umask();
    }

    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return fail(error, errno);
    const fs::path temporary(name.data());
    const auto abandon = [&](int code) {
        ::unlink(temporary.c_str());
        return fail(error, code);
    };

    if (::fchmod(fd, mode) != 0) {
        const int code = errno;
        ::close(fd);
        return abandon(code);
    }
    // The first failure ends the writing; the pieces after it are dropped.
    // Small pieces are gathered first: a system call each would cost more
    // than making them.
    int failure = 0;
    std::string gathered;
    constexpr std::size_t kGather = 256 * 1024;
    // A durable file of a hundred megabytes (the status or plan of a large
    // batch) would otherwise reach the disk only at the fsync, all of it
    // while the job waits; its written part is handed to the disk as the
    // rest is still being made. The fsync still makes it durable and
    // reports any error.
    constexpr off_t kStartWriteBack = 8 * 1024 * 1024;
    off_t written = 0;
    off_t handed_to_disk = 0;
    const auto write_all = [&](std::string_view bytes) {
        std::size_t done = 0;
        while (failure == 0 && done < bytes.size()) {
            if (const int code = injected_fault(target); code != 0) {
                failure = code;
                return;
            }
            const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (count < 0) {
                if (errno == EINTR) continue;
                failure = errno;
                return;
            }
            done += static_cast<std::size_t>(count);
            written += static_cast<off_t>(count);
        }
#ifdef __linux__
        if (options.durable && failure == 0 && written - handed_to_disk >= kStartWriteBack) {
            ::sync_file_range(fd, handed_to_disk, written - handed_to_disk, SYNC_FILE_RANGE_WRITE);
            handed_to_disk = written;
        }
#endif
    };
    const Sink sink = [&](std::string_view bytes) {
        if (gathered.size() + bytes.size() > kGather && !gathered.empty()) {
            write_all(gathered);
            gathered.clear();
        }
        if (bytes.size() >= kGather) {
            write_all(bytes);
        } else {
            gathered.append(bytes);
        }
    };
    try {
        produce(sink);
        if (!gathered.empty()) {
            write_all(gathered);
        }
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    if (failure != 0) {
        ::close(fd);
        return abandon(failure);
    }
    if (options.durable && ::fsync(fd) != 0) {
        const int code = errno;
        ::close(fd);
        return abandon(code);
    }
    if (::close(fd) != 0) return abandon(errno);
    if (options.before_replace) options.before_replace();
    // The kernel frees a replaced file's blocks and cached pages when its
    // last reference goes, inside the rename when nothing else holds it: a
    // tenth of a second for the 150 MB status of a large batch. Held open
    // across the rename, it is let go on a thread of its own.
    constexpr off_t kLetGoAside = 16 * 1024 * 1024;
    int replaced = -1;
    if (S_ISREG(existing.st_mode) && existing.st_size >= kLetGoAside) {
        replaced = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int code = errno;
        if (replaced >= 0) ::close(replaced);
        return abandon(code);
    }
    if (replaced >= 0) {
        try {
            std::thread([replaced]() { ::close(replaced); }).detach();
        } catch (const std::system_error&) {
            ::close(replaced);
        }
    }
    if (options.durable) sync_folder(folder);
    if (error != nullptr) error->clear();
    return true;
}
