#pragma once

#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

// One windowed instance per user and instance id. The first instance holds a
// lock file and listens on a local socket; a later one fails to take the lock,
// leaves its request in the activation file, wakes the first through the
// socket and exits.
class SingleInstanceCoordinator {
public:
    explicit SingleInstanceCoordinator(const QString& instance_id);
    ~SingleInstanceCoordinator();
    SingleInstanceCoordinator(const SingleInstanceCoordinator&) = delete;
    SingleInstanceCoordinator& operator=(const SingleInstanceCoordinator&) = delete;

    void set_activation_message(const QString& message);
    void set_activation_callback(std::function<void(QString)> callback);
    void set_activation_callback(std::function<void()> callback);

    // True when this instance is (or acts as) the primary one.
    bool acquire_primary_instance();
    bool is_primary_instance() const { return primary_; }

    QString socket_path() const { return socket_path_; }
    QString lock_file_path() const { return lock_file_path_; }
    QString activation_file_path() const { return activation_file_path_; }

    static QString build_server_name(const QString& instance_id);
    static QString build_lock_file_path(const QString& instance_id);
    static QString build_socket_path(const QString& instance_id);

private:
    bool start_listener();
    bool notify_primary() const;
    void handle_activation_requests();

    QString instance_id_;
    QString socket_path_;
    QString lock_file_path_;
    QString activation_file_path_;
    std::unique_ptr<QLockFile> lock_file_;
    std::unique_ptr<QLocalServer> server_;
    std::function<void(QString)> callback_;
    QString activation_message_;
    bool primary_ = false;
};
