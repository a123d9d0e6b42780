/*
 * Exercises NativeSyncStorageProvider for OneDrive and Dropbox against real files in a temporary
 * folder. Detection tests inject a probe whose File Provider domains come from a map, while tests
 * that move or list files use the platform's default probe. A move's returned metadata feeds the
 * later steps: its revision token goes into inspect_for_undo, and the list of folders missing
 * before the move goes into undo_move. Races are staged through one process-wide coordination
 * hook, which runs test code just before the actual change and has to be cleared after each test.
 */
#include "StorageTestSupport.hpp"
#include "storage/NativeSyncStorageProvider.hpp"
#include "storage/StorageUndoCleanup.hpp"
#include "storage/one_drive/CoordinatedMoves.hpp"
#include "storage/one_drive/DefaultPlatformProbe.hpp"
#include "storage/one_drive/MacPathInspection.hpp"
#include "storage/one_drive/MacSyncRootDetection.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

using namespace storage_test;
using one_drive::SyncProvider;

// The digest of zero bytes. The Dropbox record test moves an empty file, so its token must be
// "dropbox:sha256:" followed by exactly this text.
constexpr const char* kEmptySha256 = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";

// This platform's item inspection, with File Provider domains placed on
// chosen folders.
class DomainProbe : public one_drive::DefaultPlatformProbe {
public:
    // The provider goes to the base class and is also kept here, because detect_sync_root has to
    // pass it on itself.
    DomainProbe(SyncProvider provider, std::map<std::string, QByteArray> domains)
        : DefaultPlatformProbe(provider), provider_(provider), domains_(std::move(domains))
    {
    }
    // Runs the real macOS detection and replaces only the lookup of a folder's domain, so how a
    // path is matched to a provider stays under test.
    one_drive::SyncRootDetection detect_sync_root(const fs::path& path) const override
    {
        return one_drive::detect_macos_sync_root(path, provider_,
                                                 [this](const fs::path& p, std::error_code& error) -> std::optional<QByteArray> {
                                                     // Cleared on both outcomes, so a folder without a
                                                     // domain reads as "none here" and not as a failed
                                                     // lookup.
                                                     error.clear();
                                                     // The match is on the exact path string. A domain
                                                     // placed on the root is not returned for root/Docs;
                                                     // detection finds it there only by asking about the
                                                     // parent as well.
                                                     const auto found = domains_.find(p.string());
                                                     if (found == domains_.end()) return std::nullopt;
                                                     return found->second;
                                                 });
    }

private:
    SyncProvider provider_;
    std::map<std::string, QByteArray> domains_;
};

class NativeSyncTest : public StorageTest {
protected:
    void SetUp() override
    {
        StorageTest::SetUp();
        // Links in the temporary path are resolved once, so strings built from root_ can be
        // compared with paths the provider reports and with the keys of DomainProbe.
        root_ = fs::canonical(env().make_dir("OneDrive"));
    }
    void TearDown() override
    {
        // The hook belongs to the process, not to the fixture. Without this reset, a hook set by
        // one test, even one that stopped at a failed assertion, would act on the moves of the
        // next.
        one_drive::set_coordination_step_for_tests({});
        StorageTest::TearDown();
    }
    // The relative part must not start with a slash: joining an absolute path would discard root_
    // and point outside the test folder.
    std::string at(const std::string& relative) const { return (root_ / relative).string(); }

    fs::path root_;
    const one_drive::PlatformProbe& probe_ = one_drive::default_platform_probe(SyncProvider::OneDrive);
};

TEST_F(NativeSyncTest, IdsAndCapabilities)
{
    // The second argument selects the detection-only twin, which has an id of its own ending in
    // "_detector".
    EXPECT_EQ(NativeSyncStorageProvider(SyncProvider::OneDrive, false).id(), "onedrive");
    EXPECT_EQ(NativeSyncStorageProvider(SyncProvider::OneDrive, true).id(), "onedrive_detector");
    EXPECT_EQ(NativeSyncStorageProvider(SyncProvider::Dropbox, false).id(), "dropbox_native");
    EXPECT_EQ(NativeSyncStorageProvider(SyncProvider::Dropbox, true).id(), "dropbox_native_detector");
    const auto caps = NativeSyncStorageProvider(SyncProvider::Dropbox, false).capabilities();
    EXPECT_TRUE(caps.supports_online_only_files);
    EXPECT_FALSE(caps.supports_atomic_rename);
    EXPECT_TRUE(caps.should_skip_reparse_points);
    EXPECT_FALSE(caps.should_relax_undo_mtime_validation);
}

TEST_F(NativeSyncTest, DetectsOnlyFoldersOfItsOwnDomain)
{
    fs::create_directories(root_ / "Docs");
    // One domain, on the root only and carrying a OneDrive identifier, is given to both probes, so
    // the Dropbox probe does find a domain, just not one of its own.
    const std::map<std::string, QByteArray> domains{
        {root_.string(), "com.microsoft.OneDrive-mac.FileProvider/OneDrive - Personal"}};
    const DomainProbe onedrive_probe(SyncProvider::OneDrive, domains);
    const DomainProbe dropbox_probe(SyncProvider::Dropbox, domains);

    const auto operating = NativeSyncStorageProvider(SyncProvider::OneDrive, false, onedrive_probe).detect(at("Docs"));
    EXPECT_TRUE(operating.matched);
    EXPECT_EQ(operating.provider_id, "onedrive");
    EXPECT_EQ(operating.confidence, 115);
    EXPECT_EQ(operating.detection_source, "macos_file_provider");
    EXPECT_EQ(operating.message, "Detected Microsoft OneDrive via macOS File Provider.");
    // The twin sees the same folder but scores it 95 instead of 115, and it reports "onedrive",
    // the operating provider's id, rather than its own.
    const auto twin = NativeSyncStorageProvider(SyncProvider::OneDrive, true, onedrive_probe).detect(at("Docs"));
    EXPECT_EQ(twin.confidence, 95);
    EXPECT_TRUE(twin.detection_only);
    EXPECT_EQ(twin.provider_id, "onedrive");

    const auto other = NativeSyncStorageProvider(SyncProvider::Dropbox, false, dropbox_probe).detect(at("Docs"));
    EXPECT_FALSE(other.matched);
    EXPECT_TRUE(other.message.empty()) << "another provider's note is not passed on";
    // The explicit length of 6 keeps the zero byte and the "x" after it; without it the string
    // would end at "/tmp". Such a path yields no match rather than an exception.
    EXPECT_FALSE(NativeSyncStorageProvider(SyncProvider::OneDrive, false, onedrive_probe)
                     .detect(std::string("/tmp\0x", 6))
                     .matched);
    EXPECT_FALSE(NativeSyncStorageProvider(SyncProvider::OneDrive, false).detect(at("Docs")).matched)
        << "on a real folder of this platform the provider never matches";
}

TEST_F(NativeSyncTest, MoveTwoFoldersDeepCreatesOneFolderAndUndoRemovesIt)
{
    write_file(root_ / "a.txt", "hello");
    fs::create_directories(root_ / "Work");
    const NativeSyncStorageProvider provider(SyncProvider::OneDrive, false, probe_);

    // Has to be asked before the move, which creates the folder. Work exists already, so of the
    // two levels only Work/Reports is listed.
    const auto created = StorageUndoCleanup::missing_directories_for_target(provider, at("Work/Reports"));
    EXPECT_EQ(created, (std::vector<std::string>{at("Work/Reports")}));
    const StorageMutationResult moved = provider.move_entry(at("a.txt"), at("Work/Reports/a.txt"));
    ASSERT_TRUE(moved.success) << moved.message;
    EXPECT_EQ(read_file(root_ / "Work/Reports/a.txt"), "hello");
    EXPECT_EQ(moved.metadata.size_bytes, 5u);
    // rfind with position 0 tests for a prefix. What follows depends on the device and the file,
    // so it is not compared.
    EXPECT_EQ(moved.metadata.stable_identity.rfind("onedrive:mac-fileid:dev-", 0), 0u);
    EXPECT_EQ(moved.metadata.revision_token.rfind("onedrive:sha256:", 0), 0u);
    // The metadata describes the entry at its destination: inspecting it there afresh gives the
    // same identity.
    EXPECT_EQ(provider.inspect_path(at("Work/Reports/a.txt")).stable_identity, moved.metadata.stable_identity);

    const StorageUndoCheck unchanged = provider.inspect_for_undo(at("Work/Reports/a.txt"), moved.metadata.revision_token);
    // Stops the test when there is no verdict, since the next line reads the optional's value.
    ASSERT_TRUE(unchanged.content_revision_matches.has_value());
    EXPECT_TRUE(*unchanged.content_revision_matches);

    // The original place comes first and the current place second, the same order as in
    // move_entry.
    const StorageMutationResult undone = provider.undo_move(at("a.txt"), at("Work/Reports/a.txt"), created);
    ASSERT_TRUE(undone.success) << undone.message;
    EXPECT_EQ(read_file(root_ / "a.txt"), "hello");
    EXPECT_FALSE(fs::exists(root_ / "Work/Reports"));
    EXPECT_TRUE(fs::exists(root_ / "Work")) << "only the recorded folder goes";
}

TEST_F(NativeSyncTest, UndoKeepsRecordedFoldersThatHoldSomethingOrWereReplaced)
{
    write_file(root_ / "a.txt", "a");
    write_file(root_ / "b.txt", "b");
    const NativeSyncStorageProvider provider(SyncProvider::OneDrive, false, probe_);
    ASSERT_TRUE(provider.move_entry(at("a.txt"), at("X/a.txt")).success);
    // A file that did not come from the move keeps X from being empty. The undo still succeeds and
    // leaves X standing, although it is on the list.
    write_file(root_ / "X/other.txt", "o");
    ASSERT_TRUE(provider.undo_move(at("a.txt"), at("X/a.txt"), {at("X")}).success);
    EXPECT_TRUE(fs::exists(root_ / "X/other.txt"));

    ASSERT_TRUE(provider.move_entry(at("b.txt"), at("Y/b.txt")).success);
    const std::vector<std::string> recorded{at("Y")};
    // No list is passed here, so Y stays even though the undo empties it.
    ASSERT_TRUE(provider.undo_move(at("b.txt"), at("Y/b.txt")).success);
    EXPECT_TRUE(fs::exists(root_ / "Y")) << "without the list no folder is removed";
}

TEST_F(NativeSyncTest, MoveNeverReplacesAndChecksTheSource)
{
    write_file(root_ / "a.txt", "a");
    write_file(root_ / "Docs/a.txt", "other");
    const NativeSyncStorageProvider provider(SyncProvider::OneDrive, false, probe_);
    StorageMutationResult refused = provider.move_entry(at("a.txt"), at("Docs/a.txt"));
    EXPECT_FALSE(refused.success);
    EXPECT_TRUE(refused.skipped);
    EXPECT_EQ(refused.message, "Destination path already exists.");
    EXPECT_EQ(read_file(root_ / "Docs/a.txt"), "other");

    // A missing source counts as skipped, as an occupied destination does, and comes with a
    // message of its own.
    const StorageMovePreflight missing = provider.preflight_move(at("none.txt"), at("Docs/none.txt"));
    EXPECT_FALSE(missing.allowed);
    EXPECT_TRUE(missing.skipped);
    EXPECT_EQ(missing.message, "Source path is missing.");

    // The destination appears between the checks and the rename.
    one_drive::set_coordination_step_for_tests([&](const std::function<void()>& change) {
        // By the time the hook runs, the checks made beforehand have found the destination free.
        // Only the change itself can still notice this file, and "late" surviving shows that it
        // does not overwrite.
        write_file(root_ / "New/a.txt", "late");
        change();
        return true;
    });
    refused = provider.move_entry(at("a.txt"), at("New/a.txt"));
    EXPECT_FALSE(refused.success);
    EXPECT_TRUE(refused.skipped);
    EXPECT_EQ(refused.message, "Destination path already exists.");
    EXPECT_EQ(read_file(root_ / "New/a.txt"), "late");

    // The source is replaced by another file before the change runs.
    one_drive::set_coordination_step_for_tests([&](const std::function<void()>& change) {
        write_file(root_ / "a.new", "impostor");
        // Renaming a new file over a.txt leaves the name in place but puts a different file behind
        // it, which is what the ESTALE message below reports.
        fs::rename(root_ / "a.new", root_ / "a.txt");
        change();
        return true;
    });
    refused = provider.move_entry(at("a.txt"), at("Fresh/Deep/a.txt"));
    EXPECT_FALSE(refused.success);
    EXPECT_TRUE(refused.skipped);
    EXPECT_EQ(refused.message, std::generic_category().message(ESTALE));
    EXPECT_FALSE(fs::exists(root_ / "Fresh")) << "no folder made for a refused move";
    EXPECT_EQ(read_file(root_ / "a.txt"), "impostor");

    // Returns false without calling the change: coordination itself failed. The move must then
    // report that and leave no folder behind.
    one_drive::set_coordination_step_for_tests([](const std::function<void()>&) { return false; });
    refused = provider.move_entry(at("a.txt"), at("Later/a.txt"));
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(refused.message, "macOS could not coordinate this operation.");
    EXPECT_FALSE(fs::exists(root_ / "Later"));
}

TEST_F(NativeSyncTest, UndoCheckComparesContent)
{
    write_file(root_ / "a.txt", "one");
    fs::create_directories(root_ / "Folder");
    const NativeSyncStorageProvider provider(SyncProvider::OneDrive, false, probe_);
    const StorageMutationResult moved = provider.move_entry(at("a.txt"), at("B/a.txt"));
    ASSERT_TRUE(moved.success);

    // "two" is as long as "one", so the size cannot give the change away; the content has to be
    // compared.
    write_file(root_ / "B/a.txt", "two");
    StorageUndoCheck check = provider.inspect_for_undo(at("B/a.txt"), moved.metadata.revision_token);
    // The optional has three outcomes: true for the same content, false for a difference or an
    // unreadable file, and empty when no comparison applies. Comparing with a filled optional
    // tells false from empty.
    EXPECT_EQ(check.content_revision_matches, std::optional<bool>(false));
    EXPECT_EQ(check.status.message, "OneDrive file contents changed since the move.");

    // A file that is gone counts as a mismatch, not as an open question, so an undo relying on
    // this check does not go ahead.
    check = provider.inspect_for_undo(at("B/gone.txt"), moved.metadata.revision_token);
    EXPECT_EQ(check.content_revision_matches, std::optional<bool>(false));
    EXPECT_FALSE(check.status.exists);
    EXPECT_EQ(check.status.message, "Could not verify OneDrive contents. Make sure the file is available locally and retry.");

    const StorageMutationResult folder = provider.move_entry(at("Folder"), at("C/Folder"));
    ASSERT_TRUE(folder.success);
    // A folder has no single content to hash, so its token is of the "mac-write-v1" kind instead
    // of sha256.
    EXPECT_EQ(folder.metadata.revision_token.rfind("onedrive:mac-write-v1:", 0), 0u);
    // EXPECT_FALSE on an optional tests whether it is empty. A verdict of false would fail here: a
    // folder's token gives no content verdict at all.
    EXPECT_FALSE(provider.inspect_for_undo(at("C/Folder"), folder.metadata.revision_token).content_revision_matches);
    // The file exists, but the token carries another provider's prefix, so it is not compared
    // either.
    EXPECT_FALSE(provider.inspect_for_undo(at("B/a.txt"), "dropbox:sha256:00").content_revision_matches);
}

TEST_F(NativeSyncTest, DropboxRecordsCarryTheDropboxPrefix)
{
    write_file(root_ / "empty.txt", "");
    const NativeSyncStorageProvider provider(SyncProvider::Dropbox, false,
                                             one_drive::default_platform_probe(SyncProvider::Dropbox));
    // Plain inspection gives a "mac-write-v1" token even for a file; the sha256 token appears in
    // the result of the move below.
    const StoragePathStatus status = provider.inspect_path(at("empty.txt"));
    EXPECT_EQ(status.stable_identity.rfind("dropbox:mac-fileid:", 0), 0u);
    EXPECT_EQ(status.revision_token.rfind("dropbox:mac-write-v1:", 0), 0u);
    const StoragePathStatus missing = provider.inspect_path(at("none.txt"));
    // With no file to identify, the path itself stands in as the identity and the revision stays
    // empty.
    EXPECT_EQ(missing.stable_identity, "dropbox:path:" + at("none.txt"));
    EXPECT_TRUE(missing.revision_token.empty());

    const StorageMutationResult moved = provider.move_entry(at("empty.txt"), at("Sub/empty.txt"));
    ASSERT_TRUE(moved.success) << moved.message;
    EXPECT_EQ(moved.metadata.revision_token, std::string("dropbox:sha256:") + kEmptySha256);
    EXPECT_EQ(provider.inspect_for_undo(at("Sub/empty.txt"), moved.metadata.revision_token).content_revision_matches,
              std::optional<bool>(true));

    std::string error;
    // The refused name is a parent of the requested folder, so the metadata rule looks at more
    // than the last part of the path.
    EXPECT_FALSE(provider.ensure_directory(at(".dropbox/inner"), &error));
    EXPECT_EQ(error, "Dropbox client metadata cannot be moved.");
}

TEST_F(NativeSyncTest, PreflightRefusesConflictCopies)
{
    write_file(root_ / "Plan (conflicted copy).txt", "x");
    const NativeSyncStorageProvider provider(SyncProvider::OneDrive, false, probe_);
    const StorageMovePreflight preflight = provider.preflight_move(at("Plan (conflicted copy).txt"), at("D/Plan.txt"));
    EXPECT_FALSE(preflight.allowed);
    EXPECT_TRUE(preflight.skipped);
    EXPECT_TRUE(preflight.sync_locked);
    // Locked but not worth retrying: waiting does not resolve a conflict copy, a person has to.
    EXPECT_FALSE(preflight.should_retry);
    EXPECT_EQ(preflight.message, "OneDrive conflict copy requires manual review before moving.");
    // move_entry refuses by itself, without relying on the caller to have run the preflight, and
    // does so without leaving folder D behind.
    EXPECT_FALSE(provider.move_entry(at("Plan (conflicted copy).txt"), at("D/Plan.txt")).success);
    EXPECT_FALSE(fs::exists(root_ / "D"));
}

TEST_F(NativeSyncTest, EnsureDirectoryCreatesOrExplains)
{
    write_file(root_ / "file", "x");
    const NativeSyncStorageProvider provider(SyncProvider::OneDrive, false, probe_);
    std::string error;
    EXPECT_TRUE(provider.ensure_directory(at("A/B/C"), &error)) << error;
    EXPECT_TRUE(fs::is_directory(root_ / "A/B/C"));
    // A folder that already exists counts as success, so callers may repeat the call.
    EXPECT_TRUE(provider.ensure_directory(at("A/B/C"), &error));
    EXPECT_FALSE(provider.ensure_directory(at("file/sub"), &error));
    EXPECT_EQ(error, std::generic_category().message(ENOTDIR));
    // The error text is optional: a null pointer is accepted on the failing path too.
    EXPECT_FALSE(provider.ensure_directory(at("file/sub"), nullptr));
}

// Reduces entries to bare names, with a slash after folders, and sorts them so that listing order
// does not matter. Parent folders are lost: Sub/b.txt becomes "b.txt". Capitals sort first, which
// puts "Sub/" ahead of "a.txt".
std::vector<std::string> names(const std::vector<FileEntry>& entries)
{
    std::vector<std::string> result;
    for (const auto& entry : entries) result.push_back(entry.file_name + (entry.type == FileType::Directory ? "/" : ""));
    std::sort(result.begin(), result.end());
    return result;
}

TEST_F(NativeSyncTest, ListingFollowsTheOptions)
{
    write_file(root_ / "a.txt", "a");
    write_file(root_ / ".hidden", "h");
    write_file(root_ / "Sub/b.txt", "b");
    // With this file in it, proj is expected to be missing from the recursive listing along with
    // its contents, and to list as empty when asked for directly.
    write_file(root_ / "proj/Cargo.toml", "[package]");
    write_file(root_ / "proj/src/c.txt", "c");
    // The link points to a regular file, yet none of the listings below include it.
    fs::create_symlink(root_ / "a.txt", root_ / "link.txt");
    const NativeSyncStorageProvider provider(SyncProvider::OneDrive, false, probe_);
    using O = FileScanOptions;
    EXPECT_EQ(names(provider.list_directory(root_.string(), O::Files)), (std::vector<std::string>{"a.txt"}));
    EXPECT_EQ(names(provider.list_directory(root_.string(), O::Files | O::Hidden)),
              (std::vector<std::string>{".hidden", "a.txt"}));
    EXPECT_EQ(names(provider.list_directory(root_.string(), O::Files | O::Directories | O::Recursive)),
              (std::vector<std::string>{"Sub/", "a.txt", "b.txt"}));
    EXPECT_TRUE(provider.list_directory(at("proj"), O::Files | O::Recursive).empty());
    // Unlike detect, which answers "no match" for the same string, listing throws on a path with a
    // zero byte.
    EXPECT_THROW(provider.list_directory(std::string("/tmp\0x", 6), O::Files), std::invalid_argument);
}

TEST_F(NativeSyncTest, DropboxListingSkipsClientMetadata)
{
    write_file(root_ / "a.txt", "a");
    // The spellings differ in case on purpose: client metadata is recognised whatever the case of
    // its name.
    write_file(root_ / ".Dropbox", "x");
    write_file(root_ / ".dropbox.cache/x.txt", "x");
    write_file(root_ / ".DROPBOX.ATTR", "x");
    const NativeSyncStorageProvider provider(SyncProvider::Dropbox, false,
                                             one_drive::default_platform_probe(SyncProvider::Dropbox));
    using O = FileScanOptions;
    // Hidden is set, so the dot names are absent because they are client metadata and not because
    // they are hidden.
    EXPECT_EQ(names(provider.list_directory(root_.string(), O::Files | O::Directories | O::Hidden | O::Recursive)),
              (std::vector<std::string>{"a.txt"}));
    // Starting inside a metadata folder gives nothing either, so the rule covers the listed folder
    // itself as well as its entries.
    EXPECT_TRUE(provider.list_directory(at(".dropbox.cache"), O::Files | O::Hidden).empty());
}

TEST_F(NativeSyncTest, ListingRefusesNamesThatAreNotUtf8)
{
    // The byte 0xFF never occurs in valid UTF-8. The file system must accept such a name for this
    // test to run.
    const fs::path odd = root_ / std::string("bad\xff.txt");
    write_file(odd, "x");
    const NativeSyncStorageProvider provider(SyncProvider::OneDrive, false, probe_);
    // Caught by hand instead of with EXPECT_THROW, because the message is checked too. One bad
    // name makes the whole listing fail rather than being dropped silently.
    try {
        provider.list_directory(root_.string(), FileScanOptions::Files);
        FAIL() << "no exception";
    } catch (const fs::filesystem_error& error) {
        EXPECT_NE(std::string(error.what()).find("Cannot encode filename as UTF-8"), std::string::npos);
    }
    fs::remove(odd);
}

} // namespace
