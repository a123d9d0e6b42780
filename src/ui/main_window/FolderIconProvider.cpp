#include "ui/main_window/FolderIconProvider.hpp"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>
#include <QMutexLocker>

QString FolderIconProvider::key_of(const QFileInfo& info)
{
    if (!info.isFile() || info.isSymLink()) return {};
    return info.completeSuffix().toLower();
}

std::optional<FolderIconProvider::Answer> FolderIconProvider::cached(const QFileInfo& info) const
{
    QMutexLocker lock(&mutex_);
    // The model asks for the icon and then the type of one file.
    const QString path = info.filePath();
    if (path == last_path_) return last_answer_;
    last_path_ = path;
    last_answer_ = lookup(info);
    return last_answer_;
}

std::optional<FolderIconProvider::Answer> FolderIconProvider::lookup(const QFileInfo& info) const
{
    const QString key = key_of(info);
    if (key.isEmpty()) return std::nullopt;
    const auto found = answers_.constFind(key);
    if (found != answers_.constEnd()) return found.value();
    // What the name says; a name the database does not know is judged by the
    // file itself, each time.
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    if (mime.isDefault()) return std::nullopt;
    return answers_.insert(key, Answer{QAbstractFileIconProvider::icon(info), QAbstractFileIconProvider::type(info)}).value();
}

QIcon FolderIconProvider::icon(const QFileInfo& info) const
{
    if (const auto answer = cached(info)) return answer->icon;
    return QAbstractFileIconProvider::icon(info);
}

QString FolderIconProvider::type(const QFileInfo& info) const
{
    if (const auto answer = cached(info)) return answer->type;
    return QAbstractFileIconProvider::type(info);
}
