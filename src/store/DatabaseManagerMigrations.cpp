// Start-up migrations of the categorization cache. The database carries no
// schema version: each migration finds out from the data whether there is
// anything to do, runs in one immediate transaction and leaves the database
// either fully migrated or untouched.
#include "store/DatabaseManager.hpp"

#include "config/UnicodeText.hpp"
#include "store/DatabaseTaxonomyNormalizer.hpp"
#include "store/SqliteStatement.hpp"

#include <unordered_map>

namespace {

using spdlog::level::err;
using spdlog::level::info;

constexpr std::string_view kLiteralPrefix = "literal:";

constexpr const char* kLegacyMusicCategoryNormalized = "music";
constexpr const char* kLegacyInstallerBuildersNormalized = "installer builders";
constexpr const char* kCanonicalAudioCategoryDisplay = "Audio";
constexpr const char* kCanonicalInstallerToolsDisplay = "Installer Tools";

constexpr const char* kSelectLegacyTaxonomySql =
    "SELECT id, canonical_category, canonical_subcategory, normalized_category, normalized_subcategory "
    "FROM category_taxonomy WHERE normalized_category = ?1 OR normalized_subcategory = ?2;";
// Read at every start over every cached row: a label equal to a legacy one
// when trimmed and lower-cased holds it as it is in any case, which LIKE (a
// single comparison that ignores ASCII case, as lower() folds only ASCII)
// finds first, so that the two functions run only for the few rows it lets
// through.
constexpr const char* kSelectLegacyFilesSql =
    "SELECT id, category, subcategory FROM file_categorization "
    "WHERE (category LIKE '%' || ?1 || '%' OR subcategory LIKE '%' || ?2 || '%') "
    "AND (lower(trim(category)) = ?1 OR lower(trim(subcategory)) = ?2) "
    "AND (taxonomy_id IS NULL OR taxonomy_id NOT IN "
    "(SELECT id FROM category_taxonomy WHERE normalized_category LIKE 'literal:%'));";
constexpr const char* kMoveAliasesSql = "UPDATE OR IGNORE category_alias SET taxonomy_id = ?1 WHERE taxonomy_id = ?2;";
constexpr const char* kDeleteLegacyTranslationsSql = "DELETE FROM category_translation WHERE taxonomy_id = ?1;";
constexpr const char* kRetargetFilesSql = "UPDATE file_categorization SET taxonomy_id = ?1 WHERE taxonomy_id = ?2;";
constexpr const char* kDeleteTaxonomySql = "DELETE FROM category_taxonomy WHERE id = ?1;";
constexpr const char* kUpdateFileSql =
    "UPDATE file_categorization SET category = ?1, subcategory = ?2, taxonomy_id = ?3 WHERE id = ?4;";

bool is_literal_key(const std::string& key)
{
    return key.size() >= kLiteralPrefix.size() && key.compare(0, kLiteralPrefix.size(), kLiteralPrefix) == 0;
}

struct TaxonomyRow {
    int id = 0;
    std::string normalized_category;
    std::string normalized_subcategory;
};

struct AliasRow {
    int taxonomy_id = 0;
    std::string alias_category;
    std::string alias_subcategory;
};

struct TranslationRow {
    int taxonomy_id = 0;
    std::string language;
    std::string category;
    std::string subcategory;
    std::string normalized_category;
    std::string normalized_subcategory;
    std::optional<std::string> updated_at;
};

struct LegacyTaxonomyRow {
    int id = 0;
    std::string canonical_category;
    std::string canonical_subcategory;
    std::string normalized_category;
    std::string normalized_subcategory;
};

struct LegacyFileRow {
    int id = 0;
    std::string category;
    std::string subcategory;
};

// Rolls the transaction back on every exit that has not committed.
class Transaction {
public:
    explicit Transaction(sqlite3* db) : db_(db) {}
    ~Transaction()
    {
        if (!committed_) {
            sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void mark_committed() { committed_ = true; }

private:
    sqlite3* db_;
    bool committed_ = false;
};

bool is_valid_utf8(const std::string& text)
{
    return UnicodeText::decode_strict(text).has_value();
}

// What SQLite said when a statement failed, read before the statement is
// finalized so that the code and text are those of the failure itself.
struct SqliteFailure {
    int code = SQLITE_OK;
    std::string message;
};
using StepFailure = std::optional<SqliteFailure>;

SqliteFailure failure_of(sqlite3* db)
{
    return {sqlite3_extended_errcode(db), sqlite3_errmsg(db)};
}

// Steps one row's statement and makes it ready for the next row.
bool step_row(SqliteStatement& statement)
{
    if (statement.step() != SQLITE_DONE) {
        return false;
    }
    statement.reset();
    return true;
}

// The taxonomy as it should be, read from the tables as they are: which row
// survives for every key, and whether anything differs from what is stored.
struct NormalizationPlan {
    std::unordered_map<std::string, int> survivor_by_key;
    std::unordered_map<int, int> survivor_by_id;
    std::unordered_map<int, std::int64_t> frequency_by_survivor;
    std::vector<TaxonomyRow> taxonomy_rows;
    std::vector<AliasRow> alias_rows;
    std::vector<TranslationRow> translation_rows;
    bool changed = false;

    int survivor_of(int id) const
    {
        const auto it = survivor_by_id.find(id);
        return it == survivor_by_id.end() ? id : it->second;
    }
};

StepFailure read_taxonomy_rows(sqlite3* db, NormalizationPlan& plan)
{
    SqliteStatement rows(db,
                         "SELECT id, canonical_category, canonical_subcategory, normalized_category, "
                         "normalized_subcategory, frequency FROM category_taxonomy ORDER BY id;");
    if (!rows.ok()) {
        return failure_of(db);
    }
    int rc;
    while ((rc = rows.step()) == SQLITE_ROW) {
        const int id = static_cast<int>(rows.column_int(0));
        const std::string stored_category = rows.column_text(3);
        const std::string stored_subcategory = rows.column_text(4);
        TaxonomyRow row{id, stored_category, stored_subcategory};
        if (!is_literal_key(stored_category)) {
            row.normalized_category = DatabaseTaxonomyNormalizer::normalize_label(rows.column_text(1));
            row.normalized_subcategory = DatabaseTaxonomyNormalizer::strip_trailing_stopwords(
                DatabaseTaxonomyNormalizer::normalize_label(rows.column_text(2)));
        }
        const auto [it, inserted] = plan.survivor_by_key.try_emplace(
            DatabaseManager::make_key(row.normalized_category, row.normalized_subcategory), id);
        const int survivor = it->second;
        plan.survivor_by_id[id] = survivor;
        plan.frequency_by_survivor[survivor] += rows.column_int(5);
        if (!inserted || row.normalized_category != stored_category ||
            row.normalized_subcategory != stored_subcategory) {
            plan.changed = true;
        }
        plan.taxonomy_rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        return failure_of(db);
    }
    return std::nullopt;
}

StepFailure read_alias_rows(sqlite3* db, NormalizationPlan& plan)
{
    SqliteStatement rows(db,
                         "SELECT taxonomy_id, alias_category_norm, alias_subcategory_norm FROM category_alias "
                         "ORDER BY taxonomy_id, alias_category_norm, alias_subcategory_norm;");
    if (!rows.ok()) {
        return failure_of(db);
    }
    int rc;
    while ((rc = rows.step()) == SQLITE_ROW) {
        const int stored_id = static_cast<int>(rows.column_int(0));
        const std::string stored_category = rows.column_text(1);
        const std::string stored_subcategory = rows.column_text(2);
        if (!is_valid_utf8(stored_category) || !is_valid_utf8(stored_subcategory)) {
            plan.changed = true;
            continue;
        }
        auto recompute = [](const std::string& label) {
            return is_literal_key(label) ? label : DatabaseTaxonomyNormalizer::normalize_label(label);
        };
        AliasRow row{plan.survivor_of(stored_id), recompute(stored_category), recompute(stored_subcategory)};
        if (row.alias_category.empty() || row.alias_subcategory.empty() ||
            plan.survivor_by_key.count(DatabaseManager::make_key(row.alias_category, row.alias_subcategory)) != 0) {
            plan.changed = true;
            continue;
        }
        if (row.taxonomy_id != stored_id || row.alias_category != stored_category ||
            row.alias_subcategory != stored_subcategory) {
            plan.changed = true;
        }
        plan.alias_rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        return failure_of(db);
    }
    return std::nullopt;
}

StepFailure read_translation_rows(sqlite3* db, NormalizationPlan& plan)
{
    SqliteStatement rows(db,
                         "SELECT taxonomy_id, language, category, subcategory, normalized_category, "
                         "normalized_subcategory, updated_at FROM category_translation "
                         "ORDER BY taxonomy_id, language;");
    if (!rows.ok()) {
        return failure_of(db);
    }
    int rc;
    while ((rc = rows.step()) == SQLITE_ROW) {
        const int stored_id = static_cast<int>(rows.column_int(0));
        TranslationRow row;
        row.taxonomy_id = plan.survivor_of(stored_id);
        row.language = rows.column_text(1);
        row.category = rows.column_text(2);
        row.subcategory = rows.column_text(3);
        row.normalized_category = DatabaseTaxonomyNormalizer::normalize_label(row.category);
        row.normalized_subcategory = DatabaseTaxonomyNormalizer::normalize_label(row.subcategory);
        if (!rows.column_is_null(6)) {
            row.updated_at = rows.column_text(6);
        }
        if (row.taxonomy_id != stored_id || row.normalized_category != rows.column_text(4) ||
            row.normalized_subcategory != rows.column_text(5)) {
            plan.changed = true;
        }
        plan.translation_rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        return failure_of(db);
    }
    return std::nullopt;
}

// Survivors take their new keys and the summed frequency; merged rows hand
// their files to the survivor and go.
StepFailure write_taxonomy_rows(sqlite3* db, NormalizationPlan& plan)
{
    SqliteStatement retarget(db, kRetargetFilesSql);
    SqliteStatement remove(db, kDeleteTaxonomySql);
    SqliteStatement update(db,
                           "UPDATE category_taxonomy SET normalized_category = ?1, normalized_subcategory = ?2, "
                           "frequency = ?3 WHERE id = ?4;");
    if (!retarget.ok() || !remove.ok() || !update.ok()) {
        return failure_of(db);
    }
    for (const TaxonomyRow& row : plan.taxonomy_rows) {
        const int survivor = plan.survivor_of(row.id);
        if (survivor == row.id) {
            update.bind_text(1, row.normalized_category);
            update.bind_text(2, row.normalized_subcategory);
            update.bind_int(3, plan.frequency_by_survivor[row.id]);
            update.bind_int(4, row.id);
            if (!step_row(update)) {
                return failure_of(db);
            }
        } else {
            retarget.bind_int(1, survivor);
            retarget.bind_int(2, row.id);
            if (!step_row(retarget)) {
                return failure_of(db);
            }
            remove.bind_int(1, row.id);
            if (!step_row(remove)) {
                return failure_of(db);
            }
        }
    }
    return std::nullopt;
}

StepFailure write_alias_rows(sqlite3* db, const NormalizationPlan& plan)
{
    SqliteStatement insert_alias(db,
                                 "INSERT OR IGNORE INTO category_alias (alias_category_norm, alias_subcategory_norm, "
                                 "taxonomy_id) VALUES (?1, ?2, ?3);");
    if (!insert_alias.ok()) {
        return failure_of(db);
    }
    for (const AliasRow& row : plan.alias_rows) {
        insert_alias.bind_text(1, row.alias_category);
        insert_alias.bind_text(2, row.alias_subcategory);
        insert_alias.bind_int(3, row.taxonomy_id);
        if (!step_row(insert_alias)) {
            return failure_of(db);
        }
    }
    return std::nullopt;
}

StepFailure write_translation_rows(sqlite3* db, const NormalizationPlan& plan)
{
    // Merged rows may bring translations in the same language: the newest
    // stays, and on equal times the survivor's own (read first).
    SqliteStatement insert_translation(
        db,
        "INSERT INTO category_translation (taxonomy_id, language, category, subcategory, normalized_category, "
        "normalized_subcategory, updated_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) "
        "ON CONFLICT(taxonomy_id, language) DO UPDATE SET category = excluded.category, "
        "subcategory = excluded.subcategory, normalized_category = excluded.normalized_category, "
        "normalized_subcategory = excluded.normalized_subcategory, updated_at = excluded.updated_at "
        "WHERE COALESCE(excluded.updated_at, '') > COALESCE(category_translation.updated_at, '');");
    if (!insert_translation.ok()) {
        return failure_of(db);
    }
    for (const TranslationRow& row : plan.translation_rows) {
        insert_translation.bind_int(1, row.taxonomy_id);
        insert_translation.bind_text(2, row.language);
        insert_translation.bind_text(3, row.category);
        insert_translation.bind_text(4, row.subcategory);
        insert_translation.bind_text(5, row.normalized_category);
        insert_translation.bind_text(6, row.normalized_subcategory);
        if (row.updated_at) {
            insert_translation.bind_text(7, *row.updated_at);
        } else {
            insert_translation.bind_null(7);
        }
        if (!step_row(insert_translation)) {
            return failure_of(db);
        }
    }
    return std::nullopt;
}

// The rows still under the old labels, of the taxonomy and of the cached
// files; false (logged) when they could not be read.
bool read_legacy_rows(sqlite3* db, std::vector<LegacyTaxonomyRow>& legacy_rows,
                      std::vector<LegacyFileRow>& legacy_files)
{
    {
        SqliteStatement rows(db, kSelectLegacyTaxonomySql);
        if (!rows.ok()) {
            CacheLog::write(err, "Failed to prepare legacy taxonomy scan: {}", sqlite3_errmsg(db));
            return false;
        }
        rows.bind_text(1, kLegacyMusicCategoryNormalized);
        rows.bind_text(2, kLegacyInstallerBuildersNormalized);
        while (rows.step() == SQLITE_ROW) {
            legacy_rows.push_back({static_cast<int>(rows.column_int(0)), rows.column_text(1), rows.column_text(2),
                                   rows.column_text(3), rows.column_text(4)});
        }
    }
    SqliteStatement rows(db, kSelectLegacyFilesSql);
    if (!rows.ok()) {
        CacheLog::write(err, "Failed to prepare legacy file scan: {}", sqlite3_errmsg(db));
        return false;
    }
    rows.bind_text(1, kLegacyMusicCategoryNormalized);
    rows.bind_text(2, kLegacyInstallerBuildersNormalized);
    while (rows.step() == SQLITE_ROW) {
        legacy_files.push_back({static_cast<int>(rows.column_int(0)), rows.column_text(1), rows.column_text(2)});
    }
    return true;
}

// Prepares one of the per-row statements, or logs why it could not.
SqliteStatement prepare_logged(sqlite3* db, const char* sql, const char* failure)
{
    SqliteStatement statement(db, sql);
    if (!statement.ok()) {
        CacheLog::write(err, failure, sqlite3_errmsg(db));
    }
    return statement;
}

// Runs one per-row statement on a legacy row, the successor (when there is
// one) bound before it; false, logged with the legacy row's id, when it does
// not finish.
bool run_legacy_row_statement(sqlite3* db, const char* sql, const char* prepare_failure, const char* step_failure,
                              int legacy_id, std::optional<int> successor_id)
{
    auto statement = prepare_logged(db, sql, prepare_failure);
    if (!statement.ok()) {
        return false;
    }
    if (successor_id) {
        statement.bind_int(1, *successor_id);
        statement.bind_int(2, legacy_id);
    } else {
        statement.bind_int(1, legacy_id);
    }
    if (statement.step() != SQLITE_DONE) {
        CacheLog::write(err, step_failure, legacy_id, sqlite3_errmsg(db));
        return false;
    }
    return true;
}

// Hands a legacy taxonomy row's aliases and files to its successor, drops
// its translations and then the row itself.
bool retire_legacy_taxonomy_row(sqlite3* db, int legacy_id, int successor_id)
{
    return run_legacy_row_statement(db, kMoveAliasesSql, "Failed to prepare alias migration: {}",
                                    "Failed to migrate aliases for taxonomy {}: {}", legacy_id, successor_id) &&
           run_legacy_row_statement(db, kDeleteLegacyTranslationsSql, "Failed to prepare translation cleanup: {}",
                                    "Failed to delete legacy translations for taxonomy {}: {}", legacy_id,
                                    std::nullopt) &&
           run_legacy_row_statement(db, kRetargetFilesSql, "Failed to prepare taxonomy reference migration: {}",
                                    "Failed to retarget cached rows from taxonomy {}: {}", legacy_id, successor_id) &&
           run_legacy_row_statement(db, kDeleteTaxonomySql, "Failed to prepare taxonomy cleanup: {}",
                                    "Failed to delete legacy taxonomy row {}: {}", legacy_id, std::nullopt);
}

// Writes a cached file's labels as resolved under the new names.
bool update_legacy_file(sqlite3* db, int file_id, const DatabaseManager::ResolvedCategory& resolved)
{
    auto update = prepare_logged(db, kUpdateFileSql, "Failed to prepare file migration update: {}");
    if (!update.ok()) {
        return false;
    }
    update.bind_text(1, resolved.category);
    update.bind_text(2, resolved.subcategory);
    update.bind_int(3, resolved.taxonomy_id);
    update.bind_int(4, file_id);
    if (update.step() != SQLITE_DONE) {
        CacheLog::write(err, "Failed to update migrated file row {}: {}", file_id, sqlite3_errmsg(db));
        return false;
    }
    return true;
}

} // namespace

DatabaseManager::MigrationOutcome DatabaseManager::migrate_taxonomy_normalization()
{
    // Finding out whether there is anything to do only reads: a headless job
    // that holds the write lock while it stores its results does not stand
    // in the way of a start with nothing to migrate. Only then is the write
    // lock taken (waiting for it as every statement does), and the rows are
    // read again under it.
    const MigrationOutcome outcome = run_taxonomy_normalization(false);
    return outcome == MigrationOutcome::NeedsWriteLock ? run_taxonomy_normalization(true) : outcome;
}

DatabaseManager::MigrationOutcome DatabaseManager::run_taxonomy_normalization(bool write_lock)
{
    if (db == nullptr) {
        return MigrationOutcome::Failed;
    }
    // A database another process keeps locked past the wait is told apart
    // from one that fails; the failure's text is what the caller reports.
    auto outcome_of = [this](int rc, const std::string& message) {
        if ((rc & 0xff) == SQLITE_BUSY) {
            db_log(info, "Taxonomy key migration: the cache is busy ({})", message);
            return MigrationOutcome::Busy;
        }
        db_log(err, "Failed to migrate taxonomy keys: {}", message);
        unavailable_reason_ = message;
        return MigrationOutcome::Failed;
    };
    auto fail = [&](const SqliteFailure& failure) { return outcome_of(failure.code, failure.message); };
    auto exec = [&](const char* sql) {
        char* message = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
        if (rc == SQLITE_OK) {
            return MigrationOutcome::Done;
        }
        const std::string text = message != nullptr ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        return outcome_of(rc, text);
    };

    if (const auto begun = exec(write_lock ? "BEGIN IMMEDIATE;" : "BEGIN;"); begun != MigrationOutcome::Done) {
        return begun;
    }
    Transaction transaction(db);

    // Aliases and translations follow the surviving rows, so the taxonomy is
    // read first.
    NormalizationPlan plan;
    for (auto read : {read_taxonomy_rows, read_alias_rows, read_translation_rows}) {
        if (const StepFailure failure = read(db, plan)) {
            return fail(*failure);
        }
    }

    if (!plan.changed) {
        if (const auto committed = exec("COMMIT;"); committed != MigrationOutcome::Done) {
            return committed;
        }
        transaction.mark_committed();
        return MigrationOutcome::Done;
    }
    if (!write_lock) {
        return MigrationOutcome::NeedsWriteLock;
    }

    // Unique placeholders first, so that writing the new keys in any order
    // cannot collide with the unique pair of normalized columns.
    if (const auto cleared = exec("DELETE FROM category_alias; DELETE FROM category_translation; "
                                  "UPDATE category_taxonomy SET normalized_category = char(0) || id, "
                                  "normalized_subcategory = '';");
        cleared != MigrationOutcome::Done) {
        return cleared;
    }

    if (const StepFailure failure = write_taxonomy_rows(db, plan)) {
        return fail(*failure);
    }
    if (const StepFailure failure = write_alias_rows(db, plan)) {
        return fail(*failure);
    }
    if (const StepFailure failure = write_translation_rows(db, plan)) {
        return fail(*failure);
    }

    if (const auto committed = exec("COMMIT;"); committed != MigrationOutcome::Done) {
        return committed;
    }
    transaction.mark_committed();
    return MigrationOutcome::Done;
}

bool DatabaseManager::migrate_legacy_taxonomy_labels()
{
    if (db == nullptr) {
        return false;
    }

    std::vector<LegacyTaxonomyRow> legacy_rows;
    std::vector<LegacyFileRow> legacy_files;
    if (!read_legacy_rows(db, legacy_rows, legacy_files)) {
        return false;
    }
    if (legacy_rows.empty() && legacy_files.empty()) {
        return false;
    }

    char* message = nullptr;
    if (sqlite3_exec(db, "BEGIN IMMEDIATE TRANSACTION;", nullptr, nullptr, &message) != SQLITE_OK) {
        db_log(err, "Failed to begin legacy taxonomy migration: {}", message != nullptr ? message : sqlite3_errmsg(db));
        sqlite3_free(message);
        return false;
    }

    bool ok = true;
    std::size_t migrated = 0;
    for (const LegacyTaxonomyRow& row : legacy_rows) {
        const std::string category = row.normalized_category == kLegacyMusicCategoryNormalized
                                         ? std::string(kCanonicalAudioCategoryDisplay)
                                         : row.canonical_category;
        const std::string subcategory = row.normalized_subcategory == kLegacyInstallerBuildersNormalized
                                            ? std::string(kCanonicalInstallerToolsDisplay)
                                            : row.canonical_subcategory;
        ResolvedCategory resolved = resolve_category(category, subcategory);
        if (resolved.taxonomy_id == row.id) {
            // An old alias leads back to the legacy row itself, which is about
            // to go: the successor is the row of the new labels' own keys.
            const auto keys = DatabaseTaxonomyNormalizer::normalize_category(category, subcategory);
            resolved.taxonomy_id = create_taxonomy_entry(keys.category, keys.subcategory, keys.normalized_category,
                                                         keys.stripped_subcategory);
        }
        if (resolved.taxonomy_id < 1 || resolved.taxonomy_id == row.id) {
            ok = false;
            break;
        }
        ensure_alias_mapping(resolved.taxonomy_id, row.normalized_category, row.normalized_subcategory);
        if (!retire_legacy_taxonomy_row(db, row.id, resolved.taxonomy_id)) {
            ok = false;
            break;
        }
        ++migrated;
    }

    if (ok && migrated > 0) {
        // The caches still know the deleted rows and the aliases that moved;
        // resolving the file labels below must see the table as it is now.
        load_taxonomy_cache();
    }
    if (ok) {
        for (const LegacyFileRow& row : legacy_files) {
            const bool music = DatabaseTaxonomyNormalizer::normalize_label(row.category) ==
                               kLegacyMusicCategoryNormalized;
            const bool installer = DatabaseTaxonomyNormalizer::normalize_label(row.subcategory) ==
                                   kLegacyInstallerBuildersNormalized;
            if (!music && !installer) {
                continue;
            }
            const ResolvedCategory resolved =
                resolve_category(music ? std::string(kCanonicalAudioCategoryDisplay) : row.category,
                                 installer ? std::string(kCanonicalInstallerToolsDisplay) : row.subcategory);
            if (resolved.taxonomy_id < 1 || !update_legacy_file(db, row.id, resolved)) {
                ok = false;
                break;
            }
            ++migrated;
        }
    }

    if (ok) {
        refresh_taxonomy_frequencies();
    }
    message = nullptr;
    if (sqlite3_exec(db, ok ? "COMMIT;" : "ROLLBACK;", nullptr, nullptr, &message) != SQLITE_OK) {
        db_log(err, "Failed to finish legacy taxonomy migration: {}",
               message != nullptr ? message : sqlite3_errmsg(db));
        sqlite3_free(message);
        if (ok) {
            sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
        }
        ok = false;
    }
    if (!ok) {
        // Resolution inside the rolled-back transaction may have cached rows
        // that the table no longer has.
        load_taxonomy_cache();
        return false;
    }
    if (migrated == 0) {
        return false;
    }
    db_log(info, "Migrated legacy taxonomy labels to canonical Audio/Installer Tools labels");
    return true;
}
