#include "app/SingleInstanceCoordinator.hpp"

#include "config/Utils.hpp"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringList>
#include <QtGlobal>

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
    QFile note(primary_note_path_);
    if (!note.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return;
    }
    note.write((socket_path_ + QLatin1Char('\n') + activation_file_path_ + QLatin1Char('\n')).toUtf8());
    note.close();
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
    if (!activation_message_.isEmpty()) {
        QFile file(activation_file_path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(activation_message_.toUtf8());
            file.close();
        }
    }
    QLocalSocket socket;
    socket.connectToServer(socket_path, QIODevice::ReadWrite);
    if (!socket.waitForConnected(300)) {
        if (!activation_message_.isEmpty()) {
            QFile::remove(activation_file_path);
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
    bool any = false;
    while (QLocalSocket* connection = server_->nextPendingConnection()) {
        any = true;
        connection->disconnectFromServer();
        connection->deleteLater();
    }
    if (!any || !callback_) {
        return;
    }
    QString message;
    QFile file(activation_file_path_);
    if (file.open(QIODevice::ReadOnly)) {
        message = QString::fromUtf8(file.readAll());
        file.close();
        file.remove();
    }
    callback_(message);
}
