#include "analysis/FolderTreeRoutingRecordBuilder.hpp"

#include "IsolatedTest.hpp"
#include "config/Utils.hpp"
#include "routing/FolderTreeCatalog.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

class FolderTreeRoutingRecordBuilderTest : public tessary::test::IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        root = env().root() / "tree";
        for (const char* folder : {"Finance/Invoices", "Finance/Taxes", "Travel", "Photos/2024"}) {
            fs::create_directories(root / folder);
        }
    }

    std::string root_text() const { return Utils::path_to_utf8(root); }

    fs::path root;
};

// The record of a row names the folder that best matches its labels, the
// same one a routing decision of its own would find; asking again for the
// same labels (the next row of the pair) gives the same answer.
TEST_F(FolderTreeRoutingRecordBuilderTest, RecordsTheBestMatchOfEachLabelPair)
{
    FolderTreeRoutingRecordBuilder builder(root_text());
    const auto catalog = FolderTreeCatalog::Catalog::scan(root, 8, 500);
    struct Case {
        const char* category;
        const char* subcategory;
        const char* target;
    };
    for (const Case& c : {Case{"Finance", "Invoices", "Finance/Invoices"}, Case{"Finance", "Taxes", "Finance//Taxes/"},
                          Case{"Travel", "Tickets", "Travel"}, Case{"Finance", "Invoices", "Finance/Invoices"}}) {
        SCOPED_TRACE(std::string(c.category) + "/" + c.subcategory);
        const auto record = builder.build(c.category, c.subcategory, c.target, false, true);
        ASSERT_TRUE(record);
        const auto expected = FolderTreeCatalog::best_semantic_match(catalog, c.category, c.subcategory);
        ASSERT_TRUE(expected);
        EXPECT_EQ(record->best_existing_folder, expected->entry.relative_path);
        EXPECT_EQ(record->best_existing_score, expected->score);
        EXPECT_EQ(record->tree_fingerprint, catalog.fingerprint());
        EXPECT_EQ(record->destination_root, root_text());
        EXPECT_EQ(record->target_folder_relative_path,
                  FolderTreeCatalog::validate_relative_folder_path(c.target).normalized_path);
        EXPECT_EQ(record->semantic_target_folder, FolderTreeCatalog::semantic_target_path(c.category, c.subcategory));
        EXPECT_TRUE(record->target_folder_exists);
        EXPECT_FALSE(record->target_folder_suggested_new);
    }
    EXPECT_FALSE(builder.build("Finance", "", "Finance", false, true));
    EXPECT_FALSE(builder.build("Finance", "Invoices", "../elsewhere", false, true));
    EXPECT_FALSE(FolderTreeRoutingRecordBuilder("").build("Finance", "Invoices", "Finance/Invoices", false, true));
}

// A folder the batch created is seen once the builder is told so: the tree
// is scanned again and the labels are matched against it afresh.
TEST_F(FolderTreeRoutingRecordBuilderTest, AFolderCreatedInTheBatchCountsAfterInvalidate)
{
    FolderTreeRoutingRecordBuilder builder(root_text());
    const auto before = builder.build("Travel", "Tickets", "Travel/Tickets", true, false);
    ASSERT_TRUE(before);
    EXPECT_EQ(before->best_existing_folder, "Travel");
    EXPECT_TRUE(before->target_folder_suggested_new);

    fs::create_directories(root / "Travel" / "Tickets");
    EXPECT_EQ(builder.build("Travel", "Tickets", "Travel/Tickets", true, true)->tree_fingerprint,
              before->tree_fingerprint);
    builder.invalidate();
    const auto after = builder.build("Travel", "Tickets", "Travel/Tickets", true, true);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->best_existing_folder, "Travel/Tickets");
    EXPECT_NE(after->tree_fingerprint, before->tree_fingerprint);
}

} // namespace
