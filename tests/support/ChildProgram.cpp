/*
 * Runs a child program to its end and gathers its exit code and output. run_program joins the two
 * halves, start_program and finish_program, around one QProcess; a caller that needs the process
 * while it runs can use the halves itself.
 */
#include "ChildProgram.hpp"

#include "config/Utils.hpp"

#include <QProcessEnvironment>

namespace tessary::test {

void start_program(QProcess& process, const QString& program, const QStringList& arguments, bool merge_channels)
{
    process.setProgram(program);
    process.setArguments(arguments);
    {
        auto lock = Utils::lock_environment();
        process.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    }
    if (merge_channels) {
        process.setProcessChannelMode(QProcess::MergedChannels);
    }
    process.start();
}

ProgramOutcome finish_program(QProcess& process, std::chrono::milliseconds timeout)
{
    ProgramOutcome outcome;
    // A program that already ended (seen while its output was read) has
    // nothing left to wait for: waitForFinished would say false.
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(static_cast<int>(timeout.count()))) {
        process.kill();
        // Waits for the killed child to be gone before the QProcess may be destroyed; the outcome
        // keeps its -1 and empty output.
        process.waitForFinished();
        return outcome;
    }
    // exitCode() is only valid after a normal exit, so a crash becomes -1.
    outcome.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.out = process.readAllStandardOutput().toStdString();
    outcome.err = process.readAllStandardError().toStdString();
    return outcome;
}

ProgramOutcome run_program(const QString& program, const QStringList& arguments, std::chrono::milliseconds timeout,
                           bool merge_channels)
{
    QProcess process;
    start_program(process, program, arguments, merge_channels);
    return finish_program(process, timeout);
}

} // namespace tessary::test
