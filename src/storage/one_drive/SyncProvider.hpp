#pragma once

namespace one_drive {

// The sync client a folder belongs to. Code compares with Dropbox and
// treats every other value as OneDrive.
enum class SyncProvider : int {
    OneDrive = 0,
    Dropbox = 1,
};

} // namespace one_drive
