#include "ui/main_window/FolderViewModel.hpp"

#include "ui/main_window/FolderContentsModel.hpp"
#include "ui/main_window/FolderIconProvider.hpp"

#include <QCollator>
#include <QElapsedTimer>
#include <QLocale>

#include <algorithm>
#include <optional>

namespace {

// A folder whose rows were waiting and that went meanwhile (the top of the
// tree is the invalid index, and stays).
bool gone(const QPersistentModelIndex& parent) { return !parent.isValid() && parent != QPersistentModelIndex(); }

// As the file-system model compares names: in the order of the default
// locale when the model is made, digits by value, case aside.
QCollator name_collator()
{
    QCollator collator{QLocale()};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace

FolderViewModel::FolderViewModel(QObject* parent)
    : QSortFilterProxyModel(parent), collator_(name_collator()), icons_(std::make_unique<FolderIconProvider>()),
      source_(std::make_unique<FolderContentsModel>())
{
    source_->setIconProvider(icons_.get());
    // Rows come in at the end and one sort puts each batch in place: sorting
    // as they arrive would place them one by one, each shifting the whole
    // mapping of the folder.
    setDynamicSortFilter(false);
    connect(source_.get(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent) { remember_rows(parent); });
    connect(source_.get(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parent, int first, int last) { forget_rows(parent, first, last); });
    connect(source_.get(), &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        entries_.clear();
        unkeyed_parents_.clear();
        unranked_parents_.clear();
        next_row_ = 0;
    });
    setSourceModel(source_.get());
    // The new rows are mapped at the end and go to their place once their
    // keys are made.
    settling_.setSingleShot(true);
    settling_.setInterval(0);
    connect(&settling_, &QTimer::timeout, this, [this] { settle(); });
    // The folder views list by name, folders first, until a header says
    // otherwise.
    QSortFilterProxyModel::sort(FolderContentsModel::kColumnName, Qt::AscendingOrder);
}

FolderViewModel::~FolderViewModel()
{
    // The proxy lets go of the source before the source goes.
    setSourceModel(nullptr);
}

void FolderViewModel::remember_rows(const QModelIndex& source_parent)
{
    // Nothing per row here: the batch itself is already as much as one turn
    // of the event loop should carry. The parent's rows get their keys later,
    // a slice at a time.
    const QPersistentModelIndex parent(source_parent);
    if (std::find(unkeyed_parents_.begin(), unkeyed_parents_.end(), parent) == unkeyed_parents_.end()) {
        unkeyed_parents_.push_back(parent);
    }
    sort_due_ = true;
    if (!settling_.isActive()) settling_.start(0);
}

void FolderViewModel::forget_rows(const QModelIndex& source_parent, int first, int last)
{
    for (int row = first; row <= last; ++row) entries_.remove(source_->index(row, 0, source_parent).internalPointer());
}

void FolderViewModel::settle()
{
    // One model's step per turn: the two folder views list the same folder
    // at once, and their steps back to back would add up.
    static QElapsedTimer last_step;
    if (last_step.isValid() && last_step.elapsed() < kSliceMs) {
        settling_.start(static_cast<int>(kSliceMs));
        return;
    }
    // The next step on a later turn.
    const auto again = [this] {
        last_step.start();
        settling_.start(0);
    };
    QElapsedTimer slice;
    slice.start();
    while (!unkeyed_parents_.empty()) {
        const QModelIndex parent = unkeyed_parents_.front();
        if (gone(unkeyed_parents_.front())) {
            unkeyed_parents_.erase(unkeyed_parents_.begin());
            next_row_ = 0;
            continue;
        }
        const int rows = source_->rowCount(parent);
        while (next_row_ < rows) {
            const QModelIndex index = source_->index(next_row_++, 0, parent);
            Entry& entry = entries_[index.internalPointer()];
            if (!entry.key) entry = Entry{collator_.sortKey(source_->fileName(index)), source_->isDir(index), -1};
            if ((next_row_ % 256) == 0 && slice.elapsed() >= kSliceMs) {
                again();
                return;
            }
        }
        // Ranked as a step of its own, after this slice.
        unranked_parents_.push_back(unkeyed_parents_.front());
        unkeyed_parents_.erase(unkeyed_parents_.begin());
        next_row_ = 0;
    }
    // Numbering a folder and the sort are steps of their own.
    if (!unranked_parents_.empty()) {
        if (slice.elapsed() < kSliceMs / 2) {
            const QPersistentModelIndex parent = unranked_parents_.front();
            unranked_parents_.erase(unranked_parents_.begin());
            if (!gone(parent)) rank_rows(parent);
        }
        again();
        return;
    }
    if (sort_due_) {
        if (slice.elapsed() >= kSliceMs / 2) {
            again();
            return;
        }
        sort_due_ = false;
        if (sortColumn() >= 0) QSortFilterProxyModel::sort(sortColumn(), sortOrder());
    }
    last_step.start();
}

void FolderViewModel::rank_rows(const QModelIndex& source_parent)
{
    // The rows of one folder numbered in the order of their keys, equal keys
    // with one number: a sort then compares numbers, and a row that came in
    // since (no number yet) is compared by its key in the same order.
    std::vector<Entry*> rows;
    const int count = source_->rowCount(source_parent);
    rows.reserve(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row) {
        const auto found = entries_.find(source_->index(row, 0, source_parent).internalPointer());
        if (found != entries_.end() && found->key) rows.push_back(&found.value());
    }
    std::sort(rows.begin(), rows.end(), [](const Entry* a, const Entry* b) { return a->key->compare(*b->key) < 0; });
    int rank = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i == 0 || rows[i - 1]->key->compare(*rows[i]->key) != 0) ++rank;
        rows[i]->rank = rank;
    }
}

const FolderViewModel::Entry* FolderViewModel::entry(const QModelIndex& source_index) const
{
    const auto found = entries_.constFind(source_index.internalPointer());
    if (found == entries_.constEnd() || !found->key) return nullptr;
    return &found.value();
}

int FolderViewModel::compare_types(const QModelIndex& left, const QModelIndex& right) const
{
    const auto key = [this](const QModelIndex& index) {
        const QString text = source_->type(index);
        auto found = type_keys_.constFind(text);
        if (found == type_keys_.constEnd()) {
            found = type_keys_.insert(text, collator_.sortKey(text));
        }
        return found.value();
    };
    const QCollatorSortKey left_key = key(left);
    return left_key.compare(key(right));
}

bool FolderViewModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // A sort compares every pair through here: each side is looked up once.
    // Every column's index carries the entry's node, which keys the table.
    // Rows whose keys are not made yet stay behind the others, in the order
    // they came, until the next sort; no key is made inside a sort.
    const Entry* a = entry(left);
    const Entry* b = entry(right);
    if (a == nullptr || b == nullptr) {
        if (a != nullptr || b != nullptr) return a != nullptr;
        return left.row() < right.row();
    }
    const auto by_name = [&] {
        if (a->rank >= 0 && b->rank >= 0) return a->rank < b->rank;
        return a->key->compare(*b->key) < 0;
    };
    switch (left.column()) {
    case FolderContentsModel::kColumnSize: {
        // Folders first, then by size.
        if (a->directory != b->directory) return a->directory;
        const qint64 difference = source_->size(left) - source_->size(right);
        if (difference != 0) return difference < 0;
        return by_name();
    }
    case FolderContentsModel::kColumnType: {
        const int order = compare_types(left, right);
        if (order != 0) return order < 0;
        return by_name();
    }
    case FolderContentsModel::kColumnDateModified: {
        const QDateTime left_time = source_->lastModified(left);
        const QDateTime right_time = source_->lastModified(right);
        if (left_time != right_time) return left_time < right_time;
        return by_name();
    }
    default:
        // Folders before files.
        if (a->directory != b->directory) return a->directory;
        return by_name();
    }
}

QModelIndex FolderViewModel::index(const QString& path, int column) const
{
    return mapFromSource(source_->index(path, column));
}

QString FolderViewModel::filePath(const QModelIndex& index) const { return source_->filePath(mapToSource(index)); }
QString FolderViewModel::fileName(const QModelIndex& index) const { return source_->fileName(mapToSource(index)); }
bool FolderViewModel::isDir(const QModelIndex& index) const { return source_->isDir(mapToSource(index)); }
QFileInfo FolderViewModel::fileInfo(const QModelIndex& index) const { return source_->fileInfo(mapToSource(index)); }

qint64 FolderViewModel::size(const QModelIndex& index) const { return source_->size(mapToSource(index)); }
QDateTime FolderViewModel::lastModified(const QModelIndex& index) const
{
    return source_->lastModified(mapToSource(index));
}

QModelIndex FolderViewModel::setRootPath(const QString& path) { return mapFromSource(source_->setRootPath(path)); }
QString FolderViewModel::rootPath() const { return source_->rootPath(); }
void FolderViewModel::setOption(QFileSystemModel::Option option, bool on) { source_->setOption(option, on); }
QFileSystemModel::Options FolderViewModel::options() const { return source_->options(); }
void FolderViewModel::setOptions(QFileSystemModel::Options options) { source_->setOptions(options); }
void FolderViewModel::setFilter(QDir::Filters filters) { source_->setFilter(filters); }
QDir::Filters FolderViewModel::filter() const { return source_->filter(); }
void FolderViewModel::setNameFilters(const QStringList& filters) { source_->setNameFilters(filters); }
QStringList FolderViewModel::nameFilters() const { return source_->nameFilters(); }
void FolderViewModel::setNameFilterDisables(bool enable) { source_->setNameFilterDisables(enable); }
bool FolderViewModel::nameFilterDisables() const { return source_->nameFilterDisables(); }
void FolderViewModel::setReadOnly(bool enable) { source_->setReadOnly(enable); }
bool FolderViewModel::isReadOnly() const { return source_->isReadOnly(); }
