/*
 * Exercises the cache maintenance service against real files and SQLite databases in an isolated
 * environment. The fixture fixes the config and log folders, and the service helper builds a
 * service on them, optionally with callbacks that take over the clearing. The tests follow one
 * line of work: resolve a target to a path, measure what it holds, then clear it, including the
 * cases where the path is unavailable, the database is in use or nothing is there. Every clear is
 * judged by its return value, and mostly also by its error text or what remains on disk.
 */
#include "IsolatedTest.hpp"
#include "StoreTestHelpers.hpp"
#include "config/Utils.hpp"
#include "store/CacheMaintenanceService.hpp"
#include "store/DatabaseManager.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tessary::test::RawConnection;
using Target = CacheMaintenanceTarget;

// Creates missing parents and replaces old content. The stream is a temporary, so it is flushed
// and closed when the statement ends and sizes read afterwards are complete.
void write_file(const fs::path& path, const std::string& content)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// Lists direct entries only, folders included. Comparing whole sets catches leftovers as well as
// wrongly removed files, whatever order the directory is read in.
std::set<std::string> names_in(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

class CacheMaintenanceServiceTest : public tessary::test::IsolatedTest {
protected:
    void SetUp() override
    {
        // Must run first, since the lines below already use the environment it prepares.
        IsolatedTest::SetUp();
        // Unsets the override, so that a value from the developer's shell cannot redirect the
        // default database path.
        env().set("CATEGORIZATION_CACHE_FILE", std::nullopt);
        config = env().config_dir();
        fs::create_directories(config);
        logs = env().make_dir("logs");
    }

    CacheMaintenanceService service(CacheMaintenanceService::Callbacks callbacks = {}) const
    {
        const fs::path folder = logs;
        // The resolver holds its own copy of the folder path, so the returned service does not
        // refer back to the fixture.
        return CacheMaintenanceService(Utils::path_to_utf8(config), std::move(callbacks), [folder] { return folder; });
    }

    // Returns void because ASSERT_TRUE needs it. A failed statement leaves this helper only; the
    // calling test carries on.
    static void make_database(const fs::path& path, const std::vector<std::string>& statements)
    {
        RawConnection raw(Utils::path_to_utf8(path));
        for (const auto& sql : statements) ASSERT_TRUE(raw.exec(sql)) << sql;
    }

    fs::path config;
    fs::path logs;
};

TEST_F(CacheMaintenanceServiceTest, TargetPaths)
{
    const auto plain = service();
    EXPECT_EQ(plain.target_path(Target::CategorizationCache), config / "categorization_results.db");
    EXPECT_EQ(plain.target_path(Target::ImageLocationCache), config / "image_place_cache.db");
    EXPECT_EQ(plain.target_path(Target::LogFiles), logs);
    // A value outside the enum gives an empty path instead of some default target.
    EXPECT_TRUE(plain.target_path(static_cast<Target>(9)).empty());

    // The same service object is asked after each change, so the variable is read on every call
    // and not at construction. Empty counts as unset, a relative name is placed under the config
    // folder, and an absolute path is taken as it is.
    env().set("CATEGORIZATION_CACHE_FILE", "");
    EXPECT_EQ(plain.target_path(Target::CategorizationCache), config / "categorization_results.db");
    env().set("CATEGORIZATION_CACHE_FILE", "other.db");
    EXPECT_EQ(plain.target_path(Target::CategorizationCache), config / "other.db");
    env().set("CATEGORIZATION_CACHE_FILE", "/var/tmp/absolute.db");
    EXPECT_EQ(plain.target_path(Target::CategorizationCache), fs::path("/var/tmp/absolute.db"));

    // An exception from the log folder resolver must not escape: it turns into an empty path,
    // which clear then reports as unavailable.
    const CacheMaintenanceService throwing(Utils::path_to_utf8(config), {},
                                           []() -> fs::path { throw std::runtime_error("no log folder"); });
    EXPECT_TRUE(throwing.target_path(Target::LogFiles).empty());
    const auto info = throwing.target_info(Target::LogFiles);
    EXPECT_TRUE(info.path.empty());
    EXPECT_FALSE(info.exists);
    std::string error;
    EXPECT_FALSE(throwing.clear(Target::LogFiles, &error));
    EXPECT_EQ(error, "Cache path is unavailable.");

    // Without a resolver argument the logger's own directory is used.
    const CacheMaintenanceService defaulted(Utils::path_to_utf8(config), {});
    EXPECT_EQ(defaulted.target_path(Target::LogFiles), Utils::utf8_to_path(Logger::get_log_directory()));
}

TEST_F(CacheMaintenanceServiceTest, DatabaseSizesCountOnlyWhenTheyHoldData)
{
    const fs::path categorization = config / "categorization_results.db";
    const fs::path places = config / "image_place_cache.db";
    const auto svc = service();

    auto info = svc.target_info(Target::CategorizationCache);
    EXPECT_FALSE(info.exists);
    EXPECT_EQ(info.size_bytes, 0u);
    EXPECT_EQ(info.target, Target::CategorizationCache);

    // Tables without rows still take up pages on disk, yet the reported size is 0, so an empty
    // cache does not look worth clearing.
    make_database(categorization, {"CREATE TABLE file_categorization (file_name TEXT);",
                                   "CREATE TABLE content_analysis_cache (sha256 TEXT);"});
    info = svc.target_info(Target::CategorizationCache);
    EXPECT_TRUE(info.exists);
    EXPECT_EQ(info.size_bytes, 0u);

    // A row in either table is enough to report the full file size; the next step swaps which
    // table holds the row.
    make_database(categorization, {"INSERT INTO content_analysis_cache VALUES ('abc');"});
    EXPECT_EQ(svc.target_info(Target::CategorizationCache).size_bytes, fs::file_size(categorization));
    make_database(categorization,
                  {"DELETE FROM content_analysis_cache;", "INSERT INTO file_categorization VALUES ('a.txt');"});
    EXPECT_EQ(svc.target_info(Target::CategorizationCache).size_bytes, fs::file_size(categorization));

    // Content that cannot be read as a database falls back to the plain file size, here 3000.
    write_file(places, std::string(3000, 'z')); // not a database
    EXPECT_EQ(svc.target_info(Target::ImageLocationCache).size_bytes, 3000u);
    // The junk has to go first, because SQLite could not create a table in it.
    fs::remove(places);
    make_database(places, {"CREATE TABLE reverse_geocode_cache (k TEXT);"});
    EXPECT_EQ(svc.target_info(Target::ImageLocationCache).size_bytes, 0u);
    make_database(places, {"INSERT INTO reverse_geocode_cache VALUES ('k');"});
    EXPECT_EQ(svc.target_info(Target::ImageLocationCache).size_bytes, fs::file_size(places));
    // A database without the table counts as holding data.
    fs::remove(places);
    make_database(places, {"CREATE TABLE something_else (k TEXT);", "INSERT INTO something_else VALUES (1);"});
    EXPECT_EQ(svc.target_info(Target::ImageLocationCache).size_bytes, fs::file_size(places));
}

// The expected 5120 is 100 + 20 + 5000: two log files, one of them nested, and the file reached
// through link_to_file. Following link_to_dir as well would count big.bin again and give 10120.
TEST_F(CacheMaintenanceServiceTest, DirectorySizesFollowLinksToFilesOnly)
{
    write_file(logs / "core.log", std::string(100, 'a'));
    write_file(logs / "old/core.1.log", std::string(20, 'b'));
    write_file(env().root() / "outside/big.bin", std::string(5000, 'c'));
    fs::create_symlink(env().root() / "outside/big.bin", logs / "link_to_file");
    fs::create_directory_symlink(env().root() / "outside", logs / "link_to_dir");
    EXPECT_EQ(CacheMaintenanceService::compute_size_bytes(logs), 5120u);
    EXPECT_EQ(CacheMaintenanceService::compute_size_bytes(logs / "core.log"), 100u);
    EXPECT_EQ(CacheMaintenanceService::compute_size_bytes(logs / "missing"), 0u);
    const auto info = service().target_info(Target::LogFiles);
    EXPECT_TRUE(info.exists);
    EXPECT_EQ(info.size_bytes, 5120u);
}

// The two live logs are emptied but stay in place, while rotated files and nested folders are
// deleted.
TEST_F(CacheMaintenanceServiceTest, ClearingLogsKeepsTheLiveFilesEmpty)
{
    write_file(logs / "core.log", "live lines");
    write_file(logs / "db.log", "db lines");
    write_file(logs / "core.1.log", "rotated");
    write_file(logs / "nested/deep/x.txt", "x");
    std::string error;
    ASSERT_TRUE(service().clear(Target::LogFiles, &error)) << error;
    EXPECT_EQ(names_in(logs), (std::set<std::string>{"core.log", "db.log"}));
    EXPECT_EQ(fs::file_size(logs / "core.log"), 0u);
    EXPECT_EQ(fs::file_size(logs / "db.log"), 0u);

    // Clearing a missing folder succeeds and does not bring it back.
    fs::remove_all(logs);
    EXPECT_TRUE(service().clear(Target::LogFiles, &error));
    EXPECT_FALSE(service().target_info(Target::LogFiles).exists);
}

TEST_F(CacheMaintenanceServiceTest, ClearingADatabaseRemovesItsCompanions)
{
    const fs::path db = config / "image_place_cache.db";
    make_database(db, {"CREATE TABLE reverse_geocode_cache (k TEXT);"});
    // The side files SQLite keeps next to a database. A stale one left behind could be picked up
    // by a new database of the same name.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) write_file(fs::path(db.string() + suffix), "stale");
    // Shares the prefix but is no companion, so removal has to go by exact suffixes and not by
    // everything starting with the name.
    write_file(config / "image_place_cache.db.bak", "kept");
    std::string error;
    ASSERT_TRUE(service().clear(Target::ImageLocationCache, &error)) << error;
    EXPECT_EQ(names_in(config), (std::set<std::string>{"image_place_cache.db.bak"}));

    // Leftover companions of a database that is already gone go too.
    write_file(fs::path(db.string() + "-wal"), "stale");
    EXPECT_TRUE(service().clear(Target::ImageLocationCache, &error));
    EXPECT_FALSE(fs::exists(db.string() + "-wal"));
    // Nothing at all: still success.
    EXPECT_TRUE(service().clear(Target::ImageLocationCache, nullptr));
}

TEST_F(CacheMaintenanceServiceTest, ADatabaseThisProcessHoldsOpenIsNotRemoved)
{
    // Held by pointer so that the connection can be closed halfway through, by reset, while the
    // test goes on.
    auto manager = std::make_unique<DatabaseManager>(Utils::path_to_utf8(config));
    ASSERT_TRUE(manager->is_open());
    const fs::path db = config / "categorization_results.db";
    std::string error;
    EXPECT_FALSE(service().clear(Target::CategorizationCache, &error));
    EXPECT_EQ(error, "Cache file '" + Utils::path_to_utf8(db) + "' is in use and cannot be removed.");
    EXPECT_TRUE(fs::exists(db));
    EXPECT_TRUE(manager->is_open());

    manager.reset();
    // The same call now succeeds, which shows that the open connection was the only obstacle.
    EXPECT_TRUE(service().clear(Target::CategorizationCache, &error)) << error;
    EXPECT_FALSE(fs::exists(db));
}

TEST_F(CacheMaintenanceServiceTest, CallbacksClearInsteadOfTheService)
{
    const fs::path db = config / "categorization_results.db";
    write_file(db, "data");
    int categorization_calls = 0;
    int log_calls = 0;
    CacheMaintenanceService::Callbacks callbacks;
    // Captures the counters by reference; they are declared before the service and so outlive it.
    callbacks.clear_categorization_cache = [&](std::string& error) {
        ++categorization_calls;
        error = "database is locked";
        return false;
    };
    callbacks.clear_log_files = [&](std::string&) {
        ++log_calls;
        return true;
    };
    const auto svc = service(callbacks);
    std::string error;
    EXPECT_FALSE(svc.clear(Target::CategorizationCache, &error));
    EXPECT_EQ(error, "database is locked");
    // The callback needs a string reference even when the caller passes null, and it still runs,
    // which brings the count to 2.
    EXPECT_FALSE(svc.clear(Target::CategorizationCache, nullptr));
    EXPECT_EQ(categorization_calls, 2);
    // A failing callback is final: the service does not fall back to deleting the file itself.
    EXPECT_TRUE(fs::exists(db));
    write_file(logs / "core.1.log", "kept by the callback");
    EXPECT_TRUE(svc.clear(Target::LogFiles, &error));
    EXPECT_EQ(log_calls, 1);
    EXPECT_TRUE(fs::exists(logs / "core.1.log"));

    // An unknown target has its own message, distinct from an unavailable path.
    EXPECT_FALSE(svc.clear(static_cast<Target>(5), &error));
    EXPECT_EQ(error, "Unknown cache target.");
}

TEST_F(CacheMaintenanceServiceTest, RemovingWhatIsNotAFileFails)
{
    std::string error;
    EXPECT_FALSE(CacheMaintenanceService::remove_file_cache({}, &error));
    EXPECT_EQ(error, "Cache path is unavailable.");
    EXPECT_FALSE(CacheMaintenanceService::clear_directory_cache({}, &error));
    EXPECT_EQ(error, "Cache path is unavailable.");
    // Makes a non-empty folder where a cache file is expected; removal must fail and leave its
    // content alone.
    write_file(config / "folder.db/inner", "x");
    EXPECT_FALSE(CacheMaintenanceService::remove_file_cache(config / "folder.db", &error));
    EXPECT_EQ(error, "Failed to remove cache file '" + Utils::path_to_utf8(config / "folder.db") + "'.");
    EXPECT_TRUE(fs::exists(config / "folder.db/inner"));
}

// Units step by 1024 and only plain bytes go without a decimal. The unit is chosen before
// rounding, so 1048575 / 1024 = 1023.999 prints as "1024.0 KB" instead of moving up to MB. TB is
// the last unit, so 2^50 becomes "1024.0 TB".
TEST_F(CacheMaintenanceServiceTest, FormatSize)
{
    const std::vector<std::pair<std::uint64_t, std::string>> cases{
        {0, "0 B"},
        {1023, "1023 B"},
        {1024, "1.0 KB"},
        {1536, "1.5 KB"},
        {1048575, "1024.0 KB"},
        {1048576, "1.0 MB"},
        {1572864, "1.5 MB"},
        {1073741824, "1.0 GB"},
        {std::uint64_t{1} << 40, "1.0 TB"},
        {std::uint64_t{1} << 50, "1024.0 TB"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(CacheMaintenanceService::format_size(bytes), text) << bytes;
}

} // namespace
