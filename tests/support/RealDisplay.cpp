/*
 * Runs a private X display for tests: Xvfb, openbox and, when asked, a D-Bus session bus and a
 * Python client that listens to accessibility events. The order of starting matters, since
 * environment() hands later programs the display name and, once known, the bus address. Tests then
 * act on windows from outside through xdotool, xprop, xwininfo and import, mostly by way of run(),
 * which turns a failed program into an empty result. Waiting for a state goes through poll() with
 * a deadline, and a stage that fails to start leaves its reason in error_.
 */
#include "RealDisplay.hpp"

#include "config/Utils.hpp"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <chrono>
#include <thread>

namespace tessary::test {

namespace {

using namespace std::chrono_literals;

// Tries the check at once and then after each step until it holds or time is up. The deadline is
// looked at only after a failed check, so even a zero timeout gives one try, and a slow check can
// run past the deadline.
template <typename Check>
bool poll(Check check, std::chrono::milliseconds timeout, std::chrono::milliseconds step = 50ms)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        if (check()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(step);
    }
}

// Reads the first "name: number" in the text, so "Width: 640" gives 640 for "Width". The match is
// case-sensitive, which keeps xwininfo's "Border width" from being taken for "Width". A missing
// name gives -1, which a caller cannot tell from a real -1.
int number_from(const QString& text, const QString& name)
{
    const QRegularExpression pattern(QRegularExpression::escape(name) + QStringLiteral(":\\s*(-?\\d+)"));
    const auto match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

// Gives the absent programs as one text such as "openbox, import", or nullopt when all are found
// on the PATH.
std::optional<std::string> RealDisplay::missing_tools()
{
    std::string missing;
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "import", "dbus-daemon"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            if (!missing.empty()) missing += ", ";
            missing += tool;
        }
    }
    if (missing.empty()) return std::nullopt;
    return missing;
}

RealDisplay::RealDisplay(int width, int height, bool accessible)
{
    if (const auto missing = missing_tools()) {
        error_ = "missing programs: " + *missing;
        return;
    }
    // The chain stops at the first stage that fails, so error_ keeps that stage's reason. The
    // session bus comes before the window manager, which thereby gets the bus address in its
    // environment.
    ready_ = start_server(width, height) && (!accessible || start_session_bus()) && start_window_manager();
    widgets_ = std::make_unique<AccessibleTree>(session_bus_address_);
}

// Clients end before what they are connected to: the listening client before the accessibility
// bus, both before the session bus, and the X server last.
RealDisplay::~RealDisplay()
{
    widgets_.reset();
    stop(screen_reader_);
    stop(accessibility_bus_);
    stop(window_manager_);
    stop(session_bus_);
    stop(server_);
}

// Asks the process to end, gives it 3 seconds, then kills it and waits up to 3 more. A null
// pointer is fine, and the pointer is null afterwards, so stopping twice does no harm.
void RealDisplay::stop(std::unique_ptr<QProcess>& process)
{
    if (!process) return;
    if (process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
    process.reset();
}

bool RealDisplay::start_server(int width, int height)
{
    // The server takes a free display number itself, under its lock file,
    // and writes it once it accepts clients: tests run side by side never
    // share a display, however their starts interleave.
    auto server = std::make_unique<QProcess>();
    // With "-displayfd 1" the server writes its chosen number to standard output, which is read
    // below. "-noreset" keeps it running when its last client leaves; without it the server would
    // reset between two short xdotool calls.
    server->start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                           QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(width).arg(height),
                                           QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                           QStringLiteral("-noreset")});
    if (!server->waitForStarted(5000)) {
        error_ = "Xvfb did not start";
        return false;
    }
    QByteArray said;
    poll(
        [&] {
            server->waitForReadyRead(100);
            said += server->readAllStandardOutput();
            // The line feed shows that the number is complete; a two-digit number could otherwise
            // be read after its first digit. A server that has ended also stops the wait.
            return said.contains('\n') || server->state() == QProcess::NotRunning;
        },
        20s);
    bool numbered = false;
    const int number = said.trimmed().toInt(&numbered);
    // The result of the wait is not needed: after a timeout without output or an early exit there
    // is no number or no running server, and both end here.
    if (!numbered || server->state() != QProcess::Running) {
        error_ = "Xvfb gave no display number: " + server->readAllStandardError().toStdString();
        stop(server);
        return false;
    }
    number_ = number;
    // The member is set only once the server is usable; until then the local pointer owns the
    // process.
    server_ = std::move(server);
    return true;
}

bool RealDisplay::start_session_bus()
{
    if (!runtime_dir_.isValid()) {
        error_ = "no runtime folder for the session bus";
        return false;
    }
    session_bus_ = std::make_unique<QProcess>();
    QProcessEnvironment bus_environment = environment();
    // environment() adds the runtime folder only once the bus address is known, which is not yet
    // so here; the bus itself therefore gets it by hand.
    bus_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_dir_.path());
    session_bus_->setProcessEnvironment(bus_environment);
    session_bus_->start(QStringLiteral("dbus-daemon"),
                        {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    // The bus's first line is its address, written once it listens.
    const bool listening = poll(
        [&] {
            // This wait of up to 100 ms paces the loop, which is why poll gets a step of 0 ms.
            // canReadLine asks for a whole line, so the address is never cut short.
            session_bus_->waitForReadyRead(100);
            return session_bus_->canReadLine() || session_bus_->state() == QProcess::NotRunning;
        },
        10s, 0ms);
    session_bus_address_ = QString::fromLocal8Bit(session_bus_->readLine()).trimmed();
    // The wait also ends when the process dies, so listening alone proves nothing; the address
    // must be there too.
    if (!listening || session_bus_address_.isEmpty()) {
        error_ = "dbus-daemon did not start";
        return false;
    }
    return true;
}

bool RealDisplay::start_window_manager()
{
    window_manager_ = std::make_unique<QProcess>();
    window_manager_->setProcessEnvironment(environment());
    window_manager_->setProcessChannelMode(QProcess::MergedChannels);
    window_manager_->start(QStringLiteral("openbox"), {});
    if (!window_manager_->waitForStarted(5000)) {
        error_ = "openbox did not start";
        return false;
    }
    // A window manager that has taken the screen names its check window on the root.
    const bool managing = poll(
        [&] {
            // xprop can succeed without the property being set, so the text is searched for the
            // window id. A failed run counts as not yet.
            const auto root = run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
            return root && root->contains(QStringLiteral("window id"));
        },
        10s);
    if (!managing) error_ = "openbox did not take the display";
    return managing;
}

// Returns everything heard since the client was started, not just what is new, after waiting up to
// 100 ms for more. What came in during the start, "LISTENING" included, was read there and is not
// part of it.
QString RealDisplay::screen_reader_heard()
{
    if (!screen_reader_) return {};
    screen_reader_->waitForReadyRead(100);
    heard_ += QString::fromUtf8(screen_reader_->readAll());
    return heard_;
}

// Built afresh on each call, so a program gets the bus settings only if it is started after the
// session bus.
QProcessEnvironment RealDisplay::environment() const
{
    QProcessEnvironment environment;
    {
        // The lock covers just the copying of the process's environment; the changes below are
        // made to the private copy.
        auto lock = Utils::lock_environment();
        environment = QProcessEnvironment::systemEnvironment();
    }
    environment.insert(QStringLiteral("DISPLAY"), display_name());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The address doubles as the sign that a session bus was started; without one, programs keep
    // the bus settings they inherit.
    if (!session_bus_address_.isEmpty()) {
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), session_bus_address_);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_dir_.path());
        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    }
    return environment;
}

bool RealDisplay::start_screen_reader()
{
    const QString launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
    const QString python = QStringLiteral("/usr/bin/python3");
    // Checked up front so that a missing program gives a clear reason. Whether the pyatspi module
    // is there shows only when the script runs, and its import error then lands in error_.
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty() || !QFileInfo::exists(launcher)
        || !QFileInfo::exists(python)) {
        error_ = "the screen reader's side needs dbus-daemon, at-spi2-core and python3-pyatspi";
        return false;
    }
    // A display made accessible has its session bus already.
    if (!session_bus_ && !start_session_bus()) return false;
    accessibility_bus_ = std::make_unique<QProcess>();
    // Needs the session bus address in its environment, as does the client below, so both must
    // come after the session bus.
    accessibility_bus_->setProcessEnvironment(environment());
    accessibility_bus_->setProcessChannelMode(QProcess::MergedChannels);
    accessibility_bus_->start(launcher, {QStringLiteral("--launch-immediately")});
    if (!accessibility_bus_->waitForStarted(5000)) {
        error_ = "the accessibility bus did not start";
        return false;
    }
    screen_reader_ = std::make_unique<QProcess>();
    screen_reader_->setProcessEnvironment(environment());
    screen_reader_->setProcessChannelMode(QProcess::MergedChannels);
    // The script prints a line for each focus change, each change of a checked state and each
    // alert that appears, flushed at once so that a reader on the pipe sees it without delay.
    // "LISTENING" is printed after the listener is registered, so events that follow it are not
    // missed for want of a listener.
    screen_reader_->start(python, {QStringLiteral("-c"),
                                   QStringLiteral("import pyatspi\n"
                                                  "def heard(event):\n"
                                                  "    name = event.source.name\n"
                                                  "    if event.type.startswith('object:state-changed:checked'):\n"
                                                  "        print('CHECKED', event.detail1, event.source.getRoleName(), flush=True)\n"
                                                  "    elif event.type.startswith('focus:'):\n"
                                                  "        print('FOCUS ' + event.source.getRoleName() + ': ' + name, flush=True)\n"
                                                  "    elif (event.type.startswith('object:state-changed:showing') and event.detail1 == 1\n"
                                                  "          and event.source.getRoleName() == 'alert'):\n"
                                                  "        print('ALERT ' + name, flush=True)\n"
                                                  "pyatspi.Registry.registerEventListener(heard,"
                                                  " 'focus:', 'object:state-changed', 'object:property-change',"
                                                  " 'object:active-descendant-changed')\n"
                                                  "print('LISTENING', flush=True)\n"
                                                  "pyatspi.Registry.start()\n")});
    QByteArray said;
    const bool listening = poll(
        [&] {
            screen_reader_->waitForReadyRead(100);
            said += screen_reader_->readAll();
            return said.contains("LISTENING") || screen_reader_->state() == QProcess::NotRunning;
        },
        20s);
    // The wait also succeeds when the script has ended, so the word itself is looked for again.
    // The output includes standard error, so a Python traceback ends up in the message.
    if (!listening || !said.contains("LISTENING")) {
        error_ = "the listening client did not start: " + said.toStdString();
        return false;
    }
    return true;
}

// Starts the program on this display without waiting for it; the process stays the caller's to
// watch and end.
void RealDisplay::start(QProcess& process, const QString& program, const QStringList& arguments) const
{
    process.setProcessEnvironment(environment());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
}

// Gives the standard output only of a program that ended by itself with code 0. A timeout, a
// crash, a failed start or another exit code all give nullopt, while success without output gives
// an empty text.
std::optional<QString> RealDisplay::run(const QString& program, const QStringList& arguments,
                                        std::chrono::milliseconds timeout) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(program, arguments);
    if (!process.waitForFinished(static_cast<int>(timeout.count()))) {
        process.kill();
        process.waitForFinished(1000);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Tells "no such window" from "could not tell": an empty list is a sure answer, nullopt is not.
// run() would not do here, since it turns xdotool's exit code 1 for nothing found into nullopt as
// well.
std::optional<QStringList> RealDisplay::shown_windows(const QString& title_pattern) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                              QStringLiteral("--name"), title_pattern});
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(1000);
        return std::nullopt;
    }
    const QStringList ids =
        QString::fromLocal8Bit(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A search finding nothing ends with 1 and says nothing; a window that
    // went away while the search read it ends the search with an X error,
    // which tells nothing about the windows asked for.
    const bool x_error = process.readAllStandardError().contains("Error");
    if (process.exitStatus() != QProcess::NormalExit || x_error) return std::nullopt;
    // Exit code and output must agree. Ids with code 0 are a result, no ids with code 1 are an
    // empty one, and other mixtures count as unknown.
    if (process.exitCode() == 0 && !ids.isEmpty()) return ids;
    if (process.exitCode() == 1 && ids.isEmpty()) return QStringList();
    return std::nullopt;
}

std::optional<unsigned long> RealDisplay::wait_for_window(const QString& title_pattern,
                                                          std::chrono::milliseconds timeout) const
{
    std::optional<unsigned long> found;
    poll(
        [&] {
            const auto ids = shown_windows(title_pattern);
            // An unknown answer is treated like an empty one and searched again.
            if (!ids || ids->isEmpty()) return false;
            // With several matches the first that xdotool lists is taken.
            found = ids->first().trimmed().toULong();
            return true;
        },
        timeout, 100ms);
    return found;
}

bool RealDisplay::wait_for_no_window(const QString& title_pattern, std::chrono::milliseconds timeout) const
{
    // Twice in a row, so that one search reading the windows while they
    // change does not count.
    int none = 0;
    return poll(
        [&] {
            const auto ids = shown_windows(title_pattern);
            // A found window or an unknown answer sets the count back: empty, unknown, empty,
            // empty ends with the fourth search.
            none = ids && ids->isEmpty() ? none + 1 : 0;
            return none >= 2;
        },
        timeout, 100ms);
}

std::optional<unsigned long> RealDisplay::active_window() const
{
    const auto out = run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
    if (!out) return std::nullopt;
    bool ok = false;
    const unsigned long id = out->trimmed().toULong(&ok);
    // Output that is not a plain decimal number is treated as no active window.
    if (!ok) return std::nullopt;
    return id;
}

// An empty text stands both for an untitled window and for a failed query.
QString RealDisplay::window_title(unsigned long window) const
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), QString::number(window)})
        .value_or(QString())
        .trimmed();
}

std::optional<RealDisplay::Geometry> RealDisplay::geometry(unsigned long window) const
{
    // xwininfo's absolute corner is the inside's, whatever frame the window
    // manager put around it.
    const auto out = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    if (!out) return std::nullopt;
    Geometry g;
    g.x = number_from(*out, QStringLiteral("Absolute upper-left X"));
    g.y = number_from(*out, QStringLiteral("Absolute upper-left Y"));
    g.width = number_from(*out, QStringLiteral("Width"));
    g.height = number_from(*out, QStringLiteral("Height"));
    // The size decides whether the reading is valid, since a missing number is -1. The corner is
    // not judged, as a window partly off the screen has negative coordinates.
    if (g.width <= 0 || g.height <= 0) return std::nullopt;
    return g;
}

// "--sync" makes xdotool wait until the window is active, so true means that the change has
// happened. If it never does, run()'s timeout ends the wait.
bool RealDisplay::activate(unsigned long window) const
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)})
        .has_value();
}

bool RealDisplay::move_window(unsigned long window, int x, int y) const
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), QStringLiteral("--sync"),
                                           QString::number(window), QString::number(x), QString::number(y)})
        .has_value();
}

// Moves the window one pixel to the right and waits for the move to take effect, which shows that
// the window manager has worked through its earlier requests. The pixel matters, because a move to
// the present place leaves "--sync" nothing to wait for. The window is not moved back, so read its
// geometry again afterwards.
bool RealDisplay::window_manager_caught_up(unsigned long window) const
{
    const auto before = geometry(window);
    if (!before) return false;
    return run(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), QStringLiteral("--sync"),
                                           QString::number(window), QString::number(before->x + 1),
                                           QString::number(before->y)})
        .has_value();
}

void RealDisplay::move_pointer(int x, int y) const
{
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
}

// Takes screen coordinates. Press and release are sent apart, with 60 ms after the move and 90 ms
// of holding, so the program sees the pointer arrive first and then a press of real length.
void RealDisplay::click(int x, int y) const
{
    move_pointer(x, y);
    std::this_thread::sleep_for(60ms);
    run(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QStringLiteral("1")});
    std::this_thread::sleep_for(90ms);
    run(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
}

// The accessible tree gives the place and the pointer does the press, so a window lying over the
// button's centre gets the click instead.
bool RealDisplay::click_button(const QString& window_title, const QString& name, std::chrono::milliseconds timeout)
{
    const auto button = widgets_->wait_for(window_title, QStringLiteral("push button"), name, true, timeout);
    if (!button) return false;
    click(button->center_x(), button->center_y());
    return true;
}

bool RealDisplay::click_close_button(unsigned long window) const
{
    const auto inside = geometry(window);
    const auto out = run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window),
                                                   QStringLiteral("_NET_FRAME_EXTENTS")});
    if (!inside || !out) return false;
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const QStringList extents = out->section(QLatin1Char('='), 1).split(QLatin1Char(','));
    // A window without the property gives text with no "=", hence one empty part instead of four.
    if (extents.size() != 4) return false;
    const int right = extents[1].trimmed().toInt();
    const int top = extents[2].trimmed().toInt();
    // Without a title bar there is nothing to click. With extents "1, 1, 20, 5", an inside ending
    // at x 500 and starting at y 60, the click goes to 500 + 1 - 10 = 491 and 60 - 10 = 50, half a
    // title bar in from the frame's right edge.
    if (top <= 0) return false;
    // The title bar's buttons are about as wide as it is high, the close
    // button last at its right end.
    click(inside->right() + right - top / 2, inside->y - top / 2);
    return true;
}

// Takes xdotool's key names, such as "ctrl+a". "--clearmodifiers" lifts modifier keys held at that
// moment, which would otherwise change the keystroke.
void RealDisplay::key(const QString& keys) const
{
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys});
}

bool RealDisplay::capture(const std::filesystem::path& png) const
{
    // A folder that cannot be made is not reported here; import then cannot write the picture and
    // the result is false.
    std::error_code ignored;
    std::filesystem::create_directories(png.parent_path(), ignored);
    // Takes the whole screen, window frames included, and allows 30 seconds for it.
    return run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                          QString::fromStdString(Utils::path_to_utf8(png))},
               30s)
        .has_value();
}

} // namespace tessary::test
