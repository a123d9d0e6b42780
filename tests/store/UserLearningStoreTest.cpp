/*
 * Checks what the learning store writes, keeps, takes back and rebuilds. Tests act through the
 * store and look at the outcome through a second, raw SQLite connection to the same file, which
 * also plants triggers, locks and damaged rows that the store's own calls would not produce. The
 * data moves from an approved mapping to a label entry, its examples and one vector per entry, and
 * tests check that these stay in step. Reopening the store on the same file stands for a restart.
 * Later tests cover batches tied to file moves and how those moves are withdrawn.
 */
#include "IsolatedTest.hpp"
#include "StoreTestHelpers.hpp"

#include "config/Utils.hpp"
#include "store/TextEmbeddingService.hpp"
#include "store/UserLearningStore.hpp"

#include <algorithm>
#include <fstream>

using namespace tessary::test;
using Rows = std::vector<std::vector<std::string>>;
using Mapping = UserLearningStore::ApprovedMapping;
using Candidate = UserLearningStore::TaxonomyCandidate;

namespace {

// Holds one store and one raw connection to its database. The raw connection depends on the store
// for its path, so it is opened after the store and closed before it.
class UserLearningStoreTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        open();
    }
    void TearDown() override
    {
        raw_.reset();
        store_.reset();
        IsolatedTest::TearDown();
    }
    // Also serves as a restart in the middle of a test. Both handles are reset first because
    // make_unique builds the new store before the assignment would destroy the old one, and two
    // stores would then have the file open at once.
    void open()
    {
        raw_.reset();
        store_.reset();
        store_ = std::make_unique<UserLearningStore>(Utils::path_to_utf8(env().config_dir()));
        ASSERT_TRUE(store_->is_open());
        raw_ = std::make_unique<RawConnection>(Utils::path_to_utf8(store_->database_path()));
    }
    UserLearningStore& store() { return *store_; }
    RawConnection& raw() { return *raw_; }

    // Leaves moved_from and moved_to empty, so there is no applied move by which this teaching
    // could later be withdrawn.
    static Mapping mapping(const std::string& file_name, const std::string& category, const std::string& subcategory,
                           const std::string& dir = "/home/u/Downloads")
    {
        Mapping m;
        m.file_name = file_name;
        m.dir_path = dir;
        m.category = category;
        m.subcategory = subcategory;
        return m;
    }
    // A mapping applied by a move from dir/file_name to the given place.
    static Mapping applied(const std::string& file_name, const std::string& category, const std::string& subcategory,
                           const std::string& moved_to, const std::string& dir = "/home/u/Downloads")
    {
        Mapping m = mapping(file_name, category, subcategory, dir);
        // Built from the folder and the name, for example /home/u/Downloads/a.pdf. Together with
        // moved_to it is the pair by which withdraw_applied_moves finds the teaching again.
        m.moved_from = dir + "/" + file_name;
        m.moved_to = moved_to;
        return m;
    }
    static UserLearningStore::AppliedMove move_of(const Mapping& m) { return {m.moved_from, m.moved_to}; }
    // For batches in which every row must succeed. The failure text is read only when the
    // assertion fails, so front() is not called on an empty list.
    void record_batch(const std::vector<Mapping>& batch)
    {
        std::vector<std::pair<std::size_t, std::string>> failures;
        store().record_approved_mappings(batch, failures);
        ASSERT_TRUE(failures.empty()) << failures.front().second;
    }
    // Returns how many teachings were taken back. Unknown moves are no error, so a count below the
    // number of moves passed is a valid result.
    std::size_t withdraw(const std::vector<UserLearningStore::AppliedMove>& moves)
    {
        std::size_t withdrawn = 0;
        std::string error;
        EXPECT_TRUE(store().withdraw_applied_moves(moves, &withdrawn, &error)) << error;
        return withdrawn;
    }
    // Everything the store has learned, the vectors and timestamps included.
    Rows learned_state()
    {
        // The first column names the table a row came from, so rows of different tables cannot be
        // mistaken for each other. Ids are included, which means that an entry deleted and created
        // again under a new id shows up as a difference.
        Rows state = raw().rows("SELECT 'entry', id, category, subcategory, source, example_count "
                                "FROM learned_taxonomy_entries ORDER BY id;");
        // Fixed orderings make two snapshots comparable row by row, and hex() turns the vector
        // blob into text that shows a change in a single byte.
        for (const char* sql : {"SELECT 'example', taxonomy_entry_id, file_name, file_type, dir_path, extension, "
                                "suggested_name, context_text, source, used_consistency_hints, approved_at "
                                "FROM approved_category_examples ORDER BY file_name, dir_path;",
                                "SELECT 'vector', taxonomy_entry_id, embedding_model, source_text_hash, dimension, "
                                "hex(vector) FROM taxonomy_embeddings ORDER BY taxonomy_entry_id;",
                                "SELECT 'taught', id, moved_from, moved_to FROM learned_example_changes ORDER BY id;",
                                "SELECT 'meta', key, value FROM learning_meta ORDER BY key;"}) {
            const Rows more = raw().rows(sql);
            state.insert(state.end(), more.begin(), more.end());
        }
        return state;
    }
    // Gives an empty string when the entry has no vector row, which compares unequal to a real
    // hash instead of failing on an empty optional.
    std::string embedding_hash(int id)
    {
        const auto e = store().taxonomy_embedding(id);
        return e ? e->source_text_hash : std::string();
    }

private:
    std::unique_ptr<UserLearningStore> store_;
    std::unique_ptr<RawConnection> raw_;
};

} // namespace

TEST_F(UserLearningStoreTest, OpeningWritesTheMetadata)
{
    EXPECT_EQ(store().database_path(), env().config_dir() / "user_learning.db");
    EXPECT_EQ(raw().rows("SELECT key, value FROM learning_meta;"), (Rows{{"schema_version", "3"}}));
    // The timestamp itself varies from run to run, so just its presence is compared.
    EXPECT_EQ(raw().rows("SELECT key, value, updated_at IS NOT NULL FROM embedding_metadata ORDER BY key;"),
              (Rows{{"active_embedding_dimension", "128", "1"}, {"active_embedding_model", "local-hash-v1", "1"}}));
    for (const char* index : {"idx_approved_examples_taxonomy", "idx_approved_examples_extension"}) {
        EXPECT_EQ(raw().count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = ?1;", {index}), 1)
            << index;
    }
    // Dropped behind the store's back to show that opening restores a missing index in a database
    // that already exists.
    ASSERT_TRUE(raw().exec("DROP INDEX idx_approved_examples_extension;"));
    open(); // the index is made again
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM sqlite_master WHERE name = 'idx_approved_examples_extension';"), 1);
}

TEST_F(UserLearningStoreTest, RecordingLearnsTheEntryItsExampleAndItsVector)
{
    // Name, folder, suggestion and context are all filled in, so every optional line of the
    // embedded text appears below. The capital extension shows that it is stored in lower case
    // while the file name keeps its spelling.
    Mapping m = mapping("Report.PDF", "Documents", "Invoice", "/Users/a/Finance");
    m.suggested_name = "invoice_2024.pdf";
    m.context_text = "Invoice from ACME";
    m.used_consistency_hints = true;
    ASSERT_TRUE(store().record_approved_mapping(m));

    const auto entries = store().taxonomy_entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].category, "Documents");
    EXPECT_EQ(entries[0].subcategory, "Invoice");
    EXPECT_EQ(entries[0].example_count, 1);
    EXPECT_EQ(entries[0].source, "review_confirmed");

    const auto examples = store().approved_examples();
    ASSERT_EQ(examples.size(), 1u);
    EXPECT_EQ(examples[0].taxonomy_entry_id, entries[0].id);
    EXPECT_EQ(examples[0].file_type, FileType::File);
    EXPECT_EQ(examples[0].category, "Documents");
    EXPECT_EQ(examples[0].suggested_name, "invoice_2024.pdf");
    EXPECT_TRUE(examples[0].used_consistency_hints);
    EXPECT_EQ(raw().rows("SELECT extension, file_type FROM approved_category_examples;"), (Rows{{".pdf", "F"}}));

    const std::string text = store().embedding_source_text_for_taxonomy_entry(entries[0].id);
    EXPECT_EQ(text,
              "Category: Documents\nSubcategory: Invoice\nExample file: Report.PDF\nExample path: /Users/a/Finance\n"
              "Example extension: .pdf\nSuggested name: invoice_2024.pdf\nContext: Invoice from ACME\n");
    const auto embedding = store().taxonomy_embedding(entries[0].id);
    ASSERT_TRUE(embedding.has_value());
    EXPECT_EQ(embedding->embedding_model, "local-hash-v1");
    EXPECT_EQ(embedding->dimension, 128);
    // Hash and vector both come from the same text. Comparing floats exactly works because the
    // blob stores their bytes and loses nothing on the way back.
    EXPECT_EQ(embedding->source_text_hash, TextEmbeddingService::source_hash(text));
    EXPECT_EQ(embedding->vector, TextEmbeddingService::embed(text));
    // 128 floats of 4 bytes each.
    EXPECT_EQ(raw().count("SELECT length(vector) FROM taxonomy_embeddings;"), 512);
    EXPECT_EQ(store().taxonomy_embedding_count(), 1u);
    // Vectors are looked up by entry and model; the calls without a model name ask for the local
    // one.
    EXPECT_FALSE(store().taxonomy_embedding(entries[0].id, "other-model").has_value());
    EXPECT_FALSE(store().taxonomy_embedding(0).has_value());
}

TEST_F(UserLearningStoreTest, EmbeddedTextLines)
{
    ASSERT_TRUE(store().import_taxonomy_candidates({{"Travel", "", "whitelist:Home"}}));
    const int travel = store().find_taxonomy_entry("Travel", "")->id;
    // With neither subcategory nor example, the text is the category line alone.
    EXPECT_EQ(store().embedding_source_text_for_taxonomy_entry(travel), "Category: Travel\n");

    Mapping folder = mapping("Trips", "Travel", "", "/home/u");
    folder.file_type = FileType::Directory;
    ASSERT_TRUE(store().record_approved_mapping(folder));
    // The subcategory, suggested name and context lines are left out when empty, but the extension
    // line stays with nothing after its colon. The wording matters because hash and vector are
    // computed from this exact text.
    EXPECT_EQ(store().embedding_source_text_for_taxonomy_entry(travel),
              "Category: Travel\nExample file: Trips\nExample path: /home/u\nExample extension: \n");
    EXPECT_EQ(store().approved_examples().at(0).file_type, FileType::Directory);
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM approved_category_examples WHERE file_type = 'D';"), 1);
    // An id without an entry gives an empty text, just as id 0 does.
    EXPECT_EQ(store().embedding_source_text_for_taxonomy_entry(travel + 10), "");
    EXPECT_EQ(store().embedding_source_text_for_taxonomy_entry(0), "");
}

TEST_F(UserLearningStoreTest, ExtensionsOfFileNames)
{
    // One file name and the extension expected in its row.
    struct Case { const char* name; const char* extension; };
    // The extension runs from the last dot, in lower case, so archive.tar.gz gives .gz. A dot at
    // the very end gives none, and a leading dot makes the whole name the extension.
    const Case cases[] = {
        {"Report.PDF", ".pdf"}, {"archive.tar.gz", ".gz"}, {"README", ""}, {"notes.", ""}, {".bashrc", ".bashrc"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(store().record_approved_mapping(mapping(c.name, "Docs", "")));
        EXPECT_EQ(raw().rows("SELECT extension FROM approved_category_examples WHERE file_name = ?1;", {c.name}),
                  (Rows{{c.extension}}))
            << c.name;
    }
}

TEST_F(UserLearningStoreTest, EmptyAndBlankCategories)
{
    // An empty category is accepted and ignored, whereas one made of blanks is refused with an
    // error. Neither leaves an entry behind.
    EXPECT_TRUE(store().record_approved_mapping(mapping("a.txt", "", "Sub")));
    EXPECT_EQ(store().taxonomy_entry_count(), 0u);

    std::string error;
    EXPECT_FALSE(store().record_approved_mapping(mapping("a.txt", " \t ", "Sub"), &error));
    EXPECT_EQ(error, "Approved category is empty.");
    EXPECT_EQ(store().taxonomy_entry_count(), 0u);
    EXPECT_EQ(store().approved_example_count(), 0u);

    // Blank candidates are skipped, not refused.
    EXPECT_TRUE(store().import_taxonomy_candidates({{"  ", "x", "whitelist:A"}, {"Real", "", "whitelist:A"}}));
    EXPECT_EQ(store().taxonomy_entry_count(), 1u);
    EXPECT_TRUE(store().record_taxonomy_candidate({"", "x", "whitelist:A"}));
    EXPECT_EQ(store().taxonomy_entry_count(), 1u);
}

TEST_F(UserLearningStoreTest, LabelKeys)
{
    // The key trims the ends, turns a run of blanks, tabs and newlines into one space and lowers
    // ASCII letters.
    EXPECT_EQ(UserLearningStore::normalize_label("  Photos \t\n Trips  "), "photos trips");
    // Bytes outside ASCII are left alone, so the accented capital survives while ABC becomes abc.
    EXPECT_EQ(UserLearningStore::normalize_label("\xC3\x89t\xC3\xA9 ABC"), "\xC3\x89t\xC3\xA9 abc");

    // Five mappings give four entries: the first two share the key photos/trips, Fotos is a
    // different word, and the two accented labels differ in a letter that the key does not fold.
    ASSERT_TRUE(store().record_approved_mapping(mapping("a.jpg", "Photos", "Trips")));
    ASSERT_TRUE(store().record_approved_mapping(mapping("b.jpg", " photos ", "TRIPS")));
    ASSERT_TRUE(store().record_approved_mapping(mapping("c.jpg", "Fotos", "Trips")));
    ASSERT_TRUE(store().record_approved_mapping(mapping("d.jpg", "\xC3\x89t\xC3\xA9", "")));
    ASSERT_TRUE(store().record_approved_mapping(mapping("e.jpg", "\xC3\xA9t\xC3\xA9", "")));
    EXPECT_EQ(store().taxonomy_entry_count(), 4u);
    const auto photos = store().find_taxonomy_entry("PHOTOS", "trips");
    ASSERT_TRUE(photos.has_value());
    EXPECT_EQ(photos->category, " photos "); // the latest display form wins
    EXPECT_EQ(photos->subcategory, "TRIPS");
    EXPECT_EQ(photos->example_count, 2);
    // The subcategory is part of the key, so a category on its own does not find an entry that has
    // a subcategory.
    EXPECT_FALSE(store().find_taxonomy_entry("Photos", "").has_value());
}

TEST_F(UserLearningStoreTest, SameFileUnderAnotherPairMovesItsExample)
{
    ASSERT_TRUE(store().record_approved_mapping(mapping("scan.pdf", "Finance", "Taxes")));
    const int taxes = store().find_taxonomy_entry("Finance", "Taxes")->id;
    // Kept now, because moving the example away rewrites this entry's vector row.
    const std::string taxes_hash = embedding_hash(taxes);

    // An example is identified by file name, type and folder. Approving the same file again
    // therefore moves it to the new pair instead of adding a second example.
    ASSERT_TRUE(store().record_approved_mapping(mapping("scan.pdf", "Finance", "Receipts")));
    const int receipts = store().find_taxonomy_entry("Finance", "Receipts")->id;
    EXPECT_EQ(store().find_taxonomy_entry("Finance", "Taxes")->example_count, 0); // the entry stays
    EXPECT_EQ(store().find_taxonomy_entry("Finance", "Receipts")->example_count, 1);
    EXPECT_EQ(store().approved_example_count(), 1u);
    EXPECT_EQ(store().approved_examples().at(0).taxonomy_entry_id, receipts);
    EXPECT_NE(embedding_hash(taxes), taxes_hash);
    // Without its example the old entry is embedded from its two label lines alone, so the words
    // of scan.pdf no longer pull queries towards it.
    EXPECT_EQ(embedding_hash(taxes), TextEmbeddingService::source_hash("Category: Finance\nSubcategory: Taxes\n"));

    // The same name in another folder, or as a folder, is another example.
    Mapping folder = mapping("scan.pdf", "Finance", "Receipts");
    folder.file_type = FileType::Directory;
    ASSERT_TRUE(store().record_approved_mapping(folder));
    ASSERT_TRUE(store().record_approved_mapping(mapping("scan.pdf", "Finance", "Receipts", "/elsewhere")));
    // The three are the file and the folder named scan.pdf in Downloads and the file in
    // /elsewhere.
    EXPECT_EQ(store().find_taxonomy_entry("Finance", "Receipts")->example_count, 3);
}

TEST_F(UserLearningStoreTest, ImportKeepsTheSourceOfExistingEntries)
{
    ASSERT_TRUE(store().record_approved_mapping(mapping("a.pdf", "Finance", "Taxes")));
    // The first candidate differs from the confirmed entry in letter case alone and lands on it;
    // the second is new and takes its source from the candidate.
    ASSERT_TRUE(store().import_taxonomy_candidates(
        {{"finance", "TAXES", "whitelist:Work"}, {"Travel", "Tickets", "whitelist:Work"}}));
    const auto finance = store().find_taxonomy_entry("Finance", "Taxes");
    EXPECT_EQ(finance->source, "review_confirmed");
    EXPECT_EQ(finance->category, "finance"); // display form from the candidate
    EXPECT_EQ(finance->example_count, 1);
    EXPECT_EQ(store().find_taxonomy_entry("Travel", "Tickets")->source, "whitelist:Work");
    EXPECT_EQ(store().taxonomy_embedding_count(), 2u);
    // An empty import on an open, unlocked store is a success with nothing to do.
    EXPECT_TRUE(store().import_taxonomy_candidates({}));

    // A confirmation takes the entry over.
    ASSERT_TRUE(store().record_approved_mapping(mapping("t.pdf", "Travel", "Tickets")));
    EXPECT_EQ(store().find_taxonomy_entry("Travel", "Tickets")->source, "review_confirmed");
}

TEST_F(UserLearningStoreTest, RemovingImportedCandidatesByPrefix)
{
    // Each label tests one side of the rule: Beta the letter case of the prefix, Delta another
    // source, Eps a source that lacks the colon, and Gamma a label that gets confirmed afterwards.
    ASSERT_TRUE(store().import_taxonomy_candidates({{"Alpha", "", "whitelist:Home"},
                                                    {"Beta", "", "Whitelist:Work"},
                                                    {"Gamma", "", "whitelist:Home"},
                                                    {"Delta", "", "manual"},
                                                    {"Eps", "", "whitelistX"}}));
    ASSERT_TRUE(store().record_approved_mapping(mapping("g.txt", "Gamma", ""))); // confirmed now
    Mapping kept = mapping("k.txt", "Kept", "");
    kept.source = "whitelist:Home"; // has an example: survives whatever its source
    ASSERT_TRUE(store().record_approved_mapping(kept));
    // Gives an entry that is about to be removed a dependent alias row, so the test can see that
    // no orphan stays behind.
    ASSERT_TRUE(raw().run("INSERT INTO learned_category_aliases (taxonomy_entry_id, alias_category, "
                          "normalized_alias_category, normalized_alias_subcategory) VALUES (?1, 'A', 'a', '');",
                          {std::to_string(store().find_taxonomy_entry("Alpha", "")->id)}));

    const auto before = store().taxonomy_entry_count();
    // An empty prefix would fit every source, so it has to remove nothing; it still reports
    // success.
    EXPECT_TRUE(store().remove_taxonomy_candidates_with_source_prefix(""));
    EXPECT_EQ(store().taxonomy_entry_count(), before);

    ASSERT_TRUE(store().remove_taxonomy_candidates_with_source_prefix("whitelist:"));
    std::vector<std::string> left;
    for (const auto& e : store().taxonomy_entries()) left.push_back(e.category + "|" + e.source);
    // Alpha and Beta go, which shows that the prefix is compared without regard to case. Gamma
    // stays because its source changed on confirmation, Kept because it has an example.
    EXPECT_EQ(left, (std::vector<std::string>{"Delta|manual", "Eps|whitelistX", "Gamma|review_confirmed",
                                              "Kept|whitelist:Home"}));
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM learned_category_aliases;"), 0);
    // One vector for each of the four entries left; those of the removed labels went with them.
    EXPECT_EQ(store().taxonomy_embedding_count(), 4u);
}

TEST_F(UserLearningStoreTest, ClearAllKeepsMetadataAndTheIdSequence)
{
    ASSERT_TRUE(store().record_approved_mapping(mapping("a.pdf", "Finance", "Taxes")));
    ASSERT_TRUE(store().record_approved_mapping(mapping("b.pdf", "Travel", "")));
    ASSERT_TRUE(store().clear_all());
    EXPECT_EQ(store().taxonomy_entry_count(), 0u);
    EXPECT_EQ(store().approved_example_count(), 0u);
    EXPECT_EQ(store().taxonomy_embedding_count(), 0u);
    // The schema version and the two embedding settings describe the database and not what was
    // learned, so they outlive a clear.
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM learning_meta;"), 1);
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM embedding_metadata;"), 2);
    ASSERT_TRUE(store().record_approved_mapping(mapping("c.pdf", "Work", "")));
    // Ids 1 and 2 were handed out before the clear. Going on with 3 means that an id remembered
    // from earlier cannot come to mean a different entry.
    EXPECT_EQ(store().find_taxonomy_entry("Work", "")->id, 3);
}

TEST_F(UserLearningStoreTest, FailedStepRollsTheWholeOperationBack)
{
    ASSERT_TRUE(store().record_approved_mapping(mapping("a.pdf", "Finance", "Taxes")));
    // The trigger is stored in the database, so it also fires for the store's connection. It
    // refuses the vector of an entry called Bad, a step that comes after the entry itself has been
    // written.
    ASSERT_TRUE(raw().exec("CREATE TRIGGER refuse BEFORE INSERT ON taxonomy_embeddings "
                           "WHEN (SELECT category FROM learned_taxonomy_entries WHERE id = NEW.taxonomy_entry_id) = 'Bad' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    std::string error;
    EXPECT_FALSE(store().import_taxonomy_candidates({{"Good", "", "whitelist:A"}, {"Bad", "", "whitelist:A"}}, &error));
    EXPECT_EQ(error, "refused");
    // Good came first and went through by itself, but it shares a transaction with Bad and is
    // rolled back with it.
    EXPECT_FALSE(store().find_taxonomy_entry("Good", "").has_value());

    error.clear();
    // The same file is approved under a pair whose vector is refused, so the failure comes when
    // the example would already have left Finance.
    EXPECT_FALSE(store().record_approved_mapping(mapping("a.pdf", "Bad", ""), &error));
    EXPECT_EQ(error, "refused");
    EXPECT_EQ(store().approved_examples().at(0).category, "Finance"); // the example did not move
    EXPECT_EQ(store().find_taxonomy_entry("Finance", "Taxes")->example_count, 1);
    EXPECT_EQ(store().taxonomy_entry_count(), 1u);
    // The store works on after a failure.
    EXPECT_TRUE(store().record_approved_mapping(mapping("b.pdf", "Good", "")));
}

TEST_F(UserLearningStoreTest, AnotherWritersLockFailsAtOnce)
{
    CapturedLog log("db_logger");
    // Takes the write lock and holds it, as another program writing to the same file would.
    ASSERT_TRUE(raw().exec("BEGIN IMMEDIATE;"));
    std::string error;
    EXPECT_FALSE(store().record_approved_mapping(mapping("a.pdf", "Finance", ""), &error));
    EXPECT_EQ(error, "database is locked");
    // Counted before the next three calls fail as well, since their errors could add further lines
    // to the log.
    EXPECT_EQ(log.count("error|User learning database error: database is locked"), 1u) << log.text();
    EXPECT_FALSE(store().clear_all(&error));
    EXPECT_FALSE(store().remove_taxonomy_candidates_with_source_prefix("whitelist:", &error));
    // Even an empty import needs the write lock, so it fails here although it would succeed on an
    // unlocked database.
    EXPECT_FALSE(store().import_taxonomy_candidates({}, &error));
    ASSERT_TRUE(raw().exec("ROLLBACK;"));
    EXPECT_TRUE(store().record_approved_mapping(mapping("a.pdf", "Finance", ""), &error));
}

TEST_F(UserLearningStoreTest, OpeningRebuildsEveryVector)
{
    ASSERT_TRUE(store().record_approved_mapping(mapping("a.pdf", "Finance", "Taxes")));
    const int id = store().find_taxonomy_entry("Finance", "Taxes")->id;
    const auto good = store().taxonomy_embedding(id)->vector;

    // A blob whose length does not fit its dimension reads as no vector.
    ASSERT_TRUE(raw().exec("UPDATE taxonomy_embeddings SET vector = zeroblob(100), source_text_hash = 'x';"));
    const auto broken = store().taxonomy_embedding(id);
    ASSERT_TRUE(broken.has_value());
    EXPECT_EQ(broken->dimension, 128);
    EXPECT_TRUE(broken->vector.empty());
    // Here length and dimension agree at zero, and there is still no usable vector; opening has to
    // mend this case too.
    ASSERT_TRUE(raw().exec("UPDATE taxonomy_embeddings SET vector = zeroblob(0), dimension = 0;"));
    EXPECT_TRUE(store().taxonomy_embedding(id)->vector.empty());

    // Vectors of another model are left alone and not counted.
    ASSERT_TRUE(raw().run("INSERT INTO taxonomy_embeddings (taxonomy_entry_id, embedding_model, source_text_hash, "
                          "dimension, vector) VALUES (?1, 'other', 'h', 1, x'0000803f');",
                          {std::to_string(id)}));
    open();
    EXPECT_EQ(store().taxonomy_embedding(id)->vector, good);
    EXPECT_EQ(store().taxonomy_embedding(id, "other")->vector, std::vector<float>{1.0f});
    // The entry now has two vector rows, but the count covers the active model alone.
    EXPECT_EQ(store().taxonomy_embedding_count(), 1u);
}

// Every write refreshes the vectors it touches, so an open re-embeds only
// what is missing or broken, and everything when the embedding model changed
// since the last open (re-embedding tens of thousands of imported labels on
// every open stalled start-up).
TEST_F(UserLearningStoreTest, OpeningReembedsEverythingOnlyAfterAModelChange)
{
    ASSERT_TRUE(store().record_approved_mapping(mapping("a.pdf", "Finance", "Taxes")));
    const int id = store().find_taxonomy_entry("Finance", "Taxes")->id;
    const auto good = store().taxonomy_embedding(id)->vector;
    // A vector of the right size that is not the entry's own.
    ASSERT_TRUE(raw().exec("UPDATE taxonomy_embeddings SET vector = zeroblob(length(vector));"));
    open();
    // Opening judges a vector by whether it fits its dimension, not by its values, so the zeros
    // stay. An edit made outside the store is therefore not noticed until the entry is written
    // again or the model changes.
    EXPECT_NE(store().taxonomy_embedding(id)->vector, good) << "kept: same model, sound vector";

    // The recorded model name is what opening compares with the current one; a difference makes it
    // embed even vectors that look sound.
    ASSERT_TRUE(raw().exec("UPDATE embedding_metadata SET value = 'older-model' WHERE key = 'active_embedding_model';"));
    open();
    EXPECT_EQ(store().taxonomy_embedding(id)->vector, good) << "re-embedded after a model change";
}

TEST_F(UserLearningStoreTest, ClosedStoreRefusesWritesAndAnswersEmpty)
{
    // The configuration "directory" is a file: the store cannot be created.
    const auto blocker = env().root() / "blocked";
    // A directory cannot be created below a regular file, so opening fails on the file system
    // without depending on permissions.
    std::ofstream(blocker) << "x";
    CapturedLog log("db_logger");
    UserLearningStore closed(Utils::path_to_utf8(blocker / "config"));
    EXPECT_FALSE(closed.is_open());
    EXPECT_EQ(log.count("error|Failed to create user learning database directory '" + Utils::path_to_utf8(blocker) +
                        "/config'"),
              1u)
        << log.text();

    std::string error;
    EXPECT_FALSE(closed.record_approved_mapping(mapping("a.pdf", "Finance", ""), &error));
    EXPECT_EQ(error, "User learning database is not open.");
    // The unary plus turns each lambda into a plain function pointer. Without it the four lambdas
    // have four different types and could not stand in one list.
    for (auto* op : {+[](UserLearningStore& s, std::string* e) { return s.import_taxonomy_candidates({}, e); },
                     +[](UserLearningStore& s, std::string* e) { return s.record_taxonomy_candidate({"A", "", "x"}, e); },
                     +[](UserLearningStore& s, std::string* e) { return s.remove_taxonomy_candidates_with_source_prefix("w", e); },
                     +[](UserLearningStore& s, std::string* e) { return s.clear_all(e); }}) {
        // Cleared on each round, so the message seen next comes from this operation and not from
        // the one before.
        error.clear();
        EXPECT_FALSE(op(closed, &error));
        EXPECT_EQ(error, "User learning database is not open.");
    }
    // Writes report the closed store as an error, but a refresh counts as done because there is
    // nothing to refresh. The reads below give empty results, so callers can query without
    // checking is_open() first.
    EXPECT_TRUE(closed.refresh_taxonomy_embedding(1));
    EXPECT_TRUE(closed.taxonomy_entries().empty());
    EXPECT_EQ(closed.taxonomy_entry_count(), 0u);
    EXPECT_TRUE(closed.approved_examples().empty());
    EXPECT_EQ(closed.taxonomy_embedding_count(), 0u);
    EXPECT_FALSE(closed.find_taxonomy_entry("A", "").has_value());
    EXPECT_EQ(closed.embedding_source_text_for_taxonomy_entry(1), "");
    EXPECT_TRUE(closed.retrieve_taxonomy_candidates("invoice pdf", 5).empty());
}

// What a row shows before anyone categorised it is not a confirmation.
TEST_F(UserLearningStoreTest, PlaceholderPairsAreNeverLearned)
{
    // Uncategorized is a placeholder with or without a subcategory, even with Photos. General is
    // one only when its subcategory is empty or General as well. Blanks and letter case make no
    // difference.
    const std::vector<std::pair<std::string, std::string>> placeholders = {
        {"Uncategorized", "General"}, {"uncategorized", ""}, {" UNCATEGORIZED ", "Photos"},
        {"General", ""},              {"general", "General"}, {"General", " general "}};
    for (const auto& [category, subcategory] : placeholders) {
        SCOPED_TRACE(category + "/" + subcategory);
        EXPECT_TRUE(UserLearningStore::is_placeholder_pair(category, subcategory));
        // Reported as success, so a caller need not treat such a row as a failure. A move is given
        // on purpose, to show that no teaching is noted for it either.
        EXPECT_TRUE(store().record_approved_mapping(applied("a.txt", category, subcategory, "/out/a.txt")));
    }
    EXPECT_EQ(store().taxonomy_entry_count(), 0u);
    EXPECT_EQ(store().approved_example_count(), 0u);
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM learned_example_changes;"), 0);

    // General with a real subcategory, or as the subcategory of a real category, is a label like
    // others.
    for (const auto& [category, subcategory] : std::vector<std::pair<std::string, std::string>>{
             {"General", "Letters"}, {"Documents", "General"}, {"Finance", ""}}) {
        EXPECT_FALSE(UserLearningStore::is_placeholder_pair(category, subcategory)) << category << "/" << subcategory;
    }
    ASSERT_TRUE(store().record_approved_mapping(mapping("b.txt", "General", "Letters")));
    EXPECT_EQ(store().taxonomy_entry_count(), 1u);
}

// A batch is one pass: each label pair is resolved once (its latest display
// form wins, as if the rows came one by one), a row that cannot be written
// drops alone, and a pair that cannot be refreshed drops its own rows only.
TEST_F(UserLearningStoreTest, ABatchKeepsEachRowAndEachPairApart)
{
    // Two triggers break the batch at two levels: this one refuses a single row while it is
    // written, the next refuses the vector of a whole label pair.
    ASSERT_TRUE(raw().exec("CREATE TRIGGER refuse_row BEFORE INSERT ON approved_category_examples "
                           "WHEN NEW.file_name = 'refused.pdf' BEGIN SELECT RAISE(ABORT, 'row refused'); END;"));
    ASSERT_TRUE(raw().exec("CREATE TRIGGER refuse_pair BEFORE INSERT ON taxonomy_embeddings WHEN "
                           "(SELECT category FROM learned_taxonomy_entries WHERE id = NEW.taxonomy_entry_id) = 'Bad' "
                           "BEGIN SELECT RAISE(ABORT, 'pair refused'); END;"));
    // The first row uses small letters and later ones capitals, so the display form shows which
    // row came last. The final row is a placeholder and must be neither learned nor reported.
    const std::vector<Mapping> batch = {
        applied("a.pdf", "finance", "taxes", "/out/Finance/Taxes/a.pdf"),
        applied("refused.pdf", "Finance", "Taxes", "/out/Finance/Taxes/refused.pdf"),
        applied("x.pdf", "Bad", "", "/out/Bad/x.pdf"),
        applied("b.pdf", "Finance", "Taxes", "/out/Finance/Taxes/b.pdf"),
        applied("c.jpg", "Images", "Photos", "/out/Images/Photos/c.jpg"),
        applied("u.mp3", "Uncategorized", "General", "/out/u.mp3"),
    };
    std::vector<std::pair<std::size_t, std::string>> failures;
    store().record_approved_mappings(batch, failures);
    // Sorted so that the comparison does not rest on the order in which row and pair failures are
    // reported. The numbers are positions in the batch, counted from 0.
    std::sort(failures.begin(), failures.end());
    EXPECT_EQ(failures, (std::vector<std::pair<std::size_t, std::string>>{{1, "row refused"}, {2, "pair refused"}}));

    std::vector<std::string> entries;
    for (const auto& e : store().taxonomy_entries()) {
        entries.push_back(e.category + "/" + e.subcategory + "/" + std::to_string(e.example_count));
    }
    // Finance/Taxes has two examples, a.pdf and b.pdf, without the refused one. Bad is gone
    // altogether: its entry does not stay behind without a vector.
    EXPECT_EQ(entries, (std::vector<std::string>{"Finance/Taxes/2", "Images/Photos/1"}));
    const int finance = store().find_taxonomy_entry("Finance", "Taxes")->id;
    const std::string text = store().embedding_source_text_for_taxonomy_entry(finance);
    EXPECT_EQ(store().taxonomy_embedding(finance)->vector, TextEmbeddingService::embed(text));
    EXPECT_EQ(store().taxonomy_embedding(finance)->source_text_hash, TextEmbeddingService::source_hash(text));
    // One teaching each for a.pdf, b.pdf and c.jpg; the two failed rows and the placeholder leave
    // none.
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM learned_example_changes;"), 3);
}

// A long batch lets its caller take breaks (the window paints there) after
// every row it learns, inside one label pair too, and between the moves it
// takes back; another connection never sees a part of the batch, so a break
// never commits half. The last breaks come while the commit runs: they find
// the database busy, or the whole batch once it has landed.
TEST_F(UserLearningStoreTest, ABatchTakesBreaksWithoutCommittingHalf)
{
    // A batch to run and the number of label entries it should create.
    struct Shape {
        const char* name;
        std::vector<Mapping> batch;
        std::size_t entries;
    };
    // Forty rows under one pair show that breaks come for rows and not just between label pairs.
    std::vector<Mapping> one_pair;
    for (int i = 0; i < 40; ++i) {
        const std::string name = "scan" + std::to_string(i) + ".pdf";
        one_pair.push_back(applied(name.c_str(), "Finance", "Receipts", "/out/Finance/Receipts/" + name));
    }
    const std::vector<Shape> shapes = {
        {"three pairs",
         {applied("a.pdf", "Finance", "Taxes", "/out/Finance/Taxes/a.pdf"),
          applied("b.jpg", "Images", "Photos", "/out/Images/Photos/b.jpg"),
          applied("c.txt", "Documents", "Notes", "/out/Documents/Notes/c.txt")},
         3},
        {"one pair of many rows", one_pair, 1},
    };
    constexpr int kBusy = -1; // the count when the commit under way holds the file
    // Accepts the old count, the new count or a busy database. The first look must give the old
    // count, which proves that a break came before the commit; with 40 rows, a 17 would mean that
    // half a batch had become visible.
    const auto all_or_nothing = [](const std::vector<int>& seen, int before, int after) {
        return std::all_of(seen.begin(), seen.end(), [&](int n) { return n == before || n == after || n == kBusy; }) &&
               !seen.empty() && seen.front() == before;
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const int rows = static_cast<int>(shape.batch.size());
        int breaks = 0;
        std::vector<int> seen_outside;
        // Runs while the store is inside its transaction and reads through the other connection,
        // so it sees just what has been committed.
        const auto step = [&] {
            ++breaks;
            seen_outside.push_back(raw().count("SELECT COUNT(*) FROM approved_category_examples;"));
        };
        std::vector<std::pair<std::size_t, std::string>> failures;
        store().record_approved_mappings(shape.batch, failures, step);
        ASSERT_TRUE(failures.empty()) << failures.front().second;
        // At least one break per row; more may follow while the commit runs.
        EXPECT_GE(breaks, static_cast<int>(shape.batch.size()));
        EXPECT_TRUE(all_or_nothing(seen_outside, 0, rows)) << testing::PrintToString(seen_outside);
        EXPECT_EQ(store().taxonomy_entry_count(), shape.entries);
        EXPECT_EQ(store().approved_example_count(), shape.batch.size());

        // Counter and sightings start afresh, because the same callback now watches the
        // withdrawal, where the counts go from all rows down to none.
        breaks = 0;
        seen_outside.clear();
        std::string error;
        std::vector<UserLearningStore::AppliedMove> moves;
        for (const Mapping& m : shape.batch) moves.push_back(move_of(m));
        ASSERT_TRUE(store().withdraw_applied_moves(moves, nullptr, &error, step)) << error;
        EXPECT_GE(breaks, static_cast<int>(shape.batch.size()));
        EXPECT_TRUE(all_or_nothing(seen_outside, rows, 0)) << testing::PrintToString(seen_outside);
        // The batch created these entries, so they go with their last example, and the next shape
        // starts from an empty store.
        EXPECT_EQ(store().taxonomy_entry_count(), 0u);
    }
}

// Undoing the moves of a batch leaves the store exactly as it was before the
// batch: new entries go, an imported label the batch confirmed is again an
// imported label, a re-taught file's example is what it was, and every
// vector is the one it had. Each teaching goes once; unknown moves are none.
TEST_F(UserLearningStoreTest, WithdrawingABatchLeavesTheStoreAsItWas)
{
    // An imported label that the batch will confirm under another spelling, so that both its
    // source and its display form have something to return to.
    ASSERT_TRUE(store().import_taxonomy_candidates({{"Finance", "Taxes", "whitelist:Work"}}));
    Mapping earlier = applied("old.pdf", "Documents", "Letters", "/out/Documents/Letters/old.pdf");
    earlier.suggested_name = "letter.pdf";
    earlier.context_text = "first look";
    record_batch({earlier});
    // Timestamps differ between the two batches, so a restored example is
    // seen to carry its own again.
    ASSERT_TRUE(raw().exec("UPDATE approved_category_examples SET approved_at = '2020-01-02 03:04:05';"));
    // Taken after the timestamp edit, so the snapshot holds the altered date. The teaching of
    // old.pdf is in it too and has to survive the withdrawal of the later batch.
    const Rows before = learned_state();

    // The rows cover three cases: a pair that is new, an imported label that gets confirmed, and a
    // file taught earlier that moves to another pair.
    std::vector<Mapping> batch = {
        applied("a.jpg", "Images", "Photos", "/out/Images/Photos/a.jpg"),
        applied("b.jpg", "Images", "Photos", "/out/Images/Photos/b.jpg"),
        applied("t.pdf", "FINANCE", "taxes", "/out/FINANCE/taxes/t.pdf"),
        applied("old.pdf", "Documents", "Archive", "/out/Documents/Archive/old.pdf"),
    };
    // A second context lets the comparison show whether the restored example carries its first
    // text again.
    batch[3].context_text = "second look";
    record_batch(batch);
    ASSERT_EQ(store().find_taxonomy_entry("Finance", "Taxes")->source, "review_confirmed");
    // The earlier pair stays with no examples while old.pdf is filed under Archive; the withdrawal
    // needs it to put the example back.
    ASSERT_EQ(store().find_taxonomy_entry("Documents", "Letters")->example_count, 0);
    ASSERT_NE(learned_state(), before);

    // One move of the batch: only its own example goes.
    EXPECT_EQ(withdraw({move_of(batch[1])}), 1u);
    EXPECT_EQ(store().find_taxonomy_entry("Images", "Photos")->example_count, 1);

    std::vector<UserLearningStore::AppliedMove> rest = {move_of(batch[0]), move_of(batch[2]), move_of(batch[3]),
                                                        {"/nowhere/x", "/out/x"}};
    // Four moves are passed and three are known, so the unknown one is skipped and does not spoil
    // the rest.
    EXPECT_EQ(withdraw(rest), 3u);
    EXPECT_EQ(learned_state(), before);
    const auto finance = store().find_taxonomy_entry("Finance", "Taxes");
    EXPECT_EQ(finance->category, "Finance");
    EXPECT_EQ(finance->source, "whitelist:Work");

    // Taken back once: again, nothing happens.
    EXPECT_EQ(withdraw(rest), 0u);
    EXPECT_EQ(learned_state(), before);
    // The teaching from before the batch can still be withdrawn afterwards; its entry goes with it
    // because that teaching created it.
    EXPECT_EQ(withdraw({move_of(earlier)}), 1u);
    EXPECT_EQ(store().approved_example_count(), 0u);
    EXPECT_EQ(store().taxonomy_entry_count(), 1u); // the imported label stays
}

// Undone out of order (the history window undoes any entry): the older
// teaching of a file leaves the newer one standing, which then takes back
// to what the file was before either.
TEST_F(UserLearningStoreTest, WithdrawingAnOlderTeachingKeepsTheNewerOne)
{
    const Mapping first = applied("scan.pdf", "Finance", "Taxes", "/out/Finance/Taxes/scan.pdf");
    record_batch({first});
    // Both teachings start from the same file and differ in where it went, so the moves stay
    // distinct although they share one example.
    const Mapping second = applied("scan.pdf", "Finance", "Receipts", "/out/Finance/Receipts/scan.pdf");
    record_batch({second});

    EXPECT_EQ(withdraw({move_of(first)}), 1u);
    ASSERT_EQ(store().approved_examples().size(), 1u);
    EXPECT_EQ(store().approved_examples()[0].subcategory, "Receipts");
    // Taxes had already lost its example to Receipts. With the teaching that created it withdrawn,
    // nothing holds the entry any more.
    EXPECT_FALSE(store().find_taxonomy_entry("Finance", "Taxes").has_value());

    // The file was under Taxes just before this teaching, but that step has been taken back, so
    // the example disappears instead of returning to Taxes.
    EXPECT_EQ(withdraw({move_of(second)}), 1u);
    EXPECT_EQ(store().approved_example_count(), 0u);
    EXPECT_EQ(store().taxonomy_entry_count(), 0u);
    EXPECT_EQ(store().taxonomy_embedding_count(), 0u);
}

// A store written before teachings were recorded opens with all its rows and
// gains the table; its old examples stay (no move can take them back), new
// batches can be withdrawn.
TEST_F(UserLearningStoreTest, AStoreOfTheEarlierSchemaKeepsItsRows)
{
    ASSERT_TRUE(store().record_approved_mapping(mapping("kept.pdf", "Finance", "Taxes")));
    // Puts the file back to the earlier layout: no table of teachings and version 2. The raw
    // connection does this while the store is open, so the change takes effect for the store when
    // it is opened again.
    ASSERT_TRUE(raw().exec("DROP TABLE learned_example_changes;"
                           "UPDATE learning_meta SET value = '2' WHERE key = 'schema_version';"));
    const Rows old_entries = raw().rows("SELECT id, category, subcategory, source, example_count "
                                        "FROM learned_taxonomy_entries;");
    // Selecting every column also catches a change to ids or timestamps while the schema is
    // brought up to date.
    const Rows old_examples = raw().rows("SELECT * FROM approved_category_examples;");
    open();
    EXPECT_EQ(raw().rows("SELECT value FROM learning_meta WHERE key = 'schema_version';"), (Rows{{"3"}}));
    EXPECT_EQ(raw().rows("SELECT id, category, subcategory, source, example_count FROM learned_taxonomy_entries;"),
              old_entries);
    EXPECT_EQ(raw().rows("SELECT * FROM approved_category_examples;"), old_examples);

    const Mapping added = applied("new.pdf", "Finance", "Taxes", "/out/Finance/Taxes/new.pdf");
    record_batch({added});
    EXPECT_EQ(withdraw({move_of(added)}), 1u);
    EXPECT_EQ(raw().rows("SELECT * FROM approved_category_examples;"), old_examples);
    // Withdrawing the new move removes its example alone. The entry falls back from two examples
    // to the one that was there before, which no recorded teaching covers.
    EXPECT_EQ(store().find_taxonomy_entry("Finance", "Taxes")->example_count, 1);
}

// A batch that only adds examples to an entry grows its vector by their
// lines instead of reading the entry again; the vector and its hash are
// still exactly those of the whole embedded text, after an addition, a
// re-approval, an example moving away, and sums a program without them
// left out of step.
TEST_F(UserLearningStoreTest, AddingToAnEntryKeepsItsVectorThatOfItsWholeText)
{
    // Compares each stored vector, hash and example count with values worked out afresh from the
    // whole text and the example rows. Floats are compared without tolerance, so a vector grown
    // line by line must equal one embedded in a single pass.
    const auto expect_exact = [this](const char* step) {
        SCOPED_TRACE(step);
        for (const auto& entry : store().taxonomy_entries()) {
            const std::string text = store().embedding_source_text_for_taxonomy_entry(entry.id);
            const auto embedding = store().taxonomy_embedding(entry.id);
            ASSERT_TRUE(embedding.has_value()) << entry.category;
            EXPECT_EQ(embedding->vector, TextEmbeddingService::embed(text)) << entry.category;
            EXPECT_EQ(embedding->source_text_hash, TextEmbeddingService::source_hash(text)) << entry.category;
            EXPECT_EQ(entry.example_count,
                      raw().count("SELECT COUNT(*) FROM approved_category_examples WHERE taxonomy_entry_id = ?1;",
                                  {std::to_string(entry.id)}));
        }
    };
    Mapping first = applied("a.pdf", "Finance", "Taxes", "/out/a.pdf");
    first.suggested_name = "tax letter.pdf";
    record_batch({first});
    std::vector<Mapping> more;
    for (const char* name : {"b.pdf", "c.pdf", "d.pdf"}) {
        Mapping m = applied(name, "Finance", "Taxes", std::string("/out/") + name);
        m.context_text = std::string("Document summary: ") + name;
        more.push_back(m);
    }
    // Finance already holds a.pdf, so these three rows are additions to an existing entry, which
    // then has four examples.
    record_batch(more);
    expect_exact("added");
    // b.pdf is approved again without its context text, so its old lines must leave the vector and
    // new ones come in, while e.pdf in the same batch is a plain addition.
    record_batch({applied("b.pdf", "Finance", "Taxes", "/out/b2.pdf"), applied("e.pdf", "Finance", "Taxes", "/out/e.pdf")});
    expect_exact("re-approved");
    // c.pdf leaves Finance while f.pdf joins it. Finance ends with a, b, d, e and f, five
    // examples, and Travel starts with one.
    record_batch({applied("c.pdf", "Travel", "", "/out/c2.pdf"), applied("f.pdf", "Finance", "Taxes", "/out/f.pdf")});
    expect_exact("moved away");
    // Replaces the stored hash with one that does not belong to the entry's text. Growing from it
    // would carry the mismatch along, so the next batch has to end with the values of the whole
    // text.
    ASSERT_TRUE(raw().exec("UPDATE taxonomy_embeddings SET source_text_hash = '0000000000000000' WHERE "
                           "taxonomy_entry_id = (SELECT id FROM learned_taxonomy_entries WHERE category = 'Finance');"));
    record_batch({applied("g.pdf", "Finance", "Taxes", "/out/g.pdf")});
    expect_exact("sums out of step");
    // The mapping is built a second time; that is enough because a withdrawal goes by the two
    // paths of the move.
    EXPECT_EQ(withdraw({move_of(applied("g.pdf", "Finance", "Taxes", "/out/g.pdf"))}), 1u);
    expect_exact("withdrawn");
}
