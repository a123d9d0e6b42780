#pragma once

#include <filesystem>

// The small query face of the local runtime for the rest of the program.
class LocalBackendRuntime {
public:
    static bool available();
    // The CPU pack of this build is installed and intact.
    static bool installed(const std::filesystem::path& application_folder);
    // The CPU pack waits in the maintenance queue for the next start.
    static bool queued(const std::filesystem::path& application_folder);
    // Throws std::runtime_error with the set-up advice when no runtime is loaded.
    static void require_available();
};
