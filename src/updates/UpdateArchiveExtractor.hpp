#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// Takes the one installer (.exe or .msi) out of a ZIP update package; other
// entries are not extracted.
class UpdateArchiveExtractor {
public:
    struct ExtractionResult {
        std::filesystem::path installer_path; // empty on failure
        std::string error;                    // empty on success
    };

    // An installer entry larger than this is refused before it is read.
    static constexpr std::uint64_t kMaxInstallerBytes = 2ULL * 1024 * 1024 * 1024;

    static bool supports_archive(const std::filesystem::path& path);
    static ExtractionResult extract_installer(const std::filesystem::path& archive,
                                              const std::filesystem::path& destination,
                                              std::uint64_t max_installer_bytes = kMaxInstallerBytes);
};
