// The profile's folders, databases and logs are readable by their owner
// alone, also where an earlier version left them readable by everyone.
#include "IsolatedTest.hpp"

#include "config/PrivateProfileFiles.hpp"
#include "store/DatabaseManager.hpp"
#include "store/ReviewHistoryStore.hpp"
#include "store/UserLearningStore.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class PrivateProfileFilesTest : public tessary::test::IsolatedTest {};

// Reports the permission bits of the path itself: lstat does not follow a symbolic link, so a link
// is never mistaken for its target. The mask 07777 also keeps the set-id and sticky bits, so a
// stray one would break the exact comparisons below. A path that cannot be examined gives 0, which
// matches none of the expected modes.
mode_t mode_of(const fs::path& path)
{
    struct stat status{};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

void make(const fs::path& path, mode_t mode)
{
    fs::create_directories(path.parent_path());
    // The unnamed stream closes at the end of this statement. The mode is then set explicitly,
    // because the one a new file gets depends on the umask.
    std::ofstream(path) << "x";
    ::chmod(path.c_str(), mode);
}

} // namespace

TEST_F(PrivateProfileFilesTest, AnOpenProfileIsTightenedAndLinksAreLeftAlone)
{
    const fs::path profile = env().make_dir("profile");
    const fs::path outside = env().make_dir("outside") / "shared.txt";
    make(profile / "categorization_results.db", 0644);
    make(profile / "categorization_results.db-wal", 0644);
    make(profile / "review_history.sqlite", 0664);
    make(profile / "undo" / "undo_plan_1.json", 0644);
    make(profile / "logs" / "core.log", 0644);
    make(outside, 0644);
    // The link sits inside the profile but leads out of it. Following it while tightening would
    // turn the 0644 of shared.txt into 0600, which the check on the outside file would show.
    fs::create_symlink(outside, profile / "link.txt");
    for (const fs::path& folder : {profile, profile / "undo", profile / "logs"}) ::chmod(folder.c_str(), 0755);

    PrivateProfileFiles::tighten(profile);

    for (const fs::path& folder : {profile, profile / "undo", profile / "logs"}) {
        EXPECT_EQ(mode_of(folder), 0700u) << folder;
    }
    for (const char* file : {"categorization_results.db", "categorization_results.db-wal", "review_history.sqlite",
                             "undo/undo_plan_1.json", "logs/core.log"}) {
        EXPECT_EQ(mode_of(profile / file), 0600u) << file;
    }
    EXPECT_EQ(mode_of(outside), 0644u);
    PrivateProfileFiles::tighten(env().root() / "missing"); // nothing to do, nothing made
    EXPECT_FALSE(fs::exists(env().root() / "missing"));
}

// Each store makes its database owner-only, whatever the umask, and
// tightens one an earlier version made readable.
TEST_F(PrivateProfileFilesTest, TheStoresMakeOwnerOnlyDatabases)
{
    const fs::path fresh = env().make_dir("fresh");
    // Under umask 022 a file created with the usual 0666 ends up as 0644, so the 0600 expected
    // below has to come from the stores themselves.
    const mode_t saved = ::umask(022);
    {
        DatabaseManager database(fresh.string());
        ReviewHistoryStore history(fresh.string());
        UserLearningStore learning(fresh.string());
        ASSERT_TRUE(history.is_open());
    }
    ::umask(saved);
    std::size_t databases = 0;
    for (const auto& item : fs::directory_iterator(fresh)) {
        if (!item.is_regular_file()) continue;
        ++databases;
        EXPECT_EQ(mode_of(item.path()), 0600u) << item.path();
    }
    // Without a lower bound the loop would also pass on an empty folder. The bound is not an exact
    // count, since companion files of a database may be present too.
    EXPECT_GE(databases, 3u);

    const fs::path old = env().make_dir("old");
    make(old / ReviewHistoryStore::kDatabaseFileName, 0644);
    // Emptying the file removes the "x", which is no database content, while the loose 0644 mode
    // stays for the store to correct.
    fs::resize_file(old / ReviewHistoryStore::kDatabaseFileName, 0);
    ReviewHistoryStore history(old.string());
    EXPECT_EQ(mode_of(old / ReviewHistoryStore::kDatabaseFileName), 0600u);
}
