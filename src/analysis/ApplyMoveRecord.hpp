#pragma once

#include "storage/StorageEntryIdentity.hpp"

#include <cstdint>
#include <string>
#include <vector>

// One move of an apply batch as its undo plan lists it: where the entry
// was, where it went, what it was after the move and the folders the move
// needed that the batch created.
struct ApplyMoveRecord {
    std::string source;
    std::string destination;
    std::int64_t size = 0;
    std::int64_t mtime = 0;
    std::string stable_identity;
    std::string revision_token;
    std::vector<std::string> created_directories;
    // What the move worked on (unknown for moves recorded before it was).
    StorageMoveIdentity identity{};
};
