#pragma once

#include <QString>

#include <cstdint>

namespace one_drive {

// What the platform (and the sync-client rules) say about one path.
struct PlatformFileInfo {
    bool hydration_required = false;
    bool sync_locked = false;
    bool conflict_copy = false;
    bool should_retry = false;
    std::int32_t retry_after_ms = 0;
    // The item must not be moved.
    bool blocked = false;
    // A regular file whose data is local, so its bytes may be hashed.
    bool content_hashable = false;
    QString stable_identity;
    QString write_revision;
    QString message;
};

} // namespace one_drive
