#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tessary::test {

// One file of a small made-up runtime pack.
struct FakePackFile {
    std::string runtime; // "wocuda", "wmetal", ...
    std::string name;
    std::string content;
};

// A CPU runtime of three small files (one a licence text) and a Metal runtime of one.
std::vector<FakePackFile> fake_pack_files();

std::string sha256_hex(const std::string& bytes);
std::string read_text(const std::filesystem::path& path);
void write_text(const std::filesystem::path& path, const std::string& text);

// An application folder whose pack list "BackendPacks.json" lists the files.
std::filesystem::path write_fake_application(const std::filesystem::path& folder,
                                             const std::vector<FakePackFile>& files,
                                             const std::string& architecture = "linux-x64");

// Writes the files of one runtime into a folder (a staged or installed runtime).
void write_runtime(const std::filesystem::path& runtime_folder, const std::vector<FakePackFile>& files,
                   const std::string& runtime);
// Whether the folder holds exactly the files of the runtime, with their content.
bool holds_runtime(const std::filesystem::path& runtime_folder, const std::vector<FakePackFile>& files,
                   const std::string& runtime);

} // namespace tessary::test
