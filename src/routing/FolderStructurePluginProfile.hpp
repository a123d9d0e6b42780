#pragma once

#include <string>
#include <vector>

// One profile of an installed folder-structure plugin: a way of organising
// folders, the starter structure it offers and the guidance it adds to
// prompts. Routing reads the conventions (`structure_kind`, `detectors`) and
// the guidance; the starter templates read the directories.
struct FolderStructurePluginProfile {
    std::string id{};
    std::string name{};
    std::string description{};
    std::string structure_kind{};                     // "johnny_decimal", "numbered_prefix", ... (any case)
    bool available = true;                            // offers a starter structure
    std::vector<std::string> detectors{};             // convention tokens (any case), sorted, no repeats
    std::vector<std::string> template_directories{};  // normalised relative folder paths
    std::string prompt_guidance{};                    // "- " bullet lines
    std::string new_folder_guidance{};                // "- " bullet lines
    std::string profile_path{};                       // the profile JSON file
};
