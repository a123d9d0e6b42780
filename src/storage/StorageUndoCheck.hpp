#pragma once

#include "storage/StoragePathStatus.hpp"

#include <optional>

// What undo needs to know about a moved entry before moving it back.
struct StorageUndoCheck {
    StoragePathStatus status;
    // Set when the provider compared content with the expected revision:
    // true when unchanged. Unset: the caller makes its own checks.
    std::optional<bool> content_revision_matches;
};
