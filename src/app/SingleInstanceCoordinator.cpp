#include "app/SingleInstanceCoordinator.hpp"

#include "config/AtomicFileWriter.hpp"
#include "config/Utils.hpp"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kDefaultInstanceId = "dev.quennet.Tessary";
// sockaddr_un holds 104 bytes with the terminating null on the most limited
// platform; longer paths move to /tmp.
constexpr int kMaxSocketPathBytes = 103;

QString normalized_id(const QString& id)
{
    const QString trimmed = id.trimmed();
    return trimmed.isEmpty() ? QString::fromLatin1(kDefaultInstanceId) : trimmed;
}

QString short_digest(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

QString runtime_folder()
{
    QString folder;
    if (const auto configured = Utils::getenv_utf8("TESSARY_SINGLE_INSTANCE_RUNTIME_DIR");
        configured && !configured->empty()) {
        folder = QString::fromLocal8Bit(configured->c_str());
        QDir().mkpath(folder);
        return QFileInfo(folder).absoluteFilePath();
    }
    // XDG_RUNTIME_DIR, or Qt's private per-user 0700 fallback folder.
    folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    }
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    return folder;
}

// Why nothing can be created in the folder, as the system says it.
QString why_not_writable(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    struct stat status {};
    if (::stat(path.constData(), &status) != 0) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    if (!S_ISDIR(status.st_mode)) {
        return QString::fromLocal8Bit(std::strerror(ENOTDIR));
    }
    if (::access(path.constData(), W_OK | X_OK) != 0) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    return QStringLiteral("the lock file could not be written");
}

// A file the program replaces whole (AtomicFileWriter), never one that a
// reader could find half written. Not kept across a power cut: it only
// matters while the instance that wrote it runs.
bool write_whole(const QString& path, const QByteArray& bytes)
{
    AtomicFileWriter::Options options;
    options.owner_only = true;
    options.durable = false;
    std::string error;
    if (AtomicFileWriter::write(Utils::utf8_to_path(QFile::encodeName(path).toStdString()), bytes, options,
                                &error)) {
        return true;
    }
    qWarning("%s", qUtf8Printable(QStringLiteral("Could not write %1: %2")
                                      .arg(path, QString::fromLocal8Bit(error.c_str()))));
    return false;
}

} // namespace

QString SingleInstanceCoordinator::build_server_name(const QString& instance_id)
{
    return QStringLiteral("dev.quennet.Tessary.instance.%1").arg(short_digest(normalized_id(instance_id)));
}

namespace {

QString lock_file_path_in(const QString& folder, const QString& instance_id)
{
    QDir().mkpath(folder);
    return QDir(folder).filePath(SingleInstanceCoordinator::build_server_name(instance_id) + QStringLiteral(".lock"));
}

QString socket_path_in(const QString& folder, const QString& instance_id)
{
    const QString absolute = QFileInfo(folder).absoluteFilePath();
    const QString hash
        = short_digest(absolute + QLatin1Char('/') + SingleInstanceCoordinator::build_server_name(instance_id));
    const QString path = QDir(folder).filePath(QStringLiteral("tsry-%1.sock").arg(hash));
    if (path.normalized(QString::NormalizationForm_D).toUtf8().size() > kMaxSocketPathBytes) {
        return QDir(QStringLiteral("/tmp")).filePath(
            QStringLiteral("tsry-%1-%2.sock").arg(QString::number(::geteuid()), hash));
    }
    return path;
}

} // namespace

QString SingleInstanceCoordinator::build_lock_file_path(const QString& instance_id)
{
    return lock_file_path_in(runtime_folder(), instance_id);
}

QString SingleInstanceCoordinator::build_socket_path(const QString& instance_id)
{
    return socket_path_in(runtime_folder(), instance_id);
}

SingleInstanceCoordinator::SingleInstanceCoordinator(const QString& instance_id, const QString& profile_folder)
    : instance_id_(normalized_id(instance_id))
{
    const QString folder = runtime_folder();
    socket_path_ = socket_path_in(folder, instance_id_);
    lock_file_path_ = lock_file_path_in(folder, instance_id_);
    activation_file_path_ = lock_file_path_ + QStringLiteral(".activation");
    lock_file_ = std::make_unique<QLockFile>(lock_file_path_);
    if (!profile_folder.isEmpty()) {
        profile_lock_path_ = QDir(profile_folder).filePath(build_server_name(instance_id_) + QStringLiteral(".lock"));
        primary_note_path_ = profile_lock_path_ + QStringLiteral(".primary");
        profile_lock_ = std::make_unique<QLockFile>(profile_lock_path_);
    }
}

SingleInstanceCoordinator::~SingleInstanceCoordinator()
{
    if (server_) {
        server_->close();
        server_.reset();
        QFile::remove(socket_path_);
    }
    if (profile_lock_ && profile_lock_->isLocked()) {
        QFile::remove(primary_note_path_);
        profile_lock_->unlock();
    }
    if (lock_file_->isLocked()) {
        lock_file_->unlock();
    }
}

void SingleInstanceCoordinator::set_activation_message(const QString& message)
{
    activation_message_ = message;
}

void SingleInstanceCoordinator::set_activation_callback(std::function<void(QString)> callback)
{
    callback_ = std::move(callback);
}

void SingleInstanceCoordinator::set_activation_callback(std::function<void()> callback)
{
    if (!callback) {
        callback_ = {};
        return;
    }
    callback_ = [callback = std::move(callback)](const QString&) { callback(); };
}

bool SingleInstanceCoordinator::acquire_primary_instance()
{
    bool delivered = false;
    if (lock_file_->tryLock(0)) {
        if (lock_profile()) {
            primary_ = true;
            if (!start_listener()) {
                qWarning("Single-instance listener could not be started; continuing with lock-only protection.");
            }
            write_primary_note();
            return true;
        }
        // Another instance runs on this profile from another runtime folder.
        lock_file_->unlock();
        primary_ = false;
        delivered = notify_primary_of_profile();
    } else if (lock_file_->error() != QLockFile::LockFailedError) {
        // Not another instance: the lock cannot be made at all (a read-only
        // or missing runtime folder). The start says so instead.
        primary_ = false;
        failure_ = QStringLiteral("Could not create the single-instance lock '%1': %2")
                       .arg(lock_file_path_, why_not_writable(QFileInfo(lock_file_path_).absolutePath()));
        qWarning("%s", qUtf8Printable(failure_));
        return false;
    } else {
        primary_ = false;
        delivered = notify_primary(socket_path_, activation_file_path_);
    }
    if (!delivered) {
        qWarning("Another Tessary instance appears to be running, but the activation request could not be delivered.");
    }
    return false;
}

bool SingleInstanceCoordinator::lock_profile()
{
    if (!profile_lock_) {
        return true;
    }
    if (profile_lock_->tryLock(0)) {
        return true;
    }
    if (profile_lock_->error() == QLockFile::LockFailedError) {
        return false;
    }
    // A profile folder that takes no lock file (read-only, full) cannot be
    // guarded; the runtime lock still keeps out starts that share it.
    qWarning("%s", qUtf8Printable(QStringLiteral("Single-instance lock %1 could not be created; continuing with the "
                                                 "runtime folder's lock only.")
                                      .arg(profile_lock_path_)));
    profile_lock_.reset();
    return true;
}

// Where a start on the same profile finds this instance: the socket path
// and the activation file, one per line.
void SingleInstanceCoordinator::write_primary_note() const
{
    if (!profile_lock_) {
        return;
    }
    // A later start reads it at any moment: it finds the old note or the
    // new one, never an empty or half-written one.
    write_whole(primary_note_path_, (socket_path_ + QLatin1Char('\n') + activation_file_path_ + QLatin1Char('\n')).toUtf8());
}

bool SingleInstanceCoordinator::notify_primary_of_profile() const
{
    QFile note(primary_note_path_);
    if (!note.open(QIODevice::ReadOnly)) {
        return false;
    }
    // Two short lines; anything longer is not a note of ours.
    const QStringList lines = QString::fromUtf8(note.read(64 * 1024)).split(QLatin1Char('\n'));
    if (lines.size() < 2 || lines.at(0).isEmpty() || lines.at(1).isEmpty()) {
        return false;
    }
    return notify_primary(lines.at(0), lines.at(1));
}

bool SingleInstanceCoordinator::start_listener()
{
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(),
                     [this] { handle_activation_requests(); });
    bool listening = server_->listen(socket_path_);
    if (!listening && server_->serverError() == QAbstractSocket::AddressInUseError) {
        // A socket file left behind by an instance that died.
        QLocalServer::removeServer(socket_path_);
        QFile::remove(socket_path_);
        listening = server_->listen(socket_path_);
    }
    if (!listening) {
        qWarning("%s", qUtf8Printable(QStringLiteral("Failed to listen for single-instance activation on %1 : %2")
                                          .arg(socket_path_, server_->errorString())));
        server_.reset();
        return false;
    }
    return true;
}

bool SingleInstanceCoordinator::notify_primary(const QString& socket_path, const QString& activation_file_path) const
{
    // Each start leaves its request in a file of its own, written whole
    // before the first is woken: two starts close together each get theirs
    // through.
    QString request_file;
    if (!activation_message_.isEmpty()) {
        // Named by the time in nanoseconds, so that the names sort in the
        // order the starts wrote them.
        struct timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        const qint64 nanoseconds = static_cast<qint64>(now.tv_sec) * 1000000000 + now.tv_nsec;
        request_file = QStringLiteral("%1.%2-%3-%4")
                           .arg(activation_file_path)
                           .arg(nanoseconds, 19, 10, QLatin1Char('0'))
                           .arg(::getpid())
                           .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
        if (!write_whole(request_file, activation_message_.toUtf8())) {
            request_file.clear();
        }
    }
    QLocalSocket socket;
    socket.connectToServer(socket_path, QIODevice::ReadWrite);
    if (!socket.waitForConnected(300)) {
        if (!request_file.isEmpty()) {
            QFile::remove(request_file);
        }
        return false;
    }
    socket.flush();
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(100);
    }
    return true;
}

void SingleInstanceCoordinator::handle_activation_requests()
{
    if (!server_) {
        return;
    }
    int starts = 0;
    while (QLocalSocket* connection = server_->nextPendingConnection()) {
        ++starts;
        connection->disconnectFromServer();
        connection->deleteLater();
    }
    if (starts == 0 || !callback_) {
        return;
    }
    // One activation per later start, each with the oldest request waiting
    // (a start without one only brings the window to the front).
    QStringList messages = take_activation_requests(starts);
    while (messages.size() < starts) {
        messages << QString();
    }
    for (const QString& message : messages) {
        callback_(message);
    }
}

QStringList SingleInstanceCoordinator::take_activation_requests(int most) const
{
    const QFileInfo activation(activation_file_path_);
    QDir folder = activation.absoluteDir();
    // Files of later starts are named after the activation file, a dot and
    // the time they were written; the writer's hidden temporary files are
    // not among them.
    QStringList names =
        folder.entryList({activation.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::NoDotAndDotDot);
    names.sort();
    // A start of an earlier version writes the activation file itself.
    if (activation.exists()) {
        names.prepend(activation.fileName());
    }
    QStringList messages;
    for (const QString& name : names) {
        if (messages.size() >= most) {
            break;
        }
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        // A request is one short word; anything longer is not one of ours.
        const QByteArray bytes = file.read(64 * 1024);
        file.close();
        file.remove();
        messages << QString::fromUtf8(bytes);
    }
    return messages;
}
