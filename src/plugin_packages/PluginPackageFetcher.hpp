#pragma once

#include "plugin_packages/PluginPackageSource.hpp"
#include "plugin_packages/PluginTransferLimits.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// The one downloader of both plugin kinds: small texts (catalogs, remote
// manifests) into a cache file, and package archives into a per-plugin,
// per-version cache, reusing a cached archive whose SHA-256 matches and
// checking every fresh download before it takes the final name. Downloads go
// to "<target>.part" first; a finished one replaces the target in one
// rename. Synchronous; no state after construction.
class PluginPackageFetcher {
public:
    using ProgressCallback = std::function<void(double fraction, const std::string& label)>;
    using CancelPredicate = std::function<bool()>;
    // The shape of every replaceable download of the plugin and update code:
    // fetches the URL into the destination file and throws an exception
    // derived from std::exception, whose message is the whole error text, on
    // failure. Either callback may be empty.
    using DownloadFunction = std::function<void(const std::string& url, const std::filesystem::path& destination,
                                                const ProgressCallback& progress, const CancelPredicate& cancel)>;

    // An empty download function selects the libcurl transfer.
    PluginPackageFetcher(std::filesystem::path cache_directory, DownloadFunction download);
    PluginPackageFetcher(std::filesystem::path cache_directory, DownloadFunction download,
                         PluginTransferLimits limits);

    bool fetch_to_cache(const std::string& url, const std::filesystem::path& cache_path, std::string* error) const;
    std::optional<std::string> fetch_text(const std::string& url, const std::filesystem::path& cache_path,
                                          std::string* error) const;
    bool fetch_package_archive(const PluginPackageSource& source, std::filesystem::path* archive_path,
                               std::string* error) const;

    const std::filesystem::path& cache_directory() const { return cache_directory_; }

    // The libcurl transfer with the default limits and the archive size cap.
    static void default_download(const std::string& url, const std::filesystem::path& destination,
                                 const ProgressCallback& progress, const CancelPredicate& cancel);
    // The libcurl transfer: https, or http to a loopback host only (each
    // redirect judged again), the given time limits, at most `max_bytes` of
    // body, the User-Agent "Tessary-PluginInstaller/1.0" and the common TLS
    // policy.
    static void download_with_limits(const std::string& url, const std::filesystem::path& destination,
                                     const ProgressCallback& progress, const CancelPredicate& cancel,
                                     const PluginTransferLimits& limits, std::uint64_t max_bytes);

    // cache directory / id / version / file name of the URL (fallback
    // "<id>.tsryplugin", or "plugin.tsryplugin" without an id).
    static std::filesystem::path package_cache_path(const std::filesystem::path& cache_directory,
                                                    const PluginPackageSource& source);
    static bool verify_file(const std::filesystem::path& path, const std::string& expected_sha256);
    // The URL's last path component, fully decoded; the fallback when that
    // is empty, "." or "..".
    static std::string safe_file_name_from_url(const std::string& url, const std::string& fallback);
    static std::string normalize_sha256(const std::string& text);
    static std::string compute_sha256(const std::filesystem::path& path);

private:
    void run_download(const std::string& url, const std::filesystem::path& destination,
                      std::uint64_t max_bytes) const;

    std::filesystem::path cache_directory_;
    DownloadFunction download_;
    PluginTransferLimits limits_;
};
