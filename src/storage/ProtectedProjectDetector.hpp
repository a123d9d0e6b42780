#pragma once

#include "storage/ProtectedProjectMatch.hpp"
#include "storage/ProtectedProjectRule.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The shared built-in rule table, built on first use and kept for the life
// of the process. Its order decides which rule names a folder that several
// rules would match.
const std::vector<ProtectedProjectRule>& built_in_protected_project_rules();

// Recognises software, game and 3D project folders by their marker files,
// so that scans can leave such a folder whole. Holds no state beyond its
// rules; detect() may serve several threads at once.
class ProtectedProjectDetector {
public:
    // A detector over the built-in table (not copied).
    ProtectedProjectDetector() = default;
    // A detector that owns its own rules and uses them instead.
    explicit ProtectedProjectDetector(std::vector<ProtectedProjectRule> rules);

    // The first rule whose criteria the folder meets, or nothing (also when
    // the path is missing or is not a directory). Never throws for
    // file-system reasons.
    std::optional<ProtectedProjectMatch> detect(const std::filesystem::path& folder) const;

    // The same answer for a caller that has just read the folder's complete
    // listing (every direct entry name): the name rules use it instead of
    // listing the folder again, and markers whose first component is not
    // listed are not looked up.
    std::optional<ProtectedProjectMatch> detect(const std::filesystem::path& folder,
                                                const std::vector<std::string>& complete_listing) const;

    // True when the match makes scans skip the folder (every strong rule).
    static bool should_skip(const ProtectedProjectMatch& match);

private:
    const std::vector<ProtectedProjectRule>& rules() const;
    std::optional<ProtectedProjectMatch> detect_in(const std::filesystem::path& folder,
                                                   const std::vector<std::string>* complete_listing) const;

    // Engaged for a detector with its own list; the built-in table otherwise.
    // Resolving the list on every call keeps copies and moves safe.
    std::optional<std::vector<ProtectedProjectRule>> own_rules_;
};
