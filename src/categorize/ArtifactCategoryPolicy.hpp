#pragma once

#include <optional>
#include <string>
#include <string_view>

// Installers, programs and archives get widely varying answers ("Apps",
// "Setup files", "Archive", "Misc"). This policy maps their main category onto
// a short canonical set and replaces a subcategory that says nothing beyond
// it by "General". Names outside the software and archive families are left
// alone.
class ArtifactCategoryPolicy {
public:
    struct NormalizedCategoryLabels {
        std::string category;
        std::string subcategory;

        bool operator==(const NormalizedCategoryLabels&) const = default;
    };

    static constexpr const char* kArchivesCategory = "Archives";
    static constexpr const char* kDataExportsCategory = "Data Exports";
    static constexpr const char* kOtherCategory = "Other";

    static bool is_supported_artifact_file_name(std::string_view file_name);
    // The canonical pair, or nothing when the name is no artifact or its main
    // category is none of the known ones (the caller keeps its pair).
    static std::optional<NormalizedCategoryLabels> normalize_category_labels(std::string_view file_name,
                                                                             std::string_view category,
                                                                             std::string_view subcategory);
};
