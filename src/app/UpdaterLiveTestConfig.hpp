#pragma once

#include <optional>
#include <string>

// The updater live test requested on the command line.
struct UpdaterLiveTestConfig {
    bool enabled = false;
    std::optional<std::string> url;
    std::optional<std::string> sha256;
    std::optional<std::string> version;
    std::optional<std::string> min_version;
};
