#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// Small file, text and child-process routines of document analysis: text
// extraction and document dating both read bounded file prefixes and run
// the command-line PDF and archive tools through them.
class DocumentFileRoutines {
public:
    // The first byte_limit bytes of the file with every NUL byte removed;
    // empty when the file cannot be opened. Need not end on a character
    // boundary.
    static std::string read_file_prefix(const std::filesystem::path& path, std::size_t byte_limit);

    // Each run of ASCII whitespace (0x09 to 0x0D, 0x20) becomes one space;
    // the ends are trimmed.
    static std::string collapse_whitespace(const std::string& text);

    // Without leading and trailing ASCII whitespace.
    static std::string trim_copy(const std::string& text);

    static QString path_to_qstring(const std::filesystem::path& path);

    // The tool as found on the program's search path, or nothing.
    static std::optional<QString> find_executable(const QString& name);

    // Runs program with an argument vector (never a shell), standard input
    // on the null device and standard error discarded. Standard output is
    // read as it arrives and only its first kMaxToolOutputBytes are kept, so a
    // tool that prints without end cannot grow memory. Nothing when the tool
    // does not start within kToolStartTimeoutMs, runs past timeout_ms (it is
    // killed), crashes or exits with a code other than 0.
    static std::optional<std::string> run_process(const QString& program, const QStringList& arguments,
                                                  int timeout_ms);

    static constexpr int kToolStartTimeoutMs = 30000;
    static constexpr int kKillWaitMs = 30000;
    static constexpr std::size_t kMaxToolOutputBytes = 200000;
};
