#pragma once

#include "ui/main_window/FolderLister.hpp"

#include <QAbstractFileIconProvider>
#include <QAbstractItemModel>
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFileSystemModel>
#include <QFileSystemWatcher>
#include <QHash>
#include <QElapsedTimer>
#include <QIcon>
#include <QLocale>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

// What the main window's folder views show: the file system as a tree, read
// from the disk folder by folder as a view asks for it. A folder is read on
// a thread of its own (names, kinds, sizes, times, types and the order of
// the names), and its rows reach the model in slices between turns of the
// event loop, already in their place; the window's thread never waits for
// the disk, never compares two names and never lays out more rows at once
// than a slice holds, however large the folder. Folders come first, names
// in the order of the language the model was made in, digits by value and
// case aside; a header's column gives other orders, names breaking ties.
//
// Speaks the file-system model's language in paths (index of a path, path
// of an index, options, filter, root path); a path's folders get their rows
// at once, before their folder is read, so that a view can be pointed at
// it. Watched folders are read again after they change.
class FolderViewModel : public QAbstractItemModel {
public:
    // How many rows beyond those in view a view of this model measures to
    // fit a column to its contents: each one's text is laid out.
    static constexpr int kColumnFitRows = 300;

    explicit FolderViewModel(QObject* parent = nullptr);
    ~FolderViewModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    using QObject::parent;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The index of an existing path (its folders get rows if they had none),
    // or an invalid one.
    QModelIndex index(const QString& path, int column = 0) const;
    QString filePath(const QModelIndex& index) const;
    QString fileName(const QModelIndex& index) const;
    bool isDir(const QModelIndex& index) const;
    qint64 size(const QModelIndex& index) const;
    QDateTime lastModified(const QModelIndex& index) const;

    // Reads the folder (and lets go of the one before, unless it holds the
    // new one).
    QModelIndex setRootPath(const QString& path);
    QString rootPath() const { return root_path_; }
    void setOption(QFileSystemModel::Option option, bool on = true);
    QFileSystemModel::Options options() const { return options_; }
    void setOptions(QFileSystemModel::Options options);
    void setFilter(QDir::Filters filters) { filters_ = filters; }
    QDir::Filters filter() const { return filters_; }

    // True while a folder asked for is being read or its rows are still
    // coming in.
    bool busy() const { return asked_ > 0 || !jobs_.empty() || rereading_.isActive(); }
    // The same for one folder (a change of it heard and not read yet
    // included), whatever the other folders shown are doing.
    bool busy(const QString& folder) const;
    // Called with a folder's path each time its rows are all in, as long as
    // context lives.
    void on_directory_loaded(QObject* context, std::function<void(const QString&)> call);
    // After a change of the interface language: the header and the type
    // texts are read again.
    void retranslate();

private:
    struct Node {
        QByteArray name;
        Node* parent = nullptr;
        std::vector<std::unique_ptr<Node>> children;
        QHash<QByteArray, Node*> by_name;
        qint64 size = 0;
        qint64 modified_ms = 0;
        int rank = -1;
        int row = 0;
        // Files: the index of the type in types_.
        int type = -1;
        bool directory = false;
        // A listing of the folder has been shown, or is on its way.
        bool listed = false;
        bool asked = false;
        // Changed while it was being read: read again.
        bool stale = false;
        // Made for a path that was asked for: shown even where the filter
        // hides it, as long as it exists.
        bool kept = false;
        bool seen = false;
        // Its row is to be removed by the folder's listing under way.
        bool going = false;
    };
    // A listing whose rows reach the model a slice at a time.
    struct Job {
        QByteArray folder;
        FolderLister::Listing listing;
        std::size_t next = 0;
        std::vector<std::unique_ptr<Node>> fresh;
        std::size_t inserted = 0;
        bool marked = false;
        // The rows that went from the disk are known and marked going; they
        // leave the model a slice per turn.
        bool planned = false;
        bool removed = false;
        // Rows marked going and not removed yet.
        std::size_t going = 0;
        // Every row goes, those still on the disk to come back with the new
        // ones (set aside in staying meanwhile).
        bool all_go = false;
        std::vector<std::unique_ptr<Node>> staying;
    };

    static constexpr qint64 kSliceMs = 8;

    Node* node_of(const QModelIndex& index) const;
    QModelIndex index_of(const Node* node, int column = 0) const;
    QByteArray path_of(const Node* node) const;
    Node* find(const QByteArray& path) const;
    Node* make(const QByteArray& path) const;
    Node* add_child(Node* parent, std::unique_ptr<Node> child);
    void ask(Node* node);
    void take(const QByteArray& folder, FolderLister::Listing listing, bool readable);
    void work();
    bool step(Job& job, qint64 until_ms, const QElapsedTimer& clock);
    void plan_removal(Node* node, Job& job);
    // Removes up to a slice of the rows marked going, from the end; true
    // while some are left.
    bool remove_slice(Node* node, Job& job);
    void stop_watching_below(Node* gone);
    void finish(Node* node);
    void let_go(Node* node);
    void watch(Node* node);
    void reread_changed();
    bool watching() const { return !options_.testFlag(QFileSystemModel::DontWatchForChanges); }
    FolderListing::Options listing_options() const;

    std::function<bool(const Node*, const Node*)> order() const;
    void sort_rows(Node* node);
    void renumber(Node* node, std::size_t from = 0);
    QString type_text(const Node* node) const;
    int type_id(const QString& mime);

    // The names' order is that of the language the model was made in.
    const QLocale locale_;
    QAbstractFileIconProvider icons_;
    // The invisible top; its one row is the file system's root.
    std::unique_ptr<Node> top_;
    QString root_path_;
    QFileSystemModel::Options options_;
    QDir::Filters filters_ = QDir::AllEntries | QDir::NoDotAndDotDot;
    int sort_column_ = 0;
    Qt::SortOrder sort_order_ = Qt::AscendingOrder;

    // MIME type names, their texts and icons by number; texts are found
    // again after a change of language.
    std::vector<QString> types_;
    QHash<QString, int> type_ids_;
    mutable QHash<int, QString> type_texts_;
    mutable QHash<int, QIcon> type_icons_;

    int asked_ = 0;
    std::deque<Job> jobs_;
    QTimer working_;
    QFileSystemWatcher watcher_;
    QSet<QString> changed_;
    QTimer rereading_;
    std::vector<std::pair<QPointer<QObject>, std::function<void(const QString&)>>> loaded_calls_;
    // Declared last: it stops before what it hands listings to goes.
    std::unique_ptr<FolderLister> lister_;
};
