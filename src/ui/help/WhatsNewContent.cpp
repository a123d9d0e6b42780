/*
 * Maps a version to a compiled-in Markdown resource and reads it, with an empty string meaning "no
 * notes" at each step. Path and title both go through notes_version, so they name the same
 * version.
 */
#include "ui/help/WhatsNewContent.hpp"

#include <QCoreApplication>
#include <QFile>

namespace {

// A missing resource and one holding only white space give the same empty result, so callers can
// choose a fallback by testing for emptiness.
QString load_markdown_resource(const QString& path)
{
    if (path.isEmpty()) {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).trimmed();
}

} // namespace

namespace WhatsNewContent {

QString notes_version(const QString& version)
{
    const QString v = version.trimmed();
    if (v.isEmpty()) {
        return {};
    }
    // One other character rejects the whole version: "3.0.0-beta" gives an empty string, not
    // "3.0.0".
    for (const QChar c : v) {
        if (!c.isDigit() && c != QLatin1Char('.')) {
            return {};
        }
    }
    if (v == QLatin1String("2.1.1") || v == QLatin1String("2.1.2")) {
        return QStringLiteral("2.1.0");
    }
    return v;
}

QString resource_path_for_version(const QString& version, const QString& suffix)
{
    const QString v = notes_version(version);
    if (v.isEmpty()) {
        return {};
    }
    // Version 2.1.2 with an empty suffix ends in "2.1.0.md".
    return QStringLiteral(":/dev/quennet/Tessary/whats_new/%1%2.md").arg(v, suffix);
}

QString title_for_version(const QString& version)
{
    // A title, so no colon: it heads the window and its notes.
    return QCoreApplication::translate("QObject", "What's new in version %1").arg(notes_version(version));
}

QString markdown_for_version(const QString& version)
{
    return load_markdown_resource(resource_path_for_version(version, QString()));
}

QString markdown_for_version(const QString& version, Language language)
{
    if (language != Language::English) {
        // An unknown version fails here too, and the English lookup below then returns empty as
        // well.
        const QString localized =
            load_markdown_resource(resource_path_for_version(version, languageSuffix(kWhatsNewLanguageSuffixes, language)));
        if (!localized.isEmpty()) {
            return localized;
        }
    }
    return markdown_for_version(version);
}

} // namespace WhatsNewContent
