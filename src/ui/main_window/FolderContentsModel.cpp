/*
 * Turns header sections, sizes and dates into the text the folder views show. Fixed words go
 * through the translation catalogue under one context, while sizes and dates are written by the
 * default locale at the moment of the call, so nothing here holds on to a language.
 */
#include "ui/main_window/FolderContentsModel.hpp"

#include <QCoreApplication>
#include <QLocale>

namespace {

QString tr_model(const char* text) { return QCoreApplication::translate("FolderContentsModel", text); }

} // namespace

QString FolderContentsModel::header(int section)
{
    switch (section) {
    case kColumnName: return tr_model(QT_TRANSLATE_NOOP("FolderContentsModel", "Name"));
    case kColumnSize: return tr_model(QT_TRANSLATE_NOOP("FolderContentsModel", "Size"));
    case kColumnType: return tr_model(QT_TRANSLATE_NOOP("FolderContentsModel", "Type"));
    case kColumnDateModified: return tr_model(QT_TRANSLATE_NOOP("FolderContentsModel", "Date Modified"));
    default: return {};
    }
}

QString FolderContentsModel::folder_type() { return tr_model(QT_TRANSLATE_NOOP("FolderContentsModel", "Folder")); }

QString FolderContentsModel::drive_type() { return tr_model(QT_TRANSLATE_NOOP("FolderContentsModel", "Drive")); }

QString FolderContentsModel::size_text(qint64 bytes)
{
    // The locale's word for bytes has one form for every count ("2 байты",
    // "1 Bytes"): a count of bytes takes the catalogue's plural forms.
    if (bytes >= 0 && bytes < 1024) {
        // The range test above makes this narrowing to int exact.
        const int count = static_cast<int>(bytes);
        return QCoreApplication::translate("FolderContentsModel", "%Ln bytes", nullptr, count);
    }
    // In an English locale 1536 comes out as "1.50 KiB"; a negative size also ends up here.
    return QLocale().formattedDataSize(bytes);
}

QString FolderContentsModel::date_text(const QDateTime& modified)
{
    if (!modified.isValid()) return {};
    return QLocale().toString(modified, QLocale::ShortFormat);
}
