#pragma once

#include <QString>

#include <cstddef>
#include <filesystem>
#include <string>

// Small file and text routines of document analysis: text extraction and
// document dating both read bounded file prefixes through them. Outside
// tools run through ContentToolProcess.
class DocumentFileRoutines {
public:
    // The first byte_limit bytes of the file with every NUL byte removed;
    // empty when the file cannot be opened. Need not end on a character
    // boundary.
    static std::string read_file_prefix(const std::filesystem::path& path, std::size_t byte_limit);

    // Each run of ASCII whitespace (0x09 to 0x0D, 0x20) becomes one space;
    // the ends are trimmed.
    static std::string collapse_whitespace(const std::string& text);

    // Without leading and trailing ASCII whitespace.
    static std::string trim_copy(const std::string& text);

    static QString path_to_qstring(const std::filesystem::path& path);
};
