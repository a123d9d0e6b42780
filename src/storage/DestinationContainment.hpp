#pragma once

#include <filesystem>
#include <optional>

// Whether a folder a move would use stays inside the folder the user chose.
// The existing part of the path below the base is walked as the folders
// would be reached: every link on the way is resolved, and one that leads
// out of the base (or cannot be read) takes the move with it. Folders that
// do not exist yet are made inside whatever was reached, so the walk ends at
// the first missing one. The base itself may lie behind links.
class DestinationContainment {
public:
    struct Escape {
        // The entry on the way that leads out: a link, or the folder itself
        // when it does not lie below the base even as written.
        std::filesystem::path through;
    };

    // Both paths absolute; folder is compared with base as written first.
    static std::optional<Escape> escape(const std::filesystem::path& base, const std::filesystem::path& folder);
};
