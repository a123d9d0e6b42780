#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

// Naming rules of CUDA runtime library files (cudart64_<N>.dll) and the
// order of candidate runtime folders. Pure text rules: they never touch the
// file system, and the pack catalog uses them on every platform.
class WindowsCudaRuntimeSelection {
public:
    // Where a candidate was found; only the numeric order matters.
    enum class DirectorySource : int {
        RuntimePack = 0,
        ApplicationFolder = 1,
        ToolkitInstallation = 2,
        SystemPath = 3,
    };

    struct Candidate {
        std::filesystem::path path;
        std::int32_t file_number = 0;
        std::int32_t version_code = 0;
        DirectorySource source = DirectorySource::RuntimePack;
        std::int32_t location_class = 3;
    };

    static std::optional<Candidate> candidate_for_path(const std::filesystem::path& path, DirectorySource source);
    static std::vector<Candidate> rank_candidates(std::vector<Candidate> candidates);
};
