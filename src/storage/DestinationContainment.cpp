/*
 * Checks a destination by opening its folder without creating anything, and words the refusal.
 */
#include "storage/DestinationContainment.hpp"

#include "storage/ContainedFolders.hpp"

namespace fs = std::filesystem;

std::optional<DestinationContainment::Escape> DestinationContainment::escape(const fs::path& base,
                                                                             const fs::path& folder)
{
    ContainedFolders folders(base);
    // Only an escape counts: a missing folder or another open error gives nullopt too. The
    // descriptors close when folders goes.
    if (auto through = folders.open(folder, false).escape) {
        return Escape{std::move(*through)};
    }
    return std::nullopt;
}

std::string DestinationContainment::refusal(const std::string& through)
{
    return "Destination folder leads outside the chosen folder through '" + through + "'.";
}
