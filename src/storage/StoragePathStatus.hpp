#pragma once

#include <cstdint>
#include <string>

// The state of one path as a provider sees it.
struct StoragePathStatus {
    bool exists = false;
    bool hydration_required = false;
    bool sync_locked = false;
    bool conflict_copy = false;
    bool should_retry = false;
    std::int32_t retry_after_ms = 0;
    // Stays the same while the path names the same object.
    std::string stable_identity;
    // Version of the entry's content; a changed token means a changed entry.
    std::string revision_token;
    std::string message;
};
