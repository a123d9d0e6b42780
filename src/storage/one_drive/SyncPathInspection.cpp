/*
 * Combines what a platform probe reports about a path with marks read from the path's own text,
 * and settles the flags, retry delay, identity and message that the caller sees. inspect_sync_path
 * does this in a fixed order: name rules, lock, Dropbox blocking, retry, identity, message, with
 * later steps reading the flags set by earlier ones. Flags from the probe are kept and added to,
 * except that a conflict copy cancels retrying. The remaining functions forward to it or to the
 * probe, or are stateless helpers for names, paths and messages.
 */
#include "storage/one_drive/SyncPathInspection.hpp"

#include "config/TextConversions.hpp"

#include <QDir>
#include <QStringList>

#include <initializer_list>

namespace one_drive {

namespace {

bool ends_with_any(const QString& text, std::initializer_list<const char*> suffixes)
{
    for (const char* suffix : suffixes) {
        if (text.endsWith(QLatin1String(suffix))) return true;
    }
    return false;
}

// Compares whole components, so "/a/.tmp/b.txt" matches through its folder, while "b.tmp" does not
// match here and is left to the suffix test on the file name.
bool has_transfer_component(const std::filesystem::path& path)
{
    for (const auto& component : path) {
        const QString folded = path_to_qstring(component).toCaseFolded();
        for (const char* name : {".tmp", ".odupload", ".oddownload", ".tmp.driveupload", ".tmp.drivedownload"}) {
            if (folded == QLatin1String(name)) return true;
        }
    }
    return false;
}

} // namespace

QString provider_label(SyncProvider provider)
{
    return provider == SyncProvider::Dropbox ? QStringLiteral("Dropbox") : QStringLiteral("OneDrive");
}

QString path_to_qstring(const std::filesystem::path& path)
{
    return text_conversions::qpath(path);
}

std::filesystem::path path_from_qstring(const QString& text)
{
    return std::filesystem::path(text.toUtf8().toStdString());
}

// Works on the text alone: "/a/./b/../c" becomes "/a/c" without links being resolved. If the path
// cannot be made absolute, it is cleaned as given.
QString normalized_path_text(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) absolute = path;
    return QDir::cleanPath(QDir::fromNativeSeparators(path_to_qstring(absolute)));
}

bool is_dropbox_metadata_name(const QString& name)
{
    const QString folded = name.toCaseFolded();
    return folded == QLatin1String(".dropbox") || folded == QLatin1String(".dropbox.cache")
           || folded == QLatin1String(".dropbox.attr");
}

bool is_dropbox_metadata_path(const std::filesystem::path& path)
{
    for (const auto& component : path) {
        if (is_dropbox_metadata_name(path_to_qstring(component))) return true;
    }
    return false;
}

bool is_retryable_move_error(const std::error_code& error)
{
    return error == std::errc::device_or_resource_busy;
}

QString move_lock_message()
{
    return QStringLiteral("This item is in use. Retry after the application or sync client releases it.");
}

PathInspection inspect_sync_path(const std::filesystem::path& path, const PlatformProbe& probe, SyncProvider provider)
{
    PathInspection inspection = probe.inspect_path(path);
    PlatformFileInfo& info = inspection.info;
    const bool dropbox = provider == SyncProvider::Dropbox;
    const QString label = provider_label(provider);
    const QString name = path_to_qstring(path.filename());

    bool conflict = false;
    bool transfer = false;
    if (dropbox) {
        conflict = name.contains(QLatin1String("conflicted copy"), Qt::CaseInsensitive);
        transfer = name.startsWith(QLatin1String("~$"));
    } else {
        const QString folded = name.toCaseFolded();
        conflict = folded.contains(QLatin1String("conflicted copy")) || folded.contains(QLatin1String("conflict copy"))
                   || folded.contains(QLatin1String("conflict-"));
        transfer = name.startsWith(QLatin1String("~$"))
                   || ends_with_any(folded, {".partial", ".tmp", ".download", ".upload", ".sync"})
                   || has_transfer_component(path);
    }

    info.conflict_copy = info.conflict_copy || conflict;
    info.sync_locked = info.sync_locked || transfer || info.conflict_copy;

    if (dropbox) {
        if (is_dropbox_metadata_path(path)) {
            info.blocked = true;
            info.message = QStringLiteral("Dropbox client metadata cannot be moved.");
        }
        // A Dropbox item that is not local is blocked, whereas for OneDrive a missing download
        // only leads to a retry below.
        if (info.hydration_required) info.blocked = true;
    }

    if (info.conflict_copy) {
        info.should_retry = false;
        info.retry_after_ms = 0;
    } else {
        // A blocked item is not retried merely because it is locked, but a request from the probe
        // or a pending download still sets the flag.
        info.should_retry = info.should_retry || (info.sync_locked && !info.blocked) || info.hydration_required;
        // The delay belongs to locked items: "a.tmp" under OneDrive gets 2000 ms unless the probe
        // named its own, while an item that only needs hydration is marked for retry with a delay
        // of 0.
        if (info.sync_locked && info.should_retry) {
            if (info.retry_after_ms == 0) info.retry_after_ms = 2000;
        } else {
            info.retry_after_ms = 0;
        }
    }

    // The path stands in when the probe has no identity, so this value changes when the item is
    // renamed or moved.
    if (info.stable_identity.isEmpty()) {
        info.stable_identity = QStringLiteral("onedrive:path:%1").arg(normalized_path_text(path));
    }

    // The conflict text replaces any earlier message; the other texts only fill an empty one,
    // which keeps the probe's and the metadata message.
    if (info.conflict_copy) {
        info.message = QStringLiteral("%1 conflict copy requires manual review before moving.").arg(label);
    } else if (info.sync_locked && info.message.isEmpty()) {
        info.message = QStringLiteral("%1 is still syncing this item.").arg(label);
    } else if (info.hydration_required && info.message.isEmpty()) {
        info.message = dropbox ? QStringLiteral("Make this Dropbox item available offline before moving it.")
                               : QStringLiteral("OneDrive has not fully hydrated this item yet.");
    }
    return inspection;
}

PathInspection inspect_onedrive_path(const std::filesystem::path& path, const PlatformProbe& probe)
{
    return inspect_sync_path(path, probe, SyncProvider::OneDrive);
}

SyncRootDetection detect_onedrive_root(const std::filesystem::path& path, const PlatformProbe& probe)
{
    return probe.detect_sync_root(path);
}

} // namespace one_drive
