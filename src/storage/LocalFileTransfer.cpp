#include "storage/LocalFileTransfer.hpp"

#include "config/Logger.hpp"
#include "config/Utils.hpp"
#include "storage/StorageTestHooks.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kStagingTemplate = ".tsry-move-XXXXXX";
constexpr const char* kStagingMarker = ".tsry-staging";

std::error_code errno_code(int value)
{
    return std::error_code(value, std::generic_category());
}

// Removes a file, a link, or a folder with everything in it: name in the
// open folder (or a path with AT_FDCWD), never following a link. Folders
// without owner write permission (a read-only folder of a moved tree) get it
// first, since their entries could not be removed otherwise. Stops at the
// first error.
void remove_tree_at(int folder, const char* name, std::error_code& error)
{
    error.clear();
    struct stat st{};
    if (::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
        error = errno_code(errno);
        return;
    }
    if (!S_ISDIR(st.st_mode)) {
        if (::unlinkat(folder, name, 0) != 0) error = errno_code(errno);
        return;
    }
    if ((st.st_mode & (S_IWUSR | S_IXUSR | S_IRUSR)) != (S_IWUSR | S_IXUSR | S_IRUSR)) {
        ::fchmodat(folder, name, (st.st_mode & 07777) | S_IRWXU, 0);
    }
    const int fd = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    DIR* dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        error = errno_code(errno);
        if (fd >= 0) ::close(fd);
        return;
    }
    std::vector<std::string> names;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            if (errno != 0) error = errno_code(errno);
            break;
        }
        const std::string_view entry_name(entry->d_name);
        if (entry_name != "." && entry_name != "..") names.emplace_back(entry_name);
    }
    for (const auto& entry_name : names) {
        if (error) break;
        remove_tree_at(::dirfd(dir), entry_name.c_str(), error);
    }
    ::closedir(dir);
    if (error) return;
    if (::unlinkat(folder, name, AT_REMOVEDIR) != 0) error = errno_code(errno);
}

// Writes all of bytes to fd; false with errno set when a write fails.
bool write_all(int fd, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Copies a regular file's bytes into a new file (which must not exist) and
// reports the error of the call that failed. std::filesystem::copy_file
// turns a copy that runs out of room part way (a short sendfile followed by
// a failing stream write) into EIO, so a full disk read as an I/O error.
void copy_file_contents(const fs::path& from, const fs::path& to, std::error_code& error)
{
    error.clear();
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0) {
        error = errno_code(errno);
        return;
    }
    struct stat st{};
    if (::fstat(in, &st) != 0) {
        error = errno_code(errno);
        ::close(in);
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        error = std::make_error_code(std::errc::operation_not_supported);
        ::close(in);
        return;
    }
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, (st.st_mode & 0777) | S_IWUSR);
    if (out < 0) {
        error = errno_code(errno);
        ::close(in);
        return;
    }
    bool in_kernel = true;
    std::vector<char> buffer;
    for (;;) {
        if (in_kernel) {
            const ssize_t copied = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
            if (copied > 0) continue;
            if (copied == 0) break;
            if (errno == EINTR) continue;
            // Not between these two file systems (or kernels): bytes by hand,
            // from where the kernel stopped.
            if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP && errno != EPERM) {
                error = errno_code(errno);
                break;
            }
            in_kernel = false;
            buffer.resize(1 << 20);
        }
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            error = errno_code(errno);
            break;
        }
        if (got == 0) break;
        if (!write_all(out, buffer.data(), static_cast<std::size_t>(got))) {
            error = errno_code(errno);
            break;
        }
    }
    // A file system may report a full disk only when the file is closed.
    if (::close(out) != 0 && !error) error = errno_code(errno);
    ::close(in);
    if (error) ::unlink(to.c_str());
}

void set_times_and_permissions(const fs::path& to, const struct stat& source, std::error_code& error)
{
    const struct timespec times[2] = {{0, UTIME_OMIT}, source.st_mtim};
    if (::utimensat(AT_FDCWD, to.c_str(), times, 0) != 0) {
        error = errno_code(errno);
        return;
    }
    if (::chmod(to.c_str(), source.st_mode & 07777) != 0) {
        error = errno_code(errno);
    }
}

void copy_entry(const fs::path& from, const fs::path& to, std::error_code& error,
                const LocalFileTransfer::PathOperation& before_copy,
                const LocalFileTransfer::PathPairOperation& copy_file)
{
    error.clear();
    if (before_copy) {
        before_copy(from, error);
        if (error) return;
    }
    struct stat st{};
    if (::lstat(from.c_str(), &st) != 0) {
        error = errno_code(errno);
        return;
    }
    if (S_ISREG(st.st_mode)) {
        copy_file(from, to, error);
        if (error) return;
    } else if (S_ISDIR(st.st_mode)) {
        // Created writable for us; the source's permissions follow once the
        // content is in, so a read-only folder can still be filled.
        if (::mkdir(to.c_str(), S_IRWXU) != 0) {
            error = errno_code(errno);
            return;
        }
        std::error_code iteration_error;
        fs::directory_iterator it(from, iteration_error);
        if (iteration_error) {
            error = iteration_error;
            return;
        }
        for (const fs::directory_iterator end; it != end; it.increment(iteration_error)) {
            copy_entry(it->path(), to / it->path().filename(), error, before_copy, copy_file);
            if (error) return;
        }
        if (iteration_error) {
            error = iteration_error;
            return;
        }
    } else if (S_ISLNK(st.st_mode)) {
        fs::copy_symlink(from, to, error);
        return;
    } else {
        error = std::make_error_code(std::errc::operation_not_supported);
        return;
    }
    set_times_and_permissions(to, st, error);
}

// What a tree looked like, entry by entry, so that a change made to the
// source while it was copied can be noticed before it is removed.
struct EntryStamp {
    mode_t mode = 0;
    off_t size = 0;
    ino_t inode = 0;
    struct timespec mtime{};
    struct timespec ctime{};

    bool operator==(const EntryStamp& other) const
    {
        return mode == other.mode && size == other.size && inode == other.inode
               && mtime.tv_sec == other.mtime.tv_sec && mtime.tv_nsec == other.mtime.tv_nsec
               && ctime.tv_sec == other.ctime.tv_sec && ctime.tv_nsec == other.ctime.tv_nsec;
    }
};

using TreeSnapshot = std::map<std::string, EntryStamp>;

bool add_to_snapshot(const fs::path& path, const std::string& relative, TreeSnapshot& snapshot)
{
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0) return false;
    snapshot.emplace(relative, EntryStamp{st.st_mode, st.st_size, st.st_ino, st.st_mtim, st.st_ctim});
    if (!S_ISDIR(st.st_mode)) return true;
    DIR* dir = ::opendir(path.c_str());
    if (!dir) return false;
    std::vector<std::string> names;
    bool ok = true;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            ok = errno == 0;
            break;
        }
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(dir);
    for (const auto& name : names) {
        if (!ok) break;
        ok = add_to_snapshot(path / name, relative + "/" + name, snapshot);
    }
    return ok;
}

std::optional<TreeSnapshot> snapshot_tree(const fs::path& root)
{
    TreeSnapshot snapshot;
    if (!add_to_snapshot(root, ".", snapshot)) return std::nullopt;
    return snapshot;
}

bool unchanged_since(const std::optional<TreeSnapshot>& before, const fs::path& root)
{
    if (!before) return false;
    const auto now = snapshot_tree(root);
    return now && *now == *before;
}

// Removes the entries of a snapshot that still are what the snapshot saw,
// deepest first. A changed entry is kept, and so is every folder that still
// holds something (an entry that appeared meanwhile); both count as kept
// changes, not as errors. Folders without owner permissions get them first,
// since their entries could not be removed otherwise.
void remove_copied(const fs::path& root, const TreeSnapshot& snapshot, std::error_code& error, bool& kept_changes)
{
    error.clear();
    kept_changes = false;
    const auto path_of = [&root](const std::string& relative) {
        return relative == "." ? root : root / relative.substr(2);
    };
    for (const auto& [relative, stamp] : snapshot) {
        if (S_ISDIR(stamp.mode) && (stamp.mode & S_IRWXU) != S_IRWXU) {
            ::chmod(path_of(relative).c_str(), (stamp.mode & 07777) | S_IRWXU);
        }
    }
    // Every entry of a folder sorts after the folder, so walking backwards
    // meets the entries first.
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const fs::path path = path_of(it->first);
        const EntryStamp& stamp = it->second;
        if (S_ISDIR(stamp.mode)) {
            if (::rmdir(path.c_str()) != 0) {
                if (errno == ENOTEMPTY || errno == EEXIST) {
                    kept_changes = true;
                    ::chmod(path.c_str(), stamp.mode & 07777);
                } else if (errno != ENOENT) {
                    error = errno_code(errno);
                    return;
                }
            }
            continue;
        }
        struct stat st{};
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno == ENOENT) continue;
            error = errno_code(errno);
            return;
        }
        if (!(EntryStamp{st.st_mode, st.st_size, st.st_ino, st.st_mtim, st.st_ctim} == stamp)) {
            kept_changes = true;
            continue;
        }
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            error = errno_code(errno);
            return;
        }
    }
}

// A hidden folder made beside the destination, inside the destination's
// open folder itself, removed with what is left in it (a partial copy) on
// every way out of a move. The copy reaches it through its own descriptor
// (/proc/self/fd), so a folder renamed or swapped for a link meanwhile
// cannot send the copy elsewhere. While it lives it holds an exclusive lock
// on itself and a marker file, so that a folder left by a process that died
// can be told from one in use, and from anything else with a similar name,
// and removed the next time a move lands beside it.
class StagingFolder {
public:
    // parent: the open destination folder; parent_path names it in log lines.
    static std::optional<StagingFolder> create(int parent, const fs::path& parent_path, std::error_code& error)
    {
        remove_abandoned_staging_folders(parent, parent_path);
        std::string name;
        for (int attempt = 0;; ++attempt) {
            name = random_staging_name();
            if (::mkdirat(parent, name.c_str(), 0700) == 0) break;
            if (errno != EEXIST || attempt >= 100) {
                error = errno_code(errno);
                return std::nullopt;
            }
        }
        const int folder = ::fcntl(parent, F_DUPFD_CLOEXEC, 0);
        const int own = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder < 0 || own < 0) {
            error = errno_code(errno);
            if (own >= 0) ::close(own);
            if (folder >= 0) ::close(folder);
            ::unlinkat(parent, name.c_str(), AT_REMOVEDIR);
            return std::nullopt;
        }
        error.clear();
        StagingFolder staging(folder, std::move(name), own);
        if (::flock(own, LOCK_EX | LOCK_NB) == 0) {
            const int marker = ::openat(own, kStagingMarker, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (marker >= 0) ::close(marker);
        }
        return staging;
    }

    // Removes the staging folders in a folder whose process is gone: each
    // holds a partial copy at most, since a published copy has left it.
    static void remove_abandoned_staging_folders(int parent, const fs::path& parent_path)
    {
        // A description of its own: reading the folder moves its offset.
        const int listing = ::openat(parent, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        DIR* dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
        if (!dir) {
            if (listing >= 0) ::close(listing);
            return;
        }
        std::vector<std::string> names;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name(entry->d_name);
            if (name.size() == std::string_view(kStagingTemplate).size()
                && name.starts_with(std::string_view(kStagingTemplate).substr(0, 11))) {
                names.emplace_back(name);
            }
        }
        ::closedir(dir);
        for (const auto& name : names) {
            const int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0) continue;
            struct stat marker{};
            const bool ours = ::fstatat(fd, kStagingMarker, &marker, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(marker.st_mode);
            if (ours && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                std::error_code error;
                remove_tree_at(parent, name.c_str(), error);
                if (auto logger = Logger::get_logger("core_logger")) {
                    const std::string path = Utils::path_to_utf8(parent_path / name);
                    if (error) {
                        logger->warn("Could not remove the partial copy '{}' left by an interrupted move: {}", path,
                                     error.message());
                    } else {
                        logger->info("Removed the partial copy '{}' left by an interrupted move", path);
                    }
                }
            }
            ::close(fd);
        }
    }

    StagingFolder(StagingFolder&& other) noexcept
        : parent_fd_(other.parent_fd_), name_(std::move(other.name_)), own_fd_(other.own_fd_),
          path_(std::move(other.path_))
    {
        other.parent_fd_ = -1;
        other.own_fd_ = -1;
    }
    StagingFolder& operator=(StagingFolder&&) = delete;
    ~StagingFolder()
    {
        if (own_fd_ >= 0) {
            std::error_code ignored;
            remove_tree_at(parent_fd_, name_.c_str(), ignored);
            ::close(own_fd_);
        }
        if (parent_fd_ >= 0) ::close(parent_fd_);
    }

    // Reaches the staging folder through its descriptor.
    const fs::path& path() const { return path_; }
    int fd() const { return own_fd_; }

private:
    StagingFolder(int parent_fd, std::string name, int own_fd)
        : parent_fd_(parent_fd), name_(std::move(name)), own_fd_(own_fd),
          path_("/proc/self/fd/" + std::to_string(own_fd))
    {
    }

    // The template's name with its six X replaced, as mkdtemp would.
    static std::string random_staging_name()
    {
        static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        thread_local std::mt19937 random{std::random_device{}()};
        std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
        std::string name = kStagingTemplate;
        for (char& letter : name) {
            if (letter == 'X') letter = kLetters[pick(random)];
        }
        return name;
    }

    int parent_fd_ = -1;
    std::string name_;
    int own_fd_ = -1;
    fs::path path_;
};

} // namespace

void LocalFileTransfer::rename_exclusively(const fs::path& from, const fs::path& to, std::error_code& error)
{
    rename_exclusively_at(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), error);
}

void LocalFileTransfer::rename_exclusively_at(int from_directory, const char* from, int to_directory, const char* to,
                                              std::error_code& error)
{
    error.clear();
    if (::renameat2(from_directory, from, to_directory, to, RENAME_NOREPLACE) == 0) return;
    const int rename_error = errno;
    if (rename_error != EINVAL && rename_error != ENOSYS && rename_error != ENOTSUP) {
        error = errno_code(rename_error);
        return;
    }
    // The file system may refuse the flag. A hard link cannot replace an
    // existing name either, so a non-directory can still move safely.
    struct stat st{};
    if (::fstatat(from_directory, from, &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode)) {
        error = errno_code(rename_error);
        return;
    }
    if (::linkat(from_directory, from, to_directory, to, 0) != 0) {
        const int link_error = errno;
        error = errno_code(link_error == EPERM || link_error == ENOTSUP ? rename_error : link_error);
        return;
    }
    if (::unlinkat(from_directory, from, 0) != 0) {
        error = errno_code(errno);
        ::unlinkat(to_directory, to, 0);
    }
}

LocalFileTransfer::LocalFileTransfer() : LocalFileTransfer(Operations{}) {}

LocalFileTransfer::LocalFileTransfer(Operations operations) : operations_(std::move(operations))
{
    if (!operations_.rename) {
        default_rename_ = true;
        operations_.rename = [](const fs::path& from, const fs::path& to, std::error_code& error) {
            if (auto hook = StorageTestHooks::rename()) {
                error.clear();
                hook(from, to, error);
                return;
            }
            rename_exclusively(from, to, error);
        };
    }
    if (!operations_.remove) {
        default_remove_ = true;
        operations_.remove = [](const fs::path& path, std::error_code& error) {
            if (auto hook = StorageTestHooks::remove_source()) {
                error.clear();
                hook(path, error);
                return;
            }
            remove_tree_at(AT_FDCWD, path.c_str(), error);
        };
    }
    if (!operations_.copy_file) {
        operations_.copy_file = [](const fs::path& from, const fs::path& to, std::error_code& error) {
            copy_file_contents(from, to, error);
        };
    }
    if (!operations_.publish) {
        default_publish_ = true;
        operations_.publish = [](const fs::path& from, const fs::path& to, std::error_code& error) {
            if (auto hook = StorageTestHooks::publish()) {
                error.clear();
                hook(from, to, error);
                return;
            }
            rename_exclusively(from, to, error);
        };
    }
    if (!operations_.copy) {
        operations_.copy = [before_copy = operations_.before_copy, copy_file = operations_.copy_file](
                               const fs::path& from, const fs::path& to, std::error_code& error) {
            copy_entry(from, to, error, before_copy, copy_file);
        };
    }
}

StorageMutationResult LocalFileTransfer::move(const fs::path& from, const fs::path& to) const
{
    return move_between(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), Utils::path_to_utf8(from),
                        Utils::path_to_utf8(to));
}

StorageMutationResult LocalFileTransfer::move_between(int from_folder, const char* from_name, int to_folder,
                                                      const char* to_name, const std::string& from_text,
                                                      const std::string& to_text,
                                                      const std::function<void()>& before_copy) const
{
    StorageMutationResult result;
    // The paths are taken apart only where a hook or a copy needs them: a
    // rename between the open folders does not.
    if (auto hook = StorageTestHooks::before_rename()) {
        hook(Utils::utf8_to_path(from_text), Utils::utf8_to_path(to_text));
    }

    std::error_code error;
    if (default_rename_ && !StorageTestHooks::rename()) {
        rename_exclusively_at(from_folder, from_name, to_folder, to_name, error);
    } else {
        operations_.rename(Utils::utf8_to_path(from_text), Utils::utf8_to_path(to_text), error);
    }
    if (!error) {
        result.success = true;
        return result;
    }
    if (error != std::errc::cross_device_link) {
        result.message = error.message();
        return result;
    }
    if (auto logger = Logger::get_logger("core_logger")) {
        logger->info("Moving between filesystems using copy and remove: '{}' -> '{}'", from_text, to_text);
    }
    if (before_copy) before_copy();
    const fs::path from = Utils::utf8_to_path(from_text);
    const fs::path to = Utils::utf8_to_path(to_text);
    if (to_folder != AT_FDCWD) {
        return copy_and_remove_into(from, to_folder, to_name, to);
    }
    return copy_and_remove(from, to);
}

StorageMutationResult LocalFileTransfer::copy_and_remove(const fs::path& from, const fs::path& to) const
{
    const fs::path parent = to.parent_path().empty() ? fs::path(".") : to.parent_path();
    const int folder = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        StorageMutationResult result;
        result.message = "Failed to create move staging directory: " + errno_code(errno).message();
        return result;
    }
    StorageMutationResult result = copy_and_remove_into(from, folder, to.filename().c_str(), to);
    ::close(folder);
    return result;
}

StorageMutationResult LocalFileTransfer::copy_and_remove_into(const fs::path& from, int to_folder,
                                                              const char* to_name, const fs::path& to) const
{
    StorageMutationResult result;
    std::error_code error;
    const std::string from_text = Utils::path_to_utf8(from);
    const std::string to_text = Utils::path_to_utf8(to);

    // The source keeps its name until the copy is published: a process that
    // dies at any point leaves every file visible under its own name, at the
    // source, at the destination or at both, and at most a hidden staging
    // folder with a partial copy beside the destination.
    const auto before = snapshot_tree(from);

    auto staging = StagingFolder::create(to_folder, to.parent_path(), error);
    if (!staging) {
        result.message = "Failed to create move staging directory: " + error.message();
        return result;
    }
    const fs::path staged = staging->path() / "entry";

    operations_.copy(from, staged, error);
    if (error) {
        result.message = "Failed to copy source: " + error.message();
        return result;
    }
    if (!unchanged_since(before, from)) {
        result.message = "Failed to copy source: the source changed while it was being copied.";
        return result;
    }

    if (default_publish_ && !StorageTestHooks::publish()) {
        rename_exclusively_at(staging->fd(), "entry", to_folder, to_name, error);
    } else {
        operations_.publish(staged, to, error);
    }
    if (error) {
        result.message = "Failed to publish copied entry: " + error.message();
        return result;
    }

    // The destination now holds the complete copy; from here on the move
    // counts as done, and a source that cannot be cleared is a warning.
    result.success = true;
    if (!unchanged_since(before, from)) {
        result.moved_with_warning = true;
        result.message = "Copy completed, but the source changed while it was being copied, so it was kept at '"
                         + from_text + "'. The copy at '" + to_text + "' may lack the latest changes.";
        return result;
    }

    bool kept_changes = false;
    if (default_remove_ && !StorageTestHooks::remove_source()) {
        // Removes what was copied and nothing else: an entry that changed
        // or appeared in a moved folder since the copy stays where it is.
        remove_copied(from, *before, error, kept_changes);
    } else {
        operations_.remove(from, error);
    }
    if (error) {
        result.moved_with_warning = true;
        result.message = "Copy completed, but failed to remove source '" + from_text + "': " + error.message()
                         + ". Complete copy retained at '" + to_text + "'.";
        return result;
    }
    if (kept_changes) {
        result.moved_with_warning = true;
        result.message = "Copy completed, but entries of the source changed or appeared while it was being moved, "
                         "so they were kept at '"
                         + from_text + "'. The copy at '" + to_text + "' may lack them.";
    }
    return result;
}
