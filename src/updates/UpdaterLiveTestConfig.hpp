#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The updater live test: a test offer described on the command line and,
// for what the command line leaves unset, in "live-test.ini".
struct UpdaterLiveTestConfig {
    bool enabled = false;
    std::optional<std::string> url;
    std::optional<std::string> sha256;
    std::optional<std::string> current_version;
    std::optional<std::string> min_version;
};

// "live-test.ini" in the folder of the executable (the path's parent when
// the path is a regular file, else the path itself); nothing when it is not
// there.
std::optional<std::filesystem::path> find_updater_live_test_ini(const std::filesystem::path& executable);
// Fills every field still unset from the file ("LiveTest" first, then the
// keys before the first section) and returns the file's path; reads nothing
// and returns nothing when the live test is off or there is no file. Throws
// "Failed to load updater live test file: <path>" when the file is there but
// cannot be read.
std::optional<std::filesystem::path> load_missing_values_from_live_test_ini(UpdaterLiveTestConfig& config,
                                                                          const std::filesystem::path& executable);
// The start-up step of the live test: fills the record from the file, sets
// the TESSARY_UPDATER_TEST_ variables (a missing version becomes the
// program's numeric version + ".1" unless the environment has one) and
// throws when no URL or no SHA-256 is known afterwards. Nothing when off.
void apply_updater_live_test(UpdaterLiveTestConfig config, const std::filesystem::path& executable);
