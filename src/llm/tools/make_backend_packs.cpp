// Build tool: writes the pack list "BackendPacks.json" for the runtime folder
// it is given, listing every required pack file with its size and SHA-256.
//
//   make_backend_packs <runtime folder> <output BackendPacks.json>
//
// The output is rewritten only when its content changes.

#include "llm/BackendPackFiles.hpp"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <runtime folder> <output BackendPacks.json>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);

    QJsonArray entries;
    // The order of kRequired becomes the order of the entries. One unreadable file ends the run
    // before the output is touched, so a partial list is not written.
    for (const auto name : BackendPackFiles::kRequired) {
        const QString file_name = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        QFile file(folder + "/" + file_name);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
            return 1;
        }
        QCryptographicHash hash(QCryptographicHash::Sha256);
        // Hashes in a streaming read up to the end of the file, so a large library need not fit in
        // memory. The size taken below does not depend on the read position.
        if (!hash.addData(&file)) {
            std::fprintf(stderr, "cannot hash %s\n", qPrintable(file.fileName()));
            return 1;
        }
        entries.append(QJsonObject{{"name", file_name},
                                   {"size", static_cast<qint64>(file.size())},
                                   {"sha256", QString::fromLatin1(hash.result().toHex())}});
    }
    // QJsonObject stores its keys sorted, so equal input gives equal bytes, which the comparison
    // with the existing file relies on.
    const QJsonObject manifest{
        {"schema_version", 1},
        {"architecture", QString::fromUtf8(BackendPackFiles::kArchitecture.data(),
                                           static_cast<qsizetype>(BackendPackFiles::kArchitecture.size()))},
        {"runtimes", QJsonObject{{"wocuda", entries}}}};
    const QByteArray bytes = QJsonDocument(manifest).toJson(QJsonDocument::Indented);

    QFile existing(output);
    // Returning here leaves the modification time alone, so build steps that depend on the list
    // are not triggered again.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) {
        return 0;
    }
    // Releases the handle before the file is replaced, since Windows can refuse to replace an open
    // file.
    existing.close();
    QSaveFile out(output);
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failure in any of
    // the three steps keeps the previous list.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
