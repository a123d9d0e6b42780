/*
 * Runs DatabaseManager's translation functions against a real SQLite file in the fixture's
 * configuration folder. A typical test creates a taxonomy entry for an English pair, stores labels
 * for its id in another language, and checks both the returned values and the table. The table is
 * read through a second connection, which also plants rows and a trigger from outside. Since the
 * manager answers from memory it filled on opening, it has to be reopened before such planted rows
 * can count.
 */
#include "IsolatedTest.hpp"
#include "StoreTestHelpers.hpp"

#include "config/Utils.hpp"
#include "store/DatabaseManager.hpp"

using namespace tessary::test;
using Rows = std::vector<std::vector<std::string>>;
using Pairs = std::vector<std::pair<std::string, std::string>>;

namespace {

constexpr auto kFrench = CategoryLanguage::French;
constexpr auto kEnglish = CategoryLanguage::English;

// Holds two connections to one database: the manager under test and a raw one that sees only what
// reached the file. The raw one needs the path the manager reports, so it is created second and
// released first.
class DatabaseManagerTranslationTest : public IsolatedTest {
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
    // Doubles as a restart: destroying the manager drops whatever it held in memory, so later
    // answers can come only from the database.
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

    // Gives the routing fields non-default values, so a test can tell whether localize_category
    // cleared or kept them. The labels may differ from those stored for the id, which shows whose
    // labels were returned.
    static DatabaseManager::ResolvedCategory routed(int id, const std::string& category, const std::string& subcategory)
    {
        DatabaseManager::ResolvedCategory r;
        r.taxonomy_id = id;
        r.category = category;
        r.subcategory = subcategory;
        r.target_folder = "Work/Invoices";
        r.folder_tree_routing_explanation = "best match";
        r.folder_tree_mode = true;
        r.target_folder_exists = true;
        return r;
    }

private:
    std::unique_ptr<DatabaseManager> db_;
    std::unique_ptr<RawConnection> raw_;
};

} // namespace

TEST_F(DatabaseManagerTranslationTest, KeysUseTheLowerCaseEnglishName)
{
    EXPECT_EQ(DatabaseManager::make_translation_entry_key(7, CategoryLanguage::HaitianCreole), "7|haitian creole");
    // A value outside the known languages falls back to the English name and still gives a usable
    // key.
    EXPECT_EQ(DatabaseManager::make_translation_entry_key(7, static_cast<CategoryLanguage>(96)), "7|english");
    EXPECT_EQ(DatabaseManager::make_translation_lookup_key(kFrench, "travail", "factures"), "french|travail|factures");
}

TEST_F(DatabaseManagerTranslationTest, StoredTranslationSurvivesARestart)
{
    const int id = db().resolve_category("Work", "Invoices").taxonomy_id;
    ASSERT_TRUE(db().upsert_category_translation(id, CategoryLanguage::HaitianCreole, "Travay", "Fakti"));
    // Labels are stored twice, as shown and in the normalised form used for matching. The
    // timestamp varies between runs, so the query reduces it to whether it is set, which SQLite
    // returns as 1.
    EXPECT_EQ(raw().rows("SELECT taxonomy_id, language, category, subcategory, normalized_category, "
                         "normalized_subcategory, updated_at IS NOT NULL FROM category_translation;"),
              (Rows{{std::to_string(id), "haitian creole", "Travay", "Fakti", "travay", "fakti", "1"}}));

    open();
    const auto translation = db().get_category_translation(id, CategoryLanguage::HaitianCreole);
    ASSERT_TRUE(translation.has_value());
    EXPECT_EQ(translation->taxonomy_id, id);
    EXPECT_EQ(translation->category, "Travay");
    EXPECT_EQ(translation->subcategory, "Fakti");
    EXPECT_FALSE(db().get_category_translation(id, kFrench).has_value());

    // A second upsert replaces the row in place.
    ASSERT_TRUE(db().upsert_category_translation(id, CategoryLanguage::HaitianCreole, "Biznis", "Fakti"));
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM category_translation;"), 1);
    // Reading without reopening shows that the upsert refreshed the manager's memory as well as
    // the row.
    EXPECT_EQ(db().get_category_translation(id, CategoryLanguage::HaitianCreole)->category, "Biznis");
}

TEST_F(DatabaseManagerTranslationTest, EnglishAndIdZeroHaveNoTranslation)
{
    EXPECT_FALSE(db().upsert_category_translation(0, kFrench, "Travail", "Factures"));
    EXPECT_FALSE(db().upsert_category_translation(5, kEnglish, "Work", "Invoices"));
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM category_translation;"), 0);

    // Rows written by hand under those keys are loaded but never handed out.
    ASSERT_TRUE(raw().exec("INSERT INTO category_translation VALUES (0, 'french', 'A', 'B', 'a', 'b', NULL);"
                           "INSERT INTO category_translation VALUES (3, 'english', 'C', 'D', 'c', 'd', NULL);"));
    // The rows came in through the raw connection, so the manager has not read them yet. Without
    // reopening, both lookups below would find nothing even if they ignored the id and language
    // rules.
    open();
    EXPECT_FALSE(db().get_category_translation(0, kFrench).has_value());
    EXPECT_FALSE(db().get_category_translation(3, kEnglish).has_value());
}

TEST_F(DatabaseManagerTranslationTest, UnknownStoredLanguageIsLoadedAsEnglishAndNeverShown)
{
    const int id = db().resolve_category("Work", "Invoices").taxonomy_id;
    ASSERT_TRUE(raw().run("INSERT INTO category_translation VALUES (?1, 'klingon', 'Qagh', 'Qagh', 'qagh', 'qagh', NULL);",
                          {std::to_string(id)}));
    open();
    // The row is loaded as English, and English lookups return nothing, so it has to stay hidden
    // for every language value and not only for French.
    for (int value = 0; value < kCategoryLanguageCount; ++value) {
        EXPECT_FALSE(db().get_category_translation(id, static_cast<CategoryLanguage>(value)).has_value()) << value;
    }
    EXPECT_EQ(db().localize_category(routed(id, "x", "y"), kFrench).category, "Work");
}

TEST_F(DatabaseManagerTranslationTest, CleaningOfTheModelsArtefacts)
{
    const int id = db().resolve_category("Work", "Invoices").taxonomy_id;
    struct Case { const char* category; const char* subcategory; const char* stored_category; const char* stored_subcategory; };
    // Each row holds the two labels given and the two expected back. A label is cut at a separator
    // followed by a whole marker word: "Documents,subcategory=Invoices" ends at the comma and
    // leaves "Documents". "E-Books" has a separator but no marker, and "subcategoryX" is not a
    // whole word, so both stay. The markers differ by side: "subcategory" cuts a category but not
    // a subcategory, so "Factures - subcategory: x" loses just its colon.
    const Case cases[] = {
        {"Documents - Subcategory: Invoices", "Factures", "Documents", "Factures"},
        {"Documents,subcategory=Invoices", "Factures", "Documents", "Factures"},
        {"Documents; sub category", "Factures", "Documents", "Factures"},
        {"E-Books", "Factures", "E-Books", "Factures"},
        {"Sub-categories", "Factures", "Sub-categories", "Factures"},
        {"Documents - subcategoryX", "Factures", "Documents - subcategoryX", "Factures"},
        {"Travail", "Invoices; Main Category: Documents", "Travail", "Invoices"},
        {"Travail", "Factures - category", "Travail", "Factures"},
        {"Travail", "Factures - subcategory: x", "Travail", "Factures - subcategory x"}, // colon sanitised away
        {"  Travail:  Bureau ", "Factures", "Travail Bureau", "Factures"},
    };
    for (const auto& c : cases) {
        // All cases share one id and language, so each upsert has to replace the labels of the
        // case before it.
        ASSERT_TRUE(db().upsert_category_translation(id, kFrench, c.category, c.subcategory)) << c.category;
        const auto stored = db().get_category_translation(id, kFrench);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->category, c.stored_category) << c.category;
        EXPECT_EQ(stored->subcategory, c.stored_subcategory) << c.subcategory;
    }
}

TEST_F(DatabaseManagerTranslationTest, LabelThatCleansToNothingWritesNothing)
{
    const int id = db().resolve_category("Work", "Invoices").taxonomy_id;
    // The marker stands at the very start, so the cut leaves an empty category. In the next call,
    // sanitising removes both question marks. One empty label is enough to refuse the pair, even
    // if the other is usable.
    EXPECT_FALSE(db().upsert_category_translation(id, kFrench, "- subcategory: Invoices", "Factures"));
    EXPECT_FALSE(db().upsert_category_translation(id, kFrench, "Travail", "??"));
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM category_translation;"), 0);
    EXPECT_FALSE(db().get_category_translation(id, kFrench).has_value());
}

TEST_F(DatabaseManagerTranslationTest, FailedUpsertLeavesTheCachesAlone)
{
    CapturedLog log;
    const int id = db().resolve_category("Work", "Invoices").taxonomy_id;
    // The trigger belongs to the database, not to the connection that created it, so it also
    // aborts the manager's insert. Its text becomes SQLite's error message, which is how "refused"
    // ends up in the expected log line.
    ASSERT_TRUE(raw().exec("CREATE TRIGGER refuse BEFORE INSERT ON category_translation "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    EXPECT_FALSE(db().upsert_category_translation(id, kFrench, "Travail", "Factures"));
    EXPECT_EQ(log.count("error|Failed to upsert category translation: refused"), 1u) << log.text();
    EXPECT_FALSE(db().get_category_translation(id, kFrench).has_value());
    // The check above asks by id, this one by labels. Had the failed pair been remembered for
    // lookup, it would resolve to id.
    EXPECT_NE(db().resolve_category_for_language("Travail", "Factures", kFrench).taxonomy_id, id);
}

TEST_F(DatabaseManagerTranslationTest, LocalizeCategory)
{
    const int id = db().resolve_category("Work", "Invoices").taxonomy_id;
    // Lower-case labels make the source of each answer visible: "work" is the input handed back,
    // "Work" the stored entry, "Travail" the translation.
    const auto input = routed(id, "work", "invoices");

    // English: the input as it is.
    const auto english = db().localize_category(input, kEnglish);
    EXPECT_EQ(english.category, "work");
    EXPECT_EQ(english.target_folder, "Work/Invoices");

    // No translation, but a cached row: canonical labels, no routing.
    const auto canonical = db().localize_category(input, kFrench);
    EXPECT_EQ(canonical.taxonomy_id, id);
    EXPECT_EQ(canonical.category, "Work");
    EXPECT_EQ(canonical.subcategory, "Invoices");
    EXPECT_TRUE(canonical.target_folder.empty());
    EXPECT_FALSE(canonical.folder_tree_mode);

    // A translation wins, also without routing fields.
    ASSERT_TRUE(db().upsert_category_translation(id, kFrench, "Travail", "Factures"));
    const auto french = db().localize_category(input, kFrench);
    EXPECT_EQ(french.category, "Travail");
    EXPECT_EQ(french.subcategory, "Factures");
    EXPECT_TRUE(french.target_folder.empty());
    EXPECT_TRUE(french.folder_tree_routing_explanation.empty());
    EXPECT_FALSE(french.target_folder_exists);

    // Unknown id and no id: unchanged, routing fields included.
    for (const int other : {id + 100, 0, -1}) {
        const auto unknown = db().localize_category(routed(other, "a", "b"), kFrench);
        EXPECT_EQ(unknown.taxonomy_id, other);
        EXPECT_EQ(unknown.category, "a");
        EXPECT_EQ(unknown.target_folder, "Work/Invoices");
        EXPECT_TRUE(unknown.folder_tree_mode);
    }
}

TEST_F(DatabaseManagerTranslationTest, LocalizeCategorizedFileKeepsTheEnglishLabels)
{
    const int id = db().resolve_category("Work", "Invoices").taxonomy_id;
    ASSERT_TRUE(db().upsert_category_translation(id, kFrench, "Travail", "Factures"));
    CategorizedFile file;
    file.fileName = "a.pdf";
    file.category = "Work";
    file.subcategory = "Invoices";
    file.taxonomyId = id;
    file.targetFolder = "Work/Invoices";

    // The French pair takes the display fields, and the English pair moves to the canonical
    // fields, which the file had left empty. The target folder stays, unlike in localize_category,
    // which clears it when it changes the labels.
    const auto french = db().localize_categorized_file(file, kFrench);
    EXPECT_EQ(french.category, "Travail");
    EXPECT_EQ(french.subcategory, "Factures");
    EXPECT_EQ(french.canonicalCategory, "Work");
    EXPECT_EQ(french.canonicalSubcategory, "Invoices");
    EXPECT_EQ(french.targetFolder, "Work/Invoices");

    const auto english = db().localize_categorized_file(file, kEnglish);
    EXPECT_EQ(english.category, "Work");
    EXPECT_EQ(english.canonicalCategory, "Work");

    // Canonical labels already set are not overwritten; no translation, no change.
    file.canonicalCategory = "Business";
    // No translation exists for this id, so the labels stay English. The canonical fields are
    // filled independently: the preset "Business" stays, while the empty subcategory field still
    // receives "Invoices".
    file.taxonomyId = id + 50;
    const auto untranslated = db().localize_categorized_file(file, kFrench);
    EXPECT_EQ(untranslated.category, "Work");
    EXPECT_EQ(untranslated.canonicalCategory, "Business");
    EXPECT_EQ(untranslated.canonicalSubcategory, "Invoices");
}

TEST_F(DatabaseManagerTranslationTest, TranslatedPairResolvesToItsRow)
{
    const int id = db().resolve_category("Work", "Invoices").taxonomy_id;
    const int general = db().resolve_category("Travel", "General").taxonomy_id;
    ASSERT_TRUE(db().upsert_category_translation(id, kFrench, "Travail", "Factures"));
    ASSERT_TRUE(db().upsert_category_translation(general, kFrench, "Voyages", "G\xC3\xA9n\xC3\xA9ral"));
    // A lookup that misses adds a taxonomy entry, so an unchanged count shows that a pair was
    // found as a translation.
    const auto rows_before = raw().count("SELECT COUNT(*) FROM category_taxonomy;");

    // Matching uses the normalised form: trimming and lower-casing turn "  TRAVAIL " into
    // "travail". The answer carries the entry's English labels, not the French ones given.
    const auto hit = db().resolve_category_for_language("  TRAVAIL ", "factures", kFrench);
    EXPECT_EQ(hit.taxonomy_id, id);
    EXPECT_EQ(hit.category, "Work");
    EXPECT_EQ(hit.subcategory, "Invoices");

    // A trailing stop word is tried off first, then as given.
    ASSERT_TRUE(db().upsert_category_translation(id, CategoryLanguage::German, "Arbeit", "Rechnungen Files"));
    // Here "rechnungen" alone finds nothing, because the label was stored with its second word;
    // the attempt with the whole label does.
    EXPECT_EQ(db().resolve_category_for_language("Arbeit", "Rechnungen Files", CategoryLanguage::German).taxonomy_id, id);
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM category_taxonomy;"), rows_before);

    // An empty subcategory is looked up as "General", not as given.
    ASSERT_TRUE(db().upsert_category_translation(general, CategoryLanguage::Spanish, "Viajes", "General"));
    // Two spaces count as empty. Searching for the blank label itself would miss the stored
    // "General" and add an entry, which the count below would show.
    EXPECT_EQ(db().resolve_category_for_language("Viajes", "  ", CategoryLanguage::Spanish).taxonomy_id, general);
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM category_taxonomy;"), rows_before);

    // Translations are per language; a miss is a new model answer.
    const auto miss = db().resolve_category_for_language("Travail", "Factures", CategoryLanguage::Spanish);
    EXPECT_NE(miss.taxonomy_id, id);
    EXPECT_GT(miss.taxonomy_id, 0);
    EXPECT_EQ(miss.category, "Travail");
    EXPECT_EQ(raw().count("SELECT COUNT(*) FROM category_taxonomy;"), rows_before + 1);

    // English and an empty category go straight to resolution.
    EXPECT_EQ(db().resolve_category_for_language("Work", "Invoices", kEnglish).taxonomy_id, id);
}

TEST_F(DatabaseManagerTranslationTest, SnapshotInLoadOrderAndLanguage)
{
    std::vector<int> ids;
    for (const auto& [c, s] : Pairs{{"Work", "Invoices"}, {"Travel", "Tickets"}, {"Finance", "Taxes"},
                                    {"Projects", "Drafts"}}) {
        ids.push_back(db().resolve_category(c, s).taxonomy_id);
    }
    ids.push_back(db().resolve_literal_category("my Stuff", "Odd Things").taxonomy_id);
    ASSERT_TRUE(db().upsert_category_translation(ids[1], kFrench, "Voyages", "Billets"));
    open(); // load order is the table's

    const auto english = db().get_taxonomy_snapshot(0, kEnglish);
    EXPECT_EQ(english, (Pairs{{"Work", "Invoices"}, {"Travel", "Tickets"}, {"Finance", "Taxes"},
                              {"Projects", "Drafts"}, {"my Stuff", "Odd Things"}}));
    EXPECT_EQ(db().get_taxonomy_snapshot(2, kEnglish), (Pairs{{"Work", "Invoices"}, {"Travel", "Tickets"}}));
    // The limit takes the first two entries in load order, translated or not: ids[0] has no French
    // labels and stays English, ids[1] becomes "Voyages" and "Billets".
    EXPECT_EQ(db().get_taxonomy_snapshot(2, kFrench), (Pairs{{"Work", "Invoices"}, {"Voyages", "Billets"}}));
    EXPECT_EQ(db().get_taxonomy_snapshot(50, kFrench).size(), 5u);
}
