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

// The distinct tokens of the query. A scored text counts each of them at
// most once, which is the same as counting each distinct text token that
// the query has; the stamps make that check free of per-text clearing.
class QueryTokens {
public:
    explicit QueryTokens(const std::vector<std::string>& tokens)
    {
        for (const auto& token : tokens) {
            index_.try_emplace(token, index_.size());
            length_mask_ |= length_bit(token.size());
        }
        stamps_.assign(index_.size(), 0);
    }
    bool empty() const { return index_.empty(); }

    // The weight once for every query token found in the text.
    int score(std::string_view text, int weight)
    {
        if (index_.empty() || text.empty()) {
            return 0;
        }
        ++generation_;
        int score = 0;
        TextEmbeddingService::for_each_token(text, buffer_, [&](const std::string& token) {
            if ((length_mask_ & length_bit(token.size())) == 0) {
                return; // no query token is this long: skip the hashing
            }
            const auto it = index_.find(token);
            if (it != index_.end() && stamps_[it->second] != generation_) {
                stamps_[it->second] = generation_;
                score += weight;
            }
        });
        return score;
    }

private:
    static std::uint64_t length_bit(std::size_t length) { return std::uint64_t{1} << (length < 63 ? length : 63); }

    std::unordered_map<std::string, std::size_t> index_;
    std::uint64_t length_mask_ = 0;
    std::vector<std::uint64_t> stamps_;
    std::uint64_t generation_ = 0;
    std::string buffer_;
};

std::vector<std::string> tokenize_for_retrieval(std::string_view text)
{
    return TextEmbeddingService::tokenize(text);
}

int score_retrieval_text(QueryTokens& query_tokens, std::string_view text, int weight)
{
    return query_tokens.score(text, weight);
}

std::string_view column_view(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) {
        return {};
    }
    return std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

} // namespace

std::vector<UserLearningStore::RetrievedCandidate> UserLearningStore::retrieve_taxonomy_candidates(
    const std::string& query, std::size_t limit) const
{
    std::vector<RetrievedCandidate> candidates;
    if (limit == 0 || db == nullptr) {
        return candidates;
    }
    QueryTokens query_tokens(tokenize_for_retrieval(query));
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
        sqlite3_stmt* row = rows.get();
        candidates[it->second].score += score_retrieval_text(query_tokens, column_view(row, 5), kFileNameWeight) +
                                        score_retrieval_text(query_tokens, column_view(row, 6), kDirPathWeight) +
                                        score_retrieval_text(query_tokens, column_view(row, 7), kExtensionWeight) +
                                        score_retrieval_text(query_tokens, column_view(row, 8), kSuggestedNameWeight) +
                                        score_retrieval_text(query_tokens, column_view(row, 9), kContextWeight);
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
