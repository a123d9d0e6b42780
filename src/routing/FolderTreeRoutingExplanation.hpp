#pragma once

#include "routing/FolderStructurePattern.hpp"
#include "routing/FolderTreeCatalog.hpp"

#include <optional>
#include <string>

// The short text that says why a file goes to its target folder: the
// tooltip of the review table's target cell and the explanation of a
// headless review plan entry. Pure: fixed English, nothing logged.
class FolderTreeRoutingExplanation {
public:
    FolderTreeRoutingExplanation() = delete;

    struct Context {
        std::string category;
        std::string subcategory;
        std::string semantic_target_path; // what the labels alone would name; may be empty
        std::string target_path;          // the chosen folder; may be empty
        bool create_folder = false;       // new, created when approved
        bool target_exists = false;       // an existing folder of the catalog
        std::optional<FolderTreeCatalog::SemanticMatch> semantic_match;
        FolderStructurePattern::Profile profile; // only the four flags are read
    };

    // Up to six lines joined by "\n", without a final line break; empty when
    // nothing applies.
    static std::string build(const Context& context);
};
