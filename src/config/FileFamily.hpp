#pragma once

#include <filesystem>
#include <string>
#include <string_view>

enum class FileFamilyKind : int {
    Generic = 0,
    Image = 1,
    Document = 2,
    Software = 3,
    Archive = 4,
    Audio = 5,
    Video = 6,
    Ebook = 7,
    Font = 8,
};

// The family of a file by its name alone (the extension, or a known ending
// such as ".tar.gz"); the file is never opened. Categorization rules and the
// prompt builders of the model clients both decide by it.
class FileFamily {
public:
    static FileFamilyKind of_file_name(std::string_view file_name);
    // The extension of the name's first line with its dot, A-Z lowered;
    // empty when there is none.
    static std::string extension_lower(std::string_view file_name);
    static bool is_document_extension(std::string_view extension);
    // Whether the image model can read the file, by its extension as the
    // path library defines it (none for "README" or ".png"), A-Z lowered:
    // the still formats the runtime decodes, a subset of the Image family.
    static bool is_analysable_image(const std::filesystem::path& path);
};
