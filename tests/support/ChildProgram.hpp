#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>
#include <string>

namespace tessary::test {

// How a child program ended: its exit code (-1 when it crashed or did not
// end in time) and what it wrote.
struct ProgramOutcome {
    int exit_code = -1;
    std::string out;
    std::string err;
};

// Starts a program with this process's environment (taken under the
// environment lock, so a test thread changing a variable cannot tear it).
// With merged channels the error output arrives in `out`, in order.
void start_program(QProcess& process, const QString& program, const QStringList& arguments,
                   bool merge_channels = false);
// Waits for a started program; one that does not end in time is killed.
ProgramOutcome finish_program(QProcess& process, std::chrono::milliseconds timeout = std::chrono::minutes(2));
ProgramOutcome run_program(const QString& program, const QStringList& arguments,
                           std::chrono::milliseconds timeout = std::chrono::minutes(2), bool merge_channels = false);

} // namespace tessary::test
