/*
 * Checks how categorization rows and folder routing rows are stored, read, merged, moved and
 * removed. Each test works on its own database through two connections: the manager under test,
 * and a raw SQL connection that plants rows the public methods would not write and reads columns
 * they do not return. Most tests use made-up folders such as "/d" with no files behind them. The
 * last ones create real files, because a row that recorded its file's size, time and inode answers
 * only while the file still matches them. There the file must be written before its row is stored.
 */
#include "IsolatedTest.hpp"
#include "StoreTestHelpers.hpp"

#include "config/Utils.hpp"
#include "store/DatabaseManager.hpp"
#include "store/DatabaseWriteBatch.hpp"

#include <chrono>
#include <fstream>
#include <functional>
#include <set>
#include <vector>

using namespace tessary::test;
using Pairs = std::vector<std::pair<std::string, std::string>>;
using Rows = std::vector<std::vector<std::string>>;

namespace {

// Holds both connections to the same database file. What the manager writes can be read through
// raw() once it is committed, and rows planted through raw() are seen by the manager's next read.
class DatabaseManagerCacheTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        db_ = std::make_unique<DatabaseManager>(Utils::path_to_utf8(env().config_dir()));
        ASSERT_TRUE(db_->is_open());
        // Opened second, because the path comes from the manager and the file must already exist
        // with its tables.
        raw_ = std::make_unique<RawConnection>(db_->database_path());
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the raw connection, then the manager, then the base class's
        // environment.
        raw_.reset();
        db_.reset();
        IsolatedTest::TearDown();
    }
    DatabaseManager& db() { return *db_; }
    RawConnection& raw() { return *raw_; }

    // Shortens the common store. The folder comes first here, while the manager takes name, type
    // and then folder. The consistency-hints argument is fixed at false, so tests that need it
    // true call the manager directly. A taxonomy id of -1 means that no taxonomy row is linked.
    bool store(const std::string& dir, const std::string& name, const std::string& category,
               const std::string& subcategory, const std::string& type = "F", const std::string& suggested = "",
               bool rename_only = false, bool rename_applied = false, int taxonomy_id = -1)
    {
        DatabaseManager::ResolvedCategory r;
        r.taxonomy_id = taxonomy_id;
        r.category = category;
        r.subcategory = subcategory;
        return db().insert_or_update_file_with_categorization(name, type, dir, r, false, suggested, rename_only,
                                                              rename_applied);
    }

    // Builds a routing record in which only the destination root and the answer vary. Fingerprint
    // and labels are fixed, so two records for the same entry and root ask the same question, and
    // the second replaces the first.
    DatabaseManager::FolderTreeRoutingRecord route(const std::string& root, const std::string& target)
    {
        DatabaseManager::FolderTreeRoutingRecord r;
        r.destination_root = root;
        r.tree_fingerprint = "tree-1";
        r.semantic_category = "Work";
        r.semantic_subcategory = "Invoices";
        r.semantic_target_folder = "Work/Invoices";
        r.best_existing_folder = "Finance";
        r.best_existing_score = 72;
        r.target_folder_relative_path = target;
        r.target_folder_exists = true;
        return r;
    }

private:
    std::unique_ptr<DatabaseManager> db_;
    std::unique_ptr<RawConnection> raw_;
};

} // namespace

TEST_F(DatabaseManagerCacheTest, StoredEntryReadsBackWithItsFieldsAndRenameAppliedOnlyGrows)
{
    const auto taxonomy = db().resolve_category("Work", "Invoices");
    DatabaseManager::ResolvedCategory r = taxonomy;
    ASSERT_TRUE(db().insert_or_update_file_with_categorization("a.pdf", "F", "/docs", r, true, "invoice_2024", false, true));
    // The second store lowers every value that can be lowered: the hints go from true to false,
    // the name from "invoice_2024" to "invoice", the applied flag from true to false.
    ASSERT_TRUE(db().insert_or_update_file_with_categorization("a.pdf", "F", "/docs", r, false, "invoice", false, false));

    const auto entry = db().get_categorized_file("/docs", "a.pdf", FileType::File);
    ASSERT_TRUE(entry.has_value());
    CategorizedFile expected;
    expected.filePath = "/docs";
    expected.fileName = "a.pdf";
    expected.type = FileType::File;
    expected.category = "Work";
    expected.subcategory = "Invoices";
    expected.taxonomyId = taxonomy.taxonomy_id;
    expected.fromCache = true;
    expected.usedConsistencyHints = false;
    expected.suggestedName = "invoice";
    // The one value the second store does not overwrite: a rename once recorded as applied stays
    // so.
    expected.renameApplied = true;
    expected.canonicalCategory = "Work";
    expected.canonicalSubcategory = "Invoices";
    EXPECT_EQ(*entry, expected);
    // Storing the same entry twice leaves the frequency at 1, not 2.
    EXPECT_EQ(raw().count("SELECT frequency FROM category_taxonomy WHERE id = ?1;", {std::to_string(taxonomy.taxonomy_id)}), 1);
}

TEST_F(DatabaseManagerCacheTest, UpsertResetsThePolicyAndTaxonomyBelowOneStoresNull)
{
    ASSERT_TRUE(store("/d", "a", "A", "B", "F", "", false, false, 0));
    EXPECT_TRUE(db().set_categorization_policy("/d", "a", FileType::File, "policy-v1"));
    EXPECT_EQ(db().get_categorization_policy("/d", "a", FileType::File), "policy-v1");
    // The type is part of an entry's identity: "a" exists as a file only, so there is no directory
    // row to update.
    EXPECT_FALSE(db().set_categorization_policy("/d", "a", FileType::Directory, "x"));
    ASSERT_TRUE(store("/d", "a", "A", "B"));
    // The store in between gave no policy, and the earlier "policy-v1" did not survive it.
    EXPECT_EQ(db().get_categorization_policy("/d", "a", FileType::File), "");
    EXPECT_EQ(raw().rows("SELECT taxonomy_id FROM file_categorization;"), (Rows{{"NULL"}}));
    // The NULL column reads back as 0, not as the -1 that was passed in.
    EXPECT_EQ(db().get_categorized_file("/d", "a", FileType::File)->taxonomyId, 0);
}

// Whether storing the values again would change the entry's rows: only the
// one row under exactly the texts asked for, holding exactly those values,
// is held (a rename recorded as applied counts as held).
TEST_F(DatabaseManagerCacheTest, HoldsOnlyTheOneRowWithTheSameTextsAndValues)
{
    const int taxonomy = db().resolve_category("Work", "Invoices").taxonomy_id;
    ASSERT_GT(taxonomy, 0);
    DatabaseManager::ResolvedCategory stored;
    stored.taxonomy_id = taxonomy;
    stored.category = "Work";
    stored.subcategory = "Invoices";
    ASSERT_TRUE(db().insert_or_update_file_with_categorization("a.pdf", "F", "/d", stored, true, "bill", false, true));
    ASSERT_TRUE(db().set_categorization_policy("/d", "a.pdf", FileType::File, "policy-v1"));

    // The defaults describe the stored row and expect "not held", so a case names just the value
    // that differs and, where needed, its verdict.
    struct Case {
        const char* what;
        std::string name = "a.pdf";
        std::string type = "F";
        std::string dir = "/d";
        std::string category = "Work";
        std::string subcategory = "Invoices";
        // The stored id is known only at run time, so 0 stands in for it and the loop replaces it;
        // -1 is passed on as it is.
        int taxonomy_id = 0; // 0: the stored one
        bool hints = true;
        std::string suggested = "bill";
        bool rename_only = false;
        bool rename_applied = true;
        bool held = false;
    };
    // The applied flag is the one difference that still counts as held: storing false over true
    // leaves true, so the row would not change. Designated initializers must keep the order in
    // which the struct declares its fields.
    const Case cases[] = {
        {.what = "the same values", .held = true},
        {.what = "a rename not applied yet, stored as applied", .rename_applied = false, .held = true},
        {.what = "another category", .category = "Home"},
        {.what = "another subcategory", .subcategory = "Receipts"},
        {.what = "another taxonomy row", .taxonomy_id = taxonomy + 1},
        {.what = "no taxonomy row", .taxonomy_id = -1},
        {.what = "the other style", .hints = false},
        {.what = "another suggested name", .suggested = "invoice"},
        {.what = "rename only", .rename_only = true},
        {.what = "another type", .type = "D"},
        {.what = "another name", .name = "b.pdf"},
        {.what = "the folder under another case", .dir = "/D"},
    };
    for (const Case& c : cases) {
        DatabaseManager::ResolvedCategory r;
        r.taxonomy_id = c.taxonomy_id == 0 ? taxonomy : c.taxonomy_id;
        r.category = c.category;
        r.subcategory = c.subcategory;
        EXPECT_EQ(db().holds_categorization(c.name, c.type, c.dir, r, c.hints, c.suggested, c.rename_only,
                                            c.rename_applied),
                  c.held)
            << c.what;
    }
    // A real store would have reset the policy to empty, so finding it intact shows that the
    // question wrote nothing.
    EXPECT_EQ(db().get_categorization_policy("/d", "a.pdf", FileType::File), "policy-v1") << "asking changes nothing";

    // A second row of the entry under another spelling of its name: a
    // store would replace both, so nothing is held.
    const std::string insert = "INSERT INTO file_categorization (file_name, file_type, dir_path, category, "
                               "subcategory, suggested_name) VALUES (?1, 'F', '/d', 'Work', 'Invoices', '');";
    // Columns not named in the statement keep their defaults, so this row has no taxonomy id; the
    // expected values are set to -1 below to match.
    ASSERT_TRUE(raw().run(insert, {kCafeNfc}));
    stored.taxonomy_id = -1;
    EXPECT_TRUE(db().holds_categorization(kCafeNfc, "F", "/d", stored, false, "", false, false));
    ASSERT_TRUE(raw().run(insert, {kCafeNfd}));
    // The first row still holds exactly these values; the second spelling alone turns the answer
    // to false.
    EXPECT_FALSE(db().holds_categorization(kCafeNfc, "F", "/d", stored, false, "", false, false));
}

TEST_F(DatabaseManagerCacheTest, RowsWithoutUsableLabelsAreSkippedAndRemovedAsEmpty)
{
    // Empty labels are still usable with a suggested name, and so they are for the rename-only row
    // below. "blank" and "dir" have neither, and blanks count as empty.
    ASSERT_TRUE(store("/d", "named", "", "", "F", "better_name"));
    ASSERT_TRUE(store("/d", "blank", "  ", "", "F"));
    ASSERT_TRUE(store("/d", "dir", " ", " ", "D"));
    ASSERT_TRUE(store("/d", "rename", "", "", "F", "", true));
    ASSERT_TRUE(store("/d", "ok", "Tax: 2024/Q1", "Misc", "F"));
    // Lies in a subfolder, to show that the removal below stays in the folder it is given.
    ASSERT_TRUE(store("/d/sub", "blank2", "", "", "F"));
    // Gives an entry that is about to be removed a routing row, which must go with it.
    ASSERT_TRUE(db().insert_or_update_folder_tree_routing("blank", "F", "/d", route("/dest", "X")));

    const auto named = db().get_categorized_file("/d", "named", FileType::File);
    ASSERT_TRUE(named.has_value());
    EXPECT_EQ(named->category, "");
    EXPECT_EQ(named->suggestedName, "better_name");
    EXPECT_FALSE(db().get_categorized_file("/d", "blank", FileType::File).has_value());
    const auto ok = db().get_categorized_file("/d", "ok", FileType::File);
    // The colon and the slash do not survive in a label, and no double space is left: "Tax:
    // 2024/Q1" comes back as "Tax 2024 Q1".
    EXPECT_EQ(ok->category, "Tax 2024 Q1");
    EXPECT_EQ(ok->canonicalCategory, "Tax 2024 Q1");
    // "named", "rename" and "ok"; the two rows without usable labels are skipped although they are
    // still in the table.
    EXPECT_EQ(db().get_categorized_files("/d").size(), 3u);

    const auto removed = db().remove_empty_categorizations("/d");
    ASSERT_EQ(removed.size(), 2u);
    std::set<std::string> names;
    for (const auto& e : removed) {
        names.insert(e.fileName);
        // Removed entries are reported as not from the cache, unlike those a read returns.
        EXPECT_FALSE(e.fromCache);
        EXPECT_EQ(e.filePath, "/d");
    }
    EXPECT_EQ(names, (std::set<std::string>{"blank", "dir"}));
    // Five rows were stored directly in "/d" and two were removed.
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM file_categorization WHERE dir_path = '/d';"), 3);
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM file_categorization WHERE dir_path = '/d/sub';"), 1);
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM folder_tree_routing;"), 0);
}

TEST_F(DatabaseManagerCacheTest, FolderReadsMergeTwoRowsOfOneEntry)
{
    // Planted directly, because a store replaces the row under the other spelling and would never
    // leave two. The newer row has no applied rename and the older one has, so the merge must take
    // something from each.
    ASSERT_TRUE(raw().run("INSERT INTO file_categorization (file_name, file_type, dir_path, category, subcategory, "
                          "rename_applied, timestamp) VALUES (?1, 'F', '/d', 'Newer', 'X', 0, '2024-01-02 00:00:00'), "
                          "(?2, 'F', '/d', 'Older', 'X', 1, '2024-01-01 00:00:00');",
                          {kCafeNfc, kCafeNfd}));
    const auto files = db().get_categorized_files("/d");
    ASSERT_EQ(files.size(), 1u);
    // The labels come from the row with the later timestamp, while the applied flag is set if
    // either row has it.
    EXPECT_EQ(files[0].category, "Newer");
    EXPECT_TRUE(files[0].renameApplied);
    // Asked under the older row's spelling, the look-up still gives the newer row's labels.
    const auto single = db().get_categorized_file("/d", kCafeNfd, FileType::File);
    ASSERT_TRUE(single.has_value());
    EXPECT_EQ(single->category, "Newer");
    EXPECT_TRUE(single->renameApplied);
    EXPECT_EQ(db().get_dir_contents_from_db("/d").size(), 1u);
}

TEST_F(DatabaseManagerCacheTest, RecentCategoriesForExtension)
{
    // The timestamps fall by one day per row, so "most recent first" has one possible order.
    const struct { const char* name; const char* category; const char* subcategory; const char* time; } rows[] = {
        {"a.pdf", "Work", "Invoices", "2024-01-06 00:00:00"},
        {"b.pdf", "Work", "Invoices", "2024-01-05 00:00:00"},
        {"c.txt", "Notes", "Misc", "2024-01-04 00:00:00"},
        {"d.pdf", "Home", "Bills", "2024-01-03 00:00:00"},
        {"README", "Docs", "Readme", "2024-01-02 00:00:00"},
        {"report.", "Docs", "Reports", "2024-01-01 00:00:00"},
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(raw().run("INSERT INTO file_categorization (file_name, file_type, dir_path, category, subcategory, "
                              "timestamp) VALUES (?1, 'F', '/d', ?2, ?3, ?4);",
                              {row.name, row.category, row.subcategory, row.time}));
    }
    // The extension is matched without regard to case. The limit counts distinct pairs and not
    // rows: "a.pdf" and "b.pdf" give one pair, so "d.pdf" still fits within 2.
    EXPECT_EQ(db().get_recent_categories_for_extension(".PDF", FileType::File, 2),
              (Pairs{{"Work", "Invoices"}, {"Home", "Bills"}}));
    // An empty extension asks for names without one; a name that ends in a dot, such as "report.",
    // counts among them.
    EXPECT_EQ(db().get_recent_categories_for_extension("", FileType::File, 5),
              (Pairs{{"Docs", "Readme"}, {"Docs", "Reports"}}));
    EXPECT_TRUE(db().get_recent_categories_for_extension(".pdf", FileType::Directory, 5).empty());
    EXPECT_TRUE(db().get_recent_categories_for_extension(".pdf", FileType::File, 0).empty());

    // Only the part from the last dot is the extension, so ".gz" matches here and ".tar.gz" does
    // not. A null subcategory becomes an empty string.
    EXPECT_EQ(db().build_recent_category_candidate("archive.tar.gz", "A", nullptr, ".gz", true),
              std::make_optional(std::make_pair(std::string("A"), std::string())));
    EXPECT_FALSE(db().build_recent_category_candidate("archive.tar.gz", "A", "B", ".tar.gz", true));
    // The whole of ".bashrc" counts as its extension: it is no match for names without one, but it
    // matches when asked for as ".bashrc".
    EXPECT_FALSE(db().build_recent_category_candidate(".bashrc", "A", "B", "", false));
    EXPECT_TRUE(db().build_recent_category_candidate(".bashrc", "A", "B", ".bashrc", true));
    // A null name or an empty category gives no candidate.
    EXPECT_FALSE(db().build_recent_category_candidate(nullptr, "A", "B", "", false));
    EXPECT_FALSE(db().build_recent_category_candidate("x", "", "B", "", false));
}

TEST_F(DatabaseManagerCacheTest, ClearAllRestartsIdsKeepsTheTaxonomyAndEmptiesTheEvidence)
{
    const auto taxonomy = db().resolve_category("Work", "Invoices");
    ASSERT_TRUE(store("/d", "a", "Work", "Invoices"));
    ASSERT_TRUE(store("/d", "b", "Work", "Invoices"));
    ASSERT_TRUE(db().insert_or_update_folder_tree_routing("a", "F", "/d", route("/dest", "X")));
    // The statement names no columns, so the seven values must stand in the table's own column
    // order.
    ASSERT_TRUE(raw().run("INSERT INTO content_analysis_cache VALUES ('/d/a', '/d', 'image-v2:x', 'h', 'n', 'd', '');"));

    ASSERT_TRUE(db().clear_all_categorizations(false));
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM content_analysis_cache;"), 0);
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM folder_tree_routing;"), 0);
    ASSERT_TRUE(store("/d", "c", "Work", "Invoices"));
    // Two rows were stored before the clearing. Without a restart of the ids, "c" would get 3.
    EXPECT_EQ(raw().rows("SELECT id, file_name FROM file_categorization;"), (Rows{{"1", "c"}}));
    ASSERT_TRUE(db().insert_or_update_folder_tree_routing("c", "F", "/d", route("/dest", "X")));
    // The query selects the id itself, so this checks that routing ids restart too, and not how
    // many rows there are.
    EXPECT_EQ(raw().count("SELECT id FROM folder_tree_routing;"), 1);
    // The label pair resolves to the id it had before, so the taxonomy row was kept.
    EXPECT_EQ(db().resolve_category("Work", "Invoices").taxonomy_id, taxonomy.taxonomy_id);

    // With true the taxonomy is emptied as well, and its ids start again from 1.
    ASSERT_TRUE(db().clear_all_categorizations(true));
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM category_taxonomy;"), 0);
    const auto fresh = db().resolve_category("Home", "Bills");
    EXPECT_EQ(fresh.taxonomy_id, 1);
}

TEST_F(DatabaseManagerCacheTest, ClearDirectoryHonoursRecursionAndTakesRoutingAndEvidence)
{
    // "/rx" begins with the same text as "/r" but lies outside it. A match on the bare prefix
    // would wrongly clear it.
    for (const std::string dir : {"/r", "/r/sub", "/rx"}) {
        ASSERT_TRUE(store(dir, "f", "A", "B"));
        ASSERT_TRUE(db().insert_or_update_folder_tree_routing("f", "F", dir, route("/dest", "X")));
        ASSERT_TRUE(raw().run("INSERT INTO content_analysis_cache VALUES (?1, ?2, 'image-v2:x', 'h', 'n', 'd', '');",
                              {dir + "/f", dir}));
    }
    ASSERT_TRUE(db().clear_directory_categorizations("/r", false));
    EXPECT_EQ(raw().rows("SELECT dir_path FROM file_categorization ORDER BY dir_path;"), (Rows{{"/r/sub"}, {"/rx"}}));
    EXPECT_EQ(raw().rows("SELECT dir_path FROM folder_tree_routing ORDER BY dir_path;"), (Rows{{"/r/sub"}, {"/rx"}}));
    EXPECT_EQ(raw().rows("SELECT dir_path FROM content_analysis_cache ORDER BY dir_path;"), (Rows{{"/r/sub"}, {"/rx"}}));

    // The recursive clearing runs after "/r" itself is already empty, so what it removes is the
    // subfolder's rows.
    ASSERT_TRUE(db().clear_directory_categorizations("/r", true));
    EXPECT_EQ(raw().rows("SELECT dir_path FROM file_categorization;"), (Rows{{"/rx"}}));
    EXPECT_EQ(raw().rows("SELECT dir_path FROM folder_tree_routing;"), (Rows{{"/rx"}}));
    EXPECT_EQ(raw().rows("SELECT dir_path FROM content_analysis_cache;"), (Rows{{"/rx"}}));
}

TEST_F(DatabaseManagerCacheTest, RemoveFileTakesItsRoutingRowsForEveryDestination)
{
    ASSERT_TRUE(store("/d", "a", "A", "B"));
    ASSERT_TRUE(store("/d", "keep", "A", "B"));
    ASSERT_TRUE(db().insert_or_update_folder_tree_routing("a", "F", "/d", route("/dest1", "X")));
    // A second destination gives the same entry a second routing row. The removal below names no
    // destination and must take both.
    ASSERT_TRUE(db().insert_or_update_folder_tree_routing("a", "F", "/d", route("/dest2", "Y")));
    ASSERT_TRUE(db().insert_or_update_folder_tree_routing("keep", "F", "/d", route("/dest1", "X")));
    ASSERT_TRUE(db().remove_file_categorization("/d", "a", FileType::File));
    EXPECT_EQ(raw().rows("SELECT file_name FROM file_categorization;"), (Rows{{"keep"}}));
    EXPECT_EQ(raw().rows("SELECT file_name FROM folder_tree_routing;"), (Rows{{"keep"}}));
}

TEST_F(DatabaseManagerCacheTest, StyleQueries)
{
    EXPECT_FALSE(db().get_directory_categorization_style("/d").has_value());
    ASSERT_TRUE(store("/d", "a", "A", "B"));
    DatabaseManager::ResolvedCategory r;
    r.category = "A";
    r.subcategory = "B";
    // The subfolder gets the other style, so the answers below depend on whether it is looked at.
    ASSERT_TRUE(db().insert_or_update_file_with_categorization("c", "F", "/d/sub", r, true, "", false, false));
    // Only the folder's own row counts, and that was stored with false.
    EXPECT_EQ(db().get_directory_categorization_style("/d"), std::optional<bool>(false));
    // The first flag is recursion and the second the style wanted. The folder alone agrees with
    // false and conflicts with true; with its subfolders it conflicts with false too, through
    // "/d/sub".
    EXPECT_FALSE(db().has_categorization_style_conflict("/d", false, false));
    EXPECT_TRUE(db().has_categorization_style_conflict("/d", false, true));
    EXPECT_TRUE(db().has_categorization_style_conflict("/d", true, false));
}

TEST_F(DatabaseManagerCacheTest, RoutingDecisionIsOneRowPerQuestion)
{
    auto record = route("/dest/" + kCafeNfc, "Finance/2024");
    ASSERT_TRUE(db().insert_or_update_folder_tree_routing("a.pdf", "F", "/d", record));
    // The fingerprint is stored behind a prefix, which a read strips again: the record found below
    // has plain "tree-1".
    EXPECT_EQ(raw().rows("SELECT tree_fingerprint FROM folder_tree_routing;"), (Rows{{"greedy-folder-llm-v8:tree-1"}}));

    // Target and score belong to the answer and not to the question, so the second store updates
    // the row in place of adding one.
    record.target_folder_relative_path = "Finance/2025";
    record.best_existing_score = 90;
    ASSERT_TRUE(db().insert_or_update_folder_tree_routing("a.pdf", "F", "/d", record));
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM folder_tree_routing;"), 1);

    // Asked with the root in its other Unicode spelling; the record comes back with the spelling
    // it was stored under.
    const auto found = db().get_folder_tree_routing("a.pdf", FileType::File, "/d", "/dest/" + kCafeNfd, "tree-1", false,
                                                    "Work", "Invoices");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->destination_root, "/dest/" + kCafeNfc);
    EXPECT_EQ(found->tree_fingerprint, "tree-1");
    EXPECT_EQ(found->target_folder_relative_path, "Finance/2025");
    EXPECT_EQ(found->best_existing_score, 90);
    EXPECT_EQ(found->best_existing_folder, "Finance");
    EXPECT_TRUE(found->target_folder_exists);
    EXPECT_FALSE(found->target_folder_suggested_new);

    // Each of these four questions differs from the stored one in a single part: the fingerprint,
    // the flag, the case of the category, the entry's type. Each is enough for a miss, so labels
    // are compared exactly.
    EXPECT_FALSE(db().get_folder_tree_routing("a.pdf", FileType::File, "/d", "/dest/" + kCafeNfc, "tree-2", false, "Work", "Invoices"));
    EXPECT_FALSE(db().get_folder_tree_routing("a.pdf", FileType::File, "/d", "/dest/" + kCafeNfc, "tree-1", true, "Work", "Invoices"));
    EXPECT_FALSE(db().get_folder_tree_routing("a.pdf", FileType::File, "/d", "/dest/" + kCafeNfc, "tree-1", false, "work", "Invoices"));
    EXPECT_FALSE(db().get_folder_tree_routing("a.pdf", FileType::Directory, "/d", "/dest/" + kCafeNfc, "tree-1", false, "Work", "Invoices"));

    // The same question under the NFD root replaces the row.
    record.destination_root = "/dest/" + kCafeNfd;
    ASSERT_TRUE(db().insert_or_update_folder_tree_routing("a.pdf", "F", "/d", record));
    EXPECT_EQ(raw().rows("SELECT destination_root FROM folder_tree_routing;"), (Rows{{"/dest/" + kCafeNfd}}));

    // Rows under another fingerprint prefix are never found.
    ASSERT_TRUE(raw().run("UPDATE folder_tree_routing SET tree_fingerprint = 'greedy-folder-llm-v7:tree-1';"));
    EXPECT_FALSE(db().get_folder_tree_routing("a.pdf", FileType::File, "/d", "/dest/" + kCafeNfd, "tree-1", false, "Work", "Invoices"));

    auto empty = route("/dest", "X");
    empty.tree_fingerprint = "";
    // An empty fingerprint is an ordinary value: it can be stored and is found again when asked
    // for as empty.
    ASSERT_TRUE(db().insert_or_update_folder_tree_routing("b", "F", "/d", empty));
    EXPECT_TRUE(db().get_folder_tree_routing("b", FileType::File, "/d", "/dest", "", false, "Work", "Invoices"));
}

// An applied move carries the entry's row along: one UPDATE where the row is
// all there is, and in every case the rows that removing it at the old place
// and storing it at the new one leave (the row's id and time aside).
TEST_F(DatabaseManagerCacheTest, AMovedEntrysRowEndsAsARemoveAndAnInsertLeaveIt)
{
    struct Case {
        const char* name;
        // Runs twice per place, once for the expected rows and once for the move, so it must leave
        // the same state each time. A failed ASSERT inside a lambda ends only that lambda, not the
        // test.
        std::function<void()> before; // what is stored when the file moves
    };
    const std::vector<Case> cases = {
        {"one row, nothing at the new place", [&] { ASSERT_TRUE(store("/in", "a.txt", "Old", "Label")); }},
        {"a policy and an applied rename on the row",
         [&] {
             ASSERT_TRUE(store("/in", "a.txt", "Old", "Label", "F", "a", false, true));
             ASSERT_TRUE(db().set_categorization_policy("/in", "a.txt", FileType::File, "keep"));
         }},
        {"a row at the new place too",
         [&] {
             // The second row already sits where the file is going in one of the places below, and
             // the moved entry has to replace it.
             ASSERT_TRUE(store("/in", "a.txt", "Old", "Label"));
             ASSERT_TRUE(store("/out/Work", "b.txt", "Stale", "Row"));
         }},
        {"nothing cached at the old place", [] {}},
        {"the old place spelt another way", [&] { ASSERT_TRUE(store("/in/", "a.txt", "Old", "Label")); }},
        {"routing stored for the entry",
         [&] {
             ASSERT_TRUE(store("/in", "a.txt", "Old", "Label"));
             ASSERT_TRUE(db().insert_or_update_folder_tree_routing("a.txt", "F", "/in", route("/out", "Work")));
         }},
        {"another entry beside it",
         [&] {
             ASSERT_TRUE(store("/in", "a.txt", "Old", "Label"));
             ASSERT_TRUE(store("/in", "c.txt", "Other", "Label"));
         }},
    };
    // Collects three tables in one list to compare in a single step: the entries, the routing
    // rows, and the taxonomy with its frequencies. The queries are ordered, so equal contents give
    // equal lists. Ids and times of the entry rows are left out because they may differ between
    // the two ways.
    const auto snapshot = [&] {
        Rows rows = raw().rows("SELECT dir_path, file_name, file_type, category, subcategory, suggested_name, "
                               "taxonomy_id, categorization_style, rename_only, rename_applied, categorization_policy "
                               "FROM file_categorization ORDER BY dir_path, file_name;");
        for (auto& row : raw().rows("SELECT dir_path, file_name FROM folder_tree_routing ORDER BY 1, 2;")) {
            rows.push_back(row);
        }
        for (auto& row : raw().rows("SELECT id, frequency FROM category_taxonomy ORDER BY id;")) {
            rows.push_back(row);
        }
        return rows;
    };
    const auto clear = [&] {
        // The taxonomy stays, because the record resolved below carries an id from it through
        // every round.
        ASSERT_TRUE(raw().exec("DELETE FROM file_categorization; DELETE FROM folder_tree_routing;"));
    };
    DatabaseManager::ResolvedCategory moved = db().resolve_category("Work", "Invoices");
    // Moved and renamed, moved under its name, renamed in its folder.
    const std::pair<std::string, std::string> places[] = {{"/out/Work", "b.txt"}, {"/out/Work", "a.txt"},
                                                          {"/in", "b.txt"}};
    // The remove-and-insert way runs first and its rows become the expected result; then the same
    // start is built again and moved with one call. That makes 21 rounds, from three places and
    // seven cases.
    for (const auto& [folder, name] : places) {
        for (const Case& c : cases) {
            // The parentheses matter: the case name is a plain character pointer, so the text
            // added to it must already be a std::string.
            SCOPED_TRACE(c.name + (" to " + folder + "/" + name));
            clear();
            c.before();
            // The result is not checked, since in one case nothing is stored at the old place.
            db().remove_file_categorization("/in", "a.txt", FileType::File);
            ASSERT_TRUE(db().insert_or_update_file_with_categorization(name, "F", folder, moved, true, name, false,
                                                                       true));
            // Must be taken before clear() empties the tables for the second way.
            const Rows expected = snapshot();
            clear();
            c.before();
            ASSERT_TRUE(db().follow_moved_entry("/in", "a.txt", FileType::File, name, "F", folder, moved, true, name,
                                                false, true));
            EXPECT_EQ(snapshot(), expected);
            const auto entry = db().get_categorized_file(folder, name, FileType::File);
            ASSERT_TRUE(entry.has_value());
            EXPECT_EQ(entry->category, "Work");
            // The old place must no longer answer, even when the file was only renamed within its
            // folder.
            EXPECT_FALSE(db().get_categorized_file("/in", "a.txt", FileType::File).has_value());
        }
    }
}

// A row answers for the file it was stored for: after the file at its name
// changed (rewritten, or replaced by another), neither the entry's look-up nor
// the folder's read gives it; the file stored beside it that stayed as it was
// is still answered, and so is a folder that gained a file. Storing the
// answer again makes the row the new file's.
TEST_F(DatabaseManagerCacheTest, ARowAnswersOnlyForTheFileItWasStoredFor)
{
    namespace fs = std::filesystem;
    const fs::path dir = env().root() / "docs";
    fs::create_directories(dir / "Projects");
    const std::string folder = Utils::path_to_utf8(dir);
    // The files are written before the rows are stored, since a store records the size, time and
    // inode it finds at that moment.
    std::ofstream(dir / "invoice.txt") << "invoice 1042";
    std::ofstream(dir / "kept.txt") << "unchanged";
    ASSERT_TRUE(store(folder, "invoice.txt", "Finance", "Invoices"));
    ASSERT_TRUE(store(folder, "kept.txt", "Finance", "Invoices"));
    ASSERT_TRUE(store(folder, "Projects", "Work", "Projects", "D"));
    // Three rows were stored but only the two files have these values: the row for the folder
    // "Projects" records none.
    ASSERT_EQ(raw().count("SELECT COUNT(*) FROM file_categorization WHERE file_size IS NOT NULL AND "
                          "file_mtime_ns IS NOT NULL AND file_inode IS NOT NULL;"),
              2);

    const auto names = [&] {
        std::set<std::string> found;
        for (const auto& entry : db().get_categorized_files(folder)) {
            found.insert(entry.fileName);
        }
        return found;
    };
    // Adding a file changes the folder's own modification time, and its row must still answer.
    std::ofstream(dir / "Projects" / "new.txt") << "a folder's content changes its time";
    EXPECT_EQ(names(), (std::set<std::string>{"invoice.txt", "kept.txt", "Projects"}));

    // The steps build on each other: the second replaces the file that was stored again at the end
    // of the first round.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"rewritten in place", [&] { std::ofstream(dir / "invoice.txt", std::ios::trunc) << "other text, longer"; }},
        {"replaced", [&] {
             fs::remove(dir / "invoice.txt");
             std::ofstream(dir / "invoice.txt") << "a new file";
             // A new file may be given the inode of the one just removed, so the time is set an
             // hour apart to make the difference certain.
             fs::last_write_time(dir / "invoice.txt", fs::last_write_time(dir / "kept.txt") + std::chrono::hours(1));
         }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        make();
        EXPECT_FALSE(db().get_categorized_file(folder, "invoice.txt", FileType::File).has_value());
        EXPECT_TRUE(db().get_categorized_file(folder, "kept.txt", FileType::File).has_value());
        // Checks the folder read as well as the single look-up: only the changed file's row drops
        // out.
        EXPECT_EQ(names(), (std::set<std::string>{"kept.txt", "Projects"}));

        // Ties the row to the file as it is now, which also prepares the next round.
        ASSERT_TRUE(store(folder, "invoice.txt", "Software", "Manuals"));
        const auto stored = db().get_categorized_file(folder, "invoice.txt", FileType::File);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->category, "Software");
    }
}

// A folder's rows are checked against their files many at a time: each row
// keeps its own verdict wherever it falls among them, and the rows come back
// in the order they were read.
TEST_F(DatabaseManagerCacheTest, EveryRowOfALongFolderIsCheckedAgainstItsOwnFile)
{
    namespace fs = std::filesystem;
    const fs::path folder = env().root() / "many";
    fs::create_directories(folder);
    constexpr int kFiles = 2100;
    const auto name_of = [](int i) { return "note_" + std::to_string(i) + ".txt"; };
    for (int i = 0; i < kFiles; ++i) {
        // All files exist with their final text before the first row is stored, so every row
        // records its file's state.
        std::ofstream(folder / name_of(i)) << "note " << i;
    }
    const std::string dir = Utils::path_to_utf8(folder);
    {
        // Puts the 2100 stores into one batch. The block ends it before the files are rewritten
        // and the rows read.
        DatabaseWriteBatch batch(db());
        ASSERT_TRUE(batch.active());
        for (int i = 0; i < kFiles; ++i) {
            ASSERT_TRUE(store(dir, name_of(i), "Finance", "Invoices"));
        }
        // Finishing can fail, so the result is checked before anything relies on the rows.
        ASSERT_TRUE(batch.finish());
    }
    // Rewritten at the first, the last and the edges between the pieces a
    // check may be cut into, and side by side.
    const std::set<int> rewritten{0, 1, 511, 512, 1023, 1024, 2098, 2099};
    for (const int i : rewritten) {
        // The new text has 33 bytes and the old at most 9, as in "note 2099", so the size alone
        // tells them apart.
        std::ofstream(folder / name_of(i), std::ios::trunc) << "rewritten, and longer than before";
    }
    // The newest row first, as every read of a folder's rows gives them.
    std::vector<std::string> expected;
    // Counts down from 2099, the row stored last, and leaves out the eight rewritten files, which
    // makes 2092 names.
    for (int i = kFiles - 1; i >= 0; --i) {
        if (!rewritten.contains(i)) {
            expected.push_back(name_of(i));
        }
    }
    std::vector<std::string> found;
    for (const auto& entry : db().get_categorized_files(dir)) {
        found.push_back(entry.fileName);
    }
    // Vectors are compared, so a row out of its place fails the test just as a missing or extra
    // one does.
    EXPECT_EQ(found, expected);
}

// A read of a folder and its subfolders meets rows of several folders in
// turn, each with a file of the same name: each row is checked against its
// own folder's file, however the rows of the folders interleave, so that
// rewriting the file in one folder takes only that folder's row.
TEST_F(DatabaseManagerCacheTest, ARecursiveReadChecksEachRowAgainstItsOwnFoldersFile)
{
    namespace fs = std::filesystem;
    const fs::path top = env().root() / "top";
    const std::vector<fs::path> folders{top, top / "a", top / "a" / "b"};
    for (const auto& folder : folders) {
        fs::create_directories(folder);
        std::ofstream(folder / "same.txt") << "text of " << folder.filename().string();
    }
    // Stored in turn, so that the rows of one folder do not lie together.
    for (const char* name : {"same.txt", "other.txt"}) {
        for (const auto& folder : folders) {
            // Appending extends the "same.txt" written above and creates "other.txt". Each file
            // gets its final text just before its row is stored; a later write would make the row
            // stale.
            std::ofstream(folder / name, std::ios::app) << name;
            ASSERT_TRUE(store(Utils::path_to_utf8(folder), name, "Finance", "Invoices"));
        }
    }
    const auto found = [&] {
        std::set<std::string> paths;
        for (const auto& entry : db().get_categorized_files_recursive(Utils::path_to_utf8(top))) {
            // The relative path of the top folder to itself is ".", so its entries go by their
            // bare names while others become, for example, "a/same.txt". This keeps files of one
            // name apart in the set.
            const fs::path below = fs::path(entry.filePath).lexically_relative(top);
            paths.insert(below == "." ? entry.fileName : Utils::path_to_utf8(below / entry.fileName));
        }
        return paths;
    };
    EXPECT_EQ(found(), (std::set<std::string>{"same.txt", "other.txt", "a/same.txt", "a/other.txt",
                                              "a/b/same.txt", "a/b/other.txt"}));
    // The middle folder's file is changed, so a row checked against the folder above or below it
    // would give a different set.
    std::ofstream(top / "a" / "same.txt", std::ios::trunc) << "rewritten, and longer than before";
    EXPECT_EQ(found(), (std::set<std::string>{"same.txt", "other.txt", "a/other.txt", "a/b/same.txt",
                                              "a/b/other.txt"}));
}
