#pragma once

#include "folder_structures/JohnnyDecimalArchiveIndex.hpp"

#include <filesystem>
#include <string>

// Writes the Markdown outline of an index to a file in one atomic step: an
// unfinished save leaves an existing file as it was.
class JohnnyDecimalIndexExport {
public:
    static bool save(const JohnnyDecimalArchiveIndex::Index& index, const std::filesystem::path& path,
                     std::string* error = nullptr);
};
