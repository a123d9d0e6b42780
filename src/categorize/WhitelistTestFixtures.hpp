#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

// The large whitelist used by the self-test and by the manual test of the
// main window, with sample files.
class WhitelistTestFixtures {
public:
    struct SampleFile {
        std::string file_name;
        std::string content;
        std::string expected_category;
    };
    struct Preset {
        std::string name;
        std::vector<std::string> categories;
        std::vector<std::string> subcategories;
        std::unordered_map<std::string, std::vector<std::string>> subcategories_by_category;
        std::vector<SampleFile> sample_files;
    };

    static Preset large_whitelist_preset();
    // Throws a runtime error when the folder or a file cannot be written.
    static void write_sample_files(const std::filesystem::path& folder, const Preset& preset);
};
