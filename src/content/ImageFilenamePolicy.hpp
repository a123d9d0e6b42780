#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// Turns a vision model's file-name answer into a short, safe file-name stem,
// makes a fallback stem out of any text, and puts the image's own extension
// back on a stem. Text is UTF-8 in and out.
class ImageFilenamePolicy {
public:
    // At most max_words distinct non-stop words of the answer's first line,
    // lower-cased, joined by "_", cut to max_chars UTF-16 units; may be empty.
    static std::string sanitize_filename(const std::string& text, std::size_t max_words, std::size_t max_chars);
    // A lower-case slug of any text; "item" when nothing is left.
    static std::string slugify(const std::string& text);
    // The stem with the image's extension; the image's own file name for an empty stem.
    static std::string normalize_filename(const std::string& stem, const std::filesystem::path& image_path);
};
