// Ranking the learned entries of the user learning store against a
// description of a file: token overlap with the labels and approved
// examples, the cosine similarity of the stored embedding, and small bonuses
// for confirmed entries with examples (LearnedExampleIndex). The index is
// kept between calls and read again once the database has changed.
#include "store/UserLearningStore.hpp"

#include "store/LearnedExampleIndex.hpp"
#include "store/TextEmbeddingService.hpp"

#include <atomic>

namespace {

// SQLite's log index comes in pages of this size; its first page begins
// with the header, twice.
constexpr int kWalIndexPageSize = 32768;

} // namespace

void UserLearningStore::map_wal_index() const
{
    wal_index_looked_up = true;
    sqlite3_mutex_enter(sqlite3_db_mutex(db));
    sqlite3_file* file = nullptr;
    void volatile* region = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK && file != nullptr &&
        file->pMethods != nullptr && file->pMethods->iVersion >= 2 && file->pMethods->xShmMap != nullptr &&
        file->pMethods->xShmMap(file, 0, kWalIndexPageSize, 0, &region) == SQLITE_OK) {
        wal_index = static_cast<const volatile std::uint32_t*>(region);
    }
    sqlite3_mutex_leave(sqlite3_db_mutex(db));
}

bool UserLearningStore::wal_index_header(std::array<std::uint32_t, 12>& header) const
{
    if (wal_index == nullptr) {
        return false;
    }
    // A commit writes the second copy, then the first; the first is read
    // first, so equal copies are one whole header.
    std::array<std::uint32_t, 12> second{};
    for (std::size_t i = 0; i < header.size(); ++i) {
        header[i] = wal_index[i];
    }
    std::atomic_thread_fence(std::memory_order_acquire);
    for (std::size_t i = 0; i < second.size(); ++i) {
        second[i] = wal_index[header.size() + i];
    }
    // The byte after the change counter says whether the header was ever
    // written.
    const auto* bytes = reinterpret_cast<const unsigned char*>(header.data());
    return header == second && bytes[12] != 0;
}

bool UserLearningStore::retrieval_index_current() const
{
    // Every commit through any connection rewrites the log index header (its
    // frame count and checksums, and its salts when the log starts over), so
    // an unchanged header and no write of this connection's own mean an
    // unchanged store, at the cost of a few loads.
    const std::int64_t changes = sqlite3_total_changes64(db);
    std::array<std::uint32_t, 12> header{};
    const bool have_header = wal_index_header(header);
    if (have_header && index_header_known && retrieval_index != nullptr && header == index_header &&
        changes == index_total_changes) {
        return true;
    }
    if (!data_version_statement.ok()) {
        data_version_statement = SqliteStatement(db, "PRAGMA main.data_version;");
        if (!data_version_statement.ok()) {
            return false;
        }
    }
    std::int64_t version = -1;
    if (data_version_statement.step() == SQLITE_ROW) {
        version = data_version_statement.column_int(0);
    }
    data_version_statement.reset();
    // The log index is mapped once a read has opened the log.
    if (uses_write_ahead_log && !wal_index_looked_up) {
        map_wal_index();
    }
    // All of these are taken before the index is read: a write that lands
    // while it is read makes the next call read it again.
    const bool current = retrieval_index != nullptr && version >= 0 && version == index_data_version &&
                         changes == index_total_changes;
    index_data_version = version;
    index_total_changes = changes;
    index_header_known = have_header;
    index_header = header;
    return current;
}

std::vector<UserLearningStore::RetrievedCandidate> UserLearningStore::retrieve_taxonomy_candidates(
    const std::string& query, std::size_t limit) const
{
    if (limit == 0 || db == nullptr) {
        return {};
    }
    std::lock_guard lock(retrieval_mutex);
    if (!retrieval_index_current()) {
        auto index = std::make_unique<LearnedExampleIndex>();
        if (!index->load(db, TextEmbeddingService::model_id())) {
            retrieval_index.reset();
            return {};
        }
        retrieval_index = std::move(index);
    }
    return retrieval_index->retrieve(query, limit);
}
