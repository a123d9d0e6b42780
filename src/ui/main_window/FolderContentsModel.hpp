#pragma once

#include <QDateTime>
#include <QString>

// The columns of the main window's folder views and the texts in them. Qt's
// own file-system model writes sizes and dates in the system's locale,
// whatever the interface language, and takes its header texts and the word
// "Folder" from Qt's catalogue, which has none for several interface
// languages; these are in the interface language: its own header and folder
// texts, sizes and dates in the default locale (which follows the interface
// language).
class FolderContentsModel {
public:
    enum Column : int { kColumnName = 0, kColumnSize = 1, kColumnType = 2, kColumnDateModified = 3, kColumnCount = 4 };

    static QString header(int section);
    static QString folder_type();
    // The type shown for the file system's root.
    static QString drive_type();
    static QString size_text(qint64 bytes);
    static QString date_text(const QDateTime& modified);
};
