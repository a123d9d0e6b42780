// Ranking the learned entries of the user learning store against a
// description of a file: token overlap with the labels and approved
// examples, the cosine similarity of the stored embedding, and small bonuses
// for confirmed entries with examples (LearnedExampleIndex). The index is
// kept between calls and read again once the database has changed.
#include "store/UserLearningStore.hpp"

#include "store/LearnedExampleIndex.hpp"
#include "store/TextEmbeddingService.hpp"

bool UserLearningStore::retrieval_index_current() const
{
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
    const std::int64_t changes = sqlite3_total_changes64(db);
    // Both are taken before the index is read: a write that lands while it
    // is read makes the next call read it again.
    const bool current = retrieval_index != nullptr && version >= 0 && version == index_data_version &&
                         changes == index_total_changes;
    index_data_version = version;
    index_total_changes = changes;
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
