/*
 * Moves files and trees between two temporary folders and checks that no failure loses data or
 * leaves a staging folder behind. A move is tried as a rename; if that reports another device, the
 * source is copied to a staging folder beside the destination, published there under its final
 * name by a rename that does not replace anything, and then removed. Tests force the copying path,
 * and put errors or outside changes at a chosen step, through hooks or replaced operations. Before
 * the publish an error means failure with the source intact; after it, success with a warning and
 * both copies kept.
 */
#include "storage/LocalFileTransfer.hpp"

#include "FullFileSystem.hpp"
#include "StorageTestSupport.hpp"
#include "config/Utils.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <optional>

namespace {

using namespace storage_test;

// Provides a source and a destination folder, a tree that is hard to copy faithfully, and the
// means to compare such a tree before and after a move.
class LocalFileTransferTest : public StorageTest {
protected:
    void SetUp() override
    {
        // The base class sets up first and, in TearDown(), cleans up last, after this class has
        // made its folders removable.
        StorageTest::SetUp();
        src_ = env().make_dir("src");
        dst_ = env().make_dir("dst");
    }

    // A tree with set times, modes, a read-only folder and a link.
    void make_tree(const fs::path& root)
    {
        write_file(root / "top.txt", "top");
        write_file(root / "ro" / "inner.txt", "inner");
        // The length is given because the content starts with a zero byte, at which a plain string
        // literal would end.
        write_file(root / "deep" / "er" / "leaf.bin", std::string("\0\1\2", 3));
        // The target is relative, so the link stays valid wherever the tree is moved.
        fs::create_symlink("top.txt", root / "link");
        ::chmod((root / "top.txt").c_str(), 0640);
        set_mtime(root / "top.txt", 1500000000, 123456789);
        set_mtime(root / "ro" / "inner.txt", 1400000000, 5);
        // The largest nanosecond value there is; rounding it up would spill into the next second.
        set_mtime(root / "deep" / "er" / "leaf.bin", 1300000000, 999999999);
        // Creating an entry changes the time of its folder, so folder times are set after
        // everything has been created.
        set_mtime(root / "deep" / "er", 1200000000, 1);
        set_mtime(root / "deep", 1100000000, 2);
        // The folder is made read-only after inner.txt is in it. A copy has the same problem: it
        // can set the mode only once the contents are in place.
        set_mtime(root / "ro", 1000000000, 3);
        ::chmod((root / "ro").c_str(), 0555);
        set_mtime(root, 900000000, 4);
    }

    // One entry as it was before the move: its path relative to the tree, mode, time and, for a
    // regular file, content.
    struct Recorded {
        std::string rel;
        mode_t mode;
        struct timespec mtime;
        std::string content;
    };

    // Modes, times and contents of the tree's entries, to compare after a move.
    std::vector<Recorded> record_tree(const fs::path& root)
    {
        std::vector<Recorded> out;
        // The link is left out here because expect_tree() checks it by its target.
        for (const char* rel : {".", "top.txt", "ro", "ro/inner.txt", "deep", "deep/er", "deep/er/leaf.bin"}) {
            const struct stat st = lstat_of(root / rel);
            out.push_back({rel, st.st_mode, st.st_mtim, S_ISREG(st.st_mode) ? read_file(root / rel) : ""});
        }
        return out;
    }

    void expect_tree(const std::vector<Recorded>& expected, const fs::path& actual)
    {
        for (const auto& entry : expected) {
            const struct stat st = lstat_of(actual / entry.rel);
            EXPECT_EQ(st.st_mode, entry.mode) << entry.rel;
            EXPECT_EQ(st.st_mtim.tv_sec, entry.mtime.tv_sec) << entry.rel;
            // Compares nanoseconds as well, so a copy that keeps only whole seconds fails.
            EXPECT_EQ(st.st_mtim.tv_nsec, entry.mtime.tv_nsec) << entry.rel;
            if (S_ISREG(st.st_mode)) {
                EXPECT_EQ(read_file(actual / entry.rel), entry.content) << entry.rel;
            }
        }
        // Checks that the link arrived as a link and not as a copy of the file it points to.
        EXPECT_TRUE(fs::is_symlink(actual / "link"));
        EXPECT_EQ(fs::read_symlink(actual / "link"), "top.txt");
    }

    void TearDown() override
    {
        // Read-only folders must not stop the temporary folder's removal.
        for (const auto& root : {src_, dst_}) {
            // Errors are ignored, since a test may already have removed part of the tree, and
            // clean-up must not fail the test.
            std::error_code ignored;
            for (auto it = fs::recursive_directory_iterator(root, ignored); it != fs::recursive_directory_iterator();
                 it.increment(ignored)) {
                // The iterator enters a folder only when it is advanced, so a folder is opened up
                // before its contents are read. Links are passed over because chmod would change
                // their target.
                if (it->is_directory(ignored) && !it->is_symlink(ignored)) ::chmod(it->path().c_str(), 0755);
            }
        }
        StorageTest::TearDown();
    }

    // Both folders lie under the same temporary folder, so a move between them is normally a plain
    // rename, and the copying path has to be forced.
    fs::path src_;
    fs::path dst_;
};

TEST_F(LocalFileTransferTest, SameFileSystemMoveIsOneRename)
{
    write_file(src_ / "a.txt", "hello");
    // A rename keeps the inode number and a copy gets a new one, which is how the test tells them
    // apart.
    const ino_t inode = lstat_of(src_ / "a.txt").st_ino;
    const auto result = LocalFileTransfer().move(src_ / "a.txt", dst_ / "a.txt");
    EXPECT_TRUE(result.success);
    EXPECT_TRUE(result.message.empty());
    EXPECT_FALSE(fs::exists(src_ / "a.txt"));
    EXPECT_EQ(lstat_of(dst_ / "a.txt").st_ino, inode);
}

TEST_F(LocalFileTransferTest, ExistingDestinationIsNeverReplacedNorCopiedOnto)
{
    write_file(src_ / "a.txt", "mine");
    write_file(dst_ / "a.txt", "theirs");
    const auto result = LocalFileTransfer().move(src_ / "a.txt", dst_ / "a.txt");
    EXPECT_FALSE(result.success);
    EXPECT_FALSE(result.skipped);
    // The bare system text, without "Failed to copy source": an existing destination ends the move
    // before any copying.
    EXPECT_EQ(result.message, std::strerror(EEXIST));
    EXPECT_EQ(read_file(src_ / "a.txt"), "mine");
    EXPECT_EQ(read_file(dst_ / "a.txt"), "theirs");
    EXPECT_FALSE(has_staging_folder(src_));
    EXPECT_FALSE(has_staging_folder(dst_));

    // The same for a folder onto a folder.
    fs::create_directories(src_ / "d");
    write_file(dst_ / "d" / "kept", "k");
    // The folders are not merged either; what the destination folder held is still there.
    EXPECT_FALSE(LocalFileTransfer().move(src_ / "d", dst_ / "d").success);
    EXPECT_EQ(read_file(dst_ / "d" / "kept"), "k");
}

TEST_F(LocalFileTransferTest, CrossDeviceMoveOfATreeArrivesComplete)
{
    make_tree(src_ / "tree");
    // Taken before the move, because afterwards there is no source left to compare with.
    const auto expected = record_tree(src_ / "tree");
    // From here on the move behaves as if the folders were on different devices and has to copy.
    force_cross_device_rename();

    const auto result = LocalFileTransfer().move(src_ / "tree", dst_ / "tree");
    ASSERT_TRUE(result.success) << result.message;
    EXPECT_FALSE(result.moved_with_warning);
    EXPECT_TRUE(result.message.empty());
    // Asks about the entry itself, so that even a broken link left at this name would count as
    // still there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(src_ / "tree")));
    expect_tree(expected, dst_ / "tree");
    EXPECT_FALSE(has_staging_folder(src_));
    EXPECT_FALSE(has_staging_folder(dst_));
}

TEST_F(LocalFileTransferTest, RealCrossDeviceMoveToMemoryFileSystem)
{
    const fs::path shm = "/dev/shm";
    struct stat a{};
    struct stat b{};
    // The test makes sense only if the two folders are on different devices and the second one can
    // be written to.
    if (::stat(shm.c_str(), &a) != 0 || ::stat(src_.c_str(), &b) != 0 || a.st_dev == b.st_dev
        || ::access(shm.c_str(), W_OK) != 0) {
        GTEST_SKIP() << "no second writable file system";
    }
    char pattern[] = "/dev/shm/tessary-transfer-XXXXXX";
    // mkdtemp writes the final name over the X characters, so the pattern must be a writable array
    // and is read only after the call.
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path other = pattern;
    write_file(src_ / "file.txt", "across");
    set_mtime(src_ / "file.txt", 1600000000, 42);

    const auto result = LocalFileTransfer().move(src_ / "file.txt", other / "file.txt");
    EXPECT_TRUE(result.success) << result.message;
    EXPECT_EQ(read_file(other / "file.txt"), "across");
    EXPECT_EQ(lstat_of(other / "file.txt").st_mtim.tv_nsec, 42);
    EXPECT_FALSE(fs::exists(src_ / "file.txt"));
    EXPECT_FALSE(has_staging_folder(src_));
    EXPECT_FALSE(has_staging_folder(other));
    // This folder lies outside the fixture's temporary folder, so the test has to remove it
    // itself.
    fs::remove_all(other);
}

TEST_F(LocalFileTransferTest, FailedPublishLeavesTheSourceUntouched)
{
    write_file(src_ / "a.txt", "data");
    set_mtime(src_ / "a.txt", 1500000000, 7);
    force_cross_device_rename();
    // Reports an error without renaming, so the copy is complete but never gets its final name.
    StorageTestHooks::set_publish([](const fs::path&, const fs::path&, std::error_code& error) {
        error = std::make_error_code(std::errc::io_error);
    });

    const auto result = LocalFileTransfer().move(src_ / "a.txt", dst_ / "a.txt");
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.message, "Failed to publish copied entry: " + std::make_error_code(std::errc::io_error).message());
    EXPECT_EQ(read_file(src_ / "a.txt"), "data");
    // The time is checked too: a source that had been rewritten or put back from a copy could have
    // the right content and a new time.
    EXPECT_EQ(lstat_of(src_ / "a.txt").st_mtim.tv_nsec, 7);
    EXPECT_FALSE(fs::exists(dst_ / "a.txt"));
    EXPECT_FALSE(has_staging_folder(src_));
    EXPECT_FALSE(has_staging_folder(dst_));
}

TEST_F(LocalFileTransferTest, DestinationAppearingBeforePublishWins)
{
    write_file(src_ / "a.txt", "mine");
    force_cross_device_rename();
    const fs::path intruder = dst_ / "a.txt";
    // Creates the destination after the copy is done and just before the real publish. The
    // exclusive rename must then refuse with EEXIST; an ordinary one would overwrite the other
    // file.
    StorageTestHooks::set_publish([&](const fs::path& from, const fs::path& to, std::error_code& error) {
        write_file(intruder, "theirs");
        LocalFileTransfer::rename_exclusively(from, to, error);
    });

    const auto result = LocalFileTransfer().move(src_ / "a.txt", dst_ / "a.txt");
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.message, std::string("Failed to publish copied entry: ") + std::strerror(EEXIST));
    EXPECT_EQ(read_file(src_ / "a.txt"), "mine");
    EXPECT_EQ(read_file(dst_ / "a.txt"), "theirs");
    EXPECT_FALSE(has_staging_folder(src_));
    EXPECT_FALSE(has_staging_folder(dst_));
}

TEST_F(LocalFileTransferTest, SourceThatCannotBeRemovedIsAMoveWithWarning)
{
    make_tree(src_ / "tree");
    const auto expected = record_tree(src_ / "tree");
    force_cross_device_rename();
    // Makes only the removal of the source fail, at a point where the destination is already
    // complete.
    StorageTestHooks::set_remove_source([](const fs::path&, std::error_code& error) {
        error = std::make_error_code(std::errc::permission_denied);
    });

    const auto result = LocalFileTransfer().move(src_ / "tree", dst_ / "tree");
    // It counts as a success since the data has arrived, and the warning, which names both paths,
    // tells the user that a second copy is left.
    EXPECT_TRUE(result.success);
    EXPECT_TRUE(result.moved_with_warning);
    EXPECT_EQ(result.message, "Copy completed, but failed to remove source '" + Utils::path_to_utf8(src_ / "tree")
                                  + "': " + std::make_error_code(std::errc::permission_denied).message()
                                  + ". Complete copy retained at '" + Utils::path_to_utf8(dst_ / "tree") + "'.");
    // Both copies are whole, and the source is back at its own name.
    expect_tree(expected, src_ / "tree");
    expect_tree(expected, dst_ / "tree");
    EXPECT_FALSE(has_staging_folder(src_));
    EXPECT_FALSE(has_staging_folder(dst_));
}

TEST_F(LocalFileTransferTest, FileAppendedToDuringTheCopyIsNotLost)
{
    write_file(src_ / "tree" / "log.txt", "first\n");
    write_file(src_ / "tree" / "other.txt", "other");
    // Opened before the move, as a program writing a log would have it: the descriptor goes on
    // pointing to the same file whatever happens to its name.
    const int fd = ::open((src_ / "tree" / "log.txt").c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(fd, 0);
    force_cross_device_rename();

    LocalFileTransfer::Operations operations;
    // Copies first and appends afterwards, so the copy lacks "second" while the source has it.
    // Going on and removing the source would lose that line.
    operations.copy_file = [&](const fs::path& from, const fs::path& to, std::error_code& error) {
        fs::copy_file(from, to, error);
        if (from.filename() == "log.txt") {
            ASSERT_EQ(::write(fd, "second\n", 7), 7);
        }
    };
    const auto result = LocalFileTransfer(operations).move(src_ / "tree", dst_ / "tree");
    ::close(fd);

    // A change noticed before the publish ends the whole move, and the copy made so far is
    // removed.
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.message, "Failed to copy source: the source changed while it was being copied.");
    EXPECT_EQ(read_file(src_ / "tree" / "log.txt"), "first\nsecond\n");
    EXPECT_FALSE(fs::exists(dst_ / "tree"));
    EXPECT_FALSE(has_staging_folder(src_));
    EXPECT_FALSE(has_staging_folder(dst_));
}

TEST_F(LocalFileTransferTest, FileAppendedToAfterThePublishKeepsBothCopies)
{
    write_file(src_ / "log.txt", "first\n");
    const int fd = ::open((src_ / "log.txt").c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(fd, 0);
    force_cross_device_rename();
    // Publishes for real and appends only then. The destination already has its name, so the move
    // cannot be taken back as a failure.
    StorageTestHooks::set_publish([&](const fs::path& from, const fs::path& to, std::error_code& error) {
        LocalFileTransfer::rename_exclusively(from, to, error);
        ASSERT_EQ(::write(fd, "late\n", 5), 5);
    });

    const auto result = LocalFileTransfer().move(src_ / "log.txt", dst_ / "log.txt");
    ::close(fd);
    // The source has a line that the copy lacks, so it is kept, and the result is a success with a
    // warning. The two files now differ.
    EXPECT_TRUE(result.success);
    EXPECT_TRUE(result.moved_with_warning);
    EXPECT_EQ(read_file(src_ / "log.txt"), "first\nlate\n");
    EXPECT_EQ(read_file(dst_ / "log.txt"), "first\n");
    EXPECT_FALSE(has_staging_folder(src_));
}

// The source keeps its name until the copy is published, so a crash never
// leaves a file only in a hidden folder; an entry that appears in a moved
// folder around the publish is never removed with it.
TEST_F(LocalFileTransferTest, SourceStaysInPlaceUntilPublishedAndNothingNewIsRemoved)
{
    for (const bool drop_a_file : {false, true}) {
        SCOPED_TRACE(drop_a_file ? "a file appears" : "nothing changes");
        make_tree(src_ / "tree");
        const auto expected = record_tree(src_ / "tree");
        force_cross_device_rename();
        bool source_in_place_at_publish = false;
        StorageTestHooks::set_publish([&](const fs::path& from, const fs::path& to, std::error_code& error) {
            // Runs at the moment of publishing: the three-byte leaf must still be readable under
            // its old path, and no staging folder may lie beside the source.
            source_in_place_at_publish = read_file(src_ / "tree" / "deep" / "er" / "leaf.bin").size() == 3
                                         && !has_staging_folder(src_);
            LocalFileTransfer::rename_exclusively(from, to, error);
            // Added after the rename, so it is not in the published copy. Removing the source tree
            // as a whole would destroy the only one there is.
            if (drop_a_file) write_file(src_ / "tree" / "deep" / "new.txt", "late");
        });

        const auto result = LocalFileTransfer().move(src_ / "tree", dst_ / "tree");
        EXPECT_TRUE(source_in_place_at_publish);
        EXPECT_TRUE(result.success) << result.message;
        // The warning appears in just the pass where the tree changed; without a change the source
        // is removed silently.
        EXPECT_EQ(result.moved_with_warning, drop_a_file) << result.message;
        expect_tree(expected, dst_ / "tree");
        EXPECT_FALSE(fs::exists(dst_ / "tree" / "deep" / "new.txt"));
        if (drop_a_file) {
            EXPECT_EQ(read_file(src_ / "tree" / "deep" / "new.txt"), "late");
            EXPECT_EQ(read_file(src_ / "tree" / "top.txt"), "top");
        } else {
            EXPECT_FALSE(fs::exists(src_ / "tree"));
        }
        EXPECT_FALSE(has_staging_folder(src_));
        EXPECT_FALSE(has_staging_folder(dst_));
        for (const auto& root : {src_, dst_}) {
            for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
                // The read-only folder has to be opened up first, or its contents could not be
                // removed before the next pass.
                if (it->is_directory() && !it->is_symlink()) ::chmod(it->path().c_str(), 0755);
            }
            fs::remove_all(root / "tree");
        }
        // The hook refers to variables of this pass, so it must not outlive it.
        StorageTestHooks::reset();
    }
}

// A staging folder whose process died holds a partial copy at most; the next
// move beside it removes it. One in use (locked), or one that is not ours
// (no marker: it might hold anything), stays.
TEST_F(LocalFileTransferTest, AbandonedStagingFoldersBesideTheDestinationAreRemoved)
{
    // Makes a folder that looks like the remains of an interrupted move, with or without the
    // marker file that identifies it as the program's own.
    const auto make_staging = [&](const char* name, bool marker) {
        write_file(dst_ / name / "entry", "partial");
        if (marker) write_file(dst_ / name / ".tsry-staging", "");
        return dst_ / name;
    };
    const fs::path abandoned = make_staging(".tsry-move-aaaaaa", true);
    const fs::path foreign = make_staging(".tsry-move-bbbbbb", false);
    const fs::path busy = make_staging(".tsry-move-cccccc", true);
    // The lock belongs to this open descriptor, so an attempt through another descriptor meets it
    // even within the same process. It is released after the move, when the descriptor is closed.
    const int lock = ::open(busy.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);

    write_file(src_ / "a.txt", "data");
    force_cross_device_rename();
    const auto result = LocalFileTransfer().move(src_ / "a.txt", dst_ / "a.txt");
    ::close(lock);
    EXPECT_TRUE(result.success) << result.message;
    EXPECT_EQ(read_file(dst_ / "a.txt"), "data");
    // Of the three, the one with a marker and no lock is removed. The one without a marker and the
    // locked one keep their partial content.
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_EQ(read_file(foreign / "entry"), "partial");
    EXPECT_EQ(read_file(busy / "entry"), "partial");
}

TEST_F(LocalFileTransferTest, FailingNestedCopyStepLeavesTheSourceWhole)
{
    make_tree(src_ / "tree");
    force_cross_device_rename();
    LocalFileTransfer::Operations operations;
    // Called with a path before it is copied. The error comes at the leaf, three levels down, so
    // it has to travel up through the nested folders and stop the whole move.
    operations.before_copy = [](const fs::path& path, std::error_code& error) {
        if (path.filename() == "leaf.bin") error = std::make_error_code(std::errc::no_space_on_device);
    };
    const auto result = LocalFileTransfer(operations).move(src_ / "tree", dst_ / "tree");
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.message,
              "Failed to copy source: " + std::make_error_code(std::errc::no_space_on_device).message());
    EXPECT_EQ(read_file(src_ / "tree" / "deep" / "er" / "leaf.bin"), std::string("\0\1\2", 3));
    // Hiding or altering entries directly in the source folder would have changed its time; the
    // old value shows that this did not happen.
    EXPECT_EQ(lstat_of(src_ / "tree").st_mtim.tv_sec, 900000000);
    EXPECT_FALSE(fs::exists(dst_ / "tree"));
    EXPECT_FALSE(has_staging_folder(src_));
    EXPECT_FALSE(has_staging_folder(dst_));
}

// A move onto another file system's disk that is full, or fills up halfway
// through the copy, says that the disk is full, as the failing write said,
// and leaves the source whole; with room again the same move goes through.
TEST_F(LocalFileTransferTest, ACopyOntoAFullDiskSaysTheDiskIsFull)
{
    for (const bool full_before : {true, false}) {
        SCOPED_TRACE(full_before ? "full before the copy" : "full halfway through the copy");
        // A disk of 1 MiB, made anew for each pass, so the second pass starts with an empty one.
        tessary::test::FullFileSystem disk(1u << 20);
        if (!disk.mounted()) GTEST_SKIP() << "no file system of limited size can be mounted here";
        // Twice the disk's size: a copy that starts with room runs out of it.
        const std::string content(2u << 20, 'x');
        write_file(src_ / "big.bin", content);
        // In the first pass there is no room from the start. In the second the copy begins, and
        // the 2 MiB file outgrows the disk on the way.
        if (full_before) disk.fill();

        const auto result = LocalFileTransfer().move(src_ / "big.bin", disk.root() / "big.bin");
        EXPECT_FALSE(result.success);
        // Both cases must give the same text, with the cause taken from the write that failed.
        EXPECT_EQ(result.message, "Failed to copy source: " + std::string(std::strerror(ENOSPC)));
        EXPECT_EQ(read_file(src_ / "big.bin"), content);
        EXPECT_FALSE(fs::exists(disk.root() / "big.bin"));
        EXPECT_FALSE(has_staging_folder(disk.root()));

        disk.release();
        const std::string small = "fits";
        write_file(src_ / "small.txt", small);
        // Shows that the failed attempt left nothing behind that would hinder a later move to the
        // same disk.
        const auto again = LocalFileTransfer().move(src_ / "small.txt", disk.root() / "small.txt");
        EXPECT_TRUE(again.success) << again.message;
        EXPECT_EQ(read_file(disk.root() / "small.txt"), small);
        EXPECT_FALSE(fs::exists(src_ / "small.txt"));
        // The source folder is shared by both passes, so the large file is taken away by hand.
        fs::remove(src_ / "big.bin");
    }
}

TEST_F(LocalFileTransferTest, PipeCannotBeCopiedAcrossDevices)
{
    // Opening a pipe to read it waits for a writer, so trying to copy one like a file could hang;
    // the move has to refuse it by its type.
    ASSERT_EQ(::mkfifo((src_ / "pipe").c_str(), 0600), 0);
    force_cross_device_rename();
    const auto result = LocalFileTransfer().move(src_ / "pipe", dst_ / "pipe");
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.message,
              "Failed to copy source: " + std::make_error_code(std::errc::operation_not_supported).message());
    EXPECT_TRUE(S_ISFIFO(lstat_of(src_ / "pipe").st_mode));
    EXPECT_FALSE(has_staging_folder(src_));
    EXPECT_FALSE(has_staging_folder(dst_));
}

TEST_F(LocalFileTransferTest, OtherRenameErrorsDoNotFallBackToCopying)
{
    write_file(src_ / "a.txt", "x");
    bool copied = false;
    LocalFileTransfer::Operations operations;
    // Fails with an error other than "another device", the one that leads to copying elsewhere in
    // these tests.
    operations.rename = [](const fs::path&, const fs::path&, std::error_code& error) {
        error = std::make_error_code(std::errc::permission_denied);
    };
    // Sets no error, so a wrongly started copy would go on unnoticed; the flag records that it was
    // called.
    operations.copy = [&](const fs::path&, const fs::path&, std::error_code&) { copied = true; };
    const auto result = LocalFileTransfer(operations).move(src_ / "a.txt", dst_ / "a.txt");
    EXPECT_FALSE(result.success);
    // The rename's own error text is passed on with nothing before it, since no copy was begun.
    EXPECT_EQ(result.message, std::make_error_code(std::errc::permission_denied).message());
    EXPECT_FALSE(copied);
    EXPECT_TRUE(fs::exists(src_ / "a.txt"));
}

} // namespace
