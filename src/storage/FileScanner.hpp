#pragma once

#include "records/FileEntry.hpp"
#include "records/FileScanOptions.hpp"
#include "storage/FileScannerBehavior.hpp"
#include "storage/ProtectedProjectDetector.hpp"

#include <spdlog/logger.h>

#include <sys/types.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

// Lists one folder for a storage provider: drops system clutter, provider
// bookkeeping files, hidden entries unless asked for and whole protected
// projects, and treats application and package bundles as single files.
// Holds no state; one instance may serve any number of calls and threads.
class FileScanner {
public:
    // Throws std::filesystem::filesystem_error when the folder itself cannot
    // be scanned; problems with single entries or subfolders are logged and
    // skipped. An entry whose path is longer than the system allows is
    // listed with its left_out_reason (its folder is read name by name). Nothing is sorted: within a folder the order is the system's.
    std::vector<FileEntry> get_directory_entries(const std::string& dir, FileScanOptions options,
                                                 const FileScannerBehavior& behavior) const;

private:
    struct ScanContext {
        bool include_files = false;
        bool include_directories = false;
        bool include_hidden = false;
        FileScannerBehavior behavior;
        ProtectedProjectDetector detector;
        std::shared_ptr<spdlog::logger> logger;
    };

    // The entries of one folder as read from the system, with what went
    // wrong while reading it (reported when the folder is walked).
    struct Listing {
        std::vector<std::string> names;
        std::vector<unsigned char> types; // d_type of each name
        int open_error = 0;
        int read_error = 0;
        dev_t device = 0;
        ino_t inode = 0;
        bool identified = false;
    };

    // One entry as read from its folder. The types are read lazily, at most
    // once each, and only when a rule needs them.
    struct Candidate {
        std::string path; // native text
        std::string_view name;
        unsigned char d_type = 0;
        std::optional<mode_t> own_type;
        int own_error = 0;
        std::optional<mode_t> followed_type;
        int followed_error = 0;
        // In a recursive walk a real subfolder is read once, when it is met:
        // the protected-project check uses that listing and the walk later
        // takes its entries from it.
        bool read_ahead = false;
        std::optional<Listing> listing;
    };

    struct PendingFolder {
        std::string path;
        std::optional<Listing> listing;
    };

    // The folders a walk has opened, by device and inode, so that a folder
    // reachable twice (a bind mount of an ancestor) is read once.
    using VisitedSet = std::set<std::pair<dev_t, ino_t>>;

    // From the root's listing, read already.
    std::vector<FileEntry> scan_non_recursive(const ScanContext& context, const std::string& root,
                                              Listing listing) const;
    std::vector<FileEntry> scan_recursive(const ScanContext& context, const std::string& root, Listing listing) const;
    static Listing read_listing(const std::string& folder);
    void walk_folder(const ScanContext& context, const std::string& folder, Listing listing, bool is_root,
                     VisitedSet* visited, std::vector<FileEntry>& out,
                     std::vector<PendingFolder>* subfolders) const;
    std::optional<FileEntry> build_entry(const ScanContext& context, Candidate& candidate,
                                         bool* descend) const;
    bool should_skip_entry(const ScanContext& context, Candidate& candidate) const;
    std::optional<FileEntry> classify_entry(const ScanContext& context, Candidate& candidate,
                                            bool* descend) const;
    // The entry's type following links (from the folder listing when it
    // tells, else one stat); a failure is kept in followed_error.
    static void read_followed_type(Candidate& candidate);
    bool is_file_bundle(std::string_view name, bool is_directory) const;
    bool is_file_hidden(std::string_view name) const;
    bool is_junk_file(std::string_view name) const;
    bool is_additional_junk_file(std::string_view name, const ScanContext& context) const;
    bool is_reparse_point_or_symlink(Candidate& candidate) const;
    bool is_online_only(Candidate& candidate) const;
    std::optional<ProtectedProjectMatch> strong_protected_project_match(const std::string& path,
                                                                        const ScanContext& context) const;
    // The same, from the folder's listing when it was read whole.
    std::optional<ProtectedProjectMatch> strong_protected_project_match(const std::string& path, const Listing& listing,
                                                                        const ScanContext& context) const;
    void log_protected_project_skip(const ScanContext& context, const ProtectedProjectMatch& match) const;
    void log_too_long(const ScanContext& context, std::string_view path) const;
    void log_scan_warning(const ScanContext& context, std::string_view path, std::error_code error,
                          std::string_view text) const;
};
