/*
 * Checks that the categories and subcategories of the stored whitelists turn up in the learning
 * store as taxonomy entries, each marked with the list it came from. The pure listing step,
 * candidates(), is tested on its own for order. The sync tests then change the whitelists, call
 * sync() and read the learning store back. Failures are provoked by SQL triggers added through a
 * second connection, and a captured log shows what sync() reported about them.
 */
#include "CapturedLog.hpp"
#include "IsolatedTest.hpp"
#include "categorize/WhitelistStore.hpp"
#include "categorize/WhitelistTaxonomyMirror.hpp"
#include "config/Utils.hpp"
#include "store/UserLearningStore.hpp"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace tessary::test;

namespace {

class WhitelistTaxonomyMirrorTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the next line already asks env() for a
        // folder.
        IsolatedTest::SetUp();
        dir = Utils::path_to_utf8(env().make_dir("profile"));
        whitelists = std::make_unique<WhitelistStore>(dir);
        learning = std::make_unique<UserLearningStore>(dir);
        // A store that did not open is skipped by sync() without a word, so the tests would fail
        // later with no hint of the cause.
        ASSERT_TRUE(learning->is_open());
    }

    static WhitelistEntry home()
    {
        // This list yields four candidates: A/, B/, A/x and A/y. The global subcategory g yields
        // none, which is why the tests below count 4 entries and not 5.
        WhitelistEntry entry;
        entry.categories = {"A", "B"};
        entry.subcategories = {"g"};
        entry.subcategories_by_category = {{"A", {"x", "y"}}};
        return entry;
    }

    // "category/subcategory source" of every learned entry, sorted.
    std::vector<std::string> learned() const
    {
        std::vector<std::string> out;
        for (const auto& e : learning->taxonomy_entries()) out.push_back(e.category + "/" + e.subcategory + " " + e.source);
        // Sorting frees the expectations from the order in which the store returns its rows. An
        // entry without a subcategory reads "A/ source" and sorts before "A/x source", since a
        // space comes before a letter.
        std::sort(out.begin(), out.end());
        return out;
    }

    // Runs SQL on a second connection, as another program would.
    void exec_sql(const std::string& sql) const
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Utils::path_to_utf8(learning->database_path()).c_str(), &db), SQLITE_OK);
        char* message = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
        // The message is null when the SQL succeeds, and it must be copied before sqlite3_free
        // releases it.
        const std::string text = message ? message : "";
        sqlite3_free(message);
        sqlite3_close(db);
        // Asserted only after the connection is closed, because a failing ASSERT returns from the
        // function at once.
        ASSERT_EQ(rc, SQLITE_OK) << text;
    }

    std::string dir;
    std::unique_ptr<WhitelistStore> whitelists;
    std::unique_ptr<UserLearningStore> learning;
};

// Unlike learned(), this keeps the given order, since the order is what the candidates test
// compares.
std::vector<std::string> as_text(const std::vector<UserLearningStore::TaxonomyCandidate>& candidates)
{
    std::vector<std::string> out;
    for (const auto& c : candidates) out.push_back(c.category + "/" + c.subcategory + " " + c.source);
    return out;
}

TEST_F(WhitelistTaxonomyMirrorTest, CandidatesComeInListOrderThenSortedCategoryPairs)
{
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, WhitelistEntry>> lists;
        std::vector<std::string> expected;
    };
    WhitelistEntry many_keys;
    many_keys.categories = {"Z", "M"};
    // Q and C are not among the main categories, yet their pairs are expected too. M holds m2
    // before m1 to show that only the keys are sorted, not the values.
    many_keys.subcategories_by_category = {{"Z", {"z1"}}, {"M", {"m2", "m1"}}, {"Q", {"q"}}, {"C", {"c"}}};
    WhitelistEntry only_global;
    only_global.subcategories = {"g1", "g2"};
    const std::vector<Case> cases = {
        {"main categories first, then the per-category pairs; global ones give none",
         {{"Home", home()}},
         {"A/ whitelist:Home", "B/ whitelist:Home", "A/x whitelist:Home", "A/y whitelist:Home"}},
        {"the unordered map's keys sorted, their values in list order",
         {{"Keys", many_keys}},
         {"Z/ whitelist:Keys", "M/ whitelist:Keys", "C/c whitelist:Keys", "M/m2 whitelist:Keys",
          "M/m1 whitelist:Keys", "Q/q whitelist:Keys", "Z/z1 whitelist:Keys"}},
        {"a list with only global subcategories gives nothing", {{"Only", only_global}}, {}},
        {"lists by name ascending",
         {{"b", home()}, {"a", only_global}, {"C", many_keys}},
         {"Z/ whitelist:C", "M/ whitelist:C", "C/c whitelist:C", "M/m2 whitelist:C", "M/m1 whitelist:C",
          "Q/q whitelist:C", "Z/z1 whitelist:C", "A/ whitelist:b", "B/ whitelist:b", "A/x whitelist:b",
          "A/y whitelist:b"}},
    };
    for (const Case& c : cases) {
        // A fresh store for each case, so no list from an earlier case adds candidates.
        WhitelistStore store(dir + "/unused");
        // In the last case the lists are set as b, a, C but expected as C, b: names compare by
        // byte, so capitals come first, and a has only global subcategories.
        for (const auto& [name, entry] : c.lists) ASSERT_TRUE(store.set(name, entry));
        EXPECT_EQ(as_text(WhitelistTaxonomyMirror::candidates(store)), c.expected) << c.what;
    }
}

TEST_F(WhitelistTaxonomyMirrorTest, ASyncReplacesTheListsButKeepsEntriesWithApprovedExamples)
{
    ASSERT_TRUE(whitelists->set("Home", home()));
    // Two entries that no current list explains. Stale carries a whitelist source and must go with
    // the next sync; Mine has another source and must stay.
    ASSERT_TRUE(learning->import_taxonomy_candidates({{"Stale", "", "whitelist:Gone"}, {"Mine", "", "review_confirmed"}}));
    WhitelistTaxonomyMirror::sync(*whitelists, *learning, nullptr);
    EXPECT_EQ(learned(), (std::vector<std::string>{"A/ whitelist:Home", "A/x whitelist:Home", "A/y whitelist:Home",
                                                   "B/ whitelist:Home", "Mine/ review_confirmed"}));

    // A confirmed example ties A/x to the user's own history.
    UserLearningStore::ApprovedMapping mapping;
    mapping.file_name = "report.pdf";
    mapping.dir_path = dir;
    mapping.category = "A";
    mapping.subcategory = "x";
    std::string error;
    ASSERT_TRUE(learning->record_approved_mapping(mapping, &error)) << error;

    // With the list gone, A/, B/ and A/y lose their reason to exist. A/x survives through the
    // approved mapping and Mine through its source, which leaves two.
    whitelists->remove("Home");
    WhitelistTaxonomyMirror::sync(*whitelists, *learning, nullptr);
    const auto left = learned();
    EXPECT_EQ(left.size(), 2U);
    // rfind with position 0 is a starts-with test, so the entry's source is left open here.
    EXPECT_TRUE(std::any_of(left.begin(), left.end(), [](const std::string& e) { return e.rfind("A/x ", 0) == 0; }));
    EXPECT_TRUE(std::find(left.begin(), left.end(), "Mine/ review_confirmed") != left.end());
}

TEST_F(WhitelistTaxonomyMirrorTest, FailuresAreLoggedAsWarnings)
{
    ASSERT_TRUE(whitelists->set("Home", home()));
    // The pattern writes "level|message", so a search for "warning|Failed" checks the level along
    // with the text.
    CapturedLog log("mirror_test", "%l|%v", spdlog::level::trace, CapturedLog::Registration::Unregistered);

    // The import refused: the old entries are gone, the warning names the cause.
    exec_sql("CREATE TRIGGER refuse_insert BEFORE INSERT ON learned_taxonomy_entries "
             "BEGIN SELECT RAISE(ABORT, 'inserts refused'); END;");
    // The trigger is part of the database itself, so it also stops inserts made through the
    // store's own connection, and its text ends up in the warning.
    WhitelistTaxonomyMirror::sync(*whitelists, *learning, log.logger().get());
    EXPECT_TRUE(log.contains("warning|Failed to import whitelist taxonomy into user learning store: "));
    EXPECT_TRUE(log.contains("inserts refused"));
    EXPECT_TRUE(learned().empty());

    // The clearing refused: the sync stops before importing anything.
    exec_sql("DROP TRIGGER refuse_insert;");
    WhitelistTaxonomyMirror::sync(*whitelists, *learning, nullptr);
    // The lists are the same as in the refused run, so these four entries show that a failed
    // import does not count as done.
    ASSERT_EQ(learned().size(), 4U);
    exec_sql("CREATE TRIGGER refuse_delete BEFORE DELETE ON learned_taxonomy_entries "
             "BEGIN SELECT RAISE(ABORT, 'deletes refused'); END;");
    // Without this the import warning from the first part would still be in the log and the check
    // for its absence would fail.
    log.clear();
    // Removing the list gives the sync entries to delete, which the new trigger then refuses.
    whitelists->remove("Home");
    WhitelistTaxonomyMirror::sync(*whitelists, *learning, log.logger().get());
    EXPECT_TRUE(log.contains("warning|Failed to clear whitelist taxonomy from user learning store: "));
    EXPECT_TRUE(log.contains("deletes refused"));
    EXPECT_FALSE(log.contains("Failed to import"));
    // All four entries outlive their list, because the refused delete took nothing away.
    EXPECT_EQ(learned().size(), 4U);
}

TEST_F(WhitelistTaxonomyMirrorTest, UnchangedListsAreNotImportedAgain)
{
    ASSERT_TRUE(whitelists->set("Home", home()));
    WhitelistTaxonomyMirror::sync(*whitelists, *learning, nullptr);
    // The trigger serves as a probe: from here on an attempted insert fails and leaves a warning,
    // so an empty log means none was tried.
    exec_sql("CREATE TRIGGER refuse_insert BEFORE INSERT ON learned_taxonomy_entries "
             "BEGIN SELECT RAISE(ABORT, 'inserts refused'); END;");
    CapturedLog log("mirror_unchanged", "%l|%v", spdlog::level::trace, CapturedLog::Registration::Unregistered);
    WhitelistTaxonomyMirror::sync(*whitelists, *learning, log.logger().get());
    EXPECT_EQ(log.text(), "") << "nothing to import, so nothing refused";
    EXPECT_EQ(learned().size(), 4U);

    // A changed list is imported again.
    WhitelistEntry changed = home();
    // The new category makes five candidates where four are stored, so the sync has to import and
    // runs into the trigger.
    changed.categories.push_back("C");
    ASSERT_TRUE(whitelists->set("Home", changed));
    WhitelistTaxonomyMirror::sync(*whitelists, *learning, log.logger().get());
    EXPECT_TRUE(log.contains("Failed to import whitelist taxonomy"));
}

TEST_F(WhitelistTaxonomyMirrorTest, AClosedLearningStoreIsLeftAlone)
{
    ASSERT_TRUE(whitelists->set("Home", home()));
    const std::string blocked = Utils::path_to_utf8(env().make_dir("blocked"));
    // A directory where the database file should be: it cannot be opened.
    std::filesystem::create_directories(UserLearningStore::database_path_for_config_dir(blocked));
    UserLearningStore closed(blocked);
    ASSERT_FALSE(closed.is_open());
    CapturedLog log("mirror_closed", "%l|%v", spdlog::level::trace, CapturedLog::Registration::Unregistered);
    WhitelistTaxonomyMirror::sync(*whitelists, closed, log.logger().get());
    // A closed store is not treated as a failure: no warning is logged, unlike when an open store
    // refuses the work.
    EXPECT_EQ(log.text(), "");
}

} // namespace
