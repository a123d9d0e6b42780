/*
 * Finds the sync provider of a folder by climbing from it towards the filesystem root and asking a
 * reader for the domain attribute at each level. The overload with both a provider and a reader
 * holds that loop; the other entry points fill in the missing arguments and forward to it. The
 * first value found ends the climb and goes to the classifier, even when it names a different
 * provider. A default-constructed result stands for no detection, whether nothing was found or a
 * check failed.
 */
#include "storage/one_drive/MacSyncRootDetection.hpp"

#include <QString>

#include <sys/stat.h>

#include <string_view>

namespace one_drive {

namespace {

SyncRootDetection classify_file_provider_domain(std::string_view value, SyncProvider provider)
{
    const std::size_t slash = value.find('/');
    // The value must read as two non-empty parts around the first slash: "x", "/x" and "x/" give
    // an empty result. The earlier tests also keep back() from being called on an empty view.
    if (value.empty() || slash == std::string_view::npos || slash == 0 || value.back() == '/'
        || value.find('\0') != std::string_view::npos) {
        return {};
    }
    const std::string_view bundle = value.substr(0, slash);
    bool accepted = false;
    QString display_name;
    if (provider == SyncProvider::Dropbox) {
        accepted = bundle == "com.getdropbox.dropbox.fileprovider";
        display_name = QStringLiteral("Dropbox");
    } else {
        accepted = bundle == "com.microsoft.OneDrive-mac.FileProvider" || bundle == "com.microsoft.OneDrive.FileProvider";
        display_name = QStringLiteral("Microsoft OneDrive");
    }
    SyncRootDetection detection;
    detection.file_provider_domain = true;
    detection.detection_source = QStringLiteral("macos_file_provider");
    if (accepted) {
        detection.matched = true;
        detection.confidence = 95;
        detection.display_name = display_name;
        detection.message = QStringLiteral("Detected %1 via macOS File Provider.").arg(display_name);
    } else {
        detection.other_provider = true;
        detection.message = QStringLiteral("A different macOS File Provider manages this folder.");
    }
    return detection;
}

} // namespace

std::optional<QByteArray> read_file_provider_domain(const std::filesystem::path& /*path*/, std::error_code& error)
{
    error.clear();
    return std::nullopt;
}

SyncRootDetection detect_macos_sync_root(const std::filesystem::path& path, SyncProvider provider,
                                         const FileProviderAttributeReader& reader)
{
    if (path.empty() || path.native().find('\0') != std::string::npos) return {};
    std::error_code error;
    // Resolving links first makes parent_path() climb the real directories; a missing path fails
    // here.
    std::filesystem::path current = std::filesystem::canonical(path, error);
    if (error) return {};
    struct stat st{};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
    const dev_t device = st.st_dev;
    for (;;) {
        std::error_code read_error;
        const std::optional<QByteArray> value = reader(current, read_error);
        if (read_error) return {};
        if (value) return classify_file_provider_domain(std::string_view(value->constData(), value->size()), provider);
        std::filesystem::path parent = current.parent_path();
        if (parent == current) return {};
        struct stat parent_st{};
        // Leaving the volume ends the search, so a domain above a mount point is not applied to
        // the folder inside it.
        if (::lstat(parent.c_str(), &parent_st) != 0 || !S_ISDIR(parent_st.st_mode) || parent_st.st_dev != device) {
            return {};
        }
        current = std::move(parent);
    }
}

SyncRootDetection detect_macos_sync_root(const std::filesystem::path& path, SyncProvider provider)
{
    return detect_macos_sync_root(path, provider, read_file_provider_domain);
}

SyncRootDetection detect_macos_onedrive_root(const std::filesystem::path& path,
                                             const FileProviderAttributeReader& reader)
{
    return detect_macos_sync_root(path, SyncProvider::OneDrive, reader);
}

SyncRootDetection detect_macos_onedrive_root(const std::filesystem::path& path)
{
    return detect_macos_sync_root(path, SyncProvider::OneDrive);
}

} // namespace one_drive
