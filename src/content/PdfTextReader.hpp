#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// The text layer of a PDF through the PDF library. The library is set up
// once per process, and one process-wide guard lets only one extraction run
// at a time.
class PdfTextReader {
public:
    // The pages' text in order, joined without separators, cut to exactly
    // max_bytes bytes (which may split a character) once it reaches them.
    // Empty when the document does not load or has no text layer.
    static std::string read_text(const std::filesystem::path& path, std::size_t max_bytes);
};
