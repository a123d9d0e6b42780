#pragma once

#include "storage/StorageEntryMetadata.hpp"

#include <string>

// The outcome of a move or of an undo.
struct StorageMutationResult {
    bool success = false;
    bool skipped = false;
    std::string message;
    StorageEntryMetadata metadata;
    // The entry arrived complete at its new place, but the old place could
    // not be cleared (both copies exist). `success` is true so that callers
    // record the move in history and undo; `message` says what was left.
    bool moved_with_warning = false;
};
