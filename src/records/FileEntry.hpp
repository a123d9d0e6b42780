#pragma once

#include "records/FileType.hpp"

#include <string>
#include <utility>

// One listed directory entry. Both texts are UTF-8.
struct FileEntry {
    FileEntry() = default;
    FileEntry(std::string path, std::string name, FileType entry_type = FileType::File, std::string reason = {})
        : full_path(std::move(path)), file_name(std::move(name)), type(entry_type), left_out_reason(std::move(reason))
    {
    }

    std::string full_path;
    std::string file_name;
    FileType type = FileType::File;
    // Why the entry is listed but cannot be analysed or moved (its path is
    // longer than the system allows), as a sentence; empty for every other.
    std::string left_out_reason;

    bool operator==(const FileEntry&) const = default;
};
