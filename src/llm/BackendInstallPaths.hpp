#pragma once

#include <filesystem>
#include <string>

// Where this build's pack list lies and where its runtime packs are installed.
// The backends root is named by the digest of the pack list, so two builds
// never share pack files.
class BackendInstallPaths {
public:
    static std::filesystem::path manifest_path(const std::filesystem::path& application_folder);
    static std::filesystem::path root(const std::filesystem::path& application_folder);

    // SHA-256 of the bytes, as 64 lower-case hexadecimal digits.
    static std::string build_id_of(const std::string& manifest_bytes);
};
