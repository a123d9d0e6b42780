/*
 * Checks how cloud-sync paths are classified at three levels. The name and retry tests pass fixed
 * probe answers through inspect_sync_path, so the outcome depends on the path text, the provider
 * and the canned flags rather than on the disk. The inspection and revision tests use real files
 * in a temporary folder and compare identities with lstat data. The sync-root tests replace the
 * attribute source with an in-memory map keyed by path string, which lets one folder tree play
 * Dropbox, OneDrive, malformed or unreadable without a real client.
 */
#include "StorageTestSupport.hpp"
#include "storage/one_drive/MacPathInspection.hpp"
#include "storage/one_drive/MacSyncRootDetection.hpp"
#include "storage/one_drive/SyncPathInspection.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace storage_test;
using one_drive::SyncProvider;

// Answers every inspection with one canned result.
class CannedProbe : public one_drive::PlatformProbe {
public:
    // Takes the inspection by value and moves it in, so a test can go on changing its own variable
    // and build another probe from it.
    explicit CannedProbe(one_drive::PathInspection inspection) : inspection_(std::move(inspection)) {}
    // Returns an empty detection, so no root information reaches the checks made through this
    // probe.
    one_drive::SyncRootDetection detect_sync_root(const fs::path&) const override { return {}; }
    // Ignores the path and hands out a copy, so paths such as "/s/a.txt" need not exist on disk.
    one_drive::PathInspection inspect_path(const fs::path&) const override { return inspection_; }

private:
    one_drive::PathInspection inspection_;
};

// Baseline for a healthy item: present, with an identity, and no flag set here. Tests switch on
// single flags on top of it, so a changed result can be traced to that flag.
one_drive::PathInspection existing()
{
    one_drive::PathInspection inspection;
    inspection.exists = true;
    inspection.info.stable_identity = "onedrive:mac-fileid:x:1";
    return inspection;
}

// One row of the table below. Rows are filled by position and several neighbouring members are
// bool, so reordering members would still compile while silently changing what each row means.
struct NameRow {
    // Becomes the suffix of the generated test name, so it must be unique within the suite and
    // hold only letters and digits.
    const char* name;
    SyncProvider provider;
    const char* path;
    bool conflict;
    // Set both for conflict copies and for items still syncing; only the latter also expect a
    // retry.
    bool locked;
    bool retry;
    // Is 2000 in the rows that expect a retry and 0 in the others.
    int retry_ms;
    // Only the Dropbox metadata rows expect this; conflict copies and syncing items are locked
    // without being blocked.
    bool blocked;
    const char* message;
};

// Adds the parameter interface to the existing fixture, because TestWithParam would bring in its
// own Test base beside the one StorageTest already has.
class NameRuleTest : public StorageTest, public ::testing::WithParamInterface<NameRow> {};

TEST_P(NameRuleTest, ClientMarksBecomeFlags)
{
    const NameRow& row = GetParam();
    // The probe reports a plain existing item, so whatever flags come back were derived from the
    // path and the provider. The temporary probe lives until the end of this statement, and the
    // result is held by value.
    const auto inspection = one_drive::inspect_sync_path(row.path, CannedProbe(existing()), row.provider);
    EXPECT_EQ(inspection.info.conflict_copy, row.conflict);
    EXPECT_EQ(inspection.info.sync_locked, row.locked);
    EXPECT_EQ(inspection.info.should_retry, row.retry);
    EXPECT_EQ(inspection.info.retry_after_ms, row.retry_ms);
    EXPECT_EQ(inspection.info.blocked, row.blocked);
    EXPECT_EQ(inspection.info.message.toStdString(), row.message);
    // Name rules add flags but must not lose what the probe said about existence.
    EXPECT_TRUE(inspection.exists);
}

constexpr SyncProvider OD = SyncProvider::OneDrive;
constexpr SyncProvider DB = SyncProvider::Dropbox;
constexpr const char* kODConflict = "OneDrive conflict copy requires manual review before moving.";
constexpr const char* kDBConflict = "Dropbox conflict copy requires manual review before moving.";
constexpr const char* kODSyncing = "OneDrive is still syncing this item.";
constexpr const char* kDBSyncing = "Dropbox is still syncing this item.";
constexpr const char* kMetadata = "Dropbox client metadata cannot be moved.";

// Rows come in pairs that mark the edges of each rule. Matching ignores case (".PARTIAL",
// ".ODUpload"). A parent folder counts only under certain whole names: "/s/.tmp/a.txt" is syncing,
// while "/s/work.tmp/a.txt" is plain although its folder ends in ".tmp". Dropbox is narrower than
// OneDrive: "a conflict copy.txt" and "movie.partial" are ordinary files there, and "(ConFlicted
// Copy 2024)" shows that text may follow the words inside the brackets. ".dropbox" is blocked for
// Dropbox only.
INSTANTIATE_TEST_SUITE_P(
    Table, NameRuleTest,
    ::testing::Values(
        NameRow{"OdConflicted", OD, "/s/Report (Conflicted Copy).docx", true, true, false, 0, false, kODConflict},
        NameRow{"OdConflictCopy", OD, "/s/a CONFLICT COPY.txt", true, true, false, 0, false, kODConflict},
        NameRow{"OdConflictDash", OD, "/s/a-Conflict-pc.txt", true, true, false, 0, false, kODConflict},
        NameRow{"DbConflicted", DB, "/s/a (ConFlicted Copy 2024).txt", true, true, false, 0, false, kDBConflict},
        NameRow{"DbConflictCopyIsNot", DB, "/s/a conflict copy.txt", false, false, false, 0, false, ""},
        NameRow{"DbConflictDashIsNot", DB, "/s/a-conflict-x.txt", false, false, false, 0, false, ""},
        NameRow{"OdOfficeLock", OD, "/s/~$report.docx", false, true, true, 2000, false, kODSyncing},
        NameRow{"OdPartial", OD, "/s/movie.PARTIAL", false, true, true, 2000, false, kODSyncing},
        NameRow{"OdTmp", OD, "/s/a.tmp", false, true, true, 2000, false, kODSyncing},
        NameRow{"OdDownload", OD, "/s/a.Download", false, true, true, 2000, false, kODSyncing},
        NameRow{"OdUpload", OD, "/s/a.upload", false, true, true, 2000, false, kODSyncing},
        NameRow{"OdSync", OD, "/s/a.sync", false, true, true, 2000, false, kODSyncing},
        NameRow{"OdInsideUploadFolder", OD, "/s/.ODUpload/a.txt", false, true, true, 2000, false, kODSyncing},
        NameRow{"OdInsideDriveDownload", OD, "/s/.tmp.drivedownload/x/a.txt", false, true, true, 2000, false, kODSyncing},
        NameRow{"OdInsideTmpFolder", OD, "/s/.tmp/a.txt", false, true, true, 2000, false, kODSyncing},
        NameRow{"OdInsideFolderEndingTmp", OD, "/s/work.tmp/a.txt", false, false, false, 0, false, ""},
        NameRow{"DbOfficeLock", DB, "/s/~$report.docx", false, true, true, 2000, false, kDBSyncing},
        NameRow{"DbPartialIsNot", DB, "/s/movie.partial", false, false, false, 0, false, ""},
        NameRow{"DbMetadataFolder", DB, "/s/.dropbox", false, false, false, 0, true, kMetadata},
        NameRow{"DbInsideMetadataCache", DB, "/s/.Dropbox.Cache/x", false, false, false, 0, true, kMetadata},
        NameRow{"DbMetadataAttr", DB, "/s/.DROPBOX.ATTR", false, false, false, 0, true, kMetadata},
        NameRow{"OdDropboxNameIsPlain", OD, "/s/.dropbox", false, false, false, 0, false, ""},
        NameRow{"OdPlain", OD, "/s/a.txt", false, false, false, 0, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Walks through three probe answers whose retry fields need different treatment: kept as given,
// cleared, and newly set.
TEST_F(StorageTest, RetryAdviceFollowsTheProbe)
{
    // A retryable lookup failure keeps its wait and its own message.
    one_drive::PathInspection failed;
    failed.info.sync_locked = failed.info.should_retry = failed.info.blocked = true;
    failed.info.retry_after_ms = 2000;
    failed.info.message = "Could not inspect this path: busy";
    auto result = one_drive::inspect_sync_path("/s/a.txt", CannedProbe(failed), OD).info;
    EXPECT_TRUE(result.should_retry);
    EXPECT_EQ(result.retry_after_ms, 2000);
    EXPECT_EQ(result.message, "Could not inspect this path: busy");

    // Locked and blocked, not online-only: no retry advice.
    one_drive::PathInspection locked = existing();
    // The probe supplies a wait of 700 ms but no retry flag. The wait must come back as 0, since a
    // delay without a retry would mislead the caller; a non-zero start value is what makes the
    // clearing visible.
    locked.info.sync_locked = locked.info.blocked = true;
    locked.info.retry_after_ms = 700;
    locked.info.message = "macOS has locked this item against moves.";
    result = one_drive::inspect_sync_path("/s/a.txt", CannedProbe(locked), OD).info;
    EXPECT_FALSE(result.should_retry);
    EXPECT_EQ(result.retry_after_ms, 0);

    // Online-only in Dropbox: blocked, retry without a wait, probe's message kept.
    one_drive::PathInspection online = existing();
    // Only the hydration flag is set here, so the blocked and should_retry values expected below
    // are added by inspect_sync_path.
    online.info.hydration_required = true;
    online.info.message = "This item is online-only. Download it in Finder before moving it.";
    result = one_drive::inspect_sync_path("/s/a.txt", CannedProbe(online), DB).info;
    EXPECT_TRUE(result.blocked);
    EXPECT_TRUE(result.should_retry);
    EXPECT_EQ(result.retry_after_ms, 0);
    EXPECT_EQ(result.message, "This item is online-only. Download it in Finder before moving it.");
    // With the probe's text gone, a fallback message is chosen by provider, which is why the same
    // input is run once for each.
    online.info.message.clear();
    EXPECT_EQ(one_drive::inspect_sync_path("/s/a.txt", CannedProbe(online), OD).info.message,
              "OneDrive has not fully hydrated this item yet.");
    EXPECT_EQ(one_drive::inspect_sync_path("/s/a.txt", CannedProbe(online), DB).info.message,
              "Make this Dropbox item available offline before moving it.");
}

TEST_F(StorageTest, PortableProbeGivesAPathIdentityEvenForMissingPaths)
{
    const fs::path root = env().make_dir("sync");
    write_file(root / "a.txt", "abc");
    // Overrides root detection alone, so inspect_path runs the base class's own portable version.
    struct Portable : one_drive::PlatformProbe {
        one_drive::SyncRootDetection detect_sync_root(const fs::path&) const override { return {}; }
    } probe;
    // The "./" must vanish from the identity, otherwise two spellings of one path would count as
    // two items.
    auto inspection = one_drive::inspect_sync_path(root / "./a.txt", probe, OD);
    EXPECT_TRUE(inspection.exists);
    EXPECT_EQ(inspection.size_bytes, 3u);
    EXPECT_EQ(inspection.info.stable_identity.toStdString(), "onedrive:path:" + (root / "a.txt").string());
    EXPECT_FALSE(inspection.info.sync_locked);
    // A missing path still gets an identity built from its text, so exists has to be checked
    // separately.
    inspection = one_drive::inspect_sync_path(root / "gone.txt", probe, OD);
    EXPECT_FALSE(inspection.exists);
    EXPECT_EQ(inspection.info.stable_identity.toStdString(), "onedrive:path:" + (root / "gone.txt").string());
}

TEST_F(StorageTest, ItemInspectionReadsIdentityAndWriteRevision)
{
    const fs::path root = env().make_dir("sync");
    write_file(root / "a.txt", "abc");
    // The link points back at its own parent folder, a real directory, so the refusal further down
    // is due to the link itself and not to a dangling target.
    fs::create_directory_symlink(root, root / "link");
    const auto first = one_drive::inspect_macos_path(root / "a.txt");
    // Taken independently of the inspected code, to rebuild the expected identity from device and
    // inode numbers.
    const struct stat st = lstat_of(root / "a.txt");
    EXPECT_TRUE(first.exists);
    EXPECT_FALSE(first.info.blocked);
    EXPECT_TRUE(first.info.content_hashable);
    EXPECT_EQ(first.info.stable_identity.toStdString(),
              "onedrive:mac-fileid:dev-" + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino));
    EXPECT_TRUE(first.info.write_revision.startsWith("mac-write-v1:dev-"));
    // Inspecting an untouched file twice must give the same revision, or every later comparison
    // would report a change.
    EXPECT_EQ(one_drive::inspect_macos_path(root / "a.txt").info.write_revision, first.info.write_revision);
    // A new modification time leaves device and inode alone, so the identity holds while the write
    // revision moves. The arguments 1000 and 5 reappear as ":1000.5:c", with the second number
    // unpadded.
    set_mtime(root / "a.txt", 1000, 5);
    const auto touched = one_drive::inspect_macos_path(root / "a.txt");
    EXPECT_EQ(touched.info.stable_identity, first.info.stable_identity);
    EXPECT_NE(touched.info.write_revision, first.info.write_revision);
    EXPECT_TRUE(touched.info.write_revision.contains(":1000.5:c")) << touched.info.write_revision.toStdString();

    // The link is reported as existing yet blocked, and gets no identity, so it cannot be mistaken
    // for its target.
    const auto link = one_drive::inspect_macos_path(root / "link");
    EXPECT_TRUE(link.exists);
    EXPECT_TRUE(link.info.blocked);
    EXPECT_EQ(link.info.message, "Symbolic links cannot be moved by this connector.");
    EXPECT_TRUE(link.info.stable_identity.isEmpty());

    // Absence is an ordinary answer: not blocked and without a message, unlike the failed
    // inspection that follows.
    const auto missing = one_drive::inspect_macos_path(root / "none");
    EXPECT_FALSE(missing.exists);
    EXPECT_FALSE(missing.info.blocked);
    EXPECT_TRUE(missing.info.message.isEmpty());

    // The explicit length of 8 keeps the NUL and the "b" in the string; without it the path would
    // end at "/tmp/a". The expected text is built from the system's own EINVAL wording, so it does
    // not depend on the platform's phrasing.
    const auto bad = one_drive::inspect_macos_path(std::string("/tmp/a\0b", 8));
    EXPECT_FALSE(bad.exists);
    EXPECT_TRUE(bad.info.blocked);
    EXPECT_EQ(bad.info.message.toStdString(),
              "Could not inspect this path: " + std::generic_category().message(EINVAL));
}

TEST_F(StorageTest, ContentRevisionOfAnEmptyFileIsTheDigestOfNoBytes)
{
    const fs::path root = env().make_dir("sync");
    write_file(root / "empty.txt", "");
    // Empty expectations for identity and revision switch those checks off, leaving just the hash.
    EXPECT_EQ(one_drive::local_content_revision(root / "empty.txt", {}, {}).toStdString(),
              "onedrive:sha256:e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    const auto info = one_drive::inspect_macos_path(root / "empty.txt").info;
    // Expectations taken from a fresh inspection let the hash through; the next two calls show
    // that a mismatch in either one alone gives an empty result.
    EXPECT_FALSE(one_drive::local_content_revision(root / "empty.txt", info.stable_identity, info.write_revision).isEmpty());
    EXPECT_TRUE(one_drive::local_content_revision(root / "empty.txt", "onedrive:mac-fileid:other", {}).isEmpty());
    EXPECT_TRUE(one_drive::local_content_revision(root / "empty.txt", {}, "mac-write-v1:other").isEmpty());
    EXPECT_TRUE(one_drive::local_content_revision(root, {}, {}).isEmpty()) << "a folder has no content revision";
}

// Attribute values placed on chosen folders of a temporary tree.
struct AttributeTree {
    // Keyed by the exact path string, so keys must be spelled the way the detector asks for them.
    std::map<std::string, QByteArray> values;
    // The one path whose read reports an I/O error; it is tested before the map, so it wins over a
    // stored value.
    std::string failing;
    one_drive::FileProviderAttributeReader reader() const
    {
        // Captures the tree by pointer. The tree must outlive the reader, and later edits to
        // values or failing are seen by a reader made earlier, which the next test relies on.
        return [this](const fs::path& path, std::error_code& error) -> std::optional<QByteArray> {
            // Cleared first so that "no attribute" (nullopt, no error) stays distinct from "could
            // not read" (nullopt with an error).
            error.clear();
            if (path.string() == failing) {
                error = std::make_error_code(std::errc::io_error);
                return std::nullopt;
            }
            const auto found = values.find(path.string());
            if (found == values.end()) return std::nullopt;
            return found->second;
        };
    }
};

TEST_F(StorageTest, SyncRootIsRecognisedByItsDomainAttribute)
{
    // Resolves links in the temporary folder's own path, so that the map keys agree with resolved
    // paths.
    const fs::path root = fs::canonical(env().make_dir("cloud"));
    fs::create_directories(root / "Dropbox" / "Photos" / "2024");
    fs::create_directories(root / "OneDrive" / "Docs");
    write_file(root / "Dropbox" / "file.txt", "x");
    fs::create_directory_symlink(root / "Dropbox" / "Photos", root / "photos-link");
    AttributeTree tree;
    tree.values[(root / "Dropbox").string()] = "com.getdropbox.dropbox.fileprovider/personal";
    tree.values[(root / "OneDrive").string()] = "com.microsoft.OneDrive-mac.FileProvider/OneDrive - Personal";
    const auto reader = tree.reader();

    // The attribute sits two levels up, on Dropbox, so the match proves that parents are searched.
    auto detection = one_drive::detect_macos_sync_root(root / "Dropbox/Photos/2024", SyncProvider::Dropbox, reader);
    EXPECT_TRUE(detection.matched);
    EXPECT_TRUE(detection.file_provider_domain);
    EXPECT_FALSE(detection.other_provider);
    EXPECT_EQ(detection.confidence, 95);
    EXPECT_EQ(detection.detection_source, "macos_file_provider");
    EXPECT_EQ(detection.display_name, "Dropbox");
    EXPECT_EQ(detection.message, "Detected Dropbox via macOS File Provider.");
    // None of the link's literal parents carries an attribute; it matches only because it is
    // resolved to Dropbox/Photos first.
    EXPECT_TRUE(one_drive::detect_macos_sync_root(root / "photos-link", SyncProvider::Dropbox, reader).matched);

    // A domain is found but belongs to the other client, which is reported as other_provider
    // instead of as nothing found.
    detection = one_drive::detect_macos_sync_root(root / "Dropbox/Photos", SyncProvider::OneDrive, reader);
    EXPECT_FALSE(detection.matched);
    EXPECT_TRUE(detection.other_provider);
    EXPECT_EQ(detection.confidence, 0);
    EXPECT_EQ(detection.message, "A different macOS File Provider manages this folder.");

    detection = one_drive::detect_macos_onedrive_root(root / "OneDrive/Docs", reader);
    EXPECT_TRUE(detection.matched);
    EXPECT_EQ(detection.message, "Detected Microsoft OneDrive via macOS File Provider.");
    // A second bundle identifier is accepted for OneDrive; the reader made above picks up the new
    // value.
    tree.values[(root / "OneDrive").string()] = "com.microsoft.OneDrive.FileProvider/x";
    EXPECT_TRUE(one_drive::detect_macos_onedrive_root(root / "OneDrive/Docs", reader).matched);

    // Differs from the accepted identifier only in the capital D.
    tree.values[(root / "Dropbox").string()] = "com.getdropbox.Dropbox.fileprovider/personal";
    detection = one_drive::detect_macos_sync_root(root / "Dropbox", SyncProvider::Dropbox, reader);
    EXPECT_FALSE(detection.matched);
    EXPECT_TRUE(detection.other_provider) << "bundle identifiers compare exactly";

    EXPECT_FALSE(one_drive::detect_macos_sync_root(root / "Dropbox/file.txt", SyncProvider::Dropbox, reader)
                     .file_provider_domain)
        << "a file is no folder";
    EXPECT_FALSE(one_drive::detect_macos_sync_root(root / "Dropbox", SyncProvider::Dropbox).file_provider_domain)
        << "this platform's own reader finds nothing";
    // The failing read lies on Photos, between the starting folder 2024 and the marked Dropbox
    // folder, and the expected answer is no domain at all.
    tree.failing = (root / "Dropbox" / "Photos").string();
    EXPECT_FALSE(
        one_drive::detect_macos_sync_root(root / "Dropbox/Photos/2024", SyncProvider::Dropbox, reader).file_provider_domain);
}

TEST_F(StorageTest, MalformedDomainValuesStopTheWalkWithoutADetection)
{
    const fs::path root = fs::canonical(env().make_dir("cloud"));
    fs::create_directories(root / "Dropbox" / "inner");
    AttributeTree tree;
    // The parent holds a valid value on purpose: if the walk went on past a malformed inner value,
    // it would reach this one and report a match.
    tree.values[(root / "Dropbox").string()] = "com.getdropbox.dropbox.fileprovider/personal";
    // The cases are no slash, nothing after the slash, nothing before it, an empty value, and an
    // embedded NUL. The last needs the explicit length of 40, which takes in the NUL, the "b" and
    // the literal's terminator.
    for (const QByteArray& value :
         {QByteArray("com.getdropbox.dropbox.fileprovider"), QByteArray("com.getdropbox.dropbox.fileprovider/"),
          QByteArray("/personal"), QByteArray(""), QByteArray("com.getdropbox.dropbox.fileprovider/a\0b", 40)}) {
        tree.values[(root / "Dropbox" / "inner").string()] = value;
        const auto detection =
            one_drive::detect_macos_sync_root(root / "Dropbox/inner", SyncProvider::Dropbox, tree.reader());
        EXPECT_FALSE(detection.matched) << value.toStdString();
        EXPECT_FALSE(detection.file_provider_domain) << value.toStdString();
        EXPECT_TRUE(detection.message.isEmpty());
    }
}

} // namespace
