/*
 * Couples one set of matching data, fixed at construction, with a LocalFsProvider held by value.
 * Detection reads the data, file operations use the held provider, and the two exchange no state.
 */
#pragma once

#include "storage/IStorageProvider.hpp"
#include "storage/LocalFsProvider.hpp"

#include <string>
#include <vector>

// The detection-only twin of CloudCompatibilityProvider: recognises the
// folder, names the operating provider that would handle it and tells the
// user that support is not installed. Should it be asked to operate, it
// behaves exactly like a plain LocalFsProvider.
class CloudPathDetectorProvider : public IStorageProvider {
public:
    // folder_names are matched as whole path elements without regard to ASCII case; root_variables
    // are names of environment variables whose values are root folders, not the folders
    // themselves. Empty folder names, and variables that are unset or empty, are skipped.
    CloudPathDetectorProvider(std::string id, std::string provider_id, std::string display_name,
                              std::vector<std::string> folder_names, std::vector<std::string> root_variables);

    std::string id() const override;
    std::string comparison_key(const std::string& path) const override;
    // Depends on the path's text and the environment, so a folder that does not exist can still be
    // detected.
    StorageProviderDetection detect(const std::string& path) const override;
    StorageProviderCapabilities capabilities() const override;
    std::vector<FileEntry> list_directory(const std::string& directory, FileScanOptions options) const override;
    StoragePathStatus inspect_path(const std::string& path) const override;
    StorageMovePreflight preflight_move(const std::string& source, const std::string& destination) const override;
    bool path_exists(const std::string& path) const override;
    std::optional<std::string> destination_escape(const std::string& base,
                                                  const std::string& folder) const override;
    bool ensure_directory(const std::string& directory, std::string* error) const override;
    StorageMutationResult move_entry(const std::string& source, const std::string& destination) const override;
    StorageMutationResult undo_move(const std::string& source, const std::string& destination) const override;
    StorageMutationResult undo_move(const std::string& source, const std::string& destination,
                                    const std::vector<std::string>& created_directories) const override;

private:
    std::string id_;
    // Copied into a detection's provider_id; id() returns id_ instead.
    std::string provider_id_;
    // Used only in the message of a detection.
    std::string display_name_;
    std::vector<std::string> folder_names_;
    std::vector<std::string> root_variables_;
    LocalFsProvider local_;
};
