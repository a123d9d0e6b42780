#include "store/UserLearningStore.hpp"

#include "config/Logger.hpp"
#include "config/TextEncoding.hpp"
#include "config/Utils.hpp"
#include "store/LearnedExampleIndex.hpp"
#include "store/SqliteStatement.hpp"
#include "store/TextEmbeddingService.hpp"

#include <bit>
#include <cstring>
#include <system_error>
#include <utility>

namespace {

constexpr const char* kNotOpen = "User learning database is not open.";
constexpr const char* kEmptyCategory = "Approved category is empty.";
constexpr const char* kDeleteFailed = "Failed to delete imported taxonomy candidates.";

template <typename... Args>
void log_db(spdlog::level::level_enum level, const char* format, const Args&... args)
{
    if (auto logger = Logger::get_logger("db_logger")) {
        logger->log(level, fmt::runtime(format), args...);
    }
}

void set_error(std::string* error, std::string message)
{
    if (error != nullptr) {
        *error = std::move(message);
    }
}

// Runs a statement or script; a failure is logged and given as error text.
bool exec_sql(sqlite3* db, const std::string& sql, std::string* error)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) {
        return true;
    }
    const std::string text = message != nullptr ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    set_error(error, text);
    log_db(spdlog::level::err, "User learning database error: {}", text);
    return false;
}

// Ends a failed transaction; its own error would hide the first failure.
void rollback(sqlite3* db)
{
    sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
}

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
    if (statement.step() == SQLITE_DONE) {
        return true;
    }
    set_error(error, sqlite3_errmsg(db));
    return false;
}

const char* file_type_text(FileType type)
{
    return type == FileType::Directory ? "D" : "F";
}

// From the last dot to the end, lower-cased; nothing when there is no dot or
// the name ends in one.
std::string extension_of(const std::string& file_name)
{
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

constexpr const char* kSchemaSql =
    "PRAGMA foreign_keys = ON;"
    "CREATE TABLE IF NOT EXISTS learning_meta ("
    " key TEXT PRIMARY KEY,"
    " value TEXT NOT NULL);"
    "INSERT OR REPLACE INTO learning_meta(key, value) VALUES ('schema_version', '2');"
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
    " FOREIGN KEY(taxonomy_entry_id) REFERENCES learned_taxonomy_entries(id));";

} // namespace

UserLearningStore::UserLearningStore(std::string config_dir) : db_path(database_path_for_config_dir(config_dir))
{
    const std::filesystem::path directory = db_path.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    if (ec) {
        log_db(spdlog::level::err, "Failed to create user learning database directory '{}': {}",
               Utils::path_to_utf8(directory), ec.message());
        return;
    }

    const std::string path_text = Utils::path_to_utf8(db_path);
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(path_text.c_str(), &handle,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        log_db(spdlog::level::err, "Can't open user learning database '{}': {}", path_text,
               handle != nullptr ? sqlite3_errmsg(handle) : "unknown error");
        sqlite3_close(handle);
        return;
    }
    db = handle;
    open_registration = SqliteOpenFiles::Registration(path_text);
    sqlite3_extended_result_codes(db, 1);

    // Every write refreshes the embeddings it touches, so only a change of
    // the embedding model (or dimension) since the last open needs all of
    // them again; otherwise only entries without a sound one are embedded. Rebuilding
    // tens of thousands of imported labels on every open stalled start-up.
    const bool same_embedding = stored_embedding_matches();
    std::string error;
    if (!initialize_schema(&error)) {
        log_db(spdlog::level::err, "Failed to initialize user learning database '{}': {}", path_text, error);
        return;
    }
    if (!rebuild_taxonomy_embeddings(&error, same_embedding)) {
        log_db(spdlog::level::warn, "Failed to refresh user learning embeddings '{}': {}", path_text, error);
    }
}

UserLearningStore::~UserLearningStore()
{
    retrieval_index.reset();
    data_version_statement = SqliteStatement();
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
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

bool UserLearningStore::initialize_schema(std::string* error)
{
    if (!exec_sql(db, kSchemaSql, error)) {
        return false;
    }
    const std::string metadata =
        "INSERT OR REPLACE INTO embedding_metadata(key, value, updated_at) VALUES "
        "('active_embedding_model', '" + std::string(TextEmbeddingService::model_id()) + "', CURRENT_TIMESTAMP), "
        "('active_embedding_dimension', '" + std::to_string(TextEmbeddingService::dimension()) +
        "', CURRENT_TIMESTAMP);";
    return exec_sql(db, metadata, error);
}

bool UserLearningStore::stored_embedding_matches() const
{
    auto select = prepare_statement(db, "SELECT key, value FROM embedding_metadata "
                                        "WHERE key IN ('active_embedding_model', 'active_embedding_dimension');",
                                    nullptr);
    if (!select.ok()) {
        return false; // a new database: nothing to keep
    }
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
    std::vector<int> ids;
    {
        const std::string model(TextEmbeddingService::model_id());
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
        if (rc != SQLITE_DONE) {
            set_error(error, sqlite3_errmsg(db));
            return false;
        }
    }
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
    if (mapping.category.empty()) {
        return true;
    }
    std::string message;
    if (!exec_sql(db, "BEGIN IMMEDIATE TRANSACTION;", &message)) {
        set_error(error, message);
        return false;
    }
    std::optional<int> previous;
    bool ok = existing_example_taxonomy_id(mapping, previous, &message);
    int entry_id = 0;
    if (ok) {
        entry_id = resolve_taxonomy_entry(mapping, &message);
        ok = entry_id >= 1;
    }
    if (ok) {
        ok = upsert_approved_example(mapping, entry_id, previous, &message);
    }
    if (ok && exec_sql(db, "COMMIT;", &message)) {
        return true;
    }
    rollback(db);
    set_error(error, message);
    return false;
}

void UserLearningStore::record_approved_mappings(const std::vector<ApprovedMapping>& mappings,
                                                 std::vector<std::pair<std::size_t, std::string>>& failures)
{
    std::string message;
    if (db == nullptr || !exec_sql(db, "BEGIN IMMEDIATE TRANSACTION;", &message)) {
        // Without the outer transaction each pair goes on its own.
        for (std::size_t i = 0; i < mappings.size(); ++i) {
            std::string error;
            if (!record_approved_mapping(mappings[i], &error)) failures.emplace_back(i, error);
        }
        return;
    }
    std::vector<std::pair<std::size_t, std::string>> failed;
    for (std::size_t i = 0; i < mappings.size(); ++i) {
        const ApprovedMapping& mapping = mappings[i];
        if (mapping.category.empty()) continue;
        if (!exec_sql(db, "SAVEPOINT approved_mapping;", &message)) {
            failed.emplace_back(i, message);
            continue;
        }
        std::optional<int> previous;
        bool ok = existing_example_taxonomy_id(mapping, previous, &message);
        int entry_id = 0;
        if (ok) {
            entry_id = resolve_taxonomy_entry(mapping, &message);
            ok = entry_id >= 1;
        }
        if (ok) ok = upsert_approved_example(mapping, entry_id, previous, &message);
        if (!ok) {
            exec_sql(db, "ROLLBACK TO approved_mapping;", nullptr);
            failed.emplace_back(i, message);
        }
        exec_sql(db, "RELEASE approved_mapping;", nullptr);
    }
    if (!exec_sql(db, "COMMIT;", &message)) {
        rollback(db);
        for (std::size_t i = 0; i < mappings.size(); ++i) {
            if (!mappings[i].category.empty()) failures.emplace_back(i, message);
        }
        return;
    }
    failures.insert(failures.end(), failed.begin(), failed.end());
}

bool UserLearningStore::existing_example_taxonomy_id(const ApprovedMapping& mapping, std::optional<int>& previous,
                                                     std::string* error) const
{
    previous.reset();
    auto select = prepare_statement(db,
                                    "SELECT taxonomy_entry_id FROM approved_category_examples "
                                    "WHERE file_name = ?1 AND file_type = ?2 AND dir_path = ?3;",
                                    error);
    if (!select.ok()) {
        return false;
    }
    select.bind_text(1, mapping.file_name);
    select.bind_text(2, file_type_text(mapping.file_type));
    select.bind_text(3, mapping.dir_path);
    const int rc = select.step();
    if (rc == SQLITE_ROW) {
        previous = static_cast<int>(select.column_int(0));
        return true;
    }
    if (rc == SQLITE_DONE) {
        return true;
    }
    set_error(error, sqlite3_errmsg(db));
    return false;
}

int UserLearningStore::resolve_taxonomy_entry(const ApprovedMapping& mapping, std::string* error)
{
    return resolve_taxonomy_entry(mapping.category, mapping.subcategory, mapping.source, false, error);
}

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
    return static_cast<int>(sqlite3_last_insert_rowid(db));
}

bool UserLearningStore::upsert_approved_example(const ApprovedMapping& mapping, int taxonomy_entry_id,
                                                std::optional<int> previous_taxonomy_entry_id, std::string* error)
{
    auto upsert = prepare_statement(
        db,
        "INSERT INTO approved_category_examples (taxonomy_entry_id, file_name, file_type, dir_path, extension, "
        "suggested_name, context_text, source, used_consistency_hints) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) "
        "ON CONFLICT(file_name, file_type, dir_path) DO UPDATE SET "
        "taxonomy_entry_id = excluded.taxonomy_entry_id, extension = excluded.extension, "
        "suggested_name = excluded.suggested_name, context_text = excluded.context_text, "
        "source = excluded.source, used_consistency_hints = excluded.used_consistency_hints, "
        "approved_at = CURRENT_TIMESTAMP;",
        error);
    if (!upsert.ok()) {
        return false;
    }
    upsert.bind_int(1, taxonomy_entry_id);
    upsert.bind_text(2, mapping.file_name);
    upsert.bind_text(3, file_type_text(mapping.file_type));
    upsert.bind_text(4, mapping.dir_path);
    upsert.bind_text(5, extension_of(mapping.file_name));
    upsert.bind_text(6, mapping.suggested_name);
    upsert.bind_text(7, mapping.context_text);
    upsert.bind_text(8, mapping.source);
    upsert.bind_int(9, mapping.used_consistency_hints ? 1 : 0);
    if (!step_done(db, upsert, error)) {
        return false;
    }

    if (previous_taxonomy_entry_id && *previous_taxonomy_entry_id != taxonomy_entry_id) {
        if (!refresh_example_count(*previous_taxonomy_entry_id, error) ||
            !refresh_taxonomy_embedding(*previous_taxonomy_entry_id, error)) {
            return false;
        }
    }
    if (!refresh_example_count(taxonomy_entry_id, error)) {
        return false;
    }
    return refresh_taxonomy_embedding(taxonomy_entry_id, error);
}

bool UserLearningStore::refresh_example_count(int taxonomy_entry_id, std::string* error)
{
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
        text += "Example file: " + file_name + "\n";
        text += "Example path: " + select.column_text(3) + "\n";
        text += "Example extension: " + select.column_text(4) + "\n";
        const std::string suggested_name = select.column_text(5);
        if (!suggested_name.empty()) {
            text += "Suggested name: " + suggested_name + "\n";
        }
        const std::string context = select.column_text(6);
        if (!context.empty()) {
            text += "Context: " + context + "\n";
        }
    }
    return text;
}

bool UserLearningStore::refresh_taxonomy_embedding(int taxonomy_entry_id, std::string* error)
{
    if (taxonomy_entry_id < 1 || db == nullptr) {
        return true;
    }
    const std::string model(TextEmbeddingService::model_id());
    const std::string text = embedding_source_text_for_taxonomy_entry(taxonomy_entry_id);
    if (text.empty()) {
        auto remove = prepare_statement(
            db, "DELETE FROM taxonomy_embeddings WHERE taxonomy_entry_id = ?1 AND embedding_model = ?2;", error);
        if (!remove.ok()) {
            return false;
        }
        remove.bind_int(1, taxonomy_entry_id);
        remove.bind_text(2, model);
        return step_done(db, remove, error);
    }

    const std::vector<float> vector = TextEmbeddingService::embed(text);
    const std::string blob = encode_vector(vector);
    auto upsert = prepare_statement(
        db,
        "INSERT INTO taxonomy_embeddings (taxonomy_entry_id, embedding_model, source_text_hash, dimension, vector) "
        "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT(taxonomy_entry_id, embedding_model) DO UPDATE SET "
        "source_text_hash = excluded.source_text_hash, dimension = excluded.dimension, vector = excluded.vector, "
        "created_at = CURRENT_TIMESTAMP;",
        error);
    if (!upsert.ok()) {
        return false;
    }
    upsert.bind_int(1, taxonomy_entry_id);
    upsert.bind_text(2, model);
    upsert.bind_text(3, TextEmbeddingService::source_hash(text));
    upsert.bind_int(4, static_cast<std::int64_t>(vector.size()));
    sqlite3_bind_blob64(upsert.get(), 5, blob.data(), blob.size(), SQLITE_TRANSIENT);
    return step_done(db, upsert, error);
}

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
    if (source_prefix.empty()) {
        return true;
    }
    std::string message;
    if (!exec_sql(db, "BEGIN IMMEDIATE TRANSACTION;", &message)) {
        set_error(error, message);
        return false;
    }
    static const char* const kDeletes[] = {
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
    set_error(error, message.empty() ? std::string(kDeleteFailed) : message);
    return false;
}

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
    if (exec_sql(db,
                 "BEGIN IMMEDIATE TRANSACTION;"
                 "DELETE FROM taxonomy_embeddings;"
                 "DELETE FROM learned_category_aliases;"
                 "DELETE FROM approved_category_examples;"
                 "DELETE FROM learned_taxonomy_entries;"
                 "DELETE FROM learning_meta WHERE key LIKE 'imported:%';"
                 "COMMIT;",
                 &message)) {
        return true;
    }
    rollback(db);
    set_error(error, message);
    return false;
}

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
    const std::string model(TextEmbeddingService::model_id());
    return count_rows(db, "SELECT COUNT(*) FROM taxonomy_embeddings WHERE embedding_model = ?1;", &model);
}

std::vector<UserLearningStore::ApprovedExample> UserLearningStore::approved_examples() const
{
    std::vector<ApprovedExample> examples;
    if (db == nullptr) {
        return examples;
    }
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
    if (blob == nullptr || dimension < 1 || bytes < 0 || static_cast<std::int64_t>(bytes) != dimension * 4) {
        return {};
    }
    const auto* data = static_cast<const unsigned char*>(blob);
    std::vector<float> vector(static_cast<std::size_t>(dimension));
    for (std::size_t i = 0; i < vector.size(); ++i) {
        std::uint32_t bits = 0;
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
    select.bind_text(2, model.empty() ? std::string(TextEmbeddingService::model_id()) : model);
    if (select.step() != SQLITE_ROW) {
        return std::nullopt;
    }
    TaxonomyEmbedding embedding;
    embedding.taxonomy_entry_id = static_cast<int>(select.column_int(0));
    embedding.embedding_model = select.column_text(1);
    embedding.source_text_hash = select.column_text(2);
    embedding.dimension = static_cast<int>(select.column_int(3));
    const void* blob = sqlite3_column_blob(select.get(), 4);
    embedding.vector = decode_vector_blob(blob, sqlite3_column_bytes(select.get(), 4), select.column_int(3));
    return embedding;
}
