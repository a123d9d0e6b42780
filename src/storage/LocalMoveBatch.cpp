#include "storage/LocalMoveBatch.hpp"

#include "config/Utils.hpp"
#include "storage/DestinationContainment.hpp"
#include "storage/LocalFileTransfer.hpp"
#include "storage/LocalFsProvider.hpp"
#include "storage/StorageUndoCleanup.hpp"
#include "storage/TransientFileNames.hpp"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <string_view>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr const char* kSourceMissing = "Source path is missing.";
constexpr const char* kDestinationExists = "Destination path already exists.";
constexpr const char* kDestinationMissing = "Destination path is missing.";
constexpr const char* kSourceExists = "Source path already exists.";
constexpr const char* kLinkWouldDangle = "Not moved: a link that would no longer reach its target.";
constexpr const char* kSourceOutside =
    "Entry changed after review: its folder now leads outside the chosen folder.";
constexpr const char* kNotTheReviewedEntry = "Entry changed after review: it is another file than the one reviewed.";
constexpr const char* kInUse = "Not moved: the file is in use by another program (it may still be being written).";
constexpr const char* kTransient = "Not moved: a partial download or a lock file of another program.";
constexpr const char* kNotTheMovedEntry = "Not taken back: the entry there is not the one that was moved.";

// The longest path the system takes in one call (PATH_MAX counts the final
// NUL), and the longest name.
constexpr std::size_t kLongestPath = PATH_MAX - 1;
constexpr std::size_t kLongestName = NAME_MAX;

// A destination the move could reach through its folders' descriptors, but
// that no program could open by its path afterwards (or a name no folder
// takes): refused before anything is made.
std::optional<std::string> too_long(const std::string& destination, const std::string& name)
{
    if (name.size() > kLongestName) {
        return "Not moved: the new name is longer than the system allows (" + std::to_string(name.size()) +
               " bytes, at most " + std::to_string(kLongestName) + ").";
    }
    if (destination.size() > kLongestPath) {
        return "Not moved: the destination path is longer than the system allows (" +
               std::to_string(destination.size()) + " bytes, at most " + std::to_string(kLongestPath) + ").";
    }
    return std::nullopt;
}

// Far below the usual limit of 1,024 open files, and more folders than most
// batches use.
constexpr std::size_t kMaxOpenFolders = 256;

// A path's folder and name, split at its last separator ("/x" lies in "/").
struct Split {
    std::string folder;
    std::string name;
};

Split split(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? std::string("/") : path.substr(0, slash), path.substr(slash + 1)};
}

bool exists_at(int folder, const char* name)
{
    struct stat status{};
    return ::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0;
}

StorageMutationResult skipped(std::string message)
{
    StorageMutationResult result;
    result.skipped = true;
    result.message = std::move(message);
    return result;
}

StorageMutationResult failed(const std::error_code& error, const char* fallback)
{
    StorageMutationResult result;
    result.message = error ? error.message() : std::string(fallback);
    if (result.message.empty()) result.message = fallback;
    return result;
}

// Whether a relative link, moved from one folder into another, would name
// something else there. An absolute link names the same entry anywhere.
bool would_dangle(int folder, const char* name, const std::string& from_folder, const std::string& to_folder)
{
    std::string buffer(PATH_MAX, '\0');
    const ssize_t length = ::readlinkat(folder, name, buffer.data(), buffer.size());
    if (length < 0 || static_cast<std::size_t>(length) >= buffer.size()) return false;
    buffer.resize(static_cast<std::size_t>(length));
    const fs::path target(buffer);
    if (target.is_absolute()) return false;
    return (Utils::utf8_to_path(from_folder) / target).lexically_normal() !=
           (Utils::utf8_to_path(to_folder) / target).lexically_normal();
}

StorageEntryIdentity identity_of(int fd)
{
    struct stat status{};
    return ::fstat(fd, &status) == 0 ? StorageEntryIdentity::of(status) : StorageEntryIdentity{};
}

StorageEntryIdentity identity_at(int folder, const char* name)
{
    struct stat status{};
    return ::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 ? StorageEntryIdentity::of(status)
                                                                       : StorageEntryIdentity{};
}

// A write lease on a regular file, held while it is renamed: the kernel
// grants it only while no other process has the file open, so a download
// still being written (or a document open in its editor) is told apart.
// Where the file system or the file's owner allow no lease, there is
// nothing to tell and the move goes on.
class WriteLease {
public:
    enum class Outcome { Held, InUse, Unavailable, Replaced };

    WriteLease(int folder, const char* name, const struct stat& looked_at)
    {
        fd_ = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0) {
            // Another holder's lease makes a non-blocking open fail at once.
            outcome_ = errno == EWOULDBLOCK ? Outcome::InUse : Outcome::Unavailable;
            return;
        }
        struct stat opened{};
        if (::fstat(fd_, &opened) != 0 || StorageEntryIdentity::of(opened) != StorageEntryIdentity::of(looked_at)) {
            outcome_ = Outcome::Replaced;
            return;
        }
        // A lease broken by another process's open is told by a signal;
        // SIGURG is ignored unless asked for, where SIGIO would end us.
        ::fcntl(fd_, F_SETSIG, SIGURG);
        if (::fcntl(fd_, F_SETLEASE, F_WRLCK) == 0) {
            outcome_ = Outcome::Held;
        } else {
            outcome_ = errno == EAGAIN || errno == EBUSY ? Outcome::InUse : Outcome::Unavailable;
        }
    }
    ~WriteLease() { release(); }
    WriteLease(const WriteLease&) = delete;
    WriteLease& operator=(const WriteLease&) = delete;

    Outcome outcome() const { return outcome_; }
    // Before the file is opened again by this process (a copy across file
    // systems): our own open would wait for our own lease to be given up.
    // Closing the only descriptor of the open file gives the lease up.
    void release()
    {
        if (fd_ < 0) return;
        ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::Unavailable;
};

// An absolute folder opened with no link followed at any component; -1
// with errno (ELOOP or ENOTDIR for a link on the way) otherwise.
int open_without_links(const std::string& folder)
{
    open_how how{};
    how.flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    for (;;) {
        const long fd = ::syscall(SYS_openat2, AT_FDCWD, folder.c_str(), &how, sizeof how);
        if (fd >= 0) return static_cast<int>(fd);
        if (errno == EAGAIN || errno == EINTR) continue;
        if (errno != ENOSYS && errno != E2BIG) return -1;
        break;
    }
    // A kernel without openat2: one name at a time from the root.
    int current = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const fs::path& name : fs::path(folder).relative_path()) {
        if (current < 0) return -1;
        if (name.empty() || name == ".") continue;
        const int next = ::openat(current, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int error = errno;
        ::close(current);
        current = next;
        errno = error;
    }
    return current;
}

// Each a whole sentence, so that it can be shown in the interface language.
std::string not_the_folder_moved_into(const std::string& folder)
{
    return std::string("Not taken back: '") + folder + "' is no longer the folder the entry was moved into.";
}

std::string not_the_folder_come_from(const std::string& folder)
{
    return std::string("Not taken back: '") + folder + "' is no longer the folder the entry came from.";
}

} // namespace

LocalMoveBatch::LocalMoveBatch(const LocalFileTransfer& transfer, const std::string& base)
    : base_(base), contained_(Utils::utf8_to_path(base)), transfer_(transfer)
{
}

LocalMoveBatch::~LocalMoveBatch()
{
    for (const auto& [folder, origin] : origins_) ::close(origin.fd);
}

void LocalMoveBatch::keep_open_folders_few()
{
    if (contained_.open_count() + origins_.size() < kMaxOpenFolders) return;
    close_folders();
}

void LocalMoveBatch::close_folders()
{
    for (const auto& [folder, origin] : origins_) ::close(origin.fd);
    origins_.clear();
    contained_.close_all();
}

LocalMoveBatch::Folder LocalMoveBatch::target_folder(const std::string& folder, bool create, bool may_lie_elsewhere)
{
    return target_folder(folder, Utils::utf8_to_path(folder), create, may_lie_elsewhere);
}

LocalMoveBatch::Folder LocalMoveBatch::target_folder(const std::string& folder, const fs::path& path, bool create,
                                                     bool may_lie_elsewhere)
{
    Folder found;
    if (may_lie_elsewhere && !contained_.holds(path)) {
        // Not the batch's own folder (an undo's way back to a source that
        // lay elsewhere): the folder as the user named it.
        if (create) fs::create_directories(path, found.error);
        return found.error ? found : origin_folder(folder);
    }
    ContainedFolders::Opened opened = contained_.open(path, create);
    found.fd = opened.fd;
    found.error = opened.error;
    found.identity = opened.identity;
    if (opened.escape) found.escape = Utils::path_to_utf8(*opened.escape);
    return found;
}

LocalMoveBatch::Folder LocalMoveBatch::origin_folder(const std::string& folder)
{
    Folder found;
    if (const auto known = origins_.find(folder); known != origins_.end()) {
        found.fd = known->second.fd;
        found.identity = known->second.identity;
        return found;
    }
    found.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (found.fd < 0) {
        found.error = std::error_code(errno, std::generic_category());
        return found;
    }
    found.identity = identity_of(found.fd);
    origins_.emplace(folder, OpenOrigin{found.fd, found.identity});
    return found;
}

std::optional<std::string> LocalMoveBatch::destination_escape(const std::string& folder)
{
    // A folder still to be made leaves nothing to check below the part that
    // exists; the move that makes it walks the way again.
    if (still_missing_.contains(folder)) return std::nullopt;
    keep_open_folders_few();
    Folder found = target_folder(folder, false, false);
    if (found.error == std::errc::no_such_file_or_directory) still_missing_.insert(folder);
    return std::move(found.escape);
}

bool LocalMoveBatch::ensure_directory(const std::string& folder, std::string* error)
{
    if (folder.empty()) {
        if (error) *error = "Directory path is empty.";
        return false;
    }
    keep_open_folders_few();
    const Folder made = target_folder(folder, true, false);
    if (made.fd >= 0) return true;
    if (error) *error = made.escape ? DestinationContainment::refusal(*made.escape) : made.error.message();
    return false;
}

StorageMutationResult LocalMoveBatch::move_entry(const std::string& source, const std::string& destination)
{
    keep_open_folders_few();
    // This move's alone, whichever way it ends.
    const SourceCheck source_check = std::exchange(next_source_check_, {});
    const Split from = split(source);
    const Split to = split(destination);
    if (TransientFileNames::is_transient(from.name)) return skipped(kTransient);
    if (auto refusal = too_long(destination, to.name)) return skipped(std::move(*refusal));
    // A source below the base comes down from the base's descriptor too:
    // its folder swapped for a link since gives nothing of elsewhere.
    const fs::path from_folder = Utils::utf8_to_path(from.folder);
    const Folder origin = contained_.holds(from_folder) ? target_folder(from.folder, from_folder, false, false)
                                                        : origin_folder(from.folder);
    if (origin.escape) return skipped(kSourceOutside);
    struct stat status{};
    if (origin.fd < 0 || ::fstatat(origin.fd, from.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return skipped(kSourceMissing);
    }
    if (source_check) {
        if (auto refusal = source_check(status)) return skipped(std::move(*refusal));
    }
    if (const auto expected = expected_sources_.find(source);
        expected != expected_sources_.end() && expected->second != StorageEntryIdentity::of(status)) {
        return skipped(kNotTheReviewedEntry);
    }
    const Folder target = target_folder(to.folder, true, false);
    if (target.escape) return skipped(DestinationContainment::refusal(*target.escape));
    if (target.fd < 0) return failed(target.error, "Failed to create destination directories.");
    if (S_ISLNK(status.st_mode) && would_dangle(origin.fd, from.name.c_str(), from.folder, to.folder)) {
        return skipped(kLinkWouldDangle);
    }

    std::optional<WriteLease> lease;
    if (S_ISREG(status.st_mode)) {
        lease.emplace(origin.fd, from.name.c_str(), status);
        if (lease->outcome() == WriteLease::Outcome::InUse) return skipped(kInUse);
        if (lease->outcome() == WriteLease::Outcome::Replaced) return skipped(kNotTheReviewedEntry);
    }
    const StorageEntryIdentity source_folder = origin.identity.known() ? origin.identity : identity_of(origin.fd);
    // A copy across file systems opens the file itself, and an open of
    // ours would wait for our own lease: it goes first (the lease was the
    // check; the copy's own comparison guards the rest).
    StorageMutationResult result = transfer_.move_between(
        origin.fd, from.name.c_str(), target.fd, to.name.c_str(), source, destination, [&lease] {
            if (lease) lease->release();
        });
    if (lease) lease->release();
    if (result.success) {
        // A rename keeps the entry's size and times: the look before the
        // move describes what arrived.
        result.metadata = LocalFsProvider::metadata_from_status(destination, &status);
        result.metadata.identity.entry = identity_at(target.fd, to.name.c_str());
        result.metadata.identity.source_folder = source_folder;
        result.metadata.identity.destination_folder =
            target.identity.known() ? target.identity : identity_of(target.fd);
    } else if (!exists_at(origin.fd, from.name.c_str())) {
        return skipped(kSourceMissing);
    } else if (exists_at(target.fd, to.name.c_str())) {
        // Something took the destination; the exclusive rename refused to
        // replace it.
        return skipped(kDestinationExists);
    }
    return result;
}

StorageMutationResult LocalMoveBatch::undo_move(const std::string& source, const std::string& destination,
                                                const std::vector<std::string>& created_directories)
{
    return undo_moved_entry(source, destination, created_directories, {});
}

std::optional<std::string> LocalMoveBatch::check_base(const StorageEntryIdentity& reviewed)
{
    if (!contained_.pin_base(reviewed)) return std::nullopt;
    return "Nothing was moved: '" + Utils::path_to_utf8(ContainedFolders::written_form(
                                        Utils::utf8_to_path(base_))) +
           "' is no longer the folder that was reviewed (it was replaced, or swapped for a link, since).";
}

StorageEntryIdentity LocalMoveBatch::base_identity() const
{
    return contained_.base_identity();
}

void LocalMoveBatch::expect_source(const std::string& source, const StorageEntryIdentity& reviewed)
{
    if (reviewed.known()) expected_sources_[source] = reviewed;
}

bool LocalMoveBatch::check_next_source(SourceCheck check)
{
    next_source_check_ = std::move(check);
    return true;
}

LocalMoveBatch::Folder LocalMoveBatch::moved_into_folder(const std::string& folder, const StorageEntryIdentity& recorded)
{
    Folder found;
    if (const auto known = origins_.find(folder); known != origins_.end()) {
        found.fd = known->second.fd;
        found.identity = known->second.identity;
        return found;
    }
    found.fd = open_without_links(folder);
    if (found.fd < 0 && (errno == ELOOP || errno == ENOTDIR) && recorded.known()) {
        // The user's own path may run through a link; the folder it leads
        // to is taken only when it is the very folder of the move.
        found.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (found.fd >= 0 && identity_of(found.fd) != recorded) {
            ::close(found.fd);
            found.fd = -1;
            found.escape = folder;
            return found;
        }
    } else if (found.fd < 0 && (errno == ELOOP || errno == ENOTDIR)) {
        found.escape = folder;
        return found;
    }
    if (found.fd < 0) {
        found.error = std::error_code(errno, std::generic_category());
        return found;
    }
    found.identity = identity_of(found.fd);
    origins_.emplace(folder, OpenOrigin{found.fd, found.identity});
    return found;
}

StorageMutationResult LocalMoveBatch::undo_moved_entry(const std::string& source, const std::string& destination,
                                                       const std::vector<std::string>& created_directories,
                                                       const MovedEntry& moved)
{
    // Back from where the move put the entry to where it was. Below the
    // base the entry is taken from the folder reached without leaving it:
    // a folder swapped for a link meanwhile gives back nothing of elsewhere.
    // Elsewhere (a destination apart from the sources) the way there
    // follows no link the move did not take. And only the entry the move
    // put there goes back: a file of the same name, size and time that
    // took its place stays.
    keep_open_folders_few();
    const Split from = split(destination);
    const Split to = split(source);
    const Folder origin = contained_.holds(Utils::utf8_to_path(from.folder))
                              ? target_folder(from.folder, false, false)
                              : moved_into_folder(from.folder, moved.identity.destination_folder);
    if (origin.escape) return skipped(DestinationContainment::refusal(*origin.escape));
    if (origin.fd < 0) return skipped(kDestinationMissing);
    if (moved.identity.destination_folder.known() && identity_of(origin.fd) != moved.identity.destination_folder) {
        return skipped(not_the_folder_moved_into(from.folder));
    }
    struct stat status{};
    if (::fstatat(origin.fd, from.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return skipped(kDestinationMissing);
    if (moved.identity.entry.known()) {
        if (StorageEntryIdentity::of(status) != moved.identity.entry) return skipped(kNotTheMovedEntry);
    } else if ((moved.size > 0 && S_ISREG(status.st_mode) && moved.size != static_cast<std::int64_t>(status.st_size)) ||
               (moved.mtime > 0 && moved.mtime != static_cast<std::int64_t>(status.st_mtim.tv_sec))) {
        return skipped(kNotTheMovedEntry);
    }
    Folder target = target_folder(to.folder, false, true);
    if (target.escape) return skipped(DestinationContainment::refusal(*target.escape));
    if (target.fd >= 0 && moved.identity.source_folder.known() &&
        identity_of(target.fd) != moved.identity.source_folder) {
        return skipped(not_the_folder_come_from(to.folder));
    }
    if (target.fd >= 0 && exists_at(target.fd, to.name.c_str())) return skipped(kSourceExists);
    if (target.fd < 0) {
        target = target_folder(to.folder, true, true);
        if (target.escape) return skipped(DestinationContainment::refusal(*target.escape));
        if (target.fd < 0) return failed(target.error, "Failed to create source directories.");
    }
    StorageMutationResult result =
        transfer_.move_between(origin.fd, from.name.c_str(), target.fd, to.name.c_str(), destination, source);
    if (result.success) {
        // A folder removed here is freed once its last descriptor goes:
        // letting go of the batch's now, folder by folder as each empties,
        // spares the batch's end from freeing every one at once. The
        // folders still needed are opened again as the next moves ask.
        if (StorageUndoCleanup::remove_empty_created_directories(created_directories) > 0) close_folders();
    } else if (exists_at(target.fd, to.name.c_str()) && exists_at(origin.fd, from.name.c_str())) {
        return skipped(kSourceExists);
    }
    return result;
}
