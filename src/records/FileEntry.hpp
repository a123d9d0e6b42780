#pragma once

#include "records/FileType.hpp"

#include <string>

// One listed directory entry. Both texts are UTF-8.
struct FileEntry {
    std::string full_path;
    std::string file_name;
    FileType type = FileType::File;

    bool operator==(const FileEntry&) const = default;
};
