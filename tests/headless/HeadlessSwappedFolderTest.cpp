// A headless apply, and the undo of its plan, while another process keeps
// exchanging the category folder with a link to a folder outside.
#include "IsolatedTest.hpp"
#include "SwappedFolderTrial.hpp"

#include "headless/HeadlessReviewApplyService.hpp"
#include "storage/LocalFsProvider.hpp"
#include "store/ReviewHistoryStore.hpp"
#include "store/UndoManager.hpp"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <fcntl.h>
#include <linux/fs.h>
#include <stdio.h>

#include <fstream>
#include <iostream>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

class HeadlessSwappedFolderTest : public IsolatedTest {};

// Whether the saved plan still lists that many moves.
bool trial_plan_lists(const fs::path& plan, std::size_t count)
{
    QFile file(QString::fromStdString(plan.string()));
    if (!file.open(QIODevice::ReadOnly)) return false;
    return static_cast<std::size_t>(QJsonDocument::fromJson(file.readAll()).object().value("entries").toArray().size()) ==
           count;
}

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

namespace {

std::vector<CategorizedFile> documents_of(const fs::path& folder, int count)
{
    std::vector<CategorizedFile> entries;
    for (int i = 0; i < count; ++i) {
        CategorizedFile entry;
        entry.filePath = folder.string();
        entry.fileName = "note" + std::to_string(i) + ".txt";
        entry.category = "Documents";
        entry.subcategory = "Notes";
        std::ofstream(folder / entry.fileName) << "note " << i;
        entries.push_back(entry);
    }
    return entries;
}

std::size_t files_below(const fs::path& folder)
{
    std::size_t count = 0;
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        if (item.symlink_status().type() == fs::file_type::regular) ++count;
    }
    return count;
}

} // namespace

// The folder the files go into, or a folder above it, exchanged for a link
// to a folder outside after the review: the apply refuses with the reason
// and moves nothing, where it used to move every file outside and report
// each as moved inside.
TEST_F(HeadlessSwappedFolderTest, ADestinationSwappedAfterTheReviewIsRefused)
{
    struct Case {
        const char* name;
        bool separate_destination; // the destination's parent is swapped
    };
    for (const Case& trial : {Case{"the analysed folder", false}, Case{"the destination's parent", true}}) {
        SCOPED_TRACE(trial.name);
        const fs::path root = env().make_dir(trial.separate_destination ? "parent-swap" : "base-swap");
        const fs::path in = root / "in";
        const fs::path outside = root / "outside";
        const fs::path parent = root / "d";
        const fs::path base = trial.separate_destination ? parent / "dest" : in;
        fs::create_directories(in);
        fs::create_directories(base);
        fs::create_directories(outside / "dest");
        const auto entries = documents_of(in, 300);
        LocalFsProvider provider;
        ReviewHistoryStore history((root / "history").string());
        HeadlessReviewApplyService service(nullptr, provider, nullptr, &history);
        HeadlessReviewApplyService::Options options;
        options.base_dir = base.string();
        options.undo_dir = (root / "undo").string();
        options.base_identity = StorageEntryIdentity::at_path(options.base_dir);

        const fs::path swapped = trial.separate_destination ? parent : in;
        const fs::path link = root / ".swap";
        fs::create_directory_symlink(outside, link);
        ASSERT_EQ(::renameat2(AT_FDCWD, swapped.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE), 0);
        const auto result = service.apply(entries, options);
        ASSERT_EQ(::renameat2(AT_FDCWD, swapped.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE), 0);

        std::cout << "[          ] " << trial.name << ": " << result.moved_count << " moved, " << files_below(outside)
                  << " outside\n";
        EXPECT_EQ(result.moved_count, 0u);
        EXPECT_EQ(result.skipped_count, entries.size());
        EXPECT_NE(result.base_refusal.find("is no longer the folder that was reviewed"), std::string::npos)
            << result.base_refusal;
        for (const auto& entry : result.entries) EXPECT_EQ(entry.message, result.base_refusal);
        EXPECT_EQ(files_below(outside), 0u);
        EXPECT_EQ(files_below(in), entries.size());
        EXPECT_FALSE(UndoManager((root / "undo").string(), nullptr).latest_plan_path().has_value());
        EXPECT_TRUE(history.entries(0).empty());
    }
}

// The analysed folder exchanged with a link to a folder outside over and
// over while the apply runs: whatever the timing, no file goes outside,
// every file is in the analysed folder once, and what the result, the
// history and the undo plan say is where the files are.
TEST_F(HeadlessSwappedFolderTest, AnAnalysedFolderSwappedDuringTheApplyLetsNoFileOut)
{
    SwappedFolderTrial trial{env().make_dir("swapped-base")};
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
    ReviewHistoryStore history((env().root() / "history-base").string());
    HeadlessReviewApplyService service(nullptr, provider, nullptr, &history);
    HeadlessReviewApplyService::Options options;
    options.base_dir = trial.in().string();
    options.undo_dir = trial.undo().string();
    options.base_identity = StorageEntryIdentity::at_path(options.base_dir);

    FolderSwapper swapper(trial.in(), trial.outside());
    swapper.start();
    const auto result = service.apply(entries, options);
    const std::size_t exchanges = swapper.stop();
    std::cout << "[          ] " << result.moved_count << " moved, " << result.skipped_count << " skipped, "
              << exchanges << " exchanges" << (result.base_refusal.empty() ? "" : ", refused") << "\n";
    for (const auto& problem : trial.containment_problems()) ADD_FAILURE() << problem;
    for (const auto& entry : result.entries) {
        if (entry.moved) {
            EXPECT_TRUE(fs::is_regular_file(entry.destination)) << entry.destination;
        }
        if (entry.skipped) {
            EXPECT_TRUE(fs::is_regular_file(entry.source)) << entry.source << ": " << entry.message;
        }
    }
    for (const auto& row : history.entries(0)) EXPECT_TRUE(fs::is_regular_file(row.destination_path));
    if (const auto plan = UndoManager(trial.undo().string(), nullptr).latest_plan_path()) {
        for (const auto& problem : trial.plan_problems(plan->toStdString())) ADD_FAILURE() << problem;
    } else {
        EXPECT_EQ(result.moved_count, 0u);
    }
}

// A folder of a separate destination replaced by a link to a folder of
// files with the same names, sizes and times: the undo of the plan takes
// none of them, leaves every entry in the plan (and the history rows not
// undone), and once the user's folder is back, takes back every file.
TEST_F(HeadlessSwappedFolderTest, AnUndoTakesNoForeignFileThroughALinkInTheDestination)
{
    const fs::path root = env().make_dir("linked-destination");
    const fs::path in = root / "in";
    const fs::path dest = root / "dest";
    const fs::path foreign = root / "foreign";
    fs::create_directories(in);
    fs::create_directories(foreign / "Notes");
    const auto entries = documents_of(in, 300);
    LocalFsProvider provider;
    ReviewHistoryStore history((root / "history").string());
    HeadlessReviewApplyService service(nullptr, provider, nullptr, &history);
    HeadlessReviewApplyService::Options options;
    options.base_dir = dest.string();
    options.undo_dir = (root / "undo").string();
    const auto result = service.apply(entries, options);
    ASSERT_EQ(result.moved_count, entries.size());
    for (const auto& entry : entries) {
        const fs::path moved = dest / "Documents" / "Notes" / entry.fileName;
        fs::copy_file(moved, foreign / "Notes" / entry.fileName);
        fs::last_write_time(foreign / "Notes" / entry.fileName, fs::last_write_time(moved));
    }
    fs::rename(dest / "Documents", dest / "Documents-kept");
    fs::create_directory_symlink(foreign, dest / "Documents");

    const UndoManager undo((root / "undo").string(), nullptr);
    const auto plan = undo.latest_plan_path();
    ASSERT_TRUE(plan.has_value());
    const auto undone = undo.undo_plan(*plan);
    std::cout << "[          ] " << undone.restored_count << " restored, " << files_below(in) << " in the source, "
              << files_below(foreign) << " foreign files left\n";
    EXPECT_EQ(undone.restored_count, 0);
    EXPECT_EQ(undone.skipped_count, static_cast<int>(entries.size()));
    EXPECT_EQ(files_below(in), 0u);
    EXPECT_EQ(files_below(foreign), entries.size());
    ASSERT_TRUE(fs::exists(plan->toStdString()));
    EXPECT_TRUE(trial_plan_lists(plan->toStdString(), entries.size()));
    for (const auto& row : history.entries(0)) EXPECT_FALSE(row.undone);

    fs::remove(dest / "Documents");
    fs::rename(dest / "Documents-kept", dest / "Documents");
    const auto again = undo.undo_plan(*plan);
    EXPECT_EQ(again.restored_count, static_cast<int>(entries.size()));
    EXPECT_EQ(files_below(in), entries.size());
    EXPECT_EQ(files_below(foreign), entries.size());
}
