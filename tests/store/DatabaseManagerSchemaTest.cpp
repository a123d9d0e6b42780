/*
 * Checks how DatabaseManager treats its SQLite file on disk: the schema it creates, the columns it
 * adds to an older file, the file name it picks, and its behaviour when the file is unusable or
 * another connection holds the write lock. Tests work on a file in the fixture's config directory,
 * mostly from two sides. The manager is the side under test, while a RawConnection to the same
 * path prepares old data, reads back what was stored, or plays the other writer. The order of
 * opening, locking and log capture decides what each test proves, so steps cannot be swapped
 * freely.
 */
#include "IsolatedTest.hpp"
#include "StoreTestHelpers.hpp"

#include "config/Utils.hpp"
#include "store/DatabaseManager.hpp"

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <set>
#include <thread>

using namespace tessary::test;
using namespace std::chrono_literals;

namespace {

// Holds no manager of its own, because the tests differ in what must exist on disk before the
// first open, in the lock wait they pass, and in how often they open the file.
class DatabaseManagerSchemaTest : public IsolatedTest {
protected:
    std::string config_dir() const { return Utils::path_to_utf8(env().config_dir()); }
    // Tests compare this string with database_path() character by character, so the separator and
    // the default file name are both part of what is checked.
    std::string db_path() const { return config_dir() + "/categorization_results.db"; }

    // Fills in the two labels only and leaves the other fields at their defaults. An upsert can
    // then be tried without a resolve_category call touching the database first.
    DatabaseManager::ResolvedCategory resolved(const std::string& category, const std::string& subcategory)
    {
        DatabaseManager::ResolvedCategory r;
        r.category = category;
        r.subcategory = subcategory;
        return r;
    }
};

// name|type|notnull|default|pk, as PRAGMA table_info reports a column.
using Columns = std::vector<std::string>;

Columns table_columns(RawConnection& raw, const std::string& table)
{
    Columns out;
    for (const auto& row : raw.rows("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?1);", {table})) {
        out.push_back(row[0] + "|" + row[1] + "|" + row[2] + "|" + row[3] + "|" + row[4]);
    }
    return out;
}

} // namespace

TEST_F(DatabaseManagerSchemaTest, NewDatabaseHasExactlyTheTablesIndexesAndColumns)
{
    {
        DatabaseManager db(config_dir());
        ASSERT_TRUE(db.is_open());
        EXPECT_EQ(db.database_path(), db_path());
    }
    // The manager's scope has closed by now, so these queries see what it left in the file and
    // nothing that lives only in its connection.
    RawConnection raw(db_path());
    std::set<std::string> objects;
    // SQLite names the indexes behind UNIQUE and PRIMARY KEY constraints itself, with a running
    // number. They are left out here, and the unique ones are checked further down by their
    // columns. sqlite_sequence stays in the list: SQLite adds that table once any table uses
    // AUTOINCREMENT.
    for (const auto& row : raw.rows("SELECT type, name, tbl_name FROM sqlite_master WHERE name NOT LIKE 'sqlite_autoindex%';")) {
        objects.insert(row[0] + " " + row[1] + " " + row[2]);
    }
    const std::set<std::string> expected{
        "table file_categorization file_categorization",
        "table folder_tree_routing folder_tree_routing",
        "table category_taxonomy category_taxonomy",
        "table category_alias category_alias",
        "table category_translation category_translation",
        "table content_analysis_cache content_analysis_cache",
        "table sqlite_sequence sqlite_sequence",
        "index idx_file_categorization_taxonomy file_categorization",
        "index idx_file_categorization_directory file_categorization",
        "index idx_folder_tree_routing_lookup folder_tree_routing",
        "index idx_folder_tree_routing_directory folder_tree_routing",
        "index idx_category_alias_taxonomy category_alias",
        "index idx_category_translation_lookup category_translation",
        "index idx_content_analysis_cache_directory content_analysis_cache",
    };
    // Set equality works in both directions: a missing object fails, and so does an extra table,
    // index, view or trigger. Anything added to the schema must be added to the list as well.
    EXPECT_EQ(objects, expected);

    // The fourth part is the default as SQL text, so a string default keeps its quotes, while a
    // column without a default reads NULL. The id column reports notnull 0 because INTEGER PRIMARY
    // KEY alone does not set that flag.
    EXPECT_EQ(table_columns(raw, "file_categorization"),
              (Columns{"id|INTEGER|0|NULL|1", "file_name|TEXT|1|NULL|0", "file_type|TEXT|1|NULL|0",
                       "dir_path|TEXT|1|NULL|0", "category|TEXT|1|NULL|0", "subcategory|TEXT|0|NULL|0",
                       "suggested_name|TEXT|0|NULL|0", "taxonomy_id|INTEGER|0|NULL|0",
                       "categorization_style|INTEGER|0|0|0", "rename_only|INTEGER|0|0|0",
                       "rename_applied|INTEGER|0|0|0", "categorization_policy|TEXT|1|''|0",
                       "timestamp|DATETIME|0|CURRENT_TIMESTAMP|0", "file_size|INTEGER|0|NULL|0",
                       "file_mtime_ns|INTEGER|0|NULL|0", "file_inode|INTEGER|0|NULL|0"}));
    EXPECT_EQ(table_columns(raw, "folder_tree_routing"),
              (Columns{"id|INTEGER|0|NULL|1", "file_name|TEXT|1|NULL|0", "file_type|TEXT|1|NULL|0",
                       "dir_path|TEXT|1|NULL|0", "destination_root|TEXT|1|NULL|0", "tree_fingerprint|TEXT|1|NULL|0",
                       "allow_new_folders|INTEGER|1|0|0", "semantic_category|TEXT|1|NULL|0",
                       "semantic_subcategory|TEXT|1|NULL|0", "semantic_target_folder|TEXT|0|NULL|0",
                       "best_existing_folder|TEXT|0|NULL|0", "best_existing_score|INTEGER|0|0|0",
                       "target_folder_relative_path|TEXT|1|NULL|0", "target_folder_suggested_new|INTEGER|0|0|0",
                       "target_folder_exists|INTEGER|0|0|0", "updated_at|DATETIME|0|CURRENT_TIMESTAMP|0"}));
    EXPECT_EQ(table_columns(raw, "category_taxonomy"),
              (Columns{"id|INTEGER|0|NULL|1", "canonical_category|TEXT|1|NULL|0", "canonical_subcategory|TEXT|1|NULL|0",
                       "normalized_category|TEXT|1|NULL|0", "normalized_subcategory|TEXT|1|NULL|0",
                       "frequency|INTEGER|0|0|0"}));
    // The last number is the column's place in the primary key, counted from 1, and not a yes or
    // no. Here 1 and 2 describe one key over both alias columns; in content_analysis_cache the 2
    // belongs to analyzer, which is the third column of its table.
    EXPECT_EQ(table_columns(raw, "category_alias"),
              (Columns{"alias_category_norm|TEXT|1|NULL|1", "alias_subcategory_norm|TEXT|1|NULL|2",
                       "taxonomy_id|INTEGER|1|NULL|0"}));
    EXPECT_EQ(table_columns(raw, "category_translation"),
              (Columns{"taxonomy_id|INTEGER|1|NULL|1", "language|TEXT|1|NULL|2", "category|TEXT|1|NULL|0",
                       "subcategory|TEXT|1|NULL|0", "normalized_category|TEXT|1|NULL|0",
                       "normalized_subcategory|TEXT|1|NULL|0", "updated_at|DATETIME|0|CURRENT_TIMESTAMP|0"}));
    EXPECT_EQ(table_columns(raw, "content_analysis_cache"),
              (Columns{"source_path|TEXT|1|NULL|1", "dir_path|TEXT|1|NULL|0", "analyzer|TEXT|1|NULL|2",
                       "sha256|TEXT|1|NULL|0", "suggested_name|TEXT|1|NULL|0", "description|TEXT|1|NULL|0",
                       "failure_reason|TEXT|1|''|0"}));

    // The unique keys and the index columns.
    auto index_columns = [&](const std::string& index) {
        std::string out;
        // Sorting by seqno gives the columns in key order. That order matters, because SQLite
        // seeks in an index by its leading columns: the same names in another order would serve
        // other queries.
        for (const auto& row : raw.rows("SELECT name FROM pragma_index_info(?1) ORDER BY seqno;", {index})) {
            out += (out.empty() ? "" : ",") + row[0];
        }
        return out;
    };
    EXPECT_EQ(index_columns("idx_folder_tree_routing_lookup"), "file_name,file_type,dir_path,destination_root,tree_fingerprint");
    EXPECT_EQ(index_columns("idx_category_translation_lookup"), "language,normalized_category,normalized_subcategory");
    EXPECT_EQ(index_columns("idx_file_categorization_directory"), "dir_path");
    std::set<std::string> unique_keys;
    for (const auto& table : {"file_categorization", "folder_tree_routing", "category_taxonomy"}) {
        // Origin 'u' keeps the indexes made by UNIQUE constraints and drops those from a primary
        // key ('pk') or from CREATE INDEX ('c'). Each one is recorded by its columns, since its
        // generated name says nothing about them. The three tables not listed here show their keys
        // through the pk numbers above.
        for (const auto& row : raw.rows("SELECT name FROM pragma_index_list(?1) WHERE origin = 'u';", {table})) {
            unique_keys.insert(std::string(table) + ":" + index_columns(row[0]));
        }
    }
    EXPECT_EQ(unique_keys, (std::set<std::string>{
                               "file_categorization:file_name,file_type,dir_path",
                               "folder_tree_routing:file_name,file_type,dir_path,destination_root,tree_fingerprint,"
                               "allow_new_folders,semantic_category,semantic_subcategory",
                               "category_taxonomy:normalized_category,normalized_subcategory"}));
}

TEST_F(DatabaseManagerSchemaTest, SecondStartLogsNothing)
{
    { DatabaseManager first(config_dir()); }
    // Capture starts after the first manager has created the file and closed, so only messages
    // from the second start can reach the log.
    CapturedLog log;
    DatabaseManager second(config_dir());
    EXPECT_TRUE(second.is_open());
    EXPECT_EQ(log.text(), "");
}

TEST_F(DatabaseManagerSchemaTest, OlderSchemaGainsTheMissingColumnsWithTheirDefaults)
{
    // SQLite creates a missing file but not a missing directory, and here the raw connection opens
    // the path before any manager has run.
    std::filesystem::create_directories(env().config_dir());
    {
        RawConnection raw(db_path());
        ASSERT_TRUE(raw.exec("CREATE TABLE file_categorization (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                             "file_name TEXT NOT NULL, file_type TEXT NOT NULL, dir_path TEXT NOT NULL, "
                             "category TEXT NOT NULL, subcategory TEXT, timestamp DATETIME DEFAULT CURRENT_TIMESTAMP, "
                             "UNIQUE(file_name, file_type, dir_path));"));
        // The row has to be there before the manager opens the file: it shows what the added
        // columns hold for data that predates them, which a row inserted later could not show.
        ASSERT_TRUE(raw.run("INSERT INTO file_categorization (file_name, file_type, dir_path, category, subcategory) "
                            "VALUES ('a.pdf', 'F', '/docs', 'Work', 'Invoices');"));
        ASSERT_TRUE(raw.exec("CREATE TABLE content_analysis_cache (source_path TEXT NOT NULL, dir_path TEXT NOT NULL, "
                             "analyzer TEXT NOT NULL, sha256 TEXT NOT NULL, suggested_name TEXT NOT NULL, "
                             "description TEXT NOT NULL, PRIMARY KEY(source_path, analyzer));"));
    }
    CapturedLog log;
    DatabaseManager db(config_dir());
    ASSERT_TRUE(db.is_open());
    EXPECT_EQ(log.count("Failed"), 0u) << log.text();

    RawConnection raw(db_path());
    // One old row, read through the columns it was created without. Those declared with a default
    // show it, such as 0 for rename_only, and the others read NULL. SQLite lets a NOT NULL column
    // join an existing table only with a non-null default, as categorization_policy has.
    EXPECT_EQ(raw.rows("SELECT taxonomy_id, categorization_policy, categorization_style, suggested_name, rename_only, "
                       "rename_applied, file_size, file_mtime_ns, file_inode FROM file_categorization;"),
              (std::vector<std::vector<std::string>>{{"NULL", "", "0", "NULL", "0", "0", "NULL", "NULL", "NULL"}}));
    EXPECT_EQ(raw.count("SELECT COUNT(*) FROM pragma_table_info('content_analysis_cache') WHERE name = 'failure_reason';"), 1);

    const auto entry = db.get_categorized_file("/docs", "a.pdf", FileType::File);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->category, "Work");
    // The stored taxonomy_id is NULL, as the query above showed, and the manager reports it as 0.
    // That differs from the -1 which a failed resolution gives.
    EXPECT_EQ(entry->taxonomyId, 0);
    EXPECT_EQ(db.get_categorization_policy("/docs", "a.pdf", FileType::File), "");
}

TEST_F(DatabaseManagerSchemaTest, CacheFileNameComesFromTheEnvironment)
{
    env().set("CATEGORIZATION_CACHE_FILE", std::string("other.db"));
    {
        DatabaseManager db(config_dir());
        EXPECT_TRUE(db.is_open());
        EXPECT_EQ(db.database_path(), config_dir() + "/other.db");
    }
    // database_path() is only a string; this check proves that the file was really created under
    // that name in the config directory.
    EXPECT_TRUE(std::filesystem::exists(env().config_dir() / "other.db"));
}

TEST_F(DatabaseManagerSchemaTest, EmptyCacheFileNameMeansTheDefaultName)
{
    env().set("CATEGORIZATION_CACHE_FILE", std::string(""));
    DatabaseManager db(config_dir());
    EXPECT_TRUE(db.is_open());
    EXPECT_EQ(db.database_path(), db_path());
}

TEST_F(DatabaseManagerSchemaTest, CorruptFileGivesAClosedManagerThatAnswersEmpty)
{
    std::filesystem::create_directories(env().config_dir());
    {
        std::ofstream out(db_path(), std::ios::binary);
        // A repeatable pattern instead of random bytes. It starts 0, 37, 74, which cannot be taken
        // for the "SQLite format 3" text that opens a database file, and since 37 is odd it runs
        // through all 256 byte values before repeating.
        for (int i = 0; i < 4096; ++i) out.put(static_cast<char>((i * 37) & 0xFF));
    }
    CapturedLog log;
    DatabaseManager db(config_dir());
    EXPECT_FALSE(db.is_open());
    EXPECT_EQ(log.count("error|Can't open database: "), 1u) << log.text();
    // Clearing here splits the test in two: the failed open logs exactly one error, and the calls
    // below must then add nothing, as the final check on the log shows.
    log.clear();

    // Callers need no is_open() check before these calls. Each one answers with its own form of
    // nothing: false, an empty optional, an empty list, or taxonomy_id -1.
    EXPECT_FALSE(db.ensure_path_aliases());
    EXPECT_FALSE(db.insert_or_update_file_with_categorization("a", "F", "/x", resolved("A", "B"), false, "", false, false));
    EXPECT_FALSE(db.get_categorized_file("/x", "a", FileType::File).has_value());
    EXPECT_TRUE(db.get_categorized_files("/x").empty());
    EXPECT_FALSE(db.clear_all_categorizations(true));
    EXPECT_EQ(db.resolve_category("Docs", "Tax").taxonomy_id, -1);
    EXPECT_EQ(db.resolve_literal_category("Docs", "Tax").taxonomy_id, -1);
    DatabaseManager::FolderTreeRoutingRecord record;
    EXPECT_FALSE(db.insert_or_update_folder_tree_routing("a", "F", "/x", record));
    EXPECT_FALSE(db.get_folder_tree_routing("a", FileType::File, "/x", "", "", false, "", "").has_value());
    EXPECT_FALSE(db.content_analysis_cache().find({"/x/a", "image-v2:x", "00"}).has_value());
    EXPECT_EQ(log.text(), "");
}

// Another process writing (a headless job storing its results) holds the
// write lock for longer than the wait: a start with nothing to migrate only
// reads, so the cache stays open and its rows are found.
TEST_F(DatabaseManagerSchemaTest, StartUpUnderAnotherWritersLockKeepsTheCache)
{
    {
        DatabaseManager first(config_dir());
        const auto taxonomy = first.resolve_category("Work", "Invoices");
        ASSERT_TRUE(first.insert_or_update_file_with_categorization("a.pdf", "F", "/in", taxonomy, false, "", false,
                                                                    false));
    }
    RawConnection other(db_path());
    // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write. Other
    // connections can still read, which is the state these lock tests rely on.
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE;"));

    CapturedLog log;
    // A start that waited for the lock would sit out the whole wait: far
    // longer than the bound below, which no load comes near.
    const auto started = std::chrono::steady_clock::now();
    DatabaseManager db(config_dir(), 60s);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 20s) << "the start waited for a lock it does not need";
    ASSERT_TRUE(db.is_open());
    EXPECT_EQ(db.unavailable_reason(), "");
    EXPECT_EQ(db.get_categorized_files("/in").size(), 1u);
    // The first manager already stored a row for this pair, so it can be answered by reading, even
    // while the write lock is held elsewhere.
    EXPECT_EQ(db.resolve_category("Work", "Invoices").category, "Work");
    EXPECT_EQ(log.count("error|"), 0u) << log.text();
    ASSERT_TRUE(other.exec("ROLLBACK;"));
}

// A file that cannot be the cache is closed, and says why.
TEST_F(DatabaseManagerSchemaTest, AnUnusableFileIsClosedWithItsReason)
{
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the manager opens the file.
    std::ofstream(db_path()) << "this is a text file, not a database, and long enough to have a header page";
    CapturedLog log;
    DatabaseManager db(config_dir());
    EXPECT_FALSE(db.is_open());
    EXPECT_EQ(db.unavailable_reason(), "file is not a database");
    EXPECT_EQ(db.database_path(), db_path());
}

TEST_F(DatabaseManagerSchemaTest, StartUpWaitsForAShortLockToEnd)
{
    { DatabaseManager first(config_dir()); }
    RawConnection other(db_path());
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE;"));
    std::thread release([&] {
        std::this_thread::sleep_for(150ms);
        other.exec("COMMIT;");
    });
    DatabaseManager db(config_dir(), 10s);
    // The join comes before the check because the thread uses a connection local to this test, and
    // destroying a thread that is still joinable ends the whole process.
    release.join();
    EXPECT_TRUE(db.is_open());
}

TEST_F(DatabaseManagerSchemaTest, UpsertUnderAnotherWritersLockFailsWithNoPartialRows)
{
    DatabaseManager db(config_dir(), 200ms);
    ASSERT_TRUE(db.is_open());
    // Resolved before the lock is taken, so the taxonomy row already exists and the refused write
    // below is the upsert's own.
    const auto taxonomy = db.resolve_category("Work", "Invoices");
    ASSERT_GT(taxonomy.taxonomy_id, 0);

    RawConnection other(db_path());
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE;"));
    CapturedLog log;
    EXPECT_FALSE(db.insert_or_update_file_with_categorization("a.pdf", "F", "/docs", taxonomy, false, "", false, false));
    EXPECT_EQ(log.count("error|SQL error during insert/update: database is locked"), 1u) << log.text();
    ASSERT_TRUE(other.exec("ROLLBACK;"));

    EXPECT_EQ(other.count("SELECT COUNT(*) FROM file_categorization;"), 0);
    EXPECT_FALSE(db.get_categorized_file("/docs", "a.pdf", FileType::File).has_value());
    // The manager stays usable once the lock is gone.
    EXPECT_TRUE(db.insert_or_update_file_with_categorization("a.pdf", "F", "/docs", taxonomy, false, "", false, false));
    // Two upserts were tried and one was stored, so the frequency is 1; a 2 would mean that the
    // refused attempt had left a trace.
    EXPECT_EQ(other.count("SELECT frequency FROM category_taxonomy WHERE id = ?1;", {std::to_string(taxonomy.taxonomy_id)}), 1);
}

TEST_F(DatabaseManagerSchemaTest, UpsertWaitsForAShortLockToEnd)
{
    DatabaseManager db(config_dir(), 10s);
    RawConnection other(db_path());
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE;"));
    std::thread release([&] {
        std::this_thread::sleep_for(150ms);
        other.exec("COMMIT;");
    });
    // EXPECT and not ASSERT: a fatal failure would return from the test here, before the thread is
    // joined.
    EXPECT_TRUE(db.insert_or_update_file_with_categorization("a.pdf", "F", "/docs", resolved("Work", "Invoices"), false,
                                                             "", false, false));
    release.join();
    EXPECT_TRUE(db.get_categorized_file("/docs", "a.pdf", FileType::File).has_value());
}

// Another program keeps the write lock (a second window, a backup): the
// labels that need a new taxonomy row are not recorded and say that the
// cache is locked, and a stop ends a wait that would otherwise last the
// whole busy timeout; the statements after it fail at once.
TEST_F(DatabaseManagerSchemaTest, AStopEndsTheWaitForAnotherWritersLock)
{
    DatabaseManager db(config_dir(), std::chrono::minutes(5));
    ASSERT_TRUE(db.is_open());
    RawConnection other(db_path());
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE;"));

    std::atomic<bool> stop{false};
    // The flag is passed by address, so a value stored later by this thread reaches a call that is
    // already waiting in another one. The pointer is taken back with nullptr before the manager is
    // used again.
    db.set_busy_wait_stop(&stop);
    std::atomic<bool> started{false};
    auto waiting = std::async(std::launch::async, [&db, &started] {
        started.store(true);
        return db.resolve_category("Work", "Invoices");
    });
    // Leaving the test ends the other writer's lock before the future goes
    // (its end waits for the call): a stop that no longer ends the wait fails
    // the check below instead of holding the test for the busy timeout.
    struct LockEnd {
        RawConnection& holder;
        // On the normal path the explicit ROLLBACK further down has already ended the transaction.
        // This second one then finds nothing to end, and its result is ignored.
        ~LockEnd() { holder.exec("ROLLBACK;"); }
    } lock_end{other};
    // The flag goes up just before resolve_category is called, so the stop may arrive shortly
    // before the wait begins or in the middle of it. The refusal must be the same in both cases.
    while (!started.load()) {
        std::this_thread::yield();
    }
    stop.store(true);
    // Without the stop the resolution would wait five minutes.
    ASSERT_EQ(waiting.wait_for(60s), std::future_status::ready);
    const auto refused = waiting.get();
    EXPECT_EQ(refused.taxonomy_id, -1);
    EXPECT_EQ(refused.store_error, "the categorization cache is locked by another program (database is locked)");
    // The lock is still held and the stop still set, so this write has to fail at once and not
    // begin another five-minute wait.
    EXPECT_FALSE(db.insert_or_update_file_with_categorization("a.pdf", "F", "/in", refused, false, "", false, false));

    // Once the lock is free and the stop is over, the same labels get their
    // row: nothing of the refusal was kept.
    db.set_busy_wait_stop(nullptr);
    ASSERT_TRUE(other.exec("ROLLBACK;"));
    const auto recorded = db.resolve_category("Work", "Invoices");
    EXPECT_GT(recorded.taxonomy_id, 0);
    EXPECT_EQ(recorded.store_error, "");
}
