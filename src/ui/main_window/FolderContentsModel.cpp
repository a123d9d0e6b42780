#include "ui/main_window/FolderContentsModel.hpp"

#include <QCoreApplication>
#include <QLocale>
#include <QMimeDatabase>
#include <QMimeType>

namespace {

QString tr_model(const char* text) { return QCoreApplication::translate("FolderContentsModel", text); }

} // namespace

FolderContentsModel::FolderContentsModel(QObject* parent) : QFileSystemModel(parent) {}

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

void FolderContentsModel::retranslate()
{
    headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    const QModelIndex root = index(rootPath());
    const int rows = rowCount(root);
    if (rows > 0) dataChanged(index(0, kColumnSize, root), index(rows - 1, kColumnDateModified, root));
}
