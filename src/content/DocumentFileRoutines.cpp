#include "content/DocumentFileRoutines.hpp"

#include "config/Utils.hpp"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <fstream>
#include <vector>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

bool is_ascii_space(unsigned char c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20;
}

// Ends the tool and anything it started (it leads its own process group).
void kill_tool(QProcess& process, qint64 pid)
{
    if (pid > 0) ::kill(-static_cast<pid_t>(pid), SIGKILL);
    process.kill();
    process.waitForFinished(DocumentFileRoutines::kKillWaitMs);
}

} // namespace

std::string DocumentFileRoutines::read_file_prefix(const std::filesystem::path& path, std::size_t byte_limit)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::string bytes(byte_limit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(byte_limit));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
    bytes.erase(std::remove(bytes.begin(), bytes.end(), '\0'), bytes.end());
    return bytes;
}

std::string DocumentFileRoutines::collapse_whitespace(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    bool previous_space = false;
    for (const char c : text) {
        if (is_ascii_space(static_cast<unsigned char>(c))) {
            if (!previous_space) out.push_back(' ');
            previous_space = true;
        } else {
            out.push_back(c);
            previous_space = false;
        }
    }
    return trim_copy(out);
}

std::string DocumentFileRoutines::trim_copy(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && is_ascii_space(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && is_ascii_space(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

QString DocumentFileRoutines::path_to_qstring(const std::filesystem::path& path)
{
    return QString::fromUtf8(Utils::path_to_utf8(path));
}

std::optional<QString> DocumentFileRoutines::find_executable(const QString& name)
{
    const QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty()) return std::nullopt;
    return found;
}

std::optional<std::string> DocumentFileRoutines::run_process(const QString& program, const QStringList& arguments,
                                                             int timeout_ms)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setChildProcessModifier([] {
        // Its own process group, so that a kill reaches what it started, and
        // it never outlives the program.
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });

    std::string output;
    // Read as it comes; past the cap the bytes are drained and dropped so the
    // tool never blocks on a full pipe and memory stays bounded.
    const auto drain = [&]() {
        const QByteArray chunk = process.readAllStandardOutput();
        if (output.size() >= kMaxToolOutputBytes) return;
        const std::size_t room = kMaxToolOutputBytes - output.size();
        output.append(chunk.constData(), std::min<std::size_t>(room, static_cast<std::size_t>(chunk.size())));
    };
    QObject::connect(&process, &QProcess::readyReadStandardOutput, drain);

    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(kToolStartTimeoutMs)) {
        if (process.state() != QProcess::NotRunning) kill_tool(process, process.processId());
        return std::nullopt;
    }
    const qint64 pid = process.processId();

    const QDeadlineTimer deadline(std::max(0, timeout_ms));
    while (process.state() != QProcess::NotRunning) {
        if (deadline.hasExpired()) {
            kill_tool(process, pid);
            return std::nullopt;
        }
        process.waitForFinished(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
    }
    drain();
    // Anything the tool started and left behind ends with it.
    ::kill(-static_cast<pid_t>(pid), SIGKILL);

    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
    return output;
}
