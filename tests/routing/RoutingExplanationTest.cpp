/*
 * Checks the plain-text explanation of a routing decision, which is built line by line from a
 * Context. Each expected text is compared whole, so lines left out, their order and the absence of
 * a final newline are checked too. Scores and profile flags are set by hand here; nothing is
 * matched or inferred from a tree.
 */
#include "routing/FolderTreeRoutingExplanation.hpp"

#include <gtest/gtest.h>

#include <string>

using Context = FolderTreeRoutingExplanation::Context;

namespace {

FolderTreeCatalog::SemanticMatch match_of(const std::string& path, int score)
{
    // The depth is fixed at 2 whatever the path, because only the path and the score show up in
    // the expected texts.
    return {{path, 2, ""}, score};
}

FolderStructurePattern::Profile profile_of(bool detected, bool jd, bool numbered, bool alpha)
{
    FolderStructurePattern::Profile profile;
    profile.detected = detected;
    profile.johnny_decimal_like = jd;
    profile.numbered_prefix = numbered;
    profile.alphabetic_prefix = alpha;
    return profile;
}

} // namespace

TEST(RoutingExplanationTest, TheFullExample)
{
    Context context;
    context.category = "Finance";
    context.subcategory = "Invoices";
    context.semantic_target_path = "Finance/Invoices";
    context.target_path = "20-29 Finance/21 Invoices";
    context.target_exists = true;
    context.semantic_match = match_of("20-29 Finance/21 Invoices", 17);
    // The numbered flag is set as well, yet only the Johnny.Decimal line appears: one pattern line
    // is written at most.
    context.profile = profile_of(true, true, true, false);
    EXPECT_EQ(FolderTreeRoutingExplanation::build(context),
              "AI category: Finance / Invoices.\n"
              "Semantic target: Finance/Invoices.\n"
              "Archive pattern: Johnny.Decimal-like area/category ranges detected.\n"
              "Readable target: Finance/Invoices.\n"
              "Matched existing folder: 20-29 Finance/21 Invoices (score 17).\n"
              "Decision: use existing target 20-29 Finance/21 Invoices.");
}

TEST(RoutingExplanationTest, Lines)
{
    struct Case {
        const char* name;
        Context context;
        std::string expected;
    };
    // Starts from a default Context, so a case states only the fields that differ from it.
    auto with = [](auto change) {
        Context context;
        change(context);
        return context;
    };
    // Without a target path there is no decision line, even with create_folder set. An empty
    // category still keeps its place before a subcategory, hence the two spaces in front of the
    // slash.
    const Case cases[] = {
        {"empty", Context{}, ""},
        {"category only", with([](Context& c) { c.category = "Docs"; }), "AI category: Docs."},
        {"subcategory only", with([](Context& c) { c.subcategory = "Letters"; }), "AI category:  / Letters."},
        {"same semantic and readable target",
         with([](Context& c) {
             // The semantic and the readable target both equal the target itself, so their lines
             // are left out.
             c.semantic_target_path = "Docs/Letters";
             c.target_path = "Docs/Letters";
         }),
         "Decision: use target Docs/Letters."},
        {"only one pattern line, numbered before alphabetic",
         with([](Context& c) { c.profile = profile_of(true, false, true, true); }),
         "Archive pattern: numbered folder prefixes detected."},
        {"alphabetic", with([](Context& c) { c.profile = profile_of(true, false, false, true); }),
         "Archive pattern: alphabetic folder-code prefixes detected."},
        {"detected alone", with([](Context& c) { c.profile = profile_of(true, false, false, false); }),
         "Archive pattern: existing folder naming conventions detected."},
        {"closest in other letter case, negative score",
         with([](Context& c) {
             // The match is compared exactly: "Docs" is not "docs", so it is reported as closest
             // and not as matched.
             c.target_path = "docs";
             c.semantic_match = match_of("Docs", -6);
         }),
         "Closest existing folder: Docs (score -6).\nDecision: use target docs."},
        {"existing wins over create",
         with([](Context& c) {
             c.target_path = "Docs";
             c.target_exists = true;
             c.create_folder = true;
         }),
         "Decision: use existing target Docs."},
        {"new folder",
         with([](Context& c) {
             // The readable line appears here because stripping the prefixes changes the path.
             c.target_path = "30-39 Travel/31 Tickets";
             c.create_folder = true;
         }),
         "Readable target: Travel/Tickets.\n"
         "Decision: suggest new target 30-39 Travel/31 Tickets; it will be created if approved."},
        {"no target, no decision", with([](Context& c) { c.create_folder = true; }), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FolderTreeRoutingExplanation::build(c.context), c.expected) << c.name;
    }
}
