#pragma once

#include <QFileSystemModel>
#include <QHash>

#include <vector>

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

    // The folder views sort in the model in front of this one (see
    // FolderViewModel); this model's own sort of a whole folder after every
    // batch its gatherer delivers is not wanted, so it keeps its rows in the
    // order they came.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The index of a row, kept from one call to the next until the rows
    // change: a sort of the folder asks for two indexes per comparison, and
    // Qt's model finds each by the entry's name.
    using QFileSystemModel::index;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;

    // After a change of the interface language: the header and the shown
    // folder's cells are read again.
    void retranslate();

private:
    void forget_indexes()
    {
        rows_.clear();
        last_parent_ = nullptr;
        last_rows_ = nullptr;
    }

    // The node of each row, by the parent's node (null for the top).
    mutable QHash<const void*, std::vector<void*>> rows_;
    // A sort asks for rows of one parent over and over.
    mutable const void* last_parent_ = nullptr;
    mutable std::vector<void*>* last_rows_ = nullptr;
};
