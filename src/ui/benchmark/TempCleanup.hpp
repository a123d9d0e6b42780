#pragma once

#include <filesystem>
#include <system_error>
#include <utility>

namespace SuitabilityBenchmark {

// Removes a run folder's tree when destroyed (nothing for an empty path),
// and the shared folder of the runs above it once no other run is left in
// it; a tree that cannot be removed stays.
class TempCleanup {
public:
    explicit TempCleanup(std::filesystem::path path) : path_(std::move(path)) {}
    ~TempCleanup()
    {
        if (!path_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(path_, ec);
            // Removing a folder removes only an empty one: a run going on
            // beside this one keeps it.
            if (!ec && path_.parent_path().filename() == "tsry-benchmark") {
                std::filesystem::remove(path_.parent_path(), ec);
            }
        }
    }
    TempCleanup(const TempCleanup&) = delete;
    TempCleanup& operator=(const TempCleanup&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace SuitabilityBenchmark
