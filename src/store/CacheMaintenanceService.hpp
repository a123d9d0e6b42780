#pragma once

#include "store/CacheMaintenanceTarget.hpp"
#include "store/CacheMaintenanceTargetInfo.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

// Sizes and clears the caches of the "Clear cache" dialog: the
// categorization database, the image place-name cache and the log folder.
// Built for one opening of the dialog; nothing throws to the caller.
class CacheMaintenanceService {
public:
    struct Callbacks {
        // Each sets the error text on failure; an empty one lets the service
        // remove the file or empty the folder itself.
        std::function<bool(std::string& error)> clear_categorization_cache;
        std::function<bool(std::string& error)> clear_log_files;
    };
    using LogDirectoryProvider = std::function<std::filesystem::path()>;

    static constexpr const char* kImageLocationCacheFileName = "image_place_cache.db";

    // An empty log-directory provider means Logger::get_log_directory().
    CacheMaintenanceService(std::string config_dir, Callbacks callbacks, LogDirectoryProvider log_directory = {});

    CacheMaintenanceTargetInfo target_info(CacheMaintenanceTarget target) const;
    std::filesystem::path target_path(CacheMaintenanceTarget target) const;
    bool clear(CacheMaintenanceTarget target, std::string* error = nullptr) const;

    // The file's size while its table (or, for the categorization cache, the
    // content-analysis table) holds rows; 0 for an empty database.
    static std::uint64_t compute_sqlite_cache_size(CacheMaintenanceTarget target, const std::filesystem::path& path);
    static std::uint64_t compute_size_bytes(const std::filesystem::path& path);
    // Removes a database file with its journal, write-ahead log and shared
    // memory files; refuses while this process holds a connection to it.
    static bool remove_file_cache(const std::filesystem::path& path, std::string* error = nullptr);
    // Empties a folder but truncates the live log files instead of removing them.
    static bool clear_directory_cache(const std::filesystem::path& directory, std::string* error = nullptr);
    static std::string format_size(std::uint64_t bytes);

private:
    std::string config_dir_;
    Callbacks callbacks_;
    LogDirectoryProvider log_directory_;
};
