#pragma once

#include <atomic>
#include <filesystem>
#include <string>

// Checks a runtime-pack ZIP archive against this build's pack list and
// unpacks it into an empty staging folder in one pass. The archive must hold
// exactly the files the pack list names for the pack ("wocuda/<file>", and
// "<gpu runtime>/<file>" for a GPU pack), each a regular, unencrypted file of
// the listed size and SHA-256; anything else is refused. Holds no state.
class BackendArchiveInstaller {
public:
    // Throws std::runtime_error (or a file-system error) on every failure;
    // whatever was already written stays in the staging folder, which the
    // caller deletes.
    static void prepare(const std::filesystem::path& archive, const std::filesystem::path& pack_list,
                        const std::filesystem::path& staging_folder, const std::string& pack_id,
                        const std::atomic<bool>& cancel);
};
