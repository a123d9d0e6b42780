#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <string>

// The one way content analysis runs an outside tool (exiftool, pdfinfo,
// unzip, pdftotext): an argument vector, never a shell; a start time-out and
// a finish time-out, after which the tool and whatever it started are killed;
// standard output read while the tool runs and held to a ceiling, so a
// runaway tool cannot fill memory; standard input and standard error on the
// null device. Output is kept only when the tool exits normally with code 0.
class ContentToolProcess {
public:
    static constexpr int kStartTimeoutMs = 30000;
    static constexpr std::size_t kDefaultOutputLimit = 200000;

    // The tool's full path found on the program's search path (PATH), or
    // nothing when it is not there or PATH is unset or empty.
    static std::optional<QString> find_executable(const QString& name);

    // Runs program with arguments and waits up to timeout_ms for it to end.
    // Nothing on a failed start, time-out, crash or non-zero exit code;
    // otherwise standard output cut to output_limit bytes.
    static std::optional<std::string> run(const QString& program, const QStringList& arguments, int timeout_ms,
                                          std::size_t output_limit = kDefaultOutputLimit);
};
