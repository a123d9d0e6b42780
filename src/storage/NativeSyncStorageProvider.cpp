/*
 * Adapts the sync layer in one_drive to the storage provider interface for two sync clients, with
 * the provider value choosing prefixes, ids and the few rules that differ. Text paths become
 * filesystem paths through native_path, are judged by inspect_sync_path, and the findings go back
 * to callers through make_status. Moves and undos share rename_path, which repeats the preflight
 * itself before it renames, so it does not depend on an earlier preflight_move. A move hands out a
 * revision token, and inspect_for_undo later compares that token with the contents found on disk.
 * The methods are const and keep no results between calls.
 */
#include "storage/NativeSyncStorageProvider.hpp"

#include "storage/DestinationContainment.hpp"
#include "storage/DisableMaterialization.hpp"
#include "storage/ProtectedProjectDetector.hpp"
#include "config/Logger.hpp"
#include "storage/one_drive/CoordinatedMoves.hpp"
#include "storage/one_drive/MacPathInspection.hpp"
#include "storage/one_drive/SyncPathInspection.hpp"

#include <QString>

#include <sys/stat.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;
using one_drive::SyncProvider;

namespace {

bool is_dropbox(SyncProvider provider)
{
    return provider == SyncProvider::Dropbox;
}

fs::path native_path(const std::string& text)
{
    // A path handed to the system ends at its first NUL, so text such as "a\0b" would name "a"
    // instead. It becomes an empty path, which detect answers with no match and list_directory
    // with an exception.
    if (text.find('\0') != std::string::npos) return {};
    return one_drive::path_from_qstring(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// The layer's texts start with "onedrive:"; Dropbox's records say "dropbox:".
std::string provider_text(const QString& text, SyncProvider provider)
{
    std::string utf8 = text.toStdString();
    // Only a leading prefix is exchanged: "onedrive:sha256:ab" becomes "dropbox:sha256:ab", while
    // text without that prefix, the empty text included, passes through unchanged.
    if (is_dropbox(provider) && utf8.size() > 8 && utf8.compare(0, 9, "onedrive:") == 0) {
        utf8.replace(0, 9, "dropbox:");
    }
    return utf8;
}

std::string revision_token(const one_drive::PlatformFileInfo& info, SyncProvider provider)
{
    // No revision gives an empty token rather than a bare "onedrive:", so a caller can tell
    // "unknown" from a real value.
    if (info.write_revision.isEmpty()) return {};
    return (is_dropbox(provider) ? "dropbox:" : "onedrive:") + info.write_revision.toStdString();
}

StoragePathStatus make_status(const one_drive::PathInspection& inspection, SyncProvider provider)
{
    StoragePathStatus status;
    status.exists = inspection.exists;
    status.hydration_required = inspection.info.hydration_required;
    status.sync_locked = inspection.info.sync_locked;
    status.conflict_copy = inspection.info.conflict_copy;
    status.should_retry = inspection.info.should_retry;
    status.retry_after_ms = inspection.info.retry_after_ms;
    status.message = inspection.info.message.toStdString();
    status.stable_identity = provider_text(inspection.info.stable_identity, provider);
    // A missing path keeps an empty token, even if the inspection filled in a write revision.
    if (inspection.exists) status.revision_token = revision_token(inspection.info, provider);
    return status;
}

StorageMovePreflight preflight(const fs::path& source, const fs::path& destination,
                               const one_drive::PlatformProbe& probe, SyncProvider provider)
{
    const auto from = one_drive::inspect_sync_path(source, probe, provider);
    const auto to = one_drive::inspect_sync_path(destination, probe, provider);
    StorageMovePreflight result;
    // Set only when the destination's own state is the reason for refusal, so that the retry and
    // lock hints further down describe the same path as the message.
    bool destination_decides = false;
    // The first matching branch supplies the message, so the order is a ranking. A blocked source
    // is reported before a missing one, and an occupied destination before a blocked one.
    if (from.info.blocked) {
        result.message = from.info.message.toStdString();
    } else if (!from.exists) {
        result.message = "Source path is missing.";
    } else if (to.exists) {
        result.message = "Destination path already exists.";
    } else if (to.info.blocked) {
        result.message = to.info.message.toStdString();
        destination_decides = true;
    } else if (from.info.sync_locked) {
        result.message = from.info.message.toStdString();
    }
    // Must name the same conditions as the branches above, or a move could be refused without a
    // message or allowed with one. A source that still needs hydration is not refused for that
    // alone; it is only reported.
    const bool refused = !from.exists || to.exists || from.info.sync_locked || from.info.blocked || to.info.blocked;
    result.allowed = !refused;
    result.skipped = refused;
    result.destination_conflict = to.exists;
    // With a blocked destination that asks for a retry after 500 ms, the result carries 500 and
    // not the source's value. An occupied destination still leaves the source's hints in place.
    const auto& decisive = destination_decides ? to.info : from.info;
    result.hydration_required = decisive.hydration_required;
    result.sync_locked = decisive.sync_locked;
    result.should_retry = decisive.should_retry;
    result.retry_after_ms = decisive.retry_after_ms;
    result.source_status = make_status(from, provider);
    result.destination_status = make_status(to, provider);
    return result;
}

bool is_protected_project(const ProtectedProjectDetector& detector, const fs::path& folder)
{
    const auto match = detector.detect(folder);
    // A detected project is not enough: should_skip decides whether the match keeps the folder out
    // of the scan.
    if (!match || !ProtectedProjectDetector::should_skip(*match)) return false;
    if (const auto logger = Logger::get_logger("core_logger")) {
        logger->info("Skipping protected {} at '{}': {}", match->display_name, match->path.string(), match->reason);
    }
    return true;
}

} // namespace

NativeSyncStorageProvider::NativeSyncStorageProvider(SyncProvider provider, bool detection_only)
    : NativeSyncStorageProvider(provider, detection_only, one_drive::default_platform_probe(provider))
{
}

NativeSyncStorageProvider::NativeSyncStorageProvider(SyncProvider provider, bool detection_only,
                                                     const one_drive::PlatformProbe& probe)
    : provider_(provider), detection_only_(detection_only), probe_(probe)
{
}

std::string NativeSyncStorageProvider::id() const
{
    std::string id = is_dropbox(provider_) ? "dropbox_native" : "onedrive";
    if (detection_only_) id += "_detector";
    return id;
}

StorageProviderDetection NativeSyncStorageProvider::detect(const std::string& path) const
{
    const fs::path folder = native_path(path);
    if (folder.empty()) return {};
    // Dropbox takes the probe's answer directly, while OneDrive goes through its own root
    // detection, which uses the same probe.
    const one_drive::SyncRootDetection root = is_dropbox(provider_) ? probe_.detect_sync_root(folder)
                                                                   : one_drive::detect_onedrive_root(folder, probe_);
    // For Dropbox a matched root also has to carry a File Provider domain; for OneDrive the match
    // itself is enough.
    if (!root.matched || root.other_provider || (is_dropbox(provider_) && !root.file_provider_domain)) return {};
    StorageProviderDetection detection;
    // Unlike id(), this carries no "_detector" suffix; the detection_only field tells the two
    // kinds apart.
    detection.provider_id = is_dropbox(provider_) ? "dropbox_native" : "onedrive";
    detection.matched = true;
    detection.detection_only = detection_only_;
    // For one and the same root, a full provider scores 20 above a detection-only one: a root
    // confidence of 70 gives 90 against 70.
    detection.confidence = root.confidence + (detection_only_ ? 0 : 20);
    detection.detection_source = root.detection_source.toStdString();
    detection.message = root.message.toStdString();
    return detection;
}

StorageProviderCapabilities NativeSyncStorageProvider::capabilities() const
{
    StorageProviderCapabilities capabilities;
    capabilities.supports_online_only_files = true;
    capabilities.supports_atomic_rename = false;
    capabilities.should_skip_reparse_points = true;
    capabilities.should_relax_undo_mtime_validation = false;
    return capabilities;
}

std::vector<FileEntry> NativeSyncStorageProvider::list_directory(const std::string& directory,
                                                                 FileScanOptions options) const
{
    fs::path root = native_path(directory);
    if (root.empty()) throw std::invalid_argument("Invalid synced directory path.");
    // Children are built from this path, so the listed entries are absolute even when the caller
    // passed a relative directory.
    root = fs::absolute(root);
    // Has to live until the function returns: the stat, the project detection and the whole walk
    // below run under it. If it could not take effect, the scan stops here, since reading on might
    // start downloads.
    const mac_dataless::DisableMaterialization guard;
    if (!guard.in_force()) {
        throw fs::filesystem_error("Disable automatic downloads for scan", root,
                                   std::make_error_code(std::errc::operation_not_supported));
    }
    const auto logger = Logger::get_logger("core_logger");
    struct stat st{};
    // With downloads disabled, touching an online-only folder fails with EDEADLK, which counts as
    // an empty listing. Other stat failures are not handled here; the directory iterator meets
    // them below and they end in an exception.
    if (::stat(root.c_str(), &st) != 0 && errno == EDEADLK) {
        if (logger) logger->info("Skipping online-only scan root '{}'", directory);
        return {};
    }
    const ProtectedProjectDetector detector;
    // The walk applies these tests only to children, so the root needs its own check.
    if ((is_dropbox(provider_) && one_drive::is_dropbox_metadata_path(root)) || is_protected_project(detector, root)) {
        return {};
    }

    std::vector<FileEntry> entries;
    // Folders still to be read, used as a stack instead of recursion. The last folder pushed is
    // read next, so the entries come out in no sorted order.
    std::vector<fs::path> pending{root};
    while (!pending.empty()) {
        // Moved out before the pop destroys the element; as a separate object it also survives the
        // push_back calls below, which may reallocate the vector.
        const fs::path folder = std::move(pending.back());
        pending.pop_back();
        std::error_code error;
        fs::directory_iterator it(folder, error);
        // One error variable serves both opening and advancing, so a failure at either point ends
        // the loop and is handled once after it. A continue in the body still advances the
        // iterator.
        for (const fs::directory_iterator end; !error && it != end; it.increment(error)) {
            const fs::path& path = it->path();
            const QString name = one_drive::path_to_qstring(path.filename());
            if (is_dropbox(provider_) && one_drive::is_dropbox_metadata_name(name)) continue;
            const one_drive::ScanEntryInfo info = one_drive::scan_entry_info(path);
            // Skipping a hidden folder here also leaves out everything below it, because it never
            // reaches pending.
            if (info.hidden && !has_flag(options, FileScanOptions::Hidden)) continue;
            bool add = false;
            FileType type = FileType::File;
            if (info.directory) {
                if (is_protected_project(detector, path)) continue;
                add = has_flag(options, FileScanOptions::Directories);
                type = FileType::Directory;
                // Independent of the Directories flag: with Files and Recursive alone, folders are
                // walked but not listed.
                if (has_flag(options, FileScanOptions::Recursive)) pending.push_back(path);
            } else {
                add = has_flag(options, FileScanOptions::Files) && info.regular_file;
            }
            if (!add) continue;
            const QString text = one_drive::path_to_qstring(path);
            // A name that is not valid UTF-8 changes on the way through QString, and the returned
            // text would then name a different file or none. The round trip exposes this, and the
            // whole scan fails rather than return such an entry.
            if (one_drive::path_from_qstring(text) != path) {
                throw fs::filesystem_error("Cannot encode filename as UTF-8", path,
                                           std::make_error_code(std::errc::illegal_byte_sequence));
            }
            entries.push_back(FileEntry{text.toStdString(), name.toStdString(), type});
        }
        if (error) {
            // The same EDEADLK case as for the root, met deeper in the tree: this folder is given
            // up, entries already collected stay, and the walk goes on. Any other error discards
            // the listing by throwing.
            if (error == std::errc::resource_deadlock_would_occur) {
                if (logger) logger->warn("Skipping online-only directory '{}'", one_drive::path_to_qstring(folder).toStdString());
                continue;
            }
            throw fs::filesystem_error("Read synced directory", folder, error);
        }
    }
    return entries;
}

StoragePathStatus NativeSyncStorageProvider::inspect_path(const std::string& path) const
{
    return make_status(one_drive::inspect_sync_path(native_path(path), probe_, provider_), provider_);
}

StorageMovePreflight NativeSyncStorageProvider::preflight_move(const std::string& source,
                                                               const std::string& destination) const
{
    return preflight(native_path(source), native_path(destination), probe_, provider_);
}

bool NativeSyncStorageProvider::path_exists(const std::string& path) const
{
    // Asks the probe alone, without the sync rules that inspect_path applies.
    return probe_.inspect_path(native_path(path)).exists;
}

std::optional<std::string> NativeSyncStorageProvider::destination_escape(const std::string& base,
                                                                          const std::string& folder) const
{
    if (const auto escape = DestinationContainment::escape(native_path(base), native_path(folder))) {
        return one_drive::path_to_qstring(escape->through).toStdString();
    }
    return std::nullopt;
}

bool NativeSyncStorageProvider::ensure_directory(const std::string& directory, std::string* error) const
{
    const fs::path folder = native_path(directory);
    // Only Dropbox has its rules checked before the folder is made; a block stops the call before
    // anything is created.
    if (is_dropbox(provider_)) {
        const auto inspection = one_drive::inspect_sync_path(folder, probe_, provider_);
        if (inspection.info.blocked) {
            if (error) *error = inspection.info.message.toStdString();
            return false;
        }
    }
    const one_drive::MacMutationResult result = one_drive::ensure_macos_directory(folder);
    if (!result.succeeded()) {
        if (error) *error = result.message.toStdString();
        return false;
    }
    return true;
}

StorageMutationResult NativeSyncStorageProvider::rename_path(const fs::path& from, const fs::path& to,
                                                             const std::vector<std::string>& created_directories,
                                                             bool capture) const
{
    StorageMutationResult result;
    // The state may have changed since a caller's own preflight, so it is checked again right
    // before the rename. A refusal returns with nothing touched.
    const StorageMovePreflight checked = preflight(from, to, probe_, provider_);
    if (!checked.allowed) {
        result.skipped = checked.skipped;
        result.message = checked.message;
        return result;
    }
    std::vector<fs::path> directories;
    directories.reserve(created_directories.size());
    for (const auto& text : created_directories) directories.push_back(native_path(text));
    const one_drive::MacMutationResult moved = one_drive::move_macos_path(from, to, directories);
    // The inspection of the moved item is what marks success; without it there is no metadata to
    // record, and the message and skipped flag explain why.
    if (!moved.inspection) {
        result.skipped = moved.skipped;
        result.message = moved.message.toStdString();
        return result;
    }
    const one_drive::PathInspection& item = *moved.inspection;
    result.success = true;
    result.metadata.size_bytes = item.size_bytes;
    result.metadata.mtime = item.mtime;
    result.metadata.stable_identity = provider_text(item.info.stable_identity, provider_);
    result.metadata.revision_token = revision_token(item.info, provider_);
    // A content revision needs the file's bytes, so an item that still has to be hydrated keeps
    // its write revision token.
    if (capture && item.info.content_hashable && !item.info.hydration_required) {
        const QString content =
            one_drive::local_content_revision(to, item.info.stable_identity, item.info.write_revision);
        // An empty result means no content revision could be made; the write revision token set
        // above then stays.
        if (!content.isEmpty()) result.metadata.revision_token = provider_text(content, provider_);
    }
    return result;
}

StorageMutationResult NativeSyncStorageProvider::move_entry(const std::string& source,
                                                            const std::string& destination) const
{
    return rename_path(native_path(source), native_path(destination), {}, true);
}

StorageMutationResult NativeSyncStorageProvider::undo_move(const std::string& source,
                                                           const std::string& destination) const
{
    return undo_move(source, destination, std::vector<std::string>{});
}

StorageMutationResult NativeSyncStorageProvider::undo_move(const std::string& source, const std::string& destination,
                                                           const std::vector<std::string>& created_directories) const
{
    // The arguments keep the roles of the original move: for a move from A to B, source is A and
    // destination is B, so the rename runs from B to A. No content revision is captured on the way
    // back.
    return rename_path(native_path(destination), native_path(source), created_directories, false);
}

StorageUndoCheck NativeSyncStorageProvider::inspect_for_undo(const std::string& path,
                                                             const std::string& expected_revision_token) const
{
    StorageUndoCheck check;
    check.status = inspect_path(path);
    const std::string prefix = is_dropbox(provider_) ? "dropbox:sha256:" : "onedrive:sha256:";
    // A token without this provider's content prefix, such as one made from a write revision,
    // cannot be compared with contents. content_revision_matches is then left as it was
    // constructed, and the caller gets the path status alone.
    if (expected_revision_token.compare(0, prefix.size(), prefix) != 0) return check;
    const std::string label = one_drive::provider_label(provider_).toStdString();
    const std::string current = provider_text(one_drive::local_content_revision(native_path(path), {}, {}), provider_);
    // Contents that cannot be read count as a mismatch, not as unknown, so an undo is not told
    // that an unverified file is unchanged.
    if (current.empty()) {
        check.content_revision_matches = false;
        check.status.message = "Could not verify " + label + " contents. Make sure the file is available locally and retry.";
        return check;
    }
    // Both sides carry the prefix: an expected "dropbox:sha256:ab" matches only if the layer's
    // "onedrive:sha256:ab" was rewritten by provider_text first.
    check.content_revision_matches = current == expected_revision_token;
    if (!*check.content_revision_matches) check.status.message = label + " file contents changed since the move.";
    return check;
}
