#pragma once

#include "storage/StorageEntryIdentity.hpp"

#include <cstdint>
#include <string>

// What is known of an entry after a move; stored with the batch and compared on undo.
struct StorageEntryMetadata {
    std::uint64_t size_bytes = 0;
    // Whole seconds since the Unix epoch; 0 when it cannot be read.
    std::int64_t mtime = 0;
    std::string stable_identity;
    std::string revision_token;
    // Which objects the move worked on, where the provider can tell.
    StorageMoveIdentity identity{};
};
