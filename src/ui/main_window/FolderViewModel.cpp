/*
 * Serves the file system to the views as a tree of nodes under an unseen top node whose first
 * child is "/". A folder is asked for when a view opens it, when it becomes the root or when it
 * changes; the reader thread lists it, and the listing is queued back as a job. Jobs are merged
 * into the rows in short turns of a zero timer, so the window stays responsive, and each ends by
 * sorting the rows and marking the folder as listed. All nodes are touched on the model's thread
 * only; the reader gets paths, never nodes.
 */
#include "ui/main_window/FolderViewModel.hpp"

#include "ui/main_window/FolderContentsModel.hpp"

#include "config/ReleaseInSlices.hpp"

#include <QCollator>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>

#include <sys/stat.h>

#include <algorithm>
#include <utility>

namespace {

// Rows put into the model at once: each insertion has the views lay out
// the folder again, so neither one per entry nor a whole large folder.
constexpr std::size_t kInsertRows = 4096;
// Many scattered removals cost more, one by one, than the folder's rows
// going all at once and coming back.
constexpr std::size_t kRemovalRanges = 32;
// Rows removed in one turn of the event loop: a folder that emptied (a batch
// moved its files away) lets go of a hundred thousand rows, each with its
// texts, which in one piece stops the window for a while.
constexpr std::size_t kRemoveRows = 4096;
// A folder that changes is read again after this long, once for all its
// changes meanwhile.
constexpr int kRereadDelayMs = 200;

// Follows links, so a link that leads nowhere counts as not there.
bool exists(const QByteArray& path)
{
    struct stat status {};
    return ::stat(path.constData(), &status) == 0;
}

// The root already ends in a slash: "/" and "home" give "/home", and "/home" and "a" give
// "/home/a".
QByteArray child_path(const QByteArray& folder, const QByteArray& name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

} // namespace

// Builds the two nodes that the rest relies on: top_, which stands for the invalid index, and "/"
// as its first child, which find, make and sort take with children.front() without a check. top_
// counts as listed, so it is never read from the disk. The reader is started last, once the timers
// and the watcher are set up.
FolderViewModel::FolderViewModel(QObject* parent) : QAbstractItemModel(parent), locale_(QLocale()), top_(std::make_unique<Node>())
{
    top_->directory = true;
    top_->listed = true;
    auto root = std::make_unique<Node>();
    root->name = QByteArrayLiteral("/");
    root->directory = true;
    root->parent = top_.get();
    top_->by_name.insert(root->name, root.get());
    top_->children.push_back(std::move(root));

    // A single shot of 0 ms runs when the event loop comes round again; work starts it anew while
    // jobs are left, so input and painting get their turn between slices.
    working_.setSingleShot(true);
    working_.setInterval(0);
    connect(&working_, &QTimer::timeout, this, [this] { work(); });
    rereading_.setSingleShot(true);
    rereading_.setInterval(kRereadDelayMs);
    connect(&rereading_, &QTimer::timeout, this, [this] { reread_changed(); });
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this](const QString& path) {
        if (!watching()) return;
        changed_.insert(path);
        // A running timer is not started again, so a folder that changes without pause is still
        // read. Changes at 0, 50 and 150 ms lead to one reading at 200 ms.
        if (!rereading_.isActive()) rereading_.start();
    });
    lister_ = std::make_unique<FolderLister>(locale_, [this](const QByteArray& folder, FolderLister::Listing listing,
                                                             bool readable) {
        // The reader calls this on its own thread. The queued call moves the listing to the
        // model's thread, and Qt drops it if the model is gone by then.
        QMetaObject::invokeMethod(
            this, [this, folder, listing = std::move(listing), readable]() mutable { take(folder, std::move(listing), readable); },
            Qt::QueuedConnection);
    });
}

FolderViewModel::~FolderViewModel()
{
    // The reader stops before the rows it would hand over go.
    lister_.reset();
}

// --- Rows --------------------------------------------------------------------

FolderViewModel::Node* FolderViewModel::node_of(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this) return nullptr;
    return static_cast<Node*>(index.internalPointer());
}

// Takes the row from the node instead of searching the parent, so it costs the same in a folder of
// any size. It is right only while each node's row matches its place in children, which is why
// renumber follows each erase and sort.
QModelIndex FolderViewModel::index_of(const Node* node, int column) const
{
    if (node == nullptr || node == top_.get()) return {};
    return createIndex(node->row, column, const_cast<Node*>(node));
}

// Only column 0 has children, as is usual for Qt's tree models, so a parent in another column
// gives no index.
QModelIndex FolderViewModel::index(int row, int column, const QModelIndex& parent) const
{
    const Node* folder = parent.isValid() ? node_of(parent) : top_.get();
    if (folder == nullptr || parent.column() > 0 || row < 0 || column < 0 || column >= FolderContentsModel::kColumnCount ||
        static_cast<std::size_t>(row) >= folder->children.size()) {
        return {};
    }
    return createIndex(row, column, folder->children[static_cast<std::size_t>(row)].get());
}

QModelIndex FolderViewModel::parent(const QModelIndex& child) const
{
    const Node* node = node_of(child);
    if (node == nullptr) return {};
    return index_of(node->parent);
}

int FolderViewModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0) return 0;
    const Node* folder = parent.isValid() ? node_of(parent) : top_.get();
    return folder == nullptr ? 0 : static_cast<int>(folder->children.size());
}

int FolderViewModel::columnCount(const QModelIndex& parent) const
{
    return parent.column() > 0 ? 0 : FolderContentsModel::kColumnCount;
}

// Answers true for an unread folder so that a view offers to open it; the fetch that follows
// settles whether there is anything inside.
bool FolderViewModel::hasChildren(const QModelIndex& parent) const
{
    if (parent.column() > 0) return false;
    const Node* folder = parent.isValid() ? node_of(parent) : top_.get();
    if (folder == nullptr || !folder->directory) return false;
    // A folder not read yet may hold some.
    return !folder->listed || !folder->children.empty();
}

// The asked flag keeps a view from asking again while a reading is under way. The invalid index
// gives false, as the top has nothing to fetch.
bool FolderViewModel::canFetchMore(const QModelIndex& parent) const
{
    const Node* folder = node_of(parent);
    return folder != nullptr && folder->directory && !folder->listed && !folder->asked;
}

void FolderViewModel::fetchMore(const QModelIndex& parent)
{
    if (canFetchMore(parent)) ask(node_of(parent));
}

Qt::ItemFlags FolderViewModel::flags(const QModelIndex& index) const
{
    const Node* node = node_of(index);
    if (node == nullptr) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!node->directory) flags |= Qt::ItemNeverHasChildren;
    return flags;
}

// Answers from what the node holds, without going to the disk for sizes, times or types. Texts and
// icons of types are made at first use and kept by type number, so a folder with thousands of
// files of one type looks them up once.
QVariant FolderViewModel::data(const QModelIndex& index, int role) const
{
    const Node* node = node_of(index);
    if (node == nullptr) return {};
    const bool drive = node->parent == top_.get();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case FolderContentsModel::kColumnName: return FolderListing::shown_name(node->name);
        case FolderContentsModel::kColumnSize:
            return node->directory ? QString() : FolderContentsModel::size_text(node->size);
        case FolderContentsModel::kColumnType: return type_text(node);
        case FolderContentsModel::kColumnDateModified: return FolderContentsModel::date_text(lastModified(index));
        default: return {};
        }
    case Qt::DecorationRole: {
        if (index.column() != FolderContentsModel::kColumnName) return {};
        if (drive) return icons_.icon(QAbstractFileIconProvider::Drive);
        if (node->directory) return icons_.icon(QAbstractFileIconProvider::Folder);
        auto found = type_icons_.constFind(node->type);
        if (found == type_icons_.constEnd()) {
            // One look-up in the icon theme per type, not per file.
            QIcon icon;
            if (node->type >= 0) {
                const QMimeType mime = QMimeDatabase().mimeTypeForName(types_[static_cast<std::size_t>(node->type)]);
                icon = QIcon::fromTheme(mime.iconName());
                if (icon.isNull()) icon = QIcon::fromTheme(mime.genericIconName());
            }
            // Files without a known type, under number -1, and types for which the icon theme has
            // neither icon get the plain file icon, which is then kept under that number too.
            if (icon.isNull()) icon = icons_.icon(QAbstractFileIconProvider::File);
            found = type_icons_.insert(node->type, icon);
        }
        return found.value();
    }
    case Qt::TextAlignmentRole:
        if (index.column() == FolderContentsModel::kColumnSize) {
            return QVariant::fromValue(Qt::Alignment(Qt::AlignTrailing | Qt::AlignVCenter));
        }
        return {};
    case QFileSystemModel::FilePathRole: return filePath(index);
    case QFileSystemModel::FileNameRole: return fileName(index);
    default: return {};
    }
}

QVariant FolderViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return FolderContentsModel::header(section);
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft));
    return QAbstractItemModel::headerData(section, orientation, role);
}

namespace {

// The names of the most common types of file in the window's catalogues:
// the shared MIME database has none in Hindi or Icelandic and misses some
// in other languages, and answers in English then. A name it gives in the
// language stays as it is.
constexpr const char* kCommonTypeNames[] = {
    QT_TRANSLATE_NOOP("FolderViewModel", "plain text document"),
    QT_TRANSLATE_NOOP("FolderViewModel", "PDF document"),
    QT_TRANSLATE_NOOP("FolderViewModel", "PNG image"),
    QT_TRANSLATE_NOOP("FolderViewModel", "JPEG image"),
    QT_TRANSLATE_NOOP("FolderViewModel", "GIF image"),
    QT_TRANSLATE_NOOP("FolderViewModel", "WebP image"),
    QT_TRANSLATE_NOOP("FolderViewModel", "SVG image"),
    QT_TRANSLATE_NOOP("FolderViewModel", "TIFF image"),
    QT_TRANSLATE_NOOP("FolderViewModel", "HEIF image"),
    QT_TRANSLATE_NOOP("FolderViewModel", "Zip archive"),
    QT_TRANSLATE_NOOP("FolderViewModel", "Tar archive"),
    QT_TRANSLATE_NOOP("FolderViewModel", "Gzip archive"),
    QT_TRANSLATE_NOOP("FolderViewModel", "7-zip archive"),
    QT_TRANSLATE_NOOP("FolderViewModel", "Word 2007 document"),
    QT_TRANSLATE_NOOP("FolderViewModel", "Excel 2007 spreadsheet"),
    QT_TRANSLATE_NOOP("FolderViewModel", "PowerPoint 2007 presentation"),
    QT_TRANSLATE_NOOP("FolderViewModel", "Word document"),
    QT_TRANSLATE_NOOP("FolderViewModel", "Excel spreadsheet"),
    QT_TRANSLATE_NOOP("FolderViewModel", "ODT document"),
    QT_TRANSLATE_NOOP("FolderViewModel", "ODS spreadsheet"),
    QT_TRANSLATE_NOOP("FolderViewModel", "HTML document"),
    QT_TRANSLATE_NOOP("FolderViewModel", "CSV document"),
    QT_TRANSLATE_NOOP("FolderViewModel", "JSON document"),
    QT_TRANSLATE_NOOP("FolderViewModel", "Markdown document"),
    QT_TRANSLATE_NOOP("FolderViewModel", "XML document"),
    QT_TRANSLATE_NOOP("FolderViewModel", "Python 3 script"),
    QT_TRANSLATE_NOOP("FolderViewModel", "shell script"),
    QT_TRANSLATE_NOOP("FolderViewModel", "MP3 audio"),
    QT_TRANSLATE_NOOP("FolderViewModel", "FLAC audio"),
    QT_TRANSLATE_NOOP("FolderViewModel", "WAV audio"),
    QT_TRANSLATE_NOOP("FolderViewModel", "MPEG-4 video"),
    QT_TRANSLATE_NOOP("FolderViewModel", "Matroska video"),
    QT_TRANSLATE_NOOP("FolderViewModel", "unknown"),
    QT_TRANSLATE_NOOP("FolderViewModel", "empty document"),
};

// The list is matched against the English comment. "PDF document" is therefore looked up in the
// window's catalogue, while a comment already in another language matches nothing and is returned
// as it is. A type without a comment shows its MIME name.
QString shown_type_name(const QMimeType& mime)
{
    const QString comment = mime.comment();
    if (comment.isEmpty()) return mime.name();
    for (const char* name : kCommonTypeNames) {
        if (comment == QLatin1String(name)) return QCoreApplication::translate("FolderViewModel", name);
    }
    return comment;
}

} // namespace

// Kept per type number until retranslate clears the texts. The order of rows by type is built on
// these texts too, so it goes by what the user reads and not by MIME names.
QString FolderViewModel::type_text(const Node* node) const
{
    // The file system's root: Qt's own word for it is in only some of Qt's
    // catalogues, so the window's catalogue names it.
    if (node->parent == top_.get()) return FolderContentsModel::drive_type();
    if (node->directory) return FolderContentsModel::folder_type();
    if (node->type < 0) return {};
    auto found = type_texts_.constFind(node->type);
    if (found == type_texts_.constEnd()) {
        // In the language of now: the database is in memory.
        const QMimeType mime = QMimeDatabase().mimeTypeForName(types_[static_cast<std::size_t>(node->type)]);
        found = type_texts_.insert(node->type, shown_type_name(mime));
    }
    return found.value();
}

// Numbers the MIME names in order of first sight, so a node holds an int instead of a string. The
// number is the index in types_: the first name gets 0, the next new one 1. An empty name gives
// -1, which users of the number must test before indexing types_. Entries must not be removed or
// reordered, since nodes and both caches hold their numbers.
int FolderViewModel::type_id(const QString& mime)
{
    if (mime.isEmpty()) return -1;
    const auto found = type_ids_.constFind(mime);
    if (found != type_ids_.constEnd()) return found.value();
    types_.push_back(mime);
    return type_ids_.insert(mime, static_cast<int>(types_.size()) - 1).value();
}

// --- Paths -------------------------------------------------------------------

QByteArray FolderViewModel::path_of(const Node* node) const
{
    if (node == nullptr || node == top_.get()) return {};
    if (node->parent == top_.get()) return node->name;
    return child_path(path_of(node->parent), node->name);
}

// Looks only at rows already in the tree and never at the disk. Jobs, listings and change notices
// carry paths and come back through here, because a node may have been removed since; null then
// means that there is nothing left to update. Empty parts are skipped, so "/" gives the root and a
// doubled slash does no harm.
FolderViewModel::Node* FolderViewModel::find(const QByteArray& path) const
{
    if (!path.startsWith('/')) return nullptr;
    Node* node = top_->children.front().get();
    for (const QByteArray& name : path.split('/')) {
        if (name.isEmpty()) continue;
        node = node->by_name.value(name, nullptr);
        if (node == nullptr) return nullptr;
    }
    return node;
}

// Like find, but adds a row for each part of the path that is missing, after a stat. It stops with
// null at the first part that does not exist, while the rows added for the parts before it stay.
// With "/" alone in the tree, "/home/a" adds "home" below the root and "a" below "home", without
// listing either folder. It is const for the sake of index, yet it can insert rows and signal the
// views.
FolderViewModel::Node* FolderViewModel::make(const QByteArray& path) const
{
    if (!path.startsWith('/')) return nullptr;
    auto* self = const_cast<FolderViewModel*>(this);
    Node* node = top_->children.front().get();
    QByteArray here = node->name;
    for (const QByteArray& name : path.split('/')) {
        if (name.isEmpty() || name == ".") continue;
        here = child_path(here, name);
        Node* child = node->by_name.value(name, nullptr);
        if (child == nullptr) {
            struct stat status {};
            if (::stat(here.constData(), &status) != 0) return nullptr;
            auto made = std::make_unique<Node>();
            made->name = name;
            made->directory = S_ISDIR(status.st_mode);
            made->size = made->directory ? 0 : static_cast<qint64>(status.st_size);
            made->modified_ms = static_cast<qint64>(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
            // Marks a row that was asked for by path. The listing may leave it out, a hidden
            // folder for instance, and plan_removal then keeps it as long as it exists on the
            // disk.
            made->kept = true;
            if (!made->directory) {
                // Judged by the name alone, so the window's thread does not read the file; a later
                // listing brings the full answer.
                made->type = self->type_id(
                    QMimeDatabase().mimeTypeForFile(FolderListing::shown_name(name), QMimeDatabase::MatchExtension).name());
            }
            child = self->add_child(node, std::move(made));
        }
        node = child;
    }
    return node;
}

// The parent takes ownership, and the pointer returned stays good when rows are sorted or the
// vector grows, since only the owning pointers move. The node must be linked and in by_name before
// endInsertRows, when views begin to ask about the new row.
FolderViewModel::Node* FolderViewModel::add_child(Node* parent, std::unique_ptr<Node> child)
{
    // At the end until the folder's listing gives it its place.
    const int row = static_cast<int>(parent->children.size());
    beginInsertRows(index_of(parent), row, row);
    child->parent = parent;
    child->row = row;
    Node* added = child.get();
    parent->by_name.insert(added->name, added);
    parent->children.push_back(std::move(child));
    endInsertRows();
    return added;
}

// Can add rows to the model through make, so looking up an existing path gives an index even
// before its folder was read. An empty, relative or missing path gives the invalid index.
QModelIndex FolderViewModel::index(const QString& path, int column) const
{
    if (path.isEmpty()) return {};
    return index_of(make(QFile::encodeName(QDir::cleanPath(path))), column);
}

QString FolderViewModel::filePath(const QModelIndex& index) const
{
    const Node* node = node_of(index);
    return node == nullptr ? QString() : QFile::decodeName(path_of(node));
}

QString FolderViewModel::fileName(const QModelIndex& index) const
{
    const Node* node = node_of(index);
    return node == nullptr ? QString() : FolderListing::shown_name(node->name);
}

// The invalid index counts as a folder, since it stands for the top; an index of another model
// does not.
bool FolderViewModel::isDir(const QModelIndex& index) const
{
    const Node* node = node_of(index);
    return node == nullptr ? !index.isValid() : node->directory;
}

qint64 FolderViewModel::size(const QModelIndex& index) const
{
    const Node* node = node_of(index);
    return node == nullptr ? 0 : node->size;
}

QDateTime FolderViewModel::lastModified(const QModelIndex& index) const
{
    const Node* node = node_of(index);
    return node == nullptr ? QDateTime() : QDateTime::fromMSecsSinceEpoch(node->modified_ms);
}

// Makes the new root's row, frees the rows of the old root where possible and asks for the new
// folder if it was not read yet. A path that does not exist still becomes root_path_, but the
// index returned is invalid.
QModelIndex FolderViewModel::setRootPath(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    Node* before = root_path_.isEmpty() ? nullptr : find(QFile::encodeName(root_path_));
    root_path_ = clean;
    Node* node = make(QFile::encodeName(clean));
    // The folder shown before lets go of its rows, unless it holds the new one.
    bool holds = false;
    // Going from "/a" to "/a/b" keeps the rows of "/a", because letting them go would free the
    // node just made for "/a/b". Going from "/a/b" to "/a" lets go of what is below "/a/b".
    for (const Node* above = node; above != nullptr; above = above->parent) holds = holds || above == before;
    if (before != nullptr && !holds) let_go(before);
    if (node != nullptr && node->directory && !node->listed && !node->asked) ask(node);
    return index_of(node);
}

void FolderViewModel::setOption(QFileSystemModel::Option option, bool on)
{
    QFileSystemModel::Options options = options_;
    options.setFlag(option, on);
    setOptions(options);
}

// Acts only when watching goes on or off, so the state is taken before options_ changes. Going off
// drops the watched paths, the changes noted and the pending timer; going on watches each listed
// folder and reads it again.
void FolderViewModel::setOptions(QFileSystemModel::Options options)
{
    const bool was_watching = watching();
    options_ = options;
    if (was_watching && !watching()) {
        if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
        changed_.clear();
        rereading_.stop();
        return;
    }
    if (was_watching || !watching()) return;
    // What changed meanwhile went unheard: every folder shown is read again.
    std::vector<Node*> folders{top_.get()};
    while (!folders.empty()) {
        Node* folder = folders.back();
        folders.pop_back();
        if (folder->listed && folder != top_.get()) {
            watch(folder);
            if (folder->asked) {
                // The reading under way may have begun before the watch did, so another is to
                // follow it.
                folder->stale = true;
            } else {
                ask(folder);
            }
        }
        for (const auto& child : folder->children) {
            if (child->directory) folders.push_back(child.get());
        }
    }
}

// True from the moment a change is noted until its rows are in place. The set of changes covers
// the delay before the folder is read again, and asked covers the reading and the merging.
bool FolderViewModel::busy(const QString& folder) const
{
    const QString clean = QDir::cleanPath(folder);
    if (changed_.contains(clean)) return true;
    const Node* node = find(QFile::encodeName(clean));
    return node != nullptr && node->asked;
}

void FolderViewModel::on_directory_loaded(QObject* context, std::function<void(const QString&)> call)
{
    loaded_calls_.emplace_back(context, std::move(call));
}

// Clears the type texts before signalling, or the views would fetch the old language again. Each
// folder with rows needs a signal of its own, since the range in dataChanged must lie under one
// parent.
void FolderViewModel::retranslate()
{
    type_texts_.clear();
    headerDataChanged(Qt::Horizontal, 0, FolderContentsModel::kColumnCount - 1);
    std::vector<Node*> folders{top_.get()};
    while (!folders.empty()) {
        Node* folder = folders.back();
        folders.pop_back();
        if (folder->children.empty()) continue;
        const int last = static_cast<int>(folder->children.size()) - 1;
        dataChanged(index(0, 0, index_of(folder)), index(last, FolderContentsModel::kColumnCount - 1, index_of(folder)));
        for (const auto& child : folder->children) {
            if (!child->children.empty()) folders.push_back(child.get());
        }
    }
}

// --- Reading folders ---------------------------------------------------------

FolderListing::Options FolderViewModel::listing_options() const
{
    FolderListing::Options options;
    options.hidden = filters_.testFlag(QDir::Hidden);
    options.files = filters_.testFlag(QDir::Files);
    return options;
}

// Callers check that the folder is not asked for already. The path and the options are handed over
// as they are now, and asked stays set until finish or let_go clears it.
void FolderViewModel::ask(Node* node)
{
    node->asked = true;
    ++asked_;
    lister_->ask(path_of(node), listing_options());
}

// Counts the reply even when it is of no use any more: the folder may have been removed or let go
// since, which the missing node or the cleared asked flag tells.
void FolderViewModel::take(const QByteArray& folder, FolderLister::Listing listing, bool readable)
{
    --asked_;
    Node* node = find(folder);
    if (node == nullptr || !node->asked) return;
    // A folder that cannot be opened is treated as an empty one, so its old rows go and it still
    // ends as listed instead of waiting for ever.
    if (!readable) listing = std::make_shared<const std::vector<FolderListing::Entry>>();
    Job job;
    job.folder = folder;
    job.listing = std::move(listing);
    jobs_.push_back(std::move(job));
    if (!working_.isActive()) working_.start();
}

// Works on the oldest job until it is done or its time is up. One clock runs for the whole turn,
// so several small folders share a slice. An unfinished job stays at the front and goes on from
// its own counters in the next turn.
void FolderViewModel::work()
{
    QElapsedTimer clock;
    clock.start();
    while (!jobs_.empty()) {
        if (!step(jobs_.front(), kSliceMs, clock)) {
            working_.start();
            return;
        }
        // A large listing is freed where it was made.
        lister_->dispose(std::move(jobs_.front().listing));
        jobs_.pop_front();
    }
}

// Merges a listing into a folder's rows in stages: compare, remove, insert, sort. False means that
// the job wants another turn, and the fields of the job tell which stage to go on from. Between
// two turns the tree can change, so the node is found again by its path each time and the job ends
// early if the folder is gone or was let go.
bool FolderViewModel::step(Job& job, qint64 until_ms, const QElapsedTimer& clock)
{
    Node* node = find(job.folder);
    if (node == nullptr || !node->asked) return true;
    const std::vector<FolderListing::Entry>& entries = *job.listing;
    if (!job.marked) {
        // Rows already there take the listing's word; the others are made.
        while (job.next < entries.size()) {
            const FolderListing::Entry& entry = entries[job.next++];
            Node* known = node->by_name.value(entry.name, nullptr);
            if (known != nullptr) {
                // Marks the row as still on the disk; plan_removal reads the mark once the whole
                // listing has been compared.
                known->seen = true;
                const int type = entry.directory ? -1 : type_id(entry.mime);
                // The rank is the row's place in the listing's order, which
                // no view shows: one early new name moves every later rank,
                // and signalling them all would repaint the whole folder.
                known->rank = entry.rank;
                if (known->directory != entry.directory || known->size != entry.size ||
                    known->modified_ms != entry.modified_ms || known->type != type) {
                    known->directory = entry.directory;
                    known->size = entry.size;
                    known->modified_ms = entry.modified_ms;
                    known->type = type;
                    const QModelIndex row = index_of(known);
                    dataChanged(row, row.siblingAtColumn(FolderContentsModel::kColumnCount - 1));
                }
            } else {
                auto made = std::make_unique<Node>();
                made->name = entry.name;
                made->directory = entry.directory;
                made->size = entry.size;
                made->modified_ms = entry.modified_ms;
                made->rank = entry.rank;
                made->type = entry.directory ? -1 : type_id(entry.mime);
                job.fresh.push_back(std::move(made));
            }
            // The clock is read once in 1024 entries, as reading it for each would add up. next
            // has already moved on, so the next turn begins with the entry after this one.
            if ((job.next % 1024) == 0 && clock.elapsed() >= until_ms) return false;
        }
        job.marked = true;
        // In the order the views show: the listing's is folders first by name.
        if (sort_column_ != FolderContentsModel::kColumnName || sort_order_ != Qt::AscendingOrder) {
            const auto less = order();
            std::stable_sort(job.fresh.begin(), job.fresh.end(),
                             [&less](const auto& a, const auto& b) { return less(a.get(), b.get()); });
        }
    }
    if (!job.removed) {
        if (!job.planned) {
            plan_removal(node, job);
            job.planned = true;
        }
        // One slice a turn: the views lay the folder out again after each.
        if (remove_slice(node, job)) return false;
        if (job.all_go) {
            // Rows that stay were taken out with the others and now come back through the
            // insertion below, sorted in among the new ones.
            for (auto& row : job.staying) job.fresh.push_back(std::move(row));
            job.staying.clear();
            const auto less = order();
            std::stable_sort(job.fresh.begin() + static_cast<std::ptrdiff_t>(job.inserted), job.fresh.end(),
                             [&less](const auto& a, const auto& b) { return less(a.get(), b.get()); });
        }
        job.removed = true;
        if (clock.elapsed() >= until_ms) return false;
    }
    while (job.inserted < job.fresh.size()) {
        const std::size_t count = std::min(kInsertRows, job.fresh.size() - job.inserted);
        // A row made meanwhile for a path that was asked for takes the
        // listing's word instead of coming twice.
        std::vector<std::unique_ptr<Node>> rows;
        rows.reserve(count);
        for (std::size_t i = job.inserted; i < job.inserted + count; ++i) {
            std::unique_ptr<Node>& made = job.fresh[i];
            if (Node* known = node->by_name.value(made->name, nullptr)) {
                known->directory = made->directory;
                known->size = made->size;
                known->modified_ms = made->modified_ms;
                known->rank = made->rank;
                known->type = made->type;
                continue;
            }
            rows.push_back(std::move(made));
        }
        // Counts the rows merged into existing ones too, so it tracks the position in fresh and
        // not the number of rows inserted.
        job.inserted += count;
        if (!rows.empty()) {
            const int first = static_cast<int>(node->children.size());
            beginInsertRows(index_of(node), first, first + static_cast<int>(rows.size()) - 1);
            if (job.inserted == count) {
                // Room for the whole listing at once, not grown slice by slice.
                const std::size_t total = node->children.size() + job.fresh.size();
                node->children.reserve(total);
                node->by_name.reserve(static_cast<qsizetype>(total));
            }
            for (auto& row : rows) {
                row->parent = node;
                row->row = static_cast<int>(node->children.size());
                node->by_name.insert(row->name, row.get());
                node->children.push_back(std::move(row));
            }
            endInsertRows();
        }
        if (job.inserted < job.fresh.size() && clock.elapsed() >= until_ms) return false;
    }
    // Rows that were there, changed or came meanwhile go to their place.
    sort_rows(node);
    finish(node);
    return true;
}

// Decides which rows go before the first is removed. Runs of neighbouring rows count as one range:
// with S for staying and G for going, S G G S G has two. Above the limit all rows go at once, and
// those still marked as seen come back afterwards. Otherwise the marks are cleared here, ready for
// the next listing.
void FolderViewModel::plan_removal(Node* node, Job& job)
{
    // Whether each row stays, held in seen until its fate is settled.
    std::size_t ranges = 0;
    bool in_range = false;
    const QByteArray folder = path_of(node);
    for (const auto& child : node->children) {
        // The disk is asked only about rows that the listing lacks and that were made for a path.
        child->seen = child->seen || (child->kept && exists(child_path(folder, child->name)));
        if (!child->seen && !in_range) ++ranges;
        in_range = !child->seen;
    }
    job.all_go = ranges > kRemovalRanges;
    job.going = 0;
    for (const auto& child : node->children) {
        child->going = job.all_go || !child->seen;
        if (!job.all_go) child->seen = false;
        if (child->going) ++job.going;
    }
}

// Removes up to kRemoveRows rows, from the end towards the start so that the positions still to be
// visited do not shift. Of 10,000 rows that all go, the first turn takes 5904 to 9999, the second
// 1808 to 5903 and the third 0 to 1807. True means that some are left for another turn.
bool FolderViewModel::remove_slice(Node* node, Job& job)
{
    const QModelIndex parent = index_of(node);
    std::vector<std::unique_ptr<Node>> gone;
    std::size_t removed = 0;
    std::size_t end = node->children.size();
    while (job.going > 0 && removed < kRemoveRows) {
        // The last run of rows that go before end, at most what the slice
        // has room for.
        std::size_t last = end;
        while (last > 0 && !node->children[last - 1]->going) --last;
        if (last == 0) {
            // No marked row is left before this point, so the count is set to zero and the job
            // cannot wait for rows that are not there.
            job.going = 0;
            break;
        }
        std::size_t first = last - 1;
        while (first > 0 && node->children[first - 1]->going && last - first < kRemoveRows - removed) --first;
        beginRemoveRows(parent, static_cast<int>(first), static_cast<int>(last) - 1);
        for (std::size_t i = first; i < last; ++i) {
            std::unique_ptr<Node>& child = node->children[i];
            child->going = false;
            node->by_name.remove(child->name);
            if (job.all_go && child->seen) {
                // With what it holds: a folder opened below it stays open.
                child->seen = false;
                job.staying.push_back(std::move(child));
            } else {
                // Must come before the node is freed, as the watched paths are worked out from the
                // parent links.
                stop_watching_below(child.get());
                gone.push_back(std::move(child));
            }
        }
        node->children.erase(node->children.begin() + static_cast<std::ptrdiff_t>(first),
                             node->children.begin() + static_cast<std::ptrdiff_t>(last));
        // Each row after the gap has moved up, and views may ask for indexes as soon as
        // endRemoveRows is called.
        renumber(node, first);
        endRemoveRows();
        job.going -= last - first;
        removed += last - first;
        end = first;
    }
    if (node->children.empty()) node->by_name.clear();
    if (!gone.empty()) {
        // The nodes are freed only after the views have been told that the rows are gone, so no
        // view is handed a pointer to a freed node while it reacts.
        gone.clear();
        merge_freed_blocks();
    }
    return job.going > 0;
}

// Walks the removed subtree with a list of its own instead of recursion. Only listed folders are
// taken off the watcher, since finish and setOptions watch no others.
void FolderViewModel::stop_watching_below(Node* gone)
{
    std::vector<Node*> folders{gone};
    while (!folders.empty()) {
        Node* folder = folders.back();
        folders.pop_back();
        if (folder->directory && folder->listed) watcher_.removePath(QFile::decodeName(path_of(folder)));
        for (const auto& child : folder->children) folders.push_back(child.get());
    }
}

// The flags are settled before the listeners are called, so they find the folder listed. If it
// changed during the reading, it is asked for again at once, and busy stays true for it while the
// listeners run.
void FolderViewModel::finish(Node* node)
{
    node->listed = true;
    node->asked = false;
    watch(node);
    const QString path = QFile::decodeName(path_of(node));
    if (node->stale) {
        node->stale = false;
        ask(node);
    }
    // A copy, because a listener may add another through on_directory_loaded and so move the
    // vector during the loop.
    const auto calls = loaded_calls_;
    for (const auto& [context, call] : calls) {
        if (context) call(path);
    }
}

// Empties a folder but leaves its own row, as if it had never been opened; a view can fetch it
// again later. Clearing asked makes take ignore a listing still on its way and makes step end a
// job that has already begun.
void FolderViewModel::let_go(Node* node)
{
    node->asked = false;
    node->stale = false;
    if (node->listed) watcher_.removePath(QFile::decodeName(path_of(node)));
    node->listed = false;
    if (node->children.empty()) return;
    beginRemoveRows(index_of(node), 0, static_cast<int>(node->children.size()) - 1);
    std::vector<Node*> folders;
    for (const auto& child : node->children) folders.push_back(child.get());
    while (!folders.empty()) {
        Node* folder = folders.back();
        folders.pop_back();
        if (folder->directory && folder->listed) watcher_.removePath(QFile::decodeName(path_of(folder)));
        for (const auto& child : folder->children) folders.push_back(child.get());
    }
    // This frees the whole subtree, so the walk above, which needs the nodes for their paths, has
    // to come first.
    node->children.clear();
    node->by_name.clear();
    endRemoveRows();
}

// Does nothing for a path already watched, so it can be called after each reading of the same
// folder.
void FolderViewModel::watch(Node* node)
{
    if (!watching() || !node->directory) return;
    const QByteArray path = path_of(node);
    const QString shown = QFile::decodeName(path);
    // A path Qt cannot name again is not watched.
    if (QFile::encodeName(shown) != path || watcher_.directories().contains(shown)) return;
    watcher_.addPath(shown);
}

void FolderViewModel::reread_changed()
{
    // Emptied in one go before the loop, so changes noted from here on gather for the next round.
    const QSet<QString> changed = std::exchange(changed_, {});
    for (const QString& path : changed) {
        Node* node = find(QFile::encodeName(path));
        if (node == nullptr || !(node->listed || node->asked)) continue;
        if (node->asked) {
            // The listing under way may have missed the change, so finish asks once more. However
            // many changes come during one reading, only one more follows.
            node->stale = true;
        } else {
            ask(node);
        }
    }
}

// --- Order -------------------------------------------------------------------

std::function<bool(const FolderViewModel::Node*, const FolderViewModel::Node*)> FolderViewModel::order() const
{
    const int column = sort_column_;
    // The types' texts numbered in their order, folders' text among them.
    auto type_ranks = std::make_shared<std::vector<int>>();
    if (column == FolderContentsModel::kColumnType) {
        QCollator collator{locale_};
        collator.setNumericMode(true);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::vector<std::pair<QString, int>> texts;
        Node probe;
        for (std::size_t id = 0; id < types_.size(); ++id) {
            probe.type = static_cast<int>(id);
            texts.emplace_back(type_text(&probe), static_cast<int>(id));
        }
        texts.emplace_back(FolderContentsModel::folder_type(), -1);
        std::stable_sort(texts.begin(), texts.end(),
                         [&collator](const auto& a, const auto& b) { return collator.compare(a.first, b.first) < 0; });
        // Slot 0 is for number -1, the folders, and slot id + 1 for each type. Types with equal
        // texts share a number, so their files mix by name: texts sorted as "A", "A", "B" get 0, 0
        // and 2.
        type_ranks->assign(types_.size() + 1, 0);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const bool same = i > 0 && collator.compare(texts[i - 1].first, texts[i].first) == 0;
            (*type_ranks)[static_cast<std::size_t>(texts[i].second + 1)] =
                same ? (*type_ranks)[static_cast<std::size_t>(texts[i - 1].second + 1)] : static_cast<int>(i);
        }
    }
    const auto ascending = [column, type_ranks](const Node* a, const Node* b) {
        switch (column) {
        case FolderContentsModel::kColumnSize:
            // Folders first, then by size.
            if (a->directory != b->directory) return a->directory;
            if (a->size != b->size) return a->size < b->size;
            break;
        case FolderContentsModel::kColumnType: {
            const int left = (*type_ranks)[static_cast<std::size_t>((a->directory ? -1 : a->type) + 1)];
            const int right = (*type_ranks)[static_cast<std::size_t>((b->directory ? -1 : b->type) + 1)];
            if (left != right) return left < right;
            break;
        }
        case FolderContentsModel::kColumnDateModified:
            if (a->modified_ms != b->modified_ms) return a->modified_ms < b->modified_ms;
            break;
        default:
            // Folders before files.
            if (a->directory != b->directory) return a->directory;
            break;
        }
        if (a->rank != b->rank) return a->rank < b->rank;
        return a->name < b->name;
    };
    if (sort_order_ == Qt::AscendingOrder) return ascending;
    // The arguments are swapped instead of the result negated, since a negated result would call
    // two equal rows each less than the other, which the sort does not allow. Folders therefore
    // come last when names or sizes run downwards.
    return [ascending](const Node* a, const Node* b) { return ascending(b, a); };
}

void FolderViewModel::renumber(Node* node, std::size_t from)
{
    for (std::size_t i = from; i < node->children.size(); ++i) node->children[i]->row = static_cast<int>(i);
}

// Puts a folder's rows in order after a merge. Rows that are in order already, as after a first
// reading, cause no signal, and the views need no new layout.
void FolderViewModel::sort_rows(Node* node)
{
    const auto less = order();
    const auto by_order = [&less](const auto& a, const auto& b) { return less(a.get(), b.get()); };
    if (std::is_sorted(node->children.begin(), node->children.end(), by_order)) return;
    const QModelIndex parent = index_of(node);
    layoutAboutToBeChanged({QPersistentModelIndex(parent)}, QAbstractItemModel::VerticalSortHint);
    // Taken after the signal above, because views make persistent indexes of their selection and
    // open folders in answer to it, and those must be carried over as well.
    const QModelIndexList before = persistentIndexList();
    std::stable_sort(node->children.begin(), node->children.end(), by_order);
    renumber(node);
    QModelIndexList after;
    after.reserve(before.size());
    // The old index still points to its node, which did not move in memory; its row was renewed by
    // renumber, so index_of gives the new place.
    for (const QModelIndex& index : before) after.append(index_of(node_of(index), index.column()));
    changePersistentIndexList(before, after);
    layoutChanged({QPersistentModelIndex(parent)}, QAbstractItemModel::VerticalSortHint);
}

// Sorts the rows of all folders below the root, hidden from view or not, under a single layout
// change. A column out of range, such as the -1 that stands for no sorting, falls back to the
// name.
void FolderViewModel::sort(int column, Qt::SortOrder order_of_rows)
{
    if (column < 0 || column >= FolderContentsModel::kColumnCount) column = FolderContentsModel::kColumnName;
    sort_column_ = column;
    sort_order_ = order_of_rows;
    const auto less = order();
    const auto by_order = [&less](const auto& a, const auto& b) { return less(a.get(), b.get()); };
    layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Same order as in sort_rows: announce the change, take the persistent indexes, sort and
    // renumber, then map the indexes to their new rows before layoutChanged.
    const QModelIndexList before = persistentIndexList();
    std::vector<Node*> folders{top_->children.front().get()};
    while (!folders.empty()) {
        Node* folder = folders.back();
        folders.pop_back();
        std::stable_sort(folder->children.begin(), folder->children.end(), by_order);
        // Needed for each folder, as the new indexes below take their rows from the nodes.
        renumber(folder);
        for (const auto& child : folder->children) {
            if (!child->children.empty()) folders.push_back(child.get());
        }
    }
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before) after.append(index_of(node_of(index), index.column()));
    changePersistentIndexList(before, after);
    layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
