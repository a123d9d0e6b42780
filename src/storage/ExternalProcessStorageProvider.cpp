/*
 * Answers storage questions and carries out moves by running a plugin's own program once per
 * request, with one JSON object sent to its standard input and one read from its standard output.
 * A provider method builds a request with make_request and hands it to exchange, which asks the
 * program gate and then calls invoke_process to start, feed, time and judge the program. The reply
 * is then read field by field, with a fallback for a value that is missing or of the wrong type.
 * Detections and capabilities are kept in two caches under one mutex, which is not held while the
 * program runs. Failures reach the caller in different forms: list_directory throws, the mutations
 * return a message, and some queries return an empty or unknown answer.
 */
#include "storage/ExternalProcessStorageProvider.hpp"

#include "storage/ProtectedProjectDetector.hpp"
#include "config/JsonFields.hpp"
#include "config/Logger.hpp"
#include "config/TextConversions.hpp"
#include "config/Utils.hpp"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Sent with each request and compared with the protocol a reply names, so a change here makes
// invoke_process refuse programs that still report the old text.
constexpr const char* kProtocol = "tsry-storage-plugin-v1";
// Starting has this limit to itself. The finish limit below covers sending the request and waiting
// for the reply together, and the kill wait may come on top of either.
constexpr int kStartTimeoutMs = 3000;
constexpr int kFinishTimeoutMs = 5000;
constexpr int kKillWaitMs = 1000;
// A reply is one JSON object; a listing of a large folder stays far below this.
constexpr qsizetype kMaxStandardOutput = 16 * 1024 * 1024;
// Standard error only ever serves as a failure text.
constexpr qsizetype kMaxStandardError = 64 * 1024;

// The variables a plugin program may see; everything else of the user's
// environment (tokens, keys, proxies) stays with the application.
constexpr const char* kPassedVariables[] = {
    "PATH",          "HOME",        "LANG",     "LANGUAGE",          "TMPDIR",         "LC_ALL",
    "LC_CTYPE",      "LC_COLLATE",  "LC_MESSAGES", "LC_MONETARY",    "LC_NUMERIC",     "LC_TIME",
    "LC_ADDRESS",    "LC_IDENTIFICATION", "LC_MEASUREMENT", "LC_NAME", "LC_PAPER", "LC_TELEPHONE",
};

using text_conversions::set_error;
using text_conversions::from_utf8;
using text_conversions::qpath;
using text_conversions::to_utf8;

// ---- Finding the program -------------------------------------------------

bool lies_inside(const fs::path& path, const fs::path& folder)
{
    // Comparing whole components keeps a sibling with a longer name out: /plugins/ab/run is not
    // inside /plugins/a, although the text of one path begins with the text of the other.
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty()) continue; // trailing separator of the folder
        if (p == path.end() || *p != *f) return false;
    }
    // Something must be left over after the folder's components, so the folder itself does not
    // count as lying inside itself.
    return p != path.end();
}

// The program named by the entry point, which must be a regular file inside
// the plugin's own folder (after every link is resolved): no search of PATH,
// nothing beside the application, no absolute path elsewhere.
bool resolve_program(const StoragePluginManifest& manifest, fs::path* program, fs::path* folder, std::string* error)
{
    // The two output paths are written only on success, so a caller must not use them after false.
    if (manifest.entry_point.empty()) {
        set_error(error, "Plugin entry point is empty.");
        return false;
    }
    if (manifest.source_path.empty()) {
        set_error(error, "Storage plugin has no folder of its own to run its entry point from.");
        return false;
    }
    std::error_code code;
    // The source path names something within the plugin's folder, so its parent is taken:
    // /plugins/a/info.json gives /plugins/a. The folder is made canonical because the program's
    // path will be too, and the two are compared component by component.
    const fs::path plugin_folder = fs::canonical(fs::absolute(manifest.source_path, code).parent_path(), code);
    if (code) {
        set_error(error, "Storage plugin folder cannot be found.");
        return false;
    }
    const fs::path entry = Utils::utf8_to_path(manifest.entry_point);
    // An absolute entry point is not refused here; it passes if it resolves to a place inside the
    // plugin's folder.
    const fs::path candidate = entry.is_absolute() ? entry : plugin_folder / entry;
    // Resolving must come before the containment check. A link at bin/run that leads to
    // /usr/bin/env becomes /usr/bin/env here and is then refused, while the unresolved path would
    // have looked as if it were inside.
    const fs::path resolved = fs::canonical(candidate, code);
    if (code) {
        set_error(error, "Plugin entry point was not found in the plugin's folder.");
        return false;
    }
    if (!lies_inside(resolved, plugin_folder)) {
        set_error(error, "Plugin entry point must name a program inside the plugin's folder.");
        return false;
    }
    // Being found is not enough, since canonical also succeeds for a folder; S_ISREG turns away
    // folders, sockets and devices.
    struct stat st{};
    if (::stat(resolved.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        set_error(error, "Plugin entry point was not found in the plugin's folder.");
        return false;
    }
    *program = resolved;
    *folder = plugin_folder;
    return true;
}

bool path_list_contains(const QString& list, const QString& folder)
{
    const QStringList entries = list.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        if (entry.compare(folder, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

// Starts from an empty environment and copies in the listed variables that are set, so a variable
// a plugin needs has to be added to kPassedVariables before it can arrive.
QProcessEnvironment plugin_environment()
{
    QProcessEnvironment environment;
    for (const char* name : kPassedVariables) {
        if (const auto value = Utils::getenv_utf8(name)) {
            environment.insert(QString::fromLatin1(name), from_utf8(*value));
        }
    }
    // The application's own folder goes first on PATH (when not there yet),
    // so that helper programs shipped with the application are found.
    QString application_folder;
    // Failing to find the application's own folder is no reason to refuse the plugin: the folder
    // name stays empty and PATH is passed on as it was.
    try {
        application_folder = qpath(Utils::utf8_to_path(Utils::get_executable_path()).parent_path());
    } catch (const std::exception&) {
    }
    if (!application_folder.isEmpty()) {
        const QString old_path = environment.value(QStringLiteral("PATH"));
        if (!path_list_contains(old_path, application_folder)) {
            // With /opt/app and an old PATH of /usr/bin:/bin the result is /opt/app:/usr/bin:/bin.
            // An empty old PATH gets no colon, because an empty PATH entry stands for the current
            // directory.
            environment.insert(QStringLiteral("PATH"), old_path.isEmpty()
                                                           ? application_folder
                                                           : application_folder + QLatin1Char(':') + old_path);
        }
    }
    return environment;
}

// ---- One exchange --------------------------------------------------------

QJsonObject make_request(const StoragePluginManifest& manifest, const std::string& provider_id, const char* action)
{
    // Holds the four fields common to all requests; the callers add their own arguments
    // afterwards. The probe passes an empty provider id because it asks about the plugin as a
    // whole.
    QJsonObject request;
    request.insert(QStringLiteral("protocol"), QString::fromLatin1(kProtocol));
    request.insert(QStringLiteral("plugin_id"), from_utf8(manifest.id));
    request.insert(QStringLiteral("provider_id"), from_utf8(provider_id));
    request.insert(QStringLiteral("action"), QString::fromLatin1(action));
    return request;
}

// Kills the program and everything it started (it leads its own process
// group), then waits a little for it to end.
void kill_process(QProcess& process, qint64 pid)
{
    // A negative number addresses the whole process group. The test for a positive pid matters:
    // with 0 the call would signal the application's own group.
    if (pid > 0) ::kill(-static_cast<pid_t>(pid), SIGKILL);
    // Reaches the program directly as well, which counts when it has not yet become the leader of
    // its own group.
    process.kill();
    process.waitForFinished(kKillWaitMs);
}

// Runs one request. True when the reply passed the envelope checks; on
// false the failure text goes to error and the reply is not to be used.
bool invoke_process(const StoragePluginManifest& manifest, const QJsonObject& request, QJsonObject* reply,
                    std::string* error)
{
    fs::path program;
    fs::path folder;
    // Nothing has been started at this point, and resolve_program has already set the failure
    // text.
    if (!resolve_program(manifest, &program, &folder, error)) return false;

    QProcess process;
    // Program and arguments are given separately and no shell is involved, so spaces or special
    // characters in the path have no effect.
    process.setProgram(qpath(program));
    process.setArguments({});
    process.setProcessEnvironment(plugin_environment());
    process.setWorkingDirectory(qpath(folder));
    // Keeping the channels apart stops diagnostic text from mixing with the JSON on standard
    // output.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // This runs in the child between fork and exec, where just a narrow set of calls may be used.
    // Keep it to plain system calls: no allocation, no locks, no Qt.
    process.setChildProcessModifier([] {
        // Its own process group, so that a kill reaches what it started,
        // and it dies with the application.
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });

    QByteArray standard_output;
    QByteArray standard_error;
    bool output_overflow = false;
    bool error_truncated = false;
    // Stays 0 until the start is confirmed, so that drain_output cannot send a group kill without
    // a real pid.
    qint64 child = 0;
    // Read while waiting, so that a chatty program neither blocks on a full
    // pipe nor fills the application's memory.
    const auto drain_output = [&]() {
        // The pipe is read even after an overflow, and the data is then dropped, so memory stays
        // bounded while the program is being ended.
        const QByteArray chunk = process.readAllStandardOutput();
        if (output_overflow) return;
        // Exactly 16 MiB is still accepted; the chunk that would go beyond it is discarded whole.
        // Killing the program here lets the wait that is in progress return early instead of using
        // up the deadline.
        if (standard_output.size() + chunk.size() > kMaxStandardOutput) {
            output_overflow = true;
            if (child > 0) ::kill(-static_cast<pid_t>(child), SIGKILL);
            process.kill();
            return;
        }
        standard_output.append(chunk);
    };
    const auto drain_error = [&]() {
        const QByteArray chunk = process.readAllStandardError();
        // Too much standard error is cut rather than treated as a failure. With 65530 bytes stored
        // and 10 arriving, room is 6, so 6 are kept and the text is marked as shortened.
        const qsizetype room = kMaxStandardError - standard_error.size();
        if (chunk.size() > room) {
            error_truncated = true;
            if (room > 0) standard_error.append(chunk.left(room));
        } else {
            standard_error.append(chunk);
        }
    };
    // Connected before the start so that no early output is missed. The waitFor calls below emit
    // these signals themselves, so the exchange does not need a running event loop.
    QObject::connect(&process, &QProcess::readyReadStandardOutput, drain_output);
    QObject::connect(&process, &QProcess::readyReadStandardError, drain_error);

    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(kStartTimeoutMs)) {
        // The error text is taken before the kill, since ending the program can replace it.
        set_error(error, to_utf8(process.errorString()));
        // A start that merely ran out of time may still be under way, so it is ended here. The pid
        // comes from the process object because child has not been set yet.
        if (process.state() != QProcess::NotRunning) kill_process(process, process.processId());
        return false;
    }
    child = process.processId();

    // One deadline serves both sending and receiving: if the program takes 2 seconds to accept the
    // request, 3 seconds remain for its reply.
    const QDeadlineTimer deadline(kFinishTimeoutMs);
    const QByteArray body = QJsonDocument(request).toJson(QJsonDocument::Compact);
    // write only queues the bytes; the loop below pushes them into the pipe and ends when none are
    // left or a wait fails.
    bool sent = process.write(body) == body.size();
    while (sent && process.bytesToWrite() > 0) {
        // The lower bound of 1 ms turns an expired deadline into one last short wait, whose
        // failure then ends the loop.
        if (!process.waitForBytesWritten(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())))) {
            sent = false;
        }
    }
    if (!sent) {
        set_error(error, "Failed to send request to storage plugin process.");
        kill_process(process, child);
        return false;
    }
    // Gives the program the end of its input. One that reads until end of file would otherwise
    // wait for more and run into the timeout.
    process.closeWriteChannel();

    // The loop head decides how the wait ended, so the result of waitForFinished is not looked at.
    // The program has to exit, not just print its reply, before the reply is used.
    while (process.state() != QProcess::NotRunning && !output_overflow) {
        if (deadline.hasExpired()) {
            set_error(error, "Storage plugin process timed out.");
            kill_process(process, child);
            return false;
        }
        process.waitForFinished(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
    }
    // Whatever arrived between the last signal and the exit.
    if (!output_overflow) {
        // Standard error is read first, but the order has no effect on the reply. This reading can
        // itself go over the limit, which is why the overflow test comes after it.
        drain_error();
        drain_output();
    }
    if (output_overflow) {
        set_error(error, "Storage plugin process wrote more than the 16 MiB allowed for a reply.");
        kill_process(process, child);
        return false;
    }
    // Anything the program started and left running ends with it.
    if (child > 0) ::kill(-static_cast<pid_t>(child), SIGKILL);

    // The exit code plays no part: a complete JSON object counts as the reply however the program
    // ended. An array or a bare value is refused like broken JSON.
    const QJsonDocument document = QJsonDocument::fromJson(standard_output);
    if (!document.isObject()) {
        // Without a usable reply, what the program wrote to standard error is the best explanation
        // there is, so it is preferred to the fixed text. When the reply is valid, standard error
        // is ignored.
        const QString text = QString::fromUtf8(standard_error).trimmed();
        if (!text.isEmpty()) {
            set_error(error, to_utf8(text) + (error_truncated ? " (standard error output shortened)" : ""));
        } else {
            set_error(error, "Storage plugin process returned invalid JSON.");
        }
        return false;
    }
    const QJsonObject object = document.object();
    const QJsonValue protocol = object.value(QStringLiteral("protocol"));
    // A missing, empty or non-text protocol is let through; a different non-empty name is refused.
    if (protocol.isString() && !protocol.toString().isEmpty() && protocol.toString() != QLatin1String(kProtocol)) {
        set_error(error, "Storage plugin process reported an unsupported protocol version.");
        return false;
    }
    const QJsonValue success = object.value(QStringLiteral("success"));
    // An explicit false is needed for failure. A reply of {} or one with success set to 1 passes,
    // so callers whose action needs a firm confirmation must test a field of their own, as
    // ensure_directory and move_entry do.
    if (!(success.isBool() && !success.toBool())) {
        if (reply) *reply = object;
        return true;
    }
    const QJsonValue error_value = object.value(QStringLiteral("error"));
    const QJsonValue code_value = object.value(QStringLiteral("error_code"));
    const std::string message = error_value.isString() ? to_utf8(error_value.toString()) : std::string();
    const std::string code = code_value.isString() ? to_utf8(code_value.toString()) : std::string();
    // A code E_BUSY with the message file in use becomes "E_BUSY: file in use"; with one of the
    // two missing, the other stands alone.
    if (!code.empty() && !message.empty()) {
        set_error(error, code + ": " + message);
    } else if (!code.empty()) {
        set_error(error, code);
    } else if (!message.empty()) {
        set_error(error, message);
    } else {
        set_error(error, "Storage plugin process returned an error.");
    }
    return false;
}

// ---- Reading replies -----------------------------------------------------

bool bool_member(const QJsonObject& object, const char* key, bool fallback)
{
    // There is no conversion: the number 1 or the text "true" gives the fallback, just like a
    // missing member.
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isBool() ? value.toBool() : fallback;
}

// Strict on purpose of the range: 250 gives 250, while 2.5, 3000000000 and the text "250" all give
// 0. The range test must come before the cast, because converting a double outside the range of
// the integer type is undefined.
std::int32_t int_member(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble()) return 0;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::trunc(number) != number) return 0;
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
        return 0;
    }
    return static_cast<std::int32_t>(number);
}

using json_fields::string_member;

QJsonObject object_member(const QJsonObject& object, const char* key)
{
    // A missing member or one of another type becomes an empty object, so the reads that follow
    // take their fallbacks and need no check of their own.
    return object.value(QLatin1String(key)).toObject();
}

// A JSON number, or a string that holds a decimal integer; 0 otherwise.
template <typename Integer>
Integer number_member(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isDouble()) {
        // Whole numbers are taken as integers because a double is exact just up to 2^53, too
        // little for large sizes or times. The lowest qint64 marks "not a whole number in range",
        // and that value itself therefore ends as 0.
        const qint64 whole = value.toInteger(std::numeric_limits<qint64>::min());
        if (whole != std::numeric_limits<qint64>::min()) {
            // A negative number has no unsigned counterpart; without this test -1 would turn into
            // the largest size.
            if constexpr (std::is_unsigned_v<Integer>) return whole < 0 ? 0 : static_cast<Integer>(whole);
            return static_cast<Integer>(whole);
        }
        // Reached by fractions and by whole numbers beyond qint64. 1024.7 is cut to 1024, and 1e19
        // still fits the unsigned 64-bit type but gives 0 for the signed one.
        const double number = value.toDouble();
        if (!std::isfinite(number)) return 0;
        if constexpr (std::is_unsigned_v<Integer>) {
            // The literal rounds up to 2^64 as a double, so the comparison must be >= for the cast
            // to stay in range. The signed branch does the same with 2^63.
            if (number < 0 || number >= 18446744073709551615.0) return 0;
        } else {
            if (number <= -9223372036854775808.0 || number >= 9223372036854775807.0) return 0;
        }
        return static_cast<Integer>(number);
    }
    if (value.isString()) {
        const std::string text = to_utf8(value.toString());
        Integer parsed = 0;
        // The whole text must be used up: "42" gives 42, but "42 " and "+42" give 0, and so does
        // "-5" for an unsigned type.
        const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (code == std::errc() && end == text.data() + text.size() && !text.empty()) return parsed;
    }
    return 0;
}

StoragePathStatus status_from_json(const QJsonObject& object)
{
    // An empty object gives a status that says the path does not exist, so a caller cannot tell a
    // missing status from a missing path by this value.
    StoragePathStatus status;
    status.exists = bool_member(object, "exists", false);
    status.hydration_required = bool_member(object, "hydration_required", false);
    status.sync_locked = bool_member(object, "sync_locked", false);
    status.conflict_copy = bool_member(object, "conflict_copy", false);
    status.should_retry = bool_member(object, "should_retry", false);
    status.retry_after_ms = int_member(object, "retry_after_ms");
    status.stable_identity = string_member(object, "stable_identity");
    status.revision_token = string_member(object, "revision_token");
    status.message = string_member(object, "message");
    return status;
}

StorageMutationResult mutation_from_json(const QJsonObject& object)
{
    StorageMutationResult result;
    // Reads mutation_success, not the envelope's success: the exchange can work while the move
    // itself is refused. A missing value also reads as false, so callers test separately whether
    // it was there.
    result.success = bool_member(object, "mutation_success", false);
    result.skipped = bool_member(object, "skipped", false);
    result.message = string_member(object, "message");
    const QJsonObject metadata = object_member(object, "metadata");
    result.metadata.size_bytes = number_member<std::uint64_t>(metadata, "size_bytes");
    result.metadata.mtime = number_member<std::int64_t>(metadata, "mtime");
    result.metadata.stable_identity = string_member(metadata, "stable_identity");
    result.metadata.revision_token = string_member(metadata, "revision_token");
    return result;
}

QJsonArray string_array(const std::vector<std::string>& values)
{
    QJsonArray array;
    for (const auto& value : values) array.append(from_utf8(value));
    return array;
}

// ---- Listings ------------------------------------------------------------

// Component by component, exact.
bool same_path_component(const fs::path& a, const fs::path& b)
{
    return a.native() == b.native();
}

fs::path without_trailing_separator(fs::path path)
{
    // A path such as /a/b/ has an empty last component, and its parent is /a/b. The root is left
    // alone because it has nothing to remove.
    if (!path.empty() && path.filename().empty() && path != path.root_path()) path = path.parent_path();
    return path;
}

// True when path lies strictly below folder (both lexically normal).
bool strictly_below(const fs::path& path, const fs::path& folder)
{
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty()) continue;
        if (p == path.end() || !same_path_component(*p, *f)) return false;
    }
    // An empty remaining component comes from a trailing separator, so /a/b/ is not below /a/b,
    // while /a/b/c is.
    for (; p != path.end(); ++p) {
        if (!p->empty()) return true;
    }
    return false;
}

// A plugin answers for the folder it was asked about: entries it reports
// anywhere else (or for the folder itself) are not part of that listing.
void remove_entries_outside(const std::string& directory, std::vector<FileEntry>& entries)
{
    // Both sides are normalized by text alone, so links are not followed and the paths need not
    // exist on this machine.
    const fs::path folder = without_trailing_separator(Utils::utf8_to_path(directory).lexically_normal());
    std::vector<FileEntry> kept;
    kept.reserve(entries.size());
    for (auto& entry : entries) {
        // Normalizing first resolves dot-dot steps: for the folder /a/b, an entry /a/b/../c
        // becomes /a/c and is dropped.
        const fs::path path = Utils::utf8_to_path(entry.full_path).lexically_normal();
        if (!folder.empty() && strictly_below(path, folder)) kept.push_back(std::move(entry));
    }
    entries = std::move(kept);
}

// Drops entries that lie in a folder the detector wants skipped, at whatever depth below the
// listed folder. Entries outside that folder are kept here, which is why remove_entries_outside
// runs first.
void remove_protected_project_entries(const std::string& directory, std::vector<FileEntry>& entries)
{
    std::error_code code;
    fs::path folder = fs::absolute(Utils::utf8_to_path(directory), code).lexically_normal();
    // The detector works on local folders, so when the listed one cannot be reached as a directory
    // the entries stay as they are.
    if (code || !fs::is_directory(folder, code) || code) return;
    folder = without_trailing_separator(folder);

    const ProtectedProjectDetector detector;
    const auto logger = Logger::get_logger("core_logger");
    // Many entries share the same parents: 500 files in one folder cost one detection for it, and
    // the log names a protected folder once per listing.
    std::map<std::string, bool> memo;
    const auto is_protected = [&](const fs::path& candidate) {
        const auto found = memo.find(candidate.native());
        if (found != memo.end()) return found->second;
        bool verdict = false;
        if (const auto match = detector.detect(candidate); match && ProtectedProjectDetector::should_skip(*match)) {
            verdict = true;
            if (logger) {
                logger->info("Skipping protected {} at '{}': {}", match->display_name,
                             Utils::path_to_utf8(candidate), match->reason);
            }
        }
        memo.emplace(candidate.native(), verdict);
        return verdict;
    };

    // The listed folder is tested by itself because the loop below starts with the components
    // beneath it.
    if (is_protected(folder)) {
        entries.clear();
        return;
    }
    std::vector<FileEntry> kept;
    kept.reserve(entries.size());
    for (auto& entry : entries) {
        std::error_code entry_code;
        fs::path path = fs::absolute(Utils::utf8_to_path(entry.full_path), entry_code).lexically_normal();
        if (entry_code) {
            kept.push_back(std::move(entry));
            continue;
        }
        // For a file the search ends at its parent; a directory entry is tested itself as well.
        if (entry.type != FileType::Directory) path = path.parent_path();
        path = without_trailing_separator(path);
        // When the folder's components all match, p is left at the first component below the
        // folder, and the walk further down continues from there.
        auto p = path.begin();
        bool leading = true;
        for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
            if (p == path.end() || !same_path_component(*p, *f)) {
                leading = false;
                break;
            }
        }
        bool removed = false;
        if (leading) {
            // For the folder /w and the file /w/a/b/x.txt this tests /w/a and then /w/a/b. The
            // first protected one settles the matter and spares the deeper tests.
            fs::path current = folder;
            for (; p != path.end(); ++p) {
                if (p->empty()) continue;
                current /= *p;
                if (is_protected(current)) {
                    removed = true;
                    break;
                }
            }
        }
        if (!removed) kept.push_back(std::move(entry));
    }
    entries = std::move(kept);
}

// "Directory" in any letter case.
bool is_directory_type(const std::string& text)
{
    static constexpr std::string_view kDirectory = "directory";
    if (text.size() != kDirectory.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kDirectory[i]) return false;
    }
    return true;
}

// Keeps "unknown" apart from "missing", so that a failure message does not claim a loss the plugin
// never reported.
const char* exists_text(const std::optional<bool>& exists)
{
    if (!exists) return "cannot be checked";
    return *exists ? "exists" : "is missing";
}

} // namespace

// Stores its arguments and starts no program; the first request does that.
ExternalProcessStorageProvider::ExternalProcessStorageProvider(StoragePluginManifest manifest, std::string provider_id,
                                                               std::string id, bool detection_only,
                                                               ProgramGate program_gate)
    : manifest_(std::move(manifest)),
      provider_id_(std::move(provider_id)),
      id_(std::move(id)),
      detection_only_(detection_only),
      program_gate_(std::move(program_gate))
{
}

// The instance methods reach the program through here, so the gate is asked again before each run
// and not just once at creation. An empty gate lets the request pass; a refusing one stops it
// before a process exists.
bool ExternalProcessStorageProvider::exchange(const QJsonObject& request, QJsonObject* reply, std::string* error) const
{
    if (program_gate_ && !program_gate_(manifest_)) {
        set_error(error, "Storage plugin package changed after it was verified; it is not run until it is installed "
                         "again.");
        return false;
    }
    return invoke_process(manifest_, request, reply, error);
}

// Runs the program once with a probe and compares the providers it lists with the manifest. Extra
// ones do no harm: a manifest with a and b accepts a reply of a, b and c, while a reply of a alone
// fails and names b.
bool ExternalProcessStorageProvider::validate_plugin_manifest(const StoragePluginManifest& manifest,
                                                              std::string* error)
{
    QJsonObject reply;
    if (!invoke_process(manifest, make_request(manifest, std::string(), "probe"), &reply, error)) return false;
    const QJsonValue listed = reply.value(QStringLiteral("provider_ids"));
    // A plugin that gives no list, or an empty one, makes no statement about its providers and
    // passes because it answered at all.
    if (!listed.isArray() || listed.toArray().isEmpty()) return true;
    std::vector<std::string> served;
    for (const QJsonValue& element : listed.toArray()) {
        served.push_back(element.isString() ? to_utf8(element.toString()) : std::string());
    }
    for (const auto& provider_id : manifest.provider_ids) {
        if (std::find(served.begin(), served.end(), provider_id) == served.end()) {
            set_error(error, "Storage plugin process does not expose provider '" + provider_id + "'.");
            return false;
        }
    }
    return true;
}

std::string ExternalProcessStorageProvider::id() const
{
    return id_;
}

// Only a match is cached. After a failed exchange or a "no match" the next call for the same path
// runs the program again, so a plugin that recovers is noticed.
StorageProviderDetection ExternalProcessStorageProvider::detect(const std::string& path) const
{
    {
        // The lock is released before the program runs, so a slow plugin does not hold up other
        // threads. Two threads may then ask about the same path at once.
        std::lock_guard lock(cache_mutex_);
        const auto found = detection_cache_.find(path);
        if (found != detection_cache_.end()) return found->second;
    }
    QJsonObject request = make_request(manifest_, provider_id_, "detect");
    request.insert(QStringLiteral("root_path"), from_utf8(path));
    QJsonObject reply;
    if (!exchange(request, &reply, nullptr)) return {};
    const QJsonObject answer = object_member(reply, "detection");
    if (!bool_member(answer, "matched", false)) return {};
    StorageProviderDetection detection;
    detection.provider_id = provider_id_;
    detection.matched = true;
    detection.detection_only = detection_only_;
    // Full providers get 20 points more than those that can only detect: a reported 70 becomes 90
    // for the one and stays 70 for the other.
    detection.confidence = int_member(answer, "confidence") + (detection_only_ ? 0 : 20);
    detection.detection_source = string_member(answer, "detection_source");
    detection.message = string_member(answer, "message");
    std::lock_guard lock(cache_mutex_);
    // emplace keeps an entry that another thread stored in the meantime; this call still returns
    // the answer it received itself.
    detection_cache_.emplace(path, detection);
    return detection;
}

// Asks the plugin without touching the cache; an empty result means the exchange failed. A reply
// that leaves out atomic rename counts as supporting it, while the other abilities must be stated.
std::optional<StorageProviderCapabilities> ExternalProcessStorageProvider::fetch_capabilities() const
{
    QJsonObject reply;
    if (!exchange(make_request(manifest_, provider_id_, "capabilities"), &reply, nullptr)) {
        return std::nullopt;
    }
    const QJsonObject answer = object_member(reply, "capabilities");
    StorageProviderCapabilities capabilities;
    capabilities.supports_online_only_files = bool_member(answer, "supports_online_only_files", false);
    capabilities.supports_atomic_rename = bool_member(answer, "supports_atomic_rename", true);
    capabilities.should_skip_reparse_points = bool_member(answer, "should_skip_reparse_points", false);
    capabilities.should_relax_undo_mtime_validation =
        bool_member(answer, "should_relax_undo_mtime_validation", false);
    return capabilities;
}

StorageProviderCapabilities ExternalProcessStorageProvider::capabilities() const
{
    {
        std::lock_guard lock(cache_mutex_);
        if (cached_capabilities_) return *cached_capabilities_;
    }
    StorageProviderCapabilities capabilities;
    if (auto fetched = fetch_capabilities()) {
        capabilities = *fetched;
    } else {
        // Uses the same assumption as a reply that does not mention atomic rename. The fallback is
        // cached below like a real answer.
        capabilities.supports_atomic_rename = true;
    }
    std::lock_guard lock(cache_mutex_);
    // The first stored answer wins, so threads that asked at the same time all return the same
    // capabilities.
    if (!cached_capabilities_) cached_capabilities_ = capabilities;
    return *cached_capabilities_;
}

// Throws when the exchange fails or the entries array is missing, so that a failed scan cannot be
// mistaken for an empty folder.
std::vector<FileEntry> ExternalProcessStorageProvider::list_directory(const std::string& directory,
                                                                      FileScanOptions options) const
{
    QJsonObject request = make_request(manifest_, provider_id_, "list_directory");
    request.insert(QStringLiteral("directory"), from_utf8(directory));
    request.insert(QStringLiteral("options"), static_cast<int>(options));
    QJsonObject reply;
    std::string error;
    if (!exchange(request, &reply, &error)) {
        throw std::runtime_error("Could not scan '" + directory + "': " + error);
    }
    const QJsonValue listed = reply.value(QStringLiteral("entries"));
    if (!listed.isArray()) {
        throw std::runtime_error("Could not scan '" + directory
                                 + "': Storage plugin response is missing an entries array.");
    }
    std::vector<FileEntry> entries;
    for (const QJsonValue& element : listed.toArray()) {
        const QJsonObject object = element.toObject();
        FileEntry entry;
        entry.full_path = string_member(object, "full_path");
        entry.file_name = string_member(object, "file_name");
        // Anything that is not "directory", including an absent type, is treated as a file.
        entry.type = is_directory_type(string_member(object, "type")) ? FileType::Directory : FileType::File;
        entries.push_back(std::move(entry));
    }
    // The order matters: the second filter keeps what lies outside the folder, so such entries
    // have to be gone before it runs.
    remove_entries_outside(directory, entries);
    remove_protected_project_entries(directory, entries);
    return entries;
}

// A failed exchange returns the check with its default values and drops the failure text, so the
// caller sees no reason.
StorageUndoCheck ExternalProcessStorageProvider::inspect_for_undo(const std::string& path,
                                                                  const std::string& expected_revision_token) const
{
    QJsonObject request = make_request(manifest_, provider_id_, "inspect_path");
    request.insert(QStringLiteral("path"), from_utf8(path));
    // The token is sent only when there is one, so a plain inspection does not ask for a
    // comparison with an empty revision.
    if (!expected_revision_token.empty()) {
        request.insert(QStringLiteral("expected_revision_token"), from_utf8(expected_revision_token));
    }
    StorageUndoCheck check;
    QJsonObject reply;
    if (!exchange(request, &reply, nullptr)) return check;
    check.status = status_from_json(object_member(reply, "status"));
    const QJsonValue matches = reply.value(QStringLiteral("content_revision_matches"));
    // Set only when the plugin gave a real yes or no; otherwise the field keeps its default.
    if (matches.isBool()) check.content_revision_matches = matches.toBool();
    return check;
}

StoragePathStatus ExternalProcessStorageProvider::inspect_path(const std::string& path) const
{
    return inspect_for_undo(path, std::string()).status;
}

// A plugin that cannot be asked blocks the move, with the failure text as the message.
StorageMovePreflight ExternalProcessStorageProvider::preflight_move(const std::string& source,
                                                                    const std::string& destination) const
{
    QJsonObject request = make_request(manifest_, provider_id_, "preflight_move");
    request.insert(QStringLiteral("source"), from_utf8(source));
    request.insert(QStringLiteral("destination"), from_utf8(destination));
    QJsonObject reply;
    std::string error;
    StorageMovePreflight preflight;
    if (!exchange(request, &reply, &error)) {
        preflight.allowed = false;
        preflight.message = error;
        return preflight;
    }
    const QJsonObject answer = object_member(reply, "preflight");
    // Once the exchange has worked the default turns round: a reply that does not mention
    // "allowed" permits the move, so a plugin must say false to stop it.
    preflight.allowed = bool_member(answer, "allowed", true);
    preflight.skipped = bool_member(answer, "skipped", false);
    preflight.hydration_required = bool_member(answer, "hydration_required", false);
    preflight.sync_locked = bool_member(answer, "sync_locked", false);
    preflight.destination_conflict = bool_member(answer, "destination_conflict", false);
    preflight.should_retry = bool_member(answer, "should_retry", false);
    preflight.retry_after_ms = int_member(answer, "retry_after_ms");
    preflight.source_status = status_from_json(object_member(answer, "source_status"));
    preflight.destination_status = status_from_json(object_member(answer, "destination_status"));
    preflight.message = string_member(answer, "message");
    return preflight;
}

// Three answers are possible: yes, no, and empty when the exchange failed. A reply that arrives
// without a boolean "exists" counts as no.
std::optional<bool> ExternalProcessStorageProvider::query_exists(const std::string& path) const
{
    QJsonObject request = make_request(manifest_, provider_id_, "path_exists");
    request.insert(QStringLiteral("path"), from_utf8(path));
    QJsonObject reply;
    if (!exchange(request, &reply, nullptr)) return std::nullopt;
    return bool_member(reply, "exists", false);
}

bool ExternalProcessStorageProvider::path_exists(const std::string& path) const
{
    // Callers get a plain yes or no, so the unknown case must fall on one side; "present" avoids
    // reporting a path as missing when nobody could check it.
    if (const auto exists = query_exists(path)) return *exists;
    if (const auto logger = Logger::get_logger("core_logger")) {
        logger->warn("Storage plugin could not tell whether '{}' exists; treating it as present", path);
    }
    return true;
}

bool ExternalProcessStorageProvider::ensure_directory(const std::string& directory, std::string* error) const
{
    QJsonObject request = make_request(manifest_, provider_id_, "ensure_directory");
    request.insert(QStringLiteral("directory"), from_utf8(directory));
    QJsonObject reply;
    std::string failure;
    if (exchange(request, &reply, &failure)) {
        // The envelope check lets a reply without "success" through, so the folder counts as made
        // here only on an explicit true.
        if (bool_member(reply, "success", false)) return true;
        failure = "Storage plugin process did not confirm that the folder exists.";
    }
    // The folder may exist all the same (made before, or made just before
    // the plugin failed): the plugin's own answer decides.
    if (const auto exists = query_exists(directory); exists && *exists) return true;
    set_error(error, failure);
    return false;
}

// Extends the message and leaves the success flag alone, for example "Timed out. Afterwards the
// source path exists and the destination path is missing." Each of the two questions is a separate
// run of the program with its own time limits.
void ExternalProcessStorageProvider::describe_state_after_failure(StorageMutationResult& result,
                                                                  const std::string& source,
                                                                  const std::string& destination) const
{
    const auto source_exists = query_exists(source);
    const auto destination_exists = query_exists(destination);
    if (!result.message.empty()) result.message += " ";
    result.message += std::string("Afterwards the source path ") + exists_text(source_exists)
                      + " and the destination path " + exists_text(destination_exists) + ".";
}

StorageMutationResult ExternalProcessStorageProvider::move_entry(const std::string& source,
                                                                 const std::string& destination) const
{
    QJsonObject request = make_request(manifest_, provider_id_, "move_entry");
    request.insert(QStringLiteral("source"), from_utf8(source));
    request.insert(QStringLiteral("destination"), from_utf8(destination));
    QJsonObject reply;
    std::string error;
    // A failed exchange does not show that nothing moved: the program may have moved the file and
    // then run out of time. The state of both paths is therefore added to the message.
    if (!exchange(request, &reply, &error)) {
        StorageMutationResult failed;
        failed.message = error;
        describe_state_after_failure(failed, source, destination);
        return failed;
    }
    StorageMutationResult result = mutation_from_json(reply);
    // Without a boolean the outcome is unknown, which is not the same as a refusal. A fresh result
    // is returned so that no other field of the doubtful reply is passed on.
    if (!reply.value(QStringLiteral("mutation_success")).isBool()) {
        StorageMutationResult unconfirmed;
        unconfirmed.message = "Storage plugin process did not confirm the move.";
        describe_state_after_failure(unconfirmed, source, destination);
        return unconfirmed;
    }
    // Here the plugin has clearly said that the move failed, so its word is taken and the paths
    // are not queried.
    if (!result.success) {
        if (result.message.empty()) result.message = "Storage plugin process reported that the move failed.";
        return result;
    }
    // The second request below is made just for plugins that announce in the reply's metadata that
    // they can supply a content revision.
    if (!bool_member(object_member(reply, "metadata"), "can_capture_content_revision", false)) return result;

    QJsonObject capture = make_request(manifest_, provider_id_, "inspect_path");
    capture.insert(QStringLiteral("path"), from_utf8(destination));
    // The identity and revision from the move go along, so the plugin can tell whether the file at
    // the destination is still the one it moved.
    capture.insert(QStringLiteral("expected_stable_identity"), from_utf8(result.metadata.stable_identity));
    capture.insert(QStringLiteral("expected_revision_token"), from_utf8(result.metadata.revision_token));
    QJsonObject captured;
    std::string capture_error;
    // The move is already done, so a failed capture is logged and the result stays a success with
    // the revision token from the move reply.
    if (exchange(capture, &captured, &capture_error)) {
        const std::string token = string_member(captured, "content_revision_token");
        // An empty token does not replace the one already held, which a later undo check may be
        // given as the expected revision.
        if (!token.empty()) result.metadata.revision_token = token;
    } else if (const auto logger = Logger::get_logger("core_logger")) {
        logger->warn("Could not capture content revision for '{}': {}", destination, capture_error);
    }
    return result;
}

StorageMutationResult ExternalProcessStorageProvider::undo_move(const std::string& source,
                                                                const std::string& destination) const
{
    // The request still carries created_directories, as an empty array, so the plugin receives the
    // same fields from both overloads.
    return undo_move(source, destination, std::vector<std::string>{});
}

StorageMutationResult ExternalProcessStorageProvider::undo_move(const std::string& source,
                                                                const std::string& destination,
                                                                const std::vector<std::string>& created_directories) const
{
    QJsonObject request = make_request(manifest_, provider_id_, "undo_move");
    request.insert(QStringLiteral("source"), from_utf8(source));
    request.insert(QStringLiteral("destination"), from_utf8(destination));
    // The list is handed to the plugin as it is; no folder is removed on this side.
    request.insert(QStringLiteral("created_directories"), string_array(created_directories));
    QJsonObject reply;
    std::string error;
    if (!exchange(request, &reply, &error)) {
        StorageMutationResult failed;
        failed.message = error;
        describe_state_after_failure(failed, source, destination);
        return failed;
    }
    // As in move_entry, an answer without a boolean is an unknown outcome, so both paths are
    // looked at and described instead of reporting a refusal.
    if (!reply.value(QStringLiteral("mutation_success")).isBool()) {
        StorageMutationResult unconfirmed;
        unconfirmed.message = "Storage plugin process did not confirm the undo.";
        describe_state_after_failure(unconfirmed, source, destination);
        return unconfirmed;
    }
    StorageMutationResult result = mutation_from_json(reply);
    // Makes sure that a refused undo carries some text even when the plugin gave no reason.
    if (!result.success && result.message.empty()) {
        result.message = "Storage plugin process reported that the undo failed.";
    }
    return result;
}
