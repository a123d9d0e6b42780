/*
 * Builds an in-memory index of learned category entries and ranks them against a query by shared
 * tokens and by vector similarity. load() reads the joined rows in id order and feeds each entry's
 * texts to add_text() and its stored vector to add_vector(); retrieve() then works on memory
 * alone. The position of an entry in entries_ ties the parts together: postings and vector slots
 * refer to it, so the containers are valid only as a set. A failed load() leaves the index empty,
 * and retrieve() then returns nothing.
 */
#include "store/LearnedExampleIndex.hpp"

#include "config/Logger.hpp"
#include "store/SqliteStatement.hpp"
#include "store/TextEmbeddingService.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {

// Points an entry gets for a query token found in the named text. They add up across texts: a
// token in both the category and a file name scores 6 + 4 = 10. Similarity is added on a scale up
// to about 100, so a close vector match outweighs several token hits.
constexpr int kCategoryWeight = 6;
constexpr int kSubcategoryWeight = 5;
constexpr int kFileNameWeight = 4;
constexpr int kSuggestedNameWeight = 3;
constexpr int kContextWeight = 3;
constexpr int kDirPathWeight = 2;
constexpr int kExtensionWeight = 2;
// Cosine below which a vector match counts as none. At exactly 0.05 it contributes 5 points, just
// under one category hit.
constexpr double kSimilarityThreshold = 0.05;
constexpr int kConfirmedBonus = 2;
constexpr int kMaximumExampleBonus = 3;

constexpr std::size_t kDimension = TextEmbeddingService::kDimension;

// Views SQLite's own buffer without copying, so the result must be used before the statement is
// stepped again. The text is fetched before its byte count, which makes the count refer to the
// UTF-8 form. NULL gives an empty view.
std::string_view column_view(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) {
        return {};
    }
    return std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

// A candidate being ranked: the fields the order looks at, and its entry.
struct Ranked {
    int score = 0;
    bool semantic_match = false;
    double similarity = 0.0;
    int example_count = 0;
    std::uint32_t entry = 0;
};

} // namespace

void LearnedExampleIndex::clear()
{
    entries_.clear();
    token_ids_.clear();
    postings_.clear();
    vector_groups_.clear();
    vector_sums_.clear();
    slot_entries_.clear();
    labels_unique_ = true;
}

// Calls for one entry must come one after another, since merging looks just at the last posting of
// a token's list. Interleaved entries would leave several postings for the same entry; scores
// would still add up, but the lists would grow.
void LearnedExampleIndex::add_text(std::uint32_t entry, std::string_view text, int weight)
{
    // A text adds its weight once for every distinct query token it holds,
    // so each of its distinct tokens carries the weight once.
    text_tokens_.clear();
    TextEmbeddingService::for_each_token(text, token_buffer_, [this](const std::string& token) {
        // Ids are handed out densely from 0, so an id is also the token's index in postings_; that
        // list must grow with every new id.
        const auto [it, inserted] = token_ids_.try_emplace(token, static_cast<std::uint32_t>(token_ids_.size()));
        if (inserted) {
            postings_.emplace_back();
        }
        text_tokens_.push_back(it->second);
    });
    std::sort(text_tokens_.begin(), text_tokens_.end());
    text_tokens_.erase(std::unique(text_tokens_.begin(), text_tokens_.end()), text_tokens_.end());
    for (const std::uint32_t token : text_tokens_) {
        auto& list = postings_[token];
        // The same token in another text of this entry raises the existing weight: category, then
        // file name, gives a single posting of 10.
        if (!list.empty() && list.back().entry == entry) {
            list.back().weight += weight;
        } else {
            list.push_back({entry, weight});
        }
    }
}

// Vectors are stored in groups of kLanes, interleaved by component, so retrieve() can advance a
// whole group with one pass over the query. With eight lanes, slot 10 lies in group 1, lane 2, and
// its component i at offset i * 8 + 2. The vector must hold at least kDimension values; load()
// checks this.
void LearnedExampleIndex::add_vector(std::uint32_t entry, const std::vector<float>& vector)
{
    const std::size_t slot = slot_entries_.size();
    if (slot % kLanes == 0) {
        vector_groups_.resize(vector_groups_.size() + kDimension * kLanes, 0.0f);
    }
    float* group = vector_groups_.data() + (slot / kLanes) * kDimension * kLanes;
    double sum = 0.0;
    for (std::size_t i = 0; i < kDimension; ++i) {
        group[i * kLanes + slot % kLanes] = vector[i];
        const double y = vector[i];
        sum += y * y;
    }
    slot_entries_.push_back(entry);
    // The squared length is kept, so a query need not read the vector's zero-product components to
    // find it.
    vector_sums_.push_back(sum);
}

bool LearnedExampleIndex::load(sqlite3* db, std::string_view embedding_model)
{
    // Cleared before the query is prepared, so a failure leaves no entries from an earlier load
    // behind.
    clear();
    // The left joins keep entries that have no example or no vector. The model is tested in the
    // join condition because a WHERE test would drop entries without a vector of that model.
    // Ordering by entry id first is essential: the loop recognises a new entry by its id differing
    // from the last one.
    SqliteStatement rows(db,
                         "SELECT e.id, e.category, e.subcategory, e.example_count, e.source, "
                         "x.file_name, x.dir_path, x.extension, x.suggested_name, x.context_text, "
                         "t.dimension, t.vector, x.file_type FROM learned_taxonomy_entries e "
                         "LEFT JOIN approved_category_examples x ON x.taxonomy_entry_id = e.id "
                         "LEFT JOIN taxonomy_embeddings t ON t.taxonomy_entry_id = e.id AND t.embedding_model = ?1 "
                         "ORDER BY e.id, x.id;");
    if (!rows.ok()) {
        if (auto logger = Logger::get_logger("db_logger")) {
            logger->error("Failed to prepare user learning statement: {}", sqlite3_errmsg(db));
        }
        return false;
    }
    rows.bind_text(1, embedding_model);

    std::unordered_set<std::string> label_keys;
    int result = SQLITE_ROW;
    while ((result = rows.step()) == SQLITE_ROW) {
        sqlite3_stmt* row = rows.get();
        const int id = static_cast<int>(rows.column_int(0));
        // An entry with three examples arrives as three rows. Its labels and vector are taken from
        // the first; adding them per row would triple the label weights.
        if (entries_.empty() || entries_.back().id != id) {
            const auto position = static_cast<std::uint32_t>(entries_.size());
            Entry& entry = entries_.emplace_back();
            entry.id = id;
            entry.category = rows.column_text(1);
            entry.subcategory = rows.column_text(2);
            entry.example_count = static_cast<int>(rows.column_int(3));
            entry.source = rows.column_text(4);
            // The length prefix keeps different splits apart: "ab" + "c" gives "2:abc", while "a"
            // + "bc" gives "1:abc".
            const std::string key =
                std::to_string(entry.category.size()) + ":" + entry.category + entry.subcategory;
            if (!label_keys.insert(key).second) {
                labels_unique_ = false;
            }
            add_text(position, entries_.back().category, kCategoryWeight);
            add_text(position, entries_.back().subcategory, kSubcategoryWeight);
            const std::vector<float> stored = UserLearningStore::decode_vector_blob(
                sqlite3_column_blob(row, 11), sqlite3_column_bytes(row, 11),
                rows.column_is_null(10) ? 0 : rows.column_int(10));
            // An entry whose vector is absent or of another size gets no slot. Its similarity
            // stays 0, and it can still be found by its texts.
            if (stored.size() == kDimension) {
                add_vector(position, stored);
            }
        }
        const auto position = static_cast<std::uint32_t>(entries_.size() - 1);
        if (!rows.column_is_null(5)) {
            entries_[position].families |= UserLearningStore::example_family_bit(
                column_view(row, 5), column_view(row, 12) == "D" ? FileType::Directory : FileType::File);
        }
        // These run for each example row, so a token in the file names of two examples counts 4 +
        // 4 = 8. For an entry without examples the columns are NULL and the views empty.
        add_text(position, column_view(row, 5), kFileNameWeight);
        add_text(position, column_view(row, 6), kDirPathWeight);
        add_text(position, column_view(row, 7), kExtensionWeight);
        add_text(position, column_view(row, 8), kSuggestedNameWeight);
        add_text(position, column_view(row, 9), kContextWeight);
    }
    token_buffer_.clear();
    token_buffer_.shrink_to_fit();
    text_tokens_.clear();
    text_tokens_.shrink_to_fit();
    // The loop also ends on an error. A partly filled index would rank on incomplete data, so it
    // is discarded.
    if (result != SQLITE_DONE) {
        if (auto logger = Logger::get_logger("db_logger")) {
            logger->error("Failed to read learned examples: {}", sqlite3_errmsg(db));
        }
        clear();
        return false;
    }
    return true;
}

std::vector<LearnedExampleIndex::Candidate> LearnedExampleIndex::retrieve(std::string_view query,
                                                                          std::size_t limit) const
{
    std::vector<Candidate> candidates;
    // With nothing learned (every new profile) the query is not worth
    // tokenising and embedding.
    if (limit == 0 || entries_.empty()) {
        return candidates;
    }
    // One pass over the query gives both what the texts are scored on (the
    // distinct tokens any entry holds) and the query's vector (every token
    // counted, as TextEmbeddingService::embed counts them).
    std::vector<std::uint32_t> known_tokens;
    std::vector<std::int32_t> bucket_sums(kDimension, 0);
    bool any_token = false;
    std::string buffer;
    TextEmbeddingService::for_each_token(query, buffer, [&](const std::string& token) {
        any_token = true;
        TextEmbeddingService::add_token_sign(token, bucket_sums.data());
        if (const auto found = token_ids_.find(token); found != token_ids_.end()) {
            known_tokens.push_back(found->second);
        }
    });
    // Without a token there is neither a text score nor a query vector to rank by.
    if (!any_token) {
        return candidates;
    }
    std::sort(known_tokens.begin(), known_tokens.end());
    known_tokens.erase(std::unique(known_tokens.begin(), known_tokens.end()), known_tokens.end());

    std::vector<int> scores(entries_.size(), 0);
    for (const std::uint32_t token : known_tokens) {
        for (const Posting& posting : postings_[token]) {
            scores[posting.entry] += posting.weight;
        }
    }

    // The cosine of each stored vector with the query's, added up exactly as
    // TextEmbeddingService::cosine_similarity does: component by component.
    // A query has a few tokens, so most of its components are zero; their
    // products (zeros) leave every sum as it is and are skipped, and the
    // others are added in component order.
    std::vector<double> similarities(entries_.size(), 0.0);
    // Only the query's non-zero components take part.
    const std::vector<float> query_vector = TextEmbeddingService::normalize_sums(bucket_sums);
    double query_sum = 0.0;
    double query_components[kDimension];
    std::uint32_t nonzero[kDimension];
    std::size_t nonzero_count = 0;
    // Packs the non-zero components to the front, with their original indices alongside, so the
    // inner loop below runs nonzero_count times per group instead of kDimension times.
    for (std::size_t i = 0; i < kDimension; ++i) {
        if (bucket_sums[i] != 0) {
            const double x = query_vector[i];
            query_components[nonzero_count] = x;
            nonzero[nonzero_count++] = static_cast<std::uint32_t>(i);
            query_sum += x * x;
        }
    }
    // If every sum is zero the length is zero too, and the division below would be undefined;
    // ranking then rests on the token scores.
    if (query_sum > 0.0) {
        const double query_length = std::sqrt(query_sum);
        const std::size_t slots = slot_entries_.size();
        for (std::size_t first = 0; first < slots; first += kLanes) {
            const float* group = vector_groups_.data() + (first / kLanes) * kDimension * kLanes;
            // Eight sums in registers: each one still adds its products in
            // component order.
            double d0 = 0.0, d1 = 0.0, d2 = 0.0, d3 = 0.0, d4 = 0.0, d5 = 0.0, d6 = 0.0, d7 = 0.0;
            for (std::size_t n = 0; n < nonzero_count; ++n) {
                const double x = query_components[n];
                const float* c = group + nonzero[n] * kLanes;
                d0 += x * static_cast<double>(c[0]);
                d1 += x * static_cast<double>(c[1]);
                d2 += x * static_cast<double>(c[2]);
                d3 += x * static_cast<double>(c[3]);
                d4 += x * static_cast<double>(c[4]);
                d5 += x * static_cast<double>(c[5]);
                d6 += x * static_cast<double>(c[6]);
                d7 += x * static_cast<double>(c[7]);
            }
            // The sums are written out by hand for eight lanes. A larger kLanes would leave the
            // extra lanes at zero here, so both must change together.
            const double dots[kLanes] = {d0, d1, d2, d3, d4, d5, d6, d7};
            // The last group may be partly filled: with 10 slots, the second group has two real
            // lanes, and the rest is zero padding without an entry.
            for (std::size_t lane = 0; lane < kLanes && first + lane < slots; ++lane) {
                const double sum = vector_sums_[first + lane];
                if (sum > 0.0) {
                    similarities[slot_entries_[first + lane]] = dots[lane] / (query_length * std::sqrt(sum));
                }
            }
        }
    }

    std::vector<Ranked> ranked;
    for (std::uint32_t position = 0; position < entries_.size(); ++position) {
        const Entry& entry = entries_[position];
        Ranked candidate;
        candidate.entry = position;
        candidate.score = scores[position];
        const double similarity = similarities[position];
        // A similarity of 0.42 adds 42 points. A weaker one is reported as 0, even when the entry
        // ranks by its tokens.
        if (similarity >= kSimilarityThreshold) {
            candidate.similarity = similarity;
            candidate.semantic_match = true;
            candidate.score += static_cast<int>(std::lround(similarity * 100.0));
        }
        // Tested before the bonuses, so a confirmed or often used entry that does not match the
        // query cannot enter on its bonus points.
        if (candidate.score < 1 || entry.category.empty()) {
            continue;
        }
        if (entry.source == UserLearningStore::kReviewConfirmedSource) {
            candidate.score += kConfirmedBonus;
        }
        // Capped, so an entry with 50 examples gains 3 points, the same as one with three.
        candidate.score += std::min(entry.example_count, kMaximumExampleBonus);
        candidate.example_count = entry.example_count;
        ranked.push_back(candidate);
    }

    const auto better = [this](const Ranked& a, const Ranked& b) {
        if (a.score != b.score) return a.score > b.score;
        if (a.semantic_match != b.semantic_match) return a.semantic_match;
        if (a.similarity != b.similarity) return a.similarity > b.similarity;
        if (a.example_count != b.example_count) return a.example_count > b.example_count;
        const Entry& first = entries_[a.entry];
        const Entry& second = entries_[b.entry];
        if (first.category != second.category) return first.category < second.category;
        return first.subcategory < second.subcategory;
    };
    // Also covers a limit larger than the number of matches, which would otherwise put the partial
    // sort's middle past the end.
    const std::size_t kept = std::min(limit, ranked.size());
    if (labels_unique_) {
        // No two candidates are equal under the order, so the best few come
        // out exactly as a full sort would put them.
        std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(kept), ranked.end(),
                          better);
    } else {
        // Equal candidates: only the same sort over the same sequence gives
        // the same order among them.
        std::sort(ranked.begin(), ranked.end(), better);
    }

    candidates.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i) {
        const Ranked& r = ranked[i];
        const Entry& entry = entries_[r.entry];
        Candidate candidate;
        candidate.id = entry.id;
        candidate.category = entry.category;
        candidate.subcategory = entry.subcategory;
        candidate.example_count = entry.example_count;
        candidate.source = entry.source;
        candidate.score = r.score;
        candidate.similarity = r.similarity;
        candidate.semantic_match = r.semantic_match;
        candidate.example_families = entry.families;
        candidates.push_back(std::move(candidate));
    }
    return candidates;
}
