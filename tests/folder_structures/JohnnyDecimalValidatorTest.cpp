// The Johnny.Decimal validation report: root checks, the issues a tree
// yields and their order, the item checks, and the report text.
#include "IsolatedTest.hpp"

#include "config/Utils.hpp"
#include "folder_structures/JohnnyDecimalValidator.hpp"

#include <gtest/gtest.h>

#include <fstream>

using namespace tessary::test;
namespace fs = std::filesystem;
using V = JohnnyDecimalValidator;

namespace {

using CodePath = std::pair<std::string, std::string>;

// Reduces a report to code and path pairs in their original order. Comparing whole vectors
// therefore checks the order of the issues and also that there are no extra ones; wording and
// severity are tested separately.
std::vector<CodePath> codes_of(const V::Report& report)
{
    std::vector<CodePath> out;
    for (const auto& issue : report.issues) {
        out.emplace_back(issue.code, issue.path);
    }
    return out;
}

// Returns the first issue with this code and path, or null. The pointer refers into the report, so
// the report has to outlive it.
const V::Issue* find_issue(const V::Report& report, const std::string& code, const std::string& path)
{
    for (const auto& issue : report.issues) {
        if (issue.code == code && issue.path == path) {
            return &issue;
        }
    }
    return nullptr;
}

class JohnnyDecimalValidatorTest : public IsolatedTest {
protected:
    // Each call makes a fresh numbered root, tree1, tree2 and so on, so that several trees in one
    // test do not mix their folders.
    fs::path tree(const std::vector<std::string>& folders)
    {
        const fs::path root = env().make_dir("tree" + std::to_string(++trees_));
        for (const auto& folder : folders) {
            fs::create_directories(root / folder);
        }
        return root;
    }

    // GoogleTest builds a new fixture object for every test, so the count starts again from zero
    // each time.
    int trees_ = 0;
};

TEST_F(JohnnyDecimalValidatorTest, RootProblemsEndTheCheckWithOneIssue)
{
    std::ofstream(env().root() / "file") << "x";
    const std::vector<std::pair<fs::path, std::string>> cases = {
        {fs::path(), "missing_root"},
        {"archive/jd", "relative_root"},
        {env().root() / "file", "root_not_found"},
        {env().root() / "nothing", "root_not_found"},
    };
    for (const auto& [root, code] : cases) {
        // Item checks are requested here on purpose: a root that cannot be used must end the check
        // before they run.
        const auto report = V::validate_archive(root, V::Scope::ArchiveAndItems, 8, 500);
        // The path is empty because the problem concerns the root itself and not a folder inside
        // it.
        EXPECT_EQ(codes_of(report), (std::vector<CodePath>{{code, ""}})) << root;
        EXPECT_FALSE(report.root_exists);
        EXPECT_EQ(report.area_count, 0);
        EXPECT_EQ(report.category_count, 0);
        EXPECT_FALSE(report.item_checks_run);
        // The root is returned as it was given, so a relative path is not made absolute.
        EXPECT_EQ(report.root, root);
    }
}

TEST_F(JohnnyDecimalValidatorTest, TreesGiveTheirIssuesInOrder)
{
    struct Case {
        const char* name;
        std::vector<std::string> folders;
        std::vector<CodePath> issues;
    };
    // Top-level folders are reported in path order and not in the order of creation, and a bad
    // numbered one yields two issues, as 21 Projects does. Duplicates follow after that, named
    // once at the first folder: Jobs before Work, and Admin before admin, since case is ignored.
    // Inside an area, 21.03 Thing also uses up number 21, which makes 21 Projects a duplicate. An
    // area whose children are all unusable counts as having no categories.
    const std::vector<Case> cases = {
        {"category-like folder at the top",
         {"10-19 Admin/11 Forms", "21 Projects"},
         {{"area_id_malformed", "21 Projects"}, {"category_without_area", "21 Projects"}}},
        {"bad ranges",
         {"10-19 Admin/11 Forms", "20-29", "20-30 Work", "25-34 Work", "2-9 Work", "020-029 Work"},
         {{"area_id_malformed", "020-029 Work"},
          {"category_without_area", "020-029 Work"},
          {"area_id_malformed", "2-9 Work"},
          {"category_without_area", "2-9 Work"},
          {"area_id_malformed", "20-29"},
          {"category_without_area", "20-29"},
          {"area_id_malformed", "20-30 Work"},
          {"category_without_area", "20-30 Work"},
          {"area_id_malformed", "25-34 Work"},
          {"category_without_area", "25-34 Work"}}},
        {"spaced range is valid", {"20 - 29 Work/21 Projects"}, {}},
        {"duplicate ranges and labels",
         {"10-19 Admin/11 Forms", "20-29 Jobs/21 A", "20-29 Work/22 B", "30-39 admin/31 C"},
         {{"duplicate_area_range", "20-29 Jobs"}, {"duplicate_area_label", "10-19 Admin"}}},
        {"no digits at the top", {"Inbox", "Photos"}, {{"missing_area_structure", ""}}},
        {"folders outside the structure", {"10-19 Admin/11 Forms", "Inbox"},
         {{"folder_outside_area_structure", "Inbox"}}},
        {"children of an area",
         {"20-29 Work/19 Old", "20-29 Work/2 Misc", "20-29 Work/21 Projects", "20-29 Work/21.03 Thing",
          "20-29 Work/Notes"},
         {{"category_outside_area_range", "20-29 Work/19 Old"},
          {"category_id_malformed", "20-29 Work/2 Misc"},
          {"category_outside_area_range", "20-29 Work/2 Misc"},
          {"category_id_malformed", "20-29 Work/21.03 Thing"},
          {"missing_category_id", "20-29 Work/Notes"},
          {"duplicate_category_number", "20-29 Work/21 Projects"}}},
        {"only bad children", {"20-29 Work/19 Old", "20-29 Work/Notes"},
         {{"category_outside_area_range", "20-29 Work/19 Old"},
          {"missing_category_id", "20-29 Work/Notes"},
          {"area_missing_categories", "20-29 Work"}}},
        {"an empty area", {"20-29 Work"}, {{"area_missing_categories", "20-29 Work"}}},
        {"duplicate category labels", {"20-29 Work/21 Plans", "20-29 Work/22 plans"},
         {{"duplicate_category_label", "20-29 Work/21 Plans"}}},
    };
    for (const auto& c : cases) {
        // The call without a scope leaves the item checks off, as the last expectation in the loop
        // confirms.
        const auto report = V::validate_archive(tree(c.folders), 8, 500);
        EXPECT_EQ(codes_of(report), c.issues) << c.name;
        EXPECT_TRUE(report.root_exists) << c.name;
        EXPECT_FALSE(report.item_checks_run) << c.name;
    }
}

TEST_F(JohnnyDecimalValidatorTest, DetailsAndFixesNameWhatIsWrong)
{
    // One tree holds many faults at once, so each text below is looked up by code and path and
    // does not depend on the order of the issues.
    const auto report = V::validate_archive(
        tree({"10-19 Admin/11 Forms", "20-29", "20-30 Work", "2-9 Work", "21 Projects", "20-29 Work/19 Old",
              "20-29 Work/2 Misc", "20-29 Work/21.03 Thing", "20-29 Work/Notes", "20-29 Jobs"}),
        8, 500);
    // An absent issue gives a marker text, so the comparison fails with a readable message instead
    // of reading through a null pointer.
    const auto details = [&](const char* code, const char* path) {
        const auto* issue = find_issue(report, code, path);
        return issue == nullptr ? std::string("<none>") : issue->details;
    };
    const auto fix = [&](const char* code, const char* path) {
        const auto* issue = find_issue(report, code, path);
        return issue == nullptr ? std::string("<none>") : issue->suggested_fix;
    };
    // The same code carries a different explanation for each cause: no range at all, no label, a
    // range that is not a decade, and a range without two-digit numbers.
    EXPECT_EQ(details("area_id_malformed", "21 Projects"), "Expected an area range like 20-29 Work.");
    EXPECT_EQ(details("area_id_malformed", "20-29"), "Expected a label after the area range.");
    EXPECT_EQ(details("area_id_malformed", "20-30 Work"), "Use decade area ranges such as 20-29 Work.");
    EXPECT_EQ(details("area_id_malformed", "2-9 Work"), "Use two-digit area ranges such as 20-29 Work.");
    EXPECT_EQ(details("duplicate_area_range", "20-29 Jobs"),
              "The area range 20-29 is used by more than one top-level folder.");
    // The suggestion names the area by its full folder name, so the user can see which range is
    // meant.
    EXPECT_EQ(fix("category_outside_area_range", "20-29 Work/19 Old"),
              "Move it under the matching area or rename it to a free number inside 20-29 Work.");
    // Both folders have the code for a malformed number, but the text depends on the cause: 21.03
    // is an item number one level too high, while 2 is too short.
    EXPECT_EQ(details("category_id_malformed", "20-29 Work/21.03 Thing"),
              "Use a two-digit category ID at the area level.");
    EXPECT_EQ(details("category_id_malformed", "20-29 Work/2 Misc"),
              "Use a two-digit category ID inside the area range.");
    EXPECT_EQ(fix("missing_category_id", "20-29 Work/Notes"),
              "Rename it to the next free number inside 20-29 Work, for example 21 Label.");
    // Only well-formed folders are counted: Admin, Jobs and Work are the three areas, although two
    // share a range, and 11 Forms is the single category. 19 Old is well formed but lies outside
    // its area.
    EXPECT_EQ(report.area_count, 3);
    EXPECT_EQ(report.category_count, 1);
    EXPECT_TRUE(report.has_errors());
}

TEST_F(JohnnyDecimalValidatorTest, TheScanLimitComesFirst)
{
    std::vector<std::string> folders;
    // Exactly as many folders as the limit allows are enough to reach it.
    for (int i = 0; i < 500; ++i) {
        folders.push_back("Folder " + std::to_string(i));
    }
    const auto report = V::validate_archive(tree(folders), 8, 500);
    ASSERT_FALSE(report.issues.empty());
    // The notice has to lead the list, since everything after it may rest on an incomplete scan.
    // It is a warning and not an error.
    EXPECT_EQ(report.issues.front().code, "scan_limit_reached");
    EXPECT_EQ(report.issues.front().severity, V::Severity::Warning);
}

TEST_F(JohnnyDecimalValidatorTest, ItemChecksRunOnlyInTheirScope)
{
    // Areas and categories are all in order here, and only the item folders have faults, so the
    // two scopes give clearly different reports.
    const fs::path root = tree({"10-19 Finance/11 Taxes/11.01 Receipts", "10-19 Finance/11 Taxes/Receipts",
                                "10-19 Finance/11 Taxes/11.1 Bad", "10-19 Finance/11 Taxes/12.01 Elsewhere",
                                "10-19 Finance/12 Bank/11.01 Old"});
    // Without item checks the same tree has no issues, and the report leaves out the item line
    // altogether.
    const auto archive = V::validate_archive(root, V::Scope::Archive, 8, 500);
    EXPECT_TRUE(codes_of(archive).empty());
    EXPECT_EQ(V::format_report(archive).find("Item folders checked"), std::string::npos);

    const auto items = V::validate_archive(root, V::Scope::ArchiveAndItems, 8, 500);
    EXPECT_TRUE(items.item_checks_run);
    EXPECT_EQ(items.items_checked, 5u);
    // Five items give six issues because 11.01 Old is both misplaced and a duplicate, with the
    // misplacement first. Unlike duplicate areas, which are named once, each folder sharing an
    // item number gets its own issue.
    EXPECT_EQ(codes_of(items), (std::vector<CodePath>{
                                   {"duplicate_item_id", "10-19 Finance/11 Taxes/11.01 Receipts"},
                                   {"item_id_malformed", "10-19 Finance/11 Taxes/11.1 Bad"},
                                   {"item_category_mismatch", "10-19 Finance/11 Taxes/12.01 Elsewhere"},
                                   {"missing_item_id", "10-19 Finance/11 Taxes/Receipts"},
                                   {"item_category_mismatch", "10-19 Finance/12 Bank/11.01 Old"},
                                   {"duplicate_item_id", "10-19 Finance/12 Bank/11.01 Old"},
                               }));
    EXPECT_NE(V::format_report(items).find("Item folders checked: 5\n"), std::string::npos);

    // The line appears even with nothing to count, so it shows that the checks ran and not that
    // items were found.
    const auto empty = V::validate_archive(tree({"10-19 Finance/11 Taxes"}), V::Scope::ArchiveAndItems, 8, 500);
    EXPECT_NE(V::format_report(empty).find("Item folders checked: 0\n"), std::string::npos);
}

TEST_F(JohnnyDecimalValidatorTest, TheReportText)
{
    // A value outside the named severities must still give a usable label, and INFO is the
    // fallback.
    EXPECT_EQ(V::severity_label(static_cast<V::Severity>(7)), "INFO");
    EXPECT_EQ(V::severity_label(V::Severity::Warning), "WARNING");
    EXPECT_EQ(V::severity_label(V::Severity::Error), "ERROR");

    const fs::path clean = tree({"10-19 Admin/11 Forms"});
    const auto clean_report = V::validate_archive(clean, 8, 500);
    EXPECT_TRUE(clean_report.structure_recognized);
    EXPECT_FALSE(clean_report.has_errors());
    // With no issues, the report ends in one closing sentence in place of the list.
    EXPECT_EQ(V::format_report(clean_report),
              "Johnny.Decimal validation report\nRoot: " + Utils::path_to_utf8(clean) +
                  "\nAreas: 1 | Categories: 1\nErrors: 0 | Warnings: 0 | Info: 0\n\n"
                  "No issues found. The scanned tree has a recognizable Johnny.Decimal area/category structure.\n");

    const fs::path mixed = tree({"10-19 Admin/11 Forms", "10-19 Admin/Notes", "Inbox"});
    // Top-level issues come before those inside areas: Inbox is reported first although 10-19
    // Admin/Notes sorts ahead of it. Each issue ends with a blank line, the last one included.
    EXPECT_EQ(V::format_report(V::validate_archive(mixed, 8, 500)),
              "Johnny.Decimal validation report\n"
              "Root: " + Utils::path_to_utf8(mixed) + "\n"
              "Areas: 1 | Categories: 1\n"
              "Errors: 0 | Warnings: 2 | Info: 0\n"
              "\n"
              "WARNING - Folder outside area structure [folder_outside_area_structure]\n"
              "Path: Inbox\n"
              "Details: This top-level folder is outside the Johnny.Decimal area structure.\n"
              "Suggested fix: Move it into a numbered category or rename it as an area range if it should be part "
              "of the archive.\n"
              "\n"
              "WARNING - Missing category ID [missing_category_id]\n"
              "Path: 10-19 Admin/Notes\n"
              "Details: This direct child of an area does not start with a Johnny.Decimal category number.\n"
              "Suggested fix: Rename it to the next free number inside 10-19 Admin, for example 11 Label.\n"
              "\n");

    // With an empty root the report drops the root line, and the issue drops its path line, since
    // neither has anything to show.
    const auto missing = V::validate_archive(fs::path(), 8, 500);
    EXPECT_EQ(V::format_report(missing), "Johnny.Decimal validation report\nAreas: 0 | Categories: 0\n"
                                         "Errors: 1 | Warnings: 0 | Info: 0\n\n"
                                         "ERROR - No archive selected [missing_root]\n"
                                         "Details: Choose a folder before running the Johnny.Decimal validation "
                                         "report.\nSuggested fix: Select the root folder of the archive.\n\n");
}

} // namespace
