#include "headless/HeadlessStopFileCheck.hpp"

#include "headless/HeadlessStopSignals.hpp"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

fs::path HeadlessStopFileCheck::stop_file_for(const fs::path& status_file)
{
    fs::path stop_file = status_file;
    stop_file += ".stop";
    return stop_file;
}

HeadlessStopFileCheck::HeadlessStopFileCheck(const std::optional<fs::path>& status_file)
{
    if (!status_file || status_file->empty()) {
        return;
    }
    stop_file_ = stop_file_for(*status_file);
    stop_name_ = stop_file_->filename().native();
    fs::path folder = stop_file_->parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    watch_fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch_fd_ < 0) {
        return;
    }
    // Every way a name appears in a folder (created, linked, moved in), and
    // the end of the watch when the folder itself goes.
    if (::inotify_add_watch(watch_fd_, folder.c_str(),
                            IN_CREATE | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR) < 0) {
        ::close(watch_fd_);
        watch_fd_ = -1;
        return;
    }
    // Watched from here on; one made before is looked for now.
    look_every_time_ = false;
    requested_ = stop_file_exists();
}

HeadlessStopFileCheck::~HeadlessStopFileCheck()
{
    if (watch_fd_ >= 0) {
        ::close(watch_fd_);
    }
}

bool HeadlessStopFileCheck::stop_file_exists() const
{
    std::error_code error;
    return fs::exists(*stop_file_, error);
}

bool HeadlessStopFileCheck::drain_watch(bool& named)
{
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t size = ::read(watch_fd_, buffer, sizeof buffer);
        if (size < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno == EAGAIN || errno == EWOULDBLOCK;
        }
        if (size == 0) {
            return false;
        }
        for (ssize_t at = 0; at < size;) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof event);
            const char* name = buffer + at + sizeof event;
            if (event.mask & (IN_Q_OVERFLOW | IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) {
                return false;
            }
            if (event.len > 0 && stop_name_ == name) {
                named = true;
            }
            at += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
}

bool HeadlessStopFileCheck::requested()
{
    if (HeadlessStopSignals::received()) {
        return true;
    }
    const std::lock_guard lock(mutex_);
    if (requested_ || !stop_file_) {
        return requested_;
    }
    if (!look_every_time_) {
        bool named = false;
        if (!drain_watch(named)) {
            look_every_time_ = true;
        } else if (!named) {
            return false;
        } else if (!stop_file_exists()) {
            // The name is there but is no stop file (yet): a link whose
            // target may appear elsewhere, unseen by the watch.
            look_every_time_ = true;
            return false;
        } else {
            requested_ = true;
            return true;
        }
    }
    requested_ = stop_file_exists();
    return requested_;
}
