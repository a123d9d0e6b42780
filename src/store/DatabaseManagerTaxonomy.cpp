// Taxonomy resolution of the categorization cache: label pairs onto one
// canonical row each, aliases for other spellings, frequencies.
#include "store/DatabaseManager.hpp"

#include "config/UnicodeText.hpp"
#include "store/DatabaseTaxonomyNormalizer.hpp"
#include "store/SqliteStatement.hpp"

#include <utility>
#include <QString>

namespace {

using spdlog::level::err;

// Lowest average similarity at which two label pairs count as the same. Similarities of 1.0 and
// 0.8 average 0.9 and match; 1.0 and 0.6 average 0.8 and do not.
constexpr double kFuzzyMatchThreshold = 0.85;
// Upper bound for resolved_labels. Reaching it empties the whole map, so the answer after the
// 4096th starts again with one entry.
constexpr std::size_t kResolvedLabelsKept = 4096;
// Marks rows made from whitelisted labels, which share the normalized columns with ordinary rows.
// The fuzzy search relies on it to tell the two kinds apart.
constexpr std::string_view kLiteralPrefix = "literal:";

// Whitelisted labels are matched by their exact letters, only NFC and case
// folded; they are deliberately not trimmed.
std::string literal_category_key(const std::string& label)
{
    // "ÄRZTE" and "ärzte" both become "literal:ärzte", whether the umlaut arrives as one code
    // point or two, while " Bills" and "Bills" stay different keys.
    const QString text = QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()))
                             .normalized(QString::NormalizationForm_C)
                             .toCaseFolded();
    return std::string(kLiteralPrefix) + UnicodeText::to_utf8(text);
}

bool is_literal_key(const std::string& key)
{
    return key.size() >= kLiteralPrefix.size() && key.compare(0, kLiteralPrefix.size(), kLiteralPrefix) == 0;
}

// Counts afresh instead of adding, so it also corrects counts that have drifted and sets rows
// without any files to 0.
constexpr const char* kRefreshFrequenciesSql =
    "UPDATE category_taxonomy SET frequency = "
    "(SELECT COUNT(*) FROM file_categorization WHERE file_categorization.taxonomy_id = category_taxonomy.id);";

} // namespace

// Joins the two halves into the key shared by canonical_lookup and alias_lookup, category first:
// "images" and "photos" give "images::photos". Writers and readers of both maps have to use this
// same form.
std::string DatabaseManager::make_key(const std::string& a, const std::string& b)
{
    return a + "::" + b;
}

double DatabaseManager::string_similarity(const std::string& a, const std::string& b)
{
    return DatabaseTaxonomyNormalizer::string_similarity(a, b);
}

std::string DatabaseManager::normalize_label(const std::string& label) const
{
    return DatabaseTaxonomyNormalizer::normalize_label(label);
}

// Tries the cheapest and most exact answers first: the remembered result, a whitelisted row, then
// alias, canonical and fuzzy matches on normalized labels. Only when all of these miss is a new
// row created, so a call that looks like a query can write to the database.
DatabaseManager::ResolvedCategory DatabaseManager::resolve_category(const std::string& category,
                                                                    const std::string& subcategory)
{
    ResolvedCategory result;
    result.category = category;
    result.subcategory = subcategory;
    // Without a database even remembered answers are passed over; the labels come back unchanged
    // with the reason in store_error.
    if (db == nullptr) {
        result.store_error = write_failure_text(SQLITE_CANTOPEN, unavailable_reason_);
        return result;
    }
    // The category's length first: no two pairs of labels share a key.
    std::string labels = std::to_string(category.size());
    // The length marks where the category ends: "ab" with "c" gives "2:abc", while "a" with "bc"
    // gives "1:abc".
    labels += ':';
    labels += category;
    labels += subcategory;
    if (const auto known = resolved_labels.find(labels); known != resolved_labels.end()) {
        return known->second;
    }
    // Creating a row or adding an alias raises this counter, and so does a failed attempt at
    // either. Such an answer is not remembered, so a failure is tried again on the next call
    // instead of being repeated from memory.
    const std::uint64_t changes_before = taxonomy_changes;
    const auto keep = [&](ResolvedCategory answer) {
        if (taxonomy_changes == changes_before) {
            // A run meets few labels; a session that meets very many keeps
            // the latest ones.
            if (resolved_labels.size() >= kResolvedLabelsKept) {
                resolved_labels.clear();
            }
            // Moving labels away is fine because each path through resolve_category() calls keep
            // at most once.
            resolved_labels.emplace(std::move(labels), answer);
        }
        return answer;
    };

    // This check has to come before normalization, which could lead a whitelisted pair to some
    // other row. The result keeps the caller's spelling, not the one stored in the row.
    const auto literal = canonical_lookup.find(make_key(literal_category_key(category), literal_category_key(subcategory)));
    if (literal != canonical_lookup.end()) {
        result.taxonomy_id = literal->second;
        return keep(std::move(result));
    }

    const auto normalized = DatabaseTaxonomyNormalizer::normalize_category(category, subcategory);
    int id = resolve_existing_taxonomy(make_key(normalized.normalized_category, normalized.stripped_subcategory),
                                       normalized.normalized_category, normalized.stripped_subcategory);
    // The full subcategory gets its own try only if stripping changed it, since otherwise the same
    // search would run twice. -1 stands for no match.
    if (id == -1 && normalized.stripped_subcategory != normalized.normalized_subcategory) {
        id = resolve_existing_taxonomy(make_key(normalized.normalized_category, normalized.normalized_subcategory),
                                       normalized.normalized_category, normalized.normalized_subcategory);
    }
    // The stripped form is handed on even when the second try found the row. It is then recorded
    // as an alias, so the first try succeeds next time.
    return keep(build_resolved_category(id, normalized.category, normalized.subcategory,
                                        normalized.normalized_category, normalized.stripped_subcategory));
}

// Call this before altering rows or aliases. Clearing drops answers that may now be outdated, and
// the raised counter stops a resolve_category() call in progress from storing its own.
void DatabaseManager::taxonomy_changed()
{
    ++taxonomy_changes;
    resolved_labels.clear();
}

// Looks up exact keys before it scans for similar ones, with aliases taking precedence over
// canonical rows. Returns -1 if nothing reaches the threshold, which includes an empty taxonomy,
// whose best score is 0.0.
int DatabaseManager::resolve_existing_taxonomy(const std::string& key, const std::string& normalized_category,
                                               const std::string& normalized_subcategory) const
{
    if (auto it = alias_lookup.find(key); it != alias_lookup.end()) {
        return it->second;
    }
    if (auto it = canonical_lookup.find(key); it != canonical_lookup.end()) {
        return it->second;
    }
    const auto [id, score] = find_fuzzy_match(normalized_category, normalized_subcategory);
    return score >= kFuzzyMatchThreshold ? id : -1;
}

std::pair<int, double> DatabaseManager::find_fuzzy_match(const std::string& normalized_category,
                                                         const std::string& normalized_subcategory) const
{
    int best_id = -1;
    double best_score = 0.0;
    for (const auto& entry : taxonomy_entries) {
        // Whitelisted rows are meant to match by exact letters only, so a merely similar label
        // must not end up on one.
        if (is_literal_key(entry.normalized_category)) {
            continue;
        }
        const double score = (DatabaseTaxonomyNormalizer::string_similarity(normalized_category, entry.normalized_category) +
                              DatabaseTaxonomyNormalizer::string_similarity(normalized_subcategory,
                                                                           entry.normalized_subcategory)) *
                             0.5;
        // The strict comparison keeps the earliest entry on a tie and leaves the id at -1 if no
        // entry scores above zero.
        if (score > best_score) {
            best_score = score;
            best_id = entry.id;
        }
    }
    return {best_id, best_score};
}

// Turns a found id, or -1 for none, into the final answer. The labels passed in are only a
// fallback: once the entry is known, its canonical spelling replaces them, so similar labels come
// out alike.
DatabaseManager::ResolvedCategory DatabaseManager::build_resolved_category(int taxonomy_id, const std::string& category,
                                                                           const std::string& subcategory,
                                                                           const std::string& normalized_category,
                                                                           const std::string& normalized_subcategory)
{
    ResolvedCategory result;
    result.category = category;
    result.subcategory = subcategory;
    if (taxonomy_id == -1) {
        taxonomy_id = create_taxonomy_entry(category, subcategory, normalized_category, normalized_subcategory,
                                            &result.store_error);
        // The row could not be stored. The caller still gets usable labels, with the cause in
        // store_error.
        if (taxonomy_id == -1) {
            return result;
        }
    }
    // Does nothing for a row just inserted, because its key already leads to this id in
    // canonical_lookup. After a fuzzy match it records the new spelling, which spares later calls
    // the scan.
    ensure_alias_mapping(taxonomy_id, normalized_category, normalized_subcategory);
    result.taxonomy_id = taxonomy_id;
    if (const TaxonomyEntry* entry = find_taxonomy_entry(taxonomy_id)) {
        result.category = entry->canonical_category;
        result.subcategory = entry->canonical_subcategory;
    }
    return result;
}

// Inserts a row with frequency 0 and mirrors it in the three in-memory structures. Returns its id,
// the id of an existing row with the same normalized labels if the insert hits a constraint, or -1
// with the reason in error when that pointer is given.
int DatabaseManager::create_taxonomy_entry(const std::string& canonical_category,
                                           const std::string& canonical_subcategory,
                                           const std::string& normalized_category,
                                           const std::string& normalized_subcategory, std::string* error)
{
    const auto failed = [this, error](int code) {
        if (error != nullptr) {
            *error = write_failure_text(code, db != nullptr ? sqlite3_errmsg(db) : unavailable_reason_);
        }
        return -1;
    };
    if (db == nullptr) {
        return failed(SQLITE_CANTOPEN);
    }
    // Done before the insert so that a failing attempt also counts as a change and its result is
    // not remembered.
    taxonomy_changed();
    auto insert = statements.acquire(db, "INSERT INTO category_taxonomy (canonical_category, canonical_subcategory, "
                                         "normalized_category, normalized_subcategory, frequency) "
                                         "VALUES (?1, ?2, ?3, ?4, 0);");
    if (!insert->ok()) {
        db_log(err, "Failed to prepare taxonomy insert: {}", sqlite3_errmsg(db));
        return failed(sqlite3_extended_errcode(db));
    }
    if (!insert->bind_text(1, canonical_category) || !insert->bind_text(2, canonical_subcategory) ||
        !insert->bind_text(3, normalized_category) || !insert->bind_text(4, normalized_subcategory)) {
        db_log(err, "Failed to insert taxonomy entry: {}", sqlite3_errmsg(db));
        return failed(sqlite3_extended_errcode(db));
    }
    const int rc = insert->step();
    if (rc == SQLITE_DONE) {
        const int id = static_cast<int>(sqlite3_last_insert_rowid(db));
        // Memory is updated only after SQLite has accepted the row. The entry goes in first, so
        // its position is size() - 1: the first entry of an empty list gets index 0.
        taxonomy_entries.push_back({id, canonical_category, canonical_subcategory, normalized_category,
                                    normalized_subcategory});
        taxonomy_index[id] = taxonomy_entries.size() - 1;
        canonical_lookup[make_key(normalized_category, normalized_subcategory)] = id;
        return id;
    }
    const int extended = sqlite3_extended_errcode(db);
    // The table can hold a pair that canonical_lookup does not know. The row already there is then
    // adopted instead of reporting an error.
    if (extended == SQLITE_CONSTRAINT || extended == SQLITE_CONSTRAINT_PRIMARYKEY ||
        extended == SQLITE_CONSTRAINT_UNIQUE) {
        const int existing = find_existing_taxonomy_id(normalized_category, normalized_subcategory);
        return existing != -1 ? existing : failed(sqlite3_extended_errcode(db));
    }
    db_log(err, "Failed to insert taxonomy entry: {}", sqlite3_errmsg(db));
    return failed(extended);
}

// Asks the table itself, not the in-memory maps. -1 means either no such row or a failed query.
int DatabaseManager::find_existing_taxonomy_id(const std::string& normalized_category,
                                               const std::string& normalized_subcategory)
{
    auto select = statements.acquire(db, "SELECT id FROM category_taxonomy WHERE normalized_category = ?1 "
                                         "AND normalized_subcategory = ?2 LIMIT 1;");
    if (!select->ok() || !select->bind_text(1, normalized_category) ||
        !select->bind_text(2, normalized_subcategory) || select->step() != SQLITE_ROW) {
        return -1;
    }
    return static_cast<int>(select->column_int(0));
}

// Remembers that a normalized pair belongs to a row, unless the pair is that row's own key or
// already has an alias. An existing alias is never redirected here, even if it names another id.
void DatabaseManager::ensure_alias_mapping(int taxonomy_id, const std::string& normalized_category,
                                           const std::string& normalized_subcategory)
{
    if (db == nullptr) {
        return;
    }
    const std::string key = make_key(normalized_category, normalized_subcategory);
    if (auto it = canonical_lookup.find(key); it != canonical_lookup.end() && it->second == taxonomy_id) {
        return;
    }
    if (alias_lookup.count(key) != 0) {
        return;
    }
    taxonomy_changed();
    auto insert = statements.acquire(db, "INSERT OR IGNORE INTO category_alias (alias_category_norm, "
                                         "alias_subcategory_norm, taxonomy_id) VALUES (?1, ?2, ?3);");
    if (!insert->ok()) {
        db_log(err, "Failed to prepare alias insert: {}", sqlite3_errmsg(db));
        return;
    }
    if (!insert->bind_text(1, normalized_category) || !insert->bind_text(2, normalized_subcategory) ||
        !insert->bind_int(3, taxonomy_id) || insert->step() != SQLITE_DONE) {
        db_log(err, "Failed to insert alias: {}", sqlite3_errmsg(db));
        return;
    }
    // Set only after the statement succeeded, so a failed insert leaves the pair open for another
    // attempt.
    alias_lookup[key] = taxonomy_id;
}

// The pointer leads into the taxonomy_entries vector. Adding an entry or reloading the cache can
// invalidate it, so use it at once and do not keep it.
const DatabaseManager::TaxonomyEntry* DatabaseManager::find_taxonomy_entry(int taxonomy_id) const
{
    const auto it = taxonomy_index.find(taxonomy_id);
    if (it == taxonomy_index.end() || it->second >= taxonomy_entries.size()) {
        return nullptr;
    }
    return &taxonomy_entries[it->second];
}

// Resolves whitelisted labels by their literal keys alone, without aliases, normalization or fuzzy
// matching. Once the row exists, resolve_category() finds it through its own literal check. The
// labels are returned as the caller spelled them.
DatabaseManager::ResolvedCategory DatabaseManager::resolve_literal_category(const std::string& category,
                                                                            const std::string& subcategory)
{
    ResolvedCategory result;
    result.category = category;
    result.subcategory = subcategory;
    // An empty label is no store failure, so it comes back without an error even when the database
    // is closed.
    if (db == nullptr && !category.empty() && !subcategory.empty()) {
        result.store_error = write_failure_text(SQLITE_CANTOPEN, unavailable_reason_);
    }
    if (db == nullptr || category.empty() || subcategory.empty()) {
        return result;
    }
    const std::string lc = literal_category_key(category);
    const std::string ls = literal_category_key(subcategory);
    if (auto it = canonical_lookup.find(make_key(lc, ls)); it != canonical_lookup.end()) {
        result.taxonomy_id = it->second;
    } else {
        result.taxonomy_id = create_taxonomy_entry(category, subcategory, lc, ls, &result.store_error);
    }
    return result;
}

// Recounts the files that point to this row instead of adding one, so repeated calls do no harm.
// The file's own row has to be written first, or the count will miss it.
void DatabaseManager::increment_taxonomy_frequency(int taxonomy_id)
{
    if (taxonomy_id < 1 || db == nullptr) {
        return;
    }
    // During a batch the ids collect in a set: 200 files in one category lead to a single recount
    // when flush_taxonomy_frequencies() runs.
    if (defer_taxonomy_frequencies) {
        pending_taxonomy_frequencies.insert(taxonomy_id);
        return;
    }
    static const std::string update_sql =
        "UPDATE category_taxonomy SET frequency = "
        "(SELECT COUNT(*) FROM file_categorization WHERE taxonomy_id = ?1) WHERE id = ?1;";
    auto update = statements.acquire(db, update_sql);
    if (!update->ok()) {
        db_log(err, "Failed to prepare frequency update: {}", sqlite3_errmsg(db));
        return;
    }
    if (!update->bind_int(1, taxonomy_id) || update->step() != SQLITE_DONE) {
        db_log(err, "Failed to increment taxonomy frequency: {}", sqlite3_errmsg(db));
    }
}

void DatabaseManager::flush_taxonomy_frequencies()
{
    // Clearing afterwards is needed because a moved-from set has no guaranteed content.
    const std::set<int> pending = std::move(pending_taxonomy_frequencies);
    pending_taxonomy_frequencies.clear();
    // Deferral has to be off during the loop, or increment_taxonomy_frequency() would put each id
    // back into the set instead of updating its row. The former setting returns afterwards, so a
    // batch can flush midway and go on deferring.
    const bool deferred = std::exchange(defer_taxonomy_frequencies, false);
    for (const int taxonomy_id : pending) {
        increment_taxonomy_frequency(taxonomy_id);
    }
    defer_taxonomy_frequencies = deferred;
}

void DatabaseManager::refresh_taxonomy_frequencies()
{
    if (db == nullptr) {
        return;
    }
    char* message = nullptr;
    if (sqlite3_exec(db, kRefreshFrequenciesSql, nullptr, nullptr, &message) != SQLITE_OK) {
        db_log(err, "Failed to refresh taxonomy frequencies: {}", message != nullptr ? message : sqlite3_errmsg(db));
    }
    // SQLite allocates the message, so it has to be released with its own function; a null pointer
    // is accepted.
    sqlite3_free(message);
}

// Rebuilds the in-memory taxonomy from the database, discarding what was there. With no database
// the maps stay empty. If the rows cannot be read, the aliases are still loaded.
void DatabaseManager::load_taxonomy_cache()
{
    taxonomy_changed();
    taxonomy_entries.clear();
    canonical_lookup.clear();
    alias_lookup.clear();
    taxonomy_index.clear();
    if (db == nullptr) {
        return;
    }
    SqliteStatement rows(db,
                         "SELECT id, canonical_category, canonical_subcategory, normalized_category, "
                         "normalized_subcategory, frequency FROM category_taxonomy;");
    if (!rows.ok()) {
        db_log(err, "Failed to load taxonomy cache: {}", sqlite3_errmsg(db));
    } else {
        while (rows.step() == SQLITE_ROW) {
            TaxonomyEntry entry{static_cast<int>(rows.column_int(0)), rows.column_text(1), rows.column_text(2),
                                rows.column_text(3), rows.column_text(4)};
            canonical_lookup[make_key(entry.normalized_category, entry.normalized_subcategory)] = entry.id;
            // Here the index is set before the entry is added, so size() is already the position
            // it will get. The id also has to be read before the entry is moved away.
            taxonomy_index[entry.id] = taxonomy_entries.size();
            taxonomy_entries.push_back(std::move(entry));
        }
    }
    SqliteStatement aliases(db, "SELECT alias_category_norm, alias_subcategory_norm, taxonomy_id FROM category_alias;");
    if (!aliases.ok()) {
        db_log(err, "Failed to load category aliases: {}", sqlite3_errmsg(db));
        return;
    }
    while (aliases.step() == SQLITE_ROW) {
        // The id is taken as stored, without checking that its row was loaded;
        // build_resolved_category() copes with a missing entry by keeping the labels it was given.
        alias_lookup[make_key(aliases.column_text(0), aliases.column_text(1))] = static_cast<int>(aliases.column_int(2));
    }
}
