#pragma once

#include "storage/ProtectedProjectRule.hpp"

#include <filesystem>
#include <string>

// The rule that recognised a folder, with the folder exactly as examined.
struct ProtectedProjectMatch {
    std::filesystem::path path;
    std::string rule_id;
    std::string display_name;
    ProtectedProjectStrength strength = ProtectedProjectStrength::Strong;
    std::string reason;
};
