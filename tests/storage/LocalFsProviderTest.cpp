/*
 * These tests pin down how LocalFsProvider detects, inspects, moves and undoes entries, using real
 * files in a folder set up for each test. Most tests build a small tree, call the provider with
 * UTF-8 text paths and then check both the returned result and what is left on disk. Moves and
 * undos share one vocabulary of outcomes: success, skipped, a message and, after a move, metadata
 * describing the entry at its new place. Hooks and a replaceable rename operation let some tests
 * change the disk in mid-move or make a step fail, and these must be installed before the call
 * they affect.
 */
#include "storage/LocalFsProvider.hpp"

#include "StorageTestSupport.hpp"
#include "config/Utils.hpp"
#include "storage/StorageUndoCleanup.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace storage_test;

// Gives each test a default-built provider and its own root folder. The provider's interface takes
// text, so paths built with fs::path go through u() first.
class LocalFsProviderTest : public StorageTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, before env() is asked for a folder.
        StorageTest::SetUp();
        root_ = env().make_dir("lfs");
    }

    std::string u(const fs::path& path) const { return Utils::path_to_utf8(path); }

    LocalFsProvider provider_;
    fs::path root_;
};

TEST_F(LocalFsProviderTest, RecognisesEveryPathAsTheFallback)
{
    // An absent path and a relative one are matched just like an existing folder, so the answer
    // depends on neither existence nor form.
    for (const std::string path : {"", "/does/not/exist", "/tmp", "relative/x"}) {
        const auto detection = provider_.detect(path);
        EXPECT_EQ(detection.provider_id, "local_fs");
        EXPECT_TRUE(detection.matched);
        EXPECT_FALSE(detection.detection_only);
        EXPECT_EQ(detection.confidence, 1);
        EXPECT_EQ(detection.detection_source, "default_fallback");
        EXPECT_TRUE(detection.message.empty());
    }
    EXPECT_EQ(provider_.id(), "local_fs");
    const auto caps = provider_.capabilities();
    EXPECT_TRUE(caps.supports_atomic_rename);
    // The three flags are joined into one expectation, so it fails as soon as a single one of them
    // is set.
    EXPECT_FALSE(caps.supports_online_only_files || caps.should_skip_reparse_points
                 || caps.should_relax_undo_mtime_validation);
}

TEST_F(LocalFsProviderTest, ComparisonKeyIsNfcWithCaseKept)
{
    // An e followed by a combining accent (three bytes) becomes the single two-byte letter, while
    // the capital X and C keep their case.
    EXPECT_EQ(provider_.comparison_key("/X/Cafe\xCC\x81"), "/X/Caf\xC3\xA9");
    // The interface's own key is the text byte for byte.
    EXPECT_EQ(provider_.IStorageProvider::comparison_key("/X/Cafe\xCC\x81"), "/X/Cafe\xCC\x81");
}

TEST_F(LocalFsProviderTest, InspectPathReportsMissingPathsAsGiven)
{
    // The text holds both ".." and a doubled slash, so any normalisation would show. A path that
    // exists gets its normal form as identity, but a missing one comes back unchanged.
    const std::string missing = u(root_) + "/a/../missing//x";
    const auto status = provider_.inspect_path(missing);
    EXPECT_FALSE(status.exists);
    EXPECT_EQ(status.stable_identity, missing);
    EXPECT_TRUE(status.revision_token.empty());
    EXPECT_EQ(status.message, "Path does not exist.");
}

TEST_F(LocalFsProviderTest, RevisionTokenIsSizeAndExactSeconds)
{
    write_file(root_ / "y.txt", "12345");
    // Just below the next second: a conversion through another clock may round up.
    set_mtime(root_ / "y.txt", 1700000000, 999999999);
    // The folder x has to exist, because the system resolves "x/../y.txt" by really passing
    // through x.
    fs::create_directories(root_ / "x");
    const auto status = provider_.inspect_path(u(root_ / "x" / ".." / "y.txt"));
    EXPECT_TRUE(status.exists);
    EXPECT_EQ(status.stable_identity, u(root_ / "y.txt"));
    // The token is the size, a colon and whole seconds. With 999999999 nanoseconds set, rounding
    // up would give 5:1700000001, so this proves the fraction is cut off.
    EXPECT_EQ(status.revision_token, "5:1700000000");
    EXPECT_TRUE(status.message.empty());

    set_mtime(root_ / "x", 1600000000, 1);
    // A folder counts as size 0, whatever size the file system gives it, but keeps its own time.
    EXPECT_EQ(provider_.inspect_path(u(root_ / "x")).revision_token, "0:1600000000");

    // A dangling link exists but has neither size nor time.
    fs::create_symlink(root_ / "gone", root_ / "dangling");
    // Existence is judged on the link itself, not on its target.
    EXPECT_TRUE(provider_.path_exists(u(root_ / "dangling")));
    EXPECT_EQ(provider_.inspect_path(u(root_ / "dangling")).revision_token, "0:0");
}

TEST_F(LocalFsProviderTest, InspectForUndoIsInspectPathWithoutContentCheck)
{
    write_file(root_ / "f", "abc");
    // The expected token never changes the answer. The caller has to compare the tokens itself,
    // and an unset content_revision_matches means that no verdict on the content was given.
    for (const std::string token : {"", "3:0", "whatever"}) {
        const auto check = provider_.inspect_for_undo(u(root_ / "f"), token);
        const auto status = provider_.inspect_path(u(root_ / "f"));
        EXPECT_EQ(check.status.revision_token, status.revision_token);
        EXPECT_EQ(check.status.stable_identity, status.stable_identity);
        EXPECT_EQ(check.status.exists, status.exists);
        EXPECT_FALSE(check.content_revision_matches.has_value());
    }
}

TEST_F(LocalFsProviderTest, EnsureDirectory)
{
    // Starting from a known text shows that the failing call really replaced it.
    std::string error = "untouched";
    EXPECT_FALSE(provider_.ensure_directory("", &error));
    EXPECT_EQ(error, "Directory path is empty.");
    // The error pointer is optional, on failure as well as on success.
    EXPECT_FALSE(provider_.ensure_directory("", nullptr));

    EXPECT_TRUE(provider_.ensure_directory(u(root_ / "a" / "b" / "c"), &error));
    EXPECT_TRUE(fs::is_directory(root_ / "a" / "b" / "c"));
    // A folder that already exists counts as success.
    EXPECT_TRUE(provider_.ensure_directory(u(root_ / "a"), nullptr));

    write_file(root_ / "file", "x");
    // Cleared so that the check below can only pass if this call wrote a message. The call fails
    // because a regular file stands where a parent folder is needed.
    error.clear();
    EXPECT_FALSE(provider_.ensure_directory(u(root_ / "file" / "sub"), &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(LocalFsProviderTest, PreflightRefusals)
{
    write_file(root_ / "src", "s");
    write_file(root_ / "dst", "d");
    // The destination exists here too, yet no conflict is reported: a missing source takes
    // precedence.
    auto missing = provider_.preflight_move(u(root_ / "none"), u(root_ / "dst"));
    EXPECT_FALSE(missing.allowed);
    EXPECT_TRUE(missing.skipped);
    EXPECT_FALSE(missing.destination_conflict);
    EXPECT_EQ(missing.message, "Source path is missing.");

    auto occupied = provider_.preflight_move(u(root_ / "src"), u(root_ / "dst"));
    EXPECT_FALSE(occupied.allowed);
    EXPECT_TRUE(occupied.skipped);
    EXPECT_TRUE(occupied.destination_conflict);
    EXPECT_EQ(occupied.message, "Destination path already exists.");
    EXPECT_TRUE(occupied.source_status.exists);
    EXPECT_TRUE(occupied.destination_status.exists);

    const auto free = provider_.preflight_move(u(root_ / "src"), u(root_ / "new"));
    EXPECT_TRUE(free.allowed);
    EXPECT_TRUE(free.message.empty());
    // A default-built preflight allows the move, so each refusal has to clear the flag explicitly.
    EXPECT_EQ(StorageMovePreflight{}.allowed, true);
}

TEST_F(LocalFsProviderTest, MoveOntoAnExistingFileIsSkippedAndTouchesNothing)
{
    write_file(root_ / "a.txt", "source bytes");
    write_file(root_ / "out" / "a.txt", "destination bytes");
    const auto result = provider_.move_entry(u(root_ / "a.txt"), u(root_ / "out" / "a.txt"));
    EXPECT_FALSE(result.success);
    EXPECT_TRUE(result.skipped);
    EXPECT_EQ(result.message, "Destination path already exists.");
    EXPECT_EQ(read_file(root_ / "a.txt"), "source bytes");
    EXPECT_EQ(read_file(root_ / "out" / "a.txt"), "destination bytes");
}

TEST_F(LocalFsProviderTest, DestinationAppearingAfterTheCheckIsNotReplaced)
{
    write_file(root_ / "a.txt", "source bytes");
    const fs::path destination = root_ / "out" / "a.txt";
    // The hook runs after the destination has been found free and just before the rename. A plain
    // POSIX rename would silently replace the new file, so the rename itself must refuse an
    // existing target. The caller then sees the same skipped result as if the preflight had found
    // the file.
    StorageTestHooks::set_before_rename([&](const fs::path&, const fs::path&) {
        write_file(destination, "destination bytes");
    });
    const auto result = provider_.move_entry(u(root_ / "a.txt"), u(destination));
    EXPECT_FALSE(result.success);
    EXPECT_TRUE(result.skipped);
    EXPECT_EQ(result.message, "Destination path already exists.");
    EXPECT_EQ(read_file(root_ / "a.txt"), "source bytes");
    EXPECT_EQ(read_file(destination), "destination bytes");
}

TEST_F(LocalFsProviderTest, MoveCreatesTheParentChainAndDescribesTheEntry)
{
    write_file(root_ / "a.txt", "12345");
    set_mtime(root_ / "a.txt", 1700000000, 999999999);
    const fs::path destination = root_ / "x" / "y" / "z" / "b.txt";
    const auto result = provider_.move_entry(u(root_ / "a.txt"), u(destination));
    ASSERT_TRUE(result.success) << result.message;
    EXPECT_FALSE(result.skipped);
    EXPECT_TRUE(result.message.empty());
    EXPECT_EQ(read_file(destination), "12345");
    EXPECT_EQ(result.metadata.size_bytes, 5u);
    EXPECT_EQ(result.metadata.mtime, 1700000000);
    // The metadata describes the entry where it now lies, not where it came from.
    EXPECT_EQ(result.metadata.stable_identity, u(destination));
    EXPECT_EQ(result.metadata.revision_token, "5:1700000000");
}

// A move whose preflight the caller has just taken goes straight to the
// exclusive rename; whatever happened since, the results are move_entry's.
TEST_F(LocalFsProviderTest, CheckedMoveGivesTheResultsOfAFullMove)
{
    // One change to the disk and the result expected after it. arrange runs once the source and
    // the destination folder exist and before the move, standing for whatever happened since the
    // caller's check.
    struct Case {
        const char* name;
        std::function<void(const fs::path& source, const fs::path& destination)> arrange;
        bool success;
        bool skipped;
        std::string message;
    };
    // In the last case the two parent_path() calls lead from "a b.txt" through "Cat" to "out", so
    // both folder levels vanish and the move has to create them again.
    const std::vector<Case> cases = {
        {"plain move", [](const fs::path&, const fs::path&) {}, true, false, ""},
        {"destination taken since the check",
         [](const fs::path&, const fs::path& destination) { write_file(destination, "theirs"); }, false, true,
         "Destination path already exists."},
        {"source gone since the check", [](const fs::path& source, const fs::path&) { fs::remove(source); }, false,
         true, "Source path is missing."},
        {"destination folder removed since the check",
         [](const fs::path&, const fs::path& destination) { fs::remove_all(destination.parent_path().parent_path()); },
         true, false, ""},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs through both entry points. The counter gives every run a folder of its
        // own, case0 to case7, so nothing left by one run can affect the next.
        for (const bool checked : {false, true}) {
            const fs::path folder = root_ / ("case" + std::to_string(n++));
            const fs::path source = folder / "in" / "a.txt";
            const fs::path destination = folder / "out" / "Cat" / "a b.txt";
            write_file(source, "12345");
            set_mtime(source, 1700000000, 5);
            fs::create_directories(destination.parent_path());
            c.arrange(source, destination);
            const auto result = checked ? provider_.move_checked_entry(u(source), u(destination))
                                        : provider_.move_entry(u(source), u(destination));
            EXPECT_EQ(result.success, c.success) << checked << " " << result.message;
            EXPECT_EQ(result.skipped, c.skipped) << checked;
            EXPECT_EQ(result.message, c.message) << checked;
            if (c.success) {
                EXPECT_EQ(read_file(destination), "12345");
                EXPECT_FALSE(fs::exists(source));
                EXPECT_EQ(result.metadata.stable_identity, u(destination));
                EXPECT_EQ(result.metadata.revision_token, "5:1700000000");
            } else if (fs::exists(destination)) {
                // Only the case with the taken destination gets here. When the source has gone
                // there is no destination file to compare.
                EXPECT_EQ(read_file(destination), "theirs");
            }
        }
    }
}

// The identity of a path is its lexically normal form, whether or not the
// text was normal already.
TEST_F(LocalFsProviderTest, InspectPathIdentityIsTheNormalForm)
{
    write_file(root_ / "d" / "f.txt", "x");
    fs::create_directories(root_ / "e");
    // A folder whose name merely begins with two dots must not be taken for a step up. In
    // "/d/..f/../f.txt" only the real ".." is resolved, and it cancels "..f".
    fs::create_directories(root_ / "d" / "..f");
    const std::string normal = u(root_ / "d" / "f.txt");
    for (const std::string& text : {normal, u(root_) + "/d/./f.txt", u(root_) + "//d/f.txt",
                                    u(root_) + "/e/../d/f.txt", u(root_) + "/d/..f/../f.txt"}) {
        EXPECT_EQ(provider_.inspect_path(text).stable_identity, normal) << text;
    }
    // Three dots are an ordinary name and stay in the identity.
    fs::create_directories(root_ / "...");
    write_file(root_ / "..." / "g", "y");
    EXPECT_EQ(provider_.inspect_path(u(root_) + "/.../g").stable_identity, u(root_) + "/.../g");
}

TEST_F(LocalFsProviderTest, MoveAndUndoAgreeOnTheRevisionAcrossDevices)
{
    write_file(root_ / "a.txt", "12345");
    set_mtime(root_ / "a.txt", 1700000000, 999999999);
    // Taken before the move as the reference for every later token. If a copy got a fresh time, or
    // its 999999999 nanoseconds were rounded up, the token would differ and an undo comparing
    // tokens would take the file for changed.
    const std::string before = provider_.inspect_path(u(root_ / "a.txt")).revision_token;
    force_cross_device_rename();

    const auto moved = provider_.move_entry(u(root_ / "a.txt"), u(root_ / "out" / "a.txt"));
    ASSERT_TRUE(moved.success) << moved.message;
    EXPECT_EQ(moved.metadata.revision_token, before);
    EXPECT_EQ(provider_.inspect_for_undo(u(root_ / "out" / "a.txt"), before).status.revision_token, before);

    // undo_move takes the paths in the order of the original move: first the place to restore to,
    // then the place where the file lies now. The empty list names no folders to remove.
    const auto undone = provider_.undo_move(u(root_ / "a.txt"), u(root_ / "out" / "a.txt"), {});
    ASSERT_TRUE(undone.success) << undone.message;
    EXPECT_EQ(provider_.inspect_path(u(root_ / "a.txt")).revision_token, before);
    EXPECT_FALSE(has_staging_folder(root_));
}

TEST_F(LocalFsProviderTest, UnremovableSourceIsReportedAsMovedWithWarning)
{
    write_file(root_ / "a.txt", "12345");
    force_cross_device_rename();
    // The hook stands in for removing the source and reports it as busy. By then the copy is
    // complete, so the move counts as a success with a warning and the file exists in both places.
    StorageTestHooks::set_remove_source([](const fs::path&, std::error_code& error) {
        error = std::make_error_code(std::errc::device_or_resource_busy);
    });
    const auto result = provider_.move_entry(u(root_ / "a.txt"), u(root_ / "out" / "a.txt"));
    EXPECT_TRUE(result.success);
    EXPECT_TRUE(result.moved_with_warning);
    EXPECT_FALSE(result.skipped);
    // Only the size part is compared, because this test sets no fixed modification time.
    EXPECT_EQ(result.metadata.revision_token.substr(0, 2), "5:");
    EXPECT_EQ(read_file(root_ / "a.txt"), "12345");
    EXPECT_EQ(read_file(root_ / "out" / "a.txt"), "12345");
}

TEST_F(LocalFsProviderTest, UndoRefusals)
{
    write_file(root_ / "out" / "a.txt", "moved");
    write_file(root_ / "a.txt", "newcomer");
    // The messages keep the names of the original move, so "Source path already exists." means
    // that the place to restore to is occupied.
    auto occupied = provider_.undo_move(u(root_ / "a.txt"), u(root_ / "out" / "a.txt"));
    EXPECT_FALSE(occupied.success);
    EXPECT_TRUE(occupied.skipped);
    EXPECT_EQ(occupied.message, "Source path already exists.");
    EXPECT_EQ(read_file(root_ / "out" / "a.txt"), "moved");
    EXPECT_EQ(read_file(root_ / "a.txt"), "newcomer");

    auto gone = provider_.undo_move(u(root_ / "b.txt"), u(root_ / "out" / "b.txt"), {});
    EXPECT_FALSE(gone.success);
    EXPECT_TRUE(gone.skipped);
    EXPECT_EQ(gone.message, "Destination path is missing.");
}

TEST_F(LocalFsProviderTest, UndoRemovesOnlyTheRecordedFoldersThatAreEmpty)
{
    // A batch moves two files into new folders under an existing "sorted".
    fs::create_directories(root_ / "sorted" / "pre-existing-empty");
    write_file(root_ / "in" / "a.txt", "a");
    write_file(root_ / "in" / "b.txt", "b");
    const fs::path target_a = root_ / "sorted" / "Docs" / "Tax";
    const fs::path target_b = root_ / "sorted" / "Docs";
    // Must be asked before the moves, while the folders are still missing. The list runs from
    // parent to child and leaves out "sorted", which exists already.
    const auto created = StorageUndoCleanup::missing_directories_for_target(provider_, u(target_a));
    ASSERT_EQ(created, (std::vector<std::string>{u(root_ / "sorted" / "Docs"), u(target_a)}));
    ASSERT_TRUE(provider_.move_entry(u(root_ / "in" / "a.txt"), u(target_a / "a.txt")).success);
    ASSERT_TRUE(provider_.move_entry(u(root_ / "in" / "b.txt"), u(target_b / "b.txt")).success);
    const auto recorded_a = StorageUndoCleanup::recorded_directories_for_target(created, u(target_a));
    EXPECT_EQ(recorded_a, created);

    // Undoing a.txt alone: "Tax" goes, "Docs" still holds b.txt and stays.
    ASSERT_TRUE(provider_.undo_move(u(root_ / "in" / "a.txt"), u(target_a / "a.txt"), recorded_a).success);
    EXPECT_FALSE(fs::exists(target_a));
    EXPECT_TRUE(fs::exists(target_b / "b.txt"));

    // The record of the whole batch is narrowed to the folders on this file's path. "Tax" lies
    // below "Docs", not on the way to it, so only "Docs" remains.
    const auto recorded_b = StorageUndoCleanup::recorded_directories_for_target(created, u(target_b));
    EXPECT_EQ(recorded_b, (std::vector<std::string>{u(target_b)}));
    // "Docs" has lost both "Tax" and b.txt by now, so this second undo can remove it.
    ASSERT_TRUE(provider_.undo_move(u(root_ / "in" / "b.txt"), u(target_b / "b.txt"), recorded_b).success);
    EXPECT_FALSE(fs::exists(target_b));
    // Neither the folder that existed before nor the batch root was removed.
    EXPECT_TRUE(fs::is_directory(root_ / "sorted" / "pre-existing-empty"));
    EXPECT_TRUE(fs::is_directory(root_ / "sorted"));
}

TEST_F(LocalFsProviderTest, UndoWithoutARecordRemovesNoFolder)
{
    fs::create_directories(root_ / "home" / "Documents");
    write_file(root_ / "home" / "Documents" / "sorted" / "a.txt", "a");
    const auto result = provider_.undo_move(u(root_ / "a.txt"), u(root_ / "home" / "Documents" / "sorted" / "a.txt"));
    ASSERT_TRUE(result.success) << result.message;
    // An undo leaves the revision token unset, so a caller that needs one has to inspect the
    // restored path.
    EXPECT_TRUE(result.metadata.revision_token.empty());
    EXPECT_EQ(read_file(root_ / "a.txt"), "a");
    // The emptied folders may belong to the user: they stay.
    EXPECT_TRUE(fs::is_directory(root_ / "home" / "Documents" / "sorted"));
}

TEST_F(LocalFsProviderTest, UndoRecreatesTheSourceFolders)
{
    write_file(root_ / "out" / "a.txt", "a");
    const auto result = provider_.undo_move(u(root_ / "gone" / "deeper" / "a.txt"), u(root_ / "out" / "a.txt"), {});
    ASSERT_TRUE(result.success) << result.message;
    EXPECT_EQ(read_file(root_ / "gone" / "deeper" / "a.txt"), "a");
    // The folder is empty now but stays, because the list of recorded folders was empty.
    EXPECT_TRUE(fs::is_directory(root_ / "out"));
}

TEST_F(LocalFsProviderTest, ListDirectoryUsesTheScanner)
{
    write_file(root_ / "keep.txt", "k");
    write_file(root_ / ".DS_Store", "j");
    write_file(root_ / "sub" / "deep.txt", "d");
    const auto entries = provider_.list_directory(u(root_), FileScanOptions::Files | FileScanOptions::Recursive);
    // Three files are on disk and two are returned: the .DS_Store file is left out, and the folder
    // "sub" is not counted as an entry.
    ASSERT_EQ(entries.size(), 2u);
    // A missing folder is an error, not an empty listing.
    EXPECT_THROW(provider_.list_directory(u(root_ / "missing"), FileScanOptions::Files), std::runtime_error);
}

TEST_F(LocalFsProviderTest, TransferGivenToTheProviderServesItsMoves)
{
    write_file(root_ / "a.txt", "a");
    int renames = 0;
    LocalFileTransfer::Operations operations;
    // Counts the call and then passes it on to the real exclusive rename, so the files do move and
    // the undo finds its file.
    operations.rename = [&](const fs::path& from, const fs::path& to, std::error_code& error) {
        ++renames;
        LocalFileTransfer::rename_exclusively(from, to, error);
    };
    const LocalFsProvider provider{LocalFileTransfer(operations)};
    ASSERT_TRUE(provider.move_entry(u(root_ / "a.txt"), u(root_ / "b.txt")).success);
    ASSERT_TRUE(provider.undo_move(u(root_ / "a.txt"), u(root_ / "b.txt")).success);
    // One rename for the move and one for the undo, which shows that both go through the transfer
    // handed in.
    EXPECT_EQ(renames, 2);
}

} // namespace
