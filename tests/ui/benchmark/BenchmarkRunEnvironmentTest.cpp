/*
 * Checks how the benchmark chooses and prepares its run folder, how it identifies a model file,
 * and a few small helpers. The fixture pins the clock and moves TMPDIR and the working directory
 * into folders of the test's own, so that folder names and the order of the places tried can be
 * compared exactly. The folder tests then block or tamper with one place after another and look
 * both at the path returned and at what is left on disk.
 */
#include "ui/benchmark/BenchmarkRunEnvironment.hpp"

#include "IsolatedTest.hpp"

#include "config/Utils.hpp"
#include "ui/benchmark/BenchmarkTestHooks.hpp"
#include "ui/benchmark/StorageOverrideRestore.hpp"
#include "ui/benchmark/TempCleanup.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

using namespace SuitabilityBenchmark;
using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

// Milliseconds since the Unix epoch, returned by the hooked clock. Pinning it makes the first run
// folder "run-1740820542123-0".
constexpr std::int64_t kStamp = 1740820542123;

void write_file(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Uses lstat, so a symbolic link would report itself and not its target. The mask keeps the
// setuid, setgid and sticky bits too, so a comparison with 0700 also fails when one of those is
// set.
unsigned mode_of(const fs::path& path)
{
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

class BenchmarkRunEnvironmentTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        BenchmarkTestHooks::set_system_clock(
            [] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(kStamp)); });
        tmp_ = env().make_dir("tmp");
        env().set("TMPDIR", Utils::path_to_utf8(tmp_));
        working_ = env().make_dir("work");
        previous_working_ = fs::current_path();
        // The working directory belongs to the whole process, which is why the old one is saved
        // first and put back in TearDown.
        fs::current_path(working_);
    }
    void TearDown() override
    {
        fs::current_path(previous_working_);
        BenchmarkTestHooks::reset_system_clock();
        IsolatedTest::TearDown();
    }

    static std::string run_name(int n) { return "run-" + std::to_string(kStamp) + "-" + std::to_string(n); }
    // A candidate that cannot hold the base: a regular file where the folder would be.
    static void spoil(const fs::path& candidate)
    {
        // Succeeds whether or not the candidate already exists, so it serves both tmp_ and a
        // .cache folder that may not be there yet.
        fs::create_directories(candidate);
        write_file(candidate / "tsry-benchmark", "in the way");
    }

    fs::path tmp_;
    fs::path working_;
    fs::path previous_working_;
};

} // namespace

TEST_F(BenchmarkRunEnvironmentTest, TheRunFolderIsPrivateAndLeavesNoProbe)
{
    const fs::path dir = create_temp_dir();
    EXPECT_EQ(dir, tmp_ / "tsry-benchmark" / run_name(0));
    EXPECT_EQ(mode_of(tmp_ / "tsry-benchmark"), 0700u);
    EXPECT_EQ(mode_of(dir), 0700u);
    EXPECT_FALSE(fs::exists(dir / ".tsry-write-probe"));
    EXPECT_FALSE(fs::exists(tmp_ / "tsry-benchmark" / ".tsry-write-probe"));

    // The same stamp again: "-0" exists, the next attempt ends in "-1".
    EXPECT_EQ(create_temp_dir(), tmp_ / "tsry-benchmark" / run_name(1));

    {
        // The guard removes the run folder when the scope closes; the checks must therefore come
        // after the brace.
        TempCleanup cleanup(dir);
    }
    EXPECT_FALSE(fs::exists(dir));
    EXPECT_TRUE(fs::exists(tmp_ / "tsry-benchmark")); // the other run keeps the base
    {
        TempCleanup cleanup(tmp_ / "tsry-benchmark" / run_name(1));
    }
    // The last run gone, no empty base is left in the temporary folder.
    EXPECT_FALSE(fs::exists(tmp_ / "tsry-benchmark"));
}

TEST_F(BenchmarkRunEnvironmentTest, SpoiledCandidatesAreSkippedInTurn)
{
    // The order is TMPDIR, then .cache in the home folder, then the working directory. Each step
    // blocks one more place, and the name ends in "-0" each time because the next base is still
    // fresh.
    spoil(tmp_);
    EXPECT_EQ(create_temp_dir(), env().home() / ".cache" / "tsry-benchmark" / run_name(0));
    // The base just created has to go first: spoil() writes a regular file under that same name,
    // and a folder there would keep it from opening.
    fs::remove_all(env().home() / ".cache" / "tsry-benchmark");
    spoil(env().home() / ".cache");
    EXPECT_EQ(create_temp_dir(), working_ / "tsry-benchmark" / run_name(0));
    fs::remove_all(working_ / "tsry-benchmark");
    spoil(working_);
    // With all three places blocked the result is an empty path, which callers have to check for.
    EXPECT_EQ(create_temp_dir(), fs::path());
}

TEST_F(BenchmarkRunEnvironmentTest, ABaseThatIsALinkOrOpenToOthersIsSkipped)
{
    const fs::path victim = env().make_dir("victim");
    fs::create_directory_symlink(victim, tmp_ / "tsry-benchmark");
    EXPECT_EQ(create_temp_dir(), env().home() / ".cache" / "tsry-benchmark" / run_name(0));
    EXPECT_TRUE(fs::is_empty(victim));

    fs::remove(tmp_ / "tsry-benchmark");
    fs::create_directory(tmp_ / "tsry-benchmark");
    fs::permissions(tmp_ / "tsry-benchmark", fs::perms::all);
    // Ends in "-1" because "-0" from the link case above still stands in .cache.
    EXPECT_EQ(create_temp_dir(), env().home() / ".cache" / "tsry-benchmark" / run_name(1));
    EXPECT_TRUE(fs::is_empty(tmp_ / "tsry-benchmark"));
    // A refused base is left exactly as found: nothing written into it and its mode not narrowed.
    EXPECT_EQ(mode_of(tmp_ / "tsry-benchmark"), 0777u);

    // A base that is only too wide for reading is narrowed and used.
    const fs::path wide = tmp_ / "wide";
    fs::create_directory(wide);
    // This is 0744: others may read but not write, so nobody else could have planted anything, and
    // the mode is cut to 0700.
    fs::permissions(wide, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(ensure_writable_directory(wide));
    EXPECT_EQ(mode_of(wide), 0700u);
}

TEST_F(BenchmarkRunEnvironmentTest, APlantedProbeLinkIsRemovedWithoutTouchingItsTarget)
{
    const fs::path victim = env().make_dir("victim") / "precious.txt";
    write_file(victim, "keep me");
    const fs::path base = tmp_ / "tsry-benchmark";
    fs::create_directory(base);
    // Set explicitly because the umask decides the mode create_directory gives. The base must be
    // acceptable, or it would be skipped before the planted link mattered.
    fs::permissions(base, fs::perms::owner_all);
    fs::create_symlink(victim, base / ".tsry-write-probe");

    EXPECT_EQ(create_temp_dir(), base / run_name(0));
    EXPECT_EQ(read_file(victim), "keep me");
    // symlink_status looks at the link itself, so even a dangling link would count as still
    // present.
    EXPECT_FALSE(fs::exists(fs::symlink_status(base / ".tsry-write-probe")));
}

TEST_F(BenchmarkRunEnvironmentTest, FileIdentityFollowsTheFile)
{
    const fs::path file = env().make_dir("m") / "model.gguf";
    write_file(file, "GGUF1234");
    const std::string first = file_identity(file);
    EXPECT_EQ(first, file_identity(file));
    const auto written = fs::last_write_time(file);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::file_clock::to_sys(written).time_since_epoch())
                        .count();
    // The identity is canonical path, size in bytes and modification time in Unix milliseconds,
    // joined by "|". The eight bytes of "GGUF1234" give the "|8|".
    EXPECT_EQ(first, Utils::path_to_utf8(fs::canonical(file)) + "|8|" + std::to_string(ms));
    // Close to now in Unix time, not the file clock's own epoch.
    const auto now_ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    EXPECT_LT(std::llabs(now_ms - ms), 600000);

    fs::last_write_time(file, written + std::chrono::seconds(5));
    const std::string touched = file_identity(file);
    EXPECT_NE(touched, first);
    fs::last_write_time(file, written);
    // Resizing also updates the modification time. Putting the old time back afterwards leaves the
    // size, 9 instead of 8, as the sole difference.
    fs::resize_file(file, 9);
    fs::last_write_time(file, written);
    EXPECT_NE(file_identity(file), first);
    EXPECT_EQ(file_identity(file.parent_path() / "missing.gguf"), "");
}

TEST_F(BenchmarkRunEnvironmentTest, SmallHelpers)
{
    EXPECT_EQ(format_mib(0), "0.0 MiB");
    // The ull suffix matters, since 8 << 30 does not fit in a 32-bit int. 8589934592 / 1048576 is
    // 8192.
    EXPECT_EQ(format_mib(8ull << 30), "8192.0 MiB");
    EXPECT_EQ(format_mib(1572864), "1.5 MiB");
    env().set("TSRY_LOWER", "MeTaL \xc3\x89");
    // Only ASCII letters are lowered; the two bytes of the UTF-8 letter pass through unchanged, so
    // the text stays valid.
    EXPECT_EQ(read_env_lower("TSRY_LOWER"), "metal \xc3\x89");
    env().set("TSRY_LOWER", std::nullopt);
    EXPECT_EQ(read_env_lower("TSRY_LOWER"), "");

    Utils::set_llm_storage_directory_override("/before");
    {
        // The guard takes the current override when constructed, so it must be declared before the
        // override is changed.
        StorageOverrideRestore restore;
        Utils::set_llm_storage_directory_override("/during");
    }
    EXPECT_EQ(Utils::get_llm_storage_directory_override(), "/before");
    Utils::set_llm_storage_directory_override("");
}
