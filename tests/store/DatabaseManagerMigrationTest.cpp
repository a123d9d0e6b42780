/*
 * Checks what opening a DatabaseManager does to rows already in its SQLite file: outdated taxonomy
 * keys are recomputed, rows whose keys then coincide are merged, and the legacy Music and
 * Installer Builders labels give way to their successors. Apart from the first test, which lets
 * the manager write its own data, rows are planted through a raw connection before the start under
 * test, because the migrations run while the manager is constructed. The tests then compare table
 * contents, captured log lines and the manager's own answers, so both the file and the caches
 * loaded from it are covered. Further starts show that finished work is not repeated and that
 * failed or postponed work is taken up again.
 */
#include "IsolatedTest.hpp"
#include "StoreTestHelpers.hpp"

#include "config/Utils.hpp"
#include "store/DatabaseManager.hpp"

#include <chrono>
#include <thread>

using namespace tessary::test;
using Rows = std::vector<std::vector<std::string>>;

namespace {

// Counted in the captured log to tell whether a start migrated legacy labels: one such line after
// a successful migration, none when there was nothing to do or the work was rolled back.
constexpr const char* kMigratedLine = "info|Migrated legacy taxonomy labels to canonical Audio/Installer Tools labels";

// Databases written by an earlier version: the tables exist (a first start
// made them) and the rows are put in by hand, as that version left them.
class DatabaseManagerMigrationTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        { DatabaseManager first(config_dir()); }
        // Opened once the temporary manager above has created the tables and been destroyed, so
        // the planted inserts have a schema to go into and no manager is running yet.
        raw_ = std::make_unique<RawConnection>(config_dir() + "/categorization_results.db");
    }
    void TearDown() override
    {
        // The manager and the raw connection are both released before the base class tears its
        // environment down, so neither still has the database open at that point.
        db_.reset();
        raw_.reset();
        IsolatedTest::TearDown();
    }
    std::string config_dir() const { return Utils::path_to_utf8(env().config_dir()); }
    // Runs one more start on the same file. The returned reference is valid until the next start()
    // or TearDown, which destroy the manager behind it.
    DatabaseManager& start()
    {
        // Without this reset the new manager would be constructed while the old one was still
        // alive, since the assignment below destroys the old one only afterwards. The two would
        // then share the file during the migration.
        db_.reset();
        db_ = std::make_unique<DatabaseManager>(config_dir());
        return *db_;
    }
    RawConnection& raw() { return *raw_; }

    // The keys are passed apart from the labels so that a test can store a key the current
    // normaliser would not produce. A failing ASSERT here returns only from this helper; the
    // calling test is marked failed but goes on.
    void taxonomy(int id, const std::string& category, const std::string& subcategory, const std::string& key_category,
                  const std::string& key_subcategory, int frequency = 0)
    {
        ASSERT_TRUE(raw().run("INSERT INTO category_taxonomy (id, canonical_category, canonical_subcategory, "
                              "normalized_category, normalized_subcategory, frequency) VALUES (?1, ?2, ?3, ?4, ?5, ?6);",
                              {std::to_string(id), category, subcategory, key_category, key_subcategory,
                               std::to_string(frequency)}));
    }
    // An empty taxonomy_id is turned into NULL by NULLIF, giving a loose row that is tied to the
    // taxonomy by its label text alone. No id is passed in; the tests read the rows back by id and
    // expect the order of insertion.
    void file(const std::string& name, const std::string& category, const std::string& subcategory,
              const std::string& taxonomy_id)
    {
        ASSERT_TRUE(raw().run("INSERT INTO file_categorization (file_name, file_type, dir_path, category, subcategory, "
                              "taxonomy_id) VALUES (?1, 'F', '/docs', ?2, ?3, NULLIF(?4, ''));",
                              {name, category, subcategory, taxonomy_id}));
    }
    // The values are positional, so they must follow the table's column order. The two normalised
    // columns come from SQL lower(), which folds ASCII letters only and is enough for the labels
    // used here.
    void translation(int id, const std::string& language, const std::string& category, const std::string& subcategory,
                     const std::string& updated_at)
    {
        ASSERT_TRUE(raw().run("INSERT INTO category_translation VALUES (?1, ?2, ?3, ?4, lower(?3), lower(?4), ?5);",
                              {std::to_string(id), language, category, subcategory, updated_at}));
    }
    // Stores the alias key exactly as given, without normalising it, so that upper case or broken
    // bytes can be planted.
    void alias(const std::string& category, const std::string& subcategory, int id)
    {
        ASSERT_TRUE(raw().run("INSERT INTO category_alias VALUES (?1, ?2, ?3);", {category, subcategory, std::to_string(id)}));
    }
    // Flattens four tables into one list so that a single comparison shows whether a start changed
    // anything in them. File rows are compared by id, labels and taxonomy link only, so a change
    // in their other columns would go unnoticed.
    Rows dump()
    {
        Rows all;
        for (const char* sql : {"SELECT * FROM category_taxonomy ORDER BY id;",
                                "SELECT * FROM category_alias ORDER BY 1, 2;",
                                "SELECT * FROM category_translation ORDER BY 1, 2;",
                                "SELECT id, category, subcategory, taxonomy_id FROM file_categorization ORDER BY id;"}) {
            for (auto& row : raw().rows(sql)) all.push_back(std::move(row));
            // The marker row keeps the tables apart; without it, a row lost from the end of one
            // table and added at the start of the next could look the same.
            all.push_back({"--"});
        }
        return all;
    }

private:
    std::unique_ptr<DatabaseManager> db_;
    std::unique_ptr<RawConnection> raw_;
};

} // namespace

// The data comes from the manager itself and so already has current keys. A second start must
// leave it as it is and log nothing.
TEST_F(DatabaseManagerMigrationTest, UpToDateDatabaseIsOnlyRead)
{
    {
        DatabaseManager& db = start();
        const auto work = db.resolve_category("Work", "Invoices");
        db.resolve_category("Work", "Invoicez"); // a fuzzy match leaves an alias
        db.resolve_literal_category("my Stuff", "Odd Things");
        ASSERT_TRUE(db.upsert_category_translation(work.taxonomy_id, CategoryLanguage::French, "Travail", "Factures"));
        ASSERT_TRUE(db.insert_or_update_file_with_categorization("a.pdf", "F", "/docs", work, false, "", false, false));
    }
    // Secures the premise: with no alias row the comparison below would say nothing about how
    // aliases are treated.
    ASSERT_EQ(raw().count("SELECT COUNT(*) FROM category_alias;"), 1);
    const Rows before = dump();
    // Created after the first start so that only the second one is captured.
    CapturedLog log;
    ASSERT_TRUE(start().is_open());
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(log.text(), "");
}

// Row 2's key becomes finance/invoices, which row 1 already has, so row 2 is folded into row 1:
// the frequencies add up to 3 + 4 = 7 and files a and b are linked to 1. Row 3 has a current key
// and stays as it is.
TEST_F(DatabaseManagerMigrationTest, RowsThatNowShareAKeyMergeIntoTheLowerId)
{
    // An older normaliser kept the trailing "Files"; the current one strips it.
    taxonomy(1, "Finance", "Invoices", "finance", "invoices", 3);
    taxonomy(2, "Finance", "Invoices Files", "finance", "invoices files", 4);
    taxonomy(3, "Travel", "Tickets", "travel", "tickets", 1);
    file("a.pdf", "Finance", "Invoices Files", "2");
    file("b.pdf", "Finance", "Invoices Files", "2");
    file("c.pdf", "Travel", "Tickets", "3");
    translation(1, "french", "Finances", "Factures", "2024-01-01 00:00:00");
    translation(2, "french", "Finances", "Factures Fichiers", "2024-06-01 00:00:00"); // newer: kept
    translation(1, "german", "Finanzen", "Rechnungen", "2024-01-01 00:00:00");
    translation(2, "german", "Finanzen", "Rechnungsdateien", "2024-01-01 00:00:00"); // same time: survivor's stays
    // Only the merged row has a Spanish text, so it passes to the survivor with nothing to compete
    // against.
    translation(2, "spanish", "Finanzas", "Facturas", "2024-01-01 00:00:00");
    alias("finance", "invoices", 2);           // a row's own key now: dropped
    alias("finanse", "invoyces", 2);           // of the merged row: now the survivor's
    alias("trav\xff", "tickets", 3);           // not UTF-8: dropped
    // The new key travel/ticket still differs from row 3's own travel/tickets, so the alias is
    // kept rather than dropped as redundant.
    alias("TRAVEL", "Ticket", 3);              // recomputed
    alias("zz", "nothing here", 99);           // unknown id: kept as it is

    DatabaseManager& db = start();
    ASSERT_TRUE(db.is_open());
    EXPECT_EQ(raw().rows("SELECT id, normalized_category, normalized_subcategory, frequency FROM category_taxonomy ORDER BY id;"),
              (Rows{{"1", "finance", "invoices", "7"}, {"3", "travel", "tickets", "1"}}));
    EXPECT_EQ(raw().rows("SELECT file_name, taxonomy_id FROM file_categorization ORDER BY id;"),
              (Rows{{"a.pdf", "1"}, {"b.pdf", "1"}, {"c.pdf", "3"}}));
    EXPECT_EQ(raw().rows("SELECT taxonomy_id, language, category, subcategory, normalized_subcategory, updated_at "
                         "FROM category_translation ORDER BY 1, 2;"),
              (Rows{{"1", "french", "Finances", "Factures Fichiers", "factures fichiers", "2024-06-01 00:00:00"},
                    {"1", "german", "Finanzen", "Rechnungen", "rechnungen", "2024-01-01 00:00:00"},
                    {"1", "spanish", "Finanzas", "Facturas", "facturas", "2024-01-01 00:00:00"}}));
    EXPECT_EQ(raw().rows("SELECT alias_category_norm, alias_subcategory_norm, taxonomy_id FROM category_alias ORDER BY 1, 2;"),
              (Rows{{"finanse", "invoyces", "1"}, {"travel", "ticket", "3"}, {"zz", "nothing here", "99"}}));

    // The caches were loaded from the migrated rows.
    EXPECT_EQ(db.resolve_category("Finance", "Invoices Files").taxonomy_id, 1);
    EXPECT_EQ(db.get_category_translation(1, CategoryLanguage::French)->subcategory, "Factures Fichiers");
    // Looks up in the other direction, from the Spanish labels back to the taxonomy row they were
    // moved to.
    EXPECT_EQ(db.resolve_category_for_language("Finanzas", "Facturas", CategoryLanguage::Spanish).taxonomy_id, 1);

    // The next start finds nothing to do.
    const Rows after = dump();
    start();
    EXPECT_EQ(dump(), after);
}

// Keys with the literal: prefix live beside the ordinary ones. Rows 1 and 2 share their labels but
// not their keys, and row 3 keeps its trailing files, which an ordinary key would lose, so nothing
// merges.
TEST_F(DatabaseManagerMigrationTest, LiteralRowsKeepTheirKeys)
{
    taxonomy(1, "Finance", "Invoices", "literal:finance", "literal:invoices");
    taxonomy(2, "Finance", "Invoices", "finance", "invoices");
    taxonomy(3, "Finance", "Invoices Files", "literal:finance", "literal:invoices files");
    const Rows before = dump();
    ASSERT_TRUE(start().is_open());
    EXPECT_EQ(dump(), before);
}

TEST_F(DatabaseManagerMigrationTest, FailedRewriteChangesNothingAndClosesTheManager)
{
    taxonomy(1, "Finance", "Invoices", "finance", "invoices");
    taxonomy(2, "Finance", "Invoices Files", "finance", "invoices files");
    // Belongs to the row that is about to be merged, so the migration has to write to the alias
    // table and meets the trigger below. It must be planted first, because the trigger would
    // refuse this insert too.
    alias("finanse", "invoyces", 2);
    ASSERT_TRUE(raw().exec("CREATE TRIGGER refuse BEFORE INSERT ON category_alias BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    const Rows before = dump();
    CapturedLog log;
    // A failed key migration leaves the manager closed, whereas a failed migration of legacy
    // labels leaves it open.
    EXPECT_FALSE(start().is_open());
    EXPECT_EQ(log.count("error|Failed to migrate taxonomy keys: refused"), 1u) << log.text();
    EXPECT_EQ(log.count("error|Taxonomy key migration failed; leaving the existing cache unchanged"), 1u);
    // The planted rows are all back in place, including any the migration had already touched
    // before the refused insert.
    EXPECT_EQ(dump(), before);
}

// Covers both ways a file can hang on the legacy label: song.mp3 is linked to row 4, while
// other.mp3 has no link and is recognised by its text despite the spaces and capitals.
TEST_F(DatabaseManagerMigrationTest, MusicRowGivesWayToAudio)
{
    taxonomy(4, "Music", "Rock", "music", "rock", 9);
    file("song.mp3", "Music", "Rock", "4");
    file("other.mp3", " MUSIC ", "Rock", "");
    translation(4, "french", "Musique", "Rock", "2024-01-01 00:00:00");
    alias("musik", "rock", 4);

    CapturedLog log;
    DatabaseManager& db = start();
    ASSERT_TRUE(db.is_open());
    EXPECT_EQ(log.count(kMigratedLine), 1u) << log.text();
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM category_taxonomy WHERE id = 4 OR normalized_category = 'music';"), 0);

    const auto audio = db.resolve_category("Audio", "Rock");
    ASSERT_GT(audio.taxonomy_id, 0);
    // If the lookup above had not found the row made by the migration, it would have added one of
    // its own and the count would be 2.
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM category_taxonomy;"), 1); // resolution found the successor
    const std::string id = std::to_string(audio.taxonomy_id);
    EXPECT_EQ(raw().rows("SELECT file_name, category, subcategory, taxonomy_id FROM file_categorization ORDER BY id;"),
              (Rows{{"song.mp3", audio.category, audio.subcategory, id}, {"other.mp3", audio.category, audio.subcategory, id}}));
    // The old key music/rock has become an alias of the successor, and the alias that pointed to
    // row 4 now points there as well.
    EXPECT_EQ(raw().rows("SELECT alias_category_norm, alias_subcategory_norm, taxonomy_id FROM category_alias ORDER BY 1;"),
              (Rows{{"music", "rock", id}, {"musik", "rock", id}}));
    // The French text of the legacy row is not carried over to the successor.
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM category_translation;"), 0);
    // The old frequency of 9 is not inherited; the value is the number of files now linked,
    // song.mp3 and other.mp3.
    EXPECT_EQ(raw().count("SELECT frequency FROM category_taxonomy;"), 2); // recounted
    EXPECT_EQ(db.resolve_category("Music", "Rock").taxonomy_id, audio.taxonomy_id);

    // Cleared so that the count below covers the second start alone, which has no legacy label
    // left to move.
    log.clear();
    start();
    EXPECT_EQ(log.count(kMigratedLine), 0u);
}

TEST_F(DatabaseManagerMigrationTest, AliasBackToTheMusicRowDoesNotKeepItAlive)
{
    // Resolving "Audio" would land on the legacy row through this alias.
    taxonomy(4, "Music", "Rock", "music", "rock", 1);
    alias("audio", "rock", 4);
    file("song.mp3", "Music", "Rock", "4");
    file("loose.mp3", "music", "Rock", "");
    CapturedLog log;
    DatabaseManager& db = start();
    EXPECT_EQ(log.count(kMigratedLine), 1u) << log.text();
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM category_taxonomy WHERE id = 4;"), 0);
    const auto audio = db.resolve_category("Audio", "Rock");
    // A higher id shows that a new row was created; an answer of 4 would mean the legacy row had
    // been taken as its own successor.
    EXPECT_GT(audio.taxonomy_id, 4);
    // DISTINCT yields a single row only if the linked and the loose file ended up under the same
    // taxonomy id.
    EXPECT_EQ(raw().rows("SELECT DISTINCT taxonomy_id FROM file_categorization;"),
              (Rows{{std::to_string(audio.taxonomy_id)}}));
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM category_alias WHERE taxonomy_id = 4;"), 0);
}

// The whole label must equal the legacy one once outer spaces and ASCII case are ignored. Musical
// and Music Videos merely begin with it, and the ü in Müsic is not taken for a u, so these three
// keep their category.
TEST_F(DatabaseManagerMigrationTest, ALooseRowIsFoundWhateverTheCaseAndSpacesOfItsLegacyLabel)
{
    file("spaced.mp3", "  MUSIC ", "Rock", "");
    file("mixed.mp3", "mUsIc", "Rock", "");
    file("longer.mp3", "Musical", "Rock", "");
    file("two words.mp3", "Music Videos", "Rock", "");
    file("not ascii.mp3", "Müsic", "Rock", "");
    CapturedLog log;
    DatabaseManager& db = start();
    EXPECT_EQ(log.count(kMigratedLine), 1u) << log.text();
    const std::string audio = db.resolve_category("Audio", "Rock").category;
    EXPECT_EQ(raw().rows("SELECT file_name, category FROM file_categorization ORDER BY id;"),
              (Rows{{"spaced.mp3", audio},
                    {"mixed.mp3", audio},
                    {"longer.mp3", "Musical"},
                    {"two words.mp3", "Music Videos"},
                    {"not ascii.mp3", "Müsic"}}));
}

// Row 1 has a literal key, so it and its linked file stay untouched although the label is the
// legacy one. The loose file with the same label in another case does move to Installer Tools.
TEST_F(DatabaseManagerMigrationTest, InstallerBuildersOfOrdinaryRowsOnly)
{
    taxonomy(1, "Software", "Installer Builders", "literal:software", "literal:installer builders");
    file("setup.exe", "Software", "Installer Builders", "1"); // whitelisted: left alone
    file("make.exe", "Software", " INSTALLER builders", "");
    CapturedLog log;
    DatabaseManager& db = start();
    EXPECT_EQ(log.count(kMigratedLine), 1u) << log.text();
    const auto tools = db.resolve_category("Software", "Installer Tools");
    EXPECT_EQ(raw().rows("SELECT file_name, subcategory, taxonomy_id FROM file_categorization ORDER BY id;"),
              (Rows{{"setup.exe", "Installer Builders", "1"},
                    {"make.exe", tools.subcategory, std::to_string(tools.taxonomy_id)}}));
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM category_taxonomy WHERE id = 1;"), 1);
}

TEST_F(DatabaseManagerMigrationTest, FailedLegacyMigrationIsRolledBackAndTriedAgain)
{
    taxonomy(4, "Music", "Rock", "music", "rock", 1);
    file("song.mp3", "Music", "Rock", "4");
    // Refuses the removal of the legacy row, a step that comes after the successor has been
    // created, so there is earlier work for the rollback to undo.
    ASSERT_TRUE(raw().exec("CREATE TRIGGER refuse BEFORE DELETE ON category_taxonomy BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    const Rows before = dump();
    CapturedLog log;
    DatabaseManager& db = start();
    ASSERT_TRUE(db.is_open()); // the manager keeps its database
    EXPECT_EQ(log.count("error|Failed to delete legacy taxonomy row 4: refused"), 1u) << log.text();
    EXPECT_EQ(log.count(kMigratedLine), 0u);
    EXPECT_EQ(dump(), before);
    // The successor that resolution created inside the transaction is gone
    // from the caches as well.
    EXPECT_EQ(db.get_taxonomy_snapshot(0, CategoryLanguage::English),
              (std::vector<std::pair<std::string, std::string>>{{"Music", "Rock"}}));

    // With the trigger gone the next start can finish. That it logs the migration shows that the
    // failed attempt was not recorded as done. The reference db is no longer valid after that
    // start.
    ASSERT_TRUE(raw().exec("DROP TRIGGER refuse;"));
    log.clear();
    start();
    EXPECT_EQ(log.count(kMigratedLine), 1u) << log.text();
}

// Keys to migrate while another process holds the write lock (a headless job
// storing its results): the start waits for the lock, and when the lock is
// not given back in time it keeps the cache as it is and migrates at a later
// start. A busy cache is never closed.
TEST_F(DatabaseManagerMigrationTest, AKeyMigrationWaitsForTheWriteLockOrWaitsForALaterStart)
{
    taxonomy(2, "Finance", "Invoices Files", "finance", "invoices files", 4);
    file("a.pdf", "Finance", "Invoices Files", "2");
    const auto key = [this] { return raw().rows("SELECT normalized_subcategory FROM category_taxonomy;"); };
    RawConnection other(config_dir() + "/categorization_results.db");

    // The outcome depends on held against timeout: 1500 ms against a wait of 200 ms runs out,
    // while 300 ms against 5000 ms leaves ample room.
    struct Case {
        const char* name;
        std::chrono::milliseconds held;
        std::chrono::milliseconds timeout;
        Rows key_after;
    };
    // The order matters, since the second case migrates the very key that the first one left
    // behind.
    const Case cases[] = {
        {"held past the wait", std::chrono::milliseconds(1500), std::chrono::milliseconds(200), {{"invoices files"}}},
        {"given back in time", std::chrono::milliseconds(300), std::chrono::milliseconds(5000), {{"invoices"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // IMMEDIATE takes the write lock at once rather than at the first write. Other connections
        // can still read meanwhile.
        ASSERT_TRUE(other.exec("BEGIN IMMEDIATE;"));
        // Only this thread uses the other connection until join(), and it refers to locals of the
        // loop, so it must end within the same iteration.
        std::thread release([&] {
            std::this_thread::sleep_for(c.held);
            other.exec("COMMIT;");
        });
        CapturedLog log;
        {
            DatabaseManager db(config_dir(), c.timeout);
            // EXPECT rather than ASSERT, because returning before join() would destroy a running
            // std::thread, and that terminates the process.
            EXPECT_TRUE(db.is_open());
            EXPECT_EQ(db.get_categorized_files("/docs").size(), 1u);
        }
        // The lock is given back by now in both cases, so the key read next is the final state of
        // this round.
        release.join();
        EXPECT_EQ(key(), c.key_after);
        // Running out of time while waiting for the lock must not be reported as an error.
        EXPECT_EQ(log.count("error|"), 0u) << log.text();
    }
    // The postponed migration ran at the second start.
    EXPECT_EQ(key(), (Rows{{"invoices"}}));
}
