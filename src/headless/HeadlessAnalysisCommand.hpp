#pragma once

#include "headless/HeadlessSettingsOverrides.hpp"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The headless command line: one job without a window, asked for with
// "--headless" (analyse), "--headless-apply" (apply an approved review plan)
// or "--headless-help". parse() never fails; every problem is a text in the
// result. run() carries out a parsed job and returns the process exit code.
class HeadlessAnalysisCommand {
public:
    enum class Operation : int { None = 0, Categorize = 1, Rename = 2, CategorizeAndRename = 3 };

    // 0: the saved setting decides; 1: review only; 2: apply without review.
    static constexpr int kReviewModeFromSettings = 0;
    static constexpr int kReviewModeReviewOnly = 1;
    static constexpr int kReviewModeApplyWithoutReview = 2;

    struct Options {
        bool apply_approved_plan = false;
        Operation operation = Operation::None;
        int review_mode = kReviewModeFromSettings;
        std::vector<std::filesystem::path> paths;
        std::optional<std::filesystem::path> status_file;
        std::optional<std::filesystem::path> review_file;
        std::optional<bool> include_subdirectories;
        std::optional<std::filesystem::path> settings_overrides_file;
        HeadlessSettingsOverrides settings_overrides;
        std::string job_id;
    };

    struct ParseResult {
        bool requested = false;
        bool help = false;
        Options options;
        std::string error;
        std::vector<bool> consumed; // one per argument; index 0 never
    };

    // Exit codes of the headless mode.
    static constexpr int kExitDone = 0;
    static constexpr int kExitFailed = 1;
    static constexpr int kExitInvalidCommand = 2;
    static constexpr int kExitLockBusy = 3;
    static constexpr int kExitUnsupportedTarget = 4;

    static ParseResult parse(int argc, char** argv);
    static std::string usage_text();
    static Operation operation_from_string(const std::string& text);
    static std::string operation_to_string(Operation operation);
    // The first problem of the options, or nothing. Looks at the file system.
    static std::optional<std::string> validate_options(const Options& options);

    static int run(const Options& options, const std::filesystem::path& runtime_dir, std::ostream& out,
                   std::ostream& err);
};
