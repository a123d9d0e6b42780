/*
 * Checks that a model's free-form reply is reduced to one "Main : Sub" line, or handed back
 * trimmed when no pair can be recognised. Every case is an input and its exact expected output,
 * run through a single function.
 */
#include "llm/LocalLLMResponseSanitizer.hpp"

#include <gtest/gtest.h>

#include <string>

TEST(ResponseSanitizer, ReducesFreeFormAnswersToOnePair)
{
    struct Case {
        std::string input;
        std::string expected;
    };
    // Labelled lines may come in either order, and a later Category replaces an earlier one: Old,
    // then Work, gives Work. A trailing explanation such as "(desktop captures)" is dropped, but
    // "(2023)" stays as part of the label. "Reason: it is a photo" has a colon and still is not a
    // pair. A fence with nothing inside is returned as it came.
    const Case cases[] = {
        {"Documents : Invoices", "Documents : Invoices"},
        {"  Documents : Invoices \n", "Documents : Invoices"},
        {"```\nFinance : Taxes\n```", "Finance : Taxes"},
        {"```text\nFinance : Taxes\n```\n", "Finance : Taxes"},
        {"```Finance : Taxes", "Finance : Taxes"},
        {"```Finance : Taxes```", "Finance : Taxes"},
        {"Category: Work\nSubcategory: Reports", "Work : Reports"},
        {"Subcategory: Reports\nMain Category: Work", "Work : Reports"},
        {"Category: Old\nSubcategory: Reports\nCategory: Work", "Work : Reports"},
        {"Main Category: Work", "Work"},
        {"This file falls under the Finance category : Invoices (based on the name)", "Finance : Invoices"},
        {"It belongs to the Media category: Podcasts", "Media : Podcasts"},
        {"Reason: it is a photo", "Reason: it is a photo"},
        {"Images : Screenshots (desktop captures)", "Images : Screenshots"},
        {"Photos : Trips (2023)", "Photos : Trips (2023)"},
        {"NO_MATCH", "NO_MATCH"},
        {"just some words", "just some words"},
        {"A : Invoices", "A : Invoices"},
        {"Note: read this\nFinance : Taxes because it mentions tax", "Finance : Taxes"},
        {"Finance - subcategory: Taxes", "Finance : Taxes"},
        {"**Finance** : Taxes.", "**Finance** : Taxes"},
        {"Classification result: Finance", "Classification result: Finance"},
        {"Finance : 2023", "Finance : 2023"},
        {"Photos : Trips (2023).", "Photos : Trips (2023)"},
        {"(Documents). : Letters", "Documents : Letters"},
        {"Media : Clips [raw]", "Media : Clips [raw]"},
        {"", ""},
        {"   \n\n  ", ""},
        {"```\n```", "```\n```"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LocalLLMResponseSanitizer::sanitize_categorization_output(c.input), c.expected) << c.input;
    }
}
