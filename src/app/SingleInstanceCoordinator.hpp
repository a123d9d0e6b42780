#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

// One windowed instance per user and instance id. The first instance holds a
// lock file and listens on a local socket; a later one fails to take the lock,
// leaves its request in a file of its own beside the activation file (so two
// starts close together never overwrite each other's), wakes the first
// through the socket and exits.
//
// Given a profile folder (the configuration folder), the first instance also
// holds a lock there and leaves a note of its socket and activation file
// beside it: a later start on the same profile whose runtime folder differs
// (another XDG_RUNTIME_DIR) is kept out as well and still reaches the first.
class SingleInstanceCoordinator {
public:
    explicit SingleInstanceCoordinator(const QString& instance_id, const QString& profile_folder = QString());
    ~SingleInstanceCoordinator();
    SingleInstanceCoordinator(const SingleInstanceCoordinator&) = delete;
    SingleInstanceCoordinator& operator=(const SingleInstanceCoordinator&) = delete;

    void set_activation_message(const QString& message);
    void set_activation_callback(std::function<void(QString)> callback);
    void set_activation_callback(std::function<void()> callback);

    // True when this instance is (or acts as) the primary one.
    bool acquire_primary_instance();
    bool is_primary_instance() const { return primary_; }
    // After acquire_primary_instance gave false: why the lock could not even
    // be created (its path and the reason), so that no other instance is
    // known to run; empty when another instance holds it.
    QString failure() const { return failure_; }

    QString socket_path() const { return socket_path_; }
    QString lock_file_path() const { return lock_file_path_; }
    QString activation_file_path() const { return activation_file_path_; }
    // Empty without a profile folder.
    QString profile_lock_path() const { return profile_lock_path_; }
    QString primary_note_path() const { return primary_note_path_; }

    static QString build_server_name(const QString& instance_id);
    static QString build_lock_file_path(const QString& instance_id);
    static QString build_socket_path(const QString& instance_id);

private:
    bool start_listener();
    // False when another instance holds the profile; true when this one
    // holds it or there is no profile lock to hold.
    bool lock_profile();
    void write_primary_note() const;
    bool notify_primary(const QString& socket_path, const QString& activation_file_path) const;
    bool notify_primary_of_profile() const;
    void handle_activation_requests();
    // At most that many requests later starts left, each in its own file,
    // oldest first; their files go.
    QStringList take_activation_requests(int most) const;

    QString instance_id_;
    QString socket_path_;
    QString lock_file_path_;
    QString activation_file_path_;
    QString profile_lock_path_;
    QString primary_note_path_;
    std::unique_ptr<QLockFile> lock_file_;
    std::unique_ptr<QLockFile> profile_lock_;
    std::unique_ptr<QLocalServer> server_;
    std::function<void(QString)> callback_;
    QString activation_message_;
    QString failure_;
    bool primary_ = false;
};
