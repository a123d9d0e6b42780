/*
 * Reads one folder in four passes: collect the entries with their status, rank the names by
 * collation, find each file's MIME type, then sort by the ranks. It keeps no state between calls,
 * and the caller gets the whole listing or, for a folder that does not open, an empty one.
 */
#include "ui/main_window/FolderListing.hpp"

#include <QCollator>
#include <QCollatorSortKey>
#include <QFile>
#include <QMimeDatabase>
#include <QMimeType>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <numeric>

std::vector<FolderListing::Entry> FolderListing::read(const QByteArray& folder, Options options, const QLocale& locale,
                                                      bool* readable)
{
    std::vector<Entry> entries;
    DIR* dir = ::opendir(folder.constData());
    if (readable != nullptr) *readable = dir != nullptr;
    if (dir == nullptr) return entries;
    const int descriptor = ::dirfd(dir);
    while (const dirent* found = ::readdir(dir)) {
        const char* name = found->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
        if (!options.hidden && name[0] == '.') continue;
        // What a link leads to, as the views show it.
        struct stat status {};
        // Flags of 0 follow links, so size and time are the target's; an entry gone since readdir
        // is skipped.
        if (::fstatat(descriptor, name, &status, 0) != 0) continue;
        const bool directory = S_ISDIR(status.st_mode);
        if (!directory && (!S_ISREG(status.st_mode) || !options.files)) continue;
        Entry entry;
        entry.name = QByteArray(name);
        entry.directory = directory;
        entry.size = directory ? 0 : static_cast<qint64>(status.st_size);
        // Seconds and nanoseconds joined to milliseconds: 5 s and 250,000,000 ns give 5250.
        entry.modified_ms = static_cast<qint64>(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
        entries.push_back(std::move(entry));
    }
    ::closedir(dir);

    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(entries.size());
    // One key per name, made once, spares the sort from collating two strings at each comparison.
    for (const Entry& entry : entries) keys.push_back(collator.sortKey(shown_name(entry.name)));
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]) < 0; });
    int rank = -1;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The rank grows only where the key differs from the one before: "a2", "A2" and "a10" get
        // 0, 0 and 1.
        if (i == 0 || keys[order[i - 1]].compare(keys[order[i]]) != 0) ++rank;
        entries[order[i]].rank = rank;
    }

    // What the name says; a name the database does not know is judged by the
    // file itself.
    const QMimeDatabase types;
    const QByteArray prefix = folder.endsWith('/') ? folder : folder + '/';
    for (Entry& entry : entries) {
        if (entry.directory) continue;
        QMimeType type = types.mimeTypeForFile(shown_name(entry.name), QMimeDatabase::MatchExtension);
        if (type.isDefault()) type = types.mimeTypeForFile(QFile::decodeName(prefix + entry.name));
        entry.mime = type.name();
    }

    // Names of equal rank fall back to their bytes, so the order does not depend on the order
    // readdir gave.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.directory != b.directory) return a.directory;
        if (a.rank != b.rank) return a.rank < b.rank;
        return a.name < b.name;
    });
    return entries;
}
