#pragma once

#include "store/SqliteOpenFiles.hpp"
#include "store/SqliteStatement.hpp"
#include "store/SqliteStatementCache.hpp"

#include "records/FileType.hpp"

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the user has confirmed: every approved categorization becomes a
// learned (category, subcategory) entry with the approved file as an example,
// and whitelist labels are imported as entries without examples. Each entry
// keeps a hashed-token embedding of a text describing it and its examples,
// and retrieval ranks the entries against a description of a new file.
//
// The store lives in "user_learning.db" in the configuration directory. A
// store that could not be opened stays closed for its lifetime: writing
// operations then fail with "User learning database is not open." and
// queries return empty results. Nothing here throws for a database failure;
// error texts are optional out-parameters written only on failure.
class LearnedExampleIndex;

class UserLearningStore {
public:
    // One confirmed categorization to learn.
    struct ApprovedMapping {
        std::string file_name;
        FileType file_type = FileType::File;
        std::string dir_path; // the folder that holds the file or folder
        std::string category;
        std::string subcategory;
        std::string suggested_name;
        std::string context_text;
        bool used_consistency_hints = false;
        std::string source = "review_confirmed";
        // The applied move that taught this (the entry's path before and
        // after it). Recorded with the example, so that undoing the move
        // takes back what it taught; empty for a mapping not tied to a move.
        std::string moved_from;
        std::string moved_to;
    };

    // A move that was undone: the path it came from and the one it went to.
    struct AppliedMove {
        std::string moved_from;
        std::string moved_to;
    };

    // A label pair to import without an example ("whitelist:<name>" sources).
    struct TaxonomyCandidate {
        std::string category;
        std::string subcategory;
        std::string source;
    };

    struct TaxonomyEntry {
        int id = 0;
        std::string category;
        std::string subcategory;
        int example_count = 0;
        std::string source;
    };

    struct ApprovedExample {
        int id = 0;
        int taxonomy_entry_id = 0;
        std::string file_name;
        FileType file_type = FileType::File;
        std::string dir_path;
        std::string category;
        std::string subcategory;
        std::string suggested_name;
        std::string context_text;
        bool used_consistency_hints = false;
        std::string source;
    };

    struct TaxonomyEmbedding {
        int taxonomy_entry_id = 0;
        std::string embedding_model;
        std::string source_text_hash;
        int dimension = 0;
        std::vector<float> vector; // empty when the stored blob is unusable
    };

    // One ranked learned entry, best first in the results of
    // retrieve_taxonomy_candidates.
    struct RetrievedCandidate {
        int id = 0;
        std::string category;
        std::string subcategory;
        int example_count = 0;
        std::string source;
        int score = 0;
        double similarity = 0.0; // set only when it contributed to the score
        bool semantic_match = false;
        // The kinds of entry the entry's approved examples are, as
        // example_family_bit values ORed together; 0 for an entry without
        // examples (an imported whitelist label).
        std::uint32_t example_families = 0;
    };

    static constexpr const char* kDatabaseFileName = "user_learning.db";
    static constexpr const char* kReviewConfirmedSource = "review_confirmed";

    explicit UserLearningStore(std::string config_dir);
    ~UserLearningStore();
    UserLearningStore(const UserLearningStore&) = delete;
    UserLearningStore& operator=(const UserLearningStore&) = delete;

    static std::filesystem::path database_path_for_config_dir(const std::string& config_dir);

    bool is_open() const { return db != nullptr; }
    const std::filesystem::path& database_path() const { return db_path; }

    // Learns a confirmed pair with its file as example (an empty category is
    // ignored and reports success). The file's earlier example moves over.
    bool record_approved_mapping(const ApprovedMapping& mapping, std::string* error = nullptr);
    // Many confirmed pairs in one transaction (a reviewed batch). Each
    // distinct label pair is resolved once and each entry the batch changes
    // gets its count and vector refreshed once, so a batch costs one pass
    // over its rows and one refresh per changed entry. A pair that cannot be
    // resolved or refreshed drops its rows, a row that cannot be written
    // drops itself; positions and reasons go to failures. Placeholder pairs
    // (is_placeholder_pair) are not learned and are no failure. A long batch
    // calls step after every row and refresh (a window paints there), also
    // inside one pair; with step, a pair's refresh and the commit run on a
    // worker thread while step is called (the caller must not use the store
    // from step: the transaction is open throughout).
    void record_approved_mappings(const std::vector<ApprovedMapping>& mappings,
                                  std::vector<std::pair<std::size_t, std::string>>& failures,
                                  const std::function<void()>& step = {});
    // Takes back what the given moves taught (the newest recorded teaching of
    // each move): the file's example returns to what it was before (or goes),
    // an entry the teaching created and that no example holds any more goes,
    // an older entry left without examples gets back its earlier labels and
    // source, and every entry touched gets its count and vector refreshed.
    // All or nothing; the number of teachings taken back goes to withdrawn.
    // A long batch calls step between moves and refreshes; with step, each
    // refresh and the commit run on a worker thread while step is called.
    bool withdraw_applied_moves(const std::vector<AppliedMove>& moves, std::size_t* withdrawn = nullptr,
                                std::string* error = nullptr, const std::function<void()>& step = {});
    // All or nothing, in one transaction.
    bool import_taxonomy_candidates(const std::vector<TaxonomyCandidate>& candidates, std::string* error = nullptr);
    // One candidate as one element of an import, without a transaction.
    bool record_taxonomy_candidate(const TaxonomyCandidate& candidate, std::string* error = nullptr);
    // Deletes the entries without examples whose source starts with the
    // prefix (SQL LIKE, so ASCII case does not matter).
    bool remove_taxonomy_candidates_with_source_prefix(const std::string& source_prefix,
                                                       std::string* error = nullptr);
    bool clear_all(std::string* error = nullptr);
    // A caller's fingerprint of what it imported under a source prefix, so
    // that an unchanged import can be skipped; removing the prefix's
    // candidates, any later import, or clearing the store forgets it.
    std::optional<std::string> imported_fingerprint(const std::string& source_prefix) const;
    bool record_imported_fingerprint(const std::string& source_prefix, const std::string& fingerprint,
                                     std::string* error = nullptr);

    // The learned entries that fit a description of a file, best first, at
    // most limit of them. Never reports an error: failures give fewer
    // results. The entries and their tokenised examples are read once and
    // kept; they are read again when the database has changed since, through
    // this store or any other connection.
    std::vector<RetrievedCandidate> retrieve_taxonomy_candidates(const std::string& query, std::size_t limit) const;

    std::optional<TaxonomyEntry> find_taxonomy_entry(const std::string& category,
                                                     const std::string& subcategory) const;
    std::vector<TaxonomyEntry> taxonomy_entries() const;
    std::size_t taxonomy_entry_count() const;
    std::vector<ApprovedExample> approved_examples() const;
    std::size_t approved_example_count() const;
    // An empty model means the active one, "local-hash-v1".
    std::optional<TaxonomyEmbedding> taxonomy_embedding(int taxonomy_entry_id, const std::string& model = {}) const;
    std::size_t taxonomy_embedding_count() const;
    std::string embedding_source_text_for_taxonomy_entry(int taxonomy_entry_id) const;
    bool refresh_taxonomy_embedding(int taxonomy_entry_id, std::string* error = nullptr);

    // The store's own label key: whitespace runs collapsed to one space,
    // trimmed, ASCII letters lower-cased; other bytes unchanged.
    static std::string normalize_label(const std::string& label);
    // A pair that says nothing about the file: no category, "Uncategorized"
    // (also the folder-tree fallback "Uncategorized" / "General"), or
    // "General" without a subcategory of its own. Such a pair is never
    // learned: it is what a row shows before anyone categorised it.
    static bool is_placeholder_pair(const std::string& category, const std::string& subcategory);
    // One bit per file family (FileFamilyKind) and one for folders: what an
    // approved example, or a file being categorised, is.
    static std::uint32_t example_family_bit(std::string_view file_name, FileType type);

private:
    friend class LearnedExampleIndex;

    bool initialize_schema(std::string* error);
    bool stored_embedding_matches() const;
    bool rebuild_taxonomy_embeddings(std::string* error, bool only_missing);
    int resolve_taxonomy_entry(const std::string& category, const std::string& subcategory, const std::string& source,
                               bool keep_existing_source, std::string* error);
    int resolve_taxonomy_entry(const ApprovedMapping& mapping, std::string* error);
    bool refresh_example_count(int taxonomy_entry_id, std::string* error);
    bool record_candidate_unlocked(const TaxonomyCandidate& candidate, std::string* error);
    // A statement prepared once per connection; a preparation failure is
    // logged and given as error text.
    SqliteStatementCache::Use cached_statement(const std::string& sql, std::string* error);
    // The rows of one label pair of a batch, inside its transaction; step
    // comes after each row.
    void record_pair_rows(const std::vector<ApprovedMapping>& mappings, const std::vector<std::size_t>& rows,
                          std::vector<int>& dirty, std::vector<std::pair<std::size_t, std::string>>& failed,
                          const std::function<void()>& step);
    // The entry's vector from its bucket sums, and the sums with the hash.
    bool store_taxonomy_embedding(int taxonomy_entry_id, const std::vector<std::int32_t>& sums,
                                  const std::string& hash, std::string* error);
    // An entry that only gained examples, whose lines (appended) follow all
    // earlier ones in its embedded text: its stored sums grow by theirs.
    // applied is false when the stored sums cannot be trusted (nothing was
    // written; the caller refreshes in full).
    bool append_to_taxonomy_embedding(int taxonomy_entry_id, const std::string& appended, bool& applied,
                                      std::string* error);
    struct Withdrawal;
    // Takes back the newest teaching of one move, inside the transaction.
    bool withdraw_one_move(const AppliedMove& move, Withdrawal& withdrawal, std::string* error);
    bool finish_withdrawal(Withdrawal& withdrawal, std::string* error, const std::function<void()>& step);
    // A stored vector: dimension little-endian floats; anything else (no
    // blob, a dimension below 1, a wrong length) reads as an empty vector.
    static std::vector<float> decode_vector_blob(const void* blob, int bytes, std::int64_t dimension);

    // The kept index is current when neither number changed since it was
    // read: PRAGMA data_version moves with other connections' commits,
    // sqlite3_total_changes64 with this connection's own writes.
    bool retrieval_index_current() const;

    sqlite3* db = nullptr;
    SqliteStatementCache statements;
    SqliteOpenFiles::Registration open_registration;
    std::filesystem::path db_path;

    mutable std::mutex retrieval_mutex;
    mutable std::unique_ptr<LearnedExampleIndex> retrieval_index;
    mutable SqliteStatement data_version_statement;
    mutable std::int64_t index_data_version = -1;
    mutable std::int64_t index_total_changes = -1;
};
