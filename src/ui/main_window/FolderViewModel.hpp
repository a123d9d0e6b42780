#pragma once

#include <QCollator>
#include <QCollatorSortKey>
#include <QFileSystemModel>
#include <QHash>
#include <QPersistentModelIndex>
#include <QSortFilterProxyModel>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

class FolderContentsModel;
class FolderIconProvider;

// What the main window's folder views show: a folder contents model read
// from the disk, sorted here rather than by the file-system model itself.
// Qt's model sorts the whole folder again with a locale-aware comparison
// after each batch its gatherer thread delivers, on the window's thread;
// with tens of thousands of entries every such sort froze the window for
// hundreds of milliseconds. Here each name's collation key is made once,
// after its row arrives, and a sort compares keys; new rows wait at the end
// for the next turn of the event loop, when their keys are made in slices
// and one sort puts them in place.
//
// It speaks the file-system model's language in paths (index of a path, path
// of an index, options, root path) with indexes of this model, so a view and
// the code around it never handle the source's indexes.
class FolderViewModel : public QSortFilterProxyModel {
public:
    // How many rows beyond those in view a view of this model measures to
    // fit a column to its contents: each one's text is laid out.
    static constexpr int kColumnFitRows = 300;

    explicit FolderViewModel(QObject* parent = nullptr);
    ~FolderViewModel() override;

    // The model read from the disk (for its signals and its texts).
    FolderContentsModel* source() const { return source_.get(); }

    using QSortFilterProxyModel::index;
    QModelIndex index(const QString& path, int column = 0) const;
    QString filePath(const QModelIndex& index) const;
    QString fileName(const QModelIndex& index) const;
    bool isDir(const QModelIndex& index) const;
    QFileInfo fileInfo(const QModelIndex& index) const;
    qint64 size(const QModelIndex& index) const;
    QDateTime lastModified(const QModelIndex& index) const;

    QModelIndex setRootPath(const QString& path);
    QString rootPath() const;
    void setOption(QFileSystemModel::Option option, bool on = true);
    QFileSystemModel::Options options() const;
    void setOptions(QFileSystemModel::Options options);
    void setFilter(QDir::Filters filters);
    QDir::Filters filter() const;
    void setNameFilters(const QStringList& filters);
    QStringList nameFilters() const;
    void setNameFilterDisables(bool enable);
    bool nameFilterDisables() const;
    // True while rows that came in wait for their place.
    bool sort_pending() const { return sort_due_ || !unkeyed_parents_.empty() || !unranked_parents_.empty(); }

    void setReadOnly(bool enable);
    bool isReadOnly() const;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    struct Entry {
        // Made in slices after the row came in (see settle()).
        std::optional<QCollatorSortKey> key;
        bool directory = false;
        // The key's place among the folder's keys, once ranked; -1 before.
        int rank = -1;
    };

    static constexpr qint64 kSliceMs = 8;

    // Makes the keys of the rows that came in, a slice per turn of the event
    // loop, then puts the rows in order.
    void settle();
    void rank_rows(const QModelIndex& source_parent);
    void remember_rows(const QModelIndex& source_parent);
    void forget_rows(const QModelIndex& source_parent, int first, int last);
    // The entry of a row whose key is made, or null.
    const Entry* entry(const QModelIndex& source_index) const;

    int compare_types(const QModelIndex& left, const QModelIndex& right) const;

    QCollator collator_;
    // Declared before the source: the source uses it until it is gone.
    std::unique_ptr<FolderIconProvider> icons_;
    std::unique_ptr<FolderContentsModel> source_;
    // Keyed by the source's node of the entry, which lives as long as its row.
    QHash<const void*, Entry> entries_;
    // Few distinct descriptions: their keys are kept by text.
    mutable QHash<QString, QCollatorSortKey> type_keys_;
    // Folders with rows whose keys are still to be made, and the next row of
    // the first one.
    std::vector<QPersistentModelIndex> unkeyed_parents_;
    // Folders whose rows all have keys, to be numbered in their order.
    std::vector<QPersistentModelIndex> unranked_parents_;
    int next_row_ = 0;
    bool sort_due_ = false;
    QTimer settling_;
};
