#pragma once

#include "routing/FolderStructurePluginProfile.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// The next numbered folder of a Johnny.Decimal archive for an area label and
// a folder label: previewed without touching the disk, or created. The
// numbering itself is the destination tree's rule; this adds the input,
// validity and collision checks and the creation. Every call scans afresh.
class JohnnyDecimalFolderSuggester {
public:
    struct Suggestion {
        std::string relative_path;
        std::filesystem::path target;
        std::string reason;
    };

    struct CreationResult {
        bool success = false;
        std::string relative_path;
        std::filesystem::path target;
        std::string reason;
        std::vector<std::filesystem::path> created; // outermost first; kept on failure
        std::string error;
    };

    // Creates one directory level; true when a directory was created.
    using MakeDirectory = std::function<bool(const std::filesystem::path&, std::error_code&)>;

    static std::optional<Suggestion> preview_next_folder(const std::filesystem::path& root,
                                                         std::string_view area_label,
                                                         std::string_view folder_label,
                                                         std::span<const FolderStructurePluginProfile> profiles,
                                                         std::string* error);
    // An empty make_directory creates with std::filesystem::create_directory.
    static CreationResult create_next_folder(const std::filesystem::path& root, std::string_view area_label,
                                             std::string_view folder_label,
                                             std::span<const FolderStructurePluginProfile> profiles,
                                             const MakeDirectory& make_directory = {});
};
