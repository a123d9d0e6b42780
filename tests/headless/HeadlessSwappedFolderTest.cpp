// A headless apply, and the undo of its plan, while another process keeps
// exchanging the category folder with a link to a folder outside.
#include "IsolatedTest.hpp"
#include "SwappedFolderTrial.hpp"

#include "headless/HeadlessReviewApplyService.hpp"
#include "storage/LocalFsProvider.hpp"
#include "store/ReviewHistoryStore.hpp"
#include "store/UndoManager.hpp"

#include <gtest/gtest.h>

#include <iostream>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

class HeadlessSwappedFolderTest : public IsolatedTest {};

} // namespace

// No file reaches the folder outside, neither on the way in nor on the way
// back; every file is in the chosen folder exactly once; and the undo plan
// names where each moved file is, so undoing it once the swapping has
// stopped brings every file home.
TEST_F(HeadlessSwappedFolderTest, AFolderSwappedForALinkLetsNoFileOut)
{
    SwappedFolderTrial trial{env().make_dir("swapped")};
    trial.prepare();
    std::vector<CategorizedFile> entries;
    for (int i = 0; i < SwappedFolderTrial::kFiles; ++i) {
        CategorizedFile entry;
        entry.filePath = trial.in().string();
        entry.fileName = SwappedFolderTrial::name_of(i);
        entry.category = "Fonts";
        entry.subcategory = SwappedFolderTrial::subcategory_of(i);
        entries.push_back(entry);
    }
    LocalFsProvider provider;
    ReviewHistoryStore history((env().root() / "history").string());
    HeadlessReviewApplyService service(nullptr, provider, nullptr, &history);
    HeadlessReviewApplyService::Options options;
    options.base_dir = trial.in().string();
    options.undo_dir = trial.undo().string();
    options.use_subcategories = true;

    FolderSwapper swapper(trial.fonts(), trial.outside());
    swapper.start();
    const auto result = service.apply(entries, options);
    const std::size_t exchanges = swapper.stop();
    std::cout << "[          ] " << result.moved_count << " moved, " << result.skipped_count << " skipped, "
              << exchanges << " exchanges\n";
    for (const auto& problem : trial.containment_problems()) ADD_FAILURE() << "after the apply: " << problem;
    const auto plan = UndoManager(trial.undo().string(), nullptr).latest_plan_path();
    ASSERT_TRUE(plan.has_value());
    for (const auto& problem : trial.plan_problems(plan->toStdString())) ADD_FAILURE() << problem;
    for (const auto& entry : result.entries) {
        if (entry.moved) { EXPECT_TRUE(fs::is_regular_file(entry.destination)) << entry.destination; }
        if (entry.skipped) { EXPECT_TRUE(fs::is_regular_file(entry.source)) << entry.source << ": " << entry.message; }
    }

    swapper.start();
    const auto undone = UndoManager(trial.undo().string(), nullptr).undo_plan(*plan);
    swapper.stop();
    for (const auto& problem : trial.containment_problems()) ADD_FAILURE() << "after the undo: " << problem;
    for (const auto& problem : trial.plan_problems(plan->toStdString())) ADD_FAILURE() << problem;

    // What the racing undo left, an undo in peace takes back.
    if (fs::exists(plan->toStdString())) UndoManager(trial.undo().string(), nullptr).undo_plan(*plan);
    for (int i = 0; i < SwappedFolderTrial::kFiles; ++i) {
        EXPECT_TRUE(fs::is_regular_file(trial.source(i))) << trial.source(i) << " (" << undone.restored_count
                                                          << " restored while swapping)";
    }
    for (const auto& problem : trial.containment_problems()) ADD_FAILURE() << "after both undos: " << problem;
}
