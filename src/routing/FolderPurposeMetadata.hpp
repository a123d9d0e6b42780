#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

// The optional, read-only file in a destination root that describes in words
// what some of its folders are for. Read again on every scan; never written.
class FolderPurposeMetadata {
public:
    FolderPurposeMetadata() = delete;

    static constexpr const char* kFileName = ".tsry-folder-purposes.json";
    static constexpr std::size_t kMaxFileBytes = 131072;
    static constexpr int kMaxDescriptions = 500;
    static constexpr std::size_t kMaxDescriptionBytes = 768;

    struct Result {
        // Relative folder path (as written) to trimmed description; empty whenever error is set.
        std::map<std::string, std::string> descriptions;
        // Empty on success and when there is no file.
        std::string error;
    };

    static Result load(const std::filesystem::path& root);
    static Result parse(std::string_view bytes);
};
