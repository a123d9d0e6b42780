#include "app/WindowCloseSignals.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The write end of the pipe of the object that lives; a handler may touch
// nothing but a lock-free atomic and write(2).
std::atomic<int> g_write_end{-1};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void write_close_signal(int signal_number)
{
    const int saved = errno;
    const int fd = g_write_end.load(std::memory_order_relaxed);
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(signal_number);
        // A full pipe already holds a request: nothing is lost.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = saved;
}

// How often a close that is still under way is looked at again, and how
// many times a modal dialog is asked before the window closes regardless.
constexpr int kCloseRetryMs = 100;
constexpr int kModalAttempts = 50;

} // namespace

WindowCloseSignals::WindowCloseSignals(std::function<void()> close_window) : close_window_(std::move(close_window))
{
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("The window cannot take termination signals as a close request: no pipe.");
        pipe_[0] = pipe_[1] = -1;
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { read_signals(); });
    g_write_end.store(pipe_[1]);
    struct sigaction action{};
    action.sa_handler = write_close_signal;
    sigemptyset(&action.sa_mask);
    // Restarting keeps every other system call of the program free of EINTR.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        ::sigaction(kSignals[i], &action, &previous_[i]);
    }
}

WindowCloseSignals::~WindowCloseSignals()
{
    if (pipe_[1] < 0) return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        ::sigaction(kSignals[i], &previous_[i], nullptr);
    }
    g_write_end.store(-1);
    notifier_.reset();
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void WindowCloseSignals::read_signals()
{
    unsigned char bytes[64];
    bool any = false;
    while (::read(pipe_[0], bytes, sizeof bytes) > 0) any = true;
    if (any && close_window_) close_window_();
}

void WindowCloseSignals::close_window(QPointer<QWidget> window)
{
    close_window_after(window, 0);
}

void WindowCloseSignals::close_window_after(QPointer<QWidget> window, int attempts)
{
    if (window == nullptr) {
        QApplication::quit();
        return;
    }
    const auto again = [window, attempts] {
        QTimer::singleShot(kCloseRetryMs, window.data(),
                           [window, attempts] { close_window_after(window, attempts + 1); });
    };
    // A modal dialog over the window closes first, as the user would close
    // it; the window cannot close under it. An open question is answered as
    // declined, as when the window ends a run. A dialog that keeps refusing
    // does not keep the program alive: the window's own close then ends
    // what runs.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != window && attempts < kModalAttempts) {
        if (auto* question = qobject_cast<QMessageBox*>(modal)) {
            question->done(QMessageBox::Cancel);
        } else {
            modal->close();
        }
        again();
        return;
    }
    if (window->isVisible() && !window->close()) {
        // The window asked to wait (a batch ends after its row): again soon.
        again();
        return;
    }
    QApplication::quit();
}
