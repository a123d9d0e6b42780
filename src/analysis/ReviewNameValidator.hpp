#pragma once

#include <string>

// The checks the review step applies to what the user approves or edits
// before anything is renamed or moved. Each answers with a flag and, on
// failure, one fixed English message; on success error is left alone.
// White space is the bytes 9 to 13 and 32; case folding is ASCII only.
namespace ReviewNameValidator {

std::string trim_copy(const std::string& text);
// Empty after trimming, or "uncategorized" in any ASCII letter case.
bool is_missing_category_label(const std::string& label);
// Removes one leading "Image description: " or "Document summary: " (exact
// case) from a stored content description, then trims.
std::string strip_history_description_label(std::string text);
// Whether the pair may become folder names. allow_identical: the subcategory
// is not a folder level, so it may equal the category.
bool validate_labels(const std::string& category, const std::string& subcategory, std::string& error,
                     bool allow_identical);
// Whether the name may be given to a file.
bool validate_filename(const std::string& name, std::string& error);

} // namespace ReviewNameValidator
