#include "storage/LocalFsProvider.hpp"

#include "StorageTestSupport.hpp"
#include "config/Utils.hpp"
#include "storage/DestinationContainment.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <stdio.h>
#include <sys/resource.h>

#include <fstream>
#include <string>

namespace {

using namespace storage_test;

class LocalMoveBatchTest : public StorageTest {
protected:
    void SetUp() override
    {
        StorageTest::SetUp();
        root_ = env().make_dir("batch");
        base_ = root_ / "base";
        outside_ = root_ / "outside";
        fs::create_directories(base_);
        fs::create_directories(outside_);
    }

    static std::string u(const fs::path& path) { return Utils::path_to_utf8(path); }
    static void write(const fs::path& path) { std::ofstream(path) << path.filename().string(); }

    LocalFsProvider provider_;
    fs::path root_, base_, outside_;
};

} // namespace

// A folder the batch has opened is the folder it moves into, in both
// directions, even once its name leads through a link to elsewhere; a folder
// reached only through such a link is refused at the move.
TEST_F(LocalMoveBatchTest, MovesIntoTheFolderItOpenedWhateverItsNameLeadsToLater)
{
    const fs::path fonts = base_ / "Fonts";
    const fs::path swap = base_ / ".swap";
    write(base_ / "a.ttf");
    write(base_ / "b.ttf");
    auto batch = provider_.begin_move_batch(u(base_));
    ASSERT_TRUE(batch->ensure_directory(u(fonts / "Serif"), nullptr));
    fs::create_directory_symlink(outside_, swap);
    ASSERT_EQ(::renameat2(AT_FDCWD, fonts.c_str(), AT_FDCWD, swap.c_str(), RENAME_EXCHANGE), 0);

    const auto moved = batch->move_entry(u(base_ / "a.ttf"), u(fonts / "Serif" / "a.ttf"));
    EXPECT_TRUE(moved.success) << moved.message;
    EXPECT_TRUE(fs::exists(swap / "Serif" / "a.ttf")); // the real folder, under the name it has now
    EXPECT_TRUE(fs::is_empty(outside_));

    // A folder the batch reaches only through a link that leads out.
    fs::create_directory_symlink(outside_, base_ / "Other");
    const auto refused = batch->move_entry(u(base_ / "b.ttf"), u(base_ / "Other" / "Sans" / "b.ttf"));
    EXPECT_TRUE(refused.skipped);
    EXPECT_EQ(refused.message, DestinationContainment::refusal(u(base_ / "Other")));
    EXPECT_TRUE(fs::exists(base_ / "b.ttf"));
    EXPECT_TRUE(fs::is_empty(outside_));

    // The way back takes the entry from the folder it opened too, and
    // refuses to take one from behind the link.
    write(outside_ / "c.ttf");
    auto undo = provider_.begin_move_batch(u(base_));
    const auto from_outside = undo->undo_move(u(base_ / "c.ttf"), u(fonts / "c.ttf"), {});
    EXPECT_TRUE(from_outside.skipped);
    EXPECT_TRUE(fs::exists(outside_ / "c.ttf"));
    EXPECT_FALSE(fs::exists(base_ / "c.ttf"));
    ASSERT_EQ(::renameat2(AT_FDCWD, fonts.c_str(), AT_FDCWD, swap.c_str(), RENAME_EXCHANGE), 0);
    const auto back = batch->undo_move(u(base_ / "a.ttf"), u(fonts / "Serif" / "a.ttf"), {});
    EXPECT_TRUE(back.success) << back.message;
    EXPECT_TRUE(fs::exists(base_ / "a.ttf"));
}

// A batch over more folders than the process may hold open at once still
// moves every entry.
TEST_F(LocalMoveBatchTest, ABatchOverManyFoldersStaysBelowTheLimitOfOpenFiles)
{
    constexpr int kFolders = 700;
    for (int i = 0; i < kFolders; ++i) write(base_ / ("f" + std::to_string(i)));
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit lowered = saved;
    lowered.rlim_cur = 512;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    int moved = 0;
    {
        auto batch = provider_.begin_move_batch(u(base_));
        for (int i = 0; i < kFolders; ++i) {
            const std::string name = "f" + std::to_string(i);
            const auto result = batch->move_entry(u(base_ / name), u(base_ / ("Cat" + std::to_string(i)) / name));
            if (result.success) ++moved;
            else ADD_FAILURE() << name << ": " << result.message;
        }
    }
    ::setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(moved, kFolders);
}

namespace {

// This process's descriptors of folders below folder that were removed.
int descriptors_of_removed_folders(const fs::path& folder)
{
    int count = 0;
    for (const auto& descriptor : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = fs::read_symlink(descriptor.path(), error).string();
        const std::string prefix = folder.string() + "/";
        if (!error && target.rfind(prefix, 0) == 0 && target.ends_with(" (deleted)")) ++count;
    }
    return count;
}

} // namespace

// The way back removes a folder the batch made once it is empty and keeps
// no descriptor of it: the kernel frees each removed folder as the undo
// goes, not every one at once when the batch ends. A later move into it
// makes it again.
TEST_F(LocalMoveBatchTest, AnUndoLetsGoOfTheFoldersItRemoves)
{
    const fs::path made = base_ / "Cat";
    write(base_ / "a.txt");
    write(base_ / "b.txt");
    auto batch = provider_.begin_move_batch(u(base_));
    ASSERT_TRUE(batch->move_entry(u(base_ / "a.txt"), u(made / "a.txt")).success);
    ASSERT_TRUE(batch->move_entry(u(base_ / "b.txt"), u(made / "b.txt")).success);

    EXPECT_TRUE(batch->undo_move(u(base_ / "b.txt"), u(made / "b.txt"), {u(made)}).success);
    EXPECT_TRUE(fs::exists(made / "a.txt"));
    EXPECT_TRUE(batch->undo_move(u(base_ / "a.txt"), u(made / "a.txt"), {u(made)}).success);
    EXPECT_FALSE(fs::exists(made));
    EXPECT_EQ(descriptors_of_removed_folders(base_), 0);

    const auto again = batch->move_entry(u(base_ / "a.txt"), u(made / "a.txt"));
    EXPECT_TRUE(again.success) << again.message;
    EXPECT_TRUE(fs::exists(made / "a.txt"));
}
