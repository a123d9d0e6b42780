/*
 * Runs the catalog install flow against a manager whose remote catalog lists one plugin, and
 * checks both the return value and what the user is told. Three failing inputs must each return 2
 * and raise exactly one warning box; after them the listed id returns 0, raises no box and leaves
 * the plugin installed.
 */
#include "ui/folder_structure/FolderStructurePluginInstallFlow.hpp"

#include "FolderStructurePluginTestSupport.hpp"
#include "MessageBoxAnswerer.hpp"

#include <QWidget>

#include <gtest/gtest.h>

using tessary::test::MessageBoxAnswerer;

namespace {

class FolderStructurePluginInstallFlowTest : public tessary::test::FolderStructurePluginFixture {};

TEST_F(FolderStructurePluginInstallFlowTest, FailuresSayWhyAndReturnTwoSuccessSaysNothing)
{
    const auto jd = archive("1.2");
    serve("[" + entry_for(jd, "johnny_decimal_support", "Johnny.Decimal Support", "1.2") + "]");
    const auto manager = make_manager();
    std::string error;
    // The catalog has to be loaded first: without it the listed id could not be found either, and
    // the last part of the test would fail.
    ASSERT_TRUE(manager->refresh_remote_catalog(&error)) << error;
    QWidget parent;

    struct Case {
        std::shared_ptr<FolderStructurePluginManager> manager;
        std::string id;
        QString text;
    };
    for (const auto& [with, id, text] : std::vector<Case>{
             {manager, "", "Failed to install folder-structure plugin."},
             {nullptr, "johnny_decimal_support", "Failed to install folder-structure plugin."},
             {manager, "not_listed", "This folder-structure plugin is not available from the remote catalog."},
         }) {
        // Declared inside the loop so that each case starts with an empty record; a shared one
        // would hold two boxes in the second case.
        MessageBoxAnswerer boxes;
        EXPECT_EQ(install_folder_structure_plugin_from_catalog(&parent, with, id), 2) << id;
        ASSERT_EQ(boxes.seen.size(), 1u) << id;
        EXPECT_EQ(boxes.seen[0].title, "Install failed");
        EXPECT_EQ(boxes.seen[0].text, text);
        EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Warning);
        EXPECT_EQ(boxes.seen[0].buttons, QStringList{"OK"});
    }

    MessageBoxAnswerer boxes;
    EXPECT_EQ(install_folder_structure_plugin_from_catalog(&parent, manager, "johnny_decimal_support"), 0);
    EXPECT_TRUE(boxes.seen.empty());
    EXPECT_TRUE(manager->is_installed("johnny_decimal_support"));
}

} // namespace
