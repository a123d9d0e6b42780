#pragma once

#include "config/Settings.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace tessary::bench {

// What the analysis benches share: a folder of small notes, categorized
// against an OpenAI-compatible endpoint on loopback that answers every file
// with the same category, and the program run as a child process.
class ScriptedCategorizeJob {
public:
    // The endpoint's answer to every categorization request.
    static const char* const kReply;

    // The settings of a run against the endpoint at base_url (ending in
    // "/v1"): a custom endpoint, generated categories, no request limit.
    // Loaded from and not yet saved to the isolated environment, so that
    // a caller can add its own before saving.
    static Settings endpoint_settings(const std::string& base_url);

    // note_0.txt ... note_<files - 1>.txt, a few bytes each.
    static void write_notes(const std::filesystem::path& folder, int files);

    struct Run {
        int code = -1;
        long peak_rss_kib = 0;
        double seconds = 0;
        double cpu_seconds = 0;
    };
    // Runs program with arguments, its standard output to stdout_file and
    // its error output to stderr_file, and waits for its end.
    static Run run(const std::string& program, const std::vector<std::string>& arguments,
                   const std::filesystem::path& stdout_file,
                   const std::filesystem::path& stderr_file = "/dev/null");
};

} // namespace tessary::bench
