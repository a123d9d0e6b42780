#pragma once

#include <string>
#include <vector>

// One update offer of the feed for the running platform.
struct UpdateInfo {
    std::string current_version;
    std::string min_version;
    std::string download_url;
    std::string release_notes_url;
    std::string installer_url;
    std::string installer_sha256;
    std::vector<std::string> changelog;
};
