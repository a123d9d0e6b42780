/*
 * Keeps an SQLite store of category labels learned from approved moves and imported lists, with an
 * embedding vector for each label pair. The constructor opens the database, brings the schema up
 * to date and embeds entries that lack a vector. Approved rows then pass through grouping by label
 * pair, an undo record, an example upsert, and a refresh of count and vector, nested in one
 * transaction with savepoints. Withdrawing a move reads its undo record and reverses those steps.
 * The methods share one connection and a statement cache, and an entry's count and vector have to
 * be refreshed whenever its examples or labels change.
 */
#include "store/UserLearningStore.hpp"

#include "config/CallWithBreaks.hpp"

#include "config/FileFamily.hpp"
#include "config/Logger.hpp"
#include "config/PrivateProfileFiles.hpp"
#include "config/TextConversions.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "store/LearnedExampleIndex.hpp"
#include "store/SqliteStatement.hpp"
#include "store/SqliteWriteAheadLog.hpp"
#include "store/TextEmbeddingService.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <system_error>
#include <unordered_map>
#include <utility>

namespace {

// These texts reach callers through their error strings. kEmptyCategory stands for a category that
// is blank after normalisation, and kDeleteFailed is used when a removal fails without leaving a
// message of its own.
constexpr const char* kNotOpen = "User learning database is not open.";
constexpr const char* kEmptyCategory = "Approved category is empty.";
constexpr const char* kDeleteFailed = "Failed to delete imported taxonomy candidates.";

// The format string is wrapped in fmt::runtime because it arrives as a plain pointer, so a
// mismatch between placeholders and arguments shows up when the line is logged, not when it is
// compiled. Without a "db_logger" the message is dropped.
template <typename... Args>
void log_db(spdlog::level::level_enum level, const char* format, const Args&... args)
{
    if (auto logger = Logger::get_logger("db_logger")) {
        logger->log(level, fmt::runtime(format), args...);
    }
}

using text_conversions::set_error;

// Runs a statement or script; a failure is logged and given as error text.
bool exec_sql(sqlite3* db, const std::string& sql, std::string* error)
{
    // sqlite3_exec stops at the first statement of a script that fails, so a script that opened
    // its own transaction can leave it open; its caller has to roll back.
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) {
        return true;
    }
    // The text is copied before sqlite3_free releases SQLite's buffer. SQLite may leave message
    // null, in which case the connection's own error text is used, and freeing a null pointer does
    // nothing.
    const std::string text = message != nullptr ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    set_error(error, text);
    log_db(spdlog::level::err, "User learning database error: {}", text);
    return false;
}

// Ends a failed transaction; its own error would hide the first failure.
void rollback(sqlite3* db)
{
    // The result is ignored on purpose: SQLite ends the transaction by itself after some errors,
    // and ROLLBACK then fails only because no transaction is left.
    sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
}

// Returns the statement even when preparing failed, so the caller has to check ok() before
// binding. The reason is logged here in any case, and callers that have nobody to tell pass a null
// error.
SqliteStatement prepare_statement(sqlite3* db, std::string_view sql, std::string* error)
{
    SqliteStatement statement(db, sql);
    if (!statement.ok()) {
        const std::string text = sqlite3_errmsg(db);
        set_error(error, text);
        log_db(spdlog::level::err, "Failed to prepare user learning statement: {}", text);
    }
    return statement;
}

// Completes a writing statement; otherwise the connection's message is the
// error text.
bool step_done(sqlite3* db, SqliteStatement& statement, std::string* error)
{
    // Meant for statements that return no rows: a SQLITE_ROW would count as a failure here too.
    if (statement.step() == SQLITE_DONE) {
        return true;
    }
    set_error(error, sqlite3_errmsg(db));
    return false;
}

// These letters are stored in the database and belong to the unique key (file_name, file_type,
// dir_path), and approved_examples() turns "D" back into a directory. Other letters would no
// longer match the rows already stored, so the same file would be learned a second time.
const char* file_type_text(FileType type)
{
    return type == FileType::Directory ? "D" : "F";
}

// From the last dot to the end, lower-cased; nothing when there is no dot or
// the name ends in one.
std::string extension_of(const std::string& file_name)
{
    // "Report.PDF" gives ".pdf", "archive.tar.gz" gives ".gz", and "README" and "name." give
    // nothing. A name whose only dot comes first counts as all extension: ".profile" gives
    // ".profile".
    const auto dot = file_name.rfind('.');
    if (dot == std::string::npos || dot + 1 == file_name.size()) {
        return {};
    }
    std::string extension = file_name.substr(dot);
    for (char& c : extension) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return extension;
}

// The lines an approved example adds to its entry's embedded text.
void append_example_lines(std::string& text, const std::string& file_name, const std::string& dir_path,
                          const std::string& extension, const std::string& suggested_name,
                          const std::string& context)
{
    // Both the full text of an entry and the piece appended to an existing vector are made here,
    // and they must stay byte for byte alike, since the stored hash is continued over the appended
    // piece. Changing these lines does not by itself renew stored vectors: on open only the model
    // id and the dimension are compared, so old sums would be extended with lines of the new form.
    text += "Example file: " + file_name + "\n";
    text += "Example path: " + dir_path + "\n";
    text += "Example extension: " + extension + "\n";
    if (!suggested_name.empty()) {
        text += "Suggested name: " + suggested_name + "\n";
    }
    if (!context.empty()) {
        text += "Context: " + context + "\n";
    }
}

// Writes each sum as four bytes, lowest first, whatever the byte order of the machine, so that
// decode_sums reads the same numbers anywhere. 1 becomes 01 00 00 00 and -2 becomes FE FF FF FF;
// the cast to unsigned keeps the shifts well defined for negative sums.
std::string encode_sums(const std::vector<std::int32_t>& sums)
{
    std::string blob;
    blob.reserve(sums.size() * 4);
    for (const std::int32_t sum : sums) {
        const auto bits = static_cast<std::uint32_t>(sum);
        for (int shift = 0; shift < 32; shift += 8) {
            blob.push_back(static_cast<char>((bits >> shift) & 0xFFu));
        }
    }
    return blob;
}

// Returns an empty vector for a missing blob or one that is not exactly kDimension * 4 bytes long.
// The caller takes empty as "no usable sums" and builds the entry's vector in full instead.
std::vector<std::int32_t> decode_sums(const void* blob, int bytes)
{
    if (blob == nullptr || bytes != static_cast<int>(TextEmbeddingService::kDimension * 4)) return {};
    const auto* data = static_cast<const unsigned char*>(blob);
    std::vector<std::int32_t> sums(TextEmbeddingService::kDimension);
    for (std::size_t i = 0; i < sums.size(); ++i) {
        std::uint32_t bits = 0;
        // Starts at the highest byte, which is stored last, and shifts each earlier one in below
        // it: FE FF FF FF is read back as FFFFFFFE, which is -2.
        for (int b = 3; b >= 0; --b) bits = (bits << 8) | data[i * 4 + static_cast<std::size_t>(b)];
        sums[i] = static_cast<std::int32_t>(bits);
    }
    return sums;
}

std::string encode_vector(const std::vector<float>& vector)
{
    std::string blob;
    blob.reserve(vector.size() * 4);
    for (const float component : vector) {
        const auto bits = std::bit_cast<std::uint32_t>(component);
        for (int shift = 0; shift < 32; shift += 8) {
            blob.push_back(static_cast<char>((bits >> shift) & 0xFFu));
        }
    }
    return blob;
}

// Runs on every open, so each statement has to be harmless on a store that already has its tables.
// CREATE TABLE IF NOT EXISTS adds a missing table but never alters an existing one: a new column
// needs its own migration. The UNIQUE keys carry the upserts further down. Foreign keys are
// switched on for this connection, so rows that refer to an entry must go before the entry itself.
// The change and sums tables declare no foreign key, so the deleting code has to clear them by
// hand.
constexpr const char* kSchemaSql =
    "PRAGMA foreign_keys = ON;"
    "CREATE TABLE IF NOT EXISTS learning_meta ("
    " key TEXT PRIMARY KEY,"
    " value TEXT NOT NULL);"
    "INSERT OR REPLACE INTO learning_meta(key, value) VALUES ('schema_version', '3');"
    "CREATE TABLE IF NOT EXISTS learned_taxonomy_entries ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " category TEXT NOT NULL,"
    " subcategory TEXT NOT NULL DEFAULT '',"
    " normalized_category TEXT NOT NULL,"
    " normalized_subcategory TEXT NOT NULL,"
    " source TEXT NOT NULL DEFAULT 'review_confirmed',"
    " example_count INTEGER NOT NULL DEFAULT 0,"
    " created_at DATETIME DEFAULT CURRENT_TIMESTAMP,"
    " updated_at DATETIME DEFAULT CURRENT_TIMESTAMP,"
    " UNIQUE(normalized_category, normalized_subcategory));"
    "CREATE TABLE IF NOT EXISTS approved_category_examples ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " taxonomy_entry_id INTEGER NOT NULL,"
    " file_name TEXT NOT NULL,"
    " file_type TEXT NOT NULL,"
    " dir_path TEXT NOT NULL,"
    " extension TEXT NOT NULL DEFAULT '',"
    " suggested_name TEXT NOT NULL DEFAULT '',"
    " context_text TEXT NOT NULL DEFAULT '',"
    " source TEXT NOT NULL DEFAULT 'review_confirmed',"
    " used_consistency_hints INTEGER NOT NULL DEFAULT 0,"
    " approved_at DATETIME DEFAULT CURRENT_TIMESTAMP,"
    " UNIQUE(file_name, file_type, dir_path),"
    " FOREIGN KEY(taxonomy_entry_id) REFERENCES learned_taxonomy_entries(id));"
    "CREATE INDEX IF NOT EXISTS idx_approved_examples_taxonomy ON approved_category_examples(taxonomy_entry_id);"
    "CREATE INDEX IF NOT EXISTS idx_approved_examples_extension ON approved_category_examples(extension);"
    "CREATE TABLE IF NOT EXISTS learned_category_aliases ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " taxonomy_entry_id INTEGER NOT NULL,"
    " alias_category TEXT NOT NULL,"
    " alias_subcategory TEXT NOT NULL DEFAULT '',"
    " normalized_alias_category TEXT NOT NULL,"
    " normalized_alias_subcategory TEXT NOT NULL,"
    " source TEXT NOT NULL DEFAULT 'user',"
    " created_at DATETIME DEFAULT CURRENT_TIMESTAMP,"
    " UNIQUE(normalized_alias_category, normalized_alias_subcategory),"
    " FOREIGN KEY(taxonomy_entry_id) REFERENCES learned_taxonomy_entries(id));"
    "CREATE TABLE IF NOT EXISTS embedding_metadata ("
    " key TEXT PRIMARY KEY,"
    " value TEXT NOT NULL,"
    " updated_at DATETIME DEFAULT CURRENT_TIMESTAMP);"
    "CREATE TABLE IF NOT EXISTS taxonomy_embeddings ("
    " taxonomy_entry_id INTEGER NOT NULL,"
    " embedding_model TEXT NOT NULL,"
    " source_text_hash TEXT NOT NULL,"
    " dimension INTEGER NOT NULL,"
    " vector BLOB NOT NULL,"
    " created_at DATETIME DEFAULT CURRENT_TIMESTAMP,"
    " PRIMARY KEY(taxonomy_entry_id, embedding_model),"
    " FOREIGN KEY(taxonomy_entry_id) REFERENCES learned_taxonomy_entries(id));"
    // What each applied move taught, with what it replaced, so that undoing
    // the move takes it back. A store made before this table gets it on its
    // next open; its rows stay as they are (they cannot be withdrawn).
    "CREATE TABLE IF NOT EXISTS learned_example_changes ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " moved_from TEXT NOT NULL,"
    " moved_to TEXT NOT NULL,"
    " file_name TEXT NOT NULL,"
    " file_type TEXT NOT NULL,"
    " dir_path TEXT NOT NULL,"
    " taxonomy_entry_id INTEGER NOT NULL,"
    " created_entry INTEGER NOT NULL DEFAULT 0,"
    " previous_category TEXT,"
    " previous_subcategory TEXT,"
    " previous_entry_source TEXT,"
    " previous_taxonomy_entry_id INTEGER,"
    " previous_extension TEXT,"
    " previous_suggested_name TEXT,"
    " previous_context_text TEXT,"
    " previous_source TEXT,"
    " previous_used_consistency_hints INTEGER,"
    " previous_approved_at TEXT,"
    " recorded_at DATETIME DEFAULT CURRENT_TIMESTAMP);"
    "CREATE INDEX IF NOT EXISTS idx_learned_example_changes_move ON learned_example_changes(moved_from, moved_to);"
    "CREATE INDEX IF NOT EXISTS idx_learned_example_changes_example "
    "ON learned_example_changes(file_name, file_type, dir_path);"
    "CREATE INDEX IF NOT EXISTS idx_learned_example_changes_previous "
    "ON learned_example_changes(previous_taxonomy_entry_id);"
    // The bucket sums behind each entry's vector and the hash of the text
    // they were summed from: a batch that only adds examples to an entry
    // adds their lines' sums instead of reading every example again. Sums
    // whose hash is not the vector's (written by a program without this
    // table) are not used.
    "CREATE TABLE IF NOT EXISTS taxonomy_embedding_sums ("
    " taxonomy_entry_id INTEGER NOT NULL,"
    " embedding_model TEXT NOT NULL,"
    " source_text_hash TEXT NOT NULL,"
    " sums BLOB NOT NULL,"
    " PRIMARY KEY(taxonomy_entry_id, embedding_model));";

} // namespace

// Each early return before db is assigned leaves a store without a connection; its methods then
// report kNotOpen or give empty results, and nothing is thrown for these failures.
UserLearningStore::UserLearningStore(std::string config_dir) : db_path(database_path_for_config_dir(config_dir))
{
    const std::filesystem::path directory = db_path.parent_path();
    std::error_code ec;
    // The error_code overload reports failure through ec instead of throwing. A directory that
    // exists already is no error.
    std::filesystem::create_directories(directory, ec);
    if (ec) {
        log_db(spdlog::level::err, "Failed to create user learning database directory '{}': {}",
               Utils::path_to_utf8(directory), ec.message());
        return;
    }

    const std::string path_text = Utils::path_to_utf8(db_path);
    // Owner-only: it names the user's files.
    PrivateProfileFiles::prepare_file(db_path);
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(path_text.c_str(), &handle,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        log_db(spdlog::level::err, "Can't open user learning database '{}': {}", path_text,
               handle != nullptr ? sqlite3_errmsg(handle) : "unknown error");
        // SQLite normally hands out a handle even when opening fails, since the error text lives
        // in it, and that handle still has to be closed. Closing a null handle does nothing.
        sqlite3_close(handle);
        return;
    }
    db = handle;
    open_registration = SqliteOpenFiles::Registration(path_text);
    // With extended codes on, step results carry the detailed error number instead of the primary
    // one. The code here compares results with SQLITE_ROW, SQLITE_DONE and SQLITE_OK, which stay
    // the same.
    sqlite3_extended_result_codes(db, 1);
    // Every categorized file looks the learned entries up, each time asking
    // whether another process changed them: on the rollback journal a read
    // lock and a look for a hot journal per file.
    std::string journal_reason;
    if (!SqliteWriteAheadLog::use(db, &journal_reason)) {
        log_db(spdlog::level::warn, "User learning database '{}' keeps the rollback journal ({})", path_text,
               journal_reason);
    }

    // Every write refreshes the embeddings it touches, so only a change of
    // the embedding model (or dimension) since the last open needs all of
    // them again; otherwise only entries without a sound one are embedded,
    // so that tens of thousands of imported labels do not delay every start.
    const bool same_embedding = stored_embedding_matches();
    std::string error;
    if (!initialize_schema(&error)) {
        log_db(spdlog::level::err, "Failed to initialize user learning database '{}': {}", path_text, error);
        return;
    }
    // A failure here is only a warning. The entries and examples can still be used, and the next
    // open picks up the entries that have no sound vector for the current model.
    if (!rebuild_taxonomy_embeddings(&error, same_embedding)) {
        log_db(spdlog::level::warn, "Failed to refresh user learning embeddings '{}': {}", path_text, error);
    }
}

UserLearningStore::~UserLearningStore()
{
    // Statements must be finalised before the connection closes: sqlite3_close refuses with
    // SQLITE_BUSY and leaves the connection open while a prepared statement remains. The
    // registration of the open file is given up last, once the connection has been closed.
    retrieval_index.reset();
    data_version_statement = SqliteStatement();
    statements.clear();
    if (db != nullptr) {
        sqlite3_close(db);
        db = nullptr;
    }
    open_registration.reset();
}

std::filesystem::path UserLearningStore::database_path_for_config_dir(const std::string& config_dir)
{
    return Utils::utf8_to_path(config_dir) / kDatabaseFileName;
}

std::string UserLearningStore::normalize_label(const std::string& label)
{
    // Yields the key under which labels are compared, while the display form is stored beside it.
    // "  Work  Docs " becomes "work docs": leading spaces are dropped, the inner run shrinks to
    // one space and the trailing one is popped at the end. Only A to Z are lower-cased, so an
    // accented capital stays distinct from its small letter.
    std::string out;
    out.reserve(label.size());
    bool previous_space = true; // drops whitespace at the start
    for (const char c : label) {
        const bool space = TextEncoding::is_ascii_space(c);
        if (space) {
            if (!previous_space) {
                out.push_back(' ');
            }
        } else {
            out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
        }
        previous_space = space;
    }
    // A run of whitespace at the end has left at most one space. A label of whitespace alone never
    // pushed any, so the result is empty, which callers treat as no category.
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

bool UserLearningStore::is_placeholder_pair(const std::string& category, const std::string& subcategory)
{
    // Placeholder pairs say nothing about a file and are not learned. Any subcategory under
    // "uncategorized" is a placeholder, but "general" is one only when its subcategory is empty or
    // "general" as well: "General" with "Taxes" is a real label.
    const std::string key = normalize_label(category);
    if (key.empty() || key == "uncategorized") {
        return true;
    }
    if (key != "general") {
        return false;
    }
    const std::string sub = normalize_label(subcategory);
    return sub.empty() || sub == "general";
}

std::uint32_t UserLearningStore::example_family_bit(std::string_view file_name, FileType type)
{
    // The top bit is kept for folders, and a file sets the bit numbered by its family. The
    // family's numeric value must therefore stay below 31: 31 would be mistaken for a folder, and
    // a larger value would shift past the width of the integer.
    constexpr std::uint32_t kFolderBit = 1u << 31;
    if (type == FileType::Directory) {
        return kFolderBit;
    }
    return 1u << static_cast<unsigned>(FileFamily::of_file_name(file_name));
}

bool UserLearningStore::initialize_schema(std::string* error)
{
    if (!exec_sql(db, kSchemaSql, error)) {
        return false;
    }
    // Records which model and dimension the vectors belong to. It is written before the vectors
    // are rebuilt, which does no harm if the rebuild fails: the next open then asks only for
    // missing vectors, but that query looks for rows of the current model and dimension, so it
    // still finds every entry the rebuild did not reach.
    const std::string metadata =
        "INSERT OR REPLACE INTO embedding_metadata(key, value, updated_at) VALUES "
        "('active_embedding_model', '" + std::string(TextEmbeddingService::model_id()) + "', CURRENT_TIMESTAMP), "
        "('active_embedding_dimension', '" + std::to_string(TextEmbeddingService::dimension()) +
        "', CURRENT_TIMESTAMP);";
    return exec_sql(db, metadata, error);
}

bool UserLearningStore::stored_embedding_matches() const
{
    // A new database has no tables yet, and nothing to keep: asking its
    // table would only log an error on every fresh profile.
    SqliteStatement table(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'embedding_metadata';");
    if (!table.ok() || table.step() != SQLITE_ROW) {
        return false;
    }
    auto select = prepare_statement(db, "SELECT key, value FROM embedding_metadata "
                                        "WHERE key IN ('active_embedding_model', 'active_embedding_dimension');",
                                    nullptr);
    if (!select.ok()) {
        return false;
    }
    // The key is the table's primary key, so each of the two settings can match at most once and 2
    // means that both agree. A missing row or a different value leaves the count lower and leads
    // to a full rebuild.
    int matching = 0;
    while (select.step() == SQLITE_ROW) {
        const std::string key = select.column_text(0);
        const std::string value = select.column_text(1);
        if ((key == "active_embedding_model" && value == TextEmbeddingService::model_id())
            || (key == "active_embedding_dimension" && value == std::to_string(TextEmbeddingService::dimension()))) {
            ++matching;
        }
    }
    return matching == 2;
}

bool UserLearningStore::rebuild_taxonomy_embeddings(std::string* error, bool only_missing)
{
    // The ids are gathered first, and the reading statement ends with its block, because the loop
    // below rewrites the table that the query looks at.
    std::vector<int> ids;
    {
        const std::string model(TextEmbeddingService::model_id());
        // With only_missing, an entry counts as done when it has a row for this model and
        // dimension whose blob has four bytes per component; at a dimension of 100 that is 400
        // bytes. A truncated vector is therefore embedded again. ?2 occurs twice in the text and
        // is bound once.
        auto select = prepare_statement(db,
                                        only_missing
                                            ? "SELECT id FROM learned_taxonomy_entries WHERE id NOT IN "
                                              "(SELECT taxonomy_entry_id FROM taxonomy_embeddings "
                                              "WHERE embedding_model = ?1 AND dimension = ?2 "
                                              "AND length(vector) = ?2 * 4) ORDER BY id;"
                                            : "SELECT id FROM learned_taxonomy_entries ORDER BY id;",
                                        error);
        if (!select.ok()
            || (only_missing
                && (!select.bind_text(1, model) || !select.bind_int(2, TextEmbeddingService::dimension())))) {
            return false;
        }
        int rc;
        while ((rc = select.step()) == SQLITE_ROW) {
            ids.push_back(static_cast<int>(select.column_int(0)));
        }
        // The loop also ends on an error, and a list cut short must not pass for a complete one.
        if (rc != SQLITE_DONE) {
            set_error(error, sqlite3_errmsg(db));
            return false;
        }
    }
    // IMMEDIATE takes the write lock at the start, so another writer is noticed here and not
    // halfway through. All vectors are then renewed together or not at all.
    if (!exec_sql(db, "BEGIN IMMEDIATE TRANSACTION;", error)) {
        return false;
    }
    for (const int id : ids) {
        if (!refresh_taxonomy_embedding(id, error)) {
            rollback(db);
            return false;
        }
    }
    if (!exec_sql(db, "COMMIT;", error)) {
        rollback(db);
        return false;
    }
    return true;
}

bool UserLearningStore::record_approved_mapping(const ApprovedMapping& mapping, std::string* error)
{
    if (db == nullptr) {
        set_error(error, kNotOpen);
        return false;
    }
    // Goes through the batch path with a single row, so the same grouping, undo record and refresh
    // apply. A row the batch passes over, such as one with an empty category or a placeholder
    // pair, yields no failure and so counts as success, although nothing is stored.
    std::vector<std::pair<std::size_t, std::string>> failures;
    record_approved_mappings({mapping}, failures);
    if (failures.empty()) {
        return true;
    }
    set_error(error, failures.front().second);
    return false;
}

SqliteStatementCache::Use UserLearningStore::cached_statement(const std::string& sql, std::string* error)
{
    // For statements that run once per row or per entry: the SQL text is the cache key, so the
    // text has to stay constant and values go in through parameters. As with prepare_statement,
    // the caller checks ok() first. A reused statement must be reset before new values are bound.
    auto statement = statements.acquire(db, sql);
    if (!statement->ok()) {
        const std::string text = sqlite3_errmsg(db);
        set_error(error, text);
        log_db(spdlog::level::err, "Failed to prepare user learning statement: {}", text);
    }
    return statement;
}

void UserLearningStore::record_approved_mappings(const std::vector<ApprovedMapping>& mappings,
                                                 std::vector<std::pair<std::size_t, std::string>>& failures,
                                                 const std::function<void()>& step)
{
    // The rows that teach anything, grouped by their label pair in the order
    // the pairs first appear.
    std::vector<std::vector<std::size_t>> groups;
    {
        std::unordered_map<std::string, std::size_t> group_of;
        for (std::size_t i = 0; i < mappings.size(); ++i) {
            const ApprovedMapping& mapping = mappings[i];
            // An empty category is passed over as a row that teaches nothing, while one made only
            // of whitespace is reported as a failure.
            if (mapping.category.empty()) continue;
            const std::string category = normalize_label(mapping.category);
            if (category.empty()) {
                failures.emplace_back(i, kEmptyCategory);
                continue;
            }
            if (is_placeholder_pair(mapping.category, mapping.subcategory)) continue;
            // The separator keeps the two labels apart, so that "a b" with "c" does not meet "a"
            // with "b c". "Work" with "Taxes" and " work" with "TAXES" both give "work", a line
            // break and "taxes", and land in one group.
            const std::string key = category + '\n' + normalize_label(mapping.subcategory);
            // groups.size() is the index the group will have if the key is new. For a known key
            // try_emplace keeps the old index and nothing is appended to groups.
            const auto [it, inserted] = group_of.try_emplace(key, groups.size());
            if (inserted) groups.emplace_back();
            groups[it->second].push_back(i);
            if (step) step();
        }
    }
    if (groups.empty()) {
        return;
    }
    // Reports every grouped row with the same text, for failures that undo the whole batch. Rows
    // passed over during grouping are not in any group and so are not reported.
    const auto fail_all = [&](const std::string& message) {
        for (const auto& rows : groups) {
            for (const std::size_t i : rows) failures.emplace_back(i, message);
        }
    };
    if (db == nullptr) {
        fail_all(kNotOpen);
        return;
    }
    std::string message;
    if (!exec_sql(db, "BEGIN IMMEDIATE TRANSACTION;", &message)) {
        fail_all(message);
        return;
    }
    // Kept apart from failures until the commit has succeeded. If the batch is undone as a whole,
    // fail_all names every grouped row once; rows that had failed singly would otherwise appear
    // twice.
    std::vector<std::pair<std::size_t, std::string>> failed;
    // Entries whose examples moved away to another pair of this batch: their
    // counts and vectors are refreshed once, at the end.
    std::vector<int> dirty;
    for (const auto& rows : groups) {
        record_pair_rows(mappings, rows, dirty, failed, step);
        if (step) step();
    }
    // Several pairs can take examples from the same entry. Sorting first lets unique drop the
    // repeats: 7, 3, 7 becomes 3, 7, and each entry is refreshed once.
    std::sort(dirty.begin(), dirty.end());
    dirty.erase(std::unique(dirty.begin(), dirty.end()), dirty.end());
    bool ok = true;
    for (const int id : dirty) {
        // An entry that lost examples has a count and a vector that still include them. If they
        // cannot be brought up to date, the whole batch is undone instead of committing numbers
        // that do not fit the examples.
        if (!call_with_breaks(
                [&] { return refresh_example_count(id, &message) && refresh_taxonomy_embedding(id, &message); },
                step, &statements.worker_commit)) {
            ok = false;
            break;
        }
        if (step) step();
    }
    // Writing out a transaction of tens of thousands of rows takes a while.
    if (!ok || !call_with_breaks([&] { return exec_sql(db, "COMMIT;", &message); }, step, &statements.worker_commit)) {
        rollback(db);
        fail_all(message);
        return;
    }
    failures.insert(failures.end(), failed.begin(), failed.end());
}

namespace {

// The undo record of one learned example: where the file moved, the entry it
// now teaches, and what stood before (the pair's entry, when there was one,
// and the file's earlier example, when previous_example holds it).
void bind_example_change(SqliteStatement& change, const UserLearningStore::ApprovedMapping& mapping, int entry_id,
                         const std::optional<UserLearningStore::TaxonomyEntry>& before,
                         SqliteStatement* previous_example)
{
    // SQLite refuses to bind to a statement that has been stepped and not reset, so the reset
    // comes before the first value.
    change.reset();
    change.bind_text(1, mapping.moved_from);
    change.bind_text(2, mapping.moved_to);
    change.bind_text(3, mapping.file_name);
    change.bind_text(4, file_type_text(mapping.file_type));
    change.bind_text(5, mapping.dir_path);
    change.bind_int(6, entry_id);
    // 1 marks a teaching that created its entry. A later withdrawal may then delete the entry,
    // whereas with 0 it can only give the earlier labels back.
    change.bind_int(7, before ? 0 : 1);
    if (before) {
        change.bind_text(8, before->category);
        change.bind_text(9, before->subcategory);
        change.bind_text(10, before->source);
    }
    // The statement must still stand on its row here. Its columns go in order to the parameters
    // from 11 on: the entry id to 11, the four texts in columns 1 to 4 to 12 through 15, the hint
    // flag to 16 and the approval time to 17.
    if (previous_example != nullptr) {
        change.bind_int(11, previous_example->column_int(0));
        for (int column = 1; column <= 4; ++column) {
            change.bind_text(11 + column, previous_example->column_text(column));
        }
        change.bind_int(16, previous_example->column_int(5));
        change.bind_text(17, previous_example->column_text(6));
    }
}

// One approved example under entry_id, in the columns of its upsert.
void bind_example(SqliteStatement& upsert, const UserLearningStore::ApprovedMapping& mapping, int entry_id)
{
    // The parameter numbers follow the INSERT in record_pair_rows, so a change of its column order
    // has to be made here too. The approval time is not bound: the table's default sets it on
    // insert and the statement itself does so on conflict.
    upsert.reset();
    upsert.bind_int(1, entry_id);
    upsert.bind_text(2, mapping.file_name);
    upsert.bind_text(3, file_type_text(mapping.file_type));
    upsert.bind_text(4, mapping.dir_path);
    upsert.bind_text(5, extension_of(mapping.file_name));
    upsert.bind_text(6, mapping.suggested_name);
    upsert.bind_text(7, mapping.context_text);
    upsert.bind_text(8, mapping.source);
    upsert.bind_int(9, mapping.used_consistency_hints ? 1 : 0);
}

} // namespace

void UserLearningStore::record_pair_rows(const std::vector<ApprovedMapping>& mappings,
                                         const std::vector<std::size_t>& rows, std::vector<int>& dirty,
                                         std::vector<std::pair<std::size_t, std::string>>& failed,
                                         const std::function<void()>& step)
{
    std::string message;
    // Names every row of the pair, so it may only be used while none of them is already listed in
    // failed.
    const auto fail_rows = [&](const std::string& text) {
        for (const std::size_t i : rows) failed.emplace_back(i, text);
    };
    // Lets one pair fail without undoing the pairs before it. Each row gets a savepoint of its own
    // inside this one, which gives three levels: batch, pair, row.
    if (!exec_sql(db, "SAVEPOINT learned_pair;", &message)) {
        fail_rows(message);
        return;
    }
    // ROLLBACK TO undoes the changes but leaves the savepoint itself on SQLite's stack, so it has
    // to be released as well; otherwise the next pair would nest inside it.
    const auto abandon = [&](const std::string& text) {
        exec_sql(db, "ROLLBACK TO learned_pair;", nullptr);
        exec_sql(db, "RELEASE learned_pair;", nullptr);
        fail_rows(text);
    };

    // The latest display form and source of the pair win, as if its rows
    // had been recorded one after another.
    const ApprovedMapping& last = mappings[rows.back()];
    // Must be read before resolve_taxonomy_entry, which overwrites the entry's display labels and
    // source. These older values go into the undo records, and their absence means that this pair
    // creates the entry.
    std::optional<TaxonomyEntry> before = find_taxonomy_entry(last.category, last.subcategory);
    const int entry_id = resolve_taxonomy_entry(last, &message);
    if (entry_id < 1) {
        abandon(message);
        return;
    }

    auto previous_example = cached_statement(
        "SELECT taxonomy_entry_id, extension, suggested_name, context_text, source, used_consistency_hints, "
        "approved_at FROM approved_category_examples WHERE file_name = ?1 AND file_type = ?2 AND dir_path = ?3;",
        &message);
    auto upsert = cached_statement(
        "INSERT INTO approved_category_examples (taxonomy_entry_id, file_name, file_type, dir_path, extension, "
        "suggested_name, context_text, source, used_consistency_hints) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) "
        "ON CONFLICT(file_name, file_type, dir_path) DO UPDATE SET "
        "taxonomy_entry_id = excluded.taxonomy_entry_id, extension = excluded.extension, "
        "suggested_name = excluded.suggested_name, context_text = excluded.context_text, "
        "source = excluded.source, used_consistency_hints = excluded.used_consistency_hints, "
        "approved_at = CURRENT_TIMESTAMP;",
        &message);
    auto change = cached_statement(
        "INSERT INTO learned_example_changes (moved_from, moved_to, file_name, file_type, dir_path, "
        "taxonomy_entry_id, created_entry, previous_category, previous_subcategory, previous_entry_source, "
        "previous_taxonomy_entry_id, previous_extension, previous_suggested_name, previous_context_text, "
        "previous_source, previous_used_consistency_hints, previous_approved_at) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17);",
        &message);
    if (!previous_example->ok() || !upsert->ok() || !change->ok()) {
        abandon(message);
        return;
    }

    // Entries that lose an example to this pair. They are handed to dirty only when the pair has
    // succeeded, since abandoning it puts the examples back.
    std::vector<int> moved_away;
    std::size_t written = 0;
    // While the pair only gains new examples (each appended after the
    // entry's earlier ones) under an unchanged display form, its vector
    // grows by their lines alone.
    bool only_added = before.has_value() && before->category == last.category &&
                      before->subcategory == last.subcategory &&
                      std::find(dirty.begin(), dirty.end(), entry_id) == dirty.end();
    std::string added_lines;
    for (const std::size_t i : rows) {
        const ApprovedMapping& mapping = mappings[i];
        const char* type = file_type_text(mapping.file_type);
        // A row that fails is taken back alone and the loop goes on, so one bad row does not cost
        // the others of its pair.
        if (!exec_sql(db, "SAVEPOINT learned_row;", &message)) {
            failed.emplace_back(i, message);
            continue;
        }
        bool ok = true;
        previous_example->reset();
        previous_example->bind_text(1, mapping.file_name);
        previous_example->bind_text(2, type);
        previous_example->bind_text(3, mapping.dir_path);
        const int rc = previous_example->step();
        // The row's old example is looked up before the upsert replaces it: the undo record needs
        // its values, and its entry has to be refreshed if the file now moves to another one.
        const bool had_example = rc == SQLITE_ROW;
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            message = sqlite3_errmsg(db);
            ok = false;
        }
        // Without a moved_from the example is learned but leaves no undo record, so withdrawing a
        // move cannot find it later.
        if (ok && !mapping.moved_from.empty()) {
            bind_example_change(*change, mapping, entry_id, before, had_example ? &*previous_example : nullptr);
            ok = step_done(db, *change, &message);
        }
        // The entry id is copied out before the reset, because column values are gone once the
        // statement is reset.
        const std::optional<int> previous =
            had_example ? std::optional<int>(static_cast<int>(previous_example->column_int(0))) : std::nullopt;
        previous_example->reset();
        if (ok) {
            bind_example(*upsert, mapping, entry_id);
            ok = step_done(db, *upsert, &message);
            upsert->reset();
        }
        if (!ok) {
            exec_sql(db, "ROLLBACK TO learned_row;", nullptr);
            failed.emplace_back(i, message);
        } else {
            // Counts successful upserts, not new examples. The same file listed twice in the pair
            // gives 2 for one example; its second pass finds the first one's row, which clears
            // only_added, so that the examples are counted afresh instead of 2 being added.
            ++written;
            if (previous && *previous != entry_id) moved_away.push_back(*previous);
            // An upsert keeps the id of the row it replaces, so an example that existed before
            // does not come last in id order and its lines cannot simply be appended. From then on
            // the pair needs a full refresh.
            if (had_example) {
                only_added = false;
            } else if (only_added) {
                append_example_lines(added_lines, mapping.file_name, mapping.dir_path,
                                     extension_of(mapping.file_name), mapping.suggested_name, mapping.context_text);
            }
        }
        exec_sql(db, "RELEASE learned_row;", nullptr);
        if (step) step();
    }
    // The failed rows are already listed one by one, so the savepoint is undone here directly;
    // going through abandon would list each of them again.
    if (written == 0) {
        // Every row failed on its own: the pair leaves nothing behind.
        exec_sql(db, "ROLLBACK TO learned_pair;", nullptr);
        exec_sql(db, "RELEASE learned_pair;", nullptr);
        return;
    }
    bool refreshed = false;
    bool ok = true;
    // The pair's count and vector cover all its examples: with tens of
    // thousands of them, one long step.
    ok = call_with_breaks(
        [&] {
            bool done = true;
            // The short way: only_added still being true means that every row written is a new
            // example, so the count grows by that number. The vector is extended through the
            // stored sums, and refreshed tells whether that was possible.
            if (only_added) {
                auto add = cached_statement("UPDATE learned_taxonomy_entries SET example_count = example_count + "
                                            "?1, updated_at = CURRENT_TIMESTAMP WHERE id = ?2;",
                                            &message);
                done = add->ok() && add->bind_int(1, static_cast<std::int64_t>(written)) &&
                       add->bind_int(2, entry_id) && step_done(db, *add, &message) &&
                       append_to_taxonomy_embedding(entry_id, added_lines, refreshed, &message);
            }
            // Runs when the short way did not apply, and also when no matching sums were found. In
            // the second case the count has already been raised, which does not matter because
            // refresh_example_count sets it from a fresh COUNT.
            if (done && !refreshed) {
                done = refresh_example_count(entry_id, &message) && refresh_taxonomy_embedding(entry_id, &message);
            }
            return done;
        },
        step, &statements.worker_commit);
    // With rows 2, 5 and 9, of which 5 had failed earlier, the entry for 5 is dropped here and
    // abandon then adds 2, 5 and 9, once each. Failures of other pairs are kept as they are.
    if (!ok) {
        // The rows of the pair go back; those already failed stay counted once.
        std::vector<std::pair<std::size_t, std::string>> kept;
        for (auto& failure : failed) {
            if (std::find(rows.begin(), rows.end(), failure.first) == rows.end()) kept.push_back(std::move(failure));
        }
        failed = std::move(kept);
        abandon(message);
        return;
    }
    exec_sql(db, "RELEASE learned_pair;", nullptr);
    // This pair's entry has just been brought up to date, so a mark left by an earlier pair is
    // settled. The entries it took examples from are added afterwards, including ones refreshed
    // earlier in the batch, since they have changed again.
    dirty.erase(std::remove(dirty.begin(), dirty.end(), entry_id), dirty.end());
    dirty.insert(dirty.end(), moved_away.begin(), moved_away.end());
}

int UserLearningStore::resolve_taxonomy_entry(const ApprovedMapping& mapping, std::string* error)
{
    // An approval replaces the source the entry had, so an imported label that the user confirms
    // takes on the source of the approval.
    return resolve_taxonomy_entry(mapping.category, mapping.subcategory, mapping.source, false, error);
}

// Finds the entry by its normalised labels, or creates it, and returns its id; 0 means failure,
// which no stored id can be since they start at 1. A found entry takes over the spelling it is
// given, so "work" becomes "Work" when that is the latest form. Imports pass keep_existing_source,
// because removal by source prefix goes by that column and an import must not claim an entry that
// came from elsewhere.
int UserLearningStore::resolve_taxonomy_entry(const std::string& category, const std::string& subcategory,
                                              const std::string& source, bool keep_existing_source,
                                              std::string* error)
{
    const std::string normalized_category = normalize_label(category);
    const std::string normalized_subcategory = normalize_label(subcategory);
    if (normalized_category.empty()) {
        set_error(error, kEmptyCategory);
        return 0;
    }

    auto select = prepare_statement(db,
                                    "SELECT id FROM learned_taxonomy_entries "
                                    "WHERE normalized_category = ?1 AND normalized_subcategory = ?2;",
                                    error);
    if (!select.ok()) {
        return 0;
    }
    select.bind_text(1, normalized_category);
    select.bind_text(2, normalized_subcategory);
    const int rc = select.step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        set_error(error, sqlite3_errmsg(db));
        return 0;
    }

    if (rc == SQLITE_ROW) {
        const int id = static_cast<int>(select.column_int(0));
        auto update = prepare_statement(db,
                                        keep_existing_source
                                            ? "UPDATE learned_taxonomy_entries SET category = ?1, subcategory = ?2, "
                                              "updated_at = CURRENT_TIMESTAMP WHERE id = ?3;"
                                            : "UPDATE learned_taxonomy_entries SET category = ?1, subcategory = ?2, "
                                              "updated_at = CURRENT_TIMESTAMP, source = ?4 WHERE id = ?3;",
                                        error);
        if (!update.ok()) {
            return 0;
        }
        update.bind_text(1, category);
        update.bind_text(2, subcategory);
        update.bind_int(3, id);
        // The other form of the statement has no ?4, so there is nothing to bind the source to.
        if (!keep_existing_source) {
            update.bind_text(4, source);
        }
        return step_done(db, update, error) ? id : 0;
    }

    auto insert = prepare_statement(db,
                                    "INSERT INTO learned_taxonomy_entries (category, subcategory, normalized_category, "
                                    "normalized_subcategory, source) VALUES (?1, ?2, ?3, ?4, ?5);",
                                    error);
    if (!insert.ok()) {
        return 0;
    }
    insert.bind_text(1, category);
    insert.bind_text(2, subcategory);
    insert.bind_text(3, normalized_category);
    insert.bind_text(4, normalized_subcategory);
    insert.bind_text(5, source);
    if (!step_done(db, insert, error)) {
        return 0;
    }
    // The row id belongs to the connection's latest insert, so it has to be read before any other
    // insert runs.
    return static_cast<int>(sqlite3_last_insert_rowid(db));
}

// What a withdrawal collects while it takes teachings back: the entries
// whose counts and vectors change, the entries a teaching created, and the
// labels and source an entry had before the oldest teaching taken back.
struct UserLearningStore::Withdrawal {
    // change_id says which teaching the labels come from. 0 means that nothing has been noted yet,
    // as recorded changes are numbered from 1.
    struct Labels {
        std::int64_t change_id = 0;
        std::string category;
        std::string subcategory;
        std::string source;
    };
    // May hold the same id several times while moves are taken back; finish_withdrawal sorts the
    // list and drops the repeats before using it.
    std::vector<int> touched;
    std::vector<int> created;
    std::unordered_map<int, Labels> labels_before;
    std::size_t withdrawn = 0;
};

// Takes back all the moves in one transaction: a failure in one restores every teaching, and the
// count given to the caller stays 0 until the commit has succeeded. The moves may come in any
// order, because withdraw_one_move repairs the chain of records around each one. A move without a
// record is no error.
bool UserLearningStore::withdraw_applied_moves(const std::vector<AppliedMove>& moves, std::size_t* withdrawn,
                                               std::string* error, const std::function<void()>& step)
{
    if (withdrawn != nullptr) *withdrawn = 0;
    if (db == nullptr) {
        set_error(error, kNotOpen);
        return false;
    }
    if (moves.empty()) {
        return true;
    }
    std::string message;
    if (!exec_sql(db, "BEGIN IMMEDIATE TRANSACTION;", &message)) {
        set_error(error, message);
        return false;
    }
    Withdrawal withdrawal;
    bool ok = true;
    for (const AppliedMove& move : moves) {
        if (!withdraw_one_move(move, withdrawal, &message)) {
            ok = false;
            break;
        }
        if (step) step();
    }
    ok = ok && finish_withdrawal(withdrawal, &message, step);
    if (ok && call_with_breaks([&] { return exec_sql(db, "COMMIT;", &message); }, step, &statements.worker_commit)) {
        if (withdrawn != nullptr) *withdrawn = withdrawal.withdrawn;
        return true;
    }
    rollback(db);
    set_error(error, message);
    return false;
}

// Records of one file form a chain, each holding what it replaced. Say change 1 taught A where
// nothing stood and change 2 replaced A with B. Taking back 1 first leaves the file under B and
// copies "nothing" into change 2; taking back 2 later then deletes the example. The reverse order
// restores A and then deletes it, so both end the same.
bool UserLearningStore::withdraw_one_move(const AppliedMove& move, Withdrawal& withdrawal, std::string* error)
{
    auto change = cached_statement(
        "SELECT id, file_name, file_type, dir_path, taxonomy_entry_id, created_entry, previous_category, "
        "previous_subcategory, previous_entry_source, previous_taxonomy_entry_id, previous_extension, "
        "previous_suggested_name, previous_context_text, previous_source, previous_used_consistency_hints, "
        "previous_approved_at FROM learned_example_changes WHERE moved_from = ?1 AND moved_to = ?2 "
        "ORDER BY id DESC LIMIT 1;",
        error);
    if (!change->ok()) return false;
    change->bind_text(1, move.moved_from);
    change->bind_text(2, move.moved_to);
    const int rc = change->step();
    if (rc == SQLITE_DONE) {
        return true; // the move taught nothing (or was taken back already)
    }
    if (rc != SQLITE_ROW) {
        set_error(error, sqlite3_errmsg(db));
        return false;
    }
    // All columns are copied before the statement is reset, since their contents do not outlive
    // the row. When the same move was recorded more than once, the newest record is taken, and a
    // further call would find the one before it.
    const std::int64_t change_id = change->column_int(0);
    const std::string file_name = change->column_text(1);
    const std::string file_type = change->column_text(2);
    const std::string dir_path = change->column_text(3);
    const int entry_id = static_cast<int>(change->column_int(4));
    const bool created_entry = change->column_int(5) != 0;
    // The previous category is bound only when the entry existed before the teaching, so NULL here
    // means there are no labels to give back.
    const bool had_labels = !change->column_is_null(6);
    const std::string category_before = change->column_text(6);
    const std::string subcategory_before = change->column_text(7);
    const std::string source_before = change->column_text(8);
    // The file's example before this teaching, columns 9 to 15, kept as the
    // values they are (NULL: the file had no example).
    constexpr int kPreviousFirst = 9;
    constexpr int kPreviousCount = 7;
    const bool had_example = !change->column_is_null(kPreviousFirst);
    const int previous_entry = static_cast<int>(change->column_int(kPreviousFirst));
    // sqlite3_value_dup copies a value with its type, so a NULL stays NULL and a number stays a
    // number when it is bound again. Each copy is owned here and released by sqlite3_value_free. A
    // null pointer means that memory ran out, not that the column held NULL.
    std::vector<std::unique_ptr<sqlite3_value, decltype(&sqlite3_value_free)>> before;
    for (int i = 0; i < kPreviousCount; ++i) {
        before.emplace_back(sqlite3_value_dup(sqlite3_column_value(change->get(), kPreviousFirst + i)),
                            &sqlite3_value_free);
        if (before.back() == nullptr) {
            set_error(error, "out of memory");
            return false;
        }
    }
    change->reset(); // the changes below write the table it reads
    // Fills parameters 1 to 7 in the order of the seven previous_ columns. Both statements that
    // use it therefore have to name their targets in that order and number their own parameters
    // from 8.
    const auto bind_before = [&](SqliteStatement& statement) {
        for (int i = 0; i < kPreviousCount; ++i) {
            sqlite3_bind_value(statement.get(), i + 1, before[static_cast<std::size_t>(i)].get());
        }
    };

    // A later teaching of the same file now replaces what this one replaced.
    auto newer = cached_statement("SELECT id FROM learned_example_changes WHERE file_name = ?1 AND file_type = ?2 "
                                  "AND dir_path = ?3 AND id > ?4 ORDER BY id LIMIT 1;",
                                  error);
    if (!newer->ok()) return false;
    newer->bind_text(1, file_name);
    newer->bind_text(2, file_type);
    newer->bind_text(3, dir_path);
    newer->bind_int(4, change_id);
    const int newer_rc = newer->step();
    if (newer_rc != SQLITE_ROW && newer_rc != SQLITE_DONE) {
        set_error(error, sqlite3_errmsg(db));
        return false;
    }
    // Ids start at 1, so 0 can stand for "no later teaching of this file".
    const std::int64_t newer_id = newer_rc == SQLITE_ROW ? newer->column_int(0) : 0;
    newer->reset();
    if (newer_id != 0) {
        auto splice = cached_statement(
            "UPDATE learned_example_changes SET previous_taxonomy_entry_id = ?1, previous_extension = ?2, "
            "previous_suggested_name = ?3, previous_context_text = ?4, previous_source = ?5, "
            "previous_used_consistency_hints = ?6, previous_approved_at = ?7 WHERE id = ?8;",
            error);
        if (!splice->ok()) return false;
        // The example itself is left alone, because the later teaching decides what it holds now.
        // Only that teaching's idea of what came before changes.
        bind_before(*splice);
        splice->bind_int(8, newer_id);
        if (!step_done(db, *splice, error)) return false;
    } else {
        auto current = cached_statement("SELECT taxonomy_entry_id FROM approved_category_examples "
                                        "WHERE file_name = ?1 AND file_type = ?2 AND dir_path = ?3;",
                                        error);
        if (!current->ok()) return false;
        current->bind_text(1, file_name);
        current->bind_text(2, file_type);
        current->bind_text(3, dir_path);
        // The entry that holds the example now can differ from the one this record taught, since
        // an approval without a moved_from replaces the example and leaves no record. Whichever it
        // is, it may lose the example and needs a new count and vector.
        if (current->step() == SQLITE_ROW) {
            withdrawal.touched.push_back(static_cast<int>(current->column_int(0)));
        }
        current->reset();
        bool restore = had_example;
        if (restore) {
            // An entry removed since (a reset, a whitelist change) cannot
            // take the example back: it goes.
            auto exists = cached_statement("SELECT 1 FROM learned_taxonomy_entries WHERE id = ?1;", error);
            if (!exists->ok()) return false;
            exists->bind_int(1, previous_entry);
            restore = exists->step() == SQLITE_ROW;
            exists->reset();
        }
        if (restore) {
            auto put_back = cached_statement(
                "UPDATE approved_category_examples SET taxonomy_entry_id = ?1, extension = ?2, suggested_name = ?3, "
                "context_text = ?4, source = ?5, used_consistency_hints = ?6, approved_at = ?7 "
                "WHERE file_name = ?8 AND file_type = ?9 AND dir_path = ?10;",
                error);
            if (!put_back->ok()) return false;
            bind_before(*put_back);
            put_back->bind_text(8, file_name);
            put_back->bind_text(9, file_type);
            put_back->bind_text(10, dir_path);
            if (!step_done(db, *put_back, error)) return false;
            withdrawal.touched.push_back(previous_entry);
        } else {
            auto remove = cached_statement("DELETE FROM approved_category_examples "
                                           "WHERE file_name = ?1 AND file_type = ?2 AND dir_path = ?3;",
                                           error);
            if (!remove->ok()) return false;
            remove->bind_text(1, file_name);
            remove->bind_text(2, file_type);
            remove->bind_text(3, dir_path);
            if (!step_done(db, *remove, error)) return false;
        }
    }

    // Noted even when a later teaching had already taken the example away, because the entry's
    // labels may change below. If the entry no longer exists, the count update matches no row and
    // the embedding refresh merely clears leftovers.
    withdrawal.touched.push_back(entry_id);
    if (created_entry) {
        withdrawal.created.push_back(entry_id);
    } else if (had_labels) {
        // Looking up a new id creates a Labels with change_id 0, which the first record fills.
        // After that only an older one replaces it: with changes 8 and 5 of one entry, the labels
        // from before 5 remain, whichever is withdrawn first.
        auto& labels = withdrawal.labels_before[entry_id];
        if (labels.change_id == 0 || change_id < labels.change_id) {
            labels = {change_id, category_before, subcategory_before, source_before};
        }
    }
    // Removing the record is what makes a second withdrawal of the same move find nothing to do.
    auto forget = cached_statement("DELETE FROM learned_example_changes WHERE id = ?1;", error);
    if (!forget->ok()) return false;
    forget->bind_int(1, change_id);
    if (!step_done(db, *forget, error)) return false;
    ++withdrawal.withdrawn;
    return true;
}

bool UserLearningStore::finish_withdrawal(Withdrawal& withdrawal, std::string* error,
                                          const std::function<void()>& step)
{
    // The order of the steps matters. Counts come first, because the decisions to delete an entry
    // or give its labels back read them; vectors come last, because their text contains the
    // labels.
    auto& touched = withdrawal.touched;
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    for (const int id : touched) {
        if (!call_with_breaks([&] { return refresh_example_count(id, error); }, step, &statements.worker_commit)) {
            return false;
        }
        if (step) step();
    }
    // Gives no value when the entry is gone or cannot be read. Both callers turn that into 1,
    // meaning "still in use", so an entry is deleted or relabelled only when a count of 0 was
    // really read.
    const auto example_count = [this](int id) -> std::optional<std::int64_t> {
        auto select = cached_statement("SELECT example_count FROM learned_taxonomy_entries WHERE id = ?1;", nullptr);
        if (!select->ok()) return std::nullopt;
        select->bind_int(1, id);
        if (select->step() != SQLITE_ROW) return std::nullopt;
        return select->column_int(0);
    };

    // An entry a withdrawn teaching created goes once nothing holds it: no
    // example, and no other recorded teaching that would put one back.
    bool removed_any = false;
    std::sort(withdrawal.created.begin(), withdrawal.created.end());
    withdrawal.created.erase(std::unique(withdrawal.created.begin(), withdrawal.created.end()),
                             withdrawal.created.end());
    for (const int id : withdrawal.created) {
        if (example_count(id).value_or(1) != 0) continue;
        // Another record may name this entry as the one its file had before. Withdrawing that
        // record later puts the example back here, so the entry has to stay until then.
        auto referenced = cached_statement("SELECT 1 FROM learned_example_changes WHERE "
                                           "previous_taxonomy_entry_id = ?1 LIMIT 1;",
                                           error);
        if (!referenced->ok()) return false;
        referenced->bind_int(1, id);
        if (referenced->step() == SQLITE_ROW) continue;
        referenced->reset();
        // The entry goes last because vectors and aliases refer to it by foreign key. Examples
        // need no statement, since only an entry whose count is 0 gets this far.
        static const char* const kDeletes[] = {
            "DELETE FROM taxonomy_embedding_sums WHERE taxonomy_entry_id = ?1;",
            "DELETE FROM taxonomy_embeddings WHERE taxonomy_entry_id = ?1;",
            "DELETE FROM learned_category_aliases WHERE taxonomy_entry_id = ?1;",
            "DELETE FROM learned_taxonomy_entries WHERE id = ?1;",
        };
        for (const char* sql : kDeletes) {
            auto remove = cached_statement(sql, error);
            if (!remove->ok()) return false;
            remove->bind_int(1, id);
            if (!step_done(db, *remove, error)) return false;
        }
        // The deleted entry has no text left to embed, so it is taken out before the vectors are
        // refreshed.
        touched.erase(std::remove(touched.begin(), touched.end(), id), touched.end());
        removed_any = true;
    }

    // An older entry no example holds any more is again what it was before.
    for (const auto& [id, labels] : withdrawal.labels_before) {
        // While examples remain, the entry keeps its present spelling and source. One deleted just
        // above has no count to read and is passed over here as well.
        if (example_count(id).value_or(1) != 0) continue;
        auto restore = cached_statement("UPDATE learned_taxonomy_entries SET category = ?1, subcategory = ?2, "
                                        "source = ?3, updated_at = CURRENT_TIMESTAMP WHERE id = ?4;",
                                        error);
        if (!restore->ok()) return false;
        restore->bind_text(1, labels.category);
        restore->bind_text(2, labels.subcategory);
        restore->bind_text(3, labels.source);
        restore->bind_int(4, id);
        if (!step_done(db, *restore, error)) return false;
    }
    for (const int id : touched) {
        if (!call_with_breaks([&] { return refresh_taxonomy_embedding(id, error); }, step, &statements.worker_commit)) {
            return false;
        }
        if (step) step();
    }
    // An entry that went may have been an imported label as well: the next
    // whitelist synchronisation imports again instead of trusting its mark.
    return !removed_any || exec_sql(db, "DELETE FROM learning_meta WHERE key LIKE 'imported:%';", error);
}

bool UserLearningStore::refresh_example_count(int taxonomy_entry_id, std::string* error)
{
    // Counts the examples afresh instead of adjusting the old number, so it is right whatever
    // happened before it. An id without an entry updates no row and still succeeds.
    auto update = prepare_statement(db,
                                    "UPDATE learned_taxonomy_entries SET example_count = "
                                    "(SELECT COUNT(*) FROM approved_category_examples WHERE taxonomy_entry_id = ?1), "
                                    "updated_at = CURRENT_TIMESTAMP WHERE id = ?1;",
                                    error);
    if (!update.ok()) {
        return false;
    }
    update.bind_int(1, taxonomy_entry_id);
    return step_done(db, update, error);
}

std::string UserLearningStore::embedding_source_text_for_taxonomy_entry(int taxonomy_entry_id) const
{
    if (taxonomy_entry_id < 1 || db == nullptr) {
        return {};
    }
    // The LEFT JOIN gives an entry without examples one row with NULL example columns, so its
    // labels still make a text; the check for an empty file name then skips the example lines.
    // Ordering by x.id matters: new examples get the highest ids and so come last, which is what
    // allows append_to_taxonomy_embedding to extend the text at its end.
    auto select = prepare_statement(db,
                                    "SELECT e.category, e.subcategory, x.file_name, x.dir_path, x.extension, "
                                    "x.suggested_name, x.context_text FROM learned_taxonomy_entries e "
                                    "LEFT JOIN approved_category_examples x ON x.taxonomy_entry_id = e.id "
                                    "WHERE e.id = ?1 ORDER BY x.id;",
                                    nullptr);
    if (!select.ok()) {
        return {};
    }
    select.bind_int(1, taxonomy_entry_id);
    std::string text;
    bool first = true;
    while (select.step() == SQLITE_ROW) {
        // The labels repeat on every joined row and are written from the first alone. "Work" with
        // "Taxes" begins with the lines "Category: Work" and "Subcategory: Taxes"; no row at all
        // leaves the text empty, which tells the caller that there is no such entry.
        if (first) {
            text += "Category: " + select.column_text(0) + "\n";
            const std::string subcategory = select.column_text(1);
            if (!subcategory.empty()) {
                text += "Subcategory: " + subcategory + "\n";
            }
            first = false;
        }
        const std::string file_name = select.column_text(2);
        if (file_name.empty()) {
            continue;
        }
        append_example_lines(text, file_name, select.column_text(3), select.column_text(4), select.column_text(5),
                             select.column_text(6));
    }
    return text;
}

// Builds the vector from the whole text, starting at zero sums, so it does not depend on what was
// stored before. Needed whenever examples left, changed or took new labels. An id below 1 counts
// as nothing to do, not as an error.
bool UserLearningStore::refresh_taxonomy_embedding(int taxonomy_entry_id, std::string* error)
{
    if (taxonomy_entry_id < 1 || db == nullptr) {
        return true;
    }
    const std::string model(TextEmbeddingService::model_id());
    const std::string text = embedding_source_text_for_taxonomy_entry(taxonomy_entry_id);
    // No text means that the entry is gone, so its vector and its sums are removed together for
    // the current model.
    if (text.empty()) {
        for (const char* sql : {"DELETE FROM taxonomy_embeddings WHERE taxonomy_entry_id = ?1 AND embedding_model = ?2;",
                                "DELETE FROM taxonomy_embedding_sums WHERE taxonomy_entry_id = ?1 "
                                "AND embedding_model = ?2;"}) {
            auto remove = prepare_statement(db, sql, error);
            if (!remove.ok()) {
                return false;
            }
            remove.bind_int(1, taxonomy_entry_id);
            remove.bind_text(2, model);
            if (!step_done(db, remove, error)) {
                return false;
            }
        }
        return true;
    }
    std::vector<std::int32_t> sums(TextEmbeddingService::kDimension, 0);
    TextEmbeddingService::add_token_signs(text, sums);
    return store_taxonomy_embedding(taxonomy_entry_id, sums, TextEmbeddingService::source_hash(text), error);
}

// Stores the normalised vector for lookups and the raw sums for later additions, since sums cannot
// be recovered from a normalised vector. Both rows carry the same hash, and that is how
// append_to_taxonomy_embedding knows that they belong together; a change that writes one has to
// write the other.
bool UserLearningStore::store_taxonomy_embedding(int taxonomy_entry_id, const std::vector<std::int32_t>& sums,
                                                 const std::string& hash, std::string* error)
{
    const std::string model(TextEmbeddingService::model_id());
    const std::vector<float> vector = TextEmbeddingService::normalize_sums(sums);
    const std::string blob = encode_vector(vector);
    auto upsert = cached_statement(
        "INSERT INTO taxonomy_embeddings (taxonomy_entry_id, embedding_model, source_text_hash, dimension, vector) "
        "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT(taxonomy_entry_id, embedding_model) DO UPDATE SET "
        "source_text_hash = excluded.source_text_hash, dimension = excluded.dimension, vector = excluded.vector, "
        "created_at = CURRENT_TIMESTAMP;",
        error);
    if (!upsert->ok()) {
        return false;
    }
    upsert->bind_int(1, taxonomy_entry_id);
    upsert->bind_text(2, model);
    upsert->bind_text(3, hash);
    upsert->bind_int(4, static_cast<std::int64_t>(vector.size()));
    // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes, so the cached statement, which
    // outlives this call, does not point into the local string.
    sqlite3_bind_blob64(upsert->get(), 5, blob.data(), blob.size(), SQLITE_TRANSIENT);
    if (!step_done(db, *upsert, error)) {
        return false;
    }
    const std::string sums_blob = encode_sums(sums);
    auto keep = cached_statement("INSERT OR REPLACE INTO taxonomy_embedding_sums (taxonomy_entry_id, "
                                 "embedding_model, source_text_hash, sums) VALUES (?1, ?2, ?3, ?4);",
                                 error);
    if (!keep->ok()) {
        return false;
    }
    keep->bind_int(1, taxonomy_entry_id);
    keep->bind_text(2, model);
    keep->bind_text(3, hash);
    sqlite3_bind_blob64(keep->get(), 4, sums_blob.data(), sums_blob.size(), SQLITE_TRANSIENT);
    return step_done(db, *keep, error);
}

// Extends a vector without reading the entry's examples again: token contributions add up, so the
// sums of the old text plus those of the new lines give the sums of the whole. appended must be
// exactly what the full text would now have at its end. Returning true with applied false asks the
// caller for a full refresh; false is reserved for database errors.
bool UserLearningStore::append_to_taxonomy_embedding(int taxonomy_entry_id, const std::string& appended,
                                                     bool& applied, std::string* error)
{
    applied = false;
    const std::string model(TextEmbeddingService::model_id());
    // The join on the hash leaves out sums that were made from another text than the stored
    // vector; without a matching row there is nothing to build on.
    auto select = cached_statement("SELECT s.sums, s.source_text_hash FROM taxonomy_embedding_sums s "
                                   "JOIN taxonomy_embeddings t ON t.taxonomy_entry_id = s.taxonomy_entry_id "
                                   "AND t.embedding_model = s.embedding_model "
                                   "AND t.source_text_hash = s.source_text_hash "
                                   "WHERE s.taxonomy_entry_id = ?1 AND s.embedding_model = ?2;",
                                   error);
    if (!select->ok()) {
        return false;
    }
    select->bind_int(1, taxonomy_entry_id);
    select->bind_text(2, model);
    if (select->step() != SQLITE_ROW) {
        return true; // no sums that belong to the stored vector: refresh in full
    }
    std::vector<std::int32_t> sums =
        decode_sums(sqlite3_column_blob(select->get(), 0), sqlite3_column_bytes(select->get(), 0));
    // Carries the stored hash on over the new lines, so the result can stand for the whole text
    // although only its end was read. An empty result leads to a full refresh, like unusable sums.
    const std::string hash = TextEmbeddingService::continue_source_hash(select->column_text(1), appended);
    select->reset();
    if (sums.empty() || hash.empty()) {
        return true;
    }
    // Works on sums that already hold the old text, so each token is counted once. The lines end
    // in a line break, so the old text and the new one meet between lines and not inside a word.
    TextEmbeddingService::add_token_signs(appended, sums);
    if (!store_taxonomy_embedding(taxonomy_entry_id, sums, hash, error)) {
        return false;
    }
    applied = true;
    return true;
}

// Opens no transaction of its own, so it can run inside that of an import as well as alone. A
// blank category is skipped as a success, and one blank row in a list does not stop the import.
// The vector is refreshed each time because the spelling of the labels, which is part of its text,
// may have changed.
bool UserLearningStore::record_candidate_unlocked(const TaxonomyCandidate& candidate, std::string* error)
{
    if (normalize_label(candidate.category).empty()) {
        return true;
    }
    const int id = resolve_taxonomy_entry(candidate.category, candidate.subcategory, candidate.source, true, error);
    if (id < 1) {
        return false;
    }
    return refresh_taxonomy_embedding(id, error);
}

bool UserLearningStore::record_taxonomy_candidate(const TaxonomyCandidate& candidate, std::string* error)
{
    if (db == nullptr) {
        set_error(error, kNotOpen);
        return false;
    }
    std::string message;
    if (record_candidate_unlocked(candidate, &message)) {
        return true;
    }
    set_error(error, message);
    return false;
}

// All or nothing: the first candidate that fails undoes those before it. A successful import
// clears the marks of every source, not just its own, so the caller has to call
// record_imported_fingerprint after this and not before.
bool UserLearningStore::import_taxonomy_candidates(const std::vector<TaxonomyCandidate>& candidates,
                                                   std::string* error)
{
    if (db == nullptr) {
        set_error(error, kNotOpen);
        return false;
    }
    std::string message;
    if (!exec_sql(db, "BEGIN IMMEDIATE TRANSACTION;", &message)) {
        set_error(error, message);
        return false;
    }
    for (const auto& candidate : candidates) {
        if (!record_candidate_unlocked(candidate, &message)) {
            rollback(db);
            set_error(error, message);
            return false;
        }
    }
    // An import may change what an earlier recorded import left; its
    // importer records its fingerprint again afterwards.
    if (!exec_sql(db, "DELETE FROM learning_meta WHERE key LIKE 'imported:%';", &message)
        || !exec_sql(db, "COMMIT;", &message)) {
        rollback(db);
        set_error(error, message);
        return false;
    }
    return true;
}

bool UserLearningStore::remove_taxonomy_candidates_with_source_prefix(const std::string& source_prefix,
                                                                      std::string* error)
{
    if (db == nullptr) {
        set_error(error, kNotOpen);
        return false;
    }
    // An empty prefix would turn into the pattern "%", which matches every source, and would
    // remove each entry that has no examples.
    if (source_prefix.empty()) {
        return true;
    }
    std::string message;
    if (!exec_sql(db, "BEGIN IMMEDIATE TRANSACTION;", &message)) {
        set_error(error, message);
        return false;
    }
    // The condition example_count = 0 keeps an imported label once the user has approved a file
    // under it. Every statement picks its rows by looking at the entries table, and other tables
    // refer to it by foreign key, so the entries themselves have to be deleted last.
    static const char* const kDeletes[] = {
        "DELETE FROM taxonomy_embedding_sums WHERE taxonomy_entry_id IN (SELECT id FROM learned_taxonomy_entries "
        "WHERE source LIKE ?1 AND example_count = 0);",
        "DELETE FROM taxonomy_embeddings WHERE taxonomy_entry_id IN (SELECT id FROM learned_taxonomy_entries "
        "WHERE source LIKE ?1 AND example_count = 0);",
        "DELETE FROM learned_category_aliases WHERE taxonomy_entry_id IN (SELECT id FROM learned_taxonomy_entries "
        "WHERE source LIKE ?1 AND example_count = 0);",
        "DELETE FROM approved_category_examples WHERE taxonomy_entry_id IN (SELECT id FROM learned_taxonomy_entries "
        "WHERE source LIKE ?1 AND example_count = 0);",
        "DELETE FROM learned_taxonomy_entries WHERE source LIKE ?1 AND example_count = 0;",
    };
    const std::string pattern = source_prefix + "%";
    bool ok = true;
    for (const char* sql : kDeletes) {
        auto statement = prepare_statement(db, sql, &message);
        if (!statement.ok()) {
            ok = false;
            break;
        }
        statement.bind_text(1, pattern);
        if (!step_done(db, statement, &message)) {
            ok = false;
            break;
        }
    }
    if (ok) {
        // What was recorded as imported under the prefix is gone with it.
        auto forget = prepare_statement(db, "DELETE FROM learning_meta WHERE key = ?1;", &message);
        ok = forget.ok() && forget.bind_text(1, "imported:" + source_prefix) && step_done(db, forget, &message);
    }
    if (ok && exec_sql(db, "COMMIT;", &message)) {
        return true;
    }
    rollback(db);
    // A failed bind leaves no message behind, so the general text is used then and the caller
    // never gets a failure without a reason.
    set_error(error, message.empty() ? std::string(kDeleteFailed) : message);
    return false;
}

// No value means that nothing was recorded under this prefix, or that it could not be read; either
// way the caller has no proof that its list is already in the store. Imports and clear_all remove
// these marks, so a value that is found was written after the last of them.
std::optional<std::string> UserLearningStore::imported_fingerprint(const std::string& source_prefix) const
{
    if (db == nullptr) {
        return std::nullopt;
    }
    auto select = prepare_statement(db, "SELECT value FROM learning_meta WHERE key = ?1;", nullptr);
    if (!select.ok() || !select.bind_text(1, "imported:" + source_prefix) || select.step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return select.column_text(0);
}

bool UserLearningStore::record_imported_fingerprint(const std::string& source_prefix, const std::string& fingerprint,
                                                    std::string* error)
{
    if (db == nullptr) {
        set_error(error, kNotOpen);
        return false;
    }
    std::string message;
    // The key is the primary key of the table, so a new fingerprint replaces the old one for the
    // same prefix.
    auto upsert = prepare_statement(db, "INSERT OR REPLACE INTO learning_meta(key, value) VALUES (?1, ?2);", &message);
    if (!upsert.ok() || !upsert.bind_text(1, "imported:" + source_prefix) || !upsert.bind_text(2, fingerprint)
        || !step_done(db, upsert, &message)) {
        set_error(error, message);
        return false;
    }
    return true;
}

bool UserLearningStore::clear_all(std::string* error)
{
    if (db == nullptr) {
        set_error(error, kNotOpen);
        return false;
    }
    std::string message;
    // Tables that refer to the entries are emptied before the entries, as the foreign keys demand.
    // The schema version and the embedding metadata stay, since the tables and the model are
    // unchanged. SQLite also remembers the highest AUTOINCREMENT ids, so an id held from before
    // the clearing is not given to a new entry.
    if (exec_sql(db,
                 "BEGIN IMMEDIATE TRANSACTION;"
                 "DELETE FROM learned_example_changes;"
                 "DELETE FROM taxonomy_embedding_sums;"
                 "DELETE FROM taxonomy_embeddings;"
                 "DELETE FROM learned_category_aliases;"
                 "DELETE FROM approved_category_examples;"
                 "DELETE FROM learned_taxonomy_entries;"
                 "DELETE FROM learning_meta WHERE key LIKE 'imported:%';"
                 "COMMIT;",
                 &message)) {
        return true;
    }
    // If a statement in the middle failed, the script stopped before its COMMIT and the
    // transaction is still open; it is ended here so that the next BEGIN can succeed.
    rollback(db);
    set_error(error, message);
    return false;
}

// Compares normalised labels but returns the stored spelling, so a search for "WORK" finds "Work".
// No value stands for a missing entry as well as for a closed or unreadable store. Aliases are not
// consulted.
std::optional<UserLearningStore::TaxonomyEntry> UserLearningStore::find_taxonomy_entry(
    const std::string& category, const std::string& subcategory) const
{
    if (db == nullptr) {
        return std::nullopt;
    }
    auto select = prepare_statement(db,
                                    "SELECT id, category, subcategory, example_count, source "
                                    "FROM learned_taxonomy_entries "
                                    "WHERE normalized_category = ?1 AND normalized_subcategory = ?2;",
                                    nullptr);
    if (!select.ok()) {
        return std::nullopt;
    }
    select.bind_text(1, normalize_label(category));
    select.bind_text(2, normalize_label(subcategory));
    if (select.step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return TaxonomyEntry{static_cast<int>(select.column_int(0)), select.column_text(1), select.column_text(2),
                         static_cast<int>(select.column_int(3)), select.column_text(4)};
}

std::vector<UserLearningStore::TaxonomyEntry> UserLearningStore::taxonomy_entries() const
{
    std::vector<TaxonomyEntry> entries;
    if (db == nullptr) {
        return entries;
    }
    // Sorted by the normalised labels, so capital letters do not affect the order, with the id as
    // the last criterion. A closed store and an empty one both give an empty list.
    auto select = prepare_statement(db,
                                    "SELECT id, category, subcategory, example_count, source "
                                    "FROM learned_taxonomy_entries "
                                    "ORDER BY normalized_category, normalized_subcategory, id;",
                                    nullptr);
    if (!select.ok()) {
        return entries;
    }
    while (select.step() == SQLITE_ROW) {
        entries.push_back({static_cast<int>(select.column_int(0)), select.column_text(1), select.column_text(2),
                           static_cast<int>(select.column_int(3)), select.column_text(4)});
    }
    return entries;
}

namespace {

// Runs a query that yields a single number. model is bound to ?1 and may be given only when the
// text has that parameter. 0 also stands for a closed store or a failed query, so it does not
// prove that the table is empty.
std::size_t count_rows(sqlite3* db, const char* sql, const std::string* model = nullptr)
{
    if (db == nullptr) {
        return 0;
    }
    auto select = prepare_statement(db, sql, nullptr);
    if (!select.ok()) {
        return 0;
    }
    if (model != nullptr) {
        select.bind_text(1, *model);
    }
    if (select.step() != SQLITE_ROW) {
        return 0;
    }
    return static_cast<std::size_t>(select.column_int(0));
}

} // namespace

std::size_t UserLearningStore::taxonomy_entry_count() const
{
    return count_rows(db, "SELECT COUNT(*) FROM learned_taxonomy_entries;");
}

std::size_t UserLearningStore::approved_example_count() const
{
    return count_rows(db, "SELECT COUNT(*) FROM approved_category_examples;");
}

std::size_t UserLearningStore::taxonomy_embedding_count() const
{
    // Vectors of an earlier model may still lie in the table; they are left out, so the number can
    // be compared with that of the entries.
    const std::string model(TextEmbeddingService::model_id());
    return count_rows(db, "SELECT COUNT(*) FROM taxonomy_embeddings WHERE embedding_model = ?1;", &model);
}

std::vector<UserLearningStore::ApprovedExample> UserLearningStore::approved_examples() const
{
    std::vector<ApprovedExample> examples;
    if (db == nullptr) {
        return examples;
    }
    // The labels come from the joined entry and not from the example, so they show its present
    // spelling even when the file was approved under an older one.
    auto select = prepare_statement(db,
                                    "SELECT x.id, x.taxonomy_entry_id, x.file_name, x.file_type, x.dir_path, "
                                    "e.category, e.subcategory, x.suggested_name, x.context_text, "
                                    "x.used_consistency_hints, x.source FROM approved_category_examples x "
                                    "JOIN learned_taxonomy_entries e ON e.id = x.taxonomy_entry_id ORDER BY x.id;",
                                    nullptr);
    if (!select.ok()) {
        return examples;
    }
    while (select.step() == SQLITE_ROW) {
        ApprovedExample example;
        example.id = static_cast<int>(select.column_int(0));
        example.taxonomy_entry_id = static_cast<int>(select.column_int(1));
        example.file_name = select.column_text(2);
        // Reads back what file_type_text wrote; any other text than "D" is taken for a file.
        example.file_type = select.column_text(3) == "D" ? FileType::Directory : FileType::File;
        example.dir_path = select.column_text(4);
        example.category = select.column_text(5);
        example.subcategory = select.column_text(6);
        example.suggested_name = select.column_text(7);
        example.context_text = select.column_text(8);
        example.used_consistency_hints = select.column_int(9) != 0;
        example.source = select.column_text(10);
        examples.push_back(std::move(example));
    }
    return examples;
}

std::vector<float> UserLearningStore::decode_vector_blob(const void* blob, int bytes, std::int64_t dimension)
{
    // The dimension comes from the database, so it is checked against the real length of the blob
    // before memory is taken for it. A dimension of 3 needs 12 bytes, and a blob of 10 gives an
    // empty vector. The product is formed in 64 bits, where an int could overflow.
    if (blob == nullptr || dimension < 1 || bytes < 0 || static_cast<std::int64_t>(bytes) != dimension * 4) {
        return {};
    }
    const auto* data = static_cast<const unsigned char*>(blob);
    std::vector<float> vector(static_cast<std::size_t>(dimension));
    for (std::size_t i = 0; i < vector.size(); ++i) {
        std::uint32_t bits = 0;
        // The reverse of encode_vector: from 00 00 80 3F the loop builds 3F, 3F80, 3F8000 and
        // 3F800000 in turn, which are the bits of 1.0f.
        for (int b = 3; b >= 0; --b) {
            bits = (bits << 8) | data[i * 4 + static_cast<std::size_t>(b)];
        }
        vector[i] = std::bit_cast<float>(bits);
    }
    return vector;
}

std::optional<UserLearningStore::TaxonomyEmbedding> UserLearningStore::taxonomy_embedding(
    int taxonomy_entry_id, const std::string& model) const
{
    if (taxonomy_entry_id < 1 || db == nullptr) {
        return std::nullopt;
    }
    auto select = prepare_statement(db,
                                    "SELECT taxonomy_entry_id, embedding_model, source_text_hash, dimension, vector "
                                    "FROM taxonomy_embeddings WHERE taxonomy_entry_id = ?1 AND embedding_model = ?2;",
                                    nullptr);
    if (!select.ok()) {
        return std::nullopt;
    }
    select.bind_int(1, taxonomy_entry_id);
    // An empty model name asks for the vector of the model in use now.
    select.bind_text(2, model.empty() ? std::string(TextEmbeddingService::model_id()) : model);
    if (select.step() != SQLITE_ROW) {
        return std::nullopt;
    }
    TaxonomyEmbedding embedding;
    embedding.taxonomy_entry_id = static_cast<int>(select.column_int(0));
    embedding.embedding_model = select.column_text(1);
    embedding.source_text_hash = select.column_text(2);
    embedding.dimension = static_cast<int>(select.column_int(3));
    // The pointer belongs to SQLite and lasts only as long as the statement stays on this row, so
    // the floats are copied out at once. The blob is fetched before its length, the order SQLite
    // recommends. If the two do not fit the dimension, the embedding is still returned with an
    // empty vector, which the caller has to check for.
    const void* blob = sqlite3_column_blob(select.get(), 4);
    embedding.vector = decode_vector_blob(blob, sqlite3_column_bytes(select.get(), 4), select.column_int(3));
    return embedding;
}
