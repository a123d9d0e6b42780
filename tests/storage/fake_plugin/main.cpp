// A stand-in storage plugin program for the tests. It answers one request
// of the plugin protocol as "scenario.json" in its working folder (the
// plugin's folder) tells it:
//
//   { "<action>": behaviour, or [behaviour, ...] (first whose "when" holds),
//     "default": behaviour for actions without an entry,
//     "before_reading": behaviour run before the request is read }
//
// A behaviour may hold: "when" (request members that must be equal),
// "reply" (any JSON value, written compact), "raw_stdout" (text written as
// is), "stderr" (text), "stdout_bytes" / "stderr_bytes" (that many "x"),
// "close_stdin" (close standard input unread), "sleep_ms", "hang" (write
// "hang.pid" and never exit), "spawn_child" (leave a process behind, its id
// in "child.pid"), "dump_environment" (write "environment.json"),
// "exit_code".
//
// Every request read is appended as one line to "requests.jsonl", or to
// the file the scenario's "log_file" names (an installed plugin must not
// write into its own verified package folder).

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>

extern char** environ;

namespace {

QJsonObject read_scenario()
{
    QFile file(QStringLiteral("scenario.json"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

void append_line(const QString& name, const QByteArray& line)
{
    QFile file(name);
    if (file.open(QIODevice::Append)) file.write(line + '\n');
}

void write_all(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n <= 0) return;
        done += n;
    }
}

void write_repeated(int fd, qint64 count)
{
    const QByteArray chunk(64 * 1024, 'x');
    while (count > 0) {
        const qint64 part = std::min<qint64>(count, chunk.size());
        write_all(fd, chunk.left(part));
        count -= part;
    }
}

bool applies(const QJsonObject& behaviour, const QJsonObject& request)
{
    const QJsonObject when = behaviour.value(QStringLiteral("when")).toObject();
    for (auto it = when.begin(); it != when.end(); ++it) {
        if (request.value(it.key()) != it.value()) return false;
    }
    return true;
}

QJsonObject choose(const QJsonObject& scenario, const QJsonObject& request)
{
    const QJsonValue entry = scenario.value(request.value(QStringLiteral("action")).toString());
    if (entry.isArray()) {
        for (const QJsonValue& candidate : entry.toArray()) {
            if (applies(candidate.toObject(), request)) return candidate.toObject();
        }
        return scenario.value(QStringLiteral("default")).toObject();
    }
    if (entry.isObject()) return entry.toObject();
    return scenario.value(QStringLiteral("default")).toObject();
}

int run(const QJsonObject& behaviour)
{
    if (behaviour.value(QStringLiteral("close_stdin")).toBool()) ::close(0);
    if (behaviour.value(QStringLiteral("dump_environment")).toBool()) {
        QJsonObject variables;
        for (char** entry = environ; *entry; ++entry) {
            const QString text = QString::fromLocal8Bit(*entry);
            const qsizetype equals = text.indexOf(QLatin1Char('='));
            variables.insert(text.left(equals), text.mid(equals + 1));
        }
        QFile file(QStringLiteral("environment.json"));
        if (file.open(QIODevice::WriteOnly)) file.write(QJsonDocument(variables).toJson());
    }
    if (behaviour.value(QStringLiteral("spawn_child")).toBool()) {
        const pid_t child = ::fork();
        if (child == 0) {
            for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        QFile file(QStringLiteral("child.pid"));
        if (file.open(QIODevice::WriteOnly)) file.write(QByteArray::number(static_cast<qint64>(child)));
    }
    if (behaviour.value(QStringLiteral("hang")).toBool()) {
        QFile file(QStringLiteral("hang.pid"));
        if (file.open(QIODevice::WriteOnly)) file.write(QByteArray::number(static_cast<qint64>(::getpid())));
        file.close();
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    if (const int ms = behaviour.value(QStringLiteral("sleep_ms")).toInt(); ms > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    if (behaviour.contains(QStringLiteral("stderr"))) {
        write_all(2, behaviour.value(QStringLiteral("stderr")).toString().toUtf8());
    }
    write_repeated(2, static_cast<qint64>(behaviour.value(QStringLiteral("stderr_bytes")).toDouble()));
    if (behaviour.contains(QStringLiteral("raw_stdout"))) {
        write_all(1, behaviour.value(QStringLiteral("raw_stdout")).toString().toUtf8());
    } else if (behaviour.contains(QStringLiteral("reply"))) {
        const QJsonValue reply = behaviour.value(QStringLiteral("reply"));
        const QJsonDocument document = reply.isArray() ? QJsonDocument(reply.toArray()) : QJsonDocument(reply.toObject());
        write_all(1, document.toJson(QJsonDocument::Compact));
    }
    write_repeated(1, static_cast<qint64>(behaviour.value(QStringLiteral("stdout_bytes")).toDouble()));
    return behaviour.value(QStringLiteral("exit_code")).toInt();
}

} // namespace

int main()
{
    const QJsonObject scenario = read_scenario();
    if (scenario.contains(QStringLiteral("before_reading"))) {
        return run(scenario.value(QStringLiteral("before_reading")).toObject());
    }
    const std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    const QByteArray bytes = QByteArray::fromStdString(input);
    const QString log_file = scenario.value(QStringLiteral("log_file")).toString();
    append_line(log_file.isEmpty() ? QStringLiteral("requests.jsonl") : log_file, bytes);
    const QJsonObject request = QJsonDocument::fromJson(bytes).object();
    return run(choose(scenario, request));
}
