/*
 * Checks the move of one labelled file: how its paths are put together, which labels, names and
 * folders are refused, and how folder creation and the move report success, a skip and a failure.
 * Real moves run through the local provider between two temporary folders, while failures a disk
 * does not give on demand come from a scripted provider that also records what it was asked. A
 * move takes three steps in order: construct, create the folders, move, with the same subcategory
 * flag in the last two. Log lines are compared as level and text joined by a bar.
 */
#include "CapturedLog.hpp"
#include "analysis/MovableCategorizedFile.hpp"

#include "IsolatedTest.hpp"
#include "ScriptedStorageProvider.hpp"
#include "config/Utils.hpp"
#include "storage/LocalFsProvider.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using analysis_test::ScriptedStorageProvider;
using ::testing::HasSubstr;

namespace {

using tessary::test::CapturedLog;

// Turns a throw into text that can be compared. The fallback text makes an absent exception show
// up as an ordinary mismatch, and an exception that is not a runtime_error passes through and
// fails the test.
std::string message_of(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "(no exception)";
}

class MovableCategorizedFileTest : public tessary::test::IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        inbox_ = env().make_dir("inbox");
        dest_ = env().make_dir("dest");
        // Each test starts with this one file in the inbox and an empty destination.
        std::ofstream(inbox_ / "a.pdf") << "pdf";
    }
    std::string inbox() const { return Utils::path_to_utf8(inbox_); }
    std::string dest() const { return Utils::path_to_utf8(dest_); }

    LocalFsProvider local_;
    fs::path inbox_;
    fs::path dest_;
};

TEST_F(MovableCategorizedFileTest, MovesIntoCategoryFoldersAndRefusesAnOccupiedDestination)
{
    CapturedLog log;
    // The empty last argument means that the file keeps its own name.
    const MovableCategorizedFile move(local_, inbox(), dest(), "Finance", "Tax", "a.pdf", "");
    EXPECT_EQ(move.get_destination_path(), dest() + "/Finance/Tax/a.pdf");
    const auto preview = move.preview_move_paths(true);
    EXPECT_EQ(preview.source, inbox() + "/a.pdf");
    EXPECT_EQ(preview.destination, dest() + "/Finance/Tax/a.pdf");
    // Without subcategories the Tax level drops out of the path, although the object still holds
    // that label.
    EXPECT_EQ(move.preview_move_paths(false).destination, dest() + "/Finance/a.pdf");

    move.create_cat_dirs(true);
    const StorageMutationResult moved = move.move_file(true);
    EXPECT_TRUE(moved.success) << moved.message;
    EXPECT_TRUE(fs::exists(dest_ / "Finance" / "Tax" / "a.pdf"));
    EXPECT_FALSE(fs::exists(inbox_ / "a.pdf"));

    // The same move again: the source is gone and the destination is taken.
    std::ofstream(inbox_ / "a.pdf") << "another";
    // The source was put back above, so the occupied destination is the only reason left for the
    // refusal. It counts as skipped, and the waiting file stays where it is.
    const StorageMutationResult again = move.move_file(true);
    EXPECT_FALSE(again.success);
    EXPECT_TRUE(again.skipped);
    EXPECT_EQ(again.message, "Destination path already exists.");
    EXPECT_TRUE(fs::exists(inbox_ / "a.pdf"));
    const auto lines = log.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "warning|Preflight blocked move '" + inbox() + "/a.pdf' -> '" + dest() +
                                "/Finance/Tax/a.pdf': Destination path already exists.");
    // The entry just before the warning is the first move's, so the second attempt logged a single
    // line.
    EXPECT_EQ(lines.end()[-2], "info|Moved '" + inbox() + "/a.pdf' to '" + dest() + "/Finance/Tax/a.pdf'");

    fs::remove(inbox_ / "a.pdf");
    // With false the target is Finance/a.pdf, which is free, so only the absent source can stop
    // this move.
    const StorageMutationResult vanished = move.move_file(false);
    EXPECT_FALSE(vanished.success);
    EXPECT_EQ(vanished.message, "Source path is missing.");
}

TEST_F(MovableCategorizedFileTest, WithoutSubcategoriesOnlyTheCategoryFolderIsMadeAndUsed)
{
    // Both labels are equal, which is where a nested Invoices/Invoices could appear by mistake;
    // the flag alone decides whether it is made. The last argument gives the file a new name at
    // the destination.
    const MovableCategorizedFile move(local_, inbox(), dest(), "Invoices", "Invoices", "a.pdf", "renamed.pdf");
    move.create_cat_dirs(false);
    EXPECT_TRUE(fs::is_directory(dest_ / "Invoices"));
    EXPECT_FALSE(fs::exists(dest_ / "Invoices" / "Invoices"));
    EXPECT_TRUE(move.move_file(false).success);
    EXPECT_TRUE(fs::exists(dest_ / "Invoices" / "renamed.pdf"));
    move.create_cat_dirs(true); // existing folders are fine
    EXPECT_TRUE(fs::is_directory(dest_ / "Invoices" / "Invoices"));
}

TEST_F(MovableCategorizedFileTest, RefusedLabelsThrowTheirReason)
{
    CapturedLog log;
    struct Case {
        std::string category;
        std::string subcategory;
        std::string reason;
    };
    // The order of the checks shows in the reasons: ".." also begins with a dot but is reported
    // for its characters, and "Notes.txt" as a file extension. A slash is refused because
    // "2024/Q1" would make two folders out of one label. The reason does not say which of the two
    // labels was at fault.
    const std::vector<Case> cases = {
        {"Finance", "", "Category or subcategory is empty"},
        {std::string(256, 'x'), "Tax", "Category or subcategory exceeds max length"},
        {"Finance", "2024/Q1", "Category or subcategory contains disallowed characters"},
        {"Finance", "..", "Category or subcategory contains disallowed characters"},
        {"Docs", "Notes.txt", "Category or subcategory looks like a file extension"},
        {"Reports", "COM3", "Category or subcategory is a reserved name"},
        {"Notes.", "Old", "Category or subcategory has leading/trailing space or dot"},
        {" Notes", "Old", "Category or subcategory has leading/trailing space or dot"},
        {"Settings", ".config", "Category or subcategory has leading/trailing space or dot"},
    };
    for (const auto& c : cases) {
        // The constructor does the checking, so building a temporary object is enough to get the
        // refusal.
        EXPECT_EQ(message_of([&] { MovableCategorizedFile(local_, inbox(), dest(), c.category, c.subcategory, "a.pdf", ""); }),
                  "Invalid category/subcategory: " + c.reason)
            << c.category << " / " << c.subcategory;
    }
    // The last line belongs to the last row, ".config". It carries the labels and the file name,
    // which the exception text leaves out.
    EXPECT_EQ(log.lines().back(), "error|Invalid path components while constructing MovableCategorizedFile (dir='" +
                                      dest() + "', category='Settings', subcategory='.config', file='a.pdf'): " +
                                      "Category or subcategory has leading/trailing space or dot");
    EXPECT_TRUE(fs::exists(inbox_ / "a.pdf"));
    // A refused construction must leave no folder behind.
    EXPECT_TRUE(fs::is_empty(dest_));
}

TEST_F(MovableCategorizedFileTest, NamesAndFoldersThatWouldLeaveTheirPlaceAreRefusedAndNothingMoves)
{
    struct Case {
        std::string source_dir;
        std::string dir;
        std::string file;
        std::string destination_name;
        std::string message;
    };
    // Shared by an empty file name and an empty destination folder; an empty source folder has a
    // text of its own.
    const std::string kComponent = "Invalid path component in CategorizedFile constructor.";
    // "../inbox/a.pdf" would lead back to the real file and is still refused, because a name may
    // not hold a separator at all. The rule covers the source name as well as the new name, and
    // both folders must be absolute, so the result cannot depend on the working directory.
    const std::vector<Case> cases = {
        {inbox(), dest(), "a.pdf", "../x", "Invalid destination file name: File name contains a path separator"},
        {inbox(), dest(), "a.pdf", "/etc/x", "Invalid destination file name: File name contains a path separator"},
        {inbox(), dest(), "a.pdf", "..", "Invalid destination file name: File name is . or .."},
        {inbox(), dest(), "../inbox/a.pdf", "", "Invalid file name: File name contains a path separator"},
        {inbox(), dest(), ".", "b.pdf", "Invalid file name: File name is . or .."},
        {inbox(), dest(), "", "b.pdf", kComponent},
        {inbox(), "", "a.pdf", "", kComponent},
        {"", dest(), "a.pdf", "", "Invalid folder: Source folder is empty"},
        {"inbox", dest(), "a.pdf", "", "Invalid folder: Source folder is not an absolute path"},
        {inbox(), "dest", "a.pdf", "", "Invalid folder: Destination folder is not an absolute path"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(message_of([&] {
                      MovableCategorizedFile(local_, c.source_dir, c.dir, "Finance", "Tax", c.file, c.destination_name);
                  }),
                  c.message)
            << c.file << " -> " << c.destination_name;
    }
    EXPECT_TRUE(fs::exists(inbox_ / "a.pdf"));
    EXPECT_TRUE(fs::is_empty(dest_));

    // Names Linux allows on existing files are moved as they are.
    std::ofstream(inbox_ / ".env: copy") << "x";
    // File names are held to looser rules than labels: ".config" is refused as a label, yet this
    // name with its leading dot, colon and space is accepted, since the file already exists under
    // it.
    const MovableCategorizedFile odd(local_, inbox(), dest(), "Config", "Files", ".env: copy", "");
    odd.create_cat_dirs(true);
    EXPECT_TRUE(odd.move_file(true).success);
    EXPECT_TRUE(fs::exists(dest_ / "Config" / "Files" / ".env: copy"));
}

TEST_F(MovableCategorizedFileTest, SettersCheckAgainAndKeepTheRequestOnRefusal)
{
    // This constructor takes no source folder and uses the destination folder as the source too.
    MovableCategorizedFile move(local_, dest(), "Finance", "Tax", "a.pdf", "");
    EXPECT_EQ(move.get_source_dir_path(), dest());
    EXPECT_EQ(move.get_destination_file_name(), "a.pdf");
    // The setter checks the new label before storing it, so after the throw the old one is still
    // in force and the paths built from it are unchanged.
    EXPECT_EQ(message_of([&] { move.set_subcategory("2024/Q1"); }),
              "Invalid category/subcategory: Category or subcategory contains disallowed characters");
    EXPECT_EQ(move.get_subcategory(), "Tax");
    EXPECT_EQ(move.get_destination_path(), dest() + "/Finance/Tax/a.pdf");

    // Paths follow the current labels: after this call the category path, the subcategory path and
    // the preview all say Travel.
    move.set_category("Travel");
    EXPECT_EQ(move.get_category(), "Travel");
    EXPECT_EQ(move.get_category_path(), dest() + "/Travel");
    EXPECT_EQ(move.get_subcategory_path(), dest() + "/Travel/Tax");
    EXPECT_EQ(move.preview_move_paths(true).destination, dest() + "/Travel/Tax/a.pdf");
    // An empty category is refused by the setter just as by the constructor, and Travel stays.
    EXPECT_EQ(message_of([&] { move.set_category(""); }), "Invalid category/subcategory: Category or subcategory is empty");
    EXPECT_EQ(move.get_category(), "Travel");
}

TEST_F(MovableCategorizedFileTest, ProviderFailuresAreReportedAsThePartsOfAnApply)
{
    CapturedLog log;
    ScriptedStorageProvider provider;
    // These folders need not exist, as the scripted provider answers in place of a disk. Its
    // answers are changed below after this construction and still take effect, so the object
    // refers to the provider and must not outlive it.
    const MovableCategorizedFile move(provider, "/in", "/out", "Finance", "Tax", "a.pdf", "b.pdf");

    provider.ensure_answer = false;
    provider.ensure_error = "Permission denied";
    EXPECT_EQ(message_of([&] { move.create_cat_dirs(true); }), "Permission denied");
    // The category folder comes first and its failure ends the call: the subcategory folder is not
    // asked for, even though the flag is true.
    EXPECT_EQ(provider.ensured_folders, (std::vector<std::string>{"/out/Finance"}));
    EXPECT_EQ(log.lines().back(), "error|Failed to create category directory for 'a.pdf': Permission denied");
    // When the provider gives no reason, the thrown text falls back to a general sentence.
    provider.ensure_error.clear();
    EXPECT_EQ(message_of([&] { move.create_cat_dirs(false); }), "Failed to create category directory.");

    // The category folder exists, the subcategory folder cannot be made.
    int calls = 0;
    // Succeeds on the first call and fails on the second, which is the one for the subcategory
    // folder. The counter is reached through a pointer because the overridden method is const and
    // could not raise a plain int member.
    struct SecondFails : ScriptedStorageProvider {
        int* calls;
        bool ensure_directory(const std::string& directory, std::string* error) const override
        {
            ensured_folders.push_back(directory);
            if (++*calls == 2) {
                // The error is left empty so that the fallback text for the subcategory folder is
                // the one thrown.
                if (error) error->clear();
                return false;
            }
            return true;
        }
    } second_fails;
    // The pointer has no initial value, so it must be set before the first folder is requested.
    second_fails.calls = &calls;
    const MovableCategorizedFile nested(second_fails, "/in", "/out", "Finance", "Tax", "a.pdf", "");
    EXPECT_EQ(message_of([&] { nested.create_cat_dirs(true); }), "Failed to create subcategory directory.");
    EXPECT_EQ(second_fails.ensured_folders, (std::vector<std::string>{"/out/Finance", "/out/Finance/Tax"}));

    // A refused preflight never reaches the provider's move.
    provider.preflight.allowed = false;
    provider.preflight.skipped = true;
    provider.preflight.message = "Entry is locked by sync.";
    // The preflight's view of the source has to survive into the metadata of the refusal, although
    // no move took place; the size was not set and stays 0.
    provider.preflight.source_status.stable_identity = "inode-7";
    provider.preflight.source_status.revision_token = "rev-3";
    StorageMutationResult refused = move.move_file(true);
    EXPECT_FALSE(refused.success);
    EXPECT_TRUE(refused.skipped);
    EXPECT_EQ(refused.message, "Entry is locked by sync.");
    EXPECT_EQ(refused.metadata.stable_identity, "inode-7");
    EXPECT_EQ(refused.metadata.revision_token, "rev-3");
    EXPECT_EQ(refused.metadata.size_bytes, 0u);
    EXPECT_TRUE(provider.moves.empty());
    // The preflight is asked about the final path, with the subcategory and the new name already
    // in it.
    EXPECT_EQ(provider.preflights.back(), std::make_pair(std::string("/in/a.pdf"), std::string("/out/Finance/Tax/b.pdf")));

    // A failed move comes back as the provider gave it, logged as a failure
    // (a skipped one as a refusal).
    provider.preflight = {};
    provider.move_result = {};
    provider.move_result.message = "Cross-device link";
    StorageMutationResult failed = move.move_file(false);
    EXPECT_FALSE(failed.success);
    EXPECT_EQ(failed.message, "Cross-device link");
    EXPECT_EQ(provider.moves.back(), std::make_pair(std::string("/in/a.pdf"), std::string("/out/Finance/b.pdf")));
    EXPECT_EQ(log.lines().back(), "error|Failed to move '/in/a.pdf' to '/out/Finance/b.pdf': Cross-device link");

    // The count is taken first so that exactly one new line can be proved for the skipped move.
    const auto before = log.lines().size();
    provider.move_result.skipped = true;
    EXPECT_TRUE(move.move_file(false).skipped);
    ASSERT_EQ(log.lines().size(), before + 1);
    // A search with rfind from position 0 only matches at the start, so this is a prefix test. The
    // skipped flag alone turned the error level of the previous case into a warning.
    EXPECT_EQ(log.lines().back().rfind("warning|Preflight blocked move", 0), 0u) << log.lines().back();
}

TEST_F(MovableCategorizedFileTest, WorksWithoutALogger)
{
    // Takes the logger out of the registry, so a lookup by name finds none. The refusal and the
    // successful move both log when they can, and both must work without it.
    spdlog::drop("core_logger");
    EXPECT_EQ(message_of([&] { MovableCategorizedFile(local_, inbox(), dest(), "Reports", "COM3", "a.pdf", ""); }),
              "Invalid category/subcategory: Category or subcategory is a reserved name");
    const MovableCategorizedFile move(local_, inbox(), dest(), "Finance", "Tax", "a.pdf", "");
    move.create_cat_dirs(true);
    EXPECT_TRUE(move.move_file(true).success);
}

} // namespace

// The refusal is checked along three routes that must agree in their text: the question asked in
// advance, the exception from creating the folders, and the result of the move.
TEST_F(MovableCategorizedFileTest, AFileWhereACategoryFolderWouldBeRefusesTheMoveBeforeAnythingIsMade)
{
    std::ofstream(dest_ / "Documentation") << "a file named like the category";
    fs::create_directories(dest_ / "Finance");
    std::ofstream(dest_ / "Finance" / "Tax") << "a file named like the subcategory";
    // Whether a file is in the way depends on the flag: Finance/Tax is blocked with subcategories,
    // but without them the path ends at Finance, a real folder, and the file named Tax does not
    // matter. Finance/Rent may go ahead because its parent is a folder and nothing is called Rent
    // yet.
    const struct {
        const char* category;
        const char* subcategory;
        bool use_subcategories;
        std::string in_the_way;  // empty: the move may go ahead
    } cases[] = {
        {"Documentation", "Guides", true, dest() + "/Documentation"},
        {"Documentation", "Documentation", false, dest() + "/Documentation"},
        {"Finance", "Tax", true, dest() + "/Finance/Tax"},
        {"Finance", "Tax", false, ""},
        {"Finance", "Rent", true, ""},
        {"Letters", "Private", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.category) + "/" + c.subcategory);
        const MovableCategorizedFile move(local_, inbox(), dest(), c.category, c.subcategory, "a.pdf", "");
        const auto refusal = move.destination_refusal(c.use_subcategories);
        if (c.in_the_way.empty()) {
            // No value means no objection, also when the folders do not exist yet, as with
            // Letters/Private.
            EXPECT_EQ(refusal, std::nullopt);
            continue;
        }
        EXPECT_EQ(refusal, "The destination folder cannot be made: '" + c.in_the_way + "' is a file.");
        EXPECT_EQ(message_of([&] { move.create_cat_dirs(c.use_subcategories); }), *refusal);
        const StorageMutationResult moved = move.move_file(c.use_subcategories);
        EXPECT_FALSE(moved.success);
        // Counted as a skip, like an occupied destination.
        EXPECT_TRUE(moved.skipped);
        EXPECT_EQ(moved.message, *refusal);
        EXPECT_TRUE(fs::exists(inbox_ / "a.pdf"));
        // The file in the way must neither be replaced by a folder nor removed.
        EXPECT_TRUE(fs::is_regular_file(c.in_the_way));
    }
}
