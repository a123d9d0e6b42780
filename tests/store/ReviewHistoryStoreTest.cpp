/*
 * Exercises the review history store through its public calls and, where the stored form matters,
 * through a second SQLite connection to the same file. Most tests record entries built by a
 * fixture helper, keep the returned id and read the row back by it. The raw connection shows the
 * column values the store wrote, or plants states such as an older table, a damaged directory list
 * or a marker timestamp. An older table or a broken file has to be in place before the store is
 * constructed, because the tests expect the constructor to deal with it.
 */
#include "store/ReviewHistoryStore.hpp"
#include "IsolatedTest.hpp"
#include "StoreTestHelpers.hpp"
#include "config/Utils.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <regex>
#include <string>
#include <vector>

namespace {

using tessary::test::RawConnection;
using Entry = ReviewHistoryStore::Entry;
using Operation = ReviewHistoryStore::Operation;

class ReviewHistoryStoreTest : public tessary::test::IsolatedTest {
protected:
    std::string dir() const { return Utils::path_to_utf8(env().config_dir()); }
    // Spelled out here so that a test can create the file before any store exists. It has to stay
    // equal to the path the store itself opens, or those tests would prepare a file nobody reads.
    std::string db_path() const { return dir() + "/review_history.sqlite"; }

    // Derives nearly all texts from the name, so each entry can be told apart and searched for.
    // For "a.txt" with the default labels the destination is
    // /home/u/Downloads/Documents/Invoices/a.txt. The labels are therefore part of the path too,
    // which matters when a search test changes them.
    static Entry make_entry(const std::string& name, const std::string& category = "Documents",
                            const std::string& subcategory = "Invoices")
    {
        Entry entry;
        entry.provider_id = "local_fs";
        entry.operation = Operation::Categorize;
        entry.source_path = "/home/u/Downloads/" + name;
        entry.destination_path = "/home/u/Downloads/" + category + "/" + subcategory + "/" + name;
        entry.original_file_name = name;
        entry.final_file_name = name;
        entry.category = category;
        entry.subcategory = subcategory;
        entry.file_description = "a file called " + name;
        entry.size_bytes = 42;
        entry.mtime = 1700000000;
        entry.stable_identity = "id-" + name;
        entry.revision_token = "rev-" + name;
        return entry;
    }

    // Keeps the order of the entries, so comparing the result checks sorting as well as
    // membership.
    static std::vector<std::string> names(const std::vector<Entry>& entries)
    {
        std::vector<std::string> out;
        for (const auto& entry : entries)
            out.push_back(entry.final_file_name);
        return out;
    }
};

TEST_F(ReviewHistoryStoreTest, EmptyDirectoryGivesAClosedStore)
{
    ReviewHistoryStore store("");
    EXPECT_FALSE(store.is_open());
    std::string error;
    EXPECT_FALSE(store.record_entry(make_entry("a.txt"), &error).has_value());
    EXPECT_EQ(error, "Review history database is not open.");
    // Cleared so that the next check proves mark_undone sets the message itself.
    error.clear();
    EXPECT_FALSE(store.mark_undone(1, &error));
    EXPECT_EQ(error, "Review history database is not open.");
    // Reads on a closed store give empty results and have no error to report, unlike the writes
    // above.
    EXPECT_TRUE(store.entries(0).empty());
    EXPECT_TRUE(store.search_entries("a", 0).empty());
    EXPECT_FALSE(store.entry_by_id(1).has_value());
}

TEST_F(ReviewHistoryStoreTest, CreatesItsFolderAndRunsInWalMode)
{
    // Neither of the two levels exists yet, so the store has to create the parent as well.
    const std::string nested = dir() + "/deeper/still";
    ReviewHistoryStore store(nested);
    ASSERT_TRUE(store.is_open());
    EXPECT_EQ(store.database_path(), nested + "/review_history.sqlite");
    RawConnection raw(store.database_path());
    // WAL mode is recorded in the database file, which is why a different connection can see it.
    EXPECT_EQ(raw.rows("PRAGMA journal_mode;").at(0).at(0), "wal");
    EXPECT_EQ(
        raw.count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name LIKE 'idx_review_history_%';"), 3);
}

TEST_F(ReviewHistoryStoreTest, RecordsAndReadsBackEveryField)
{
    ReviewHistoryStore store(dir());
    Entry entry = make_entry("report.pdf");
    entry.operation = Operation::RenameAndCategorize;
    entry.original_file_name = "scan001.pdf";
    entry.created_directories = {"/home/u/Downloads/Documents", "/home/u/Downloads/Documents/Invoices"};
    // The id, the undone state and both timestamps belong to the store. They are filled with odd
    // values here to show that record_entry ignores what the caller puts in them.
    entry.id = 999;
    entry.undone = true;
    entry.undone_at_utc = "ignored";
    entry.created_at_utc = "ignored";
    std::string error;
    const auto id = store.record_entry(entry, &error);
    ASSERT_TRUE(id.has_value()) << error;

    const auto read = store.entry_by_id(*id);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->id, *id);
    EXPECT_NE(read->id, 999);
    // regex_match must cover the whole string, so fractions of a second or an offset in place of
    // the Z would fail.
    EXPECT_TRUE(std::regex_match(read->created_at_utc, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)")))
        << read->created_at_utc;
    EXPECT_EQ(read->operation, Operation::RenameAndCategorize);
    EXPECT_EQ(read->source_path, entry.source_path);
    EXPECT_EQ(read->destination_path, entry.destination_path);
    EXPECT_EQ(read->original_file_name, "scan001.pdf");
    EXPECT_EQ(read->final_file_name, "report.pdf");
    EXPECT_EQ(read->category, "Documents");
    EXPECT_EQ(read->subcategory, "Invoices");
    EXPECT_EQ(read->file_description, "a file called report.pdf");
    EXPECT_EQ(read->size_bytes, 42u);
    EXPECT_EQ(read->mtime, 1700000000);
    EXPECT_EQ(read->stable_identity, "id-report.pdf");
    EXPECT_EQ(read->revision_token, "rev-report.pdf");
    // Vector equality also fixes the order of the directories, parent before child as recorded.
    EXPECT_EQ(read->created_directories, entry.created_directories);
    EXPECT_FALSE(read->undone);
    EXPECT_EQ(read->undone_at_utc, "");

    RawConnection raw(store.database_path());
    // Pins the form on disk, which rows already written depend on: the directories as a compact
    // JSON array without blanks, the operation as its text and not as a number.
    EXPECT_EQ(raw.rows("SELECT created_directories, operation FROM review_history;").at(0),
              (std::vector<std::string>{R"(["/home/u/Downloads/Documents","/home/u/Downloads/Documents/Invoices"])",
                                        "rename_and_categorize"}));
    EXPECT_FALSE(store.entry_by_id(*id + 1).has_value());
}

TEST_F(ReviewHistoryStoreTest, EmptyProviderIsStoredAsLocalAndHugeSizesAreClamped)
{
    ReviewHistoryStore store(dir());
    Entry entry = make_entry("big.iso");
    entry.provider_id.clear();
    // 2^63 is the first size that does not fit SQLite's signed 64-bit integer. A plain cast would
    // store it as -9223372036854775808, and the largest unsigned value, recorded next, as -1.
    entry.size_bytes = std::uint64_t{1} << 63;
    const auto id = store.record_entry(entry);
    ASSERT_TRUE(id);
    entry.size_bytes = std::numeric_limits<std::uint64_t>::max();
    ASSERT_TRUE(store.record_entry(entry));

    const auto read = store.entry_by_id(*id);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->provider_id, "local_fs");
    EXPECT_EQ(read->size_bytes, static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()));
    RawConnection raw(store.database_path());
    // Two rows were written, and DISTINCT folds them into one only if both were clamped to the
    // same size and both got the default provider.
    EXPECT_EQ(raw.rows("SELECT DISTINCT size_bytes, provider_id FROM review_history;"),
              (std::vector<std::vector<std::string>>{{"9223372036854775807", "local_fs"}}));
}

TEST_F(ReviewHistoryStoreTest, StoredDirectoryListsThatAreNotStringArraysReadAsWhatIsUsable)
{
    struct Case {
        const char* stored;
        std::vector<std::string> expected;
    };
    // Text that is not JSON, an empty string and JSON that is no array all give an empty list. In
    // a mixed array the strings survive and the other elements are dropped, so one bad element
    // does not lose the rest.
    const std::vector<Case> cases{
        {"not json", {}},
        {R"({"a":"/x"})", {}},
        {R"([7, "/kept", null])", {"/kept"}},
        {"", {}},
    };
    ReviewHistoryStore store(dir());
    for (const auto& c : cases) {
        const auto id = store.record_entry(make_entry("x.txt"));
        ASSERT_TRUE(id);
        RawConnection raw(store.database_path());
        // The damaged text goes in through the raw connection, since record_entry would write a
        // proper array.
        ASSERT_TRUE(raw.run(
            "UPDATE review_history SET created_directories = ?1 WHERE id = " + std::to_string(*id) + ";", {c.stored}));
        const auto read = store.entry_by_id(*id);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->created_directories, c.expected) << c.stored;
    }
}

TEST_F(ReviewHistoryStoreTest, AddsTheCreatedDirectoriesColumnToAnOlderDatabase)
{
    {
        // The inner block closes this connection before the store opens the same file and alters
        // the table.
        RawConnection raw(db_path());
        // The table has every column but created_directories. Its one row leaves out provider_id
        // and so takes the column default, which is checked below.
        ASSERT_TRUE(raw.exec(
            "CREATE TABLE review_history (id INTEGER PRIMARY KEY AUTOINCREMENT, created_at_utc TEXT NOT NULL, "
            "provider_id TEXT NOT NULL DEFAULT 'local_fs', operation TEXT NOT NULL, source_path TEXT NOT NULL, "
            "destination_path TEXT NOT NULL, original_file_name TEXT NOT NULL, final_file_name TEXT NOT NULL, "
            "category TEXT NOT NULL DEFAULT '', subcategory TEXT NOT NULL DEFAULT '', file_description TEXT NOT "
            "NULL DEFAULT '', size_bytes INTEGER NOT NULL DEFAULT 0, mtime INTEGER NOT NULL DEFAULT 0, "
            "stable_identity TEXT NOT NULL DEFAULT '', revision_token TEXT NOT NULL DEFAULT '', undone INTEGER "
            "NOT NULL DEFAULT 0, undone_at_utc TEXT NOT NULL DEFAULT '');"
            "INSERT INTO review_history (created_at_utc, operation, source_path, destination_path, "
            "original_file_name, final_file_name) VALUES ('2020-01-01T00:00:00Z', 'Rename', '/a', '/b', 'a', 'b');"));
    }
    ReviewHistoryStore store(dir());
    ASSERT_TRUE(store.is_open());
    const auto rows = store.entries(0);
    ASSERT_EQ(rows.size(), 1u);
    // A row older than the column reads as having created no directories.
    EXPECT_TRUE(rows[0].created_directories.empty());
    EXPECT_EQ(rows[0].operation, Operation::Categorize); // "Rename" is not "rename"
    EXPECT_EQ(rows[0].provider_id, "local_fs");
    Entry entry = make_entry("new.txt");
    // Recording after the upgrade shows that the added column is written as well as read.
    entry.created_directories = {"/d"};
    const auto id = store.record_entry(entry);
    ASSERT_TRUE(id);
    EXPECT_EQ(store.entry_by_id(*id)->created_directories, std::vector<std::string>{"/d"});
}

TEST_F(ReviewHistoryStoreTest, ListsNewestFirstWithALimit)
{
    ReviewHistoryStore store(dir());
    // Timestamps hold whole seconds, so these five rows may well share one; the order expected
    // below must hold even then.
    for (const char* name : {"1.txt", "2.txt", "3.txt", "4.txt", "5.txt"})
        ASSERT_TRUE(store.record_entry(make_entry(name)));
    // A limit of 0 means no limit, while 3 keeps the newest three.
    EXPECT_EQ(names(store.entries(0)), (std::vector<std::string>{"5.txt", "4.txt", "3.txt", "2.txt", "1.txt"}));
    EXPECT_EQ(names(store.entries(3)), (std::vector<std::string>{"5.txt", "4.txt", "3.txt"}));
}

TEST_F(ReviewHistoryStoreTest, SearchMatchesNamesLabelsDescriptionAndPaths)
{
    ReviewHistoryStore store(dir());
    ASSERT_TRUE(store.record_entry(make_entry("Holiday.JPG", "Photos", "Travel")));
    ASSERT_TRUE(store.record_entry(make_entry("invoice_2023.pdf", "Documents", "Invoices")));
    Entry moved = make_entry("notes.txt", "Texts", "Misc");
    // Only the source path is changed, so "projekt" can be found nowhere else in this entry.
    moved.source_path = "/srv/Projekt/notes.txt";
    ASSERT_TRUE(store.record_entry(moved));
    // These are the UTF-8 bytes of a capital Ä. The escape ends before the "r" because that is no
    // hex digit; a following letter from a to f would be taken into it.
    ASSERT_TRUE(store.record_entry(make_entry("\xC3\x84rger.txt", "Texts", "Misc")));

    struct Case {
        std::string query;
        std::vector<std::string> expected;
    };
    // The query reaches LIKE with its wildcards intact, so "invoice_2023" matches because _ also
    // matches a real underscore. LIKE in SQLite folds case for ASCII letters only, hence the small
    // ä does not find the capital one. Blanks around a query are trimmed before matching.
    const std::vector<Case> cases{
        {"  holiday\t", {"Holiday.JPG"}},       // file name, ASCII case folded
        {"PHOTOS", {"Holiday.JPG"}},            // category
        {"invoices", {"invoice_2023.pdf"}},     // subcategory
        {"a file called notes", {"notes.txt"}}, // description
        {"projekt", {"notes.txt"}},             // source path
        {"2024", {}},                           // no such text
        {"invoice%pdf", {"invoice_2023.pdf"}},  // % matches any run
        {"invoice_2023", {"invoice_2023.pdf"}},
        {"h_liday", {"Holiday.JPG"}}, // _ matches one character
        {"\xC3\xA4rger", {}},         // non-ASCII letters match exactly
        {"\xC3\x84rger", {"\xC3\x84rger.txt"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(names(store.search_entries(c.query, 0)), c.expected) << c.query;
    }
    // A query of nothing but whitespace is empty after trimming and lists everything.
    EXPECT_EQ(names(store.search_entries(" \t\r\n", 0)), names(store.entries(0)));
    // Both notes.txt and the last entry contain "txt"; the limit keeps the newer one.
    EXPECT_EQ(names(store.search_entries("txt", 1)), (std::vector<std::string>{"\xC3\x84rger.txt"}));
}

TEST_F(ReviewHistoryStoreTest, MarkUndone)
{
    ReviewHistoryStore store(dir());
    const auto id = store.record_entry(make_entry("a.txt"));
    ASSERT_TRUE(id);
    // An unknown id gives false and leaves the message alone, so a caller can tell "no such row"
    // from a database error by looking at the text.
    std::string error = "untouched";
    EXPECT_FALSE(store.mark_undone(*id + 10, &error));
    EXPECT_EQ(error, "untouched");

    ASSERT_TRUE(store.mark_undone(*id, &error));
    auto read = store.entry_by_id(*id);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->undone);
    EXPECT_FALSE(read->undone_at_utc.empty());

    RawConnection raw(store.database_path());
    // A marker no clock can produce makes the second marking visible at once, without waiting for
    // the second to change. Marking a row that is already undone succeeds and renews its time.
    ASSERT_TRUE(raw.exec("UPDATE review_history SET undone_at_utc = 'old';"));
    EXPECT_TRUE(store.mark_undone(*id, &error));
    EXPECT_NE(store.entry_by_id(*id)->undone_at_utc, "old");
}

// Undoing a plan marks, for each move taken back, the newest row of that
// move that is still applied: a move made twice (applied, undone, applied
// again) gives up one row per undo; a row whose final name is not the
// destination's name (written by an older version) is found as well; a move
// without a row and rows of other moves are left alone.
TEST_F(ReviewHistoryStoreTest, MarkMovesUndoneMarksTheNewestAppliedRowOfEachMove)
{
    ReviewHistoryStore store(dir());
    const Entry first = make_entry("a.txt");
    // Both rows hold identical data, so only their ids tell which one was marked.
    const auto older = store.record_entry(first);
    const auto newer = store.record_entry(first);
    const auto other = store.record_entry(make_entry("b.txt"));
    Entry renamed = make_entry("c.txt");
    // The destination path still ends in c.txt, so this row can be found by its two paths but not
    // by its final name.
    renamed.final_file_name = "something else.txt";
    const auto odd = store.record_entry(renamed);
    ASSERT_TRUE(older && newer && other && odd);

    std::string error;
    // Three moves are passed and two rows are marked; the move without a row adds nothing to the
    // count and is no error.
    EXPECT_EQ(store.mark_moves_undone({{first.source_path, first.destination_path},
                                       {renamed.source_path, renamed.destination_path},
                                       {"/nowhere/x.txt", "/nowhere/y/x.txt"}},
                                      &error),
              2u);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_FALSE(store.entry_by_id(*older)->undone);
    EXPECT_TRUE(store.entry_by_id(*newer)->undone);
    EXPECT_FALSE(store.entry_by_id(*newer)->undone_at_utc.empty());
    EXPECT_FALSE(store.entry_by_id(*other)->undone);
    EXPECT_TRUE(store.entry_by_id(*odd)->undone);

    // The same move twice in one undo takes both of its rows.
    RawConnection raw(store.database_path());
    // Makes all rows applied again, so both rows of the first move are available.
    ASSERT_TRUE(raw.exec("UPDATE review_history SET undone = 0;"));
    // The first mention takes the newer row. The second finds the older one only if that mark
    // already counts within the same call; otherwise both would pick the same row.
    EXPECT_EQ(store.mark_moves_undone({{first.source_path, first.destination_path},
                                       {first.source_path, first.destination_path}}),
              2u);
    EXPECT_TRUE(store.entry_by_id(*older)->undone);
    EXPECT_TRUE(store.entry_by_id(*newer)->undone);
    EXPECT_FALSE(store.entry_by_id(*other)->undone);
}

TEST_F(ReviewHistoryStoreTest, OperationTexts)
{
    EXPECT_EQ(ReviewHistoryStore::operation_to_string(Operation::Rename), "rename");
    EXPECT_EQ(ReviewHistoryStore::operation_to_string(Operation::Categorize), "categorize");
    EXPECT_EQ(ReviewHistoryStore::operation_to_string(Operation::RenameAndCategorize), "rename_and_categorize");
    // A value outside the three enumerators falls back to "categorize", the same fallback that
    // reading uses.
    EXPECT_EQ(ReviewHistoryStore::operation_to_string(static_cast<Operation>(7)), "categorize");

    // Reading is case-sensitive, and the texts it does not know here become Categorize. Two
    // spellings are accepted for the combined operation but only one is written, so
    // "categorize_and_rename" would come back as "rename_and_categorize".
    const std::vector<std::pair<std::string, Operation>> reads{
        {"rename", Operation::Rename},
        {"Rename", Operation::Categorize},
        {"categorize", Operation::Categorize},
        {"", Operation::Categorize},
        {"rename_and_categorize", Operation::RenameAndCategorize},
        {"categorize_and_rename", Operation::RenameAndCategorize},
    };
    for (const auto& [text, operation] : reads) {
        EXPECT_EQ(ReviewHistoryStore::operation_from_string(text), operation) << text;
    }
}

TEST_F(ReviewHistoryStoreTest, AFileThatIsNotADatabaseLeavesTheStoreClosed)
{
    // An output stream does not create missing folders, so the directory has to exist first.
    std::filesystem::create_directories(env().config_dir());
    // The temporary stream is destroyed at the end of this statement, so the bytes are on file
    // before the store opens it. SQLite looks at the header only on first access, so a successful
    // open call alone would not reveal that this is no database.
    std::ofstream(Utils::utf8_to_path(db_path()), std::ios::binary) << std::string(4096, 'x');
    ReviewHistoryStore store(dir());
    EXPECT_FALSE(store.is_open());
}

} // namespace
