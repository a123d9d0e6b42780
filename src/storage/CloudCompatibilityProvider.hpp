#pragma once

#include "storage/FileScanner.hpp"
#include "storage/FileScannerBehavior.hpp"
#include "storage/IStorageProvider.hpp"
#include "storage/LocalFsProvider.hpp"
#include "storage/StorageProviderCapabilities.hpp"

#include <string>
#include <vector>

// Operates on a cloud-sync folder recognised by its path as on a local
// folder, but lists it with its own scanner behaviour (links and the
// service's metadata skipped) and reports the capabilities of a sync folder.
class CloudCompatibilityProvider : public IStorageProvider {
public:
    // The capabilities and the link-skipping flag of the behaviour are forced
    // to those of a sync folder, whatever is passed.
    CloudCompatibilityProvider(std::string id, std::string display_name, std::vector<std::string> folder_names,
                               std::vector<std::string> root_variables, FileScannerBehavior behavior,
                               StorageProviderCapabilities capabilities);

    std::string id() const override;
    std::string comparison_key(const std::string& path) const override;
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
    std::string display_name_;
    std::vector<std::string> folder_names_;
    std::vector<std::string> root_variables_;
    StorageProviderCapabilities capabilities_;
    FileScannerBehavior behavior_;
    FileScanner scanner_;
    LocalFsProvider local_;
};
