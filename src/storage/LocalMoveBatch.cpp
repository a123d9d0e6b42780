#include "storage/LocalMoveBatch.hpp"

#include "config/Utils.hpp"
#include "storage/DestinationContainment.hpp"
#include "storage/LocalFileTransfer.hpp"
#include "storage/LocalFsProvider.hpp"
#include "storage/StorageUndoCleanup.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string_view>

namespace fs = std::filesystem;

namespace {

constexpr const char* kSourceMissing = "Source path is missing.";
constexpr const char* kDestinationExists = "Destination path already exists.";
constexpr const char* kDestinationMissing = "Destination path is missing.";
constexpr const char* kSourceExists = "Source path already exists.";
constexpr const char* kLinkWouldDangle = "Not moved: a link that would no longer reach its target.";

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

} // namespace

LocalMoveBatch::LocalMoveBatch(const LocalFileTransfer& transfer, const std::string& base)
    : contained_(Utils::utf8_to_path(base)), transfer_(transfer)
{
}

LocalMoveBatch::~LocalMoveBatch()
{
    for (const auto& [folder, fd] : origins_) ::close(fd);
}

void LocalMoveBatch::keep_open_folders_few()
{
    if (contained_.open_count() + origins_.size() < kMaxOpenFolders) return;
    close_folders();
}

void LocalMoveBatch::close_folders()
{
    for (const auto& [folder, fd] : origins_) ::close(fd);
    origins_.clear();
    targets_.clear();
    contained_.close_all();
}

LocalMoveBatch::Folder LocalMoveBatch::target_folder(const std::string& folder, bool create, bool may_lie_elsewhere)
{
    Folder found;
    if (const auto known = targets_.find(folder); known != targets_.end()) {
        found.fd = known->second;
        return found;
    }
    const fs::path path = Utils::utf8_to_path(folder);
    if (may_lie_elsewhere && !contained_.holds(path)) {
        // Not the batch's own folder (an undo's way back to a source that
        // lay elsewhere): the folder as the user named it.
        if (create) fs::create_directories(path, found.error);
        return found.error ? found : origin_folder(folder);
    }
    ContainedFolders::Opened opened = contained_.open(path, create);
    found.fd = opened.fd;
    found.error = opened.error;
    if (opened.escape) found.escape = Utils::path_to_utf8(*opened.escape);
    if (found.fd >= 0) targets_.emplace(folder, found.fd);
    return found;
}

LocalMoveBatch::Folder LocalMoveBatch::origin_folder(const std::string& folder)
{
    Folder found;
    if (const auto known = origins_.find(folder); known != origins_.end()) {
        found.fd = known->second;
        return found;
    }
    found.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (found.fd < 0) {
        found.error = std::error_code(errno, std::generic_category());
        return found;
    }
    origins_.emplace(folder, found.fd);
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
    const Split from = split(source);
    const Split to = split(destination);
    const Folder origin = origin_folder(from.folder);
    struct stat status{};
    if (origin.fd < 0 || ::fstatat(origin.fd, from.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return skipped(kSourceMissing);
    }
    const Folder target = target_folder(to.folder, true, false);
    if (target.escape) return skipped(DestinationContainment::refusal(*target.escape));
    if (target.fd < 0) return failed(target.error, "Failed to create destination directories.");
    if (S_ISLNK(status.st_mode) && would_dangle(origin.fd, from.name.c_str(), from.folder, to.folder)) {
        return skipped(kLinkWouldDangle);
    }

    StorageMutationResult result =
        transfer_.move_between(origin.fd, from.name.c_str(), target.fd, to.name.c_str(),
                               Utils::utf8_to_path(source), Utils::utf8_to_path(destination));
    if (result.success) {
        // A rename keeps the entry's size and times: the look before the
        // move describes what arrived.
        result.metadata = LocalFsProvider::metadata_from_status(destination, &status);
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
    // Back from where the move put the entry to where it was. Below the
    // base the entry is taken from the folder reached without leaving it:
    // a folder swapped for a link meanwhile gives back nothing of elsewhere.
    keep_open_folders_few();
    const Split from = split(destination);
    const Split to = split(source);
    const Folder origin = contained_.holds(Utils::utf8_to_path(from.folder)) ? target_folder(from.folder, false, false)
                                                                             : origin_folder(from.folder);
    if (origin.escape) return skipped(DestinationContainment::refusal(*origin.escape));
    if (origin.fd < 0 || !exists_at(origin.fd, from.name.c_str())) return skipped(kDestinationMissing);
    Folder target = target_folder(to.folder, false, true);
    if (target.escape) return skipped(DestinationContainment::refusal(*target.escape));
    if (target.fd >= 0 && exists_at(target.fd, to.name.c_str())) return skipped(kSourceExists);
    if (target.fd < 0) {
        target = target_folder(to.folder, true, true);
        if (target.escape) return skipped(DestinationContainment::refusal(*target.escape));
        if (target.fd < 0) return failed(target.error, "Failed to create source directories.");
    }
    StorageMutationResult result =
        transfer_.move_between(origin.fd, from.name.c_str(), target.fd, to.name.c_str(),
                               Utils::utf8_to_path(destination), Utils::utf8_to_path(source));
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
