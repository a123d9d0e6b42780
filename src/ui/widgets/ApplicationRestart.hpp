#pragma once

#include <QList>
#include <QProcessEnvironment>
#include <QString>

#include <chrono>
#include <functional>

class QWidget;

// Starts a fresh copy of the program with the same command line and lets the
// running one quit; the new copy waits at its start until the old one is gone.
// One-time options are not repeated and the runtime-selection variables are
// not inherited.
class ApplicationRestart {
public:
    struct LaunchPlan {
        QString program;
        QList<QString> arguments; // without the program itself
        QProcessEnvironment environment;
    };
    using Launcher = std::function<bool(const LaunchPlan&, QString& error)>;
    using QuitHook = std::function<void()>;

    static void remember_arguments(int argc, char* const* argv);
    static LaunchPlan make_plan(const QString& program, const QList<QString>& arguments,
                                const QProcessEnvironment& environment, long long parent_pid);
    // True when the new process was started and this one was told to quit.
    static bool request(QWidget* parent, bool settings_saved, const Launcher& launcher = {},
                        const QuitHook& quit_hook = {});
    // Called first thing in every process: waits for the process named by
    // TESSARY_RESTART_PARENT_PID (removed from the environment at once).
    static bool wait_for_previous_instance();
    static bool wait_for_parent(long long pid, std::chrono::milliseconds timeout);

    static constexpr const char* kParentPidVariable = "TESSARY_RESTART_PARENT_PID";
};
