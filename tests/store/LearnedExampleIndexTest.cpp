// The kept retrieval index against the ranking read straight from the rows:
// a long-lived store, a freshly opened one and a plain reading of the tables
// must agree on every candidate, score, similarity and position, while the
// data changes through the store itself and through another connection.

#include "IsolatedTest.hpp"
#include "StoreTestHelpers.hpp"

#include "config/Utils.hpp"
#include "store/TextEmbeddingService.hpp"
#include "store/UserLearningStore.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <random>
#include <set>

using namespace tessary::test;
using Candidate = UserLearningStore::RetrievedCandidate;

namespace {

// The ranking as its rules state it, computed from the rows each time with
// nothing kept: the reference the kept index must match.
std::vector<Candidate> reference_ranking(sqlite3* db, const std::string& query, std::size_t limit)
{
    // Repeated query words collapse here, so asking for a word twice weighs no more than asking
    // once.
    std::set<std::string> query_tokens;
    for (const auto& token : TextEmbeddingService::tokenize(query)) query_tokens.insert(token);
    if (query_tokens.empty() || limit == 0) return {};
    // Counts the distinct query tokens found in one text and multiplies by that field's weight: a
    // category sharing two different tokens with the query gives 6 * 2 = 12, however often each
    // occurs in it. Null columns, which the left joins produce for an entry without examples,
    // score 0.
    const auto text_score = [&](const unsigned char* text, int weight) {
        if (text == nullptr) return 0;
        std::set<std::string> seen;
        for (const auto& token : TextEmbeddingService::tokenize(reinterpret_cast<const char*>(text))) {
            if (query_tokens.contains(token)) seen.insert(token);
        }
        return weight * static_cast<int>(seen.size());
    };
    const std::vector<float> query_vector = TextEmbeddingService::embed(query);

    sqlite3_stmt* rows = nullptr;
    // Left joins keep an entry that has no example or no vector as a row with nulls, so it can
    // still rank by its labels. Ordering by e.id puts all rows of one entry next to each other,
    // which the grouping below depends on.
    sqlite3_prepare_v2(db,
                       "SELECT e.id, e.category, e.subcategory, e.example_count, e.source, x.file_name, x.dir_path, "
                       "x.extension, x.suggested_name, x.context_text, t.dimension, t.vector "
                       "FROM learned_taxonomy_entries e "
                       "LEFT JOIN approved_category_examples x ON x.taxonomy_entry_id = e.id "
                       "LEFT JOIN taxonomy_embeddings t ON t.taxonomy_entry_id = e.id "
                       "AND t.embedding_model = 'local-hash-v1' ORDER BY e.id, x.id;",
                       -1, &rows, nullptr);
    std::vector<Candidate> candidates;
    while (sqlite3_step(rows) == SQLITE_ROW) {
        const int id = sqlite3_column_int(rows, 0);
        // A changed id starts a new candidate; further rows with the same id are more examples of
        // the last one.
        if (candidates.empty() || candidates.back().id != id) {
            Candidate c;
            c.id = id;
            c.category = reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
            c.subcategory = reinterpret_cast<const char*>(sqlite3_column_text(rows, 2));
            c.example_count = sqlite3_column_int(rows, 3);
            c.source = reinterpret_cast<const char*>(sqlite3_column_text(rows, 4));
            // Labels are scored once per entry, here. Scoring them for each joined row would
            // multiply them by the number of examples.
            c.score = text_score(sqlite3_column_text(rows, 1), 6) + text_score(sqlite3_column_text(rows, 2), 5);
            std::vector<float> stored;
            const int dimension = sqlite3_column_int(rows, 10);
            const int bytes = sqlite3_column_bytes(rows, 11);
            // A vector counts only when its blob holds exactly four bytes per stated dimension;
            // otherwise the comparison gets an empty vector. A missing embedding lands there too,
            // since SQLite reads a null dimension as 0. The bytes are copied because a blob
            // pointer need not be aligned for float.
            if (dimension >= 1 && bytes == dimension * 4) {
                stored.resize(static_cast<std::size_t>(dimension));
                std::memcpy(stored.data(), sqlite3_column_blob(rows, 11), static_cast<std::size_t>(bytes));
            }
            const double similarity = TextEmbeddingService::cosine_similarity(query_vector, stored);
            // Below the threshold the similarity is dropped altogether, and the candidate keeps
            // its defaults. Above it, 0.237 adds lround(23.7) = 24 points.
            if (similarity >= 0.05) {
                c.similarity = similarity;
                c.semantic_match = true;
                c.score += static_cast<int>(std::lround(similarity * 100.0));
            }
            candidates.push_back(c);
        }
        // Runs for every row, the first included, so examples add up. Tokens are distinct only
        // within one field of one row: a query word in the file names of two examples adds 4
        // twice.
        candidates.back().score += text_score(sqlite3_column_text(rows, 5), 4) +
                                   text_score(sqlite3_column_text(rows, 6), 2) +
                                   text_score(sqlite3_column_text(rows, 7), 2) +
                                   text_score(sqlite3_column_text(rows, 8), 3) +
                                   text_score(sqlite3_column_text(rows, 9), 3);
    }
    sqlite3_finalize(rows);
    // The filter comes before the bonuses. Otherwise a confirmed entry with three examples and
    // nothing in common with the query would reach 2 + 3 = 5 and be listed.
    std::erase_if(candidates, [](const Candidate& c) { return c.score < 1 || c.category.empty(); });
    for (auto& c : candidates) {
        if (c.source == "review_confirmed") c.score += 2;
        // The count bonus stops at 3, so ten examples add no more than three do; beyond that the
        // count matters only as a tie-break below.
        c.score += std::min(c.example_count, 3);
    }
    // std::sort promises no order among equal elements and the lists are compared position by
    // position, so ties in score run through further keys down to the two names.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.score != b.score) return a.score > b.score;
        if (a.semantic_match != b.semantic_match) return a.semantic_match;
        if (a.similarity != b.similarity) return a.similarity > b.similarity;
        if (a.example_count != b.example_count) return a.example_count > b.example_count;
        if (a.category != b.category) return a.category < b.category;
        return a.subcategory < b.subcategory;
    });
    // Cutting after the sort keeps the best candidates.
    if (candidates.size() > limit) candidates.resize(limit);
    return candidates;
}

// Used for failure messages only. std::to_string prints six decimals, so two lists can read alike
// here although same() found a smaller difference in similarity.
std::string describe(const std::vector<Candidate>& list)
{
    std::string text;
    for (const auto& c : list) {
        text += std::to_string(c.id) + " " + c.category + "/" + c.subcategory + " score=" + std::to_string(c.score) +
                " sim=" + std::to_string(c.similarity) + (c.semantic_match ? " semantic" : "") +
                " examples=" + std::to_string(c.example_count) + " " + c.source + "\n";
    }
    return text;
}

// Exact equality, similarities bit for bit.
bool same(const std::vector<Candidate>& a, const std::vector<Candidate>& b)
{
    // The size check must come first: this form of std::equal reads as many elements from b as a
    // has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.id == y.id && x.category == y.category && x.subcategory == y.subcategory &&
                      x.example_count == y.example_count && x.source == y.source && x.score == y.score &&
                      x.similarity == y.similarity && x.semantic_match == y.semantic_match;
           });
}

// A small vocabulary makes queries and stored texts overlap often. Near forms such as "tax" and
// "taxes", non-ASCII words, digits and a single letter bring the tokenizer's edge cases into the
// ranking.
const std::vector<std::string> kWords = {
    "invoice", "invoices", "tax",    "taxes",   "report",  "march",  "photo",   "photos", "holiday", "beach",
    "contract", "lease",   "bank",   "statement", "music", "album",  "song",    "lyrics", "recipe",  "cake",
    "2023",    "2024",     "q1",     "scan",    "receipt", "travel", "ticket",  "paris",  "work",    "notes",
    "ünïcode", "straße",   "pdf",    "docx",    "jpg",     "budget", "family",  "school", "homework", "x"};

class LearnedExampleIndexTest : public IsolatedTest {
protected:
    // The fixed seed repeats the same generator sequence in each run, so a failure can be
    // reproduced. All helpers draw from this one generator, so an added or removed draw changes
    // all data after it.
    std::mt19937 random_{20261226};

    // Words may repeat, and a low bound of 0 can give an empty text.
    std::string words(int low, int high, const char* separator)
    {
        std::uniform_int_distribution<int> count(low, high);
        std::uniform_int_distribution<std::size_t> pick(0, kWords.size() - 1);
        std::string text;
        for (int n = count(random_); n > 0; --n) {
            if (!text.empty()) text += separator;
            text += kWords[pick(random_)];
        }
        return text;
    }
    std::string label(const char* prefix, int count)
    {
        return prefix + std::to_string(std::uniform_int_distribution<int>(1, count)(random_));
    }
    // The serial decides which optional fields are filled: 30 gets a suggested name, a context and
    // the whitelist source, while 7 gets neither text and is review_confirmed. The rest is random,
    // and a category without an extra word ends in a blank.
    UserLearningStore::ApprovedMapping random_mapping(int serial)
    {
        UserLearningStore::ApprovedMapping m;
        m.file_name = words(1, 3, "_") + "_" + std::to_string(serial) + "." + words(1, 1, "");
        m.dir_path = "/home/u/" + words(1, 3, "/");
        m.category = label("Cat ", 12) + " " + words(0, 1, " ");
        m.subcategory = label("Sub ", 6);
        m.suggested_name = serial % 3 == 0 ? words(1, 3, "-") : "";
        m.context_text = serial % 2 == 0 ? words(2, 8, " ") : "";
        m.source = serial % 5 == 0 ? "whitelist:Test" : "review_confirmed";
        return m;
    }

    // Every query against the long-lived store, a fresh one and the rows.
    void expect_agreement(UserLearningStore& kept, sqlite3* raw, int queries)
    {
        const std::string config = Utils::path_to_utf8(env().config_dir());
        // Opened anew on each call, this store has only the tables to build its index from. A
        // failed ASSERT leaves just this helper, so the calling test goes on to its next step.
        UserLearningStore fresh(config);
        ASSERT_TRUE(fresh.is_open());
        for (int q = 0; q < queries; ++q) {
            const std::string query = words(1, 5, q % 2 == 0 ? " " : "_");
            // Every fourth query asks for up to 100 candidates and compares a long stretch of the
            // order; the others check the cut at 5.
            const std::size_t limit = q % 4 == 0 ? 100 : 5;
            const auto expected = reference_ranking(raw, query, limit);
            const auto from_kept = kept.retrieve_taxonomy_candidates(query, limit);
            const auto from_fresh = fresh.retrieve_taxonomy_candidates(query, limit);
            ASSERT_TRUE(same(from_kept, expected)) << "query '" << query << "'\nkept:\n"
                                                   << describe(from_kept) << "rows:\n" << describe(expected);
            ASSERT_TRUE(same(from_fresh, expected)) << "query '" << query << "'\nfresh:\n"
                                                    << describe(from_fresh) << "rows:\n" << describe(expected);
        }
    }
};

} // namespace

TEST_F(LearnedExampleIndexTest, KeptIndexRanksExactlyAsTheRowsAcrossChanges)
{
    // This store stays open for the whole test, so its index has to follow its own writes first
    // and those of the other connection later.
    UserLearningStore store(Utils::path_to_utf8(env().config_dir()));
    ASSERT_TRUE(store.is_open());
    RawConnection raw(Utils::path_to_utf8(store.database_path()));

    // A few hundred examples, some moved between entries by later mappings
    // of the same file, and whitelist entries without examples.
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(store.record_approved_mapping(random_mapping(i)));
        // Agreement is checked after 100, 200 and 300 mappings, so the later batches are written
        // when an index has already been read.
        if (i % 100 == 99) {
            expect_agreement(store, raw.get(), 40); // the index is kept between these
        }
    }
    ASSERT_TRUE(store.import_taxonomy_candidates(
        {{"Taxes", "", "whitelist:Test"}, {"Music", "Album", "whitelist:Test"}, {"Beach", "Photo", "whitelist:x"}}));
    UserLearningStore::ApprovedMapping moved = random_mapping(7);
    moved.category = "Travel";
    moved.subcategory = "Tickets";
    ASSERT_TRUE(store.record_approved_mapping(moved));
    expect_agreement(store, raw.get(), 80);

    // Writes through another connection: new example rows, a changed count,
    // a vector replaced by one of another dimension, a removed entry.
    ASSERT_TRUE(raw.exec("INSERT INTO approved_category_examples (taxonomy_entry_id, file_name, file_type, dir_path, "
                         "extension, suggested_name, context_text) SELECT id, 'beach_march_' || id || '.jpg', 'F', "
                         "'/x/holiday', '.jpg', '', 'paris photos' FROM learned_taxonomy_entries WHERE id % 3 = 0;"));
    // Raising a count from 1 to 8 lifts its bonus from 1 to 3; for counts already at 3 or more
    // only the tie-break changes.
    ASSERT_TRUE(raw.exec("UPDATE learned_taxonomy_entries SET example_count = example_count + 7 WHERE id % 4 = 1;"));
    // Eight zero bytes are two floats, so the length check of the reference accepts them and
    // compares a real two-element vector, not an empty one.
    ASSERT_TRUE(raw.exec("UPDATE taxonomy_embeddings SET dimension = 2, vector = zeroblob(8) WHERE "
                         "taxonomy_entry_id % 5 = 2;"));
    // The entry itself must go last: each subquery looks up the smallest id again, and with the
    // entry gone the later ones would hit the next entry.
    ASSERT_TRUE(raw.exec("DELETE FROM approved_category_examples WHERE taxonomy_entry_id = (SELECT MIN(id) FROM "
                         "learned_taxonomy_entries); DELETE FROM taxonomy_embeddings WHERE taxonomy_entry_id = "
                         "(SELECT MIN(id) FROM learned_taxonomy_entries); DELETE FROM learned_taxonomy_entries "
                         "WHERE id = (SELECT MIN(id) FROM learned_taxonomy_entries);"));
    expect_agreement(store, raw.get(), 80);
}

TEST_F(LearnedExampleIndexTest, WriteThroughAnotherConnectionIsSeenByTheNextCall)
{
    UserLearningStore store(Utils::path_to_utf8(env().config_dir()));
    ASSERT_TRUE(store.is_open());
    UserLearningStore::ApprovedMapping m;
    m.file_name = "lease_2024.pdf";
    m.dir_path = "/home/u/contracts";
    m.category = "Housing";
    m.subcategory = "Lease";
    ASSERT_TRUE(store.record_approved_mapping(m));
    const int id = store.find_taxonomy_entry("Housing", "Lease")->id;

    // The index is read by this call and kept. The entry may already match
    // by its vector; its texts do not hold the word.
    const auto score_of = [id](const std::vector<Candidate>& list) {
        const auto it = std::find_if(list.begin(), list.end(), [id](const Candidate& c) { return c.id == id; });
        // An absent entry gives 0, which no listed candidate can have, because the ranking drops
        // scores below 1.
        return it == list.end() ? 0 : it->score;
    };
    const int before = score_of(store.retrieve_taxonomy_candidates("quokka", 5));

    RawConnection raw(Utils::path_to_utf8(store.database_path()));
    // Only an example row is added; the entry's own count and vector stay as they were, so any
    // gain in score comes from the new text.
    ASSERT_TRUE(raw.run("INSERT INTO approved_category_examples (taxonomy_entry_id, file_name, file_type, dir_path, "
                        "extension, suggested_name, context_text) VALUES (?1, 'quokka_photo.jpg', 'F', '/x', "
                        "'.jpg', '', '');",
                        {std::to_string(id)}));
    // An entry that was absent before now reaches 4 + 2 + 1 = 7. One listed at 12 already had its
    // bonuses and moves to 16.
    const auto after = store.retrieve_taxonomy_candidates("quokka", 5);
    EXPECT_TRUE(same(after, reference_ranking(raw.get(), "quokka", 5))) << describe(after);
    // The new file name adds its weight; without an earlier match the
    // confirmed bonus and the example count come with it.
    EXPECT_EQ(score_of(after), before == 0 ? 4 + 2 + 1 : before + 4);

    // This store's own writes count as well.
    m.file_name = "wombat.txt";
    ASSERT_TRUE(store.record_approved_mapping(m));
    // Both files share one category and subcategory, hence a single candidate. Finding it first
    // shows that the empty result below comes from clearing.
    ASSERT_EQ(store.retrieve_taxonomy_candidates("wombat", 5).size(), 1u);
    ASSERT_TRUE(store.clear_all());
    // The query names a word written by this store and one written by the other connection, so a
    // leftover of either would show.
    EXPECT_TRUE(store.retrieve_taxonomy_candidates("wombat quokka", 5).empty());
}
