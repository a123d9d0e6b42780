#pragma once

#include <string>
#include <vector>

// The part of an installed folder-structure plugin's profile that destination
// routing reads: which conventions it stands for and the guidance it adds to
// prompts. The plugin manager owns the full record.
struct FolderStructurePluginProfile {
    std::string id;
    std::string name;
    std::string structure_kind;          // "johnny_decimal", "numbered_prefix", ... (any case)
    std::vector<std::string> detectors;  // convention tokens (any case)
    std::string prompt_guidance;
    std::string new_folder_guidance;
};
