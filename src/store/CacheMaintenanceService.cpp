/*
 * Locates, measures and clears three stores: two SQLite files in the configuration folder and a
 * folder of logs. target_path maps a target to its place, target_info adds existence and size, and
 * clear either hands the work to a callback or deletes on disk itself. Measuring falls back to the
 * plain file size or to 0 instead of failing, while clearing reports failure as false. No result
 * is kept between calls, so paths and sizes are worked out afresh each time.
 */
#include "store/CacheMaintenanceService.hpp"

#include "config/Logger.hpp"
#include "config/Utils.hpp"
#include "store/DatabaseManager.hpp"
#include "store/SqliteOpenFiles.hpp"
#include "store/SqliteStatement.hpp"

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kPathUnavailable = "Cache path is unavailable.";

// The files SQLite keeps beside a database.
constexpr std::array<const char*, 3> kCompanionSuffixes{"-journal", "-wal", "-shm"};

std::string categorization_file_name()
{
    const auto configured = Utils::getenv_utf8("CATEGORIZATION_CACHE_FILE");
    return configured && !configured->empty() ? *configured : std::string(DatabaseManager::kDefaultDatabaseFileName);
}

// Known and not "not found"; a status that cannot be read gives nullopt.
std::optional<bool> path_present(const fs::path& path)
{
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found) return false;
    if (error || status.type() == fs::file_type::none) return std::nullopt;
    return true;
}

bool is_live_log_name(const std::string& name)
{
    return name == "core.log" || name == "db.log" || name == "ui.log";
}

// fs::remove reports a missing file without an error code, so a file that vanished after the
// caller's check still counts as removed.
bool remove_one(const fs::path& path, std::string* error)
{
    std::error_code code;
    fs::remove(path, code);
    if (!code) return true;
    if (error) *error = "Failed to remove cache file '" + Utils::path_to_utf8(path) + "'.";
    return false;
}

} // namespace

CacheMaintenanceService::CacheMaintenanceService(std::string config_dir, Callbacks callbacks,
                                                 LogDirectoryProvider log_directory)
    : config_dir_(std::move(config_dir)), callbacks_(std::move(callbacks)), log_directory_(std::move(log_directory))
{
    if (!log_directory_) {
        log_directory_ = [] { return Utils::utf8_to_path(Logger::get_log_directory()); };
    }
}

// An exception from the conversions or the log provider, or a value outside the enum, ends in an
// empty path, which target_info and remove_file_cache treat as unavailable.
fs::path CacheMaintenanceService::target_path(CacheMaintenanceTarget target) const
{
    try {
        switch (target) {
        case CacheMaintenanceTarget::CategorizationCache:
            return Utils::utf8_to_path(config_dir_) / Utils::utf8_to_path(categorization_file_name());
        case CacheMaintenanceTarget::ImageLocationCache:
            return Utils::utf8_to_path(config_dir_) / kImageLocationCacheFileName;
        case CacheMaintenanceTarget::LogFiles:
            return log_directory_ ? log_directory_() : fs::path();
        }
    } catch (...) {
    }
    return {};
}

CacheMaintenanceTargetInfo CacheMaintenanceService::target_info(CacheMaintenanceTarget target) const
{
    CacheMaintenanceTargetInfo info;
    info.target = target;
    info.path = target_path(target);
    if (info.path.empty()) return info;

    std::error_code error;
    const fs::file_status status = fs::status(info.path, error);
    // "none" is a status that could not be read.
    if (status.type() == fs::file_type::not_found || status.type() == fs::file_type::none) return info;
    info.exists = true;
    if (target == CacheMaintenanceTarget::CategorizationCache || target == CacheMaintenanceTarget::ImageLocationCache) {
        info.size_bytes = compute_sqlite_cache_size(target, info.path);
    } else {
        info.size_bytes = compute_size_bytes(info.path);
    }
    return info;
}

// Adds up the regular files below a folder, or returns the size of a single file. Subfolders are
// entered but links to folders are not, because no follow option is given. An error midway ends
// the walk and keeps the total so far.
std::uint64_t CacheMaintenanceService::compute_size_bytes(const fs::path& path)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::exists(status)) return 0;
    if (fs::is_regular_file(status)) {
        const auto size = fs::file_size(path, error);
        return error ? 0 : static_cast<std::uint64_t>(size);
    }

    std::uint64_t total = 0;
    fs::recursive_directory_iterator it(path, fs::directory_options::none, error);
    if (error) return 0;
    for (const fs::recursive_directory_iterator end; it != end; it.increment(error)) {
        if (error) break;
        std::error_code entry_error;
        // is_regular_file follows a link, so a link to a file counts.
        if (it->is_regular_file(entry_error) && !entry_error) {
            const auto size = it->file_size(entry_error);
            if (!entry_error) total += static_cast<std::uint64_t>(size);
        }
    }
    return total;
}

std::uint64_t CacheMaintenanceService::compute_sqlite_cache_size(CacheMaintenanceTarget target, const fs::path& path)
{
    const std::uint64_t size = compute_size_bytes(path);
    if (size == 0) return 0;

    const char* table = nullptr;
    if (target == CacheMaintenanceTarget::CategorizationCache) table = "file_categorization";
    else if (target == CacheMaintenanceTarget::ImageLocationCache) table = "reverse_geocode_cache";
    else return size;

    sqlite3* db = nullptr;
    const std::string file = Utils::path_to_utf8(path);
    // Opening read-only keeps a size query from creating a missing database. sqlite3_open_v2 can
    // hand back a handle even when it fails, so the handle is closed on that path too.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return size;
    }

    // Starting from the file size means a missing table or failed query counts as data present. A
    // 40960-byte file with no rows in its table gives 0, and one evidence row in the
    // categorization file brings it back to 40960. The inner block ends the statements' lifetime
    // before sqlite3_close, which refuses a connection that still has unfinalized statements.
    std::uint64_t result = size;
    {
        SqliteStatement count(db, std::string("SELECT COUNT(*) FROM ") + table + ";");
        if (count.ok() && count.step() == SQLITE_ROW) {
            result = count.column_int(0) == 0 ? 0 : size;
        }
        if (target == CacheMaintenanceTarget::CategorizationCache) {
            // The content-analysis evidence lives in the same file.
            SqliteStatement evidence(db, "SELECT 1 FROM content_analysis_cache LIMIT 1;");
            if (evidence.ok() && evidence.step() == SQLITE_ROW) result = size;
        }
    }
    sqlite3_close(db);
    return result;
}

bool CacheMaintenanceService::clear(CacheMaintenanceTarget target, std::string* error) const
{
    std::string discarded;
    // The callbacks take a reference, so a caller that passed no error pointer gets a throwaway
    // string.
    std::string& message = error != nullptr ? *error : discarded;
    switch (target) {
    case CacheMaintenanceTarget::CategorizationCache:
        if (callbacks_.clear_categorization_cache) return callbacks_.clear_categorization_cache(message);
        return remove_file_cache(target_path(target), error);
    case CacheMaintenanceTarget::ImageLocationCache:
        return remove_file_cache(target_path(target), error);
    case CacheMaintenanceTarget::LogFiles: {
        if (callbacks_.clear_log_files) return callbacks_.clear_log_files(message);
        fs::path directory;
        try {
            directory = log_directory_ ? log_directory_() : fs::path();
        } catch (...) {
        }
        return clear_directory_cache(directory, error);
    }
    }
    if (error) *error = "Unknown cache target.";
    return false;
}

bool CacheMaintenanceService::remove_file_cache(const fs::path& path, std::string* error)
{
    if (path.empty()) {
        if (error) *error = kPathUnavailable;
        return false;
    }
    // Removing the file under one of our own connections would leave that
    // connection writing into an unlinked file, and its log beside whatever
    // database is created next under the name.
    if (SqliteOpenFiles::is_open(Utils::path_to_utf8(path))) {
        if (error) *error = "Cache file '" + Utils::path_to_utf8(path) + "' is in use and cannot be removed.";
        return false;
    }
    const std::optional<bool> present = path_present(path);
    if (!present) return false;
    // The database goes first: if it cannot be removed, its journal and write-ahead log stay
    // beside it, since they may hold changes it still needs. A missing database is no failure, and
    // leftover companions are still removed.
    if (*present && !remove_one(path, error)) return false;

    // A journal or write-ahead log left behind would be replayed into the
    // next database of that name.
    for (const char* suffix : kCompanionSuffixes) {
        fs::path companion = path;
        companion += suffix;
        const std::optional<bool> companion_present = path_present(companion);
        // An unreadable status is treated as present, so the removal is tried and its failure
        // reported instead of a leftover log being passed over.
        if (companion_present.value_or(true) && !remove_one(companion, error)) return false;
    }
    return true;
}

bool CacheMaintenanceService::clear_directory_cache(const fs::path& directory, std::string* error)
{
    if (directory.empty()) {
        if (error) *error = kPathUnavailable;
        return false;
    }
    const std::optional<bool> present = path_present(directory);
    if (!present) return false;
    if (!*present) return true;

    const std::string enumerate_error = "Failed to enumerate cache directory '" + Utils::path_to_utf8(directory) + "'.";
    std::error_code code;
    // The listing is finished before anything is deleted, because it is unspecified whether a
    // directory iterator notices entries removed during the walk.
    std::vector<fs::directory_entry> entries;
    fs::directory_iterator it(directory, code);
    if (code) {
        if (error) *error = enumerate_error;
        return false;
    }
    for (const fs::directory_iterator end; it != end; it.increment(code)) {
        if (code) break;
        entries.push_back(*it);
    }
    // A failed increment also turns the iterator into the end iterator, so the loop can finish
    // normally with the error set; without this test a partial listing would pass for a complete
    // one.
    if (code) {
        if (error) *error = enumerate_error;
        return false;
    }

    for (const auto& entry : entries) {
        std::error_code entry_error;
        const fs::path& path = entry.path();
        // is_directory follows links, but remove_all deletes a link itself and not what it points
        // to. A log name is recognised only at this level: a core.log inside a subfolder goes with
        // that folder.
        if (fs::is_directory(path, entry_error)) {
            fs::remove_all(path, entry_error);
        } else if (is_live_log_name(Utils::path_to_utf8(path.filename()))) {
            // is_directory may have left an error, for example for a dangling link, which must not
            // count as a failure to clear.
            entry_error.clear();
            // Truncating keeps the same file in place, so a logger that has it open goes on
            // writing to the file under that name.
            std::ofstream truncate(path, std::ios::binary | std::ios::trunc);
            if (!truncate) entry_error = std::make_error_code(std::errc::io_error);
        } else {
            entry_error.clear();
            fs::remove(path, entry_error);
        }
        if (entry_error) {
            if (error) *error = "Failed to clear cache entry '" + Utils::path_to_utf8(path) + "'.";
            return false;
        }
    }
    return true;
}

// Plain bytes below 1024 have no decimals, larger values have one: 1023 gives "1023 B", 1536 gives
// "1.5 KB" and 1048576 gives "1.0 MB".
std::string CacheMaintenanceService::format_size(std::uint64_t bytes)
{
    static constexpr const char* kUnits[] = {"KB", "MB", "GB", "TB"};
    char buffer[64];
    if (bytes < 1024) {
        std::snprintf(buffer, sizeof buffer, "%.0f %s", static_cast<double>(bytes), "B");
        return buffer;
    }
    double value = static_cast<double>(bytes) / 1024.0;
    std::size_t unit = 0;
    // The first division is already done, so index 0 means KB. The unit bound stops at TB, and
    // larger values just grow: 2048 TB prints as "2048.0 TB".
    while (value >= 1024.0 && unit + 1 < std::size(kUnits)) {
        value /= 1024.0;
        ++unit;
    }
    std::snprintf(buffer, sizeof buffer, "%.1f %s", value, kUnits[unit]);
    return buffer;
}
