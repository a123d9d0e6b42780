#pragma once

#include <string>
#include <vector>

// Per-provider tuning of a directory listing.
struct FileScannerBehavior {
    // Drop symbolic links (on this platform a reparse point is a symbolic link).
    bool skip_reparse_points = false;
    // Drop folders that match a strong protected-project rule; a scan root
    // that matches one yields nothing.
    bool detect_protected_projects = true;
    // Further entry names dropped when equal byte for byte.
    std::vector<std::string> additional_junk_names;
    // Entry names starting with one of these are dropped; an empty prefix is ignored.
    std::vector<std::string> additional_junk_prefixes;
};
