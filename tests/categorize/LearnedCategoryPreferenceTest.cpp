/*
 * Checks when a learned category pair may take the place of the answer already resolved for a
 * file. Each test resolves an answer through a real database, scripts a source that offers one
 * candidate, and passes both through a helper that builds a new LearnedCategoryPreference for that
 * call. Results are judged by taxonomy id, labels or both, so a kept answer can be told from a
 * replaced one. The scripted source logs its lookups in the fixture, which also lets tests prove
 * that no lookup took place.
 */
#include "categorize/LearnedCategoryPreference.hpp"
#include "config/Settings.hpp"
#include "config/Utils.hpp"

#include "IsolatedTest.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using Resolved = DatabaseManager::ResolvedCategory;
using Candidate = LearnedCandidateSource::Candidate;

class LearnedCategoryPreferenceTest : public tessary::test::IsolatedTest {
protected:
    void SetUp() override
    {
        // Must come first: the database path below is taken from env(), which belongs to the base
        // fixture.
        IsolatedTest::SetUp();
        settings = std::make_unique<Settings>();
        settings->set_sorting_mode(SortingMode::GeneratedCategories);
        db = std::make_unique<DatabaseManager>(Utils::path_to_utf8(env().config_dir()));
        // A fatal failure here makes the framework skip the test body, so no test runs on a closed
        // database.
        ASSERT_TRUE(db->is_open());
    }

    // A candidate learned from examples of every family unless told which.
    LearnedCandidateSource top(std::string category, std::string subcategory, int score,
                               std::string source = "review_confirmed", std::uint32_t families = ~0u)
    {
        Candidate c;
        c.category = std::move(category);
        c.subcategory = std::move(subcategory);
        c.score = score;
        c.source = std::move(source);
        c.example_families = families;
        // The candidate is copied into the callback because the local one is gone when the lookup
        // runs. The callback also writes to this fixture and checks that a single candidate is
        // asked for.
        return LearnedCandidateSource([this, c](const std::string& query, std::size_t limit) {
            queries.push_back(query);
            EXPECT_EQ(limit, 1u);
            return std::vector<Candidate>{c};
        });
    }

    Resolved answer(const std::string& category, const std::string& subcategory)
    {
        // Expected pairs are resolved through the same database that the preference uses, so their
        // ids can be compared with those of the results.
        return db->resolve_category(category, subcategory);
    }

    Resolved prefer(LearnedCandidateSource source, const Resolved& resolved, const std::string& name = "data.bin",
                    const std::string& context = "")
    {
        return LearnedCategoryPreference(*settings, std::move(source), *db)
            .prefer_learned_candidate_for_generic_result(resolved, name, context, FileType::File);
    }

    static void expect_same(const Resolved& actual, const Resolved& expected)
    {
        // The id is compared too, since matching labels alone would not show that the result
        // points at the same taxonomy entry.
        EXPECT_EQ(actual.taxonomy_id, expected.taxonomy_id);
        EXPECT_EQ(actual.category, expected.category);
        EXPECT_EQ(actual.subcategory, expected.subcategory);
    }

    // Like prefer, but lets the caller choose the file type, and leaves the context empty.
    Resolved prefer_for(LearnedCandidateSource source, const Resolved& resolved, const std::string& name,
                        FileType type)
    {
        return LearnedCategoryPreference(*settings, std::move(source), *db)
            .prefer_learned_candidate_for_generic_result(resolved, name, "", type);
    }

    std::unique_ptr<Settings> settings;
    std::unique_ptr<DatabaseManager> db;
    // Grows with each lookup during a test; clear it before checking that a later call made none.
    std::vector<std::string> queries;
};

TEST_F(LearnedCategoryPreferenceTest, StrongConfirmedCandidateReplacesAGenericAnswer)
{
    const auto generic = answer("Other", "Misc");
    // A score of 15 is enough to replace Other / Misc. Below, 11 is too low, and a source starting
    // with "whitelist:" is refused even at 40.
    const auto result = prefer(top("Finance", "Invoices", 15), generic, "data.bin", "/in/data.bin");
    expect_same(result, answer("Finance", "Invoices"));
    EXPECT_NE(result.taxonomy_id, generic.taxonomy_id);
    ASSERT_EQ(queries.size(), 1u);
    // The lookup text is the file name, a newline and then the context.
    EXPECT_EQ(queries.front(), "data.bin\n/in/data.bin");

    expect_same(prefer(top("Finance", "Invoices", 11), generic), generic);
    expect_same(prefer(top("Finance", "Invoices", 40, "whitelist:Default"), generic), generic);
}

TEST_F(LearnedCategoryPreferenceTest, WhatCountsAsGeneric)
{
    // A subcategory that repeats its category counts as generic, so "Taxes" may replace it.
    expect_same(prefer(top("Finance", "Taxes", 20), answer("Finance", "Finance")), answer("Finance", "Taxes"));
    const auto specific = answer("Finance", "Budget");
    queries.clear();
    expect_same(prefer(top("Finance", "Taxes", 20), specific), specific);
    // No learned example could replace a specific pair: none is looked up.
    EXPECT_TRUE(queries.empty());
    // "Misc" is generic but "Travel" is not, so a candidate from another main category may not
    // take over.
    const auto other_category = answer("Travel", "Misc");
    expect_same(prefer(top("Finance", "Taxes", 20), other_category), other_category);

    const auto general = answer("Finance", "General");
    // A candidate without a subcategory leaves the "General" of the answer in place.
    const auto kept_sub = prefer(top("Finance", "", 20), general);
    EXPECT_EQ(kept_sub.category, general.category);
    EXPECT_EQ(kept_sub.subcategory, "General");

    // "travel" repeats the category apart from case, so it is turned into "General".
    const auto repeated = prefer(top("Travel", "travel", 20), answer("Other", "Misc"));
    EXPECT_EQ(repeated.category, "Travel");
    EXPECT_EQ(repeated.subcategory, "General");
}

TEST_F(LearnedCategoryPreferenceTest, NoReplacementUnderAWhitelistOrWithoutLearnedExamples)
{
    const auto generic = answer("Other", "Misc");
    // A score of 50 would otherwise win. The empty query list shows that the whitelist is checked
    // before the lookup. It has to be switched off again, or the checks below would pass for the
    // wrong reason.
    settings->set_use_whitelist(true);
    expect_same(prefer(top("Finance", "Invoices", 50), generic), generic);
    EXPECT_TRUE(queries.empty());
    settings->set_use_whitelist(false);

    // A typed null pointer converts to a candidate source; like a default-built source, it leaves
    // the answer alone.
    const UserLearningStore* none = nullptr;
    expect_same(prefer(none, generic), generic);
    expect_same(prefer(LearnedCandidateSource(), generic), generic);
}

TEST_F(LearnedCategoryPreferenceTest, CandidatesFollowTheFileFamilyWithHintsOn)
{
    settings->set_use_consistency_hints(true);
    const auto generic = answer("Other", "Misc");
    // A software file cannot take a main category outside its family.
    expect_same(prefer(top("Finance", "Taxes", 30), generic, "setup.exe"), generic);
    // "Apps" comes out as Software for this file, so the candidate passes where Finance was
    // refused, and its own subcategory survives.
    const auto software = prefer(top("Apps", "Editors", 30), generic, "setup.exe");
    EXPECT_EQ(software.category, "Software");
    EXPECT_EQ(software.subcategory, "Editors");
    // A picture's candidate is normalised to Images first.
    const auto picture = prefer(top("Pets", "Cats", 30), answer("Images", "Misc"), "cat.png");
    EXPECT_EQ(picture.category, "Images");
    EXPECT_EQ(picture.subcategory, "Cats");
}

// After a batch of confirmed pictures, a document's generic answer ("Documents"
// is a low-information label, so every Documents/... answer counts as generic)
// must keep the model's labels: the candidate was learned from pictures. The
// same the other way round, with hints on (where the family normalisation
// would make a picture pair look like a document pair) and off.
TEST_F(LearnedCategoryPreferenceTest, OnlyCandidatesLearnedFromTheSameFamilyReplaceAnAnswer)
{
    // Each value marks the family of one example file. They can be joined with |, as the scan.pdf
    // row does for a candidate learned from two families.
    const std::uint32_t pictures = UserLearningStore::example_family_bit("beach.jpg", FileType::File);
    const std::uint32_t documents = UserLearningStore::example_family_bit("invoice.pdf", FileType::File);
    const std::uint32_t folders = UserLearningStore::example_family_bit("Trips", FileType::Directory);
    struct Case {
        const char* name;
        FileType type;
        const char* learned_category;
        const char* learned_subcategory;
        std::uint32_t learned_from;
        const char* answer_category;
        const char* answer_subcategory;
        bool replaced;
    };
    // Scores are 40 throughout, so the family decides. scan.pdf is replaced because documents are
    // among the families the candidate was learned from; the "Trips" folder is not, because
    // pictures say nothing about folders.
    const Case cases[] = {
        {"invoice.pdf", FileType::File, "Images", "Photos", pictures, "Documents", "Invoices", false},
        {"shopping list.txt", FileType::File, "Images", "Photos", pictures, "Documents", "Notes", false},
        {"song.mp3", FileType::File, "Images", "Photos", pictures, "Other", "Misc", false},
        {"beach.jpg", FileType::File, "Finance", "Invoices", documents, "Images", "General", false},
        {"Trips", FileType::Directory, "Images", "Photos", pictures, "Other", "Misc", false},
        {"scan.pdf", FileType::File, "Images", "Photos", pictures | documents, "Other", "Misc", true},
        {"beach2.png", FileType::File, "Images", "Holidays", pictures, "Images", "General", true},
        {"Albums", FileType::Directory, "Photos", "Albums", folders, "Other", "Misc", true},
    };
    for (const bool hints : {false, true}) {
        settings->set_use_consistency_hints(hints);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (hints ? " hints on" : " hints off"));
            const auto resolved = answer(c.answer_category, c.answer_subcategory);
            const auto result = prefer_for(top(c.learned_category, c.learned_subcategory, 40, "review_confirmed",
                                               c.learned_from),
                                           resolved, c.name, c.type);
            // Asks just whether the id changed, because with hints on the labels of a replacement
            // may be normalised first.
            EXPECT_EQ(result.taxonomy_id != resolved.taxonomy_id, c.replaced)
                << result.category << "/" << result.subcategory;
        }
    }
}

// A store written before placeholders were refused may still offer one.
TEST_F(LearnedCategoryPreferenceTest, PlaceholderCandidatesReplaceNothing)
{
    const auto generic = answer("Other", "Misc");
    // With a score of 40 these would replace Other / Misc if their labels were real ones.
    // "General" is refused alone and when repeated as its own subcategory.
    for (const auto& [category, subcategory] : std::vector<std::pair<std::string, std::string>>{
             {"Uncategorized", "General"}, {"uncategorized", ""}, {"General", ""}, {"General", "General"}}) {
        SCOPED_TRACE(category + "/" + subcategory);
        expect_same(prefer(top(category, subcategory, 40), generic, "notes.txt"), generic);
    }
    // "General" with a subcategory of its own is a real pair.
    EXPECT_EQ(prefer(top("General", "Letters", 40), generic, "notes.txt").subcategory, "Letters");
}

} // namespace
