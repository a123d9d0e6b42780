// The one rule of what a folder holds, on comparison keys: the cache's
// recursive reads and the undo's check of a plan's sources both use it.
#include "storage/StoragePathKeys.hpp"

#include <gtest/gtest.h>

#include <string>

TEST(StoragePathKeysTest, APathLiesBelowAFolderOnlyPastASeparator)
{
    struct Case { std::string path, folder; bool below; };
    const Case cases[] = {
        {"/a/b/c", "/a/b", true},
        {"/a/b/c/d", "/a/b", true},
        {"/a/b", "/a/b", false},        // the folder itself is not below it
        {"/a/b/", "/a/b", false},       // nor is its name with a separator
        {"/a/bc", "/a/b", false},
        {"/a/b/c", "/a/b/", true},
        {"/x", "/", true},
        {"/", "/", false},
        {"/x", "", true},               // an empty folder key is the root
        {"x", "", false},
        {"/a\\b/c", "/a\\b", true},     // a backslash in a name is a letter
        {"/a\\b\\c", "/a\\b", false},
        {"X:\\data\\x", "X:\\data", true},
        {"X:\\database", "X:\\data", false},
        {"X:\\data\\x", "X:\\data\\", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StoragePathKeys::lies_below(c.path, c.folder), c.below) << c.path << " below " << c.folder;
    }
}
