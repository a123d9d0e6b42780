#pragma once

#include "storage/StoragePathStatus.hpp"

#include <cstdint>
#include <string>

// Whether a move may be attempted. Changes nothing.
struct StorageMovePreflight {
    bool allowed = true;
    // Not an error, but the move will not be done (missing source, occupied
    // destination, locked entry).
    bool skipped = false;
    bool hydration_required = false;
    bool sync_locked = false;
    bool destination_conflict = false;
    bool should_retry = false;
    std::int32_t retry_after_ms = 0;
    StoragePathStatus source_status;
    StoragePathStatus destination_status;
    std::string message;
};
