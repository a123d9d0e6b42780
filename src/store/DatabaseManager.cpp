#include "store/DatabaseManager.hpp"


#include "config/PrivateProfileFiles.hpp"
#include "config/Utils.hpp"
#include "storage/IStorageProvider.hpp"
#include "storage/StoragePathKeys.hpp"
#include "store/SqliteConnectionLock.hpp"
#include "store/SqliteSavepoint.hpp"
#include "store/SqliteWriteAheadLog.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <new>
#include <string_view>
#include <system_error>
#include <thread>

namespace {

using spdlog::level::err;
using spdlog::level::warn;

struct PathTable {
    const char* table;
    std::vector<const char*> columns;
    // Whether a temporary trigger adds the texts of a new row. The cached
    // categorizations are inserted in one place only, the store of a result,
    // which adds them itself: with a trigger, every store inside a write
    // batch's transaction kept a statement journal of the pages it wrote.
    bool insert_trigger = true;
};

// Every column whose values are paths or names compared by key.
const std::vector<PathTable>& path_tables()
{
    static const std::vector<PathTable> tables{
        {"file_categorization", {"file_name", "dir_path"}, false},
        {"folder_tree_routing", {"file_name", "dir_path", "destination_root"}},
        {"content_analysis_cache", {"source_path", "dir_path"}},
    };
    return tables;
}

std::string database_file_name()
{
    // The embedded defaults set this variable; an empty value means the
    // default name rather than a file called "" in the folder.
    const auto configured = Utils::getenv_utf8("CATEGORIZATION_CACHE_FILE");
    if (!configured || configured->empty()) {
        return DatabaseManager::kDefaultDatabaseFileName;
    }
    return *configured;
}

bool is_duplicate_column_error(const char* message)
{
    if (message == nullptr) {
        return false;
    }
    std::string lowered(message);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered.find("duplicate column name") != std::string::npos;
}

// Runs one SQL text; on failure gives the error text (which the caller logs).
bool exec_sql(sqlite3* db, const std::string& sql, std::string* error)
{
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        if (error != nullptr) {
            *error = message != nullptr ? message : sqlite3_errmsg(db);
        }
        sqlite3_free(message);
        return false;
    }
    return true;
}

std::string text_argument(sqlite3_value* value)
{
    if (sqlite3_value_type(value) == SQLITE_NULL) {
        return {};
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    if (text == nullptr) {
        throw std::bad_alloc();
    }
    return std::string(text, static_cast<std::size_t>(sqlite3_value_bytes(value)));
}

void sql_path_key(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* manager = static_cast<const DatabaseManager*>(sqlite3_user_data(context));
    try {
        const std::string key = manager->path_comparison_key(text_argument(argv[0]));
        sqlite3_result_text64(context, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    } catch (...) {
        sqlite3_result_error(context, "Storage path comparison failed", -1);
    }
}

void sql_path_within(sqlite3_context* context, int, sqlite3_value** argv)
{
    const auto* manager = static_cast<const DatabaseManager*>(sqlite3_user_data(context));
    try {
        const bool within = manager->path_within(text_argument(argv[0]), text_argument(argv[1]),
                                                 sqlite3_value_int64(argv[2]) != 0);
        sqlite3_result_int(context, within ? 1 : 0);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    } catch (...) {
        sqlite3_result_error(context, "Storage directory comparison failed", -1);
    }
}

} // namespace

DatabaseManager::DatabaseManager(std::string config_dir_arg, std::chrono::milliseconds busy_timeout)
    : config_dir(std::move(config_dir_arg)), busy_timeout_(busy_timeout)
{
    db_file = config_dir + "/" + database_file_name();

    // A first start may come before anything else has made the folder.
    std::error_code ec;
    std::filesystem::create_directories(Utils::utf8_to_path(config_dir), ec);

    // Owner-only: it names the user's files.
    PrivateProfileFiles::prepare_file(Utils::utf8_to_path(db_file));
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(db_file.c_str(), &handle,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const std::string reason = handle != nullptr ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
        db_log(err, "Can't open database: {}", reason);
        sqlite3_close(handle);
        unavailable_reason_ = reason;
        return;
    }
    db = handle;
    open_registration = SqliteOpenFiles::Registration(db_file);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_handler(db, &DatabaseManager::wait_while_busy, this);
    sqlite3_commit_hook(db, &DatabaseManager::count_commit, this);
    sqlite3_rollback_hook(db, &DatabaseManager::count_rollback, this);

    // Opening is lazy: a file that is not a database only shows at the first
    // read, so read the schema once and treat a failure as a failed open.
    std::string probe_error;
    if (!exec_sql(db, "SELECT count(*) FROM sqlite_master;", &probe_error)) {
        db_log(err, "Can't open database: {}", probe_error);
        close_as_unusable(probe_error);
        return;
    }

    use_write_ahead_log();

    // The temporary database holds the path-alias table, which every stored
    // result adds its texts to; in memory it is neither paged nor journaled
    // like a file. It is rebuilt from the file whenever needed, so memory (about a
    // hundred bytes per distinct path text) loses nothing. The only VACUUM
    // runs on a cache just cleared.
    exec_sql(db, "PRAGMA temp_store = MEMORY;", nullptr);

    if (!initialize_path_comparison()) {
        const std::string reason = sqlite3_errmsg(db);
        db_log(err, "Failed to initialize cache path comparison: {}", reason);
        close_as_unusable(reason);
        return;
    }

    initialize_schema();
    initialize_taxonomy_schema();

    switch (migrate_taxonomy_normalization()) {
    case MigrationOutcome::Done:
    case MigrationOutcome::NeedsWriteLock:
        break;
    case MigrationOutcome::Busy:
        // The keys as stored still find every row they found before; a
        // session without the cache would find none.
        db_log(warn, "Taxonomy key migration postponed: another process is writing to the cache; it runs at a "
                     "later start");
        break;
    case MigrationOutcome::Failed:
        db_log(err, "Taxonomy key migration failed; leaving the existing cache unchanged");
        close_as_unusable(unavailable_reason_);
        return;
    }
    load_taxonomy_cache();
    if (migrate_legacy_taxonomy_labels()) {
        load_taxonomy_cache();
    }
    load_translation_cache();
}

void DatabaseManager::use_write_ahead_log()
{
    // A run stores a result per file: on the rollback journal every commit
    // wrote and synchronised a journal and the file and waited for every
    // reader of the window.
    std::string reason;
    if (!SqliteWriteAheadLog::use(db, &reason)) {
        db_log(warn, "Categorization cache keeps the rollback journal ({})", reason);
    }
}

DatabaseManager::~DatabaseManager()
{
    close_database();
}

int DatabaseManager::wait_while_busy(void* manager, int attempts)
{
    // Called with the connection's mutex held: one wait at a time.
    auto* self = static_cast<DatabaseManager*>(manager);
    // A stop must not wait for another program's transaction: the statement
    // fails as busy, and its caller treats that as the write it was.
    if (const std::atomic<bool>* stop = self->busy_wait_stop_.load(std::memory_order_acquire);
        stop != nullptr && stop->load(std::memory_order_acquire)) {
        return 0;
    }
    const auto now = std::chrono::steady_clock::now();
    if (attempts == 0) {
        self->busy_since_ = now;
    }
    if (now - self->busy_since_ >= self->busy_timeout_) {
        return 0;
    }
    std::this_thread::sleep_for(kBusyRetry);
    return 1;
}

void DatabaseManager::set_busy_wait_stop(const std::atomic<bool>* stop)
{
    busy_wait_stop_.store(stop, std::memory_order_release);
}

std::string DatabaseManager::write_failure_text(int code, const std::string& message) const
{
    const std::string words = message.empty() ? std::string(sqlite3_errstr(code)) : message;
    const int primary = code & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        return "the categorization cache is locked by another program (" + words + ")";
    }
    return "the categorization cache could not be written (" + words + ")";
}

int DatabaseManager::count_commit(void* manager)
{
    // Called with the connection's mutex held, on the thread that commits.
    ++static_cast<DatabaseManager*>(manager)->transactions_ended;
    return 0; // the commit goes ahead
}

void DatabaseManager::count_rollback(void* manager)
{
    ++static_cast<DatabaseManager*>(manager)->transactions_ended;
}

bool DatabaseManager::check_usable(std::string* reason, bool* locked) const
{
    if (locked != nullptr) {
        *locked = false;
    }
    const auto refuse = [reason](std::string why) {
        if (reason != nullptr) {
            *reason = why.empty() ? std::string("unknown error") : std::move(why);
        }
        return false;
    };
    if (db == nullptr) {
        // A start that could not get past another program's lock (its
        // schema or migrations were busy) kept SQLite's words for it.
        if (locked != nullptr) {
            *locked = unavailable_reason_ == sqlite3_errstr(SQLITE_BUSY) ||
                      unavailable_reason_ == sqlite3_errstr(SQLITE_LOCKED);
        }
        return refuse(unavailable_reason_);
    }
    if (sqlite3_db_readonly(db, "main") == 1) {
        return refuse(sqlite3_errstr(SQLITE_READONLY));
    }
    // The first problem found is enough to refuse; the quick check reads
    // every page once without comparing indexes to their tables.
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check(1);", -1, &check, nullptr) != SQLITE_OK) {
        return refuse(sqlite3_errmsg(db));
    }
    std::string verdict;
    const int rc = sqlite3_step(check);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        verdict = text != nullptr ? text : "";
    } else {
        verdict = sqlite3_errmsg(db);
        if (locked != nullptr) {
            *locked = rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
        }
    }
    sqlite3_finalize(check);
    if (verdict != "ok") {
        return refuse(verdict);
    }
    return true;
}

void DatabaseManager::close_as_unusable(std::string reason)
{
    unavailable_reason_ = reason.empty() ? std::string("unknown error") : std::move(reason);
    close_database();
}

void DatabaseManager::close_database()
{
    statements.clear();
    if (categorized_file_stmt != nullptr) {
        sqlite3_finalize(categorized_file_stmt);
        categorized_file_stmt = nullptr;
    }
    if (data_version_stmt != nullptr) {
        sqlite3_finalize(data_version_stmt);
        data_version_stmt = nullptr;
    }
    if (db != nullptr) {
        sqlite3_close(db);
        db = nullptr;
    }
    open_registration.reset();
    path_aliases_ready = false;
}

ContentAnalysisCache DatabaseManager::content_analysis_cache() const
{
    return ContentAnalysisCache(db, [this] { return ensure_path_aliases(); });
}

bool DatabaseManager::initialize_path_comparison()
{
    const int flags = SQLITE_UTF8;
    return sqlite3_create_function_v2(db, "tsry_path_key", 1, flags, this, sql_path_key, nullptr, nullptr,
                                      nullptr) == SQLITE_OK &&
           sqlite3_create_function_v2(db, "tsry_path_within", 3, flags, this, sql_path_within, nullptr, nullptr,
                                      nullptr) == SQLITE_OK;
}

void DatabaseManager::initialize_schema()
{
    if (db == nullptr) {
        return;
    }
    if (!content_analysis_cache().initialize()) {
        db_log(warn, "Failed to initialize content analysis cache: {}", sqlite3_errmsg(db));
    }

    std::string error;
    if (!exec_sql(db,
                  "CREATE TABLE IF NOT EXISTS file_categorization ("
                  "id INTEGER PRIMARY KEY AUTOINCREMENT, "
                  "file_name TEXT NOT NULL, "
                  "file_type TEXT NOT NULL, "
                  "dir_path TEXT NOT NULL, "
                  "category TEXT NOT NULL, "
                  "subcategory TEXT, "
                  "suggested_name TEXT, "
                  "taxonomy_id INTEGER, "
                  "categorization_style INTEGER DEFAULT 0, "
                  "rename_only INTEGER DEFAULT 0, "
                  "rename_applied INTEGER DEFAULT 0, "
                  "categorization_policy TEXT NOT NULL DEFAULT '', "
                  "timestamp DATETIME DEFAULT CURRENT_TIMESTAMP, "
                  "UNIQUE(file_name, file_type, dir_path));",
                  &error)) {
        db_log(err, "Failed to create file_categorization table: {}", error);
    }

    struct ColumnMigration {
        const char* sql;
        const char* failure;
    };
    static const ColumnMigration migrations[] = {
        {"ALTER TABLE file_categorization ADD COLUMN taxonomy_id INTEGER;", "Failed to add taxonomy_id column: {}"},
        {"ALTER TABLE file_categorization ADD COLUMN categorization_policy TEXT NOT NULL DEFAULT '';",
         "Failed to add categorization_policy column: {}"},
        {"ALTER TABLE file_categorization ADD COLUMN categorization_style INTEGER DEFAULT 0;",
         "Failed to add categorization_style column: {}"},
        {"ALTER TABLE file_categorization ADD COLUMN suggested_name TEXT;", "Failed to add suggested_name column: {}"},
        {"ALTER TABLE file_categorization ADD COLUMN rename_only INTEGER DEFAULT 0;",
         "Failed to add rename_only column: {}"},
        {"ALTER TABLE file_categorization ADD COLUMN rename_applied INTEGER DEFAULT 0;",
         "Failed to add rename_applied column: {}"},
        // The file a row was stored for (NULL: not known, a row of an older
        // version).
        {"ALTER TABLE file_categorization ADD COLUMN file_size INTEGER;", "Failed to add file_size column: {}"},
        {"ALTER TABLE file_categorization ADD COLUMN file_mtime_ns INTEGER;",
         "Failed to add file_mtime_ns column: {}"},
        {"ALTER TABLE file_categorization ADD COLUMN file_inode INTEGER;", "Failed to add file_inode column: {}"},
    };
    for (const auto& migration : migrations) {
        char* message = nullptr;
        if (sqlite3_exec(db, migration.sql, nullptr, nullptr, &message) != SQLITE_OK &&
            !is_duplicate_column_error(message)) {
            db_log(warn, migration.failure, message != nullptr ? message : "");
        }
        sqlite3_free(message);
    }

    if (!exec_sql(db,
                  "CREATE INDEX IF NOT EXISTS idx_file_categorization_taxonomy ON file_categorization(taxonomy_id); "
                  "CREATE INDEX IF NOT EXISTS idx_file_categorization_directory ON file_categorization(dir_path);",
                  &error)) {
        db_log(err, "Failed to create taxonomy index: {}", error);
    }

    if (!exec_sql(db,
                  "CREATE TABLE IF NOT EXISTS folder_tree_routing ("
                  "id INTEGER PRIMARY KEY AUTOINCREMENT, "
                  "file_name TEXT NOT NULL, "
                  "file_type TEXT NOT NULL, "
                  "dir_path TEXT NOT NULL, "
                  "destination_root TEXT NOT NULL, "
                  "tree_fingerprint TEXT NOT NULL, "
                  "allow_new_folders INTEGER NOT NULL DEFAULT 0, "
                  "semantic_category TEXT NOT NULL, "
                  "semantic_subcategory TEXT NOT NULL, "
                  "semantic_target_folder TEXT, "
                  "best_existing_folder TEXT, "
                  "best_existing_score INTEGER DEFAULT 0, "
                  "target_folder_relative_path TEXT NOT NULL, "
                  "target_folder_suggested_new INTEGER DEFAULT 0, "
                  "target_folder_exists INTEGER DEFAULT 0, "
                  "updated_at DATETIME DEFAULT CURRENT_TIMESTAMP, "
                  "UNIQUE(file_name, file_type, dir_path, destination_root, tree_fingerprint, allow_new_folders, "
                  "semantic_category, semantic_subcategory));",
                  &error)) {
        db_log(err, "Failed to create folder_tree_routing table: {}", error);
    }
    if (!exec_sql(db,
                  "CREATE INDEX IF NOT EXISTS idx_folder_tree_routing_lookup ON folder_tree_routing("
                  "file_name, file_type, dir_path, destination_root, tree_fingerprint); "
                  "CREATE INDEX IF NOT EXISTS idx_folder_tree_routing_directory ON folder_tree_routing(dir_path);",
                  &error)) {
        db_log(err, "Failed to create folder_tree_routing lookup index: {}", error);
    }
}

void DatabaseManager::initialize_taxonomy_schema()
{
    if (db == nullptr) {
        return;
    }
    struct Step {
        const char* sql;
        const char* failure;
    };
    static const Step steps[] = {
        {"CREATE TABLE IF NOT EXISTS category_taxonomy ("
         "id INTEGER PRIMARY KEY AUTOINCREMENT, "
         "canonical_category TEXT NOT NULL, "
         "canonical_subcategory TEXT NOT NULL, "
         "normalized_category TEXT NOT NULL, "
         "normalized_subcategory TEXT NOT NULL, "
         "frequency INTEGER DEFAULT 0, "
         "UNIQUE(normalized_category, normalized_subcategory));",
         "Failed to create category_taxonomy table: {}"},
        {"CREATE TABLE IF NOT EXISTS category_alias ("
         "alias_category_norm TEXT NOT NULL, "
         "alias_subcategory_norm TEXT NOT NULL, "
         "taxonomy_id INTEGER NOT NULL, "
         "PRIMARY KEY(alias_category_norm, alias_subcategory_norm), "
         "FOREIGN KEY(taxonomy_id) REFERENCES category_taxonomy(id));",
         "Failed to create category_alias table: {}"},
        {"CREATE INDEX IF NOT EXISTS idx_category_alias_taxonomy ON category_alias(taxonomy_id);",
         "Failed to create alias index: {}"},
        {"CREATE TABLE IF NOT EXISTS category_translation ("
         "taxonomy_id INTEGER NOT NULL, "
         "language TEXT NOT NULL, "
         "category TEXT NOT NULL, "
         "subcategory TEXT NOT NULL, "
         "normalized_category TEXT NOT NULL, "
         "normalized_subcategory TEXT NOT NULL, "
         "updated_at DATETIME DEFAULT CURRENT_TIMESTAMP, "
         "PRIMARY KEY(taxonomy_id, language), "
         "FOREIGN KEY(taxonomy_id) REFERENCES category_taxonomy(id));",
         "Failed to create category_translation table: {}"},
        {"CREATE INDEX IF NOT EXISTS idx_category_translation_lookup ON category_translation("
         "language, normalized_category, normalized_subcategory);",
         "Failed to create translation lookup index: {}"},
    };
    for (const auto& step : steps) {
        std::string error;
        if (!exec_sql(db, step.sql, &error)) {
            db_log(err, step.failure, error);
        }
    }
}

// Path comparison

std::shared_ptr<const IStorageProvider> DatabaseManager::current_provider() const
{
    std::lock_guard<std::mutex> lock(provider_mutex);
    return storage_provider;
}

std::shared_ptr<const IStorageProvider> DatabaseManager::storage_provider_in_use() const
{
    std::lock_guard<std::mutex> lock(provider_mutex);
    return storage_provider;
}

void DatabaseManager::set_storage_provider(std::shared_ptr<const IStorageProvider> provider)
{
    // Under the connection's mutex, so no statement of another thread sees
    // the keys change half way.
    SqliteConnectionLock connection_lock(db);
    {
        std::lock_guard<std::mutex> lock(provider_mutex);
        // The provider in use, handed over again (each apply service of a
        // run does so): its keys are the ones the alias table holds, and
        // rebuilding that table reads every stored path, so a long run that
        // previews its batch every second would pay for its whole cache each
        // time. The pointer that keeps it alive stays the one we hold.
        if (provider != nullptr && provider.get() == storage_provider.get()) {
            return;
        }
        storage_provider = std::move(provider);
    }
    path_aliases_ready = false;
    cached_categories.clear();
}

std::string DatabaseManager::path_comparison_key(const std::string& path) const
{
    if (const auto provider = current_provider()) {
        return provider->comparison_key(path);
    }
    return Utils::filesystem_comparison_key(path);
}

bool DatabaseManager::path_within(const std::string& path, const std::string& directory, bool recursive) const
{
    const std::string path_key = path_comparison_key(path);
    const std::string directory_key = path_comparison_key(directory);
    return path_key == directory_key || (recursive && StoragePathKeys::lies_below(path_key, directory_key));
}

bool DatabaseManager::ensure_path_aliases() const
{
    if (db == nullptr) {
        return false;
    }
    SqliteConnectionLock connection_lock(db);

    // A run stores every result inside a write batch's transaction: the
    // version read at its first store holds for the rest of it.
    const bool in_write = sqlite3_txn_state(db, "main") == SQLITE_TXN_WRITE;
    if (path_aliases_ready && in_write && path_aliases_checked_in_write == transactions_ended) {
        return true;
    }
    path_aliases_checked_in_write.reset();

    if (data_version_stmt == nullptr &&
        sqlite3_prepare_v2(db, "PRAGMA main.data_version;", -1, &data_version_stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(data_version_stmt);
        data_version_stmt = nullptr;
        return false;
    }
    std::optional<std::int32_t> version;
    if (sqlite3_step(data_version_stmt) == SQLITE_ROW) {
        version = static_cast<std::int32_t>(sqlite3_column_int(data_version_stmt, 0));
    }
    sqlite3_reset(data_version_stmt);
    sqlite3_clear_bindings(data_version_stmt);
    if (!version) {
        return false;
    }
    if (path_aliases_ready && *version == path_aliases_data_version) {
        if (in_write) {
            path_aliases_checked_in_write = transactions_ended;
        }
        return true;
    }

    path_aliases_ready = false;
    SqliteSavepoint savepoint(db);
    if (!savepoint.active()) {
        return false;
    }
    auto fail = [&] {
        db_log(err, "Failed to refresh cache path lookup: {}", sqlite3_errmsg(db));
        return false;
    };
    // One b-tree in the order of the look-ups, by key and then text (no row
    // id, no second index): a new text is one b-tree write. A text has one
    // key, so the pair is as unique as the text.
    if (!exec_sql(db,
                  "CREATE TEMP TABLE IF NOT EXISTS tsry_path_alias ("
                  "comparison_key TEXT NOT NULL, path TEXT NOT NULL, PRIMARY KEY(comparison_key, path)) "
                  "WITHOUT ROWID; "
                  "DELETE FROM temp.tsry_path_alias;",
                  nullptr)) {
        return fail();
    }
    // The texts of every path column, keyed and stored in the table's order.
    // A folder column repeats a few texts over many rows and is indexed: its
    // distinct texts come from its index. The names are mostly distinct, and
    // a union that left out the repeats would first build an index of all of
    // them; the table's own key drops the few repeats instead.
    std::string texts;
    for (const auto& table : path_tables()) {
        for (const char* column : table.columns) {
            const bool first = texts.empty();
            texts += first ? "SELECT " : " UNION ALL SELECT ";
            if (std::string_view(column) == "dir_path") {
                texts += "DISTINCT ";
            }
            texts += column;
            texts += first ? " AS path" : ""; // the first select names the column
            texts += std::string(" FROM main.") + table.table;
        }
    }
    if (!exec_sql(db,
                  "INSERT OR IGNORE INTO temp.tsry_path_alias(comparison_key, path) "
                  "SELECT tsry_path_key(path) AS key, path FROM (" +
                      texts + ") WHERE path IS NOT NULL ORDER BY key, path;",
                  nullptr)) {
        return fail();
    }
    for (const auto& table : path_tables()) {
        std::string trigger_body;
        const std::string name = std::string("tsry_remember_") + table.table;
        std::string triggers;
        for (const char* column : table.columns) {
            const std::string remember = std::string("INSERT OR IGNORE INTO tsry_path_alias(path, comparison_key) "
                                                     "VALUES (NEW.") +
                                         column + ", tsry_path_key(NEW." + column + ")); ";
            trigger_body += remember;
            // An update keys only the texts it changes: a text a row kept is
            // in the table already (a moved row mostly keeps its name).
            triggers += "CREATE TEMP TRIGGER IF NOT EXISTS " + name + "_update_" + column + " AFTER UPDATE OF " +
                        column + " ON main." + table.table + " WHEN NEW." + column + " IS NOT OLD." + column +
                        " BEGIN " + remember + "END; ";
        }
        if (table.insert_trigger) {
            triggers += " CREATE TEMP TRIGGER IF NOT EXISTS " + name + "_insert AFTER INSERT ON main." +
                        table.table + " BEGIN " + trigger_body + "END;";
        }
        if (!exec_sql(db, triggers, nullptr)) {
            return fail();
        }
    }
    if (!savepoint.release()) {
        savepoint.rollback();
        return false;
    }
    path_aliases_ready = true;
    path_aliases_data_version = *version;
    if (in_write) {
        path_aliases_checked_in_write = transactions_ended;
    }
    return true;
}
