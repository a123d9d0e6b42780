/*
 * Hands the program over to a new process in two halves that meet through one environment
 * variable. In the old process, request() builds a launch plan from the stored arguments and a
 * filtered copy of the environment, starts it detached and then quits. In the new process,
 * wait_for_previous_instance() takes the old process id out of the environment and polls until
 * that process is gone. remember_arguments() has to run before request() for the stored command
 * line to be used; otherwise Qt's argument list takes its place.
 */
#include "ui/widgets/ApplicationRestart.hpp"

#include "config/Logger.hpp"
#include "config/Utils.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QWidget>

#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <thread>

#include <sys/types.h>
#include <unistd.h>

namespace {

// Compared as whole arguments, so a form such as --clear-cache=1 does not match and stays in the
// plan.
constexpr const char* kOneTimeOptions[] = {
    "--show-llm-selection", "--select-llm", "--llm-selection",
    "--show-review-history", "--review-history", "--action-history",
    "--show-cache-maintenance", "--cache-maintenance", "--clear-cache", "--clean-cache",
};

constexpr const char* kBackendVariables[] = {
    "TESSARY_GGML_DIR", "TESSARY_GPU_BACKEND", "TESSARY_CUDA_RUNTIME_DIR", "TESSARY_VULKAN_RUNTIME_DLL",
    "GGML_DISABLE_CUDA", "GGML_METAL_PATH_RESOURCES", "LLAMA_ARG_DEVICE",
};

constexpr auto kParentWaitTimeout = std::chrono::milliseconds(300000);

struct RememberedArguments {
    std::mutex mutex;
    QList<QString> arguments;
    // Tells a stored but empty command line from one that was never stored; only the latter makes
    // request() ask Qt.
    bool remembered = false;
};

// Built on first use, which the language makes thread-safe; the mutex guards the contents from
// then on.
RememberedArguments& remembered()
{
    static RememberedArguments state;
    return state;
}

// Message boxes need a widget application; without one (tests, window-less
// modes) the message goes to standard error.
void show_error(QWidget* parent, const QString& message)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        QMessageBox::critical(parent, QStringLiteral("Tessary"), message);
    } else {
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    }
}

} // namespace

void ApplicationRestart::remember_arguments(int argc, char* const* argv)
{
    auto& state = remembered();
    std::lock_guard lock(state.mutex);
    state.arguments.clear();
    // Starts at 1 because the plan holds the program's path separately.
    for (int i = 1; i < argc; ++i) {
        state.arguments.push_back(QString::fromUtf8(argv[i]));
    }
    state.remembered = true;
}

// Works on its parameters alone and changes nothing in the running process. Given --verbose
// --clear-cache and parent id 4242, the plan keeps only --verbose and carries 4242 in the parent
// variable.
ApplicationRestart::LaunchPlan ApplicationRestart::make_plan(const QString& program, const QList<QString>& arguments,
                                                             const QProcessEnvironment& environment,
                                                             long long parent_pid)
{
    LaunchPlan plan;
    plan.program = program;
    for (const auto& argument : arguments) {
        bool one_time = false;
        for (const char* option : kOneTimeOptions) {
            if (argument == QLatin1String(option)) {
                one_time = true;
                break;
            }
        }
        if (!one_time) {
            plan.arguments.push_back(argument);
        }
    }
    plan.environment = environment;
    for (const char* name : kBackendVariables) {
        plan.environment.remove(QString::fromLatin1(name));
    }
    // insert() replaces an existing value, so an id inherited from an earlier restart cannot
    // survive.
    plan.environment.insert(QString::fromLatin1(kParentPidVariable), QString::number(parent_pid));
    return plan;
}

bool ApplicationRestart::request(QWidget* parent, bool settings_saved, const Launcher& launcher,
                                 const QuitHook& quit_hook)
{
    if (!settings_saved) {
        show_error(parent, QCoreApplication::translate("ApplicationRestart",
                                                       "The selected model settings could not be saved. "
                                                       "The app will stay open."));
        return false;
    }

    QList<QString> arguments;
    {
        auto& state = remembered();
        std::lock_guard lock(state.mutex);
        if (state.remembered) {
            arguments = state.arguments;
        } else {
            arguments = QCoreApplication::arguments();
            if (!arguments.isEmpty()) {
                arguments.removeFirst();
            }
        }
    }

    QProcessEnvironment environment;
    {
        // The copy is taken under the environment lock, so code that changes variables under the
        // same lock cannot do so halfway through; the lock is released before the launch.
        auto lock = Utils::lock_environment();
        environment = QProcessEnvironment::systemEnvironment();
    }
    const LaunchPlan plan = make_plan(QCoreApplication::applicationFilePath(), arguments, environment,
                                      static_cast<long long>(::getpid()));

    QString error;
    bool started = false;
    if (launcher) {
        started = launcher(plan, error);
    } else {
        // Started detached, so the new process lives on after this object and this process are
        // gone.
        QProcess process;
        process.setProgram(plan.program);
        process.setArguments(plan.arguments);
        process.setProcessEnvironment(plan.environment);
        process.setWorkingDirectory(QDir::currentPath());
        started = process.startDetached();
        if (!started) {
            error = process.errorString();
        }
    }

    auto logger = Logger::get_logger("core_logger");
    if (started) {
        if (logger) {
            logger->info("Restarting Tessary after local backend setup.");
        }
        // Quitting comes only after a successful start; a failed one leaves the app open and tells
        // the user.
        if (quit_hook) {
            quit_hook();
        } else {
            QCoreApplication::quit();
        }
        return true;
    }
    if (logger) {
        logger->warn("Application restart failed: {}", error.toStdString());
    }
    show_error(parent, QCoreApplication::translate("ApplicationRestart",
                                                   "Tessary could not restart. Close and reopen it manually."));
    return false;
}

bool ApplicationRestart::wait_for_previous_instance()
{
    const auto value = Utils::getenv_utf8(kParentPidVariable);
    // Unset before the value is examined, so that even a malformed one is not passed on to
    // processes started later.
    Utils::unsetenv_utf8(kParentPidVariable);
    if (!value || value->empty()) {
        return true;
    }
    long long pid = 0;
    const char* begin = value->data();
    const char* end = begin + value->size();
    const auto [rest, ec] = std::from_chars(begin, end, pid);
    // The whole value must be a number: 4242 is accepted, while 4242x leaves rest short of end and
    // counts as a failure.
    if (ec != std::errc() || rest != end || !wait_for_parent(pid, kParentWaitTimeout)) {
        std::fprintf(stderr, "Tessary could not restart because the previous process did not exit.\n");
        return false;
    }
    return true;
}

bool ApplicationRestart::wait_for_parent(long long pid, std::chrono::milliseconds timeout)
{
    // kill() treats zero and negative ids as process groups, waiting for oneself could only time
    // out, and the upper bound keeps the cast to pid_t from changing the id.
    if (pid <= 0 || pid == static_cast<long long>(::getpid()) || pid > INT_MAX || timeout.count() < 0
        || timeout.count() > INT_MAX) {
        return false;
    }
    const auto start = std::chrono::steady_clock::now();
    while (true) {
        // Signal 0 delivers nothing and only checks that the process exists; EPERM means it exists
        // but may not be signalled. The timeout matters only after such a hit, so a timeout of 0
        // still succeeds for a process already gone.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) {
            if (std::chrono::steady_clock::now() - start >= timeout) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        return errno == ESRCH;
    }
}
