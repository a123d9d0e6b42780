#include "storage/LocalFsProvider.hpp"

#include "StorageTestSupport.hpp"
#include "config/Utils.hpp"
#include "storage/DestinationContainment.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace storage_test;

class LocalMoveBatchTest : public StorageTest {
protected:
    void SetUp() override
    {
        StorageTest::SetUp();
        root_ = env().make_dir("batch");
        base_ = root_ / "base";
        outside_ = root_ / "outside";
        fs::create_directories(base_);
        fs::create_directories(outside_);
    }

    static std::string u(const fs::path& path) { return Utils::path_to_utf8(path); }
    static void write(const fs::path& path) { std::ofstream(path) << path.filename().string(); }

    LocalFsProvider provider_;
    fs::path root_, base_, outside_;
};

} // namespace

// A folder the batch has opened is the folder it moves into, in both
// directions, and only while its name still leads to it: once the name
// leads through a link to elsewhere, the move is refused (it would land
// under another name than the one reported); a folder reached only through
// such a link is refused at the move.
TEST_F(LocalMoveBatchTest, MovesIntoTheFolderItOpenedWhateverItsNameLeadsToLater)
{
    const fs::path fonts = base_ / "Fonts";
    const fs::path swap = base_ / ".swap";
    write(base_ / "a.ttf");
    write(base_ / "b.ttf");
    auto batch = provider_.begin_move_batch(u(base_));
    ASSERT_TRUE(batch->ensure_directory(u(fonts / "Serif"), nullptr));
    fs::create_directory_symlink(outside_, swap);
    ASSERT_EQ(::renameat2(AT_FDCWD, fonts.c_str(), AT_FDCWD, swap.c_str(), RENAME_EXCHANGE), 0);

    // The folder it opened no longer has the name the move would report:
    // the move is refused instead of landing under another name.
    const auto moved = batch->move_entry(u(base_ / "a.ttf"), u(fonts / "Serif" / "a.ttf"));
    EXPECT_TRUE(moved.skipped) << moved.message;
    EXPECT_EQ(moved.message, DestinationContainment::refusal(u(fonts)));
    EXPECT_TRUE(fs::exists(base_ / "a.ttf"));
    EXPECT_TRUE(fs::is_empty(outside_));
    ASSERT_EQ(::renameat2(AT_FDCWD, fonts.c_str(), AT_FDCWD, swap.c_str(), RENAME_EXCHANGE), 0);
    const auto in_place = batch->move_entry(u(base_ / "a.ttf"), u(fonts / "Serif" / "a.ttf"));
    EXPECT_TRUE(in_place.success) << in_place.message;
    EXPECT_TRUE(fs::exists(fonts / "Serif" / "a.ttf"));
    ASSERT_EQ(::renameat2(AT_FDCWD, fonts.c_str(), AT_FDCWD, swap.c_str(), RENAME_EXCHANGE), 0);

    // A folder the batch reaches only through a link that leads out.
    fs::create_directory_symlink(outside_, base_ / "Other");
    const auto refused = batch->move_entry(u(base_ / "b.ttf"), u(base_ / "Other" / "Sans" / "b.ttf"));
    EXPECT_TRUE(refused.skipped);
    EXPECT_EQ(refused.message, DestinationContainment::refusal(u(base_ / "Other")));
    EXPECT_TRUE(fs::exists(base_ / "b.ttf"));
    EXPECT_TRUE(fs::is_empty(outside_));

    // The way back takes the entry from the folder it opened too, and
    // refuses to take one from behind the link.
    write(outside_ / "c.ttf");
    auto undo = provider_.begin_move_batch(u(base_));
    const auto from_outside = undo->undo_move(u(base_ / "c.ttf"), u(fonts / "c.ttf"), {});
    EXPECT_TRUE(from_outside.skipped);
    EXPECT_TRUE(fs::exists(outside_ / "c.ttf"));
    EXPECT_FALSE(fs::exists(base_ / "c.ttf"));
    ASSERT_EQ(::renameat2(AT_FDCWD, fonts.c_str(), AT_FDCWD, swap.c_str(), RENAME_EXCHANGE), 0);
    const auto back = batch->undo_move(u(base_ / "a.ttf"), u(fonts / "Serif" / "a.ttf"), {});
    EXPECT_TRUE(back.success) << back.message;
    EXPECT_TRUE(fs::exists(base_ / "a.ttf"));
}

// A batch over more folders than the process may hold open at once still
// moves every entry.
TEST_F(LocalMoveBatchTest, ABatchOverManyFoldersStaysBelowTheLimitOfOpenFiles)
{
    constexpr int kFolders = 700;
    for (int i = 0; i < kFolders; ++i) write(base_ / ("f" + std::to_string(i)));
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit lowered = saved;
    lowered.rlim_cur = 512;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    int moved = 0;
    {
        auto batch = provider_.begin_move_batch(u(base_));
        for (int i = 0; i < kFolders; ++i) {
            const std::string name = "f" + std::to_string(i);
            const auto result = batch->move_entry(u(base_ / name), u(base_ / ("Cat" + std::to_string(i)) / name));
            if (result.success) ++moved;
            else ADD_FAILURE() << name << ": " << result.message;
        }
    }
    ::setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(moved, kFolders);
}

namespace {

// This process's descriptors of folders below folder that were removed.
int descriptors_of_removed_folders(const fs::path& folder)
{
    int count = 0;
    for (const auto& descriptor : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = fs::read_symlink(descriptor.path(), error).string();
        const std::string prefix = folder.string() + "/";
        if (!error && target.rfind(prefix, 0) == 0 && target.ends_with(" (deleted)")) ++count;
    }
    return count;
}

} // namespace

// The way back removes a folder the batch made once it is empty and keeps
// no descriptor of it: the kernel frees each removed folder as the undo
// goes, not every one at once when the batch ends. A later move into it
// makes it again.
TEST_F(LocalMoveBatchTest, AnUndoLetsGoOfTheFoldersItRemoves)
{
    const fs::path made = base_ / "Cat";
    write(base_ / "a.txt");
    write(base_ / "b.txt");
    auto batch = provider_.begin_move_batch(u(base_));
    ASSERT_TRUE(batch->move_entry(u(base_ / "a.txt"), u(made / "a.txt")).success);
    ASSERT_TRUE(batch->move_entry(u(base_ / "b.txt"), u(made / "b.txt")).success);

    EXPECT_TRUE(batch->undo_move(u(base_ / "b.txt"), u(made / "b.txt"), {u(made)}).success);
    EXPECT_TRUE(fs::exists(made / "a.txt"));
    EXPECT_TRUE(batch->undo_move(u(base_ / "a.txt"), u(made / "a.txt"), {u(made)}).success);
    EXPECT_FALSE(fs::exists(made));
    EXPECT_EQ(descriptors_of_removed_folders(base_), 0);

    const auto again = batch->move_entry(u(base_ / "a.txt"), u(made / "a.txt"));
    EXPECT_TRUE(again.success) << again.message;
    EXPECT_TRUE(fs::exists(made / "a.txt"));
}

namespace {

StorageEntryIdentity identity_of(const fs::path& path)
{
    struct stat status{};
    return ::lstat(path.c_str(), &status) == 0 ? StorageEntryIdentity::of(status) : StorageEntryIdentity{};
}

// Same name, size and modification time as the original: only its identity
// tells it apart.
void write_decoy_of(const fs::path& original, const fs::path& decoy)
{
    fs::copy_file(original, decoy);
    fs::last_write_time(decoy, fs::last_write_time(original));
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

// The base is the folder the user reviewed, or nothing moves: swapped for a
// link to elsewhere (itself or a folder above it), it is refused before the
// first move; the base as reviewed is held by its descriptor from then on,
// so a swap after that check sends no move elsewhere either.
TEST_F(LocalMoveBatchTest, ABaseThatIsNotTheReviewedFolderIsRefused)
{
    struct Case {
        const char* name;
        bool swap_parent;
    };
    for (const Case& trial : {Case{"the base itself", false}, Case{"the folder above the base", true}}) {
        SCOPED_TRACE(trial.name);
        const fs::path root = env().make_dir(std::string("base-") + (trial.swap_parent ? "parent" : "self"));
        const fs::path parent = root / "parent";
        const fs::path base = parent / "base";
        const fs::path elsewhere = root / "elsewhere";
        fs::create_directories(base);
        fs::create_directories(elsewhere / "base");
        write(base / "a.txt");
        write(elsewhere / "base" / "a.txt");
        const StorageEntryIdentity reviewed = identity_of(base);

        const fs::path swapped = trial.swap_parent ? parent : base;
        const fs::path link = swapped.parent_path() / ".swap";
        fs::create_directory_symlink(trial.swap_parent ? elsewhere : elsewhere / "base", link);
        ASSERT_EQ(::renameat2(AT_FDCWD, swapped.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE), 0);
        auto refused = provider_.begin_move_batch(u(base));
        const auto refusal = refused->check_base(reviewed);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_NE(refusal->find("is no longer the folder that was reviewed"), std::string::npos) << *refusal;
        const auto tried = refused->move_entry(u(base / "a.txt"), u(base / "Docs" / "a.txt"));
        EXPECT_FALSE(tried.success);
        EXPECT_EQ(files_below(elsewhere), 1u);
        EXPECT_FALSE(fs::exists(elsewhere / "base" / "Docs"));

        // Swapped back: the reviewed folder, held from the check on.
        ASSERT_EQ(::renameat2(AT_FDCWD, swapped.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE), 0);
        auto batch = provider_.begin_move_batch(u(base));
        EXPECT_FALSE(batch->check_base(reviewed).has_value());
        EXPECT_EQ(batch->base_identity(), reviewed);
        ASSERT_EQ(::renameat2(AT_FDCWD, swapped.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE), 0);
        const auto moved = batch->move_entry(u(base / "a.txt"), u(base / "Docs" / "a.txt"));
        EXPECT_TRUE(moved.success) << moved.message;
        ASSERT_EQ(::renameat2(AT_FDCWD, swapped.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE), 0);
        EXPECT_TRUE(fs::exists(base / "Docs" / "a.txt"));
        EXPECT_FALSE(fs::exists(elsewhere / "base" / "Docs"));
        EXPECT_TRUE(fs::exists(elsewhere / "base" / "a.txt"));
    }
}

// A category folder the batch made and keeps open is renamed, or removed,
// by the user mid-batch: the next file goes where it is reported to go,
// into the folder made again under its name.
TEST_F(LocalMoveBatchTest, AKeptFolderRenamedOrRemovedMidBatchIsMadeAgain)
{
    for (const bool rename : {true, false}) {
        SCOPED_TRACE(rename ? "renamed" : "removed");
        const fs::path cat = base_ / "Cat";
        const fs::path sub = cat / "Sub";
        write(base_ / "a.txt");
        write(base_ / "b.txt");
        auto batch = provider_.begin_move_batch(u(base_));
        ASSERT_TRUE(batch->move_entry(u(base_ / "a.txt"), u(sub / "a.txt")).success);
        if (rename) {
            fs::rename(cat, base_ / "Cat-renamed");
        } else {
            fs::remove_all(cat);
        }
        const auto moved = batch->move_entry(u(base_ / "b.txt"), u(sub / "b.txt"));
        EXPECT_TRUE(moved.success) << moved.message;
        EXPECT_TRUE(fs::is_regular_file(sub / "b.txt"));
        if (rename) {
            EXPECT_TRUE(fs::is_regular_file(base_ / "Cat-renamed" / "Sub" / "a.txt"));
            EXPECT_FALSE(fs::exists(base_ / "Cat-renamed" / "Sub" / "b.txt"));
        }
        fs::remove_all(base_);
        fs::create_directories(base_);
    }
}

// The way back takes only the file the move put there: a folder of the
// destination replaced by a link to files of the same names, sizes and
// times, or one such file put in the moved file's place, gives nothing
// back, and what could not be taken back says why. Records without the
// identities (older plans) follow no link on the way and compare size and
// time.
TEST_F(LocalMoveBatchTest, AnUndoTakesBackOnlyTheFileThatWasMoved)
{
    const fs::path dest = root_ / "dest";
    const fs::path docs = dest / "Documents";
    const fs::path foreign = root_ / "foreign";
    fs::create_directories(foreign);
    write(base_ / "a.txt");
    write(base_ / "b.txt");
    StorageMutationResult moved_a, moved_b;
    {
        auto batch = provider_.begin_move_batch(u(dest));
        moved_a = batch->move_entry(u(base_ / "a.txt"), u(docs / "a.txt"));
        moved_b = batch->move_entry(u(base_ / "b.txt"), u(docs / "b.txt"));
        ASSERT_TRUE(moved_a.success && moved_b.success);
    }
    EXPECT_EQ(moved_a.metadata.identity.entry, identity_of(docs / "a.txt"));
    EXPECT_EQ(moved_a.metadata.identity.source_folder, identity_of(base_));
    EXPECT_EQ(moved_a.metadata.identity.destination_folder, identity_of(docs));
    // The second move from the same folder, through the folder already open.
    EXPECT_EQ(moved_b.metadata.identity.entry, identity_of(docs / "b.txt"));
    EXPECT_EQ(moved_b.metadata.identity.source_folder, identity_of(base_));
    EXPECT_EQ(moved_b.metadata.identity.destination_folder, identity_of(docs));
    write_decoy_of(docs / "a.txt", foreign / "a.txt");
    write_decoy_of(docs / "b.txt", foreign / "b.txt");
    const auto moved_entry = [](const StorageMutationResult& moved, bool with_identity) {
        StorageMoveBatch::MovedEntry entry;
        if (with_identity) entry.identity = moved.metadata.identity;
        entry.size = static_cast<std::int64_t>(moved.metadata.size_bytes);
        entry.mtime = moved.metadata.mtime;
        return entry;
    };

    fs::rename(docs, dest / "Documents-kept");
    fs::create_directory_symlink(foreign, docs);
    for (const bool with_identity : {true, false}) {
        SCOPED_TRACE(with_identity ? "recorded identities" : "older record");
        auto undo = provider_.begin_move_batch(u(base_));
        const auto back =
            undo->undo_moved_entry(u(base_ / "a.txt"), u(docs / "a.txt"), {}, moved_entry(moved_a, with_identity));
        EXPECT_FALSE(back.success);
        EXPECT_TRUE(back.skipped);
        EXPECT_FALSE(back.message.empty());
        EXPECT_FALSE(fs::exists(base_ / "a.txt"));
        EXPECT_TRUE(fs::exists(foreign / "a.txt"));
    }
    fs::remove(docs);
    fs::rename(dest / "Documents-kept", docs);

    // One decoy in the moved file's own place, the folder untouched.
    fs::rename(docs / "b.txt", root_ / "b-kept.txt");
    write_decoy_of(root_ / "b-kept.txt", docs / "b.txt");
    auto undo = provider_.begin_move_batch(u(base_));
    const auto decoy = undo->undo_moved_entry(u(base_ / "b.txt"), u(docs / "b.txt"), {}, moved_entry(moved_b, true));
    EXPECT_TRUE(decoy.skipped);
    EXPECT_EQ(decoy.message, "Not taken back: the entry there is not the one that was moved.");
    EXPECT_FALSE(fs::exists(base_ / "b.txt"));

    // The user's own file, from the folder it went into.
    const auto back = undo->undo_moved_entry(u(base_ / "a.txt"), u(docs / "a.txt"), {}, moved_entry(moved_a, true));
    EXPECT_TRUE(back.success) << back.message;
    EXPECT_TRUE(fs::exists(base_ / "a.txt"));
}

// A reviewed source whose folder was swapped for a link to files of the
// same names, sizes and times stays where it is, and so does a decoy put in
// its place: what moves is the file the user reviewed.
TEST_F(LocalMoveBatchTest, AMoveTakesOnlyTheReviewedSource)
{
    const fs::path in = base_ / "in";
    const fs::path decoys = outside_ / "in";
    fs::create_directories(in);
    fs::create_directories(decoys);
    write(in / "a.txt");
    write(in / "b.txt");
    write_decoy_of(in / "a.txt", decoys / "a.txt");
    const StorageEntryIdentity reviewed_a = identity_of(in / "a.txt");
    const StorageEntryIdentity reviewed_b = identity_of(in / "b.txt");

    // The source folder lies outside the batch's base here (a destination
    // apart from the analysed folder).
    const fs::path dest = root_ / "dest";
    auto batch = provider_.begin_move_batch(u(dest));
    batch->expect_source(u(in / "a.txt"), reviewed_a);
    batch->expect_source(u(in / "b.txt"), reviewed_b);
    fs::rename(in, base_ / "in-kept");
    fs::create_directory_symlink(decoys, in);
    const auto refused = batch->move_entry(u(in / "a.txt"), u(dest / "Docs" / "a.txt"));
    EXPECT_TRUE(refused.skipped);
    EXPECT_EQ(refused.message, "Entry changed after review: it is another file than the one reviewed.");
    EXPECT_TRUE(fs::exists(decoys / "a.txt"));
    EXPECT_FALSE(fs::exists(dest / "Docs" / "a.txt"));
    fs::remove(in);
    fs::rename(base_ / "in-kept", in);

    auto again = provider_.begin_move_batch(u(dest));
    again->expect_source(u(in / "b.txt"), reviewed_b);
    fs::rename(in / "b.txt", root_ / "b-kept.txt");
    write_decoy_of(root_ / "b-kept.txt", in / "b.txt");
    EXPECT_TRUE(again->move_entry(u(in / "b.txt"), u(dest / "Docs" / "b.txt")).skipped);
    EXPECT_FALSE(fs::exists(dest / "Docs" / "b.txt"));
}

// A check handed to the batch is made on what the next move finds at its
// source, holds that move alone, and one taken back holds none.
TEST_F(LocalMoveBatchTest, ASourceCheckHoldsTheNextMoveAlone)
{
    const fs::path in = base_ / "in";
    fs::create_directories(in);
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"}) write(in / name);
    auto batch = provider_.begin_move_batch(u(base_));
    std::vector<std::string> looked_at;
    const auto refuse_all = [&looked_at](const struct stat& status) -> std::optional<std::string> {
        looked_at.push_back(std::to_string(status.st_size));
        return std::string("Not this one.");
    };

    ASSERT_TRUE(batch->check_next_source(refuse_all));
    const auto refused = batch->move_entry(u(in / "a.txt"), u(base_ / "Docs" / "a.txt"));
    EXPECT_TRUE(refused.skipped);
    EXPECT_EQ(refused.message, "Not this one.");
    EXPECT_EQ(looked_at, std::vector<std::string>{"5"}); // the look at a.txt, its name as content
    EXPECT_TRUE(fs::exists(in / "a.txt"));

    EXPECT_TRUE(batch->move_entry(u(in / "b.txt"), u(base_ / "Docs" / "b.txt")).success);

    // A check given to a move that finds no source is gone with that move.
    ASSERT_TRUE(batch->check_next_source(refuse_all));
    EXPECT_TRUE(batch->move_entry(u(in / "gone.txt"), u(base_ / "Docs" / "gone.txt")).skipped);
    EXPECT_TRUE(batch->move_entry(u(in / "c.txt"), u(base_ / "Docs" / "c.txt")).success);

    ASSERT_TRUE(batch->check_next_source(refuse_all));
    batch->check_next_source({});
    EXPECT_TRUE(batch->move_entry(u(in / "d.txt"), u(base_ / "Docs" / "d.txt")).success);
    EXPECT_EQ(looked_at.size(), 1u);
}

// A partial download or a lock file is not moved, nor a file another
// process holds open for writing (a download still being written); once
// that process is done, the file moves.
TEST_F(LocalMoveBatchTest, AFileStillBeingWrittenIsNotMoved)
{
    for (const char* name : {"ubuntu.iso.part", "setup.exe.crdownload", "~$report.docx", ".~lock.notes.odt#"}) {
        write(base_ / name);
        auto batch = provider_.begin_move_batch(u(base_));
        const auto refused = batch->move_entry(u(base_ / name), u(base_ / "Docs" / name));
        EXPECT_TRUE(refused.skipped) << name;
        EXPECT_EQ(refused.message, "Not moved: a partial download or a lock file of another program.");
        EXPECT_TRUE(fs::exists(base_ / name));
    }

    const fs::path busy = base_ / "ubuntu.iso";
    write(busy);
    {
        // Whether this file system grants leases at all.
        const int probe = ::open(busy.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(probe, 0);
        const bool leases = ::fcntl(probe, F_SETLEASE, F_WRLCK) == 0;
        if (leases) ::fcntl(probe, F_SETLEASE, F_UNLCK);
        ::close(probe);
        if (!leases) GTEST_SKIP() << "this file system grants no write leases";
    }
    int ready[2];
    int done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // The other program: holds the file open for writing until told.
        const int fd = ::open(busy.c_str(), O_WRONLY | O_APPEND);
        char byte = fd >= 0 ? '1' : '0';
        (void)!::write(ready[1], &byte, 1);
        (void)!::read(done[0], &byte, 1);
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, '1');
    auto batch = provider_.begin_move_batch(u(base_));
    const auto refused = batch->move_entry(u(busy), u(base_ / "Images" / "ubuntu.iso"));
    EXPECT_TRUE(refused.skipped);
    EXPECT_EQ(refused.message, "Not moved: the file is in use by another program (it may still be being written).");
    EXPECT_TRUE(fs::exists(busy));
    (void)!::write(done[1], &byte, 1);
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    for (const int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
    const auto moved = batch->move_entry(u(busy), u(base_ / "Images" / "ubuntu.iso"));
    EXPECT_TRUE(moved.success) << moved.message;
    // The lease the move held is gone with it: a program opening the file
    // for writing now is not made to wait (a lease still held refuses a
    // non-blocking open at once).
    const int reopened = ::open((base_ / "Images" / "ubuntu.iso").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    EXPECT_GE(reopened, 0) << std::strerror(errno);
    if (reopened >= 0) ::close(reopened);
}

// The folder the files came from exchanged for a link to a folder outside
// before the undo: nothing is put back outside; the folder as the move
// recorded it is the only one taken back into.
TEST_F(LocalMoveBatchTest, AnUndoPutsBackOnlyIntoTheFolderTheFileCameFrom)
{
    const fs::path in = base_ / "in";
    const fs::path dest = root_ / "dest";
    fs::create_directories(in);
    write(in / "a.txt");
    StorageMutationResult moved;
    {
        auto batch = provider_.begin_move_batch(u(dest));
        moved = batch->move_entry(u(in / "a.txt"), u(dest / "Docs" / "a.txt"));
        ASSERT_TRUE(moved.success) << moved.message;
    }
    const fs::path link = base_ / ".swap";
    fs::create_directory_symlink(outside_, link);
    ASSERT_EQ(::renameat2(AT_FDCWD, in.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE), 0);
    StorageMoveBatch::MovedEntry entry{moved.metadata.identity, static_cast<std::int64_t>(moved.metadata.size_bytes),
                                       moved.metadata.mtime};
    {
        auto undo = provider_.begin_move_batch(u(in));
        const auto refused = undo->undo_moved_entry(u(in / "a.txt"), u(dest / "Docs" / "a.txt"), {}, entry);
        EXPECT_TRUE(refused.skipped);
        EXPECT_EQ(refused.message, "Not taken back: '" + u(in) + "' is no longer the folder the entry came from.");
        EXPECT_TRUE(fs::is_empty(outside_));
        EXPECT_TRUE(fs::exists(dest / "Docs" / "a.txt"));
    }
    ASSERT_EQ(::renameat2(AT_FDCWD, in.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE), 0);
    auto undo = provider_.begin_move_batch(u(in));
    const auto back = undo->undo_moved_entry(u(in / "a.txt"), u(dest / "Docs" / "a.txt"), {}, entry);
    EXPECT_TRUE(back.success) << back.message;
    EXPECT_TRUE(fs::exists(in / "a.txt"));
}

// A destination no program could open by its path afterwards: a name longer
// than a folder takes, or a path past the system's limit (which the batch
// could still reach through its folders' descriptors). The move is skipped
// with why, before any folder is made, and the file stays.
TEST_F(LocalMoveBatchTest, ADestinationLongerThanTheSystemAllowsIsSkippedWithWhy)
{
    std::string deep = u(base_ / "Docs");
    while (deep.size() < 4200) deep += "/" + std::string(200, 'd');
    const std::string long_name(300, 'n');
    struct Case {
        const char* name;
        std::string destination;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"name", u(base_ / "Docs" / long_name),
         "Not moved: the new name is longer than the system allows (300 bytes, at most 255)."},
        {"path", deep + "/a.txt",
         "Not moved: the destination path is longer than the system allows (" + std::to_string(deep.size() + 6) +
             " bytes, at most 4095)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(base_ / "a.txt");
        auto batch = provider_.begin_move_batch(u(base_));
        const auto moved = batch->move_entry(u(base_ / "a.txt"), c.destination);
        EXPECT_FALSE(moved.success);
        EXPECT_TRUE(moved.skipped);
        EXPECT_EQ(moved.message, c.reason);
        EXPECT_TRUE(fs::exists(base_ / "a.txt"));
        EXPECT_FALSE(fs::exists(base_ / "Docs"));
    }
}
