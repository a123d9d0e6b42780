/*
 * Checks labels and file names from the review step against a fixed sequence of rules and reports
 * the first one broken. Both validators return at the first failure, so the order of the tests
 * decides which message the user gets. Trimming, case folding and the character and reserved-name
 * rules come from CategoryLabelText and the label length from TextEncoding; added here are the
 * order, the messages and the rule for the edges of a filename. Neither validator trims its input,
 * so a caller that wants outer spaces dropped calls trim_copy first.
 */
#include "analysis/ReviewNameValidator.hpp"

#include "categorize/CategoryLabelText.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"

#include <string_view>

namespace {

// The space after the colon belongs to the label, so "Image description:cat" is not matched.
constexpr std::string_view kImageDescriptionLabel = "Image description: ";
constexpr std::string_view kDocumentSummaryLabel = "Document summary: ";

bool contains_only_allowed_chars(const std::string& text)
{
    return CategoryLabelText::contains_only_allowed_chars(text);
}

bool is_reserved_windows_name(const std::string& text)
{
    return CategoryLabelText::is_reserved_windows_name(text);
}

bool is_edge_space_or_dot(char c)
{
    return CategoryLabelText::is_space(c) || c == '.';
}

} // namespace

namespace ReviewNameValidator {

std::string trim_copy(const std::string& text)
{
    return CategoryLabelText::trim(text);
}

bool is_missing_category_label(const std::string& label)
{
    const std::string trimmed = trim_copy(label);
    return trimmed.empty() || CategoryLabelText::to_lower_copy(trimmed) == "uncategorized";
}

std::string strip_history_description_label(std::string text)
{
    std::string trimmed = trim_copy(text);
    // A view into trimmed, which has to stay alive and unchanged until the last trim has read it.
    std::string_view rest = trimmed;
    if (rest.starts_with(kImageDescriptionLabel)) {
        rest.remove_prefix(kImageDescriptionLabel.size());
    } else if (rest.starts_with(kDocumentSummaryLabel)) {
        rest.remove_prefix(kDocumentSummaryLabel.size());
    }
    return CategoryLabelText::trim(rest);
}

bool validate_labels(const std::string& category, const std::string& subcategory, std::string& error,
                     bool allow_identical)
{
    // Sets the caller's error and gives false, so a failed test is a single return and cannot
    // leave error unset.
    const auto fail = [&error](const char* message) {
        error = message;
        return false;
    };
    if (category.empty() || subcategory.empty()) {
        return fail("Category or subcategory is empty");
    }
    if (!TextEncoding::label_within_limits(category) || !TextEncoding::label_within_limits(subcategory)) {
        return fail("Category or subcategory exceeds max length");
    }
    if (!contains_only_allowed_chars(category) || !contains_only_allowed_chars(subcategory)) {
        return fail("Category or subcategory contains disallowed characters");
    }
    if (CategoryLabelText::looks_like_extension_label(category) ||
        CategoryLabelText::looks_like_extension_label(subcategory)) {
        return fail("Category or subcategory looks like a file extension");
    }
    if (is_reserved_windows_name(category) || is_reserved_windows_name(subcategory)) {
        return fail("Category or subcategory is a reserved name");
    }
    // The comparison of the two labels comes last, so allow_identical waives that rule alone.
    if (allow_identical) {
        return true;
    }
    // Folded before comparing: "Photos" with "photos" counts as identical.
    if (CategoryLabelText::to_lower_copy(category) == CategoryLabelText::to_lower_copy(subcategory)) {
        return fail("Category and subcategory are identical");
    }
    return true;
}

bool validate_filename(const std::string& name, std::string& error)
{
    const auto fail = [&error](const char* message) {
        error = message;
        return false;
    };
    if (name.empty()) {
        return fail("Filename is empty");
    }
    // The edge test below would refuse both names too; caught here, they get the more general
    // message.
    if (name == "." || name == "..") {
        return fail("Filename is invalid");
    }
    if (!contains_only_allowed_chars(name)) {
        return fail("Filename contains disallowed characters");
    }
    // front() and back() need a non-empty string, which the first test ensures. The dot rule also
    // refuses names such as ".bashrc".
    if (is_edge_space_or_dot(name.front()) || is_edge_space_or_dot(name.back())) {
        return fail("Filename has leading/trailing space or dot");
    }
    // The extension is dropped before the test, so it cannot hide a reserved name: "con.txt" is
    // looked up as "con".
    const std::string stem = Utils::path_to_utf8(Utils::utf8_to_path(name).stem());
    if (is_reserved_windows_name(stem)) {
        return fail("Filename is a reserved name");
    }
    return true;
}

} // namespace ReviewNameValidator
