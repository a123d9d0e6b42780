#include "config/ReleaseInSlices.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

struct SliceCase {
    std::size_t items;
    std::size_t slice;
    std::vector<std::size_t> left_after_each;
};

// The items go from the end, a slice at a time, and the caller hears after
// each slice; nothing is left, not even the storage.
TEST(ReleaseInSlicesTest, LetsGoFromTheEndASliceAtATime)
{
    const std::vector<SliceCase> cases{
        {0, 4, {}},
        {3, 4, {0}},
        {8, 4, {4, 0}},
        {10, 4, {6, 2, 0}},
        {2, 0, {1, 0}}, // no slice given: one item at a time
    };
    for (const SliceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.items << " items, slices of " << c.slice);
        std::vector<int> items;
        for (std::size_t i = 0; i < c.items; ++i) items.push_back(static_cast<int>(i));
        std::vector<std::size_t> left;
        bool front_kept = true;
        release_in_slices(items, c.slice, [&] {
            left.push_back(items.size());
            for (std::size_t i = 0; i < items.size(); ++i) front_kept = front_kept && items[i] == static_cast<int>(i);
        });
        EXPECT_EQ(left, c.left_after_each);
        EXPECT_TRUE(front_kept);
        EXPECT_TRUE(items.empty());
        EXPECT_EQ(items.capacity(), 0u);
    }
}

#if defined(__GLIBC__)
// The small blocks each slice frees are merged before the caller's break:
// they never pile up for one long merge at the next large request (in a
// window, the next paint).
TEST(ReleaseInSlicesTest, TheFreedBlocksOfEachSliceAreMergedBeforeTheBreak)
{
    constexpr std::size_t kRecords = 60000;
    constexpr std::size_t kSlice = 1024;
    struct Record {
        std::string source;
        std::string destination;
        std::string identity;
    };
    std::vector<Record> records;
    records.reserve(kRecords);
    for (std::size_t i = 0; i < kRecords; ++i) {
        const std::string n = std::to_string(i);
        records.push_back(Record{"/home/user/Downloads/incoming/file_" + n + ".txt",
                                 "/home/user/Downloads/Sorted/Documents/file_" + n + ".txt", "inode-0000-" + n});
    }
    std::size_t most_waiting = 0;
    std::size_t breaks = 0;
    release_in_slices(records, kSlice, [&] {
        ++breaks;
        most_waiting = std::max(most_waiting, mallinfo2().smblks);
    });
    EXPECT_EQ(breaks, (kRecords + kSlice - 1) / kSlice);
    // Left waiting, the blocks of all records freed so far (three each).
    EXPECT_LT(most_waiting, kSlice);
}
#endif

} // namespace
