#pragma once

#include "plugin_packages/PluginPackageFetcher.hpp"
#include "updates/UpdateInfo.hpp"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

class Settings;

struct UpdatePreparationResult {
    enum class Status : int { Ready = 0, Canceled = 1, Failed = 2 };
    Status status = Status::Failed;
    std::filesystem::path installer_path;
    std::string message;
};

// The automatic-installation path of the updater: downloads the installer
// package of an offer into "updates" under the configuration folder, proves
// it with the offer's SHA-256, takes the installer out of a ZIP package and
// hands back what to launch. Nothing here installs on this platform:
// supports_auto_install is false and the default launch starts nothing.
class UpdateInstaller {
public:
    class DownloadCanceledError : public std::runtime_error {
    public:
        DownloadCanceledError() : std::runtime_error("Download cancelled") {}
    };

    using DownloadFunction = PluginPackageFetcher::DownloadFunction;
    using ProgressCallback = PluginPackageFetcher::ProgressCallback;
    using CancelPredicate = PluginPackageFetcher::CancelPredicate;
    using LaunchFunction = std::function<bool(const std::filesystem::path&)>;

    struct LaunchRequest {
        std::string program;
        std::vector<std::string> arguments;
    };

    // Empty functions select default_download and default_launch.
    UpdateInstaller(Settings& settings, DownloadFunction download = {}, LaunchFunction launch = {});

    bool supports_auto_install(const UpdateInfo& info) const;
    UpdatePreparationResult prepare(const UpdateInfo& info, const ProgressCallback& progress,
                                    const CancelPredicate& cancel) const;
    bool launch(const std::filesystem::path& installer) const;

    static LaunchRequest build_launch_request(const std::filesystem::path& installer);

    std::filesystem::path updates_dir() const;
    std::filesystem::path package_path_for(const UpdateInfo& info) const;
    std::filesystem::path extracted_installer_root_for(const std::filesystem::path& package) const;

    bool verify_file(const std::filesystem::path& path, const std::string& expected) const;
    std::string compute_sha256(const std::filesystem::path& path) const;

    // libcurl: https only (http only to this machine's loopback address),
    // redirects alike, 10 s to connect, and a transfer slower than 1 KiB/s
    // for 30 s fails.
    static void default_download(const std::string& url, const std::filesystem::path& destination,
                                 const ProgressCallback& progress, const CancelPredicate& cancel);
    static bool default_launch(const std::filesystem::path& installer);

    // Tests shorten the low-speed window; process-wide.
    static void set_low_speed_time(long seconds);

private:
    Settings& settings_;
    DownloadFunction download_;
    LaunchFunction launch_;
};
