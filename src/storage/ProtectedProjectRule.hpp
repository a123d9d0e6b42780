#pragma once

#include <string>
#include <vector>

enum class ProtectedProjectStrength : int {
    Strong = 0, // scans skip the folder
    Weak = 1,   // the match is reported, nothing is skipped
};

// A kind of project folder whose inner layout must not be broken up.
// A rule whose three criteria lists are all empty never matches.
struct ProtectedProjectRule {
    std::string id;
    std::string display_name;
    // Every one must exist inside the folder (followed through links).
    std::vector<std::string> required_markers;
    // Every group needs at least one member that exists inside the folder.
    std::vector<std::vector<std::string>> marker_groups;
    // When not empty, some direct entry must end with one of these (ASCII
    // case-insensitive; an empty suffix never matches).
    std::vector<std::string> name_suffixes;
    ProtectedProjectStrength strength = ProtectedProjectStrength::Strong;
    std::string reason;
};
