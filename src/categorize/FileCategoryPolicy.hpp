#pragma once

#include "records/FileType.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The family of a file name (by its extension) and what categorization takes
// from it: the main categories a file of that family may be filed under, the
// main category pictures and documents are normalised to, and the family
// tests. Decided from the name alone; the file is never opened.
class FileCategoryPolicy {
public:
    struct MainCategorySelection {
        std::string family; // "image", "document", ...; empty for a directory
        std::vector<std::string> main_categories;
    };

    static MainCategorySelection determine_main_category_selection(std::string_view file_name, FileType type);
    static bool is_supported_image_file_name(std::string_view file_name);
    static bool is_supported_document_file_name(std::string_view file_name);
    static std::optional<std::string> preferred_main_category_for_file_name(std::string_view file_name);
};
