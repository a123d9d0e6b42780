// Ranking the learned entries of the user learning store against a
// description of a file: token overlap with the labels and approved
// examples, the cosine similarity of the stored embedding, and small bonuses
// for confirmed entries with examples.
#include "store/UserLearningStore.hpp"

#include "config/Logger.hpp"
#include "store/SqliteStatement.hpp"
#include "store/TextEmbeddingService.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr int kCategoryWeight = 6;
constexpr int kSubcategoryWeight = 5;
constexpr int kFileNameWeight = 4;
constexpr int kSuggestedNameWeight = 3;
constexpr int kContextWeight = 3;
constexpr int kDirPathWeight = 2;
constexpr int kExtensionWeight = 2;
constexpr double kSimilarityThreshold = 0.05;
constexpr int kConfirmedBonus = 2;
constexpr int kMaximumExampleBonus = 3;

using TokenSet = std::unordered_set<std::string>;

std::vector<std::string> tokenize_for_retrieval(std::string_view text)
{
    return TextEmbeddingService::tokenize(text);
}

// The weight once for every distinct token of the text that the query has.
int score_retrieval_text(const TokenSet& query_tokens, const std::string& text, int weight)
{
    if (query_tokens.empty() || text.empty()) {
        return 0;
    }
    std::vector<std::string> tokens = tokenize_for_retrieval(text);
    // Texts are short; sorting is cheaper than a set per text.
    std::sort(tokens.begin(), tokens.end());
    tokens.erase(std::unique(tokens.begin(), tokens.end()), tokens.end());
    int score = 0;
    for (const auto& token : tokens) {
        if (query_tokens.count(token) != 0) {
            score += weight;
        }
    }
    return score;
}

} // namespace

std::vector<UserLearningStore::RetrievedCandidate> UserLearningStore::retrieve_taxonomy_candidates(
    const std::string& query, std::size_t limit) const
{
    std::vector<RetrievedCandidate> candidates;
    if (limit == 0 || db == nullptr) {
        return candidates;
    }
    const std::vector<std::string> query_list = tokenize_for_retrieval(query);
    const TokenSet query_tokens(query_list.begin(), query_list.end());
    if (query_tokens.empty()) {
        return candidates;
    }
    const std::vector<float> query_vector = TextEmbeddingService::embed(query);

    SqliteStatement rows(db,
                         "SELECT e.id, e.category, e.subcategory, e.example_count, e.source, "
                         "x.file_name, x.dir_path, x.extension, x.suggested_name, x.context_text, "
                         "t.dimension, t.vector FROM learned_taxonomy_entries e "
                         "LEFT JOIN approved_category_examples x ON x.taxonomy_entry_id = e.id "
                         "LEFT JOIN taxonomy_embeddings t ON t.taxonomy_entry_id = e.id AND t.embedding_model = ?1 "
                         "ORDER BY e.id, x.id;");
    if (!rows.ok()) {
        if (auto logger = Logger::get_logger("db_logger")) {
            logger->error("Failed to prepare user learning statement: {}", sqlite3_errmsg(db));
        }
        return candidates;
    }
    rows.bind_text(1, TextEmbeddingService::model_id());

    std::unordered_map<int, std::size_t> position_by_id;
    while (rows.step() == SQLITE_ROW) {
        const int id = static_cast<int>(rows.column_int(0));
        auto [it, inserted] = position_by_id.try_emplace(id, candidates.size());
        if (inserted) {
            RetrievedCandidate candidate;
            candidate.id = id;
            candidate.category = rows.column_text(1);
            candidate.subcategory = rows.column_text(2);
            candidate.example_count = static_cast<int>(rows.column_int(3));
            candidate.source = rows.column_text(4);
            candidate.score = score_retrieval_text(query_tokens, candidate.category, kCategoryWeight) +
                              score_retrieval_text(query_tokens, candidate.subcategory, kSubcategoryWeight);
            const std::vector<float> stored =
                decode_vector_blob(sqlite3_column_blob(rows.get(), 11), sqlite3_column_bytes(rows.get(), 11),
                                   rows.column_is_null(10) ? 0 : rows.column_int(10));
            const double similarity = TextEmbeddingService::cosine_similarity(query_vector, stored);
            if (similarity >= kSimilarityThreshold) {
                candidate.similarity = similarity;
                candidate.semantic_match = true;
                candidate.score += static_cast<int>(std::lround(similarity * 100.0));
            }
            candidates.push_back(std::move(candidate));
        }
        RetrievedCandidate& candidate = candidates[it->second];
        candidate.score += score_retrieval_text(query_tokens, rows.column_text(5), kFileNameWeight) +
                           score_retrieval_text(query_tokens, rows.column_text(6), kDirPathWeight) +
                           score_retrieval_text(query_tokens, rows.column_text(7), kExtensionWeight) +
                           score_retrieval_text(query_tokens, rows.column_text(8), kSuggestedNameWeight) +
                           score_retrieval_text(query_tokens, rows.column_text(9), kContextWeight);
    }

    std::erase_if(candidates, [](const RetrievedCandidate& c) { return c.score < 1 || c.category.empty(); });
    for (auto& candidate : candidates) {
        if (candidate.source == kReviewConfirmedSource) {
            candidate.score += kConfirmedBonus;
        }
        candidate.score += std::min(candidate.example_count, kMaximumExampleBonus);
    }
    std::sort(candidates.begin(), candidates.end(), [](const RetrievedCandidate& a, const RetrievedCandidate& b) {
        if (a.score != b.score) return a.score > b.score;
        if (a.semantic_match != b.semantic_match) return a.semantic_match;
        if (a.similarity != b.similarity) return a.similarity > b.similarity;
        if (a.example_count != b.example_count) return a.example_count > b.example_count;
        if (a.category != b.category) return a.category < b.category;
        return a.subcategory < b.subcategory;
    });
    if (candidates.size() > limit) {
        candidates.resize(limit);
    }
    return candidates;
}
