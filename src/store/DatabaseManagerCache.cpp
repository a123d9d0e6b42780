// Cached categorizations: one row of file_categorization per analysed entry,
// every folder and name compared by its path key.
#include "store/DatabaseManager.hpp"

#include "config/TextConversions.hpp"
#include "config/Utils.hpp"
#include "store/CachedFileIdentity.hpp"
#include "store/SqliteConnectionLock.hpp"
#include "store/SqliteSavepoint.hpp"
#include "store/SqliteStatement.hpp"

#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

using spdlog::level::err;
using spdlog::level::warn;
using text_conversions::join_utf8;

// "The stored column is one of the texts whose key equals the key of ?n."
std::string key_match(int parameter)
{
    // The result starts with a space and is meant to stand right after a column name: "file_name"
    // + key_match(2) asks for the texts whose key equals tsry_path_key(?2). A stored text that is
    // absent from temp.tsry_path_alias does not match, so a method that uses this condition calls
    // ensure_path_aliases() first.
    return " IN (SELECT path FROM temp.tsry_path_alias WHERE comparison_key = tsry_path_key(?" +
           std::to_string(parameter) + "))";
}

// read_categorized_entry() reads these columns by position, from dir_path at 0 to the file's
// identity from 10 on. The order is spelled out again in the statement of get_categorized_file(),
// so a column added or moved here has to change in both lists and in the reader together.
const std::string kEntryColumns =
    "dir_path, file_name, file_type, category, subcategory, suggested_name, taxonomy_id, categorization_style, "
    "rename_only, rename_applied, file_size, file_mtime_ns, file_inode";

// Same folder (?1), same name (?2), same type (?3).
const std::string kSameEntry = "dir_path" + key_match(1) + " AND file_name" + key_match(2) + " AND file_type = ?3";

// Both results are string literals and live as long as the program, which lets
// get_categorized_file() bind them with SQLITE_STATIC.
const char* type_text(FileType type)
{
    return type == FileType::Directory ? "D" : "F";
}

// QString::trimmed() strips every character Unicode counts as white space, so a label of one
// no-break space has no content here, while TRIM() in SQL strips plain spaces and would keep it.
bool has_label_content(const std::string& label)
{
    return !QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())).trimmed().isEmpty();
}

// The text is asked for before its byte count: sqlite3_column_text() may convert the value, and
// the count then belongs to the UTF-8 form. A NULL column gives an empty string, so callers cannot
// tell it from a stored empty text.
std::string column_text(sqlite3_stmt* stmt, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
                           : std::string();
}

// A label column cleaned as the row before had it: the rows of a folder
// share a few labels, and cleaning one is a round through Unicode.
class CleanedLabel {
public:
    // Returns a reference into this object, good until the next call on it. For rows holding
    // "Docs", "Docs", "Music" the cleaning runs twice: the second row finds its raw bytes
    // unchanged and gets the earlier result back.
    const std::string& of(sqlite3_stmt* stmt, int column)
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        const std::string_view raw = text != nullptr
                                         ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
                                         : std::string_view();
        // The comparison is on the raw bytes, before cleaning. known_ is needed because a first
        // label that is empty equals the initial raw_ and would otherwise pass as cleaned already.
        // raw_ takes a copy, since SQLite's buffer does not outlast the next step of the
        // statement.
        if (!known_ || raw != raw_) {
            raw_.assign(raw);
            clean_ = Utils::sanitize_path_label(raw_);
            has_content_ = has_label_content(clean_);
            known_ = true;
        }
        return clean_;
    }
    // Whether the last label has more than white space.
    bool has_content() const { return has_content_; }

private:
    bool known_ = false;
    bool has_content_ = false;
    std::string raw_;
    std::string clean_;
};

// One memory per column. read_categorized_entry() holds references to three cleaned labels at
// once, so a single shared object would show the last of them three times, and would clean again
// at nearly every call because the columns take turns.
struct CleanedLabels {
    CleanedLabel category;
    CleanedLabel subcategory;
    CleanedLabel suggested_name;
};

// The folder of a run of rows, opened once: each of its files is looked at
// by its name below it, instead of walking the folder's whole path again for
// every file (a cached folder of 100,000 files is one run).
struct RowFolder {
    std::string path;
    int fd = -1;
    // Means that the folder in path was tried, not that it opened. With fd at -1 and opened true,
    // a folder that failed is not tried again for every further row of its run.
    bool opened = false;

    RowFolder() = default;
    // The destructor closes fd, so two copies would close the same number twice, and the second
    // close could hit a descriptor opened elsewhere in the meantime.
    RowFolder(const RowFolder&) = delete;
    RowFolder& operator=(const RowFolder&) = delete;
    ~RowFolder() { close(); }

    // Within the class a plain close() means this method, so the system call is written ::close().
    // path keeps its old text; opened going false is what makes fd_for() open the folder again.
    void close()
    {
        if (fd >= 0) {
            ::close(fd);
        }
        fd = -1;
        opened = false;
    }

    // The folder's descriptor for a name below it; -1 for a name that is
    // not plainly below it, or a folder that cannot be opened: its file is
    // looked at by the whole path.
    int fd_for(const std::string& folder, const std::string& name)
    {
        // A name that starts with "/" is absolute, and system calls that take a folder descriptor
        // and a path ignore the descriptor for such a path. Returning here leaves a folder that is
        // already open as it is, ready for the next row.
        if (folder.empty() || name.empty() || name.front() == '/') {
            return -1;
        }
        // Folders are compared as texts, so "/a" and "/a/" count as two. Asking for another folder
        // closes the descriptor handed out before: descriptors collected for later use stay valid
        // only while they all come from one folder, which is what a run in read_cached_entries()
        // provides.
        if (!opened || folder != path) {
            close();
            path = folder;
            opened = true;
            // O_PATH gives a descriptor that serves as a starting point for look-ups and needs no
            // read permission on the folder itself. O_DIRECTORY makes the open fail for anything
            // but a folder, and O_CLOEXEC keeps the descriptor out of programs started from this
            // process.
            fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        }
        return fd;
    }
};

// labels: what the rows before were cleaned to, for a run of rows.
// The entry of one row and the identity stored with it, the file not looked
// at; nothing when the row holds no usable categorization.
std::optional<CategorizedFile> read_categorized_entry(sqlite3_stmt* stmt, CleanedLabels& labels,
                                                      CachedFileIdentity& stored)
{
    // The three labels are read before the test below because has_content() speaks of the last
    // label passed to of(). Tested earlier, it would still answer for the previous row.
    const std::string& category = labels.category.of(stmt, 3);
    const std::string& subcategory = labels.subcategory.of(stmt, 4);
    const std::string& suggested_name = labels.suggested_name.of(stmt, 5);
    const bool rename_only = sqlite3_column_int64(stmt, 8) != 0;
    // A row is usable with a full pair of category and subcategory, or with rename_only set, or
    // with a suggested name. So "Docs" with an empty subcategory is dropped by itself, yet kept
    // once the row also suggests a name.
    if (!((labels.category.has_content() && labels.subcategory.has_content()) || rename_only ||
          labels.suggested_name.has_content())) {
        return std::nullopt;
    }
    CategorizedFile entry;
    entry.filePath = column_text(stmt, 0);
    entry.fileName = column_text(stmt, 1);
    // Only "F" reads as a file; any other text, and a NULL too, reads as a directory.
    entry.type = column_text(stmt, 2) == "F" ? FileType::File : FileType::Directory;
    entry.category = category;
    entry.subcategory = subcategory;
    // A NULL reads as 0 through sqlite3_column_int64(). The writers here store NULL for a taxonomy
    // id below 1, so 0 in an entry stands for no taxonomy.
    entry.taxonomyId = static_cast<int>(sqlite3_column_int64(stmt, 6));
    entry.fromCache = true;
    entry.usedConsistencyHints = sqlite3_column_int64(stmt, 7) != 0;
    entry.suggestedName = suggested_name;
    entry.renameOnly = rename_only;
    entry.renameApplied = sqlite3_column_int64(stmt, 9) != 0;
    entry.canonicalCategory = category;
    entry.canonicalSubcategory = subcategory;
    // stored is filled only on this path. After a nullopt it still holds what the caller had in
    // it, so it must be read only together with an entry.
    stored = CachedFileIdentity::from_columns(stmt, 10);
    return entry;
}

// One row's entry, or nothing when it holds no usable categorization or was
// stored for another file than the one now at its path.
std::optional<CategorizedFile> build_categorized_entry(sqlite3_stmt* stmt, CleanedLabels& labels)
{
    // A row without a recorded identity is accepted as it is: known() is tested first, and the
    // file system is not touched for such a row. This is the single-row form of the check that
    // check_row_files() makes for a whole run.
    CachedFileIdentity stored;
    auto entry = read_categorized_entry(stmt, labels, stored);
    if (entry && stored.known() &&
        !stored.same_file_as(CachedFileIdentity::of(join_utf8(entry->filePath, entry->fileName).c_str(),
                                                    entry->type))) {
        return std::nullopt;
    }
    return entry;
}

// Whether each row's file is still the one it was stored for, looked at on
// several threads for a long run of rows: one look-up is a system call of a
// few microseconds, and a cached folder can hold 100,000 files.
void check_row_files(std::span<const CategorizedFile> entries, const std::vector<CachedFileIdentity>& stored,
                     const std::vector<int>& folder_fds, std::vector<char>& same)
{
    // Starting from 1 keeps the rows that have no identity to compare, as check() leaves them
    // untouched. The elements are char because several threads write neighbouring ones at the same
    // time; a vector<bool> packs them into shared bytes, where such writes would race.
    same.assign(entries.size(), 1);
    // The threads share entries, stored and folder_fds for reading and write nothing but same[i]
    // for the rows of their own turns. That is why no lock is needed, and why none of these
    // vectors may change size before the helpers are joined.
    const auto check = [&](std::size_t i) {
        if (!stored[i].known()) {
            return;
        }
        const CategorizedFile& entry = entries[i];
        const CachedFileIdentity now =
            folder_fds[i] >= 0 ? CachedFileIdentity::of_in(folder_fds[i], entry.fileName.c_str(), entry.type)
                               : CachedFileIdentity::of(join_utf8(entry.filePath, entry.fileName).c_str(),
                                                        entry.type);
        same[i] = stored[i].same_file_as(now) ? 1 : 0;
    };
    constexpr std::size_t kRowsPerTurn = 512;
    // Rounds up, so that a last short turn is counted: 1,300 rows give (1300 + 511) / 512 = 3
    // turns, the third covering rows 1024 to 1299. No rows give no turns.
    const std::size_t turns = (entries.size() + kRowsPerTurn - 1) / kRowsPerTurn;
    // hardware_concurrency() may return 0 when the number is unknown, hence the lower bound of 1.
    // The count includes the calling thread: with 16 cores, 1,300 rows use 3 threads, two of them
    // helpers, while up to 512 rows are one turn and start no helper at all.
    const std::size_t threads = std::min<std::size_t>({std::max(1U, std::thread::hardware_concurrency()), 8, turns});
    std::atomic<std::size_t> next{0};
    const auto work = [&]() {
        // fetch_add hands out each turn number once, so no two threads look at the same row, and a
        // thread held up by slow look-ups simply takes fewer turns. A thread stops at the first
        // number that is past the end.
        for (std::size_t turn = next.fetch_add(1); turn < turns; turn = next.fetch_add(1)) {
            const std::size_t end = std::min(entries.size(), (turn + 1) * kRowsPerTurn);
            for (std::size_t i = turn * kRowsPerTurn; i < end; ++i) {
                check(i);
            }
        }
    };
    std::vector<std::thread> helpers;
    try {
        for (std::size_t t = 1; t < threads; ++t) {
            helpers.emplace_back(work);
        }
    } catch (const std::system_error&) {
        // No thread to spare: the rows left are looked at here.
    }
    // The calling thread takes turns like the helpers, so the rows get done even if no helper
    // could be started. The joins have to come before the return: the helpers work through
    // references to locals of this function.
    work();
    for (auto& helper : helpers) {
        helper.join();
    }
}

// Binds the texts to ?1, ?2 and so on in the order given. A statement that matches no row still
// counts as a success, so true does not mean that something was deleted.
// move_file_categorization() runs its UPDATE statements through here as well.
bool delete_cache_rows(sqlite3* db, SqliteStatementCache& statements, const std::string& sql,
                       std::initializer_list<std::string> texts)
{
    auto stmt = statements.acquire(db, sql);
    if (!stmt->ok()) {
        CacheLog::write(err, "Failed to prepare cache deletion: {}", sqlite3_errmsg(db));
        return false;
    }
    int index = 1;
    for (const auto& text : texts) {
        if (!stmt->bind_text(index++, text)) {
            return false;
        }
    }
    if (stmt->step() != SQLITE_DONE) {
        CacheLog::write(err, "Failed to delete cache entries: {}", sqlite3_errmsg(db));
        return false;
    }
    return true;
}

} // namespace

// Finds the entry's rows by path key, writes the row under exactly the texts given, then deletes
// the rows that hold the same entry under other texts. Outside a transaction, and whenever other
// rows must go, this happens inside a savepoint, and a failure returns before its release().
bool DatabaseManager::insert_or_update_file_with_categorization(const std::string& file_name,
                                                                const std::string& file_type,
                                                                const std::string& dir_path,
                                                                const ResolvedCategory& resolved,
                                                                bool used_consistency_hints,
                                                                const std::string& suggested_name, bool rename_only,
                                                                bool rename_applied)
{
    if (db == nullptr) {
        return false;
    }
    // Held to the end: a write batch's timed commit never lands between the
    // look-up of the entry's rows and the writes that follow from it.
    SqliteConnectionLock lock(db);
    if (!ensure_path_aliases()) {
        return false;
    }
    // The order of the rows does not matter here, because only their ids and the largest rename
    // flag are used, so the look-up goes without sorting. Its keys and its notes on known texts
    // are used again further down.
    EntryRowsFound found;
    std::string error;
    if (!find_entry_rows(dir_path, file_name, file_type, false, found, error)) {
        db_log(err, "SQL error during insert/update: {}", error);
        return false;
    }
    // rename_applied only grows: a new row starts from the largest flag of
    // the entry under any text of its path.
    std::int64_t applied = rename_applied ? 1 : 0;
    std::vector<std::int64_t> others;
    bool exact_row = false;
    // Suppose "/Data" and "/data" share a key and each has a row. Writing under "/Data" finds its
    // own row exact and puts the other's id into others. If that other row has rename_applied 1,
    // applied becomes 1 and the flag survives the deletion of its row. The exact row's flag needs
    // no such care, as the upsert keeps it.
    for (const auto& row : found.rows) {
        if (row.exact) {
            exact_row = true;
        } else {
            applied = std::max(applied, row.rename_applied);
            others.push_back(row.id);
        }
    }

    // Alone, the upsert is one statement, atomic by itself, and inside a
    // write batch's transaction that is all it needs. Without a transaction
    // the unit makes the row, its texts' keys and its taxonomy count one
    // commit; replacing rows under other texts takes several statements,
    // which stand or fall together.
    std::optional<SqliteSavepoint> unit;
    // sqlite3_get_autocommit() is non-zero when no transaction is open. Inside a batch's
    // transaction with nothing to replace, unit stays empty and no savepoint is paid for.
    if (!others.empty() || sqlite3_get_autocommit(db) != 0) {
        unit.emplace(db, statements);
        if (!unit->active()) {
            return false;
        }
    }
    // A new row's texts join the alias table first, unless the look-up saw
    // them there (a run stores every file of a folder under the folder's
    // one text): a text there without its row is harmless, a row without
    // its text would be missed under other spellings.
    if (!exact_row && !((found.dir_text_known || remember_path_text(dir_path, found.dir_key)) &&
                        (found.name_text_known || remember_path_text(file_name, found.name_key)))) {
        db_log(err, "SQL error during insert/update: {}", sqlite3_errmsg(db));
        return false;
    }
    // On a conflict the row is updated in place and keeps its id. The policy is emptied, so a
    // policy set for the earlier answer does not carry over to the new one. A rename_applied of 1
    // is not lowered by a later 0, and the fresh timestamp makes this the row that the
    // latest-first queries meet first.
    static const std::string upsert_sql =
        "INSERT INTO file_categorization (file_name, file_type, dir_path, category, subcategory, suggested_name, "
        "taxonomy_id, categorization_style, rename_only, rename_applied, file_size, file_mtime_ns, file_inode) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13) "
        "ON CONFLICT(file_name, file_type, dir_path) DO UPDATE SET "
        "category = excluded.category, subcategory = excluded.subcategory, "
        "suggested_name = excluded.suggested_name, taxonomy_id = excluded.taxonomy_id, "
        "categorization_style = excluded.categorization_style, rename_only = excluded.rename_only, "
        "categorization_policy = '', "
        "rename_applied = CASE WHEN excluded.rename_applied = 1 THEN 1 ELSE file_categorization.rename_applied END, "
        "file_size = excluded.file_size, file_mtime_ns = excluded.file_mtime_ns, file_inode = excluded.file_inode, "
        "timestamp = CURRENT_TIMESTAMP;";
    auto upsert = statements.acquire(db, upsert_sql);
    if (!upsert->ok()) {
        db_log(err, "SQL prepare error: {}", sqlite3_errmsg(db));
        return false;
    }
    // Every text bound outlives the statement's use, which ends with a reset.
    const bool bound =
        upsert->bind_text_in_place(1, file_name) && upsert->bind_text_in_place(2, file_type) &&
        upsert->bind_text_in_place(3, dir_path) && upsert->bind_text_in_place(4, resolved.category) &&
        upsert->bind_text_in_place(5, resolved.subcategory) && upsert->bind_text_in_place(6, suggested_name) &&
        (resolved.taxonomy_id < 1 ? upsert->bind_null(7) : upsert->bind_int(7, resolved.taxonomy_id)) &&
        upsert->bind_int(8, used_consistency_hints ? 1 : 0) && upsert->bind_int(9, rename_only ? 1 : 0) &&
        upsert->bind_int(10, applied) &&
        // The file the answer is for, as it is when the answer is stored.
        CachedFileIdentity::of(join_utf8(dir_path, file_name).c_str(),
                               file_type == "D" ? FileType::Directory : FileType::File)
            .bind(upsert->get(), 11);
    // The bound result also covers the file's identity, so a row is not written with only part of
    // its values bound.
    if (!bound || upsert->step() != SQLITE_DONE) {
        db_log(err, "SQL error during insert/update: {}", sqlite3_errmsg(db));
        return false;
    }
    // One entry keeps one row, under the texts of its latest write.
    if (!others.empty()) {
        // One statement serves all ids; the reset after each step is what allows the next id to be
        // bound. Since rows have gone, the taxonomy frequencies are refreshed afterwards, which
        // counting upwards by one could not replace.
        auto remove = statements.acquire(db, "DELETE FROM file_categorization WHERE id = ?1;");
        for (const std::int64_t id : others) {
            if (!remove->ok() || !remove->bind_int(1, id) || remove->step() != SQLITE_DONE) {
                return false;
            }
            remove->reset();
        }
        refresh_taxonomy_frequencies();
    }
    // An id below 1 was stored as NULL, so there is no taxonomy to count.
    if (resolved.taxonomy_id > 0) {
        increment_taxonomy_frequency(resolved.taxonomy_id);
    }
    // Without a unit the result is plain success. With one, the write counts only when the release
    // went through.
    return !unit || unit->release();
}

// Tells whether storing this answer again would leave the row's values as they are. The timestamp,
// the policy and the file's identity are not compared. A false may also come from a failed
// look-up, so it means "not confirmed" rather than "different".
bool DatabaseManager::holds_categorization(const std::string& file_name, const std::string& file_type,
                                           const std::string& dir_path, const ResolvedCategory& resolved,
                                           bool used_consistency_hints, const std::string& suggested_name,
                                           bool rename_only, bool rename_applied)
{
    if (db == nullptr) {
        return false;
    }
    SqliteConnectionLock lock(db);
    if (!ensure_path_aliases()) {
        return false;
    }
    std::string dir_key;
    std::string name_key;
    // Working out a key may throw; here that becomes "not held" instead of reaching the caller.
    try {
        dir_key = path_comparison_key(dir_path);
        name_key = path_comparison_key(file_name);
    } catch (...) {
        return false;
    }
    // One value per row of the entry (the join of find_entry_rows): whether
    // it is the row under the texts given and holds the values exactly as
    // the upsert would write them.
    static const std::string sql =
        "SELECT fc.dir_path = ?4 AND fc.file_name = ?5 AND fc.category IS ?6 AND fc.subcategory IS ?7 "
        "AND fc.suggested_name IS ?8 AND fc.taxonomy_id IS ?9 AND fc.categorization_style IS ?10 "
        "AND fc.rename_only IS ?11 AND (?12 = 0 OR fc.rename_applied IS 1) "
        "FROM temp.tsry_path_alias AS d CROSS JOIN temp.tsry_path_alias AS n "
        "CROSS JOIN main.file_categorization AS fc "
        "WHERE d.comparison_key = ?1 AND n.comparison_key = ?2 "
        "AND fc.file_name = n.path AND fc.file_type = ?3 AND fc.dir_path = d.path;";
    // IS treats two NULLs as equal, which a missing taxonomy id needs: with = the whole expression
    // would be NULL. The flag in ?12 is compared only when it is 1, because the upsert does not
    // lower a stored 1 and a request with 0 therefore fits either value.
    auto select = statements.acquire(db, sql);
    const bool bound =
        select->ok() && select->bind_text_in_place(1, dir_key) && select->bind_text_in_place(2, name_key) &&
        select->bind_text_in_place(3, file_type) && select->bind_text_in_place(4, dir_path) &&
        select->bind_text_in_place(5, file_name) && select->bind_text_in_place(6, resolved.category) &&
        select->bind_text_in_place(7, resolved.subcategory) && select->bind_text_in_place(8, suggested_name) &&
        (resolved.taxonomy_id < 1 ? select->bind_null(9) : select->bind_int(9, resolved.taxonomy_id)) &&
        select->bind_int(10, used_consistency_hints ? 1 : 0) && select->bind_int(11, rename_only ? 1 : 0) &&
        select->bind_int(12, rename_applied ? 1 : 0);
    // With two rows for the entry, say under "/Data" and "/data", the answer is false whichever
    // comes first: either this row fails the comparison, or the step below finds a second row
    // instead of the end. The upsert would have merged them, so the write is not redundant.
    if (!bound || select->step() != SQLITE_ROW || select->column_int(0) != 1) {
        return false;
    }
    return select->step() == SQLITE_DONE; // and no other row
}

// The key has to be path_comparison_key() of the text; the caller passes the one find_entry_rows()
// has already worked out. OR IGNORE turns a text that is already there into a success.
bool DatabaseManager::remember_path_text(const std::string& text, const std::string& key)
{
    auto insert = statements.acquire(
        db, "INSERT OR IGNORE INTO temp.tsry_path_alias(path, comparison_key) VALUES (?1, ?2);");
    return insert->ok() && insert->bind_text_in_place(1, text) && insert->bind_text_in_place(2, key) &&
           insert->step() == SQLITE_DONE;
}

// Looks up the rows of an entry under every text that shares its keys. True with an empty
// found.rows means that nothing is stored; false means an error, described in error. The alias
// table must be ready before the call, and the callers hold the connection lock, which keeps the
// look-up and what they do with it together.
bool DatabaseManager::find_entry_rows(const std::string& dir_path, const std::string& file_name,
                                      const std::string& file_type, bool latest_first, EntryRowsFound& found,
                                      std::string& error)
{
    found = EntryRowsFound();
    try {
        found.dir_key = path_comparison_key(dir_path);
        found.name_key = path_comparison_key(file_name);
    } catch (...) {
        // The words the SQL key function gives for the same failure.
        error = "Storage path comparison failed";
        return false;
    }
    // Both keys through the alias index, then one probe of the table's
    // unique (name, type, folder) index per pair of texts. The
    // "IN (SELECT ...)" form of the same condition made SQLite build a
    // temporary b-tree for every execution. The outer joins (which keep
    // this order of the loops) give a line for every text of the folder,
    // also without a name or a row, so the same look-up tells which of the
    // texts asked for the alias table holds already.
    static const std::string join =
        "SELECT fc.id, fc.rename_applied, fc.categorization_policy, d.path = ?4, n.path = ?5 "
        "FROM temp.tsry_path_alias AS d "
        "LEFT JOIN temp.tsry_path_alias AS n ON n.comparison_key = ?2 "
        "LEFT JOIN main.file_categorization AS fc "
        "ON fc.file_name = n.path AND fc.file_type = ?3 AND fc.dir_path = d.path "
        "WHERE d.comparison_key = ?1";
    // Only readers that want the latest row pay for the sort. The id decides between equal
    // timestamps, which are common because CURRENT_TIMESTAMP counts in whole seconds.
    static const std::string unordered_sql = join + ";";
    static const std::string latest_first_sql = join + " ORDER BY fc.timestamp DESC, fc.id DESC;";
    auto select = statements.acquire(db, latest_first ? latest_first_sql : unordered_sql);
    if (!select->ok() || !select->bind_text_in_place(1, found.dir_key) ||
        !select->bind_text_in_place(2, found.name_key) || !select->bind_text_in_place(3, file_type) ||
        !select->bind_text_in_place(4, dir_path) || !select->bind_text_in_place(5, file_name)) {
        error = sqlite3_errmsg(db);
        return false;
    }
    // Take "/Data" and "/data" under one key, one known name, and a row under "/Data" only. The
    // join gives two lines, one with the row's id and one with NULL. Both tell which texts are
    // known, but found.rows gets a single element. It is exact only if both the folder and the
    // name are the very texts asked for.
    int rc = SQLITE_ROW;
    while ((rc = select->step()) == SQLITE_ROW) {
        const bool dir_text = select->column_int(3) != 0;
        const bool name_text = select->column_int(4) != 0;
        found.dir_text_known = found.dir_text_known || dir_text;
        found.name_text_known = found.name_text_known || name_text;
        // A line with a NULL id stands for a folder text without a matching row; it has served its
        // purpose once the two flags above are updated.
        if (!select->column_is_null(0)) {
            found.rows.push_back(
                {select->column_int(0), select->column_int(1), select->column_text(2), dir_text && name_text});
        }
    }
    // The loop ends on an error as well as at the end of the rows. Without this test a failed read
    // would look like an entry with no rows, and the caller would go on to write on that basis.
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

// An empty result covers several cases: no row, a failed look-up, and a row whose policy is empty,
// as it is after each new answer stored for the entry.
std::string DatabaseManager::get_categorization_policy(const std::string& dir_path, const std::string& file_name,
                                                       FileType type)
{
    if (db == nullptr) {
        return {};
    }
    SqliteConnectionLock lock(db);
    EntryRowsFound found;
    std::string error;
    if (!ensure_path_aliases() || !find_entry_rows(dir_path, file_name, type_text(type), true, found, error) ||
        found.rows.empty()) {
        return {};
    }
    return found.rows.front().policy; // the latest row's
}

// Changes rows that exist and creates none, so the categorization has to be stored first. Storing
// another answer for the entry empties the policy again, which makes the order of the two calls
// matter.
bool DatabaseManager::set_categorization_policy(const std::string& dir_path, const std::string& file_name,
                                                FileType type, const std::string& policy)
{
    if (db == nullptr) {
        return false;
    }
    SqliteConnectionLock lock(db);
    EntryRowsFound found;
    std::string error;
    if (!ensure_path_aliases() || !find_entry_rows(dir_path, file_name, type_text(type), false, found, error) ||
        found.rows.empty()) {
        return false;
    }
    // Rows under several texts (another process stored one) change together.
    std::optional<SqliteSavepoint> unit;
    // A single UPDATE is atomic by itself, so the savepoint is made only for two rows or more.
    if (found.rows.size() > 1) {
        unit.emplace(db, statements);
        if (!unit->active()) {
            return false;
        }
    }
    auto update = statements.acquire(db, "UPDATE file_categorization SET categorization_policy = ?2 WHERE id = ?1;");
    for (const auto& row : found.rows) {
        if (!update->ok() || !update->bind_int(1, row.id) || !update->bind_text(2, policy) ||
            update->step() != SQLITE_DONE) {
            return false;
        }
        update->reset();
    }
    return !unit || unit->release();
}

// Deletes the entry's rows under every text of its path from both tables, within one savepoint. It
// returns true as well when there was nothing to delete.
bool DatabaseManager::remove_file_categorization(const std::string& dir_path, const std::string& file_name,
                                                 FileType type)
{
    if (!ensure_path_aliases()) {
        return false;
    }
    SqliteSavepoint savepoint(db, statements);
    if (!savepoint.active()) {
        return false;
    }
    const std::string type_value = type_text(type);
    if (!delete_cache_rows(db, statements, "DELETE FROM file_categorization WHERE " + kSameEntry + ";",
                           {dir_path, file_name, type_value}) ||
        !delete_cache_rows(db, statements, "DELETE FROM folder_tree_routing WHERE " + kSameEntry + ";",
                           {dir_path, file_name, type_value}) ||
        !savepoint.release()) {
        return false;
    }
    // The in-memory map is emptied only after the release, so a failed removal leaves it as it
    // was.
    cached_categories.clear();
    return true;
}

// Gives a moved entry its new place and new answer with one UPDATE of its row, where the general
// way is to delete the old row and insert another. The short way needs at most one old row, under
// the very texts given, no row at the new place and no routing rows; otherwise remove_and_insert()
// does the work. The UPDATE leaves the file's size, time and inode columns alone, so the row keeps
// the identity it was stored with.
bool DatabaseManager::follow_moved_entry(const std::string& from_dir, const std::string& from_name, FileType type,
                                         const std::string& file_name, const std::string& file_type,
                                         const std::string& dir_path, const ResolvedCategory& resolved,
                                         bool used_consistency_hints, const std::string& suggested_name,
                                         bool rename_only, bool rename_applied)
{
    // The general way, built from the two public steps. Most of its calls come while this method
    // holds the connection lock, and the insert takes that lock again, so it has to remain one
    // that a thread can take twice.
    const auto remove_and_insert = [&]() {
        remove_file_categorization(from_dir, from_name, type);
        return insert_or_update_file_with_categorization(file_name, file_type, dir_path, resolved,
                                                         used_consistency_hints, suggested_name, rename_only,
                                                         rename_applied);
    };
    if (db == nullptr) {
        return false;
    }
    // A file type other than the entry's own is no move of its row.
    if (file_type != type_text(type)) {
        return remove_and_insert();
    }
    SqliteConnectionLock lock(db);
    if (!ensure_path_aliases()) {
        return false;
    }
    // Both places in one look-up, each through the alias index: the rows of
    // the old place (0), with whether they are under its very texts, and
    // those of the new one (1), where there must be none.
    std::string from_dir_key;
    std::string from_name_key;
    std::string to_dir_key;
    std::string to_name_key;
    // Without the keys neither place can be looked up here, so the two steps get their turn and
    // their own handling of the failure.
    try {
        from_dir_key = path_comparison_key(from_dir);
        from_name_key = path_comparison_key(from_name);
        to_dir_key = path_comparison_key(dir_path);
        to_name_key = path_comparison_key(file_name);
    } catch (...) {
        return remove_and_insert();
    }
    // The first column tells the two halves apart. Both use ?3 for the type, which is right
    // because a change of type has already left through the two steps. "taxonomy_id IS ?8" also
    // holds when the row and the new answer both have no taxonomy.
    static const std::string rows_sql =
        "SELECT 0, fc.id, d.path = ?4 AND n.path = ?5, fc.taxonomy_id IS ?8 "
        "FROM temp.tsry_path_alias AS d CROSS JOIN temp.tsry_path_alias AS n "
        "CROSS JOIN main.file_categorization AS fc "
        "WHERE d.comparison_key = ?1 AND n.comparison_key = ?2 "
        "AND fc.file_name = n.path AND fc.file_type = ?3 AND fc.dir_path = d.path "
        "UNION ALL "
        "SELECT 1, fc.id, 0, 0 "
        "FROM temp.tsry_path_alias AS d CROSS JOIN temp.tsry_path_alias AS n "
        "CROSS JOIN main.file_categorization AS fc "
        "WHERE d.comparison_key = ?6 AND n.comparison_key = ?7 "
        "AND fc.file_name = n.path AND fc.file_type = ?3 AND fc.dir_path = d.path;";
    std::optional<std::int64_t> from_id;
    bool from_exact = false;
    bool same_taxonomy = false;
    std::size_t from_rows = 0;
    std::size_t to_rows = 0;
    {
        auto rows = statements.acquire(db, rows_sql);
        if (!rows->ok() || !rows->bind_text_in_place(1, from_dir_key) || !rows->bind_text_in_place(2, from_name_key) ||
            !rows->bind_text_in_place(3, file_type) || !rows->bind_text_in_place(4, from_dir) ||
            !rows->bind_text_in_place(5, from_name) || !rows->bind_text_in_place(6, to_dir_key) ||
            !rows->bind_text_in_place(7, to_name_key) ||
            !(resolved.taxonomy_id < 1 ? rows->bind_null(8) : rows->bind_int(8, resolved.taxonomy_id))) {
            return remove_and_insert();
        }
        // from_id, from_exact and same_taxonomy are overwritten by each old row and so describe
        // the last one read. They can be relied on only because more than one old row leads to the
        // two steps further down.
        int rc = SQLITE_ROW;
        while ((rc = rows->step()) == SQLITE_ROW) {
            if (rows->column_int(0) != 0) {
                ++to_rows;
                continue;
            }
            ++from_rows;
            from_id = rows->column_int(1);
            from_exact = rows->column_int(2) != 0;
            same_taxonomy = rows->column_int(3) != 0;
        }
        rows->reset();
        if (rc != SQLITE_DONE) {
            return remove_and_insert();
        }
    }
    // No old row and no new row passes as well and is handled below as a plain insert. The old row
    // must hold the very texts given because the UPDATE leaves out a name or folder that stays the
    // same. A rename from "a.txt" to "A.txt" whose keys are equal finds the same row in both
    // halves, so to_rows is 1 and the two steps are taken.
    if (from_rows > 1 || (from_rows == 1 && !from_exact) || to_rows != 0) {
        return remove_and_insert();
    }
    // Routing rows are stored in folder-tree mode only; where there are
    // any, the two steps take them along as they always did.
    bool routing_stored = true;
    {
        // Any failure of this look-up counts as "there are routing rows", which leads to the two
        // steps, correct in either case. EXISTS stops at the first row, so the size of the table
        // does not matter.
        auto routing = statements.acquire(db, "SELECT EXISTS (SELECT 1 FROM folder_tree_routing);");
        routing_stored = !routing->ok() || routing->step() != SQLITE_ROW || routing->column_int(0) != 0;
        if (routing->ok()) {
            routing->reset();
        }
    }
    if (routing_stored) {
        return remove_and_insert();
    }
    if (!from_id) {
        // Nothing to take along: the row is made at the new place.
        cached_categories.clear();
        return insert_or_update_file_with_categorization(file_name, file_type, dir_path, resolved,
                                                         used_consistency_hints, suggested_name, rename_only,
                                                         rename_applied);
    }

    std::optional<SqliteSavepoint> unit;
    // Covers the row, the alias texts written by its triggers and the taxonomy count together.
    // Inside a transaction already open, that transaction does so.
    if (sqlite3_get_autocommit(db) != 0) {
        unit.emplace(db, statements);
        if (!unit->active()) {
            return false;
        }
    }
    // The new place's texts join the alias table through the table's update
    // triggers, as for any row whose place changes. A row that keeps its
    // taxonomy (the usual move) leaves that column, and so its index, alone;
    // the name or the folder it keeps (the row holds the old place's very
    // texts) stays out of the statement too, which then runs no trigger for
    // it.
    const auto update_sql = [](bool keeps_name, bool keeps_folder, bool keeps_taxonomy) -> const std::string& {
        // The eight texts are built at the first call and then stay put, so the references handed
        // out remain valid. For a file moved to another folder with its name and taxonomy
        // unchanged the index is 1 | 4 = 5: that text sets dir_path but not file_name or
        // taxonomy_id, and matches only while the stored taxonomy is still ?7.
        static const std::array<std::string, 8> texts = [] {
            std::array<std::string, 8> made;
            for (std::size_t flags = 0; flags < made.size(); ++flags) {
                const bool name = (flags & 1) != 0;
                const bool folder = (flags & 2) != 0;
                const bool taxonomy = (flags & 4) != 0;
                made[flags] = std::string("UPDATE file_categorization SET ") + (name ? "" : "file_name = ?2, ") +
                              (folder ? "" : "dir_path = ?3, ") +
                              "category = ?4, subcategory = ?5, suggested_name = ?6, " +
                              (taxonomy ? "" : "taxonomy_id = ?7, ") +
                              "categorization_style = ?8, rename_only = ?9, rename_applied = ?10, "
                              "categorization_policy = '', timestamp = CURRENT_TIMESTAMP WHERE id = ?1" +
                              (taxonomy ? " AND taxonomy_id IS ?7;" : ";");
            }
            return made;
        }();
        // The three bits here must mean the same as the masks used while building the texts; the
        // array's size of 8 follows from them.
        return texts[(keeps_name ? 1 : 0) | (keeps_folder ? 2 : 0) | (keeps_taxonomy ? 4 : 0)];
    };
    // Compared byte by byte, not by key: a change of spelling alone still has to be written.
    const bool keeps_name = file_name == from_name;
    const bool keeps_folder = dir_path == from_dir;
    // How many rows the statement changed, or none on an error.
    const auto run_update = [&](const std::string& sql) -> std::optional<int> {
        auto update = statements.acquire(db, sql);
        // Every text bound outlives the statement's use, which ends with a reset.
        const bool bound =
            update->ok() && update->bind_int(1, *from_id) && update->bind_text_in_place(2, file_name) &&
            update->bind_text_in_place(3, dir_path) && update->bind_text_in_place(4, resolved.category) &&
            update->bind_text_in_place(5, resolved.subcategory) && update->bind_text_in_place(6, suggested_name) &&
            (resolved.taxonomy_id < 1 ? update->bind_null(7) : update->bind_int(7, resolved.taxonomy_id)) &&
            update->bind_int(8, used_consistency_hints ? 1 : 0) && update->bind_int(9, rename_only ? 1 : 0) &&
            update->bind_int(10, rename_applied ? 1 : 0);
        // All ten values are bound whichever text is used. SQLite accepts an index up to the
        // highest number in the statement, here 10, so binding ?2 or ?3 succeeds even where the
        // text leaves it out.
        if (!bound || update->step() != SQLITE_DONE) {
            db_log(err, "SQL error during insert/update: {}", sqlite3_errmsg(db));
            return std::nullopt;
        }
        update->reset();
        // sqlite3_changes() counts the rows changed by the statement itself and not those written
        // by its triggers, so the result is 0 when the WHERE clause did not match and 1 when it
        // did.
        return sqlite3_changes(db);
    };
    // Another program may have changed the row's taxonomy since it was
    // looked up (outside a batch's transaction): then it takes the new one.
    std::optional<int> changed =
        same_taxonomy ? run_update(update_sql(keeps_name, keeps_folder, true)) : std::optional<int>(0);
    // Zero has two sources: the taxonomy was known to differ, so nothing has run yet, or the
    // guarded text met a row whose taxonomy had changed meanwhile. Both are answered by the text
    // that sets taxonomy_id and has no guard. An error leaves changed empty and skips this.
    if (changed && *changed == 0) {
        changed = run_update(update_sql(keeps_name, keeps_folder, false));
    }
    if (!changed) {
        return false;
    }
    cached_categories.clear();
    // The same count that the insert makes, so both ways of following a move add one use of the
    // taxonomy.
    if (resolved.taxonomy_id > 0) {
        increment_taxonomy_frequency(resolved.taxonomy_id);
    }
    return !unit || unit->release();
}

// Carries the stored rows to another place without a new answer: the statements set only dir_path
// and file_name, so labels, flags and policy stay. False means either a failure or that nothing
// was cached at the old place, and move_categorization_back() tries elsewhere after both.
bool DatabaseManager::move_file_categorization(const std::string& from_dir, const std::string& from_name,
                                               const std::string& to_dir, const std::string& to_name, FileType type)
{
    if (!ensure_path_aliases()) {
        return false;
    }
    SqliteSavepoint savepoint(db, statements);
    if (!savepoint.active()) {
        return false;
    }
    const std::string type_value = type_text(type);
    // The old place is checked first for two reasons: an UPDATE that matches nothing would still
    // count as a success, and the deletions below would then have emptied the target without
    // putting anything there.
    auto found = statements.acquire(db, "SELECT 1 FROM file_categorization WHERE " + kSameEntry + " LIMIT 1;");
    if (!found->ok() || !found->bind_text(1, from_dir) || !found->bind_text(2, from_name) ||
        !found->bind_text(3, type_value)) {
        return false;
    }
    const int rc = found->step();
    if (rc != SQLITE_ROW) {
        // Nothing has been changed so far; the release just closes the savepoint.
        savepoint.release();
        return false; // nothing cached there
    }
    // Ends the read of file_categorization before the same table is changed.
    found->reset();
    // What the target held is replaced: the moved row is the newer word.
    static const std::string retarget_entry = "UPDATE OR REPLACE file_categorization SET dir_path = ?4, "
                                              "file_name = ?5 WHERE " + kSameEntry + ";";
    static const std::string retarget_routing = "UPDATE OR REPLACE folder_tree_routing SET dir_path = ?4, "
                                                "file_name = ?5 WHERE " + kSameEntry + ";";
    // The deletions come first because OR REPLACE reacts only to the very same texts: a target row
    // under another spelling would remain beside the moved one. OR REPLACE is still needed when
    // the old place has rows under several spellings, since all of them are given the same new
    // texts and would collide.
    if (!delete_cache_rows(db, statements, "DELETE FROM file_categorization WHERE " + kSameEntry + ";",
                           {to_dir, to_name, type_value}) ||
        !delete_cache_rows(db, statements, "DELETE FROM folder_tree_routing WHERE " + kSameEntry + ";",
                           {to_dir, to_name, type_value}) ||
        !delete_cache_rows(db, statements, retarget_entry, {from_dir, from_name, type_value, to_dir, to_name}) ||
        !delete_cache_rows(db, statements, retarget_routing, {from_dir, from_name, type_value, to_dir, to_name}) ||
        !savepoint.release()) {
        return false;
    }
    cached_categories.clear();
    return true;
}

// Puts the categorization back when a move is undone. With source "/in/a.txt" and destination
// "/out/Docs/b.txt" it first takes the row at "/out/Docs" and "b.txt", and failing that the row at
// "/in" and "b.txt", to "/in" and "a.txt".
bool DatabaseManager::move_categorization_back(const std::string& source, const std::string& destination)
{
    namespace fs = std::filesystem;
    const fs::path back = Utils::utf8_to_path(source);
    const fs::path moved = Utils::utf8_to_path(destination);
    const std::string folder = Utils::path_to_utf8(back.parent_path());
    const std::string name = Utils::path_to_utf8(back.filename());
    const std::string moved_name = Utils::path_to_utf8(moved.filename());
    std::error_code error;
    // The type is read at source, so the entry should be back there before this is called: a path
    // that does not exist counts as a file. symlink_status() does not follow links, so a link to a
    // folder is a file too. The error argument keeps a failure from throwing.
    const FileType type = fs::is_directory(fs::symlink_status(back, error)) ? FileType::Directory : FileType::File;
    // The apply keeps the row beside the moved entry, or (a rename within
    // the analysed folder) under the new name in the folder it came from.
    if (move_file_categorization(Utils::path_to_utf8(moved.parent_path()), moved_name, folder, name, type)) {
        return true;
    }
    // With equal names the second attempt would move the row from the source place to itself.
    if (moved_name == name) {
        return false;
    }
    // A row under that name belongs to the entry that has it now, if any.
    if (fs::exists(fs::symlink_status(back.parent_path() / moved.filename(), error))) {
        return false;
    }
    return move_file_categorization(folder, moved_name, folder, name, type);
}

// Clears three stores for the folder, the categorizations, the routing rows and the content
// analysis cache, all inside one savepoint and released only when each of them succeeded.
bool DatabaseManager::clear_directory_categorizations(const std::string& dir_path, bool recursive)
{
    if (!ensure_path_aliases()) {
        return false;
    }
    SqliteSavepoint savepoint(db);
    if (!savepoint.active()) {
        return false;
    }
    // The recursive form asks tsry_path_within() about the folder text of the rows, which reaches
    // subfolders at all depths. The other form goes through the alias table and covers just this
    // folder, under its various spellings.
    const std::string condition = recursive ? std::string(" WHERE tsry_path_within(dir_path, ?1, 1);")
                                            : " WHERE dir_path" + key_match(1) + ";";
    if (!delete_cache_rows(db, statements, "DELETE FROM file_categorization" + condition, {dir_path}) ||
        !delete_cache_rows(db, statements, "DELETE FROM folder_tree_routing" + condition, {dir_path}) ||
        !content_analysis_cache().clear_directory(dir_path, recursive) || !savepoint.release()) {
        return false;
    }
    cached_categories.clear();
    return true;
}

bool DatabaseManager::clear_all_categorizations(bool include_taxonomy)
{
    if (db == nullptr) {
        return false;
    }
    SqliteSavepoint savepoint(db);
    if (!savepoint.active()) {
        return false;
    }
    // Messages from sqlite3_exec() are the caller's to free. The text is copied into a string for
    // the log before that happens, and sqlite3_free() does nothing with a null pointer. Without a
    // message the connection's last error is logged instead.
    auto failure = [this](const char* message, char* error) {
        db_log(err, message, error != nullptr ? std::string(error) : std::string(sqlite3_errmsg(db)));
        sqlite3_free(error);
        return false;
    };
    // category_taxonomy is emptied after file_categorization, whose rows carry taxonomy ids.
    const char* clear_sql = include_taxonomy
                                ? "DELETE FROM content_analysis_cache; DELETE FROM folder_tree_routing; "
                                  "DELETE FROM category_translation; DELETE FROM category_alias; "
                                  "DELETE FROM file_categorization; DELETE FROM category_taxonomy;"
                                : "DELETE FROM content_analysis_cache; DELETE FROM folder_tree_routing; "
                                  "DELETE FROM file_categorization;";
    char* error = nullptr;
    if (sqlite3_exec(db, clear_sql, nullptr, nullptr, &error) != SQLITE_OK) {
        return failure(include_taxonomy ? "Failed to clear cached categorizations and taxonomy: {}"
                                        : "Failed to clear cached categorizations: {}",
                       error);
    }
    // SQLite keeps the counters of AUTOINCREMENT tables in sqlite_sequence; without its line
    // there, a table starts at 1 again. Row and taxonomy ids from before a clear can therefore
    // come up again for other data and must not be kept across it.
    const char* sequence_sql =
        include_taxonomy
            ? "DELETE FROM sqlite_sequence WHERE name IN ('file_categorization', 'folder_tree_routing', "
              "'category_taxonomy');"
            : "DELETE FROM sqlite_sequence WHERE name IN ('file_categorization', 'folder_tree_routing');";
    if (sqlite3_exec(db, sequence_sql, nullptr, nullptr, &error) != SQLITE_OK) {
        return failure(include_taxonomy ? "Failed to reset categorization cache/taxonomy sequence: {}"
                                        : "Failed to reset categorization cache sequence: {}",
                       error);
    }
    if (!savepoint.release()) {
        return false;
    }
    {
        SqliteConnectionLock lock(db);
        // With the tables emptied, the alias table is no longer taken as ready, so the next
        // ensure_path_aliases() cannot simply rely on it.
        path_aliases_ready = false;
    }
    // VACUUM cannot run inside a transaction, so it has to wait until the savepoint is released.
    // The rows are already gone by then, which is why a failure is only a warning and the method
    // still returns true.
    if (sqlite3_exec(db, "VACUUM;", nullptr, nullptr, &error) != SQLITE_OK) {
        db_log(warn, "Failed to vacuum categorization cache after clear: {}",
               error != nullptr ? std::string(error) : std::string(sqlite3_errmsg(db)));
    }
    sqlite3_free(error);
    cached_categories.clear();
    // These maps mirror the taxonomy tables. Left filled, they would go on giving out ids whose
    // rows have just been deleted.
    if (include_taxonomy) {
        taxonomy_changed();
        taxonomy_entries.clear();
        canonical_lookup.clear();
        alias_lookup.clear();
        taxonomy_index.clear();
        translation_entries.clear();
        translation_lookup.clear();
    }
    return true;
}

// Removes the rows of one folder that carry no usable answer and returns them. An empty list may
// mean that there were none or that a step failed.
std::vector<CategorizedFile> DatabaseManager::remove_empty_categorizations(const std::string& dir_path)
{
    if (!ensure_path_aliases()) {
        return {};
    }
    SqliteSavepoint savepoint(db);
    if (!savepoint.active()) {
        return {};
    }
    static const std::string sql =
        "SELECT file_name, file_type, COALESCE(category, ''), COALESCE(subcategory, ''), taxonomy_id, id, dir_path "
        "FROM file_categorization WHERE dir_path" +
        key_match(1) +
        " AND (category IS NULL OR TRIM(category) = '' OR subcategory IS NULL OR TRIM(subcategory) = '') "
        "AND (suggested_name IS NULL OR TRIM(suggested_name) = '') AND (rename_only IS NULL OR rename_only = 0);";
    // The ids are collected first and the deletion starts after the block has ended, so rows are
    // not deleted from the table while the query is still reading it.
    std::vector<CategorizedFile> removed;
    std::vector<std::int64_t> ids;
    {
        auto select = statements.acquire(db, sql);
        if (!select->ok()) {
            db_log(err, "Failed to prepare empty categorization query: {}", sqlite3_errmsg(db));
            return {};
        }
        if (!select->bind_text(1, dir_path)) {
            db_log(err, "Failed to bind directory path for empty categorization query: {}", sqlite3_errmsg(db));
            return {};
        }
        while (select->step() == SQLITE_ROW) {
            CategorizedFile entry;
            // The row's own folder text is reported, which may be spelled differently from
            // dir_path, as the query matches by key.
            entry.filePath = select->column_is_null(6) ? dir_path : select->column_text(6);
            entry.fileName = select->column_text(0);
            entry.type = select->column_text(1) == "D" ? FileType::Directory : FileType::File;
            entry.category = select->column_text(2);
            entry.subcategory = select->column_text(3);
            entry.taxonomyId = static_cast<int>(select->column_int(4));
            ids.push_back(select->column_int(5));
            removed.push_back(std::move(entry));
        }
    }

    auto remove = statements.acquire(db, "DELETE FROM file_categorization WHERE id = ?1;");
    for (const std::int64_t id : ids) {
        if (!remove->ok() || !remove->bind_int(1, id) || remove->step() != SQLITE_DONE) {
            return {};
        }
        remove->reset();
    }
    // An entry may still have a usable row under another spelling, and then it is left alone.
    // Otherwise remove_file_categorization() takes what remains of it, including its routing row.
    // Its savepoint lies inside the one opened here.
    for (const auto& entry : removed) {
        if (!get_categorized_file(entry.filePath, entry.fileName, entry.type) &&
            !remove_file_categorization(entry.filePath, entry.fileName, entry.type)) {
            return {};
        }
    }
    if (!savepoint.release()) {
        return {};
    }
    return removed;
}

// Returns the latest usable row whose file is still the one it was stored for. Older rows of the
// entry add nothing but their rename flag, so it is true as soon as one accepted row has it.
std::optional<CategorizedFile> DatabaseManager::get_categorized_file(const std::string& dir_path,
                                                                     const std::string& file_name, FileType type)
{
    if (db == nullptr) {
        return std::nullopt;
    }
    SqliteConnectionLock lock(db);
    if (!ensure_path_aliases()) {
        return std::nullopt;
    }
    if (categorized_file_stmt == nullptr) {
        // CROSS JOIN keeps this order: both keys through the alias index,
        // then one probe of the table's unique (name, type, folder) index.
        static const std::string sql =
            "SELECT fc.dir_path, fc.file_name, fc.file_type, fc.category, fc.subcategory, fc.suggested_name, "
            "fc.taxonomy_id, fc.categorization_style, fc.rename_only, fc.rename_applied, fc.file_size, "
            "fc.file_mtime_ns, fc.file_inode "
            "FROM temp.tsry_path_alias AS d CROSS JOIN temp.tsry_path_alias AS n "
            "CROSS JOIN main.file_categorization AS fc "
            "WHERE d.comparison_key = ?1 AND n.comparison_key = ?2 "
            "AND fc.file_name = n.path AND fc.file_type = ?3 AND fc.dir_path = d.path "
            "ORDER BY fc.timestamp DESC, fc.id DESC;";
        if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &categorized_file_stmt, nullptr) !=
            SQLITE_OK) {
            // Back to null, so that the next call prepares the statement again instead of using a
            // broken handle. A successful statement is kept in the member and used by later calls,
            // which spares the preparation for each file looked up.
            sqlite3_finalize(categorized_file_stmt);
            categorized_file_stmt = nullptr;
            return std::nullopt;
        }
    }
    std::string dir_key;
    std::string name_key;
    try {
        dir_key = path_comparison_key(dir_path);
        name_key = path_comparison_key(file_name);
    } catch (const std::exception&) {
        return std::nullopt; // a provider that cannot key a path finds nothing
    }
    // Reset before the keys go: SQLite reads them in place.
    struct StatementReset {
        // Locals are destroyed in reverse order. reset is declared after dir_key and name_key, so
        // it runs before they are freed on every way out of the method, including a failed bind.
        sqlite3_stmt* stmt;
        ~StatementReset()
        {
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
        }
    } reset{categorized_file_stmt};
    if (sqlite3_bind_text64(categorized_file_stmt, 1, dir_key.data(), dir_key.size(), SQLITE_STATIC,
                            SQLITE_UTF8) != SQLITE_OK ||
        sqlite3_bind_text64(categorized_file_stmt, 2, name_key.data(), name_key.size(), SQLITE_STATIC,
                            SQLITE_UTF8) != SQLITE_OK ||
        sqlite3_bind_text(categorized_file_stmt, 3, type_text(type), -1, SQLITE_STATIC) != SQLITE_OK) {
        return std::nullopt;
    }
    std::optional<CategorizedFile> result;
    CleanedLabels labels;
    // The loop goes on after the first usable row because of the rename flag: a latest row with 0
    // and an older accepted row with 1 give an entry with renameApplied true.
    while (sqlite3_step(categorized_file_stmt) == SQLITE_ROW) {
        auto entry = build_categorized_entry(categorized_file_stmt, labels);
        if (!entry) {
            continue;
        }
        if (!result) {
            result = std::move(entry);
        } else if (entry->renameApplied) {
            result->renameApplied = true;
        }
    }
    return result;
}

// condition is pasted into the SQL text, with ?1 standing for the folder, so it must be a fixed
// text from the code and not something built from input. The newest-first order matters to
// read_cached_entries(), which keeps the first row it meets of an entry.
std::vector<CategorizedFile> DatabaseManager::read_directory_entries(const char* condition, const std::string& dir_path)
{
    if (!ensure_path_aliases()) {
        return {};
    }
    auto select = statements.acquire(db, "SELECT " + kEntryColumns + " FROM file_categorization WHERE " + condition +
                                             " ORDER BY timestamp DESC, id DESC;");
    if (!select->ok()) {
        return {};
    }
    if (!select->bind_text(1, dir_path)) {
        db_log(err, "Failed to bind directory_path: {}", sqlite3_errmsg(db));
        return {};
    }
    return read_cached_entries(select->get());
}

std::vector<CategorizedFile> DatabaseManager::get_categorized_files(const std::string& dir_path)
{
    static const std::string condition = "dir_path" + key_match(1);
    return read_directory_entries(condition.c_str(), dir_path);
}

std::vector<CategorizedFile> DatabaseManager::get_categorized_files_recursive(const std::string& dir_path)
{
    // Rows come ordered by time and not by folder, so rows of different folders may alternate and
    // the runs in read_cached_entries() can be short.
    return read_directory_entries("tsry_path_within(dir_path, ?1, 1)", dir_path);
}

// Turns the rows of a prepared and bound statement into entries, one for each combination of
// folder key, name key and type. The statement must select kEntryColumns in order and deliver the
// newest rows first. An exception on the way gives an empty list instead of a partial one.
std::vector<CategorizedFile> DatabaseManager::read_cached_entries(sqlite3_stmt* statement) const
{
    std::vector<CategorizedFile> entries;
    // Leads from an entry's key to its index in entries. It spans all runs, so a folder that comes
    // up again later, or under another spelling, is still recognised.
    std::unordered_map<std::string, std::size_t> positions;
    CleanedLabels labels;
    RowFolder row_folder;
    // The rows of one folder share its key.
    std::string folder;
    std::string folder_key;
    bool folder_known = false;
    // A run of rows of one folder waits at the end of the list, from
    // run_begin on: its files are looked at together (below the folder,
    // opened once), then the rows still true are kept in their order, moved
    // up over the ones that go, the first row of an entry winning.
    std::size_t run_begin = 0;
    // run_stored[i] belongs to entries[run_begin + i]. The two are extended together and the list
    // is emptied at the end of each run; one extended without the other would compare files with
    // the wrong identities.
    std::vector<CachedFileIdentity> run_stored;
    std::vector<int> run_fds;
    std::vector<char> same;
    const auto take_run = [&]() {
        // The span points into entries, which therefore must not grow or shrink until the resize
        // at the end of the run.
        const std::span<const CategorizedFile> run(entries.data() + run_begin, entries.size() - run_begin);
        run_fds.resize(run.size());
        for (std::size_t i = 0; i < run.size(); ++i) {
            run_fds[i] = row_folder.fd_for(run[i].filePath, run[i].fileName);
        }
        check_row_files(run, run_stored, run_fds, same);
        std::size_t kept = run_begin;
        for (std::size_t i = 0; i < same.size(); ++i) {
            if (same[i] == 0) {
                continue;
            }
            CategorizedFile& entry = entries[run_begin + i];
            // Remembers the key across runs and works it out again only when the folder's text
            // changes.
            if (!folder_known || entry.filePath != folder) {
                folder_key = path_comparison_key(entry.filePath);
                folder = entry.filePath;
                folder_known = true;
            }
            // The zero bytes keep the parts apart, as no path contains one. Without them folder
            // "a" with name "bc" and folder "ab" with name "c" would give the same key.
            std::string key = folder_key;
            key += '\0';
            key += path_comparison_key(entry.fileName);
            key += '\0';
            key += std::to_string(static_cast<int>(entry.type));
            // Take the rows A, B, A' and C from run_begin 0, where B's file has changed and A' is
            // an older row of A with the rename flag. A stays at 0, B is skipped, A' passes its
            // flag to entries[0], C moves from 3 to 1, and the list is cut to two. kept is the
            // final index, so the positions stored stay right.
            const auto [it, inserted] = positions.emplace(std::move(key), kept);
            if (inserted) {
                // Moving an entry onto itself could leave its strings empty, so one that is
                // already in its place is not touched.
                if (kept != run_begin + i) {
                    entries[kept] = std::move(entry);
                }
                ++kept;
            } else if (entry.renameApplied) {
                entries[it->second].renameApplied = true;
            }
        }
        entries.resize(kept);
        run_begin = kept;
        run_stored.clear();
    };
    try {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            CachedFileIdentity stored;
            auto entry = read_categorized_entry(statement, labels, stored);
            if (!entry) {
                continue;
            }
            // The waiting run is finished before the new row is added, since that row belongs to
            // another folder and take_run() treats everything from run_begin on as one folder.
            if (entries.size() > run_begin && entry->filePath != entries[run_begin].filePath) {
                take_run();
            }
            entries.push_back(std::move(*entry));
            run_stored.push_back(stored);
        }
        // The last run has no following row to set it off. With nothing waiting, this call does
        // nothing.
        take_run();
    } catch (const std::exception&) {
        return {};
    }
    return entries;
}

// Gives either an empty list or exactly two texts, category and subcategory, from the latest row.
// Unlike get_categorized_file() it neither cleans the labels nor checks that the file is still the
// same.
std::vector<std::string> DatabaseManager::get_categorization_from_db(const std::string& dir_path,
                                                                     const std::string& file_name, FileType type)
{
    if (!ensure_path_aliases()) {
        return {};
    }
    static const std::string sql = "SELECT COALESCE(category, ''), COALESCE(subcategory, '') FROM file_categorization "
                                   "WHERE " + kSameEntry + " ORDER BY timestamp DESC, id DESC LIMIT 1;";
    auto select = statements.acquire(db, sql);
    if (!select->ok() || !select->bind_text(1, dir_path) || !select->bind_text(2, file_name) ||
        !select->bind_text(3, type_text(type)) || select->step() != SQLITE_ROW) {
        return {};
    }
    return {select->column_text(0), select->column_text(1)};
}

// A missing style counts as 0, so such a row conflicts with style true and agrees with false.
// Failures also give false, which then does not prove that the styles agree.
bool DatabaseManager::has_categorization_style_conflict(const std::string& dir_path, bool style,
                                                        bool recursive) const
{
    if (!ensure_path_aliases()) {
        return false;
    }
    const std::string condition = recursive ? std::string("tsry_path_within(dir_path, ?1, 1)") : "dir_path" + key_match(1);
    auto select = statements.acquire(db, "SELECT 1 FROM file_categorization WHERE " + condition +
                                             " AND COALESCE(categorization_style, 0) <> ?2 LIMIT 1;");
    if (!select->ok()) {
        db_log(warn, "Failed to prepare cached style conflict query: {}", sqlite3_errmsg(db));
        return false;
    }
    return select->bind_text(1, dir_path) && select->bind_int(2, style ? 1 : 0) && select->step() == SQLITE_ROW;
}

// Takes the style of one row without a set order, so for a folder with mixed styles the answer may
// be either; has_categorization_style_conflict() can tell whether there is a mixture. No row and
// no answer are both nullopt.
std::optional<bool> DatabaseManager::get_directory_categorization_style(const std::string& dir_path) const
{
    if (!ensure_path_aliases()) {
        return std::nullopt;
    }
    static const std::string sql =
        "SELECT categorization_style FROM file_categorization WHERE dir_path" + key_match(1) + " LIMIT 1;";
    auto select = statements.acquire(db, sql);
    if (!select->ok()) {
        db_log(warn, "Failed to prepare cached style query: {}", sqlite3_errmsg(db));
        return std::nullopt;
    }
    if (!select->bind_text(1, dir_path) || select->step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return select->column_int(0) != 0;
}

// Looks at the name alone: a row in another folder, or for a directory of that name, counts too.
bool DatabaseManager::is_file_already_categorized(const std::string& file_name)
{
    if (!ensure_path_aliases()) {
        return false;
    }
    static const std::string sql = "SELECT 1 FROM file_categorization WHERE file_name" + key_match(1) + " LIMIT 1;";
    auto select = statements.acquire(db, sql);
    return select->ok() && select->bind_text(1, file_name) && select->step() == SQLITE_ROW;
}

bool DatabaseManager::file_exists_in_db(const std::string& file_name, const std::string& dir_path)
{
    if (!ensure_path_aliases()) {
        return false;
    }
    // Here ?1 is the name and ?2 the folder, the reverse of kSameEntry. The type is not part of
    // the question.
    static const std::string sql =
        "SELECT 1 FROM file_categorization WHERE file_name" + key_match(1) + " AND dir_path" + key_match(2) + " LIMIT 1;";
    auto select = statements.acquire(db, sql);
    return select->ok() && select->bind_text(1, file_name) && select->bind_text(2, dir_path) &&
           select->step() == SQLITE_ROW;
}

std::vector<std::string> DatabaseManager::get_dir_contents_from_db(const std::string& dir_path)
{
    if (!ensure_path_aliases()) {
        return {};
    }
    static const std::string sql = "SELECT file_name FROM file_categorization WHERE dir_path" + key_match(1) + ";";
    auto select = statements.acquire(db, sql);
    if (!select->ok() || !select->bind_text(1, dir_path)) {
        return {};
    }
    std::vector<std::string> names;
    // Names are told apart by their keys and returned in the first spelling met. A file and a
    // directory of the same name give one name.
    std::unordered_set<std::string> seen;
    int rc = SQLITE_ROW;
    try {
        while ((rc = select->step()) == SQLITE_ROW) {
            std::string name = select->column_text(0);
            if (seen.insert(path_comparison_key(name)).second) {
                names.push_back(std::move(name));
            }
        }
    } catch (const std::exception&) {
        return {};
    }
    // A read that breaks off gives no names at all, so that a partial list is not taken for the
    // folder's full contents.
    if (rc != SQLITE_DONE) {
        return {};
    }
    return names;
}

// Goes through the latest rows of the type and collects different category pairs from names with
// the given extension, newest first. The extension is expected with its dot, as in ".pdf"; an
// empty one asks for names that have no extension.
std::vector<std::pair<std::string, std::string>> DatabaseManager::get_recent_categories_for_extension(
    const std::string& extension, FileType type, std::size_t limit) const
{
    std::vector<std::pair<std::string, std::string>> result;
    if (limit == 0 || db == nullptr) {
        return result;
    }
    auto select = statements.acquire(db, "SELECT file_name, category, subcategory FROM file_categorization "
                                         "WHERE file_type = ?1 ORDER BY timestamp DESC LIMIT ?2;");
    if (!select->ok()) {
        db_log(warn, "Failed to prepare recent category lookup: {}", sqlite3_errmsg(db));
        return result;
    }
    // The extension is checked in code after the read, so more rows are fetched than are wanted: a
    // limit of 3 reads at most 15. If few of those fit, the result is shorter than the limit even
    // though older rows would match.
    if (!select->bind_text(1, type_text(type)) || !select->bind_int(2, static_cast<std::int64_t>(limit) * 5)) {
        return result;
    }
    std::string wanted = extension;
    for (char& c : wanted) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    while (result.size() < limit && select->step() == SQLITE_ROW) {
        const auto text = [&](int column) {
            // These pointers last until the next step of the statement;
            // build_recent_category_candidate() copies what it keeps into strings before that.
            return reinterpret_cast<const char*>(sqlite3_column_text(select->get(), column));
        };
        auto candidate = build_recent_category_candidate(text(0), text(1), text(2), wanted, !wanted.empty());
        if (candidate && !is_duplicate_category(result, *candidate)) {
            result.push_back(std::move(*candidate));
        }
    }
    return result;
}

std::optional<std::pair<std::string, std::string>> DatabaseManager::build_recent_category_candidate(
    const char* file_name, const char* category, const char* subcategory, const std::string& extension,
    bool require_extension) const
{
    if (file_name == nullptr || *file_name == '\0') {
        return std::nullopt;
    }
    const std::string name(file_name);
    std::string name_extension;
    const auto dot = name.rfind('.');
    // The extension runs from the last dot: "a.tar.gz" gives ".gz", ".profile" gives ".profile",
    // and "notes." with nothing after its dot has none. Only the letters A to Z are lowered, the
    // same way as for the wanted extension, so the two compare equal regardless of case.
    if (dot != std::string::npos && dot + 1 < name.size()) {
        name_extension = name.substr(dot);
        for (char& c : name_extension) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
    }
    // With an extension wanted, the name must have exactly that one; without, the name must have
    // none, so "README" passes and "a.txt" does not.
    if (require_extension ? name_extension != extension : !name_extension.empty()) {
        return std::nullopt;
    }
    // A category is required, while a missing subcategory becomes an empty text.
    if (category == nullptr || *category == '\0') {
        return std::nullopt;
    }
    return std::make_pair(std::string(category), std::string(subcategory != nullptr ? subcategory : ""));
}

bool DatabaseManager::is_duplicate_category(const std::vector<std::pair<std::string, std::string>>& list,
                                            const std::pair<std::string, std::string>& pair)
{
    // A plain search will do, as the list holds fewer pairs than the caller's limit. Texts are
    // compared exactly, so "Docs" and "docs" are two categories.
    for (const auto& item : list) {
        if (item.first == pair.first && item.second == pair.second) {
            return true;
        }
    }
    return false;
}

std::string DatabaseManager::get_cached_category(const std::string& key)
{
    // find() is used because operator[] would add an empty element for each key asked about. A key
    // that is not there and one stored with an empty text look the same to the caller.
    const auto it = cached_categories.find(key);
    return it != cached_categories.end() ? it->second : std::string();
}

void DatabaseManager::load_cache()
{
    // Reads nothing from the database; it leaves the map empty, as the methods that remove or move
    // rows do.
    cached_categories.clear();
}
