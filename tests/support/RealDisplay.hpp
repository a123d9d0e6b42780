#pragma once

#include "AccessibleTree.hpp"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace tessary::test {

// A real X display for faults that only show with a window manager and real
// input: an Xvfb server on a free display number, openbox on it, a session
// bus of its own whose accessibility bus tells where the programs' buttons
// are, and xdotool to drive the programs shown there; pictures come from
// import. Everything it starts it stops again by process id when it ends
// (the accessibility bus ends with the session bus).
class RealDisplay {
public:
    struct Geometry {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int right() const { return x + width; }
        int bottom() const { return y + height; }
    };

    // accessible false: no session bus and Qt's accessibility off, as for a
    // measurement that must not pay for them (widgets() then finds nothing).
    explicit RealDisplay(int width = 1280, int height = 900, bool accessible = true);
    ~RealDisplay();
    RealDisplay(const RealDisplay&) = delete;
    RealDisplay& operator=(const RealDisplay&) = delete;

    // The programs a real display needs, or the names of those missing.
    static std::optional<std::string> missing_tools();

    // False, with the reason in error(), when the display or its window
    // manager did not come up.
    bool ready() const { return ready_; }
    const std::string& error() const { return error_; }
    QString display_name() const { return QStringLiteral(":%1").arg(number_); }

    // This process's environment with the display, the xcb platform, the
    // session bus and Qt's accessibility set.
    QProcessEnvironment environment() const;
    // Starts a program on the display (its output merged into one channel).
    void start(QProcess& process, const QString& program, const QStringList& arguments) const;

    // The first visible window whose title matches the pattern, within the time.
    std::optional<unsigned long> wait_for_window(const QString& title_pattern,
                                                 std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;
    // Until no visible window's title matches the pattern.
    bool wait_for_no_window(const QString& title_pattern,
                            std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    std::optional<unsigned long> active_window() const;
    QString window_title(unsigned long window) const;
    // The window's inside (without the frame) in screen coordinates.
    std::optional<Geometry> geometry(unsigned long window) const;
    bool activate(unsigned long window) const;
    // Moves the window's inside to x, y and waits for the move.
    bool move_window(unsigned long window, int x, int y) const;
    // Returns once the window manager has handled every input sent before
    // (a key it turns into a close request, say): it moves the window by a
    // pixel, which the manager does in turn after the rest, and waits for
    // the move. The window's program need not answer meanwhile.
    bool window_manager_caught_up(unsigned long window) const;

    // A left click as a hand makes it: move, press, a short hold, release.
    void click(int x, int y) const;
    // Clicks the close button of the window's title bar (the window
    // manager's frame, its last button); false when the frame was not found.
    bool click_close_button(unsigned long window) const;
    // Waits until a window whose title starts with window_title shows the
    // push button of that name taking input, and clicks its middle.
    bool click_button(const QString& window_title, const QString& name,
                      std::chrono::milliseconds timeout = std::chrono::seconds(60));
    // The widgets of the programs started on this display.
    AccessibleTree& widgets() { return *widgets_; }
    void move_pointer(int x, int y) const;
    // Keys in xdotool's names ("Return", "ctrl+q", "alt+e").
    void key(const QString& keys) const;
    // The whole screen as a PNG.
    bool capture(const std::filesystem::path& png) const;

    // What a screen reader brings to the display: a session bus with the
    // accessibility bus on it and a client listening to focus, state and name events, as a
    // screen reader does. Programs started afterwards talk to it (Qt then
    // hands every key to the listeners before it delivers it). False, with
    // the reason in error(), when it did not come up.
    bool start_screen_reader();
    // What the listening client has heard so far: a line "CHECKED <0|1>
    // <role>" for each tick set or cleared, "FOCUS <role>: <name>" for
    // each control or item that took the focus, and "ALERT <name>" for each
    // alert shown.
    QString screen_reader_heard();

    // Runs a command on the display; its output, or nothing when it failed.
    std::optional<QString> run(const QString& program, const QStringList& arguments,
                               std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

private:
    // The ids of the shown windows whose title matches; nothing when the
    // search itself failed.
    std::optional<QStringList> shown_windows(const QString& title_pattern) const;
    bool start_server(int width, int height);
    bool start_window_manager();
    bool start_session_bus();
    void stop(std::unique_ptr<QProcess>& process);

    int number_ = -1;
    bool ready_ = false;
    std::string error_;
    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> window_manager_;
    // The session bus's runtime folder: the accessibility bus's socket lies
    // there, apart from every other display's.
    QTemporaryDir runtime_dir_;
    std::unique_ptr<QProcess> session_bus_;
    QString session_bus_address_;
    std::unique_ptr<AccessibleTree> widgets_;
    std::unique_ptr<QProcess> accessibility_bus_;
    std::unique_ptr<QProcess> screen_reader_;
    QString heard_;
};

} // namespace tessary::test
