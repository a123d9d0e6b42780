/*
 * Writes one row per applied change to an SQLite file and reads the rows back newest first, by
 * page, by search text or by id. The constructor opens the file and creates or extends the table;
 * if a step fails, db_ ends up null, which the public calls on the database test through
 * is_open(). record_entry() turns an Entry into column values, and read_entry() rebuilds one from
 * the columns listed in kSelectColumns, so the two must change together. An undo deletes nothing
 * here: it sets a row's undone flag and time, found by id or by its source and destination paths.
 */
#include "store/ReviewHistoryStore.hpp"


#include "config/Logger.hpp"
#include "config/PrivateProfileFiles.hpp"
#include "config/Utils.hpp"
#include "store/SqliteStatement.hpp"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QString>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <unordered_map>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr const char* kNotOpen = "Review history database is not open.";

// The order is a contract with read_entry(), which reads by position: id is column 0,
// move_identity column 18. Naming the columns keeps those positions the same in databases where
// ALTER TABLE appended a column at the end.
constexpr const char* kSelectColumns =
    "SELECT id, created_at_utc, provider_id, operation, source_path, destination_path, original_file_name, "
    "final_file_name, category, subcategory, file_description, size_bytes, mtime, stable_identity, "
    "revision_token, created_directories, undone, undone_at_utc, move_identity FROM review_history";

// The format arrives as a run-time value, hence fmt::runtime: a mismatch between placeholders and
// arguments is not caught by the compiler.
template <typename... Args>
void log_error(const char* format, const Args&... args)
{
    if (auto logger = Logger::get_logger("db_logger")) {
        logger->error(fmt::runtime(format), args...);
    }
}

std::string utc_now_iso()
{
    // A batch records many rows within one second: the text of the second
    // is made once.
    thread_local std::time_t last = -1;
    // One copy per thread, so the cached second and its text need no lock.
    thread_local std::string text;
    const std::time_t now = std::time(nullptr);
    if (now != last) {
        std::tm utc{};
        gmtime_r(&now, &utc);
        char buffer[32];
        // A four-digit year gives 20 characters, so 32 bytes hold the text and its terminator. The
        // fields have fixed widths and are in UTC, so such texts sort in time order.
        const std::size_t length = std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &utc);
        text.assign(buffer, length);
        last = now;
    }
    return text;
}

std::string connection_error(sqlite3* db)
{
    // The words belong to the connection and change with its next failing call, so they are copied
    // into a string at once. The handle can be null when SQLite could not even allocate a
    // connection.
    const char* message = db != nullptr ? sqlite3_errmsg(db) : nullptr;
    return message != nullptr ? message : "unknown error";
}

// Hands the statement back even when preparing failed, so callers must test ok(). The error text
// is written only on failure and otherwise left as it was.
SqliteStatement prepare_statement(sqlite3* db, const std::string& sql, std::string* error)
{
    SqliteStatement statement(db, sql);
    if (!statement.ok()) {
        const std::string message = connection_error(db);
        if (error) *error = message;
        log_error("Failed to prepare review history statement: {}", message);
    }
    return statement;
}

bool exec_sql(sqlite3* db, const char* sql, std::string* error = nullptr)
{
    // sqlite3_exec runs the statements of the text in turn and stops at the first that fails; what
    // it reports is allocated by SQLite and has to be released with sqlite3_free, which accepts
    // null.
    char* raw_message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &raw_message) == SQLITE_OK) {
        sqlite3_free(raw_message);
        return true;
    }
    const std::string message = raw_message != nullptr ? raw_message : connection_error(db);
    sqlite3_free(raw_message);
    if (error) *error = message;
    log_error("Review history database error: {}", message);
    return false;
}

std::string serialise_directories(const std::vector<std::string>& directories)
{
    // Printable ASCII without quotes or backslashes needs no escaping: the
    // text is then what Qt's compact writer gives, without building the
    // document for every row of a batch.
    const auto plain = [](const std::string& text) {
        // Bytes of multi-byte UTF-8 characters fail this test whichever sign char has: as negative
        // values they are below 0x20, as positive ones above 0x7F. Such names take the Qt path
        // below.
        return std::all_of(text.begin(), text.end(),
                           [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
    };
    if (std::all_of(directories.begin(), directories.end(), plain)) {
        std::string text = "[";
        for (const auto& directory : directories) {
            // Anything longer than the opening bracket means an element is already there, even an
            // empty one, which adds two quotes. The names a and b give ["a","b"]; an empty list
            // gives [], the same text as the column's default.
            if (text.size() > 1) text += ',';
            text += '"';
            text += directory;
            text += '"';
        }
        text += ']';
        return text;
    }
    QJsonArray array;
    for (const auto& directory : directories) {
        array.append(QString::fromStdString(directory));
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact).toStdString();
}

std::vector<std::string> parse_directories(const std::string& text)
{
    std::vector<std::string> directories;
    if (text.empty()) return directories;
    QJsonParseError parse_error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &parse_error);
    // Text that is not a JSON array counts as no directories, so a damaged value does not keep the
    // rest of the row from being read. Elements that are not strings are dropped one by one below.
    if (parse_error.error != QJsonParseError::NoError || !document.isArray()) return directories;
    for (const QJsonValue& value : document.array()) {
        if (value.isString()) directories.push_back(value.toString().toStdString());
    }
    return directories;
}

// What a move worked on, as one column: the entry, the folder it came
// from and the folder it went into, each "<device>:<inode>" or empty.
std::string serialise_move_identity(const StorageMoveIdentity& identity)
{
    // With nothing known the column stays empty, as in rows that got it by default, instead of
    // holding two bare semicolons.
    if (!identity.entry.known() && !identity.source_folder.known() && !identity.destination_folder.known()) return {};
    return identity.entry.text() + ";" + identity.source_folder.text() + ";" + identity.destination_folder.text();
}

StorageMoveIdentity parse_move_identity(const std::string& text)
{
    StorageMoveIdentity identity;
    const std::size_t first = text.find(';');
    const std::size_t second = first == std::string::npos ? std::string::npos : text.find(';', first + 1);
    // Fewer than two semicolons, as in the empty default, leaves all three identities unknown. For
    // "5:77;;5:12" the semicolons are at 4 and 5: the entry is "5:77", the source folder gets zero
    // characters and the destination folder starts at 6.
    if (second == std::string::npos) return identity;
    identity.entry = StorageEntryIdentity::from_text(text.substr(0, first));
    identity.source_folder = StorageEntryIdentity::from_text(text.substr(first + 1, second - first - 1));
    identity.destination_folder = StorageEntryIdentity::from_text(text.substr(second + 1));
    return identity;
}

ReviewHistoryStore::Entry read_entry(const SqliteStatement& statement)
{
    ReviewHistoryStore::Entry entry;
    entry.id = statement.column_int(0);
    entry.created_at_utc = statement.column_text(1);
    entry.provider_id = statement.column_text(2);
    entry.operation = ReviewHistoryStore::operation_from_string(statement.column_text(3));
    entry.source_path = statement.column_text(4);
    entry.destination_path = statement.column_text(5);
    entry.original_file_name = statement.column_text(6);
    entry.final_file_name = statement.column_text(7);
    entry.category = statement.column_text(8);
    entry.subcategory = statement.column_text(9);
    entry.file_description = statement.column_text(10);
    // record_entry() caps the size at the largest signed 64-bit value, so what it stored converts
    // back without changing.
    entry.size_bytes = static_cast<std::uint64_t>(statement.column_int(11));
    entry.mtime = statement.column_int(12);
    entry.stable_identity = statement.column_text(13);
    entry.revision_token = statement.column_text(14);
    entry.created_directories = parse_directories(statement.column_text(15));
    entry.undone = statement.column_int(16) != 0;
    entry.undone_at_utc = statement.column_text(17);
    entry.identity = parse_move_identity(statement.column_text(18));
    return entry;
}

// Reads rows until the first result that is not a row.
std::vector<ReviewHistoryStore::Entry> collect_entries(SqliteStatement& statement)
{
    std::vector<ReviewHistoryStore::Entry> rows;
    if (!statement.ok()) return rows;
    while (statement.step() == SQLITE_ROW) {
        rows.push_back(read_entry(statement));
    }
    return rows;
}

// Strips only the six ASCII space characters and gives an empty text when nothing else is there.
// For two spaces, "tax" and one space, first is 2 and last is 4, so 3 characters are kept.
std::string trim_ascii_space(const std::string& text)
{
    constexpr const char* kSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

} // namespace

// Returning early leaves db_ null and the object usable but closed. A failure also sets the
// reason; an empty directory does not, as nothing was tried.
ReviewHistoryStore::ReviewHistoryStore(std::string directory) : directory_(std::move(directory))
{
    if (directory_.empty()) return;

    std::error_code code;
    const fs::path folder = Utils::utf8_to_path(directory_);
    // The overload with an error code reports a failure through it instead of throwing. A folder
    // that already exists is no error.
    fs::create_directories(folder, code);
    if (code) {
        log_error("Failed to create review history directory '{}': {}", directory_, code.message());
        unavailable_reason_ = code.message();
        return;
    }

    db_path_ = Utils::path_to_utf8(folder / kDatabaseFileName);
    // Owner-only: it names the user's files.
    PrivateProfileFiles::prepare_file(Utils::utf8_to_path(db_path_));
    sqlite3* handle = nullptr;
    // Serialised: a window's batch commits on a worker thread while it paints.
    if (sqlite3_open_v2(db_path_.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // The reason is read from the handle before it is closed: SQLite usually supplies a handle
        // even when opening fails, both to carry the message and because it still has to be
        // released.
        unavailable_reason_ = connection_error(handle);
        log_error("Failed to open review history database '{}': {}", db_path_, unavailable_reason_);
        sqlite3_close(handle);
        return;
    }
    db_ = handle;
    registration_ = SqliteOpenFiles::Registration(db_path_);
    if (!initialize_schema()) {
        // A file that is not a database opens, and fails at the schema.
        unavailable_reason_ = connection_error(db_);
        // Must follow the line above, since closing takes the message away with the connection.
        // Afterwards is_open() is false although the file itself could be opened.
        close();
    }
}

ReviewHistoryStore::~ReviewHistoryStore()
{
    close();
}

void ReviewHistoryStore::close()
{
    // The kept insert statement goes first: sqlite3_close refuses with SQLITE_BUSY while a
    // prepared statement of the connection still exists.
    insert_statement_ = SqliteStatement();
    if (db_ != nullptr) {
        sqlite3_close(db_);
        // Makes a second call harmless, which happens when the constructor closed the store after
        // a failed schema and the destructor runs later.
        db_ = nullptr;
    }
    // Given up only after the connection is closed, so the registration covers the whole time this
    // store has the file open.
    registration_.reset();
}

bool ReviewHistoryStore::initialize_schema()
{
    static constexpr const char* kSchema = R"SQL(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
CREATE TABLE IF NOT EXISTS review_history (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    created_at_utc TEXT NOT NULL,
    provider_id TEXT NOT NULL DEFAULT 'local_fs',
    operation TEXT NOT NULL,
    source_path TEXT NOT NULL,
    destination_path TEXT NOT NULL,
    original_file_name TEXT NOT NULL,
    final_file_name TEXT NOT NULL,
    category TEXT NOT NULL DEFAULT '',
    subcategory TEXT NOT NULL DEFAULT '',
    file_description TEXT NOT NULL DEFAULT '',
    size_bytes INTEGER NOT NULL DEFAULT 0,
    mtime INTEGER NOT NULL DEFAULT 0,
    stable_identity TEXT NOT NULL DEFAULT '',
    revision_token TEXT NOT NULL DEFAULT '',
    created_directories TEXT NOT NULL DEFAULT '[]',
    undone INTEGER NOT NULL DEFAULT 0,
    undone_at_utc TEXT NOT NULL DEFAULT '',
    move_identity TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS idx_review_history_created ON review_history(created_at_utc);
CREATE INDEX IF NOT EXISTS idx_review_history_final_file ON review_history(final_file_name);
CREATE INDEX IF NOT EXISTS idx_review_history_category ON review_history(category, subcategory);
)SQL";
    // CREATE TABLE IF NOT EXISTS does not alter a table that is already there, so an older one
    // passes this step with its columns unchanged and is extended below.
    if (!exec_sql(db_, kSchema)) return false;

    // Databases written before the created-directories column, or the
    // identities of the moves, existed.
    bool has_created_directories = false;
    bool has_move_identity = false;
    {
        // The inner block ends this statement before the table is altered. In the rows of
        // table_info, column 1 is the column's name.
        SqliteStatement columns = prepare_statement(db_, "PRAGMA table_info(review_history);", nullptr);
        if (columns.ok()) {
            while (columns.step() == SQLITE_ROW) {
                const std::string name = columns.column_text(1);
                has_created_directories = has_created_directories || name == "created_directories";
                has_move_identity = has_move_identity || name == "move_identity";
            }
        }
    }
    if (!has_created_directories &&
        !exec_sql(db_, "ALTER TABLE review_history ADD COLUMN created_directories TEXT NOT NULL DEFAULT '[]';")) {
        return false;
    }
    // SQLite adds a NOT NULL column only with a default that is not null. The empty text given to
    // existing rows reads back as unknown identities, just as '[]' above reads back as no created
    // directories.
    return has_move_identity ||
           exec_sql(db_, "ALTER TABLE review_history ADD COLUMN move_identity TEXT NOT NULL DEFAULT '';");
}

// Inserts one row and returns its new id. Outside a transaction each call commits by itself;
// inside one, such as that of ReviewHistoryWriteBatch, the row lasts only if the transaction is
// committed.
std::optional<std::int64_t> ReviewHistoryStore::record_entry(const Entry& entry, std::string* error)
{
    if (!is_open()) {
        if (error) *error = kNotOpen;
        return std::nullopt;
    }
    // Prepared on the first record and kept for later ones. If preparing fails, the member stays
    // unusable and the next call tries again.
    if (!insert_statement_.ok()) {
        insert_statement_ = prepare_statement(
            db_,
            "INSERT INTO review_history (created_at_utc, provider_id, operation, source_path, destination_path, "
            "original_file_name, final_file_name, category, subcategory, file_description, size_bytes, mtime, "
            "stable_identity, revision_token, created_directories, undone, undone_at_utc, move_identity) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, 0, '', ?16);",
            error);
        if (!insert_statement_.ok()) return std::nullopt;
    }
    SqliteStatement& statement = insert_statement_;
    // The texts made for the row outlive the statement's use of them, which
    // the reset below ends.
    const std::string created_at = utc_now_iso();
    const std::string operation = operation_to_string(entry.operation);
    const std::string directories = serialise_directories(entry.created_directories);
    const std::string move_identity = serialise_move_identity(entry.identity);
    // Whatever happens below, the statement is ready for the next row and
    // holds no copy of this one's texts.
    struct Reset {
        SqliteStatement& statement;
        // Locals are destroyed in reverse order, so the statement is reset before the four texts
        // above are freed. Declared ahead of them, it would still point at freed memory when
        // reset.
        ~Reset() { statement.reset(); }
    } reset_after{statement};

    // The column is a signed 64-bit integer. Without the cap a size of 2^63 would be stored as a
    // negative number; with it, 2^63 - 1 is stored.
    constexpr auto kMaxSize = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    statement.bind_text_in_place(1, created_at);
    // Both branches are views, of a literal or of the entry's own text. A std::string here would
    // be a temporary that is gone before the step reads it.
    statement.bind_text_in_place(2, entry.provider_id.empty() ? std::string_view("local_fs")
                                                              : std::string_view(entry.provider_id));
    statement.bind_text_in_place(3, operation);
    // The entry's own texts outlive the step (the reset above ends the
    // statement's use of them): bound where they are, not copied.
    statement.bind_text_in_place(4, entry.source_path);
    statement.bind_text_in_place(5, entry.destination_path);
    statement.bind_text_in_place(6, entry.original_file_name);
    statement.bind_text_in_place(7, entry.final_file_name);
    statement.bind_text_in_place(8, entry.category);
    statement.bind_text_in_place(9, entry.subcategory);
    statement.bind_text_in_place(10, entry.file_description);
    statement.bind_int(11, static_cast<std::int64_t>(std::min(entry.size_bytes, kMaxSize)));
    statement.bind_int(12, entry.mtime);
    statement.bind_text_in_place(13, entry.stable_identity);
    statement.bind_text_in_place(14, entry.revision_token);
    statement.bind_text_in_place(15, directories);
    statement.bind_text_in_place(16, move_identity);

    if (statement.step() == SQLITE_DONE) {
        // Read right after the insert, because the next insert on this connection replaces the
        // value.
        return sqlite3_last_insert_rowid(db_);
    }
    const std::string message = connection_error(db_);
    if (error) *error = message;
    log_error("Failed to insert review history entry: {}", message);
    return std::nullopt;
}

std::vector<ReviewHistoryStore::Entry> ReviewHistoryStore::entries(std::size_t limit) const
{
    if (!is_open()) return {};
    // The id decides what is newest, not the time: a batch can record many rows within one second,
    // while AUTOINCREMENT gives each new row a higher id than those before.
    std::string sql = std::string(kSelectColumns) + " ORDER BY id DESC";
    if (limit != 0) sql += " LIMIT ?1";
    SqliteStatement statement = prepare_statement(db_, sql + ";", nullptr);
    // The cap keeps a huge limit from turning negative in the cast, since SQLite takes a negative
    // LIMIT as none.
    if (limit != 0) statement.bind_int(1, static_cast<std::int64_t>(std::min<std::size_t>(limit, INT64_MAX)));
    return collect_entries(statement);
}

std::vector<ReviewHistoryStore::Entry> ReviewHistoryStore::search_entries(const std::string& query,
                                                                          std::size_t limit) const
{
    return search_page(query, 0, limit);
}

// Builds the query from the parts that are needed. With ids 1 to 250 and a limit of 100, the first
// page holds 250 to 151; passing 151 as before_id then gives 150 to 51. Rows added in between do
// not shift later pages, as they would with an offset.
std::vector<ReviewHistoryStore::Entry> ReviewHistoryStore::search_page(const std::string& query,
                                                                       std::int64_t before_id, std::size_t limit,
                                                                       const std::atomic<bool>* cancelled) const
{
    if (!is_open()) return {};
    const std::string trimmed = trim_ascii_space(query);
    std::string where;
    // A query that is empty or only spaces adds no condition, so the page shows the whole history.
    if (!trimmed.empty()) {
        where = "(lower(original_file_name) LIKE lower(?1) OR lower(final_file_name) LIKE lower(?2)"
                " OR lower(category) LIKE lower(?3) OR lower(subcategory) LIKE lower(?4)"
                " OR lower(file_description) LIKE lower(?5) OR lower(source_path) LIKE lower(?6)"
                " OR lower(destination_path) LIKE lower(?7))";
    }
    // Pages follow the key: the next page starts below the last id shown.
    if (before_id > 0) where += std::string(where.empty() ? "" : " AND ") + "id < ?9";
    // The parameters carry fixed numbers, so the limit is 8 and the id bound 9 whether or not the
    // search conditions, which use 1 to 7, are part of the text.
    std::string sql = std::string(kSelectColumns) + (where.empty() ? "" : " WHERE " + where) + " ORDER BY id DESC";
    if (limit != 0) sql += " LIMIT ?8";
    SqliteStatement statement = prepare_statement(db_, sql + ";", nullptr);
    if (!statement.ok()) return {};
    if (!trimmed.empty()) {
        // The pattern ends with this block, before the first step, so it must not be bound in
        // place as record_entry() does with its texts.
        const std::string pattern = "%" + trimmed + "%";
        for (int index = 1; index <= 7; ++index) statement.bind_text(index, pattern);
    }
    if (limit != 0) statement.bind_int(8, static_cast<std::int64_t>(std::min<std::size_t>(limit, INT64_MAX)));
    if (before_id > 0) statement.bind_int(9, before_id);
    if (cancelled == nullptr) return collect_entries(statement);
    // A search over a long history reads many rows: a newer search stops it.
    sqlite3_progress_handler(
        db_, 1000, [](void* flag) { return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0; },
        const_cast<std::atomic<bool>*>(cancelled));
    // The handler runs about every 1000 instructions of SQLite's virtual machine. Once it returns
    // 1, the step fails with SQLITE_INTERRUPT, which collect_entries() takes as the end of the
    // rows, so the page may be cut short.
    std::vector<Entry> page = collect_entries(statement);
    // The handler belongs to the connection, not to the statement. Left in place, it would go on
    // reading the caller's flag during later statements, possibly after the flag is gone.
    sqlite3_progress_handler(db_, 0, nullptr, nullptr);
    // Discards a partial page, and also a full one if the flag was raised after its last row.
    if (cancelled->load()) page.clear();
    return page;
}

std::optional<ReviewHistoryStore::Entry> ReviewHistoryStore::entry_by_id(std::int64_t id) const
{
    if (!is_open()) return std::nullopt;
    SqliteStatement statement = prepare_statement(db_, std::string(kSelectColumns) + " WHERE id = ?1;", nullptr);
    if (!statement.ok()) return std::nullopt;
    statement.bind_int(1, id);
    if (statement.step() != SQLITE_ROW) return std::nullopt;
    return read_entry(statement);
}

bool ReviewHistoryStore::mark_undone(std::int64_t id, std::string* error)
{
    if (!is_open()) {
        if (error) *error = kNotOpen;
        return false;
    }
    SqliteStatement statement =
        prepare_statement(db_, "UPDATE review_history SET undone = 1, undone_at_utc = ?1 WHERE id = ?2;", error);
    if (!statement.ok()) return false;
    statement.bind_text(1, utc_now_iso());
    statement.bind_int(2, id);
    if (statement.step() != SQLITE_DONE) {
        if (error) *error = connection_error(db_);
        return false;
    }
    // SQLite counts the rows the update matched, not those whose values differ. An entry that is
    // already undone therefore gives true again and gets a new time; an unknown id gives 0 and
    // false.
    return sqlite3_changes(db_) > 0;
}

// Works in two passes: each move is first looked up by its final name, and those without a hit are
// then sought by their paths in one scan. The marks succeed or fail together when the transaction
// is opened here.
std::size_t ReviewHistoryStore::mark_moves_undone(const std::vector<std::pair<std::string, std::string>>& moves,
                                                 std::string* error)
{
    if (!is_open()) {
        if (error) *error = kNotOpen;
        return 0;
    }
    if (moves.empty()) return 0;
    // A move's row holds the name it got at its destination: looking the row
    // up by that name goes through an index, not through the whole history.
    SqliteStatement find = prepare_statement(
        db_,
        "SELECT id FROM review_history WHERE final_file_name = ?3 AND source_path = ?1 AND destination_path = ?2 "
        "AND undone = 0 ORDER BY id DESC LIMIT 1;",
        error);
    SqliteStatement mark =
        prepare_statement(db_, "UPDATE review_history SET undone = 1, undone_at_utc = ?1 WHERE id = ?2;", error);
    if (!find.ok() || !mark.ok()) return 0;
    // Joins a transaction somebody else holds open on this connection.
    const bool own_transaction = sqlite3_get_autocommit(db_) != 0;
    // IMMEDIATE takes the write lock now, so a database locked by another writer fails here,
    // before any row is read or marked.
    if (own_transaction && !exec_sql(db_, "BEGIN IMMEDIATE;", error)) return 0;
    const std::string now = utc_now_iso();
    std::size_t marked = 0;
    bool failed = false;
    // Reports a failure through the captured flag, which the loops test after each call so that
    // nothing more is tried.
    const auto mark_row = [&](std::int64_t id) {
        mark.reset();
        mark.bind_text(1, now);
        mark.bind_int(2, id);
        if (mark.step() != SQLITE_DONE) {
            if (error) *error = connection_error(db_);
            failed = true;
            return;
        }
        marked += sqlite3_changes(db_) > 0 ? 1 : 0;
    };
    // Moves whose row names them otherwise (rows of older versions), found
    // in one pass over the rows not undone yet: key source NUL destination.
    std::unordered_map<std::string, std::size_t> unmatched;
    for (const auto& [source, destination] : moves) {
        find.reset();
        find.bind_text(1, source);
        find.bind_text(2, destination);
        // The name is the last component of the destination: "/docs/2/tax.pdf" is looked up as
        // "tax.pdf". The two paths then pick the right row among files of that name.
        find.bind_text(3, Utils::path_to_utf8(Utils::utf8_to_path(destination).filename()));
        if (find.step() != SQLITE_ROW) {
            // Counts instead of just remembering the pair, since the same move may be listed more
            // than once and each mention may take one row.
            ++unmatched[source + '\0' + destination];
            continue;
        }
        const std::int64_t id = find.column_int(0);
        // Ends the read before the update. The undone = 0 condition then hides the marked row, so
        // a repeated move finds the next older one.
        find.reset();
        mark_row(id);
        if (failed) break;
    }
    find.reset();
    if (!failed && !unmatched.empty()) {
        SqliteStatement rows = prepare_statement(
            db_, "SELECT id, source_path, destination_path FROM review_history WHERE undone = 0 ORDER BY id DESC;",
            error);
        // The ids are gathered first and marked after the scan, so that the table is not changed
        // while it is being read.
        std::vector<std::int64_t> ids;
        while (rows.ok() && rows.step() == SQLITE_ROW) {
            const auto it = unmatched.find(rows.column_text(1) + '\0' + rows.column_text(2));
            // Rows come newest first and each uses up one mention: with a count of 1 and two
            // matching rows, only the newer is taken.
            if (it == unmatched.end() || it->second == 0) continue;
            --it->second;
            ids.push_back(rows.column_int(0));
        }
        rows.reset();
        for (const std::int64_t id : ids) {
            mark_row(id);
            if (failed) break;
        }
    }
    mark.reset();
    // In a joined transaction nothing is committed or rolled back here; that is left to whoever
    // opened it.
    if (!own_transaction) return failed ? 0 : marked;
    if (failed || !exec_sql(db_, "COMMIT;", error)) {
        // A COMMIT that fails because the database is busy leaves the transaction open, and it
        // would swallow later writes. No error pointer is passed, so the caller keeps the first
        // message.
        exec_sql(db_, "ROLLBACK;");
        return 0;
    }
    return marked;
}

std::string ReviewHistoryStore::operation_to_string(Operation operation)
{
    switch (operation) {
    case Operation::Rename:
        return "rename";
    case Operation::RenameAndCategorize:
        return "rename_and_categorize";
    // Categorize, and a value outside the enum, end up here. These words are stored in the
    // database, so changing one affects how existing rows are read.
    default:
        return "categorize";
    }
}

ReviewHistoryStore::Operation ReviewHistoryStore::operation_from_string(const std::string& text)
{
    if (text == "rename") return Operation::Rename;
    // Both word orders are accepted, though only the first is written. Unknown text becomes
    // Categorize, so reading a row does not fail on it.
    if (text == "rename_and_categorize" || text == "categorize_and_rename") return Operation::RenameAndCategorize;
    return Operation::Categorize;
}
