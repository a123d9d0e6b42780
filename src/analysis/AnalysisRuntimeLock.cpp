#include "analysis/AnalysisRuntimeLock.hpp"

#include "config/AtomicFileWriter.hpp"
#include "config/TextConversions.hpp"
#include "config/Utils.hpp"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLockFile>
#include <QString>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <limits>
#include <system_error>

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Waiting for another process's stale-lock removal: it holds the guard only
// for the instant of re-reading and deleting two files.
constexpr int kRemovalGuardWaitMs = 2000;

using text_conversions::qpath;

// A lock never expires by age: only a dead holder makes it stale.
std::unique_ptr<QLockFile> make_lock_file(const fs::path& lock_path)
{
    auto lock = std::make_unique<QLockFile>(qpath(lock_path));
    lock->setStaleLockTime(0);
    return lock;
}

struct HolderInfo {
    qint64 pid = 0;
    QString host;
    QString application;

    bool operator==(const HolderInfo&) const = default;
};

std::optional<HolderInfo> read_holder(const QLockFile& lock)
{
    HolderInfo info;
    if (!lock.getLockInfo(&info.pid, &info.host, &info.application)) {
        return std::nullopt;
    }
    return info;
}

std::optional<HolderInfo> read_holder(const fs::path& lock_path)
{
    return read_holder(*make_lock_file(lock_path));
}

bool is_other_host(const HolderInfo& holder)
{
    return !holder.host.isEmpty() && holder.host != QSysInfo::machineHostName();
}

// Signal 0 tests for the process without touching it. A process that exists
// but belongs to someone else (EPERM) is alive.
bool is_holder_dead(const HolderInfo& holder)
{
    if (holder.pid < 1) {
        return true;
    }
    if (holder.pid > std::numeric_limits<pid_t>::max()) {
        return true;
    }
    if (::kill(static_cast<pid_t>(holder.pid), 0) == 0) {
        return false;
    }
    return errno != EPERM;
}

bool path_exists(const fs::path& path)
{
    std::error_code ec;
    const auto status = fs::symlink_status(path, ec);
    return !ec && fs::exists(status);
}

// Clears the lock of a holder that died on this host. The removal is guarded
// by the same ".rmlock" companion that Qt's own stale-lock removal uses, and
// the holder is read again under that guard: a lock that another process has
// meanwhile cleared and taken anew is never deleted.
bool remove_dead_owner(const QLockFile& failed_lock, const fs::path& lock_path, const fs::path& metadata_path)
{
    const auto holder = read_holder(failed_lock);
    if (!holder || is_other_host(*holder) || !is_holder_dead(*holder)) {
        return false;
    }

    QLockFile guard(qpath(lock_path) + QStringLiteral(".rmlock"));
    if (!guard.tryLock(kRemovalGuardWaitMs)) {
        return false;
    }
    const auto confirmed = read_holder(lock_path);
    if (!confirmed) {
        // Gone already (another process cleared it), or unreadable: only the
        // first is a cleared lock.
        return !path_exists(lock_path);
    }
    if (!(*confirmed == *holder)) {
        return false;
    }

    std::error_code ec;
    fs::remove(metadata_path, ec);
    auto stale = make_lock_file(lock_path);
    if (!stale->removeStaleLockFile() && path_exists(lock_path)) {
        // Qt declines where the file system has no native locks; the holder
        // named in the file was confirmed dead under the guard just now.
        fs::remove(lock_path, ec);
    }
    return !path_exists(lock_path);
}

QByteArray metadata_json(const AnalysisRuntimeLock::Metadata& metadata)
{
    QJsonObject object;
    object.insert(QStringLiteral("owner"),
                  QString::fromStdString(AnalysisRuntimeLock::owner_to_string(metadata.owner)));
    object.insert(QStringLiteral("pid"), QString::number(metadata.pid));
    object.insert(QStringLiteral("jobId"), QString::fromStdString(metadata.job_id));
    object.insert(QStringLiteral("startedAtUtc"), QString::fromStdString(metadata.started_at_utc));
    object.insert(QStringLiteral("description"), QString::fromStdString(metadata.description));
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

std::optional<std::string> write_metadata(const fs::path& path, const AnalysisRuntimeLock::Metadata& metadata)
{
    std::string reason;
    if (!AtomicFileWriter::write(path, metadata_json(metadata), &reason)) {
        return reason;
    }
    return std::nullopt;
}

// Why a lock file cannot be made in the folder. QLockFile only tells a
// permission problem from an unknown one, so the same creation is tried on a
// probe file of this process to learn the system's reason.
std::string lock_creation_reason(const fs::path& folder, QLockFile::LockError kind)
{
    const fs::path probe = folder / ("." + std::string(AnalysisRuntimeLock::kLockFileName) + "."
                                     + std::to_string(QCoreApplication::applicationPid()) + ".probe");
    const std::string probe_path = Utils::path_to_utf8(probe);
    int saved = 0;
    const int fd = ::open(probe_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        saved = errno;
    } else {
        // As much as a lock file holds: a full disk may take the name but
        // not the bytes.
        const std::string bytes(256, '0');
        if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
            saved = errno != 0 ? errno : ENOSPC;
        }
        ::close(fd);
        ::unlink(probe_path.c_str());
    }
    if (saved != 0) {
        return std::generic_category().message(saved);
    }
    return kind == QLockFile::PermissionError ? std::generic_category().message(EACCES)
                                              : std::string("the lock file could not be written");
}

void unlock_if_held(QLockFile* lock)
{
    if (lock && lock->isLocked()) {
        lock->unlock();
    }
}

} // namespace

// --- Lease -------------------------------------------------------------------

AnalysisRuntimeLock::Lease::Lease(std::unique_ptr<QLockFile> lock, fs::path metadata_path, Metadata metadata)
    : lock_(std::move(lock)), metadata_path_(std::move(metadata_path)), metadata_(std::move(metadata)), active_(true)
{
}

AnalysisRuntimeLock::Lease::~Lease()
{
    release();
}

AnalysisRuntimeLock::Lease::Lease(Lease&& other) noexcept
    : lock_(std::move(other.lock_)),
      metadata_path_(std::move(other.metadata_path_)),
      metadata_(std::move(other.metadata_)),
      active_(other.active_)
{
    other.active_ = false;
}

AnalysisRuntimeLock::Lease& AnalysisRuntimeLock::Lease::operator=(Lease&& other) noexcept
{
    if (this == &other) {
        return *this;
    }
    release();
    lock_ = std::move(other.lock_);
    metadata_path_ = std::move(other.metadata_path_);
    metadata_ = std::move(other.metadata_);
    active_ = other.active_;
    other.active_ = false;
    return *this;
}

void AnalysisRuntimeLock::Lease::release()
{
    if (!active_) {
        return;
    }
    std::error_code ec;
    fs::remove(metadata_path_, ec);
    unlock_if_held(lock_.get());
    active_ = false;
}

// --- AnalysisRuntimeLock -----------------------------------------------------------

AnalysisRuntimeLock::AnalysisRuntimeLock(fs::path runtime_dir)
    : runtime_dir_(std::move(runtime_dir)),
      lock_path_(runtime_dir_ / kLockFileName),
      metadata_path_(runtime_dir_ / kMetadataFileName)
{
}

std::optional<AnalysisRuntimeLock::Lease> AnalysisRuntimeLock::try_acquire(Metadata metadata, std::string* error,
                                                                            Failure* failure) const
{
    const auto not_created = [&](std::string text) {
        if (error) *error = std::move(text);
        if (failure) *failure = Failure::NotCreated;
        return std::nullopt;
    };
    std::error_code ec;
    fs::create_directories(runtime_dir_, ec);
    if (ec) {
        return not_created("Could not create the analysis runtime folder '" + Utils::path_to_utf8(runtime_dir_)
                           + "': " + ec.message());
    }

    auto lock = make_lock_file(lock_path_);
    bool locked = lock->tryLock(0);
    if (!locked && lock->error() == QLockFile::LockFailedError
        && remove_dead_owner(*lock, lock_path_, metadata_path_)) {
        lock = make_lock_file(lock_path_);
    }
    if (!locked) {
        locked = lock->tryLock(0);
    }
    if (!locked && lock->error() != QLockFile::LockFailedError) {
        return not_created("Could not create the analysis lock '" + Utils::path_to_utf8(lock_path_)
                           + "': " + lock_creation_reason(runtime_dir_, lock->error()));
    }
    if (!locked) {
        if (failure) *failure = Failure::Held;
        if (error) {
            const auto holder = read_holder(*lock);
            *error = holder ? QStringLiteral("Analysis is already running (pid %1, host %2).")
                                  .arg(holder->pid)
                                  .arg(holder->host)
                                  .toStdString()
                            : std::string("Analysis is already running.");
        }
        return std::nullopt;
    }

    if (metadata.pid < 1) {
        metadata.pid = QCoreApplication::applicationPid();
    }
    if (metadata.started_at_utc.empty()) {
        metadata.started_at_utc = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
    }
    if (const auto reason = write_metadata(metadata_path_, metadata)) {
        lock->unlock();
        return not_created("Could not write analysis runtime metadata: '" + Utils::path_to_utf8(metadata_path_)
                           + "': " + *reason);
    }
    return Lease(std::move(lock), metadata_path_, std::move(metadata));
}

bool AnalysisRuntimeLock::is_locked(Metadata* metadata_out) const
{
    std::error_code ec;
    if (!fs::is_directory(runtime_dir_, ec)) {
        return false;
    }
    if (!path_exists(lock_path_)) {
        return false;
    }
    auto lock = make_lock_file(lock_path_);
    if (remove_dead_owner(*lock, lock_path_, metadata_path_)) {
        return false;
    }
    // Held, or a holder that is still writing its lock file: both count as
    // held. A lock file that vanished since the first look is free.
    const auto holder = read_holder(*lock);
    if (!holder && !path_exists(lock_path_)) {
        return false;
    }
    if (metadata_out) {
        if (auto metadata = read_metadata()) {
            *metadata_out = std::move(*metadata);
        } else if (holder) {
            metadata_out->pid = holder->pid;
            metadata_out->owner = Owner::Unknown;
            metadata_out->description = holder->application.toStdString();
        }
    }
    return true;
}

std::optional<AnalysisRuntimeLock::Metadata> AnalysisRuntimeLock::read_metadata() const
{
    QFile file(qpath(metadata_path_));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    Metadata metadata;
    metadata.owner = owner_from_string(object.value(QStringLiteral("owner")).toString().toStdString());
    const QJsonValue pid = object.value(QStringLiteral("pid"));
    if (pid.isDouble()) {
        const double number = pid.toDouble();
        const bool representable = number > -9.2e18 && number < 9.2e18;
        metadata.pid = representable ? static_cast<std::int64_t>(number) : 0;
    } else {
        bool ok = false;
        const qint64 parsed = pid.toString().toLongLong(&ok, 10);
        metadata.pid = ok ? parsed : 0;
    }
    metadata.job_id = object.value(QStringLiteral("jobId")).toString().toStdString();
    metadata.started_at_utc = object.value(QStringLiteral("startedAtUtc")).toString().toStdString();
    metadata.description = object.value(QStringLiteral("description")).toString().toStdString();
    return metadata;
}

std::string AnalysisRuntimeLock::owner_to_string(Owner owner)
{
    switch (owner) {
    case Owner::Gui:
        return "gui";
    case Owner::ExplorerWorker:
        return "explorerWorker";
    case Owner::Headless:
        return "headless";
    case Owner::Unknown:
        break;
    }
    return "unknown";
}

AnalysisRuntimeLock::Owner AnalysisRuntimeLock::owner_from_string(const std::string& text)
{
    if (text == "gui") return Owner::Gui;
    if (text == "explorerWorker") return Owner::ExplorerWorker;
    if (text == "headless") return Owner::Headless;
    return Owner::Unknown;
}
