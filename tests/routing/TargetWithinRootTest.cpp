/*
 * Builds a tree of real folders and symbolic links under env().root(), then asks
 * FolderTreeCatalog::validate_target_within_root whether a relative target would stay below a
 * given root. SetUp has to create the links first, because the verdicts depend on where each link
 * leads on disk and not just on how the target is spelled. The table test checks accepted,
 * normalized and refused targets, and the last test reaches the same tree through a linked root.
 */
#include "IsolatedTest.hpp"

#include "routing/FolderTreeCatalog.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using tessary::test::IsolatedTest;
namespace fs = std::filesystem;

namespace {

const std::string kOutside = "Target folder lies outside the destination folder.";

class TargetWithinRootTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        root = env().root() / "out";
        elsewhere = env().root() / "elsewhere";
        fs::create_directories(root / "Finance" / "Invoices");
        fs::create_directories(elsewhere / "Inside");
        fs::create_directory_symlink(elsewhere, root / "Out");
        fs::create_directory_symlink(root / "Finance", root / "Money");
        // Neither this target nor "Missing" below exists, and creating a symlink doesn't require
        // it to. The two links differ in where they point, outside or inside the root, and that
        // alone decides between refusal and acceptance.
        fs::create_directory_symlink(env().root() / "nowhere", root / "Dangling");
        fs::create_directory_symlink(root / "Finance" / "Missing", root / "Pending");
    }
    fs::path root;
    fs::path elsewhere;
};

} // namespace

TEST_F(TargetWithinRootTest, LinksLeavingTheRootAreRefusedWhereverTheyStandInThePath)
{
    struct Case {
        std::string target;
        bool valid;
        std::string expected; // normalized path, or the error
    };
    const Case cases[] = {
        {"Finance/Invoices", true, "Finance/Invoices"},
        {"Finance\\New/Deeper", true, "Finance/New/Deeper"}, // missing below an inside folder
        {"Brand new", true, "Brand new"},
        {"Money/Invoices", true, "Money/Invoices"}, // a link that stays inside
        {"Pending/New", true, "Pending/New"},       // a dangling link whose target lies inside
        {"Out", false, kOutside},
        {"Out/New", false, kOutside},
        {"Out/Inside", false, kOutside},
        {"Dangling/New", false, kOutside},
        {"/abs", false, "Target folder must be relative."},
        {"a/../b", false, "Target folder contains an invalid path segment."},
    };
    for (const Case& c : cases) {
        const auto result = FolderTreeCatalog::validate_target_within_root(root, c.target);
        EXPECT_EQ(result.valid, c.valid) << c.target;
        // The expected verdict picks the field to compare, so one column holds either a normalized
        // path or an error text.
        EXPECT_EQ(c.valid ? result.normalized_path : result.error, c.expected) << c.target;
    }
}

TEST_F(TargetWithinRootTest, ARootReachedThroughALinkIsJudgedByWhereItLeads)
{
    const fs::path linked_root = env().root() / "root-link";
    fs::create_directory_symlink(root, linked_root);
    EXPECT_TRUE(FolderTreeCatalog::validate_target_within_root(linked_root, "Money/New").valid);
    EXPECT_EQ(FolderTreeCatalog::validate_target_within_root(linked_root, "Out/New").error, kOutside);
}
