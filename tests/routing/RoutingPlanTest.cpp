/*
 * Exercises FolderTreeRoutingPlan, which remembers, separately for each destination root, the
 * folders proposed during a run. The first tests drive it directly: reserving a path, merging
 * reservations with a scan, and finding an earlier proposal that means the same. The last two run
 * the router with canned replies on a real tree. For one file, route_file scans, merges, asks,
 * validates and reserves, and the plan handed to the next call carries the choice over.
 */
#include "IsolatedTest.hpp"

#include "routing/FolderStructurePattern.hpp"
#include "routing/FolderTreeLLMRouter.hpp"
#include "routing/FolderTreeRoutingExplanation.hpp"
#include "routing/FolderTreeRoutingPlan.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using Catalog = FolderTreeCatalog::Catalog;
using Entry = FolderTreeCatalog::Entry;
using Selection = FolderTreeCatalog::Selection;
using tessary::test::IsolatedTest;
namespace fs = std::filesystem;

namespace {

Entry entry_of(const std::string& path, const std::string& purpose = {})
{
    return {path, static_cast<std::int32_t>(std::count(path.begin(), path.end(), '/') + 1), purpose};
}

std::vector<std::string> paths_of(const Catalog& catalog)
{
    std::vector<std::string> paths;
    for (const Entry& entry : catalog.entries) paths.push_back(entry.relative_path);
    return paths;
}

// No test here creates this folder; it serves as the key under which the plan files its
// reservations.
const std::string kRoot = "/dest";

} // namespace

TEST(RoutingPlanTest, ReserveAddsAncestorsOnce)
{
    FolderTreeRoutingPlan plan;
    // This reserves X and X/Y along with X/Y/Z. The next call adds only X/Y/W, once the backslash
    // and the surplus slashes are normalized, and the third adds nothing but still returns true.
    EXPECT_TRUE(plan.reserve(kRoot, "X/Y/Z"));
    EXPECT_TRUE(plan.reserve(kRoot, "X\\Y//W/"));
    EXPECT_TRUE(plan.reserve(kRoot, "X/Y"));
    const Catalog planned = plan.planning_catalog(kRoot, Catalog());
    EXPECT_EQ(paths_of(planned), (std::vector<std::string>{"X", "X/Y", "X/Y/W", "X/Y/Z"}));
    for (const Entry& entry : planned.entries) {
        EXPECT_EQ(entry.depth, std::count(entry.relative_path.begin(), entry.relative_path.end(), '/') + 1);
        EXPECT_TRUE(entry.purpose.empty());
    }

    // A refused path must leave no trace, not even a valid ancestor such as the "a" of "a/./b";
    // the count of four after the loop shows that.
    for (const std::string& invalid : std::vector<std::string>{"../up", "/abs", "a/./b", std::string(241, 'x'), ""}) {
        EXPECT_FALSE(plan.reserve(kRoot, invalid)) << invalid;
        EXPECT_FALSE(plan.reserve("/other", invalid)) << invalid;
    }
    EXPECT_EQ(plan.planning_catalog(kRoot, Catalog()).entries.size(), 4u);
    EXPECT_TRUE(plan.planning_catalog("/other", Catalog()).entries.empty());
}

TEST(RoutingPlanTest, PlanningCatalogListsEachFolderOnce)
{
    FolderTreeRoutingPlan plan;
    plan.reserve(kRoot, "Reports/Invoices");
    plan.reserve("/elsewhere", "Only/There");

    // A scan that now finds a reserved folder (here in other letter case)
    // keeps the scanned spelling and its purpose.
    const Catalog scanned({entry_of("reports", "Yearly reports"), entry_of("Letters")});
    const Catalog planned = plan.planning_catalog(kRoot, scanned);
    // Byte order puts capitals before small letters, so "reports" comes last. The reserved
    // "Reports" gives way to it, while its child keeps the reserved spelling.
    EXPECT_EQ(paths_of(planned), (std::vector<std::string>{"Letters", "Reports/Invoices", "reports"}));
    EXPECT_EQ(planned.entries[2].purpose, "Yearly reports");

    EXPECT_EQ(paths_of(plan.planning_catalog("/third", scanned)), paths_of(scanned));
    EXPECT_EQ(paths_of(plan.planning_catalog("/elsewhere", Catalog())), (std::vector<std::string>{"Only", "Only/There"}));
}

TEST(RoutingPlanTest, EquivalentProposals)
{
    FolderTreeRoutingPlan plan;
    plan.reserve(kRoot, "Reports/Invoices");
    // The accented letter is the single code point U+00E9 here; a case below spells it as e plus
    // the combining accent U+0301 and must still find this folder.
    plan.reserve(kRoot, "Photos/Caf\xC3\xA9");
    plan.reserve(kRoot, "20-29 Finance/21 Invoices");
    struct Case {
        std::string proposed;
        bool ignore_numbering;
        std::optional<std::string> expected;
    };
    // Parents must match exactly, while the last segment is compared without regard to letter case
    // or accent form and, with ignore_numbering, to its prefix: 22 Invoices then finds 21
    // Invoices. "In  voices" fails because white space is simplified but not removed. A hit
    // returns the reserved spelling, not the proposed one.
    const Case cases[] = {
        {"Reports/Invoices", false, "Reports/Invoices"},
        {"Reports/invoices", false, "Reports/Invoices"},
        {"Reports/INVOICES", true, "Reports/Invoices"},
        {"Reports/In  voices", false, std::nullopt},
        {"Reports/Big  Invoices", false, std::nullopt},
        {"reports/Invoices", false, std::nullopt}, // parents compare exactly
        {"Reports", false, "Reports"},
        {"Photos/Cafe\xCC\x81", false, "Photos/Caf\xC3\xA9"}, // decomposed accent
        {"Photos/CAF\xC3\x89", false, "Photos/Caf\xC3\xA9"},
        {"20-29 Finance/22 Invoices", true, "20-29 Finance/21 Invoices"},
        {"20-29 Finance/Invoices", true, "20-29 Finance/21 Invoices"},
        {"20-29 Finance/22 Invoices", false, std::nullopt},
        {"20-29 Finance/21 invoices", false, "20-29 Finance/21 Invoices"},
        {"../x", false, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plan.find_equivalent_proposal(kRoot, c.proposed, c.ignore_numbering), c.expected) << c.proposed;
    }
    EXPECT_EQ(plan.find_equivalent_proposal("/other", "Reports/Invoices", false), std::nullopt);

    // Inner white space is simplified in the key.
    FolderTreeRoutingPlan spaced;
    spaced.reserve(kRoot, "Reports/Big Invoices");
    EXPECT_EQ(spaced.find_equivalent_proposal(kRoot, "Reports/Big  Invoices", false), "Reports/Big Invoices");

    // Parent and label are passed separately here, "" being the root. The label must be a single
    // segment: an empty one, or one with either kind of slash, finds nothing, even though
    // Reports/Invoices is reserved as a whole path.
    EXPECT_EQ(plan.find_proposed_child(kRoot, "Reports", "invoices", false), "Reports/Invoices");
    EXPECT_EQ(plan.find_proposed_child(kRoot, "", "reports", false), "Reports");
    EXPECT_EQ(plan.find_proposed_child(kRoot, "Reports", "", false), std::nullopt);
    EXPECT_EQ(plan.find_proposed_child(kRoot, "", "Reports/Invoices", false), std::nullopt);
    EXPECT_EQ(plan.find_proposed_child(kRoot, "", "Reports\\Invoices", false), std::nullopt);
}

TEST(RoutingPlanTest, FirstReservationWins)
{
    FolderTreeRoutingPlan plan;
    plan.reserve(kRoot, "A/21 Receipts");
    plan.reserve(kRoot, "A/22 receipts");
    // With numbers and letter case ignored, both reservations mean the same folder, and the
    // earlier one is returned.
    EXPECT_EQ(plan.find_equivalent_proposal(kRoot, "A/Receipts", true), "A/21 Receipts");
}

// --- Within one run, as the categorization service drives it -------------------

namespace {

// The target is pasted in unescaped, so it must hold no quote or backslash. With nullopt the reply
// says that no existing folder fits, and a router that may create folders then asks for a
// proposal.
std::string existing_reply(const std::optional<std::string>& target)
{
    return target ? R"({"targetFolder":")" + *target + R"(","createFolder":false})"
                  : std::string(R"({"targetFolder":null,"createFolder":false})");
}

struct RoutedFile {
    Selection selection;
    std::optional<std::string> reused_from; // the proposal an earlier reservation replaced
    std::vector<std::vector<std::string>> listed; // existing-folder candidates per request
};

// One file routed into root with new folders allowed, the way the
// categorization service does it: route against the planning catalog; its
// validate step resolves a choice against the scanned tree and maps a new
// folder to an equivalent reserved one, else allocates it in the tree's
// numbering; a new folder is reserved once chosen.
std::optional<RoutedFile> route_file(FolderTreeRoutingPlan& plan, const fs::path& root,
                                     const std::function<std::string(bool proposal)>& endpoint)
{
    const std::string root_text = root.string();
    const Catalog scanned = Catalog::scan(root, 8, 500);
    // scanned holds what is on disk, catalog also what this run has reserved. Candidates and
    // numbering use catalog, so a reserved folder can be chosen by later files and its number is
    // not given out twice.
    const Catalog catalog = plan.planning_catalog(root_text, scanned);
    const bool ignore_numbering = FolderStructurePattern::infer_profile(catalog, {}, true).detected;

    RoutedFile routed;
    const auto ask = [&](const std::string& prompt, const LLMResponseConstraint& constraint) {
        // This exact text in the schema, without blanks, is the only sign by which a request for a
        // proposal is told from one for an existing folder.
        const bool proposal = constraint.json_schema.find(R"("const":true)") != std::string::npos;
        if (!proposal) {
            std::vector<std::string> listed;
            const std::string heading = "\nExisting destination folders:\n";
            std::size_t at = prompt.find(heading) + heading.size();
            // Takes one candidate per line after the heading and stops at the first blank line,
            // where end equals at.
            for (std::size_t end; (end = prompt.find('\n', at)) != std::string::npos && end > at; at = end + 1) {
                listed.push_back(prompt.substr(at, end - at));
            }
            routed.listed.push_back(listed);
        }
        return endpoint(proposal);
    };
    const auto validate = [&](const Selection& chosen) -> std::optional<Selection> {
        // Resolving against scanned and not catalog means that a folder which is only reserved
        // still counts as new.
        std::optional<Selection> resolved = FolderTreeCatalog::resolve_target_path(chosen.target_path, scanned, true);
        if (!resolved || !resolved->create_folder) {
            return resolved;
        }
        // This lookup has to come before the allocation. With 23 Receipts reserved, a second
        // "20-29 Finance/Receipts" would otherwise be numbered afresh instead of landing in the
        // same folder.
        if (auto reserved = plan.find_equivalent_proposal(root_text, resolved->target_path, ignore_numbering)) {
            routed.reused_from = resolved->target_path;
            resolved->target_path = *reserved;
            return resolved;
        }
        // This reads the disk, where reserved folders do not exist yet; those reach the allocation
        // through catalog.
        const auto list = [&](std::string_view parent) {
            return FolderTreeCatalog::scan_direct_children(root, parent, nullptr);
        };
        auto allocated = FolderStructurePattern::allocate_proposed_path(catalog, resolved->target_path, list);
        // When no path can be allocated the choice is refused, not kept in its unnumbered form.
        if (!allocated) {
            return std::nullopt;
        }
        resolved->target_path = *allocated;
        return resolved;
    };
    std::optional<Selection> selection =
        FolderTreeLLMRouter::select(catalog, true, "Finance", "Receipts", {}, ask, validate);
    if (!selection) {
        return std::nullopt;
    }
    // Reserving waits for the final choice, so validate leaves the plan unchanged. A reused folder
    // is reserved again, which adds nothing.
    if (selection->create_folder) {
        plan.reserve(root_text, selection->target_path);
    }
    routed.selection = *selection;
    return routed;
}

} // namespace

class RoutingRunTest : public IsolatedTest {};

TEST_F(RoutingRunTest, ASecondProposalReusesTheFolderReservedForTheFirst)
{
    const fs::path root = env().make_dir("dest");
    // Two area ranges with numbered children: a Johnny.Decimal-like tree, so
    // numbering prefixes do not tell proposals apart.
    for (const char* dir : {"10-19 Admin/11 Contracts", "20-29 Finance/21 Taxes", "20-29 Finance/22 Bank"}) {
        fs::create_directories(root / dir);
    }
    const auto endpoint = [](bool proposal) {
        return proposal ? std::string(R"({"targetFolder":"20-29 Finance/Receipts","createFolder":true})")
                        : existing_reply(std::nullopt);
    };

    // Both calls must share this plan. The second scan finds the same folders on disk as the
    // first, so only the plan knows about 23 Receipts.
    FolderTreeRoutingPlan plan;
    const auto first = route_file(plan, root, endpoint);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->selection.target_path, "20-29 Finance/23 Receipts");
    EXPECT_TRUE(first->selection.create_folder);
    EXPECT_FALSE(first->reused_from);

    const auto second = route_file(plan, root, endpoint);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->selection.target_path, "20-29 Finance/23 Receipts");
    EXPECT_EQ(second->reused_from, "20-29 Finance/Receipts");
    // The reserved folder was an ordinary candidate of the second file.
    ASSERT_EQ(second->listed.size(), 1u);
    EXPECT_EQ(second->listed[0],
              (std::vector<std::string>{"10-19 Admin", "10-19 Admin/11 Contracts", "20-29 Finance",
                                        "20-29 Finance/21 Taxes", "20-29 Finance/22 Bank",
                                        "20-29 Finance/23 Receipts"}));
    EXPECT_FALSE(fs::exists(root / "20-29 Finance/23 Receipts")); // nothing is created before approval
}

TEST_F(RoutingRunTest, SortingIntoAnExistingTreeExplainsTheDecision)
{
    const fs::path root = env().make_dir("dest");
    for (const char* dir : {"10-19 Admin/11 Contracts", "10-19 Admin/12 Insurance", "20-29 Finance/21 Invoices"}) {
        fs::create_directories(root / dir);
    }
    const Catalog catalog = Catalog::scan(root, 4, 5000);
    const auto ask = [](const std::string&, const LLMResponseConstraint&) {
        return std::string(R"({"targetFolder":"20-29 Finance/21 Invoices","createFolder":false})");
    };
    // New folders are not allowed in this call, and the empty last argument leaves out the
    // validate step, so the selection rests on the catalog alone.
    const auto selection = FolderTreeLLMRouter::select(catalog, false, "Finance", "Invoices", {}, ask, {});
    ASSERT_TRUE(selection);

    FolderTreeRoutingExplanation::Context context;
    context.category = "Finance";
    context.subcategory = "Invoices";
    context.semantic_target_path = FolderTreeCatalog::semantic_target_path("Finance", "Invoices");
    context.target_path = selection->target_path;
    context.create_folder = selection->create_folder;
    context.target_exists = selection->existing;
    context.semantic_match = FolderTreeCatalog::best_semantic_match(catalog, "Finance", "Invoices");
    context.profile = FolderStructurePattern::infer_profile(catalog, {}, false);
    const std::string text = FolderTreeRoutingExplanation::build(context);
    // If the text had only one line, rfind would give npos, and adding 1 wraps to 0, so the whole
    // text would be taken.
    const auto last_line = text.substr(text.rfind('\n') + 1);
    EXPECT_EQ(last_line, "Decision: use existing target 20-29 Finance/21 Invoices.");
    // The expected beginning stops just before the number, so a change in how best_semantic_match
    // scores does not break this test.
    EXPECT_TRUE(text.starts_with("AI category: Finance / Invoices.\nSemantic target: Finance/Invoices.\n"
                                 "Archive pattern: Johnny.Decimal-like area/category ranges detected.\n"
                                 "Readable target: Finance/Invoices.\nMatched existing folder: "
                                 "20-29 Finance/21 Invoices (score "))
        << text;
}
