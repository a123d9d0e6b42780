#include "IsolatedTest.hpp"
#include "StoreTestHelpers.hpp"

#include "config/Utils.hpp"
#include "store/DatabaseManager.hpp"
#include "store/DatabaseTaxonomyNormalizer.hpp"
#include "store/DatabaseWriteBatch.hpp"

#include <functional>
#include <optional>

using namespace tessary::test;
using Rows = std::vector<std::vector<std::string>>;

namespace {

class DatabaseManagerTaxonomyTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        open();
    }
    void TearDown() override
    {
        raw_.reset();
        db_.reset();
        IsolatedTest::TearDown();
    }
    void open()
    {
        raw_.reset();
        db_.reset();
        db_ = std::make_unique<DatabaseManager>(Utils::path_to_utf8(env().config_dir()));
        ASSERT_TRUE(db_->is_open());
        raw_ = std::make_unique<RawConnection>(db_->database_path());
    }
    DatabaseManager& db() { return *db_; }
    RawConnection& raw() { return *raw_; }

private:
    std::unique_ptr<DatabaseManager> db_;
    std::unique_ptr<RawConnection> raw_;
};

} // namespace

TEST_F(DatabaseManagerTaxonomyTest, EquivalentSpellingsMeetOnOneCanonicalRow)
{
    const auto first = db().resolve_category("Docs", "Tax Files");
    EXPECT_GT(first.taxonomy_id, 0);
    EXPECT_EQ(first.category, "Documents");
    EXPECT_EQ(first.subcategory, "Tax Files");
    EXPECT_EQ(raw().rows("SELECT canonical_category, canonical_subcategory, normalized_category, normalized_subcategory "
                         "FROM category_taxonomy;"),
              (Rows{{"Documents", "Tax Files", "documents", "tax"}}));
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM category_alias;"), 0); // its own key is no alias

    // Another spelling with the same keys: canonical labels, no alias.
    const auto second = db().resolve_category("  documents ", "tax");
    EXPECT_EQ(second.taxonomy_id, first.taxonomy_id);
    EXPECT_EQ(second.category, "Documents");
    EXPECT_EQ(second.subcategory, "Tax Files");
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM category_alias;"), 0);
}

TEST_F(DatabaseManagerTaxonomyTest, FuzzyMatchAcceptsExactlyTheThreshold)
{
    // Same category; the subcategories are ten code points apart by three
    // edits: (1 + 0.7) / 2 = 0.85.
    const auto base = db().resolve_category("Projects", "abcdefghij");
    const auto at_threshold = db().resolve_category("Projects", "abcdefgxyz");
    EXPECT_EQ(at_threshold.taxonomy_id, base.taxonomy_id);
    EXPECT_EQ(at_threshold.subcategory, "abcdefghij"); // the row's canonical spelling
    EXPECT_EQ(raw().rows("SELECT alias_category_norm, alias_subcategory_norm, taxonomy_id FROM category_alias;"),
              (Rows{{"projects", "abcdefgxyz", std::to_string(base.taxonomy_id)}}));
    // The next resolution of that pair is an alias hit, also after a restart.
    open();
    EXPECT_EQ(db().resolve_category("projects", "ABCDEFGXYZ").taxonomy_id, base.taxonomy_id);

    // (0.9998 + 0.7) / 2 = 0.8499: a new row.
    const std::string long_label(5000, 'q');
    const auto long_base = db().resolve_category(long_label, "abcdefghij");
    const auto below = db().resolve_category(long_label.substr(0, 4999) + "r", "abcdefgxyz");
    EXPECT_NE(below.taxonomy_id, long_base.taxonomy_id);
    EXPECT_GT(below.taxonomy_id, 0);
}

TEST_F(DatabaseManagerTaxonomyTest, EqualFuzzyScoresPickTheEarlierRow)
{
    // The two rows are six edits apart (no match between them); the query is
    // three edits from each, so both score 0.85.
    const auto first = db().resolve_category("Reports", "aaaaaaaaaa");
    const auto second = db().resolve_category("Reports", "bbbbbbaaaa");
    ASSERT_NE(first.taxonomy_id, second.taxonomy_id);
    EXPECT_EQ(db().resolve_category("Reports", "bbbaaaaaaa").taxonomy_id, first.taxonomy_id);
}

TEST_F(DatabaseManagerTaxonomyTest, LiteralRowsKeepTheUsersSpellingAndNeverMatchFuzzily)
{
    const auto literal = db().resolve_literal_category("Steuer Belege", "Quittungen 2024");
    ASSERT_GT(literal.taxonomy_id, 0);
    EXPECT_EQ(raw().rows("SELECT canonical_category, canonical_subcategory, normalized_category, normalized_subcategory "
                         "FROM category_taxonomy;"),
              (Rows{{"Steuer Belege", "Quittungen 2024", "literal:steuer belege", "literal:quittungen 2024"}}));
    EXPECT_EQ(db().resolve_literal_category("Steuer Belege", "Quittungen 2024").taxonomy_id, literal.taxonomy_id);

    // The model's answer in another case hits the literal row with the model's letters.
    const auto model = db().resolve_category("STEUER BELEGE", "quittungen 2024");
    EXPECT_EQ(model.taxonomy_id, literal.taxonomy_id);
    EXPECT_EQ(model.category, "STEUER BELEGE");

    // An added space misses the literal key, and the fuzzy step skips literal rows.
    const auto spaced = db().resolve_category("Steuer Belege ", "Quittungen 2024");
    EXPECT_NE(spaced.taxonomy_id, literal.taxonomy_id);
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM category_alias;"), 0);

    EXPECT_EQ(db().resolve_literal_category("", "x").taxonomy_id, -1);
    EXPECT_EQ(db().resolve_literal_category("x", "").taxonomy_id, -1);
}

// A pair of labels resolved before is answered again without normalising
// it; whatever changed the taxonomy since must show in the next answer.
TEST_F(DatabaseManagerTaxonomyTest, AnAnswerGivenAgainFollowsTheTaxonomyChangedSince)
{
    // Another process's rule that makes the database roll back the
    // transaction of whoever stores this name.
    ASSERT_TRUE(raw().exec("CREATE TRIGGER refuse BEFORE INSERT ON file_categorization "
                           "WHEN NEW.file_name = 'refused' BEGIN SELECT RAISE(ROLLBACK, 'refused'); END;"));
    std::optional<DatabaseWriteBatch> batch;
    struct Case {
        const char* what;
        std::string category;
        std::string subcategory;
        // The first answer comes inside a write batch.
        bool in_batch;
        // Changes the taxonomy after the first answer; gives the id the next
        // answer must carry, or 0 for a row that holds the labels.
        std::function<int(const DatabaseManager::ResolvedCategory& first)> change;
    };
    const Case cases[] = {
        {"a whitelisted row for the same labels", "Steuer", "Belege", false,
         [&](const auto&) { return db().resolve_literal_category("Steuer", "Belege").taxonomy_id; }},
        {"the taxonomy cleared, its first id taken by other labels", "Work", "Invoices", false,
         [&](const auto&) {
             EXPECT_TRUE(db().clear_all_categorizations(true));
             EXPECT_EQ(db().resolve_category("Home", "Bills").taxonomy_id, 1);
             return 0;
         }},
        {"the first answer's row made in a batch the database rolled back", "Travel", "Tickets", true,
         [&](const auto& first) {
             EXPECT_FALSE(db().insert_or_update_file_with_categorization("refused", "F", "/d", first, false, "",
                                                                         false, false));
             EXPECT_FALSE(batch->finish());
             EXPECT_EQ(raw().count("SELECT COUNT(*) FROM category_taxonomy WHERE canonical_category = 'Travel';"), 0);
             return 0;
         }},
    };
    for (const auto& c : cases) {
        if (c.in_batch) {
            batch.emplace(db());
            ASSERT_TRUE(batch->active());
        }
        // The first answer makes the row; the second is the one kept.
        db().resolve_category(c.category, c.subcategory);
        const auto first = db().resolve_category(c.category, c.subcategory);
        ASSERT_GT(first.taxonomy_id, 0) << c.what;
        const int expected = c.change(first);
        batch.reset();
        const auto again = db().resolve_category(c.category, c.subcategory);
        EXPECT_EQ(raw().rows("SELECT canonical_category, canonical_subcategory FROM category_taxonomy WHERE id = ?1;",
                             {std::to_string(again.taxonomy_id)}),
                  (Rows{{c.category, c.subcategory}}))
            << c.what;
        if (expected != 0) {
            EXPECT_EQ(again.taxonomy_id, expected) << c.what;
        }
    }
}

TEST_F(DatabaseManagerTaxonomyTest, FrequenciesAreRecounts)
{
    const auto t = db().resolve_category("Work", "Invoices");
    for (const char* name : {"a", "b", "c"}) {
        ASSERT_TRUE(db().insert_or_update_file_with_categorization(name, "F", "/d", t, false, "", false, false));
    }
    ASSERT_TRUE(db().insert_or_update_file_with_categorization("a", "F", "/d", t, false, "", false, false));
    EXPECT_EQ(raw().count("SELECT frequency FROM category_taxonomy;"), 3);
    ASSERT_TRUE(raw().run("UPDATE category_taxonomy SET frequency = 99;"));
    db().increment_taxonomy_frequency(0);
    db().increment_taxonomy_frequency(-4);
    EXPECT_EQ(raw().count("SELECT frequency FROM category_taxonomy;"), 99);
    db().refresh_taxonomy_frequencies();
    EXPECT_EQ(raw().count("SELECT frequency FROM category_taxonomy;"), 3);
}

TEST_F(DatabaseManagerTaxonomyTest, RowCreatedElsewhereIsFoundAfterTheConstraintError)
{
    // Another process made the row; this manager's caches do not know it.
    ASSERT_TRUE(raw().run("INSERT INTO category_taxonomy (canonical_category, canonical_subcategory, normalized_category, "
                          "normalized_subcategory) VALUES ('Music', 'Live', 'zzz', 'live');"));
    const auto theirs = raw().count("SELECT id FROM category_taxonomy;");
    const auto r = db().resolve_category("ZZZ", "Live");
    EXPECT_EQ(r.taxonomy_id, theirs);
    EXPECT_EQ(r.category, "ZZZ"); // not cached here, so the labels as given
}

TEST_F(DatabaseManagerTaxonomyTest, ForwardersAndKeys)
{
    EXPECT_EQ(DatabaseManager::make_key("a", "b"), "a::b");
    EXPECT_EQ(DatabaseManager::make_key("", ""), "::");
    EXPECT_DOUBLE_EQ(DatabaseManager::string_similarity("flaw", "lawn"), 0.5);
    EXPECT_EQ(db().normalize_label("E-Books"), "ebooks");
}
