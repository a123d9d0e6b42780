/*
 * Serves the storage interface for local paths, turning UTF-8 texts into filesystem paths and disk
 * status into metadata, existence answers and refusals. A move runs from a preflight look through
 * creation of the parent folder to the exclusive transfer; a move already checked by its caller
 * tries the transfer first and looks for the cause only when that fails. An undo runs the same
 * transfer backwards. A refusal because of what lies at either path comes back as skipped with a
 * message, while other failures carry a message alone.
 */
#include "storage/LocalFsProvider.hpp"

#include "storage/DestinationContainment.hpp"
#include "storage/FileScannerBehavior.hpp"
#include "storage/LocalMoveBatch.hpp"
#include "config/Utils.hpp"
#include "storage/StorageUndoCleanup.hpp"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Whether lexically_normal would give the path back unchanged: absolute,
// no empty, "." or ".." component and no trailing separator. Most paths a
// batch inspects are of this kind, and normalising them costs more than the
// look at the disk.
bool is_plainly_normal(const std::string& text)
{
    // A relative path, the bare root "/" and a trailing separator all take the slower route, so a
    // false here costs time but not correctness.
    if (text.size() < 2 || text.front() != '/' || text.back() == '/') {
        return false;
    }
    // Walks the components between separators. For "/a/./b" it accepts "a" at 1, then finds "." at
    // 3 and returns false; "/a//b" fails on a length of 0, while a name such as "..." passes.
    // After the last component start becomes size + 1, which ends the loop.
    std::size_t start = 1;
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        const std::size_t length = end - start;
        if (length == 0 || (length == 1 && text[start] == '.') ||
            (length == 2 && text[start] == '.' && text[start + 1] == '.')) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// Works on the text alone: "/a/b/../c" becomes "/a/c" without asking the disk, so links are not
// resolved. A trailing separator survives normalisation, so "/a/" and "/a" stay different
// identities.
std::string normal_identity(const std::string& native)
{
    if (is_plainly_normal(native)) {
        return native;
    }
    return Utils::path_to_utf8(Utils::utf8_to_path(native).lexically_normal());
}

// Size, modification time (exact whole seconds from st_mtim, so a move and
// its undo agree to the second), identity and revision token of a path.
// The status is the path's own; a symbolic link is described by its target.
StorageEntryMetadata metadata_from(const std::string& native, const struct stat* status)
{
    StorageEntryMetadata metadata;
    // Taken before status may be redirected to a link's target, so the identity is that of the
    // link itself. Moving this below the next block would record the target instead.
    if (status != nullptr) metadata.identity.entry = StorageEntryIdentity::of(*status);
    struct stat followed{};
    if (status != nullptr && S_ISLNK(status->st_mode)) {
        // A dangling link leaves status null from here on; size and time then keep their defaults,
        // although the entry's identity is already set.
        status = ::stat(native.c_str(), &followed) == 0 ? &followed : nullptr;
    }
    if (status != nullptr) {
        // Only regular files report a size; a directory's st_size says nothing about its contents.
        if (S_ISREG(status->st_mode)) metadata.size_bytes = static_cast<std::uint64_t>(status->st_size);
        metadata.mtime = static_cast<std::int64_t>(status->st_mtim.tv_sec);
    }
    metadata.stable_identity = normal_identity(native);
    // A file of 1500 bytes modified at second 1700000000 gives "1500:1700000000".
    metadata.revision_token = std::to_string(metadata.size_bytes) + ":" + std::to_string(metadata.mtime);
    return metadata;
}

// A failed look is no error here: the metadata then holds little more than the normalised path, so
// a move that succeeded still counts as one if the entry vanishes right after.
StorageEntryMetadata read_metadata(const fs::path& path)
{
    struct stat st{};
    return metadata_from(path.native(), ::lstat(path.c_str(), &st) == 0 ? &st : nullptr);
}

// Any failure of lstat reads as absence, including a folder on the way that may not be searched.
bool exists_without_following(const fs::path& path)
{
    struct stat st{};
    return ::lstat(path.c_str(), &st) == 0;
}

} // namespace

LocalFsProvider::LocalFsProvider(LocalFileTransfer transfer) : transfer_(std::move(transfer)) {}

std::string LocalFsProvider::id() const
{
    return "local_fs";
}

std::string LocalFsProvider::comparison_key(const std::string& path) const
{
    return Utils::filesystem_comparison_key(path);
}

StorageProviderDetection LocalFsProvider::detect(const std::string& /*path*/) const
{
    StorageProviderDetection detection;
    detection.provider_id = "local_fs";
    detection.matched = true;
    detection.detection_only = false;
    detection.confidence = 1;
    detection.detection_source = "default_fallback";
    return detection;
}

StorageProviderCapabilities LocalFsProvider::capabilities() const
{
    StorageProviderCapabilities capabilities;
    capabilities.supports_atomic_rename = true;
    return capabilities;
}

std::vector<FileEntry> LocalFsProvider::list_directory(const std::string& directory, FileScanOptions options) const
{
    return scanner_.get_directory_entries(directory, options, FileScannerBehavior{});
}

bool LocalFsProvider::path_exists(const std::string& path) const
{
    return exists_without_following(Utils::utf8_to_path(path));
}

std::optional<std::string> LocalFsProvider::destination_escape(const std::string& base,
                                                               const std::string& folder) const
{
    if (const auto escape = DestinationContainment::escape(Utils::utf8_to_path(base), Utils::utf8_to_path(folder))) {
        return Utils::path_to_utf8(escape->through);
    }
    return std::nullopt;
}

bool LocalFsProvider::ensure_directory(const std::string& directory, std::string* error) const
{
    if (directory.empty()) {
        if (error) *error = "Directory path is empty.";
        return false;
    }
    std::error_code code;
    // Success is judged by the error code, not the return value: create_directories returns false
    // without an error when the folder already exists.
    fs::create_directories(Utils::utf8_to_path(directory), code);
    if (code) {
        if (error) *error = code.message();
        return false;
    }
    return true;
}

StoragePathStatus LocalFsProvider::inspect_path(const std::string& path) const
{
    StoragePathStatus status;
    // One look at the entry answers both whether it exists (a dangling link
    // does) and what it is.
    // Linux paths are the UTF-8 text's bytes (Utils::utf8_to_path).
    struct stat st{};
    status.exists = ::lstat(path.c_str(), &st) == 0;
    // A missing entry keeps the text as given, not normalised, and gets no revision token.
    status.stable_identity = path;
    if (status.exists) {
        const StorageEntryMetadata metadata = metadata_from(path, &st);
        status.stable_identity = metadata.stable_identity;
        status.revision_token = metadata.revision_token;
    } else {
        status.message = "Path does not exist.";
    }
    return status;
}

StorageMovePreflight LocalFsProvider::preflight_move(const std::string& source, const std::string& destination) const
{
    StorageMovePreflight preflight;
    preflight.source_status = inspect_path(source);
    preflight.destination_status = inspect_path(destination);
    // The source is judged first, so when it is missing and the destination is occupied, the
    // message names the missing source and no conflict is flagged.
    if (!preflight.source_status.exists) {
        preflight.allowed = false;
        preflight.skipped = true;
        preflight.message = "Source path is missing.";
    } else if (preflight.destination_status.exists) {
        preflight.allowed = false;
        preflight.skipped = true;
        preflight.destination_conflict = true;
        preflight.message = "Destination path already exists.";
    }
    return preflight;
}

StorageMutationResult LocalFsProvider::move_entry(const std::string& source, const std::string& destination) const
{
    StorageMutationResult result;
    // Comes before any folder is created, so a refused move leaves no new folders behind. It is
    // only a look at the disk; the exclusive transfer has the final say.
    const StorageMovePreflight preflight = preflight_move(source, destination);
    if (!preflight.allowed) {
        result.skipped = preflight.skipped;
        result.message = preflight.message;
        return result;
    }

    const fs::path parent = Utils::utf8_to_path(destination).parent_path();
    // A bare name has no parent to create: it lands in the working folder.
    if (!parent.empty()) {
        std::string error;
        if (!ensure_directory(Utils::path_to_utf8(parent), &error)) {
            result.message = error.empty() ? "Failed to create destination directories." : error;
            return result;
        }
    }

    return transfer_checked(source, destination);
}

StorageMutationResult LocalFsProvider::transfer_checked(const std::string& source,
                                                        const std::string& destination) const
{
    const fs::path from = Utils::utf8_to_path(source);
    const fs::path to = Utils::utf8_to_path(destination);
    StorageMutationResult result = transfer_.move(from, to);
    // Metadata is read at the new place, since the old name no longer exists. After a failure both
    // names must exist for the refusal to apply; otherwise the transfer's own error stands.
    if (result.success) {
        result.metadata = read_metadata(to);
    } else if (exists_without_following(to) && exists_without_following(from)) {
        // Something took the destination after the check; the exclusive
        // rename refused to replace it, so this is the same refusal.
        result.skipped = true;
        result.message = "Destination path already exists.";
    }
    return result;
}

StorageMutationResult LocalFsProvider::move_checked_entry(const std::string& source,
                                                          const std::string& destination) const
{
    StorageMutationResult result = transfer_checked(source, destination);
    if (result.success || result.skipped) {
        return result;
    }
    const fs::path from = Utils::utf8_to_path(source);
    if (!exists_without_following(from)) {
        // Gone since the caller's check: the preflight's own refusal.
        StorageMutationResult refused;
        refused.skipped = true;
        refused.message = "Source path is missing.";
        return refused;
    }
    const fs::path parent = Utils::utf8_to_path(destination).parent_path();
    std::error_code code;
    // With the parent in place, or none to create, the failure had another cause and its message
    // is kept. An error from is_directory counts as false and leads to the creation attempt, which
    // reports it.
    if (parent.empty() || fs::is_directory(parent, code)) {
        return result;
    }
    // The folder was missing: create it as move_entry does, then move.
    std::string error;
    if (!ensure_directory(Utils::path_to_utf8(parent), &error)) {
        StorageMutationResult failed;
        failed.message = error.empty() ? "Failed to create destination directories." : error;
        return failed;
    }
    // With "/a/b" missing, a move to "/a/b/c.txt" fails once, "/a/b" is made and this second try
    // moves the entry. There is no further retry.
    return transfer_checked(source, destination);
}

// Both names keep their meaning from the original move: source is where the entry came from,
// destination where it lies now. The destination must therefore exist and the source must be free,
// the reverse of the preflight.
StorageMutationResult LocalFsProvider::restore_moved_entry(const std::string& source,
                                                           const std::string& destination) const
{
    StorageMutationResult result;
    const StoragePathStatus source_status = inspect_path(source);
    const StoragePathStatus destination_status = inspect_path(destination);
    if (!destination_status.exists) {
        result.skipped = true;
        result.message = "Destination path is missing.";
        return result;
    }
    if (source_status.exists) {
        result.skipped = true;
        result.message = "Source path already exists.";
        return result;
    }

    // The roles swap here, so the folder created below is the one the entry originally came from.
    const fs::path from = Utils::utf8_to_path(destination);
    const fs::path to = Utils::utf8_to_path(source);
    const fs::path parent = to.parent_path();
    if (!parent.empty()) {
        std::string error;
        if (!ensure_directory(Utils::path_to_utf8(parent), &error)) {
            result.message = error.empty() ? "Failed to create source directories." : error;
            return result;
        }
    }

    result = transfer_.move(from, to);
    if (!result.success && exists_without_following(to) && exists_without_following(from)) {
        result.skipped = true;
        result.message = "Source path already exists.";
    }
    return result;
}

StorageMutationResult LocalFsProvider::undo_move(const std::string& source, const std::string& destination) const
{
    return restore_moved_entry(source, destination);
}

StorageMutationResult LocalFsProvider::undo_move(const std::string& source, const std::string& destination,
                                                 const std::vector<std::string>& created_directories) const
{
    StorageMutationResult result = restore_moved_entry(source, destination);
    // The folders are tidied only once the entry has left them; after a failed or skipped undo
    // they stay as they are.
    if (result.success) {
        StorageUndoCleanup::remove_empty_created_directories(created_directories);
    }
    return result;
}

std::unique_ptr<StorageMoveBatch> LocalFsProvider::begin_move_batch(const std::string& base) const
{
    // The caller owns the batch and ends it by destroying it, which also closes the folder
    // descriptors it holds.
    return std::make_unique<LocalMoveBatch>(transfer_, base);
}

// The status may be older than the call: a batch passes the one it took before the rename. A
// link's target is looked up through path during the call, though, so path must name the place
// where the entry lies now.
StorageEntryMetadata LocalFsProvider::metadata_from_status(const std::string& path, const struct stat* status)
{
    return metadata_from(path, status);
}
