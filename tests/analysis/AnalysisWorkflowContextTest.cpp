/*
 * Checks the records and the context that travel through an analysis: a CategorizedFile must lose
 * no field when copied or moved, and a moved AnalysisWorkflowContext must hand over its callbacks
 * and logger. Static assertions settle at compile time which operations exist, and the tests then
 * compare values. The context is built from references to dummy storage and pointers to local
 * variables, so no service has to be started.
 */
#include "analysis/AnalysisRunResult.hpp"
#include "analysis/AnalysisWorkflowContext.hpp"

#include <gtest/gtest.h>
#include <spdlog/logger.h>

#include <type_traits>

// Two contexts with the same pointers and callbacks would drive the same host state, so a context
// can only be handed on, not duplicated.
static_assert(!std::is_copy_constructible_v<AnalysisWorkflowContext>);
static_assert(!std::is_copy_assignable_v<AnalysisWorkflowContext>);
// Only construction is required, since reference members cannot be bound anew by an assignment.
static_assert(std::is_move_constructible_v<AnalysisWorkflowContext>);
static_assert(std::is_copy_constructible_v<CategorizedFile> && std::is_move_assignable_v<CategorizedFile>);

namespace {

// Stands in for the host's services, which this test never touches: the
// context only carries references to them.
template <typename Service>
Service& untouched_service()
{
    // The static buffer exists once per Service type, so repeated calls return the same address.
    // The comparison at the end of the move test relies on this.
    alignas(std::max_align_t) static unsigned char storage[64];
    return *reinterpret_cast<Service*>(storage);
}

// Every flag is true and every text is filled, so a field that fell back to false or empty in a
// copy makes the comparison fail.
CategorizedFile full_record()
{
    CategorizedFile file;
    file.filePath = "/a/b";
    file.fileName = "c.jpg";
    file.type = FileType::Directory;
    file.category = "Photos_2024-03-18";
    file.subcategory = "Trips";
    file.taxonomyId = 17;
    file.fromCache = true;
    file.usedConsistencyHints = true;
    file.suggestedName = "beach.jpg";
    file.renameOnly = true;
    file.renameApplied = true;
    // Differs from the category above, so mixing up the two fields would be noticed.
    file.canonicalCategory = "Photos";
    file.canonicalSubcategory = "Trips";
    file.learningContext = "Image description: a beach";
    file.targetFolder = "Photos/Trips";
    file.folderTreeRoutingExplanation = "line one\nline two";
    file.folderTreeMode = true;
    file.targetFolderSuggestedNew = true;
    file.targetFolderExists = true;
    file.folderTreeAllowNewFolders = true;
    return file;
}

TEST(AnalysisRecordsTest, CategorizedFileKeepsEveryFieldThroughCopyAndMove)
{
    const CategorizedFile original = full_record();
    CategorizedFile copied(original);
    EXPECT_EQ(copied, original);
    CategorizedFile assigned;
    assigned = original;
    EXPECT_EQ(assigned, original);
    // Moves from a copy, because the original is still needed for the comparison.
    CategorizedFile source = original;
    CategorizedFile moved;
    moved = std::move(source);
    EXPECT_EQ(moved, original);
    // The trailing flags are what a careless member list loses first.
    EXPECT_TRUE(moved.targetFolderSuggestedNew && moved.targetFolderExists && moved.folderTreeAllowNewFolders);

    // Pins the numeric values, so inserting or reordering enumerators before these two fails here.
    EXPECT_EQ(static_cast<int>(AnalysisProgressStageId::FindingDestinations), 2);
    EXPECT_EQ(static_cast<int>(AnalysisRunResult::Status::Failed), 2);
    // A fresh result counts as finished, so any other outcome has to be set explicitly.
    EXPECT_EQ(AnalysisRunResult{}.status, AnalysisRunResult::Status::Finished);
}

TEST(AnalysisWorkflowContextTest, MovingTransfersCallbacksAndLoggerAndLeavesTheSourceEmpty)
{
    bool local = true;
    std::vector<CategorizedFile> cached, fresh, review;
    std::vector<FileEntry> pending;
    std::atomic<bool> stop{false};
    std::optional<bool> cpu_answer;
    std::vector<std::string> lines;

    // Members not named here keep their declared defaults, which the checks below read.
    AnalysisWorkflowContext context{
        .settings = untouched_service<Settings>(),
        .database = untouched_service<DatabaseManager>(),
        .categorization_service = untouched_service<CategorizationService>(),
        .results_coordinator = untouched_service<ResultsCoordinator>(),
        .logger = std::make_shared<spdlog::logger>("analysis-context-test"),
        .local_model_selected = &local,
        .cached_entries = &cached,
        .new_entries = &fresh,
        .pending_entries = &pending,
        .files_to_sort = &review,
        .stop_requested = &stop,
        .text_cpu_fallback_answer = &cpu_answer,
        .folder_path = [] { return std::string("/data/inbox"); },
        .translate = [](const char* text) { return QString::fromUtf8(text); },
        .should_stop = [&stop] { return stop.load(); },
        .append_message = [&lines](const std::string& line) { lines.push_back(line); },
        .scan_options = [] { return FileScanOptions::Files | FileScanOptions::Hidden; },
    };
    EXPECT_TRUE(context.localize_suggested_names);
    EXPECT_FALSE(context.process_only_filters_always);
    EXPECT_FALSE(context.rename_without_content_analysis);
    EXPECT_FALSE(context.filter_entries);

    AnalysisWorkflowContext moved(std::move(context));
    // The source is only asked whether its callbacks are still set; calling an empty one would
    // throw.
    EXPECT_FALSE(context.folder_path);
    EXPECT_FALSE(context.append_message);
    EXPECT_FALSE(context.logger);
    ASSERT_TRUE(moved.logger);
    EXPECT_EQ(moved.folder_path(), "/data/inbox");
    // The placeholder is filled after the translation, so "%1" has to survive translate unchanged.
    moved.append_message(moved.translate("[SCAN] Exploring %1").arg("x").toStdString());
    EXPECT_EQ(lines, (std::vector<std::string>{"[SCAN] Exploring x"}));
    EXPECT_EQ(moved.scan_options(), FileScanOptions::Files | FileScanOptions::Hidden);

    // The host's state stays the host's: the run writes through the pointers.
    moved.stop_requested->store(true);
    // The callback reads the same atomic that was just set through the pointer, so both ways to
    // the stop flag agree after the move.
    EXPECT_TRUE(moved.should_stop());
    moved.files_to_sort->push_back(full_record());
    EXPECT_EQ(review.size(), 1u);
    // References move as they are: the new context still refers to the same object.
    EXPECT_EQ(&moved.settings, &untouched_service<Settings>());
}

} // namespace
