/*
 * Recognises a sync folder by its path and then treats it mostly as local storage. Detection works
 * from the folder names and root variables given at construction, and listing goes through the
 * scanner with this provider's behaviour. Checks, moves, undo and directory creation are handed to
 * the local provider, with moves passing a preflight first. After construction no method changes
 * the members, so the results depend on the arguments, the environment and the disk.
 */
#include "storage/CloudCompatibilityProvider.hpp"

#include "storage/CloudPathMatch.hpp"

#include <utility>

// The body runs after the passed values have been moved into the members, so the assignments there
// override what the caller set. Fields not named keep the caller's values.
CloudCompatibilityProvider::CloudCompatibilityProvider(std::string id, std::string display_name,
                                                       std::vector<std::string> folder_names,
                                                       std::vector<std::string> root_variables,
                                                       FileScannerBehavior behavior,
                                                       StorageProviderCapabilities capabilities)
    : id_(std::move(id)),
      display_name_(std::move(display_name)),
      folder_names_(std::move(folder_names)),
      root_variables_(std::move(root_variables)),
      capabilities_(std::move(capabilities)),
      behavior_(std::move(behavior))
{
    capabilities_.supports_online_only_files = true;
    capabilities_.supports_atomic_rename = false;
    // Set together with the scanner flag below, so that the reported capability and the actual
    // listing agree about links.
    capabilities_.should_skip_reparse_points = true;
    capabilities_.should_relax_undo_mtime_validation = true;
    behavior_.skip_reparse_points = true;
}

std::string CloudCompatibilityProvider::id() const
{
    return id_;
}

// Uses the local provider's key, so paths compare the same way here as in the operations delegated
// to it.
std::string CloudCompatibilityProvider::comparison_key(const std::string& path) const
{
    return local_.comparison_key(path);
}

StorageProviderDetection CloudCompatibilityProvider::detect(const std::string& path) const
{
    StorageProviderDetection detection;
    const CloudPathMatch match = detect_cloud_path_match(path, folder_names_, root_variables_);
    // A match without a positive score counts as none. The untouched detection goes back, without
    // this provider's id.
    if (!match.matched || match.score <= 0) return detection;
    detection.provider_id = id_;
    detection.matched = true;
    detection.detection_only = false;
    // Shifts the path score up by a fixed amount: a score of 50 is reported as 70. As scores of
    // zero or less have already returned, the confidence of a match is above 20.
    detection.confidence = match.score + 20;
    detection.detection_source = "path_heuristic";
    detection.message = "Detected a " + display_name_ + " folder. Compatibility support is active.";
    return detection;
}

StorageProviderCapabilities CloudCompatibilityProvider::capabilities() const
{
    return capabilities_;
}

// The one operation on directory contents that bypasses the local provider: the stored behaviour
// has to reach the scanner, or the service's metadata and links would be listed as well.
std::vector<FileEntry> CloudCompatibilityProvider::list_directory(const std::string& directory,
                                                                  FileScanOptions options) const
{
    return scanner_.get_directory_entries(directory, options, behavior_);
}

StoragePathStatus CloudCompatibilityProvider::inspect_path(const std::string& path) const
{
    return local_.inspect_path(path);
}

StorageMovePreflight CloudCompatibilityProvider::preflight_move(const std::string& source,
                                                                const std::string& destination) const
{
    return local_.preflight_move(source, destination);
}

bool CloudCompatibilityProvider::path_exists(const std::string& path) const
{
    return local_.path_exists(path);
}

std::optional<std::string> CloudCompatibilityProvider::destination_escape(const std::string& base, const std::string& folder) const
{
    return local_.destination_escape(base, folder);
}

// The error pointer is passed on as it is; this layer neither reads nor writes it.
bool CloudCompatibilityProvider::ensure_directory(const std::string& directory, std::string* error) const
{
    return local_.ensure_directory(directory, error);
}

// Asks the preflight before anything is moved, so a refused move never reaches the local
// provider's move_entry.
StorageMutationResult CloudCompatibilityProvider::move_entry(const std::string& source,
                                                             const std::string& destination) const
{
    const StorageMovePreflight preflight = preflight_move(source, destination);
    if (!preflight.allowed) {
        StorageMutationResult result;
        result.success = false;
        // Carries the skipped flag and the message over, so the caller can tell a move that was
        // passed over from one that failed, and can show the reason.
        result.skipped = preflight.skipped;
        result.message = preflight.message;
        return result;
    }
    return local_.move_entry(source, destination);
}

// Unlike move_entry, undo adds no preflight of its own; the local provider's result is returned
// unchanged.
StorageMutationResult CloudCompatibilityProvider::undo_move(const std::string& source,
                                                            const std::string& destination) const
{
    return local_.undo_move(source, destination);
}

// Passes on the list of directories as well, so the local provider receives it along with the two
// paths.
StorageMutationResult CloudCompatibilityProvider::undo_move(const std::string& source, const std::string& destination,
                                                            const std::vector<std::string>& created_directories) const
{
    return local_.undo_move(source, destination, created_directories);
}
