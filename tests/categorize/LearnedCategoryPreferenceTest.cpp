#include "categorize/LearnedCategoryPreference.hpp"
#include "config/Settings.hpp"
#include "config/Utils.hpp"

#include "IsolatedTest.hpp"

#include <gtest/gtest.h>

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
        IsolatedTest::SetUp();
        settings = std::make_unique<Settings>();
        settings->set_sorting_mode(SortingMode::GeneratedCategories);
        db = std::make_unique<DatabaseManager>(Utils::path_to_utf8(env().config_dir()));
        ASSERT_TRUE(db->is_open());
    }

    LearnedCandidateSource top(std::string category, std::string subcategory, int score,
                               std::string source = "review_confirmed")
    {
        Candidate c;
        c.category = std::move(category);
        c.subcategory = std::move(subcategory);
        c.score = score;
        c.source = std::move(source);
        return LearnedCandidateSource([this, c](const std::string& query, std::size_t limit) {
            queries.push_back(query);
            EXPECT_EQ(limit, 1u);
            return std::vector<Candidate>{c};
        });
    }

    Resolved answer(const std::string& category, const std::string& subcategory)
    {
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
        EXPECT_EQ(actual.taxonomy_id, expected.taxonomy_id);
        EXPECT_EQ(actual.category, expected.category);
        EXPECT_EQ(actual.subcategory, expected.subcategory);
    }

    std::unique_ptr<Settings> settings;
    std::unique_ptr<DatabaseManager> db;
    std::vector<std::string> queries;
};

TEST_F(LearnedCategoryPreferenceTest, StrongConfirmedCandidateReplacesAGenericAnswer)
{
    const auto generic = answer("Other", "Misc");
    const auto result = prefer(top("Finance", "Invoices", 15), generic, "data.bin", "/in/data.bin");
    expect_same(result, answer("Finance", "Invoices"));
    EXPECT_NE(result.taxonomy_id, generic.taxonomy_id);
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_EQ(queries.front(), "data.bin\n/in/data.bin");

    expect_same(prefer(top("Finance", "Invoices", 11), generic), generic);
    expect_same(prefer(top("Finance", "Invoices", 40, "whitelist:Default"), generic), generic);
}

TEST_F(LearnedCategoryPreferenceTest, WhatCountsAsGeneric)
{
    expect_same(prefer(top("Finance", "Taxes", 20), answer("Finance", "Finance")), answer("Finance", "Taxes"));
    const auto specific = answer("Finance", "Budget");
    expect_same(prefer(top("Finance", "Taxes", 20), specific), specific);
    const auto other_category = answer("Travel", "Misc");
    expect_same(prefer(top("Finance", "Taxes", 20), other_category), other_category);

    const auto general = answer("Finance", "General");
    const auto kept_sub = prefer(top("Finance", "", 20), general);
    EXPECT_EQ(kept_sub.category, general.category);
    EXPECT_EQ(kept_sub.subcategory, "General");

    const auto repeated = prefer(top("Travel", "travel", 20), answer("Other", "Misc"));
    EXPECT_EQ(repeated.category, "Travel");
    EXPECT_EQ(repeated.subcategory, "General");
}

TEST_F(LearnedCategoryPreferenceTest, NoReplacementUnderAWhitelistOrWithoutLearnedExamples)
{
    const auto generic = answer("Other", "Misc");
    settings->set_use_whitelist(true);
    expect_same(prefer(top("Finance", "Invoices", 50), generic), generic);
    EXPECT_TRUE(queries.empty());
    settings->set_use_whitelist(false);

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
    const auto software = prefer(top("Apps", "Editors", 30), generic, "setup.exe");
    EXPECT_EQ(software.category, "Software");
    EXPECT_EQ(software.subcategory, "Editors");
    // A picture's candidate is normalised to Images first.
    const auto picture = prefer(top("Pets", "Cats", 30), answer("Images", "Misc"), "cat.png");
    EXPECT_EQ(picture.category, "Images");
    EXPECT_EQ(picture.subcategory, "Cats");
}

} // namespace
