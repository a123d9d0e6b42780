// Writes the source through which lupdate sees the texts translated by helpers:
//   scan_translation_wrappers --table <table> --root <src dir> --sources <list file> --output <file.cpp>
//     every file of the list under <root> is scanned for calls of the helpers
//     the table names; the output's text changes only with the texts found.
//   scan_translation_wrappers --check --table <table> --root <src dir> --sources <list file>
//     lists the translate calls with a fixed context and a computed text that
//     no table row accounts for, and the helper calls whose text is marked in
//     another context than the helper's, and exits 1 when there is any.
#include "config/TranslationWrapperScan.hpp"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

bool read_text(const QString& path, QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    text = QString::fromUtf8(file.readAll());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QString table_path, root, sources_path, output;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const QString value = i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        if (arg == QLatin1String("--check")) {
            check = true;
        } else if (arg == QLatin1String("--table")) {
            table_path = value, ++i;
        } else if (arg == QLatin1String("--root")) {
            root = value, ++i;
        } else if (arg == QLatin1String("--sources")) {
            sources_path = value, ++i;
        } else if (arg == QLatin1String("--output")) {
            output = value, ++i;
        } else {
            std::fprintf(stderr, "unknown argument %s\n", qPrintable(arg));
            return 2;
        }
    }
    if (table_path.isEmpty() || root.isEmpty() || sources_path.isEmpty() || (!check && output.isEmpty())) {
        std::fprintf(stderr, "usage: scan_translation_wrappers [--check] --table <table> --root <src dir> "
                             "--sources <list file> [--output <file.cpp>]\n");
        return 2;
    }
    QString table_text, list_text;
    if (!read_text(table_path, table_text) || !read_text(sources_path, list_text)) return 1;
    std::vector<TranslationWrapperScan::Wrapper> table;
    QString error;
    if (!TranslationWrapperScan::parse_table(table_text, table, error)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(table_path), qPrintable(error));
        return 1;
    }
    const QDir root_dir(root);
    std::vector<TranslationWrapperScan::Text> texts;
    std::vector<TranslationWrapperScan::Site> missing;
    std::vector<TranslationWrapperScan::Site> mismarked;
    for (const QString& line : list_text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString path = line.trimmed();
        const QString relative = root_dir.relativeFilePath(path);
        if (relative.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relative)) continue;
        QString source;
        if (!read_text(path, source)) return 1;
        const auto found = TranslationWrapperScan::wrapped_texts(relative, source, table);
        texts.insert(texts.end(), found.begin(), found.end());
        const auto open = TranslationWrapperScan::uncovered(
            TranslationWrapperScan::computed_text_sites(relative, source), table);
        missing.insert(missing.end(), open.begin(), open.end());
        const auto wrong = TranslationWrapperScan::mismatched_marks(relative, source, table);
        mismarked.insert(mismarked.end(), wrong.begin(), wrong.end());
    }
    for (const auto& site : mismarked) {
        std::fprintf(stderr, "%s:%d: the text is marked in \"%s\", but the helper translates in another context\n",
                     qPrintable(root_dir.filePath(site.file)), site.line, qPrintable(site.context));
    }
    for (const auto& site : missing) {
        std::fprintf(stderr,
                     "%s:%d: translate in \"%s\" with a computed text: name the helper in %s (or \"-\" when its "
                     "texts are marked elsewhere)\n",
                     qPrintable(root_dir.filePath(site.file)), site.line, qPrintable(site.context),
                     qPrintable(table_path));
    }
    if (check) return missing.empty() && mismarked.empty() ? 0 : 1;

    const QByteArray generated = TranslationWrapperScan::generated_source(texts).toUtf8();
    QFile current(output);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == generated) {
        // Unchanged: only tell the build it is up to date.
        current.close();
        if (current.open(QIODevice::ReadWrite)) current.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
        return 0;
    }
    current.close();
    QFile out(output);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(generated) != generated.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
