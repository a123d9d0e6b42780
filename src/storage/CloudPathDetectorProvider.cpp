/*
 * Recognises a cloud-sync folder from the text of its path and leaves the real file work to an
 * embedded local provider. Only detect() consults the folder names and environment variables given
 * at construction; its result is not stored, and no other method here needs it to have run first.
 * Listing, inspection, moves and undo go to local_ with their arguments unchanged, and its results
 * come back as they are. The methods are const and write to none of the members.
 */
#include "storage/CloudPathDetectorProvider.hpp"

#include "storage/CloudPathMatch.hpp"

#include <utility>

CloudPathDetectorProvider::CloudPathDetectorProvider(std::string id, std::string provider_id, std::string display_name,
                                                     std::vector<std::string> folder_names,
                                                     std::vector<std::string> root_variables)
    : id_(std::move(id)),
      provider_id_(std::move(provider_id)),
      display_name_(std::move(display_name)),
      folder_names_(std::move(folder_names)),
      root_variables_(std::move(root_variables))
{
}

std::string CloudPathDetectorProvider::id() const
{
    return id_;
}

std::string CloudPathDetectorProvider::comparison_key(const std::string& path) const
{
    return local_.comparison_key(path);
}

StorageProviderDetection CloudPathDetectorProvider::detect(const std::string& path) const
{
    StorageProviderDetection detection;
    // The environment variables are looked up again on each call instead of being kept here, so a
    // changed root folder can show in the next detection without rebuilding the provider.
    const CloudPathMatch match = detect_cloud_path_match(path, folder_names_, root_variables_);
    // A miss returns the default detection with none of the fields below filled in. The matcher
    // raises score together with matched, so both tests agree.
    if (!match.matched || match.score <= 0) return detection;
    // provider_id_ goes in here, not id_: id() names this detector, the detection names the
    // provider that would handle the folder.
    detection.provider_id = provider_id_;
    detection.matched = true;
    detection.detection_only = true;
    // Either 100 for a path at or below a root variable's folder, or 70 when only a folder name
    // matched.
    detection.confidence = match.score;
    detection.detection_source = "path_heuristic";
    detection.message = "Detected a " + display_name_
                        + " folder. Dedicated compatibility support is not installed, so the app will continue in "
                          "local filesystem mode.";
    return detection;
}

StorageProviderCapabilities CloudPathDetectorProvider::capabilities() const
{
    // Fixed answers that neither depend on detect() nor come from local_, although the operations
    // themselves run there.
    StorageProviderCapabilities capabilities;
    capabilities.supports_online_only_files = true;
    capabilities.supports_atomic_rename = false;
    capabilities.should_skip_reparse_points = true;
    capabilities.should_relax_undo_mtime_validation = true;
    return capabilities;
}

std::vector<FileEntry> CloudPathDetectorProvider::list_directory(const std::string& directory,
                                                                 FileScanOptions options) const
{
    return local_.list_directory(directory, options);
}

StoragePathStatus CloudPathDetectorProvider::inspect_path(const std::string& path) const
{
    return local_.inspect_path(path);
}

StorageMovePreflight CloudPathDetectorProvider::preflight_move(const std::string& source,
                                                               const std::string& destination) const
{
    return local_.preflight_move(source, destination);
}

bool CloudPathDetectorProvider::path_exists(const std::string& path) const
{
    return local_.path_exists(path);
}

std::optional<std::string> CloudPathDetectorProvider::destination_escape(const std::string& base, const std::string& folder) const
{
    return local_.destination_escape(base, folder);
}

bool CloudPathDetectorProvider::ensure_directory(const std::string& directory, std::string* error) const
{
    return local_.ensure_directory(directory, error);
}

StorageMutationResult CloudPathDetectorProvider::move_entry(const std::string& source,
                                                            const std::string& destination) const
{
    return local_.move_entry(source, destination);
}

StorageMutationResult CloudPathDetectorProvider::undo_move(const std::string& source,
                                                           const std::string& destination) const
{
    return local_.undo_move(source, destination);
}

// created_directories reaches local_ only through this overload; the shorter one passes no such
// list.
StorageMutationResult CloudPathDetectorProvider::undo_move(const std::string& source, const std::string& destination,
                                                           const std::vector<std::string>& created_directories) const
{
    return local_.undo_move(source, destination, created_directories);
}
