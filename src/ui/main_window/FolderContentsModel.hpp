#pragma once

#include <QFileSystemModel>

// The file-system model of the main window's folder views. Qt's own model
// writes sizes and dates in the system's locale, whatever the interface
// language, and takes its header texts and the word "Folder" from Qt's
// catalogue, which has none for several interface languages. This one shows
// them in the interface language: its own header and folder texts, file
// type descriptions, sizes and dates in the default locale (which follows
// the interface language).
class FolderContentsModel : public QFileSystemModel {
public:
    enum Column : int { kColumnName = 0, kColumnSize = 1, kColumnType = 2, kColumnDateModified = 3 };

    explicit FolderContentsModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // After a change of the interface language: the header and the shown
    // folder's cells are read again.
    void retranslate();
};
