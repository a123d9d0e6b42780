#pragma once

#include <QAbstractFileIconProvider>
#include <QHash>
#include <QIcon>
#include <QMutex>
#include <QString>

#include <optional>

// Icons and type descriptions for the folder views, looked up once per kind
// of name. The file-system model asks for both on the window's thread for
// every entry its gatherer delivers, and the stock provider matches each
// file's name (and for some, reads its content) in the MIME database every
// time: a folder of 20,000 files cost the window seconds. Files whose name
// ends the same way share one answer; a name without an extension is still
// judged by its content, as before.
class FolderIconProvider : public QAbstractFileIconProvider {
public:
    FolderIconProvider() = default;

    QIcon icon(IconType type) const override { return QAbstractFileIconProvider::icon(type); }
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    struct Answer {
        QIcon icon;
        QString type;
    };

    // The cache key of a plain file's name ("tar.gz" of "a.tar.gz", lower
    // case), empty when the name has no extension or is not a plain file.
    static QString key_of(const QFileInfo& info);
    std::optional<Answer> cached(const QFileInfo& info) const;
    std::optional<Answer> lookup(const QFileInfo& info) const;

    mutable QMutex mutex_;
    mutable QHash<QString, Answer> answers_;
    mutable QString last_path_;
    mutable std::optional<Answer> last_answer_;
};
