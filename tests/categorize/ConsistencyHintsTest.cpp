/*
 * Pins how earlier category choices are gathered as hints for the next file of the same kind. A
 * signature made from file type and lowered extension selects a queue in the batch memory, which
 * holds cleaned label pairs, newest first. Collecting hints takes that queue first and then fills
 * up from the database to at most five distinct pairs. The fixture opens a real database in the
 * isolated config directory, so the database part runs against stored rows.
 */
#include "categorize/ConsistencyHints.hpp"
#include "config/Utils.hpp"
#include "store/DatabaseManager.hpp"

#include "IsolatedTest.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Hints = ConsistencyHints;
using Pair = Hints::LabelPair;
using Pairs = std::vector<Pair>;

TEST(FileSignature, KindAndLoweredExtension)
{
    EXPECT_EQ(Hints::make_file_signature(FileType::File, Hints::extract_extension("Report.PDF")), "FILE:.pdf");
    // A name without a dot and a name ending in one share the same placeholder, so both draw on
    // the same hints.
    EXPECT_EQ(Hints::make_file_signature(FileType::File, Hints::extract_extension("README")), "FILE:<none>");
    EXPECT_EQ(Hints::make_file_signature(FileType::File, Hints::extract_extension("notes.")), "FILE:<none>");
    EXPECT_EQ(Hints::make_file_signature(FileType::File, Hints::extract_extension("archive.tar.gz")), "FILE:.gz");
    EXPECT_EQ(Hints::make_file_signature(FileType::Directory, Hints::extract_extension("Photos")), "DIR:<none>");
    // A name that starts with its only dot counts as all extension.
    EXPECT_EQ(Hints::make_file_signature(FileType::File, Hints::extract_extension(".BashRC")), "FILE:.bashrc");
}

TEST(BatchMemory, KeepsTheFiveNewestDistinctCleanedPairs)
{
    Hints::AssignmentQueue queue;
    // Six pairs go in and five stay: Cat1, the oldest, falls off the back.
    for (int i = 1; i <= 6; ++i) {
        Hints::record_session_assignment(queue, {"Cat" + std::to_string(i), "Sub"});
    }
    EXPECT_EQ(queue, (Hints::AssignmentQueue{
                         {"Cat6", "Sub"}, {"Cat5", "Sub"}, {"Cat4", "Sub"}, {"Cat3", "Sub"}, {"Cat2", "Sub"}}));

    // The pair moves to the front instead of being added twice, so the size stays at five.
    Hints::record_session_assignment(queue, {"Cat3", "Sub."}); // cleans to an existing pair
    EXPECT_EQ(queue.size(), 5u);
    EXPECT_EQ(queue.front(), Pair("Cat3", "Sub"));

    // An empty subcategory takes over the category label.
    Hints::record_session_assignment(queue, {"Travel", ""});
    EXPECT_EQ(queue.front(), Pair("Travel", "Travel"));

    // Nothing usable is left of this category after cleaning, so the pair is dropped and the front
    // stays as it was.
    Hints::record_session_assignment(queue, {"???", "Sub"});
    EXPECT_EQ(queue.front(), Pair("Travel", "Travel"));
}

TEST(BatchMemory, CleaningMakesLabelsThatDifferOnlyInRemovedCharactersEqual)
{
    Pairs hints;
    // The slash turns into a space and the final dot goes, which makes the next pair a duplicate.
    // The return value tells whether the pair was added.
    EXPECT_TRUE(Hints::append_unique_hint(hints, {"Work/Projects", "Plans."}));
    EXPECT_FALSE(Hints::append_unique_hint(hints, {"Work Projects", "Plans"}));
    EXPECT_FALSE(Hints::append_unique_hint(hints, {"  ", "Plans"}));
    EXPECT_EQ(hints, (Pairs{{"Work Projects", "Plans"}}));
}

class ConsistencyHintsTest : public tessary::test::IsolatedTest {
protected:
    void SetUp() override
    {
        // The base class has to run first, because env() supplies the directory in which the
        // database is opened.
        IsolatedTest::SetUp();
        db = std::make_unique<DatabaseManager>(Utils::path_to_utf8(env().config_dir()));
        ASSERT_TRUE(db->is_open());
    }

    void store(const std::string& name, const std::string& category, const std::string& subcategory)
    {
        DatabaseManager::ResolvedCategory resolved;
        resolved.category = category;
        resolved.subcategory = subcategory;
        ASSERT_TRUE(db->insert_or_update_file_with_categorization(name, "F", "/docs", resolved, true, "", false,
                                                                  false));
    }

    std::unique_ptr<DatabaseManager> db;
};

TEST_F(ConsistencyHintsTest, BatchFirstThenTheDatabaseForWhatIsMissing)
{
    store("a.pdf", "Finance", "Taxes");
    store("b.pdf", "Work", "Reports");
    store("c.pdf", "Home", "Bills");
    // The text file is the control: its pair must not show up among the hints for .pdf.
    store("d.txt", "Notes", "Ideas");

    Hints::BatchMemory memory;
    // Recorded first, so it ends up behind Travel / Flights, which is the newer pair.
    Hints::record_session_assignment(memory["FILE:.pdf"], {"Work", "Reports"});
    Hints::record_session_assignment(memory["FILE:.pdf"], {"Travel", "Flights"});

    const auto hints = Hints::collect_consistency_hints("FILE:.pdf", memory, ".pdf", FileType::File, db.get());
    // Two batch pairs and three .pdf rows make five, less the shared Work / Reports.
    ASSERT_EQ(hints.size(), 4u); // the database pair equal to a batch pair is skipped, not replaced
    EXPECT_EQ(hints[0], Pair("Travel", "Flights"));
    EXPECT_EQ(hints[1], Pair("Work", "Reports"));
    // The order among database rows is left open here; only their place after the batch pairs is
    // fixed.
    EXPECT_THAT(Pairs(hints.begin() + 2, hints.end()),
                ::testing::UnorderedElementsAre(Pair("Finance", "Taxes"), Pair("Home", "Bills")));
}

TEST_F(ConsistencyHintsTest, NeverMoreThanFiveAndNothingFromAnAbsentDatabase)
{
    // Eight stored pairs and two batch pairs give ten candidates for five places.
    for (int i = 0; i < 8; ++i) {
        store("f" + std::to_string(i) + ".pdf", "Cat" + std::to_string(i), "Sub");
    }
    Hints::BatchMemory memory;
    Hints::record_session_assignment(memory["FILE:.pdf"], {"Batch", "One"});
    Hints::record_session_assignment(memory["FILE:.pdf"], {"Batch", "Two"});

    EXPECT_EQ(Hints::collect_consistency_hints("FILE:.pdf", memory, ".pdf", FileType::File, db.get()).size(), 5u);
    // Without a database the batch pairs are still returned, newest first.
    EXPECT_EQ(Hints::collect_consistency_hints("FILE:.pdf", memory, ".pdf", FileType::File, nullptr),
              (Pairs{{"Batch", "Two"}, {"Batch", "One"}}));
    EXPECT_TRUE(Hints::collect_consistency_hints("FILE:.png", {}, ".png", FileType::File, db.get()).empty());
}

} // namespace
