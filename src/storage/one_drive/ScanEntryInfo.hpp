#pragma once

namespace one_drive {

// How a listing treats one directory entry.
struct ScanEntryInfo {
    bool hidden = false;
    bool directory = false;
    bool regular_file = false;
};

} // namespace one_drive
