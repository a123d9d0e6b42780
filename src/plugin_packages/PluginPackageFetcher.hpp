#pragma once

#include <filesystem>
#include <functional>
#include <string>

// The downloader of plugin packages and catalogs. For now only the shape of
// a replaceable transfer, shared by the plugin and the update code.
class PluginPackageFetcher {
public:
    // A fraction from 0 to 1 and a label.
    using ProgressCallback = std::function<void(double fraction, const std::string& label)>;
    // True asks the transfer to stop.
    using CancelPredicate = std::function<bool()>;
    // Downloads the URL into the destination file; failure is thrown as an
    // exception derived from std::exception carrying the complete text.
    // Either callback may be empty.
    using DownloadFunction =
        std::function<void(const std::string& url, const std::filesystem::path& destination,
                           const ProgressCallback& progress, const CancelPredicate& cancel)>;
};
