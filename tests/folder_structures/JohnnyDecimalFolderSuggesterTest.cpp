// The next numbered folder of a Johnny.Decimal archive: the checks before a
// proposal, the collision checks, and the creation one level at a time.
#include "IsolatedTest.hpp"

#include "folder_structures/JohnnyDecimalFolderSuggester.hpp"

#include <gtest/gtest.h>

#include <fstream>

using namespace tessary::test;
namespace fs = std::filesystem;
using Suggester = JohnnyDecimalFolderSuggester;

namespace {

// Every test starts from the same small archive: Finance uses 11 and 12 of 10-19, and Travel uses
// 21 of 20-29. The next free places are thus 13 in Finance and 30-39 for a new area, and the
// expected paths in the tests rest on these numbers.
class JohnnyDecimalFolderSuggesterTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the lines after it already use the test
        // environment.
        IsolatedTest::SetUp();
        root_ = env().make_dir("archive");
        for (const char* folder : {"10-19 Finance/11 Banking", "10-19 Finance/12 Taxes", "20-29 Travel/21 Hotels"}) {
            fs::create_directories(root_ / folder);
        }
    }

    // Expects a refusal and returns its message. If the call refuses without writing one, the
    // preset word comes back and the caller's comparison fails. The suggestion is only
    // dereferenced when the expectation fails, which is when it holds a value.
    std::string preview_error(const fs::path& root, std::string_view area, std::string_view folder) const
    {
        std::string error = "untouched";
        const auto suggestion = Suggester::preview_next_folder(root, area, folder, {}, &error);
        EXPECT_FALSE(suggestion) << suggestion->relative_path;
        return error;
    }

    fs::path root_;
};

TEST_F(JohnnyDecimalFolderSuggesterTest, ProposalsInsideAnAreaAndInANewOne)
{
    std::string error = "untouched";
    // The area is found by its label alone, without its range. With 11 and 12 in use, the proposal
    // is 13.
    const auto inside = Suggester::preview_next_folder(root_, "Finance", "Insurance", {}, &error);
    ASSERT_TRUE(inside) << error;
    EXPECT_EQ(inside->relative_path, "10-19 Finance/13 Insurance");
    EXPECT_EQ(inside->target, root_ / "10-19 Finance" / "13 Insurance");
    EXPECT_FALSE(inside->reason.empty());
    // A successful preview leaves the error string alone, so a caller cannot expect it to be
    // cleared.
    EXPECT_EQ(error, "untouched");
    // A preview only proposes; nothing is made on disk.
    EXPECT_FALSE(fs::exists(inside->target));

    const auto created = Suggester::create_next_folder(root_, "Finance", "Insurance", {});
    ASSERT_TRUE(created.success) << created.error;
    EXPECT_EQ(created.created, (std::vector<fs::path>{root_ / "10-19 Finance" / "13 Insurance"}));
    EXPECT_TRUE(fs::is_directory(root_ / "10-19 Finance" / "13 Insurance"));

    // No area is called Work, so a new one takes the next free decade after 20-29 and its first
    // category is 31. Both levels are reported as created, the parent first.
    const auto area = Suggester::create_next_folder(root_, "Work", "Proposals", {});
    ASSERT_TRUE(area.success) << area.error;
    EXPECT_EQ(area.relative_path, "30-39 Work/31 Proposals");
    EXPECT_EQ(area.created, (std::vector<fs::path>{root_ / "30-39 Work", root_ / "30-39 Work" / "31 Proposals"}));
}

TEST_F(JohnnyDecimalFolderSuggesterTest, EveryCheckHasItsMessage)
{
    std::ofstream(env().root() / "file") << "x";
    // This folder exists and has a child, but no numbered one, so it passes the path checks and
    // fails on its structure.
    fs::create_directories(env().root() / "flat" / "Inbox");
    struct Case {
        fs::path root;
        const char* area;
        const char* folder;
        std::string error;
    };
    // A name of blanks or of slashes alone counts as no name. The last row shows that labels are
    // compared without regard to case: taxes clashes with 12 Taxes.
    const std::vector<Case> cases = {
        {fs::path(), "Finance", "X", "Choose a destination folder."},
        {"archive", "Finance", "X", "Choose an absolute destination folder."},
        {env().root() / "file", "Finance", "X", "Choose an existing Johnny.Decimal archive folder."},
        {env().root() / "missing", "Finance", "X", "Choose an existing Johnny.Decimal archive folder."},
        {root_, "  ", "X", "Enter an area name."},
        {root_, "Finance", "///", "Enter a folder name."},
        {env().root() / "flat", "Finance", "X",
         "The destination does not contain a recognizable Johnny.Decimal-like folder structure."},
        {root_, "Finance", "taxes", "A folder with that label already exists: 10-19 Finance/12 Taxes"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(preview_error(c.root, c.area, c.folder), c.error) << c.root << " " << c.area << " " << c.folder;
        // Creation must refuse with the same message as the preview, and must not have made
        // anything before refusing.
        const auto created = Suggester::create_next_folder(c.root, c.area, c.folder, {});
        EXPECT_FALSE(created.success);
        EXPECT_EQ(created.error, c.error);
        EXPECT_TRUE(created.created.empty());
    }
}

TEST_F(JohnnyDecimalFolderSuggesterTest, ATakenRangeOrAThingInTheWayStopsTheProposal)
{
    // A file does not use up the number 13, so the proposal is still 13 Insurance and is then
    // stopped by the file at that very path.
    std::ofstream(root_ / "10-19 Finance" / "13 Insurance") << "a file";
    EXPECT_EQ(preview_error(root_, "Finance", "Insurance"), "A file or folder already exists at the suggested path.");
    // Together with 11 and 12 from the set-up this fills 11 to 19. Number 10 is still free but is
    // not offered. The labels differ from each other and from Insurance, so no label clash comes
    // first.
    for (int n = 13; n <= 19; ++n) {
        fs::create_directories(root_ / "10-19 Finance" / (std::to_string(n) + " Taken " + std::to_string(n)));
    }
    // Without this the file could still be the reason for the refusal; once it is gone, only the
    // used numbers are left.
    fs::remove(root_ / "10-19 Finance" / "13 Insurance");
    EXPECT_EQ(preview_error(root_, "Finance", "Insurance"),
              "Could not find an unused Johnny.Decimal number for this folder.");
}

TEST_F(JohnnyDecimalFolderSuggesterTest, AFailedSecondLevelKeepsTheAreaItMade)
{
    int calls = 0;
    // The last argument stands in for the step that makes a single folder. It is called once per
    // level, so the first call really makes the area and the second reports a permission error.
    const auto result = Suggester::create_next_folder(root_, "Work", "Proposals", {},
                                                      [&](const fs::path& path, std::error_code& ec) {
                                                          if (++calls == 2) {
                                                              ec = std::make_error_code(std::errc::permission_denied);
                                                              return false;
                                                          }
                                                          return fs::create_directory(path, ec);
                                                      });
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.error, "Could not create the suggested Johnny.Decimal folder.");
    // The area is neither removed nor hidden after the failure, so the caller can tell what was
    // left behind. The relative path stays empty because the proposal was not completed.
    EXPECT_EQ(result.created, (std::vector<fs::path>{root_ / "30-39 Work"}));
    EXPECT_TRUE(result.relative_path.empty());
    EXPECT_TRUE(fs::is_directory(root_ / "30-39 Work"));
}

} // namespace
