/*
 * Checks the folder bookkeeping behind undoing a move: which folders a target still needs, which
 * recorded folders belong to it, and which empty ones may be removed afterwards. The path tests
 * work on text and a pretend file system, while the removal tests use real folders. The returned
 * counts are checked along with what remains on disk, so that nothing outside the allowed range
 * disappears.
 */
#include "storage/StorageUndoCleanup.hpp"

#include "StorageTestSupport.hpp"
#include "config/Utils.hpp"
#include "storage/LocalFsProvider.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace storage_test;
using Strings = std::vector<std::string>;

// Answers existence from a fixed set, so that paths like /a can be used.
class SetProvider : public LocalFsProvider {
public:
    explicit SetProvider(std::set<std::string> existing) : existing_(std::move(existing)) {}
    // The match is on exact text, so "/a/" would count as missing when the set holds "/a".
    bool path_exists(const std::string& path) const override { return existing_.count(path) > 0; }

private:
    std::set<std::string> existing_;
};

TEST(StorageUndoCleanupPathsTest, MissingDirectoriesOutermostFirst)
{
    const SetProvider only_a({"/a"});
    // The climb goes from the target towards the root and stops at "/a", which exists. The result
    // is in creation order, parents first.
    EXPECT_EQ(StorageUndoCleanup::missing_directories_for_target(only_a, "/a/b/c"), (Strings{"/a/b", "/a/b/c"}));
    // The target is normalised first: "x/.." cancels out and the trailing slash goes, leaving
    // "/a/b/c".
    EXPECT_EQ(StorageUndoCleanup::missing_directories_for_target(only_a, "/a/b/./x/../c/"),
              (Strings{"/a/b", "/a/b/c"}));
    EXPECT_TRUE(StorageUndoCleanup::missing_directories_for_target(only_a, "/a").empty());

    const SetProvider nothing({});
    // The root is never listed; a relative target is climbed to its first element.
    EXPECT_EQ(StorageUndoCleanup::missing_directories_for_target(nothing, "/a/b"), (Strings{"/a", "/a/b"}));
    EXPECT_TRUE(StorageUndoCleanup::missing_directories_for_target(nothing, "/").empty());
    EXPECT_EQ(StorageUndoCleanup::missing_directories_for_target(nothing, "x/y"), (Strings{"x", "x/y"}));
    EXPECT_TRUE(StorageUndoCleanup::missing_directories_for_target(nothing, "").empty());
}

TEST(StorageUndoCleanupPathsTest, RecordedDirectoriesBelongingToATarget)
{
    // Belonging means being the target or one of its ancestors by whole path elements, so "/a/bc"
    // is left out although it begins with the text "/a/b". The repeated "/a/b" is returned once,
    // and the result is ordered parents first whatever the input order.
    EXPECT_EQ(StorageUndoCleanup::recorded_directories_for_target({"/a/b/c", "/a/bc", "/a/b", "/x", "/a/b"}, "/a/b/c"),
              (Strings{"/a/b", "/a/b/c"}));
    // "/a/b/" keeps its separator and counts as a text of its own.
    EXPECT_EQ(StorageUndoCleanup::recorded_directories_for_target({"/a/b/", "/a/b", "/", ""}, "/a/b/c"),
              (Strings{"/a/b", "/a/b/"}));
    // Recorded paths are normalised before the comparison.
    EXPECT_EQ(StorageUndoCleanup::recorded_directories_for_target({"/a//b/../b"}, "/a/b"), (Strings{"/a/b"}));
    // A folder below the target does not belong to it.
    EXPECT_TRUE(StorageUndoCleanup::recorded_directories_for_target({"/a/b/c/d"}, "/a/b/c").empty());
}

class StorageUndoCleanupTest : public StorageTest {
protected:
    std::string u(const fs::path& path) const { return Utils::path_to_utf8(path); }
};

TEST_F(StorageUndoCleanupTest, CreatedDirectoriesGoDeepestFirstAndOnlyWhenEmpty)
{
    const fs::path root = env().make_dir("c");
    fs::create_directories(root / "a" / "b" / "c");
    // The parent is given before its child, yet both go, so the order must come from depth and not
    // from the list. The child's second spelling and the empty text add nothing to the count. "a"
    // ends up empty but stays because it was not listed.
    EXPECT_EQ(StorageUndoCleanup::remove_empty_created_directories({u(root / "a" / "b"), u(root / "a" / "b" / "c"),
                                                                    u(root / "a" / "b" / "c" / "."), ""}),
              2u);
    EXPECT_FALSE(fs::exists(root / "a" / "b"));
    EXPECT_TRUE(fs::exists(root / "a"));

    write_file(root / "full" / "keep.txt", "k");
    fs::create_directories(root / "full" / "empty");
    // "full" still holds keep.txt after its empty subfolder goes, so only one removal is counted.
    EXPECT_EQ(StorageUndoCleanup::remove_empty_created_directories({u(root / "full"), u(root / "full" / "empty")}), 1u);
    EXPECT_EQ(read_file(root / "full" / "keep.txt"), "k");

    // A link standing where a created folder was is the user's, not ours.
    fs::create_directories(root / "target");
    // The link's target is an empty folder, so a check that followed links would take it for
    // removable.
    fs::create_directory_symlink(root / "target", root / "link");
    EXPECT_EQ(StorageUndoCleanup::remove_empty_created_directories({u(root / "link"), u(root / "missing")}), 0u);
    EXPECT_TRUE(fs::is_symlink(root / "link"));
}

TEST_F(StorageUndoCleanupTest, ParentClimbStopsAtTheBatchRoot)
{
    const fs::path root = env().make_dir("p");
    fs::create_directories(root / "batch" / "x" / "y" / "z");
    // The file is never created; only its parent folders matter, as after a move that took it
    // away.
    const std::string moved_away = u(root / "batch" / "x" / "y" / "z" / "file.txt");
    // An empty batch root, or one that is not above the path, gives the climb no limit, so nothing
    // is removed.
    EXPECT_EQ(StorageUndoCleanup::remove_empty_parent_directories(moved_away, ""), 0u);
    EXPECT_EQ(StorageUndoCleanup::remove_empty_parent_directories(moved_away, u(root / "elsewhere")), 0u);
    EXPECT_TRUE(fs::exists(root / "batch" / "x" / "y" / "z"));

    write_file(root / "batch" / "x" / "other.txt", "o");
    // "z" and then "y" are empty and go; "x" holds other.txt, which ends the climb at two.
    EXPECT_EQ(StorageUndoCleanup::remove_empty_parent_directories(moved_away, u(root / "batch")), 2u);
    EXPECT_FALSE(fs::exists(root / "batch" / "x" / "y"));
    EXPECT_TRUE(fs::exists(root / "batch" / "x" / "other.txt"));

    fs::remove(root / "batch" / "x" / "other.txt");
    // Only "y" has to be made again, since "x" survived the first climb. This time both are empty
    // and the climb reaches the batch root.
    fs::create_directories(root / "batch" / "x" / "y");
    EXPECT_EQ(StorageUndoCleanup::remove_empty_parent_directories(u(root / "batch" / "x" / "y" / "f"),
                                                                  u(root / "batch")),
              2u);
    EXPECT_TRUE(fs::is_directory(root / "batch")); // the batch root itself stays
}

} // namespace
