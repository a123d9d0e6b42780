#pragma once

#include "storage/StorageEntryIdentity.hpp"
#include "store/SqliteStatement.hpp"
#include "store/SqliteOpenFiles.hpp"

#include <sqlite3.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The permanent record of every change applied from a review: one row per
// renamed and/or moved entry in "review_history.sqlite" (write-ahead log),
// with what a later undo needs. Own file, own connection, no busy timeout.
// Never throws: failures come back as empty results or false.
class ReviewHistoryStore {
public:
    enum class Operation { Rename = 0, Categorize = 1, RenameAndCategorize = 2 };

    struct Entry {
        std::int64_t id = 0;
        std::string created_at_utc;
        std::string provider_id;
        Operation operation = Operation::Categorize;
        std::string source_path;
        std::string destination_path;
        std::string original_file_name;
        std::string final_file_name;
        std::string category;
        std::string subcategory;
        std::string file_description;
        std::uint64_t size_bytes = 0;
        std::int64_t mtime = 0;
        std::string stable_identity;
        std::string revision_token;
        std::vector<std::string> created_directories;
        bool undone = false;
        std::string undone_at_utc;
        // What the move worked on (unknown for rows recorded before it was).
        StorageMoveIdentity identity{};
    };

    static constexpr const char* kDatabaseFileName = "review_history.sqlite";

    // An empty directory leaves the store closed.
    explicit ReviewHistoryStore(std::string directory);
    ~ReviewHistoryStore();
    ReviewHistoryStore(const ReviewHistoryStore&) = delete;
    ReviewHistoryStore& operator=(const ReviewHistoryStore&) = delete;

    bool is_open() const { return db_ != nullptr; }
    // Why the store could not be opened (SQLite's words); empty while open.
    const std::string& unavailable_reason() const { return unavailable_reason_; }
    const std::string& database_path() const { return db_path_; }

    // The entry's id, created_at_utc, undone and undone_at_utc are ignored.
    std::optional<std::int64_t> record_entry(const Entry& entry, std::string* error = nullptr);
    // Newest first; a limit of 0 means all rows.
    std::vector<Entry> entries(std::size_t limit) const;
    // Rows whose names, labels, description or paths contain the trimmed
    // query (ASCII letters in any case; % and _ act as wildcards).
    std::vector<Entry> search_entries(const std::string& query, std::size_t limit) const;
    // One page of search_entries: the newest limit rows (limit 0: all) with
    // an id below before_id (0: from the newest), so that a long history is
    // read a page at a time. When cancelled turns true the query stops and
    // the page comes back empty.
    std::vector<Entry> search_page(const std::string& query, std::int64_t before_id, std::size_t limit,
                                   const std::atomic<bool>* cancelled = nullptr) const;
    const std::string& directory() const { return directory_; }
    std::optional<Entry> entry_by_id(std::int64_t id) const;
    // False without a change when no row has the id (error left untouched).
    bool mark_undone(std::int64_t id, std::string* error = nullptr);
    // For each (source, destination) move taken back, the newest row of that
    // move that is not undone yet is marked undone; all in one transaction.
    // Returns how many rows were marked; moves without a row are passed over.
    std::size_t mark_moves_undone(const std::vector<std::pair<std::string, std::string>>& moves,
                                  std::string* error = nullptr);

    static std::string operation_to_string(Operation operation);
    static Operation operation_from_string(const std::string& text);

private:
    friend class ReviewHistoryWriteBatch;

    bool initialize_schema();
    void close();

    sqlite3* db_ = nullptr;
    std::string unavailable_reason_;
    // Prepared once: a long apply records one row per move.
    SqliteStatement insert_statement_;
    std::string directory_;
    std::string db_path_;
    SqliteOpenFiles::Registration registration_;
};
