/*
 * Checks when DatabaseManager takes two folder or file names to be the same: containment of paths,
 * composed (NFC) and decomposed (NFD) spellings, keys supplied by a storage provider, and names
 * that are not UTF-8. Rows go in through the manager, or through a raw connection that stands for
 * another process, and are then looked up under a different spelling. Lookups depend on an alias
 * table of the stored texts, so several tests write behind the manager's back, between its calls
 * or between two batches, to show that the table is brought up to date. The stored text itself
 * stays as the latest write spelled it.
 */
#include "IsolatedTest.hpp"
#include "StoreTestHelpers.hpp"

#include "config/Utils.hpp"
#include "store/DatabaseManager.hpp"
#include "store/DatabaseWriteBatch.hpp"

#include <QString>

#include <optional>
#include <set>
#include <stdexcept>

using namespace tessary::test;

namespace {

class DatabaseManagerPathTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        db_ = std::make_unique<DatabaseManager>(Utils::path_to_utf8(env().config_dir()));
        ASSERT_TRUE(db_->is_open());
    }
    void TearDown() override
    {
        db_.reset();
        IsolatedTest::TearDown();
    }
    DatabaseManager& db() { return *db_; }

    // Stores a file entry with a fixed subcategory and no taxonomy id set. The result is passed on
    // because one test expects the database to refuse the write.
    bool store(const std::string& dir, const std::string& name, const std::string& category = "Work",
               bool rename_applied = false)
    {
        DatabaseManager::ResolvedCategory r;
        r.category = category;
        r.subcategory = "Misc";
        return db().insert_or_update_file_with_categorization(name, "F", dir, r, false, "", false, rename_applied);
    }

private:
    std::unique_ptr<DatabaseManager> db_;
};

// Serves as a provider key that ignores case. The cast to unsigned char is needed because
// std::tolower is undefined for negative values, which bytes above 127 would be where char is
// signed.
std::string lower_ascii(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

TEST_F(DatabaseManagerPathTest, PathWithinCases)
{
    struct Case { std::string path, dir; bool recursive; bool within; };
    // A prefix counts only up to a separator, so /a/bc is not within /a/b. With a trailing
    // separator the folder still contains /a/b/c, but no longer /a/b itself. An empty folder
    // contains everything when recursive and only the empty path otherwise. The backslash
    // separates in paths that begin with a drive letter.
    const Case cases[] = {
        {"/a/b", "/a/b", false, true},
        {"/a/b", "/a/b", true, true},
        {"/a/b/c", "/a/b", false, false},
        {"/a/b/c", "/a/b", true, true},
        {"/a/b/c/d", "/a/b", true, true},
        {"/a/bc", "/a/b", true, false},
        {"/a/b/c", "/a/b/", true, true},
        {"/a/b", "/a/b/", true, false},
        {"X:\\data\\x", "X:\\data", true, true},
        {"X:\\database", "X:\\data", true, false},
        // A backslash is a letter of a name on this system, not a separator.
        {"/a\\b/c", "/a\\b", true, true},
        {"/a\\b\\c", "/a\\b", true, false},
        {"/anything/at/all", "", true, true},
        {"/a", "", false, false},
        {"", "", false, true},
        {"/" + kCafeNfd + "/x", "/" + kCafeNfc, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(db().path_within(c.path, c.dir, c.recursive), c.within)
            << c.path << " in " << c.dir << " recursive " << c.recursive;
    }
}

// The folder /a/bc shares its first letters with /a/b, so a plain prefix search would wrongly
// return 3.txt as well.
TEST_F(DatabaseManagerPathTest, RecursiveReadsUseTheContainmentRule)
{
    ASSERT_TRUE(store("/a/b", "1.txt"));
    ASSERT_TRUE(store("/a/b/c", "2.txt"));
    ASSERT_TRUE(store("/a/bc", "3.txt"));
    std::set<std::string> names;
    for (const auto& f : db().get_categorized_files_recursive("/a/b")) names.insert(f.fileName);
    EXPECT_EQ(names, (std::set<std::string>{"1.txt", "2.txt"}));
    EXPECT_EQ(db().get_categorized_files("/a/b").size(), 1u);
    // An empty folder in a recursive read means the whole cache, as in path_within.
    EXPECT_EQ(db().get_categorized_files_recursive("").size(), 3u);
}

// Stores one row under the decomposed folder and one under the composed folder, and asks for each
// through the opposite spelling.
TEST_F(DatabaseManagerPathTest, NfdRowIsFoundUnderTheNfcNameAndTheReverse)
{
    const std::string nfd_dir = "/home/" + kCafeNfd;
    const std::string nfc_dir = "/home/" + kCafeNfc;
    ASSERT_TRUE(store(nfd_dir, kCafeNfd + ".txt"));
    ASSERT_TRUE(store(nfc_dir, "menu.txt"));

    const auto hit = db().get_categorized_file(nfc_dir, kCafeNfc + ".txt", FileType::File);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->filePath, nfd_dir); // stored text is never rewritten
    EXPECT_TRUE(db().get_categorized_file(nfd_dir, "menu.txt", FileType::File).has_value());
    // The entry type is part of the match, so a file is not returned when a directory of that name
    // is asked for.
    EXPECT_FALSE(db().get_categorized_file(nfc_dir, "menu.txt", FileType::Directory).has_value());
    // Both rows count as one folder's content although their stored folder texts differ in bytes.
    EXPECT_EQ(db().get_categorized_files(nfc_dir).size(), 2u);
    EXPECT_EQ(db().get_categorization_from_db(nfc_dir, kCafeNfc + ".txt", FileType::File),
              (std::vector<std::string>{"Work", "Misc"}));
    EXPECT_TRUE(db().file_exists_in_db(kCafeNfc + ".txt", nfc_dir));
    // This check takes the name alone, without a folder, and has to accept the other spelling too.
    EXPECT_TRUE(db().is_file_already_categorized(kCafeNfc + ".txt"));
}

TEST_F(DatabaseManagerPathTest, UpsertUnderBothSpellingsLeavesOneRowWithTheLatestText)
{
    // On its own, and inside a write batch's transaction (where a store
    // opens no savepoint of its own).
    for (const bool batched : {false, true}) {
        // The batched pass gets folders of its own, so it does not meet the row left by the first
        // pass.
        const std::string nfd_dir = "/home/" + kCafeNfd + (batched ? "/batch" : "");
        const std::string nfc_dir = "/home/" + kCafeNfc + (batched ? "/batch" : "");
        {
            // Left empty in the first pass, so the same body runs with and without a surrounding
            // transaction.
            std::optional<DatabaseWriteBatch> batch;
            if (batched) {
                batch.emplace(db());
                ASSERT_TRUE(batch->active());
            }
            // The second store passes false for rename_applied, yet the surviving row must still
            // hold 1: the flag is kept across the update, while folder text and category come from
            // the latest write.
            ASSERT_TRUE(store(nfd_dir, "a.txt", "Old", true));
            ASSERT_TRUE(store(nfc_dir, "a.txt", "New", false));
            if (batch) {
                ASSERT_TRUE(batch->finish());
            }
        }
        // A separate connection sees committed rows only, so in the batched pass it has to read
        // after finish().
        RawConnection raw(db().database_path());
        EXPECT_EQ(raw.rows("SELECT dir_path, category, rename_applied FROM file_categorization WHERE dir_path IN "
                           "(?1, ?2);",
                           {nfd_dir, nfc_dir}),
                  (std::vector<std::vector<std::string>>{{nfc_dir, "New", "1"}}))
            << "batched " << batched;
        EXPECT_EQ(db().get_dir_contents_from_db(nfd_dir), (std::vector<std::string>{"a.txt"})) << "batched " << batched;
    }
}

// A store adds to the alias table only the texts it does not hold yet; the
// row is found under every spelling of its folder and name either way.
TEST_F(DatabaseManagerPathTest, ARowUnderTextsKnownOrNewIsFoundUnderEverySpelling)
{
    const std::string nfc_dir = "/srv/" + kCafeNfc;
    const std::string nfd_dir = "/srv/" + kCafeNfd;
    // Builds names such as café-1.txt in either spelling; the number keeps the cases apart.
    const auto name = [](const std::string& cafe, int i) { return cafe + "-" + std::to_string(i) + ".txt"; };
    // Texts the table holds from rows of other entries.
    ASSERT_TRUE(store(nfc_dir, "seed.txt"));
    // Puts the composed names 1 to 3 into the alias table through another folder. The third case
    // thus meets a folder and a name that are both known, though no row has them together.
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(store("/elsewhere", name(kCafeNfc, i)));
    }
    struct Case {
        const char* what;
        std::string dir;
        std::string name;
        std::string other_dir;
        std::string other_name;
    };
    const Case cases[] = {
        {"known folder, new name", nfc_dir, name(kCafeNfd, 1), nfd_dir, name(kCafeNfc, 1)},
        {"new folder, known name", nfd_dir, name(kCafeNfc, 2), nfc_dir, name(kCafeNfd, 2)},
        {"both known, no row under the pair", nfc_dir, name(kCafeNfc, 3), nfd_dir, name(kCafeNfd, 3)},
        {"both new", "/srv/new-" + kCafeNfd, name(kCafeNfd, 4), "/srv/new-" + kCafeNfc, name(kCafeNfc, 4)},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(store(c.dir, c.name, "Menus")) << c.what;
        // All four pairings of the two folder spellings with the two name spellings must lead to
        // the same row.
        for (const auto& [dir, file] : {std::pair{c.dir, c.name}, std::pair{c.other_dir, c.other_name},
                                        std::pair{c.dir, c.other_name}, std::pair{c.other_dir, c.name}}) {
            const auto hit = db().get_categorized_file(dir, file, FileType::File);
            ASSERT_TRUE(hit.has_value()) << c.what << ": " << dir << " " << file;
            // The lookup returns the name as it was stored, not as it was asked for.
            EXPECT_EQ(hit->fileName, c.name) << c.what;
            EXPECT_EQ(hit->category, "Menus") << c.what;
        }
        // Stored again under the other spellings, it stays one row.
        ASSERT_TRUE(store(c.other_dir, c.other_name, "Food")) << c.what;
        RawConnection raw(db().database_path());
        // The rows seeded in /elsewhere carry the same names as the first three cases and would
        // otherwise show up here.
        EXPECT_EQ(raw.rows("SELECT dir_path, category FROM file_categorization WHERE file_name IN (?1, ?2) "
                           "AND dir_path <> '/elsewhere';",
                           {c.name, c.other_name}),
                  (std::vector<std::vector<std::string>>{{c.other_dir, "Food"}}))
            << c.what;
    }
}

TEST_F(DatabaseManagerPathTest, RowsOfAnotherConnectionAreFoundUnderEitherSpelling)
{
    ASSERT_TRUE(store("/warm", "up.txt")); // the alias table is built now
    RawConnection other(db().database_path());
    // Written past the manager, so none of its own stores added these texts to the alias table.
    // The lookups below have to notice that the file has changed and pick them up.
    ASSERT_TRUE(other.run("INSERT INTO file_categorization (file_name, file_type, dir_path, category, subcategory) "
                          "VALUES (?1, 'F', ?2, 'Food', 'Menus');",
                          {kCafeNfd + ".pdf", "/srv/" + kCafeNfd}));

    for (const std::string& spelling : {kCafeNfc, kCafeNfd}) {
        const auto hit = db().get_categorized_file("/srv/" + spelling, spelling + ".pdf", FileType::File);
        ASSERT_TRUE(hit.has_value()) << spelling;
        EXPECT_EQ(hit->category, "Food");
        EXPECT_EQ(db().get_categorized_files("/srv/" + spelling).size(), 1u);
    }
}

// Inside a write transaction nobody else can commit, so a batch reads the
// file's version once per transaction; a row another connection committed
// after one transaction ended is found in the next.
TEST_F(DatabaseManagerPathTest, RowsOfAnotherConnectionAreFoundInTheBatchTransactionAfter)
{
    RawConnection other(db().database_path());
    // Makes this connection wait up to two seconds for a lock instead of failing at once when the
    // manager has the database busy.
    sqlite3_busy_timeout(other.get(), 2000);
    // The database rolls back the transaction of whoever stores this name.
    ASSERT_TRUE(other.exec("CREATE TRIGGER refuse BEFORE INSERT ON file_categorization "
                           "WHEN NEW.file_name = 'refused' BEGIN SELECT RAISE(ROLLBACK, 'refused'); END;"));
    struct Case {
        const char* what;
        bool rolled_back;
    };
    const Case cases[] = {{"after a commit", false}, {"after the database rolled it back", true}};
    int serial = 0;
    for (const auto& c : cases) {
        const std::string dir = "/shared/" + std::to_string(++serial);
        {
            DatabaseWriteBatch first(db());
            ASSERT_TRUE(first.active());
            ASSERT_TRUE(store(dir, "mine.txt")) << c.what; // the alias table is current now
            if (c.rolled_back) {
                EXPECT_FALSE(store(dir, "refused")) << c.what;
            }
            // After the rollback there is nothing left to commit, and finish() has to say so.
            EXPECT_EQ(first.finish(), !c.rolled_back) << c.what;
        }
        // Committed between the two batches, so a file version remembered from the first one would
        // be out of date.
        ASSERT_TRUE(other.run("INSERT INTO file_categorization (file_name, file_type, dir_path, category, subcategory) "
                              "VALUES (?1, 'F', ?2, 'Food', 'Menus');",
                              {kCafeNfd + ".pdf", dir + "/" + kCafeNfd}));
        DatabaseWriteBatch next(db());
        ASSERT_TRUE(next.active());
        // The store goes first, so the alias table is used within the new transaction before the
        // lookup. If the version were not read afresh here, the other connection's row would stay
        // hidden.
        ASSERT_TRUE(store(dir, "more.txt")) << c.what;
        const auto hit = db().get_categorized_file(dir + "/" + kCafeNfc, kCafeNfc + ".pdf", FileType::File);
        ASSERT_TRUE(hit.has_value()) << c.what;
        EXPECT_EQ(hit->category, "Food") << c.what;
        EXPECT_TRUE(next.finish()) << c.what;
    }
}

TEST_F(DatabaseManagerPathTest, ProviderKeysDefineEqualityAndTheManagerKeepsItsShare)
{
    ASSERT_TRUE(store("/Data/Reports", "Q1.PDF"));
    // Without a provider, case matters; this is the baseline for the change below.
    EXPECT_FALSE(db().get_categorized_file("/data/reports", "q1.pdf", FileType::File).has_value());

    auto provider = std::make_shared<KeyOnlyProvider>(lower_ascii);
    // Observes the provider without owning it. Once the local pointer is reset, only a share held
    // by the manager can keep it alive.
    std::weak_ptr<const IStorageProvider> watch = provider;
    db().set_storage_provider(provider);
    provider.reset();
    ASSERT_FALSE(watch.expired()); // still called from SQL, so still alive

    EXPECT_TRUE(db().get_categorized_file("/data/reports", "q1.pdf", FileType::File).has_value());
    EXPECT_TRUE(db().path_within("/DATA/reports/x", "/data/REPORTS", true));
    // A write under another case replaces the row.
    ASSERT_TRUE(store("/data/reports", "q1.pdf", "Finance"));
    // The store in lower case has replaced the row written as Q1.PDF, since both have the same key
    // under this provider.
    EXPECT_EQ(db().get_categorized_files("/DATA/REPORTS").size(), 1u);

    // Passing null restores the default comparison and releases the manager's share, which was the
    // last one.
    db().set_storage_provider(nullptr);
    EXPECT_TRUE(watch.expired());
    // Case matters again, and the remaining row carries the text of the latest write, so only the
    // lower-case spelling finds it.
    EXPECT_FALSE(db().get_categorized_file("/DATA/REPORTS", "Q1.PDF", FileType::File).has_value());
    EXPECT_TRUE(db().get_categorized_file("/data/reports", "q1.pdf", FileType::File).has_value());
}

TEST_F(DatabaseManagerPathTest, AFailingProviderKeyFailsTheStatementNotTheProcess)
{
    ASSERT_TRUE(store("/x", "a.txt"));
    // The key function is called from within SQL, and an exception must not pass through SQLite's
    // C code. It has to arrive as a failed statement, which the log line below reports.
    db().set_storage_provider(std::make_shared<KeyOnlyProvider>([](const std::string&) -> std::string {
        throw std::runtime_error("no key");
    }));
    CapturedLog log;
    EXPECT_FALSE(db().ensure_path_aliases());
    EXPECT_EQ(log.count("Failed to refresh cache path lookup: Storage path comparison failed"), 1u) << log.text();
    // A read that cannot compare paths gives an empty result instead of throwing.
    EXPECT_TRUE(db().get_categorized_files("/x").empty());
    // With the default comparison back, the row is found again, so the failure did not damage the
    // stored data.
    db().set_storage_provider(nullptr);
    EXPECT_EQ(db().get_categorized_files("/x").size(), 1u);
}

TEST_F(DatabaseManagerPathTest, NamesThatAreNotUtf8KeepDistinctKeys)
{
    // Both would decode to "a\uFFFD.txt"; they are two different files.
    const std::string first = "a\xFF.txt";
    // The bytes 0xFF and 0xFE do not occur in valid UTF-8. If the key were built from the decoded
    // text, the second store would overwrite the first and only one row would remain.
    const std::string second = "a\xFE.txt";
    EXPECT_NE(db().path_comparison_key(first), db().path_comparison_key(second));
    ASSERT_TRUE(store("/d", first, "First"));
    ASSERT_TRUE(store("/d", second, "Second"));
    EXPECT_EQ(db().get_categorized_files("/d").size(), 2u);
    // Each name has to lead to its own category, which also shows that the raw bytes survive being
    // stored and looked up.
    EXPECT_EQ(db().get_categorized_file("/d", first, FileType::File)->category, "First");
    EXPECT_EQ(db().get_categorized_file("/d", second, FileType::File)->category, "Second");
}
