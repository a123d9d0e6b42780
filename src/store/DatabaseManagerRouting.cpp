// Folder-tree routing cache: one decision per entry and routing question.
#include "store/DatabaseManager.hpp"

#include "store/SqliteSavepoint.hpp"
#include "store/SqliteStatement.hpp"

namespace {

using spdlog::level::err;

// Builds a condition that follows a column name and accepts each stored spelling whose comparison
// key equals that of the bound path. key_match(3), for example, puts tsry_path_key(?3) into the
// subquery, so a statement can use parameter 3 elsewhere too and still bind it once. A spelling
// matches only if temp.tsry_path_alias lists it, which is why both methods below call
// ensure_path_aliases() before they prepare their SQL.
std::string key_match(int parameter)
{
    return " IN (SELECT path FROM temp.tsry_path_alias WHERE comparison_key = tsry_path_key(?" +
           std::to_string(parameter) + "))";
}

} // namespace

// Writes the decision under the exact spellings given, then deletes rows that answer the same
// question under other spellings of the paths. Both steps run inside one savepoint, and the result
// is true only when its release succeeds; a failure in either step returns before release() is
// reached.
bool DatabaseManager::insert_or_update_folder_tree_routing(const std::string& file_name, const std::string& file_type,
                                                           const std::string& dir_path,
                                                           const FolderTreeRoutingRecord& record)
{
    if (!ensure_path_aliases()) {
        return false;
    }
    SqliteSavepoint savepoint(db);
    if (!savepoint.active()) {
        return false;
    }
    // Prepared once per connection: a batch writes one decision per row.
    static const std::string upsert_sql =
        "INSERT INTO folder_tree_routing (file_name, file_type, dir_path, destination_root, "
        "tree_fingerprint, allow_new_folders, semantic_category, semantic_subcategory, "
        "semantic_target_folder, best_existing_folder, best_existing_score, "
        "target_folder_relative_path, target_folder_suggested_new, target_folder_exists, updated_at) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, CURRENT_TIMESTAMP) "
        "ON CONFLICT(file_name, file_type, dir_path, destination_root, tree_fingerprint, "
        "allow_new_folders, semantic_category, semantic_subcategory) DO UPDATE SET "
        "semantic_target_folder = excluded.semantic_target_folder, "
        "best_existing_folder = excluded.best_existing_folder, "
        "best_existing_score = excluded.best_existing_score, "
        "target_folder_relative_path = excluded.target_folder_relative_path, "
        "target_folder_suggested_new = excluded.target_folder_suggested_new, "
        "target_folder_exists = excluded.target_folder_exists, "
        "updated_at = CURRENT_TIMESTAMP;";
    auto upsert = statements.acquire(db, upsert_sql);
    // ON CONFLICT needs a unique index or key over exactly the eight columns it names; without one
    // SQLite refuses to prepare the statement and this branch is taken.
    if (!upsert->ok()) {
        db_log(err, "Failed to prepare folder-tree routing upsert: {}", sqlite3_errmsg(db));
        return false;
    }
    // The prefix becomes part of the stored key, and get_folder_tree_routing() puts the same one
    // in front of its argument. Changing the prefix therefore puts rows stored under the former
    // one out of reach of the lookup.
    const std::string fingerprint = std::string(kRoutingFingerprintPrefix) + record.tree_fingerprint;
    // Parameters 1 to 8 are the conflict key and 9 to 14 the decision that a repeated write
    // replaces. The numbers have to stay in step with the VALUES list.
    const bool bound =
        upsert->bind_text(1, file_name) && upsert->bind_text(2, file_type) && upsert->bind_text(3, dir_path) &&
        upsert->bind_text(4, record.destination_root) && upsert->bind_text(5, fingerprint) &&
        upsert->bind_int(6, record.allow_new_folders ? 1 : 0) && upsert->bind_text(7, record.semantic_category) &&
        upsert->bind_text(8, record.semantic_subcategory) && upsert->bind_text(9, record.semantic_target_folder) &&
        upsert->bind_text(10, record.best_existing_folder) && upsert->bind_int(11, record.best_existing_score) &&
        upsert->bind_text(12, record.target_folder_relative_path) &&
        upsert->bind_int(13, record.target_folder_suggested_new ? 1 : 0) &&
        upsert->bind_int(14, record.target_folder_exists ? 1 : 0);
    if (!bound || upsert->step() != SQLITE_DONE) {
        db_log(err, "Failed to upsert folder-tree routing for '{}': {}", file_name, sqlite3_errmsg(db));
        return false;
    }

    // The upsert replaces a row only when the paths are spelled identically, so rows under
    // equivalent spellings are removed here. If "/A/x" and "/a/x" share a comparison key, storing
    // dir_path "/a/x" deletes the row holding "/A/x". The closing group of <> tests spares the row
    // just written, because its three paths equal the parameters.
    static const std::string duplicates_sql =
        "DELETE FROM folder_tree_routing WHERE file_type = ?2 AND file_name" + key_match(1) + " AND dir_path" +
        key_match(3) + " AND destination_root" + key_match(4) +
        " AND tree_fingerprint = ?5 AND allow_new_folders = ?6 AND semantic_category = ?7 "
        "AND semantic_subcategory = ?8 AND (file_name <> ?1 OR dir_path <> ?3 OR destination_root <> ?4);";
    auto duplicates = statements.acquire(db, duplicates_sql);
    // The numbering matches the upsert, so both statements describe the same routing question. A
    // failure here makes the whole call fail, although the upsert itself has already run.
    if (!duplicates->ok() || !duplicates->bind_text(1, file_name) || !duplicates->bind_text(2, file_type) ||
        !duplicates->bind_text(3, dir_path) || !duplicates->bind_text(4, record.destination_root) ||
        !duplicates->bind_text(5, fingerprint) || !duplicates->bind_int(6, record.allow_new_folders ? 1 : 0) ||
        !duplicates->bind_text(7, record.semantic_category) || !duplicates->bind_text(8, record.semantic_subcategory) ||
        duplicates->step() != SQLITE_DONE) {
        return false;
    }
    return savepoint.release();
}

std::optional<DatabaseManager::FolderTreeRoutingRecord> DatabaseManager::get_folder_tree_routing(
    const std::string& file_name, FileType type, const std::string& dir_path, const std::string& destination_root,
    const std::string& tree_fingerprint, bool allow_new_folders, const std::string& semantic_category,
    const std::string& semantic_subcategory)
{
    if (!ensure_path_aliases()) {
        return std::nullopt;
    }
    // Several spellings of one path can match at once, so the order decides which row wins.
    // CURRENT_TIMESTAMP counts whole seconds; for two rows written within the same second, the
    // higher id breaks the tie.
    static const std::string sql =
        "SELECT destination_root, allow_new_folders, semantic_category, semantic_subcategory, "
        "semantic_target_folder, best_existing_folder, best_existing_score, target_folder_relative_path, "
        "target_folder_suggested_new, target_folder_exists FROM folder_tree_routing WHERE file_name" +
        key_match(1) + " AND file_type = ?2 AND dir_path" + key_match(3) + " AND destination_root" + key_match(4) +
        " AND tree_fingerprint = ?5 AND allow_new_folders = ?6 AND semantic_category = ?7 "
        "AND semantic_subcategory = ?8 ORDER BY updated_at DESC, id DESC LIMIT 1;";
    // Prepared once per connection: the start of a run into a folder tree
    // asks once per cached entry.
    auto select = statements.acquire(db, sql);
    if (!select->ok()) {
        db_log(err, "Failed to prepare folder-tree routing lookup: {}", sqlite3_errmsg(db));
        return std::nullopt;
    }
    // The file type is compared as text, so the lookup finds only rows whose writer passed "D" for
    // a directory or "F" for anything else.
    const bool bound = select->bind_text(1, file_name) &&
                       select->bind_text(2, type == FileType::Directory ? "D" : "F") &&
                       select->bind_text(3, dir_path) &&
                       select->bind_text(4, destination_root) &&
                       select->bind_text(5, std::string(kRoutingFingerprintPrefix) + tree_fingerprint) &&
                       select->bind_int(6, allow_new_folders ? 1 : 0) && select->bind_text(7, semantic_category) &&
                       select->bind_text(8, semantic_subcategory);
    // An entry without a decision and a failed query both end as nullopt, so callers cannot tell
    // them apart.
    if (!bound || select->step() != SQLITE_ROW) {
        return std::nullopt;
    }
    FolderTreeRoutingRecord record;
    // This is the stored spelling of the root, which may differ from the argument that matched it.
    record.destination_root = select->column_text(0);
    // Taken from the argument because the stored value carries the prefix; a record read here can
    // be passed back to the insert without gaining a second prefix.
    record.tree_fingerprint = tree_fingerprint;
    record.allow_new_folders = select->column_int(1) != 0;
    record.semantic_category = select->column_text(2);
    record.semantic_subcategory = select->column_text(3);
    record.semantic_target_folder = select->column_text(4);
    record.best_existing_folder = select->column_text(5);
    record.best_existing_score = static_cast<int>(select->column_int(6));
    record.target_folder_relative_path = select->column_text(7);
    record.target_folder_suggested_new = select->column_int(8) != 0;
    record.target_folder_exists = select->column_int(9) != 0;
    return record;
}
