#pragma once

#include <filesystem>
#include <system_error>
#include <utility>

namespace SuitabilityBenchmark {

// Removes a directory tree when destroyed (nothing for an empty path); a tree
// that cannot be removed stays.
class TempCleanup {
public:
    explicit TempCleanup(std::filesystem::path path) : path_(std::move(path)) {}
    ~TempCleanup()
    {
        if (!path_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(path_, ec);
        }
    }
    TempCleanup(const TempCleanup&) = delete;
    TempCleanup& operator=(const TempCleanup&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace SuitabilityBenchmark
