/*
 * Gives concrete probes a default inspection that follows links and reports failures through
 * default values instead of exceptions.
 */
#include "storage/one_drive/PlatformProbe.hpp"

#include <QDateTime>
#include <QFileInfo>
#include <QString>

#include <system_error>

namespace one_drive {

PlatformProbe::~PlatformProbe() = default;

PathInspection PlatformProbe::inspect_path(const std::filesystem::path& path) const
{
    PathInspection inspection;
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // An unreadable status looks the same to the caller as a missing path: exists is false, size
    // and time are 0.
    if (error) return inspection;
    inspection.exists =
        status.type() != std::filesystem::file_type::none && status.type() != std::filesystem::file_type::not_found;
    if (!inspection.exists) return inspection;
    if (status.type() == std::filesystem::file_type::regular) {
        const auto size = std::filesystem::file_size(path, error);
        // A failed size query leaves 0 here while exists stays true.
        if (!error) inspection.size_bytes = size;
    }
    const QFileInfo info(QString::fromUtf8(path.native().data(), static_cast<qsizetype>(path.native().size())));
    inspection.mtime = info.lastModified().toSecsSinceEpoch();
    return inspection;
}

} // namespace one_drive
