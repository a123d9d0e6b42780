#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <vector>

// One folder read from the disk for the folder views, off the window's
// thread: each entry's name as the file system holds it (which need not be
// UTF-8), its kind, size, time and MIME type, and its place among the
// folder's names, so that the window never compares two names itself.
class FolderListing {
public:
    struct Entry {
        QByteArray name;
        // Files only: the MIME type's name.
        QString mime;
        qint64 size = 0;
        qint64 modified_ms = 0;
        // Order of the names in the listing's locale, digits by value and
        // case aside; equal names share a number.
        int rank = 0;
        bool directory = false;
    };
    struct Options {
        bool hidden = false;
        bool files = true;
    };

    // The folder's entries, folders first and then by name; readable false
    // when the folder could not be opened. Entries that are neither a folder
    // nor a file (devices, sockets, links that lead nowhere) are left out.
    static std::vector<Entry> read(const QByteArray& folder, Options options, const QLocale& locale,
                                   bool* readable = nullptr);
    // A name as the views show it: bytes that are not UTF-8 become U+FFFD.
    static QString shown_name(const QByteArray& name) { return QString::fromUtf8(name); }
};
