#include "ui/main_window/FolderContentsModel.hpp"

#include <QCoreApplication>
#include <QLocale>
#include <QMimeDatabase>
#include <QMimeType>

namespace {

QString tr_model(const char* text) { return QCoreApplication::translate("FolderContentsModel", text); }

} // namespace

FolderContentsModel::FolderContentsModel(QObject* parent) : QFileSystemModel(parent)
{
    // Connected first: whoever hears of a change next asks for indexes anew.
    for (const auto signal : {&QAbstractItemModel::rowsAboutToBeInserted, &QAbstractItemModel::rowsInserted,
                              &QAbstractItemModel::rowsAboutToBeRemoved, &QAbstractItemModel::rowsRemoved}) {
        connect(this, signal, this, [this] { forget_indexes(); });
    }
    for (const auto signal : {&QAbstractItemModel::rowsAboutToBeMoved, &QAbstractItemModel::rowsMoved}) {
        connect(this, signal, this, [this] { forget_indexes(); });
    }
    connect(this, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { forget_indexes(); });
    connect(this, &QAbstractItemModel::layoutChanged, this, [this] { forget_indexes(); });
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, [this] { forget_indexes(); });
    connect(this, &QAbstractItemModel::modelReset, this, [this] { forget_indexes(); });
}

QModelIndex FolderContentsModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= columnCount(parent) || parent.column() > 0) return {};
    const void* parent_node = parent.isValid() ? parent.internalPointer() : nullptr;
    if (last_rows_ == nullptr || last_parent_ != parent_node) {
        last_rows_ = &rows_[parent_node];
        last_parent_ = parent_node;
    }
    std::vector<void*>& nodes = *last_rows_;
    if (static_cast<std::size_t>(row) < nodes.size() && nodes[static_cast<std::size_t>(row)] != nullptr) {
        return createIndex(row, column, nodes[static_cast<std::size_t>(row)]);
    }
    const QModelIndex found = QFileSystemModel::index(row, column, parent);
    if (!found.isValid()) return found;
    if (nodes.size() <= static_cast<std::size_t>(row)) nodes.resize(static_cast<std::size_t>(rowCount(parent)));
    if (static_cast<std::size_t>(row) < nodes.size()) nodes[static_cast<std::size_t>(row)] = found.internalPointer();
    return found;
}

QVariant FolderContentsModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid()) return QFileSystemModel::data(index, role);
    switch (index.column()) {
    case kColumnSize:
        if (isDir(index)) return QString();
        return QLocale().formattedDataSize(size(index));
    case kColumnType: {
        // A drive keeps Qt's word.
        if (isDir(index)) {
            if (index.parent().isValid()) return tr_model(QT_TRANSLATE_NOOP("FolderContentsModel", "Folder"));
            return QFileSystemModel::data(index, role);
        }
        // Qt's model keeps the description it found when it listed the
        // file, in the language of that moment; the one its name gives is
        // looked up again in the language of now (the database is in
        // memory). A name that says nothing keeps what the listing found
        // from the file's content.
        const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName(index.siblingAtColumn(kColumnName)), QMimeDatabase::MatchExtension);
        if (type.isDefault()) return QFileSystemModel::data(index, role);
        return type.comment().isEmpty() ? type.name() : type.comment();
    }
    case kColumnDateModified: {
        const QDateTime modified = lastModified(index);
        if (!modified.isValid()) return QString();
        return QLocale().toString(modified, QLocale::ShortFormat);
    }
    default: return QFileSystemModel::data(index, role);
    }
}

QVariant FolderContentsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QFileSystemModel::headerData(section, orientation, role);
    }
    switch (section) {
    case kColumnName: return tr_model(QT_TRANSLATE_NOOP("FolderContentsModel", "Name"));
    case kColumnSize: return tr_model(QT_TRANSLATE_NOOP("FolderContentsModel", "Size"));
    case kColumnType: return tr_model(QT_TRANSLATE_NOOP("FolderContentsModel", "Type"));
    case kColumnDateModified: return tr_model(QT_TRANSLATE_NOOP("FolderContentsModel", "Date Modified"));
    default: return QFileSystemModel::headerData(section, orientation, role);
    }
}

void FolderContentsModel::sort(int, Qt::SortOrder) {}

void FolderContentsModel::retranslate()
{
    headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    const QModelIndex root = index(rootPath());
    const int rows = rowCount(root);
    if (rows > 0) dataChanged(index(0, kColumnSize, root), index(rows - 1, kColumnDateModified, root));
}
