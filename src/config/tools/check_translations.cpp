// Checks the interface catalogues:
//   check_translations [--complete <codes>] <file.ts>...
//     every translation keeps the source's placeholders, mnemonics, line
//     and markup structure, edge spaces and ellipsis; in the languages of
//     <codes> (comma- or semicolon-separated, matched against the file name
//     tessary_<code>.ts) nothing may be unfinished or empty.
//   check_translations --compare <committed.ts> <updated.ts>
//     the committed catalogue holds exactly the source texts of the copy
//     lupdate has just updated.
// Prints one line per problem and exits 1 when there is any.
#include "config/TranslationCatalogCheck.hpp"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

void print(const QString& file, const TranslationCatalogCheck::Problem& problem)
{
    std::fprintf(stderr, "%s: [%s] \"%s\": %s\n", qPrintable(file), qPrintable(problem.context),
                 qPrintable(problem.source), qPrintable(problem.reason));
}

bool read(const QString& path, std::vector<TranslationCatalogCheck::Message>& messages)
{
    QString error;
    if (!TranslationCatalogCheck::read(path, messages, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    if (args.size() == 3 && args[0] == QLatin1String("--compare")) {
        std::vector<TranslationCatalogCheck::Message> committed, updated;
        if (!read(args[1], committed) || !read(args[2], updated)) return 1;
        const auto problems = TranslationCatalogCheck::compare_sources(committed, updated);
        for (const auto& problem : problems) print(args[1], problem);
        if (!problems.empty()) {
            std::fprintf(stderr, "%s is out of date: run \"cmake --build <build dir> --target update_translations\"\n",
                         qPrintable(args[1]));
            return 1;
        }
        return 0;
    }
    QStringList complete;
    if (args.size() >= 2 && args[0] == QLatin1String("--complete")) {
        complete = args[1].split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts);
        args = args.mid(2);
    }
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: %s [--complete <codes>] <file.ts>...\n"
                             "       %s --compare <committed.ts> <updated.ts>\n", argv[0], argv[0]);
        return 2;
    }
    int failures = 0;
    for (const QString& path : args) {
        std::vector<TranslationCatalogCheck::Message> messages;
        if (!read(path, messages)) {
            ++failures;
            continue;
        }
        const QString base = QFileInfo(path).completeBaseName();
        const bool must_be_complete =
            std::any_of(complete.begin(), complete.end(), [&base](const QString& code) {
                return base == QStringLiteral("tessary_") + code.trimmed();
            });
        for (const auto& problem : TranslationCatalogCheck::check_messages(messages, must_be_complete)) {
            print(path, problem);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
