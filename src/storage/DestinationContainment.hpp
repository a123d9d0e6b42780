#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Whether a folder a move would use stays inside the folder the user chose.
// The existing part of the path below the base is walked as a move reaches
// it (ContainedFolders): a link on the way is followed only while it names
// something below the base, and one that leads out (or cannot be read)
// takes the move with it. Folders that do not exist yet are made inside
// whatever was reached, so the walk ends at the first missing one. The base
// itself may lie behind links.
class DestinationContainment {
public:
    struct Escape {
        // The entry on the way that leads out: a link, or the folder itself
        // when it does not lie below the base even as written.
        std::filesystem::path through;
    };

    // Both paths absolute; folder is compared with base as written first.
    static std::optional<Escape> escape(const std::filesystem::path& base, const std::filesystem::path& folder);

    // The reason a move refused for leaving the base through that entry
    // gives, in every place that refuses it.
    static std::string refusal(const std::string& through);
};
