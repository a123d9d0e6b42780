/*
 * Checks how a query text is matched against the learned labels: which entries come back, with
 * what score and in what order. The fixture opens the store in the test's configuration directory
 * and a second, raw SQLite connection to the same database. Tests teach labels through the store,
 * replace or spoil stored vectors through the raw connection where the embedding share of a score
 * must be controlled, and then query. A vector has to be changed after the teaching calls for its
 * entry, because recording an example writes that entry's vector again.
 */
#include "IsolatedTest.hpp"
#include "StoreTestHelpers.hpp"

#include "config/Utils.hpp"
#include "store/TextEmbeddingService.hpp"
#include "store/UserLearningStore.hpp"

#include <cmath>
#include <map>

using namespace tessary::test;
using Mapping = UserLearningStore::ApprovedMapping;

namespace {

class UserLearningRetrievalTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        store_ = std::make_unique<UserLearningStore>(Utils::path_to_utf8(env().config_dir()));
        ASSERT_TRUE(store_->is_open());
        // Opened second because the store supplies both the file and its path; if the store did
        // not open, the fatal assertion above ends SetUp before this line.
        raw_ = std::make_unique<RawConnection>(Utils::path_to_utf8(store_->database_path()));
    }
    void TearDown() override
    {
        // Both connections to the database are closed before the base fixture takes its
        // environment down.
        raw_.reset();
        store_.reset();
        IsolatedTest::TearDown();
    }
    UserLearningStore& store() { return *store_; }

    // Teaches one confirmed example and returns the id of its label pair. Calls with the same pair
    // give the same id, so a loop can keep just the last result.
    int record(const std::string& file_name, const std::string& dir, const std::string& category,
               const std::string& subcategory)
    {
        Mapping m;
        m.file_name = file_name;
        m.dir_path = dir;
        m.category = category;
        m.subcategory = subcategory;
        EXPECT_TRUE(store().record_approved_mapping(m));
        return store().find_taxonomy_entry(category, subcategory)->id;
    }
    // Adds a bare label without subcategory or example, so it earns neither confirmation nor
    // example points.
    int import(const std::string& category)
    {
        EXPECT_TRUE(store().import_taxonomy_candidates({{category, "", "whitelist:Test"}}));
        return store().find_taxonomy_entry(category, "")->id;
    }
    // Replaces an entry's stored vector by hand.
    void set_vector(int id, const std::vector<float>& vector)
    {
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(raw_->get(),
                                     "UPDATE taxonomy_embeddings SET vector = ?1, dimension = ?2 "
                                     "WHERE taxonomy_entry_id = ?3;",
                                     -1, &stmt, nullptr),
                  SQLITE_OK);
        // Four bytes per float, so 128 values make 512 bytes. The dimension is written along with
        // the blob because the store ignores a vector whose length does not fit it.
        sqlite3_bind_blob(stmt, 1, vector.data(), static_cast<int>(vector.size() * sizeof(float)), SQLITE_TRANSIENT);
        sqlite3_bind_int(stmt, 2, static_cast<int>(vector.size()));
        sqlite3_bind_int(stmt, 3, id);
        EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE);
        // An UPDATE that matches no row also ends with SQLITE_DONE; the change count is what
        // proves that the entry had a vector to replace.
        EXPECT_EQ(sqlite3_changes(raw_->get()), 1);
        sqlite3_finalize(stmt);
    }
    // Leaves the dimension alone and stores three bytes, too few for even one float. The entry
    // then counts as having no vector, and its score comes from matching words alone.
    void break_vector(int id)
    {
        ASSERT_TRUE(raw_->run("UPDATE taxonomy_embeddings SET vector = zeroblob(3) WHERE taxonomy_entry_id = ?1;",
                              {std::to_string(id)}));
    }
    // A unit vector whose cosine with the one-token query vector is exactly
    // `similarity` (in single precision).
    static std::vector<float> vector_at(const std::vector<float>& query, float similarity)
    {
        // The query needs a non-zero component for this scan to end inside the vector; a one-token
        // text provides it.
        std::size_t bucket = 0;
        while (query[bucket] == 0.0f) ++bucket;
        std::vector<float> v(128, 0.0f);
        v[bucket] = query[bucket] * similarity;
        // The neighbouring bucket, wrapping from 127 to 0, is orthogonal to the query and brings
        // the length to one: a similarity of 0.6 gives the parts 0.6 and 0.8.
        v[(bucket + 1) % 128] = std::sqrt(1.0f - similarity * similarity);
        return v;
    }
    // Joins category and score as text, so that one comparison checks order and points together.
    std::vector<std::string> ranked(const std::string& query, std::size_t limit)
    {
        std::vector<std::string> out;
        for (const auto& c : store().retrieve_taxonomy_candidates(query, limit)) {
            out.push_back(c.category + ":" + std::to_string(c.score));
        }
        return out;
    }

private:
    std::unique_ptr<UserLearningStore> store_;
    std::unique_ptr<RawConnection> raw_;
};

} // namespace

TEST_F(UserLearningRetrievalTest, WorkedExamples)
{
    const int id = record("invoice_001.pdf", "/Users/a/Finance", "Documents", "Invoice");

    // The word invoice is the subcategory (5), invoice and pdf are both in the example's file name
    // (4 each), pdf is also its extension (2), and 0.4216 rounds to 42. That is 57; the
    // confirmation (2) and the single example (1) bring it to 60.
    const auto exact = store().retrieve_taxonomy_candidates("invoice_march.pdf", 5);
    ASSERT_EQ(exact.size(), 1u);
    EXPECT_EQ(exact[0].id, id);
    EXPECT_EQ(exact[0].category, "Documents");
    EXPECT_EQ(exact[0].subcategory, "Invoice");
    EXPECT_EQ(exact[0].source, "review_confirmed");
    EXPECT_EQ(exact[0].example_count, 1);
    EXPECT_TRUE(exact[0].semantic_match);
    EXPECT_NEAR(exact[0].similarity, 0.4216, 5e-5);
    EXPECT_EQ(exact[0].score, 60); // 5 + 8 + 2 + 42, then 2 + 1

    // The token invoices does not match invoice, so pdf alone counts: 4 in the file name and 2 as
    // the extension. With 26 from the similarity that is 32, and the same 3 bonus points make 35.
    const auto plural = store().retrieve_taxonomy_candidates("invoices.pdf", 5);
    ASSERT_EQ(plural.size(), 1u);
    EXPECT_NEAR(plural[0].similarity, 0.2582, 5e-5);
    EXPECT_EQ(plural[0].score, 35); // 6 + 26, then 2 + 1
}

TEST_F(UserLearningRetrievalTest, NothingToAskNothingReturned)
{
    record("invoice_001.pdf", "/Users/a/Finance", "Documents", "Invoice");
    EXPECT_TRUE(store().retrieve_taxonomy_candidates("invoice", 0).empty());
    // The stored folder has a lone "a" in its path, so the empty answer shows that one-letter
    // words are not searched for.
    EXPECT_TRUE(store().retrieve_taxonomy_candidates("a b c", 5).empty());
    EXPECT_TRUE(store().retrieve_taxonomy_candidates("", 5).empty());
}

TEST_F(UserLearningRetrievalTest, EmbeddingAloneCanCarryAnEntry)
{
    // "category" is in the embedded text ("Category: Documents") but in no
    // scored label or example.
    const int id = import("Documents");
    const double similarity = TextEmbeddingService::cosine_similarity(
        TextEmbeddingService::embed("category"), store().taxonomy_embedding(id)->vector);
    // Below this threshold the vector would not count as a match, and the checks that follow would
    // fail for an unrelated reason.
    ASSERT_GE(similarity, 0.05);
    const auto result = store().retrieve_taxonomy_candidates("category", 5);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_TRUE(result[0].semantic_match);
    EXPECT_DOUBLE_EQ(result[0].similarity, similarity);
    EXPECT_EQ(result[0].score, std::lround(similarity * 100)); // no bonus for an imported label
}

TEST_F(UserLearningRetrievalTest, BonusesNeverBringBackAnEntryWithoutScore)
{
    int id = 0;
    // Four confirmed examples are worth 2 + 3 bonus points, which would list the entry if bonuses
    // were added before the test for a zero score.
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"}) id = record(name, "/x", "Finance", "Taxes");
    ASSERT_LT(TextEmbeddingService::cosine_similarity(TextEmbeddingService::embed("holiday"),
                                                      store().taxonomy_embedding(id)->vector),
              0.05);
    EXPECT_TRUE(store().retrieve_taxonomy_candidates("holiday", 5).empty());
    // A vector that does not fit its dimension counts as none.
    set_vector(id, TextEmbeddingService::embed("holiday"));
    // The query's own vector makes the entry appear, so the empty answer after break_vector is due
    // to the spoiled blob.
    EXPECT_EQ(store().retrieve_taxonomy_candidates("holiday", 5).size(), 1u);
    break_vector(id);
    EXPECT_TRUE(store().retrieve_taxonomy_candidates("holiday", 5).empty());
}

TEST_F(UserLearningRetrievalTest, EachTextCountsATokenOnce)
{
    const std::string dir = "/data/budget";
    record("budget_q1.ods", dir, "Finance", "Plans");
    record("budget_q2.ods", dir, "Finance", "Plans");
    // Spoiled after the last recording, since a recording writes a good vector again; the three
    // calls share one entry.
    break_vector(record("budget_budget.ods", dir, "Finance", "Plans"));
    // Three file names (4 each, the doubled one once) and three folders (2
    // each), then 2 for the confirmation and 3 for the examples.
    const auto result = store().retrieve_taxonomy_candidates("Budget budget", 5);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_FALSE(result[0].semantic_match);
    EXPECT_EQ(result[0].similarity, 0.0);
    EXPECT_EQ(result[0].score, 12 + 6 + 2 + 3);
}

TEST_F(UserLearningRetrievalTest, SixKeyOrderAndLimit)
{
    const auto query = TextEmbeddingService::embed("qq");

    const int d = import("Ww");
    // No word of this label matches the query, so its 16 points come from the vector alone: 0.16
    // times 100, rounded.
    set_vector(d, vector_at(query, 0.16f)); // 16, semantic
    const int c = import("Qq Yy");
    set_vector(c, vector_at(query, 0.10f)); // 6 + 10, semantic, lower similarity
    const int b = import("Zz");
    set_vector(b, vector_at(query, 0.06f)); // 6, semantic
    for (const char* name : {"Bb qq", "Qq", "aa qq"}) break_vector(import(name)); // 6 each, byte order
    int g = 0;
    // Example points stop at 3, so four and three examples tie at 11 and the example count itself
    // has to decide.
    for (const char* name : {"1.txt", "2.txt", "3.txt", "4.txt"}) g = record(name, "/x", "Gg qq", "");
    break_vector(g); // 6 + 2 + 3 with four examples
    int h = 0;
    for (const char* name : {"5.txt", "6.txt", "7.txt"}) h = record(name, "/x", "Hh qq", "");
    break_vector(h); // 6 + 2 + 3 with three examples

    // Ties are settled in turn: at 16 the higher similarity leads, at 11 the larger example count,
    // at 6 the entry with a usable vector and then the label's bytes, where capitals sort before
    // small letters.
    EXPECT_EQ(ranked("qq", 20), (std::vector<std::string>{"Ww:16", "Qq Yy:16", "Gg qq:11", "Hh qq:11", "Zz:6",
                                                          "Bb qq:6", "Qq:6", "aa qq:6"}));
    EXPECT_EQ(ranked("qq", 1), (std::vector<std::string>{"Ww:16"}));
    EXPECT_EQ(ranked("qq", 3), (std::vector<std::string>{"Ww:16", "Qq Yy:16", "Gg qq:11"}));
    const auto top = store().retrieve_taxonomy_candidates("qq", 1);
    EXPECT_NEAR(top[0].similarity, 0.16, 1e-6);
}

// Each candidate says which kinds of file its examples are, so that a
// picture's labels can be kept from documents.
TEST_F(UserLearningRetrievalTest, CandidatesCarryTheFamiliesOfTheirExamples)
{
    // Expected masks are built with the store's own function, so the test does not depend on the
    // bit numbers.
    const auto bit = [](const char* name, FileType type = FileType::File) {
        return UserLearningStore::example_family_bit(name, type);
    };
    record("beach.jpg", "/in", "Holiday", "Beach");
    record("beach notes.txt", "/in", "Holiday", "Beach");
    record("beach song.mp3", "/in", "Holiday", "Music");
    Mapping folder;
    folder.file_name = "beach trip";
    folder.file_type = FileType::Directory;
    folder.dir_path = "/in";
    folder.category = "Holiday";
    folder.subcategory = "Trips";
    ASSERT_TRUE(store().record_approved_mapping(folder));
    import("Holiday beach");

    std::map<std::string, std::uint32_t> families;
    for (const auto& c : store().retrieve_taxonomy_candidates("holiday beach", 10)) {
        families[c.category + "/" + c.subcategory] = c.example_families;
    }
    // Beach has a picture and a text file, so its mask is the union of two bits; the imported
    // label has no example and stays at 0.
    EXPECT_EQ(families, (std::map<std::string, std::uint32_t>{
                            {"Holiday/Beach", bit("a.jpg") | bit("a.txt")},
                            {"Holiday/Music", bit("a.mp3")},
                            {"Holiday/Trips", bit("x", FileType::Directory)},
                            {"Holiday beach/", 0u},
                        }));
    // Without these checks the map above would also hold if one bit stood for every family.
    EXPECT_NE(bit("a.jpg"), bit("a.pdf"));
    EXPECT_EQ(bit("a.pdf"), bit("a.txt"));
    EXPECT_NE(bit("a.mp3"), bit("a.txt"));
}
