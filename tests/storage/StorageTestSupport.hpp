/*
 * Shared fixture and file helpers for the storage tests. The fixture clears the process-wide hooks
 * before and after each test, so a test that installs one should derive from it.
 */
#pragma once

#include "IsolatedTest.hpp"
#include "storage/StorageTestHooks.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace storage_test {

namespace fs = std::filesystem;

// Every storage test runs isolated and leaves the process-wide move hooks empty.
class StorageTest : public tessary::test::IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        StorageTestHooks::reset();
    }
    void TearDown() override
    {
        StorageTestHooks::reset();
        IsolatedTest::TearDown();
    }
};

inline void write_file(const fs::path& path, const std::string& content)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

inline std::string read_file(const fs::path& path)
{
    // A missing file reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void set_mtime(const fs::path& path, time_t seconds, long nanoseconds)
{
    const struct timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
    // Sets access and modification time alike, and on a link changes the link itself, not its
    // target.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

inline struct stat lstat_of(const fs::path& path)
{
    struct stat st{};
    // EXPECT is used because ASSERT cannot return from a function with a result.
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

// True when some entry of the folder starts with ".tsry-move-".
inline bool has_staging_folder(const fs::path& folder)
{
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Searching backwards from position 0 can match only at the start of the name.
        if (entry.path().filename().string().rfind(".tsry-move-", 0) == 0) return true;
    }
    return false;
}

inline void force_cross_device_rename()
{
    // Nothing is moved on disk; the hook only reports the error, and it stays installed until the
    // next reset.
    StorageTestHooks::set_rename([](const fs::path&, const fs::path&, std::error_code& error) {
        error = std::make_error_code(std::errc::cross_device_link);
    });
}

} // namespace storage_test
