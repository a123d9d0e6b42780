#pragma once

#include "records/CategorizedFile.hpp"
#include "records/FileEntry.hpp"
#include "records/FileScanOptions.hpp"

#include <string>
#include <unordered_set>
#include <vector>

class IStorageProvider;

// The analysis run's view of a folder through the storage provider that
// serves it: what is listed, what still needs a category, and which results
// belong to entries that are really there. Every comparison between a result
// and a listed entry goes through the provider's comparison key, so spellings
// the provider treats as equal count as one entry and everything else (letter
// case included) stays distinct.
//
// In full-path mode entries are matched by full path (a record's folder
// joined with its name), otherwise by bare name; the run uses full paths
// exactly when subdirectories are included.
class ResultsCoordinator {
public:
    // The provider is not owned and must outlive the coordinator (or be
    // replaced before it goes away).
    explicit ResultsCoordinator(IStorageProvider& provider);

    void set_storage_provider(IStorageProvider& provider);
    IStorageProvider& storage_provider() const { return *provider_; }

    std::string cache_key(const std::string& text) const;
    // Passes whatever the provider throws.
    std::vector<FileEntry> list_directory(const std::string& directory, FileScanOptions options) const;
    std::unordered_set<std::string> extract_file_names(const std::vector<CategorizedFile>& files,
                                                       bool full_paths) const;
    // The listed entries, in listing order, that known_keys does not cover
    // and that can be read (no left_out_reason). Raw names and keys may be
    // passed alike.
    std::vector<FileEntry> find_files_to_categorize(const std::string& directory, FileScanOptions options,
                                                    const std::unordered_set<std::string>& known_keys,
                                                    bool full_paths) const;
    // The same for a listing made already.
    std::vector<FileEntry> files_to_categorize_in(const std::vector<FileEntry>& listing,
                                                  const std::unordered_set<std::string>& known_keys,
                                                  bool full_paths) const;
    // The results to review, in listing order: for every listed entry the
    // first result of the same type and key, carrying the name as it is
    // spelled on disk. Results of entries that are gone are left out; an
    // entry listed with a left_out_reason comes as an unlabelled result
    // carrying it. The folder and options only name the listing.
    std::vector<CategorizedFile> compute_files_to_sort(const std::string& directory, FileScanOptions options,
                                                       const std::vector<FileEntry>& entries,
                                                       const std::vector<CategorizedFile>& categorized,
                                                       bool full_paths) const;

    // A record's folder joined with its name as a file-system path (an
    // absolute name replaces the folder), as UTF-8.
    static std::string full_path_of(const CategorizedFile& file);

private:
    IStorageProvider* provider_;
};
