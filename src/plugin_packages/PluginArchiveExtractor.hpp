#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// Unpacks a plugin package (a ZIP archive named ".tsryplugin" or ".zip") into
// a folder, refusing every entry whose path could leave that folder, and
// finds the package's one "manifest.json". Entries become plain files or
// folders only (a link entry becomes a file holding the link text); modes
// become 0755 when an execute bit is set, else 0644. The archive's size is
// bounded by the bytes actually written, not by what the archive claims.
class PluginArchiveExtractor {
public:
    struct ExtractionResult {
        std::filesystem::path extracted_root;
        std::filesystem::path manifest_path;
        std::string error;

        static ExtractionResult success(std::filesystem::path root, std::filesystem::path manifest);
        static ExtractionResult failure(std::string text);
        bool ok() const { return !extracted_root.empty() && !manifest_path.empty(); }
    };

    struct Limits {
        std::uint64_t max_entries = 1000;
        std::uint64_t max_entry_bytes = 16ull * 1024 * 1024;
        std::uint64_t max_total_bytes = 64ull * 1024 * 1024;
    };

    // The extension, ASCII letters lower-cased, is ".tsryplugin" or ".zip".
    static bool supports_archive(const std::filesystem::path& archive);

    // Extracts into `destination`. Entries extracted before a failure stay;
    // the failing entry's temporary is removed.
    static ExtractionResult extract_archive(const std::filesystem::path& archive,
                                            const std::filesystem::path& destination);
    static ExtractionResult extract_archive(const std::filesystem::path& archive,
                                            const std::filesystem::path& destination, const Limits& limits);
};
