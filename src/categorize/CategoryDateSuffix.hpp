#pragma once

#include <optional>
#include <string>
#include <string_view>

// Dates as suffixes of category labels ("Invoices" dated 2024-03-18 becomes
// "Invoices_2024-03-18"), with the removals that let a label be re-dated
// without suffixes piling up. Exact byte comparisons throughout.
class CategoryDateSuffix {
public:
    enum class Kind : int {
        FullDate = 0,  // "_YYYY-MM-DD", pictures
        YearMonth = 1, // "_YYYY-MM", documents
    };

    // The label with "_" and the date appended, unless it already ends so.
    // The date comes from file metadata and must be an ASCII date of the two
    // generated forms (YYYY-MM-DD or YYYY-MM), and the dated label must stay
    // within the label limits; anything else leaves the label undated (and is
    // logged as a warning).
    static std::string append_date_suffix(std::string_view label, std::string_view date);
    static std::string strip_date_suffix(std::string_view label, std::string_view date);
    // The label without one generated suffix of the kind; nothing when the
    // label has none (or nothing stands in front of it).
    static std::optional<std::string> strip_generated_suffix(std::string_view label, Kind kind);

    // The date is "YYYY-MM-DD" or "YYYY-MM" in ASCII digits.
    static bool is_generated_date_text(std::string_view date);
};
