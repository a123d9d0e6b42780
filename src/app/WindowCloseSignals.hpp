#pragma once

#include <QObject>
#include <QPointer>

#include <csignal>
#include <functional>
#include <memory>

class QSocketNotifier;
class QWidget;

// Turns SIGTERM, SIGINT and SIGHUP into a close of the window while an
// object lives: instead of ending the process (changed settings lost, a
// batch cut off in the middle of a move), the handler only writes the signal
// into a pipe of its own, and the event loop reads it there and closes the
// window the way its close button does. The previous handlers are put back
// on destruction.
//
// One object at a time, made and destroyed on the GUI thread.
class WindowCloseSignals : public QObject {
public:
    // close_window runs on the GUI thread once per signal that arrives; it
    // may be asked again while an earlier close is still under way.
    explicit WindowCloseSignals(std::function<void()> close_window);
    ~WindowCloseSignals() override;
    WindowCloseSignals(const WindowCloseSignals&) = delete;
    WindowCloseSignals& operator=(const WindowCloseSignals&) = delete;

    // The window's own close, asked for by a signal: the dialogs open over it
    // close first (each as its close button would, which may take a while,
    // as a batch ends after its row), then the window itself; once it has
    // closed, the program ends.
    static void close_window(QPointer<QWidget> window);

private:
    void read_signals();
    static void close_window_after(QPointer<QWidget> window, int attempts);

    static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
    std::function<void()> close_window_;
    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
    struct sigaction previous_[3]{};
};
