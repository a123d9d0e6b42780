#pragma once

#include "records/CategorizedFile.hpp"
#include "records/FileType.hpp"
#include "store/CacheLog.hpp"
#include "records/CategoryLanguage.hpp"
#include "store/ContentAnalysisCache.hpp"
#include "store/SqliteDeferredCheckpoint.hpp"
#include "store/SqliteOpenFiles.hpp"
#include "store/SqliteStatementCache.hpp"

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class IStorageProvider;

// The categorization cache: one SQLite file in the configuration directory
// holding the model's answer per analysed entry, the folder-tree routing
// decisions, the category taxonomy with its aliases and translations and the
// content-analysis evidence. Paths are compared by the comparison key of the
// storage provider set on it.
//
// A manager whose database could not be opened or set up is closed: every
// operation then gives its empty or failed result. Stores never throw for a
// database failure.
class DatabaseManager {
public:
    struct ResolvedCategory {
        int taxonomy_id = -1;
        std::string category;
        std::string subcategory;
        std::string target_folder;
        std::string folder_tree_routing_explanation;
        bool folder_tree_mode = false;
        bool target_folder_suggested_new = false;
        bool target_folder_exists = false;
        bool folder_tree_allow_new_folders = false;
        // Why the labels have no taxonomy row: the cache could not write one
        // (a lock another program holds, a closed or read-only file). Empty
        // when nothing failed. The answer behind them was not at fault.
        std::string store_error;
    };

    struct TaxonomyEntry {
        int id = 0;
        std::string canonical_category;
        std::string canonical_subcategory;
        std::string normalized_category;
        std::string normalized_subcategory;
    };

    struct FolderTreeRoutingRecord {
        std::string destination_root;
        std::string tree_fingerprint;
        bool allow_new_folders = false;
        std::string semantic_category;
        std::string semantic_subcategory;
        std::string semantic_target_folder;
        std::string best_existing_folder;
        int best_existing_score = 0;
        std::string target_folder_relative_path;
        bool target_folder_suggested_new = false;
        bool target_folder_exists = false;
    };

    // How long a statement waits for another connection's lock before it
    // fails: a headless job or a second window may hold the write lock for a
    // moment. While it waits it tries again every kBusyRetry: a writer that
    // lets go of the lock for a few milliseconds between its commits is seen.
    static constexpr std::chrono::milliseconds kDefaultBusyTimeout{5000};
    static constexpr std::chrono::milliseconds kBusyRetry{2};
    static constexpr const char* kDefaultDatabaseFileName = "categorization_results.db";
    static constexpr const char* kRoutingFingerprintPrefix = "greedy-folder-llm-v8:";

    explicit DatabaseManager(std::string config_dir,
                             std::chrono::milliseconds busy_timeout = kDefaultBusyTimeout);
    ~DatabaseManager();
    DatabaseManager(const DatabaseManager&) = delete;
    DatabaseManager& operator=(const DatabaseManager&) = delete;

    bool is_open() const { return db != nullptr; }
    const std::string& database_path() const { return db_file; }
    // Why the database could not be opened or set up (SQLite's words);
    // empty while it is open.
    const std::string& unavailable_reason() const { return unavailable_reason_; }
    // Whether results can be read and recorded now: the database is open,
    // writable, and its pages hold together. A file cut short or damaged
    // inside often opens and reads its schema, and fails only at the rows;
    // a run asks before its first request, so that no answer is paid for
    // that cannot be kept. On false, reason holds SQLite's words.
    // locked (when given) tells a cache another program holds locked (busy
    // past the busy timeout) from one that is broken or read-only.
    bool check_usable(std::string* reason, bool* locked = nullptr) const;
    // While set and raised (a run's stop), a statement waiting for another
    // connection's lock gives up at once and fails as busy, instead of
    // waiting out the busy timeout; every later statement that meets the
    // lock fails at once too. The flag must outlive its setting; null ends it.
    void set_busy_wait_stop(const std::atomic<bool>* stop);

    ContentAnalysisCache content_analysis_cache() const;

    // Path comparison.
    // The manager keeps a share of the provider, so an SQL function never
    // calls a provider that a registry rebuild has freed. A null pointer goes
    // back to the default key (Unicode NFC).
    void set_storage_provider(std::shared_ptr<const IStorageProvider> provider);
    std::shared_ptr<const IStorageProvider> storage_provider_in_use() const;
    std::string path_comparison_key(const std::string& path) const;
    // The rule behind "tsry_path_within": equal keys, or (recursive) the
    // path's key below the directory's key plus a separator.
    bool path_within(const std::string& path, const std::string& directory, bool recursive) const;
    bool ensure_path_aliases() const;

    // Cached categorizations.
    bool insert_or_update_file_with_categorization(const std::string& file_name, const std::string& file_type,
                                                   const std::string& dir_path, const ResolvedCategory& resolved,
                                                   bool used_consistency_hints, const std::string& suggested_name,
                                                   bool rename_only, bool rename_applied);
    // Whether storing these values would leave the entry's rows as they
    // are: one row, under exactly these texts, holding these values (a
    // rename recorded as applied stays applied). A run asks before storing
    // again what its pass stored already, so that the row keeps what was
    // set on it since (an upsert resets the policy).
    bool holds_categorization(const std::string& file_name, const std::string& file_type,
                              const std::string& dir_path, const ResolvedCategory& resolved,
                              bool used_consistency_hints, const std::string& suggested_name, bool rename_only,
                              bool rename_applied);
    std::string get_categorization_policy(const std::string& dir_path, const std::string& file_name,
                                          FileType type);
    bool set_categorization_policy(const std::string& dir_path, const std::string& file_name, FileType type,
                                   const std::string& policy);
    bool remove_file_categorization(const std::string& dir_path, const std::string& file_name, FileType type);
    // The row of an entry that an apply moved (or renamed) follows it: what
    // remove_file_categorization at the old place and then
    // insert_or_update_file_with_categorization at the new one leave, made
    // by one UPDATE of the row where that is all it takes (the entry has
    // one row, under the very texts given, nothing is cached at the new
    // place and no folder-tree routing is stored), else by those two.
    bool follow_moved_entry(const std::string& from_dir, const std::string& from_name, FileType type,
                            const std::string& file_name, const std::string& file_type, const std::string& dir_path,
                            const ResolvedCategory& resolved, bool used_consistency_hints,
                            const std::string& suggested_name, bool rename_only, bool rename_applied);
    // Moves the entry's cached row (and its folder-tree routing) to another
    // folder and name, replacing what was cached there; for a file moved
    // back by an undo. False when nothing was cached under the old place.
    bool move_file_categorization(const std::string& from_dir, const std::string& from_name,
                                  const std::string& to_dir, const std::string& to_name, FileType type);
    // After an undo moved the entry at destination back to source (full
    // paths): its cached row goes back with it, so a later analysis finds
    // the answer it already had. False when no row had followed the move.
    bool move_categorization_back(const std::string& source, const std::string& destination);
    bool clear_directory_categorizations(const std::string& dir_path, bool recursive);
    bool clear_all_categorizations(bool include_taxonomy);
    std::vector<CategorizedFile> remove_empty_categorizations(const std::string& dir_path);

    std::optional<CategorizedFile> get_categorized_file(const std::string& dir_path, const std::string& file_name,
                                                        FileType type);
    std::vector<CategorizedFile> get_categorized_files(const std::string& dir_path);
    std::vector<CategorizedFile> get_categorized_files_recursive(const std::string& dir_path);
    std::vector<std::string> get_categorization_from_db(const std::string& dir_path, const std::string& file_name,
                                                        FileType type);
    bool has_categorization_style_conflict(const std::string& dir_path, bool style, bool recursive) const;
    std::optional<bool> get_directory_categorization_style(const std::string& dir_path) const;
    bool is_file_already_categorized(const std::string& file_name);
    bool file_exists_in_db(const std::string& file_name, const std::string& dir_path);
    std::vector<std::string> get_dir_contents_from_db(const std::string& dir_path);
    std::vector<std::pair<std::string, std::string>> get_recent_categories_for_extension(const std::string& extension,
                                                                                         FileType type,
                                                                                         std::size_t limit) const;
    std::optional<std::pair<std::string, std::string>> build_recent_category_candidate(const char* file_name,
                                                                                       const char* category,
                                                                                       const char* subcategory,
                                                                                       const std::string& extension,
                                                                                       bool require_extension) const;
    static bool is_duplicate_category(const std::vector<std::pair<std::string, std::string>>& list,
                                      const std::pair<std::string, std::string>& pair);
    std::string get_cached_category(const std::string& key);
    void load_cache();

    // Folder-tree routing cache.
    bool insert_or_update_folder_tree_routing(const std::string& file_name, const std::string& file_type,
                                              const std::string& dir_path, const FolderTreeRoutingRecord& record);
    std::optional<FolderTreeRoutingRecord> get_folder_tree_routing(
        const std::string& file_name, FileType type, const std::string& dir_path,
        const std::string& destination_root, const std::string& tree_fingerprint, bool allow_new_folders,
        const std::string& semantic_category, const std::string& semantic_subcategory);

    // Taxonomy resolution.
    ResolvedCategory resolve_category(const std::string& category, const std::string& subcategory);
    ResolvedCategory resolve_literal_category(const std::string& category, const std::string& subcategory);
    void increment_taxonomy_frequency(int taxonomy_id);
    void refresh_taxonomy_frequencies();
    static std::string make_key(const std::string& a, const std::string& b);
    static double string_similarity(const std::string& a, const std::string& b);
    std::string normalize_label(const std::string& label) const;

    // Category languages and label translations. The taxonomy is kept in
    // English; other languages have at most one stored translation per row.
    static std::string make_translation_entry_key(int taxonomy_id, CategoryLanguage language);
    static std::string make_translation_lookup_key(CategoryLanguage language, const std::string& normalized_category,
                                                   const std::string& normalized_subcategory);
    std::optional<ResolvedCategory> get_category_translation(int taxonomy_id, CategoryLanguage language) const;
    // Labels for display only: a translated or canonical result carries no
    // routing fields.
    ResolvedCategory localize_category(const ResolvedCategory& resolved, CategoryLanguage language) const;
    // Keeps the English labels in the canonical fields before translating.
    CategorizedFile localize_categorized_file(const CategorizedFile& file, CategoryLanguage language) const;
    bool upsert_category_translation(int taxonomy_id, CategoryLanguage language, const std::string& category,
                                     const std::string& subcategory);
    // A pair given in the category language back onto its taxonomy row; an
    // untranslated pair is resolved as a new answer.
    ResolvedCategory resolve_category_for_language(const std::string& category, const std::string& subcategory,
                                                   CategoryLanguage language);
    // The taxonomy as shown in a language, in load order; limit 0 means all.
    std::vector<std::pair<std::string, std::string>> get_taxonomy_snapshot(std::size_t limit,
                                                                           CategoryLanguage language) const;

private:
    // Opens and commits the transactions that group a batch's writes.
    friend class DatabaseWriteBatch;
    bool initialize_path_comparison();
    void use_write_ahead_log();
    void initialize_schema();
    void initialize_taxonomy_schema();
    void close_database();
    void close_as_unusable(std::string reason);
    static int wait_while_busy(void* manager, int attempts);
    static int count_commit(void* manager);
    static void count_rollback(void* manager);

    // Start-up steps of the taxonomy (migrations and cache loads).
    enum class MigrationOutcome { Done, NeedsWriteLock, Busy, Failed };
    MigrationOutcome migrate_taxonomy_normalization();
    MigrationOutcome run_taxonomy_normalization(bool write_lock);
    void load_taxonomy_cache();
    bool migrate_legacy_taxonomy_labels();
    void load_translation_cache();

    int resolve_existing_taxonomy(const std::string& key, const std::string& normalized_category,
                                  const std::string& normalized_subcategory) const;
    std::pair<int, double> find_fuzzy_match(const std::string& normalized_category,
                                            const std::string& normalized_subcategory) const;
    ResolvedCategory build_resolved_category(int taxonomy_id, const std::string& category,
                                             const std::string& subcategory, const std::string& normalized_category,
                                             const std::string& normalized_subcategory);
    // -1 when the row could not be written; then error (when given) says why.
    int create_taxonomy_entry(const std::string& canonical_category, const std::string& canonical_subcategory,
                              const std::string& normalized_category, const std::string& normalized_subcategory,
                              std::string* error = nullptr);
    // The store_error of labels the cache could not record.
    std::string write_failure_text(int code, const std::string& message) const;
    int find_existing_taxonomy_id(const std::string& normalized_category, const std::string& normalized_subcategory);
    void ensure_alias_mapping(int taxonomy_id, const std::string& normalized_category,
                              const std::string& normalized_subcategory);
    const TaxonomyEntry* find_taxonomy_entry(int taxonomy_id) const;
    // Every change of the taxonomy maps, and every write that may change
    // them, goes through here: the answers kept for resolve_category were
    // read from the maps as they were.
    void taxonomy_changed();

    // The rows of one entry under every text of its folder and name.
    struct StoredRow {
        std::int64_t id = 0;
        std::int64_t rename_applied = 0;
        std::string policy;
        bool exact = false; // under the very texts asked for
    };
    struct EntryRowsFound {
        std::string dir_key;
        std::string name_key;
        std::vector<StoredRow> rows;
        // Whether the alias table holds the very texts asked for. The
        // folder's is known whenever it does; the name's only when some
        // text of the folder is there.
        bool dir_text_known = false;
        bool name_text_known = false;
    };
    // False, with SQLite's or the key's words in error, when the look-up
    // failed. Call with the connection's mutex held.
    bool find_entry_rows(const std::string& dir_path, const std::string& file_name, const std::string& file_type,
                         bool latest_first, EntryRowsFound& found, std::string& error);
    // Adds a text of a row this connection wrote to the alias table.
    bool remember_path_text(const std::string& text, const std::string& key);
    std::vector<CategorizedFile> read_cached_entries(sqlite3_stmt* statement) const;
    std::vector<CategorizedFile> read_directory_entries(const char* sql, const std::string& dir_path);
    std::shared_ptr<const IStorageProvider> current_provider() const;

    template <typename... Args>
    static void db_log(spdlog::level::level_enum level, const char* format, const Args&... args)
    {
        CacheLog::write(level, format, args...);
    }

    // While a write batch is open, taxonomy frequencies are counted once per
    // commit instead of once per row (a count over every row of the entry):
    // the rows of the open transaction are seen by nobody else until then.
    void flush_taxonomy_frequencies();
    bool defer_taxonomy_frequencies = false;
    std::set<int> pending_taxonomy_frequencies;

    std::map<std::string, std::string> cached_categories;
    sqlite3* db = nullptr;
    // The connection's prepared statements, by SQL text; cleared before db
    // closes.
    mutable SqliteStatementCache statements;
    // Held by a write batch whose owner must keep answering, so its commits
    // on the owner's thread and the batch's timer never checkpoint.
    SqliteDeferredCheckpoint deferred_checkpoint;
    mutable sqlite3_stmt* data_version_stmt = nullptr;
    sqlite3_stmt* categorized_file_stmt = nullptr;
    std::shared_ptr<const IStorageProvider> storage_provider;
    mutable bool path_aliases_ready = false;
    mutable std::int32_t path_aliases_data_version = 0;
    // Transactions of this connection ended so far (committed or rolled
    // back), counted by SQLite's hooks; and the count when the version was
    // last read inside a write transaction. While that transaction lasts no
    // other connection can commit, so the version read holds.
    std::uint64_t transactions_ended = 0;
    mutable std::optional<std::uint64_t> path_aliases_checked_in_write;
    std::string config_dir;
    std::string db_file;
    std::string unavailable_reason_;
    std::chrono::milliseconds busy_timeout_;
    std::chrono::steady_clock::time_point busy_since_{};
    std::atomic<const std::atomic<bool>*> busy_wait_stop_{nullptr};
    std::vector<TaxonomyEntry> taxonomy_entries;
    std::unordered_map<std::string, int> canonical_lookup;
    std::unordered_map<std::string, int> alias_lookup;
    std::unordered_map<int, std::size_t> taxonomy_index;
    // resolve_category's answers by the labels given, while the maps stay as
    // they are: a run resolves the same few labels for every file, and
    // normalising them is the costly part. Only an answer that changed
    // nothing is kept, so one that wrote (or failed to write) a row is
    // worked out again the next time.
    std::unordered_map<std::string, ResolvedCategory> resolved_labels;
    std::uint64_t taxonomy_changes = 0;
    std::unordered_map<std::string, ResolvedCategory> translation_entries;
    std::unordered_map<std::string, int> translation_lookup;
    // Guards the provider pointer only; statements are serialised by the
    // connection's own mutex.
    mutable std::mutex provider_mutex;
    // Tells cache clearing that this process holds the file open.
    SqliteOpenFiles::Registration open_registration;
};
