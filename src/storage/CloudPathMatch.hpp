#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Whether a path lies in a cloud-sync folder that only its name (or a root
// folder named by an environment variable) gives away.
struct CloudPathMatch {
    bool matched = false;
    // 0 nothing, 70 a folder name, 100 a root folder from a variable.
    std::int32_t score = 0;
};

// Purely textual: the file system is never asked. Folder names match whole
// path elements (bounded by space, "(", ")", "-", "/", "[", "\", "]" or "_"),
// without regard to ASCII letter case.
CloudPathMatch detect_cloud_path_match(const std::string& path, const std::vector<std::string>& folder_names,
                                       const std::vector<std::string>& root_variables);
