#pragma once

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <vector>

// The C library's allocator keeps small blocks that were freed aside, to be
// handed out again as they are, and merges them with their neighbours only
// at the next large request. After a long list of records, each with a few
// texts of its own, has been let go of, that merge (hundreds of thousands of
// blocks scattered over the heap) takes a few hundred milliseconds, in
// whatever needs a large block next: on a window's thread, the next paint.
// A large request right after each slice merges what the slice freed, so the
// cost comes in pieces the caller can take breaks between.
inline void merge_freed_blocks()
{
    // Above the sizes kept aside and handed out as they are (about 1 kB).
    constexpr std::size_t kLargeRequest = 4096;
    // Kept through a volatile object: a block asked for and given back
    // unused may otherwise be left out altogether.
    void* volatile block = std::malloc(kLargeRequest);
    std::free(block);
}

// Lets go of one slice of items from the end and merges the freed blocks
// (merge_freed_blocks); once none is left the vector holds no storage
// either. False then.
template <typename T>
bool release_one_slice(std::vector<T>& items, std::size_t slice)
{
    if (slice == 0) slice = 1;
    const std::size_t keep = items.size() > slice ? items.size() - slice : 0;
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(keep), items.end());
    merge_freed_blocks();
    if (!items.empty()) return true;
    std::vector<T>().swap(items);
    return false;
}

// Lets go of items from the end, slice after slice, calling after_slice
// after each; at the end the vector is empty and holds no storage.
template <typename T>
void release_in_slices(std::vector<T>& items, std::size_t slice, const std::function<void()>& after_slice)
{
    while (!items.empty()) {
        release_one_slice(items, slice);
        if (after_slice) after_slice();
    }
    std::vector<T>().swap(items);
}
