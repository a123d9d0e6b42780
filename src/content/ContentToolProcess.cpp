#include "content/ContentToolProcess.hpp"

#include "config/Utils.hpp"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>

namespace {

constexpr int kKillWaitMs = 30000;

// The tool leads its own process group: a kill reaches the helpers it
// started too, and a tool still running when the program dies goes with it.
void kill_group(QProcess& process, qint64 pid)
{
    if (pid > 0) {
        ::kill(-static_cast<pid_t>(pid), SIGKILL);
    }
    process.kill();
}

int remaining_ms(const QDeadlineTimer& deadline)
{
    return static_cast<int>(std::clamp<qint64>(deadline.remainingTime(), 1, 1 << 30));
}

} // namespace

std::optional<QString> ContentToolProcess::find_executable(const QString& name)
{
    // The search path is read through the program's environment functions,
    // which serialise access with every writer of the environment.
    const std::string path = Utils::getenv_utf8("PATH").value_or(std::string());
    QStringList folders;
    for (const QString& folder : QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()))
                                     .split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        folders.append(folder);
    }
    if (folders.isEmpty()) {
        return std::nullopt;
    }
    const QString found = QStandardPaths::findExecutable(name, folders);
    if (found.isEmpty()) {
        return std::nullopt;
    }
    return found;
}

std::optional<std::string> ContentToolProcess::run(const QString& program, const QStringList& arguments,
                                                   int timeout_ms, std::size_t output_limit)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // Nothing is ever written to the tool, and its error output is never
    // read: a tool that waits for input ends at once, and one that writes
    // without end to standard error neither blocks nor costs memory.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setChildProcessModifier([] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });

    QByteArray output;
    const auto limit = static_cast<qsizetype>(std::min<std::size_t>(output_limit, 1u << 30));
    // Drained while the tool runs, so that it never blocks on a full pipe and
    // nothing past the ceiling is held.
    const auto drain_output = [&]() {
        const QByteArray chunk = process.readAllStandardOutput();
        const qsizetype room = limit - output.size();
        if (room > 0) {
            output.append(chunk.left(room));
        }
    };
    QObject::connect(&process, &QProcess::readyReadStandardOutput, drain_output);

    {
        // The child inherits the environment as it stands at the fork; no
        // writer may change it meanwhile.
        auto lock = Utils::lock_environment();
        process.start(QIODevice::ReadOnly);
    }
    if (!process.waitForStarted(kStartTimeoutMs)) {
        if (process.state() != QProcess::NotRunning) {
            kill_group(process, process.processId());
            process.waitForFinished(kKillWaitMs);
        }
        return std::nullopt;
    }
    const qint64 child = process.processId();

    const QDeadlineTimer deadline(std::max(timeout_ms, 0));
    while (process.state() != QProcess::NotRunning) {
        if (deadline.hasExpired()) {
            kill_group(process, child);
            process.waitForFinished(kKillWaitMs);
            return std::nullopt;
        }
        process.waitForFinished(remaining_ms(deadline));
    }
    drain_output();
    // Helpers the tool left behind end with it.
    if (child > 0) {
        ::kill(-static_cast<pid_t>(child), SIGKILL);
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return std::nullopt;
    }
    return std::string(output.constData(), static_cast<std::size_t>(output.size()));
}
