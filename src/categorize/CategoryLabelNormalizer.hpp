#pragma once

#include "records/FileType.hpp"

#include <string>
#include <utility>

// Brings a (category, subcategory) pair into line with the file's family:
// with the "More consistent" style and no whitelist, pictures go under Images
// and documents under their document main category with a subcategory that is
// neither generic nor a repetition of the main category; build artifacts get
// the artifact policy's canonical pair. Pure; safe on any thread.
class CategoryLabelNormalizer {
public:
    using LabelPair = std::pair<std::string, std::string>;

    static constexpr const char* kFallbackSubcategory = "General";

    // Empty, "Misc", "Other", "Documents" and the like (after trimming).
    static bool is_low_information_label(const std::string& label);

    static LabelPair normalize_image_category_labels(const std::string& prompt_name, FileType type,
                                                     const std::string& category, const std::string& subcategory,
                                                     bool whitelist_in_effect, bool use_hints);
    static LabelPair normalize_document_category_labels(const std::string& prompt_name, FileType type,
                                                        const std::string& category, const std::string& subcategory,
                                                        bool whitelist_in_effect, bool use_hints);
    static LabelPair normalize_artifact_category_labels(const std::string& prompt_name, FileType type,
                                                        const std::string& category, const std::string& subcategory,
                                                        bool whitelist_in_effect);
    // The three above in turn, as the answer and the learned examples go
    // through them.
    static LabelPair normalize_for_file_family(const std::string& prompt_name, FileType type,
                                               const std::string& category, const std::string& subcategory,
                                               bool whitelist_in_effect, bool use_hints);

    static std::string choose_image_subcategory(const std::string& main_category, const std::string& subcategory,
                                                const std::string& category);
    static std::string choose_document_subcategory(const std::string& main_category, const std::string& subcategory,
                                                   const std::string& category);
};
