/*
 * Drives a storage provider that hands its work to an outside plugin program, and checks how the
 * program's JSON replies become detections, listings, statuses and mutation results. A test
 * typically loads a scenario of canned replies per action, calls the provider, then checks the
 * returned value and often the requests that reached the program. The request log runs on across
 * scenarios within a test, so expected counts cover the calls made so far. The common thread is
 * what happens when a reply is malformed, incomplete or absent: status and capability queries fall
 * back to defaults, a listing throws, and a move, an undo or a new folder needs a clear
 * confirmation.
 */
#include "PluginTestSupport.hpp"
#include "storage/ExternalProcessStorageProvider.hpp"
#include "storage/StorageProviderBundles.hpp"
#include "storage/StorageUndoCleanup.hpp"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace storage_test;

// Adds two helpers to the plugin fixture: one builds a provider from the current manifest, the
// other picks the logged requests of one action.
class ExternalProviderTest : public PluginTest {
protected:
    // Builds a new object on each call, so what one provider has cached is unknown to the next.
    // Tests about caching keep one instance in a variable; the others can call provider() afresh
    // for each step.
    ExternalProcessStorageProvider provider(bool detection_only = false) const
    {
        return ExternalProcessStorageProvider(manifest(), "acme", detection_only ? "acme_detector" : "acme",
                                              detection_only);
    }

    // Filters the whole log by the "action" member and keeps the order of sending, so index 0 is
    // the oldest request of that action, even if a later scenario has been loaded since.
    std::vector<QJsonObject> requests_for(const char* action) const
    {
        std::vector<QJsonObject> found;
        for (const auto& request : requests()) {
            if (request.value("action").toString() == QLatin1String(action)) found.push_back(request);
        }
        return found;
    }
};

TEST_F(ExternalProviderTest, BundlesMakeOneProviderPerIdAndTwin)
{
    // Two provider ids in one manifest must give two providers in each bundle, in manifest order;
    // the detection twins carry the id with "_detector" appended.
    write_manifest("fake_plugin", R"(["a","b"])");
    const auto detection = make_external_detection_bundle(manifest());
    const auto runtime = make_external_runtime_bundle(manifest());
    ASSERT_EQ(detection.size(), 2u);
    ASSERT_EQ(runtime.size(), 2u);
    EXPECT_EQ(detection[0]->id(), "a_detector");
    EXPECT_EQ(detection[1]->id(), "b_detector");
    EXPECT_EQ(runtime[0]->id(), "a");
    EXPECT_EQ(runtime[1]->id(), "b");
    // Works on a copy so that only the entry point differs. Without a program to start there is
    // nothing to run, and the bundle is empty rather than full of providers that would fail later.
    StoragePluginManifest without_entry = manifest();
    without_entry.entry_point.clear();
    EXPECT_TRUE(make_external_runtime_bundle(without_entry).empty());
    // The key is the path text unchanged: neither the capital letter nor the trailing slash is
    // normalised away.
    EXPECT_EQ(runtime[0]->comparison_key("/A/b/"), "/A/b/");
}

TEST_F(ExternalProviderTest, MatchedDetectionIsCachedPerPathString)
{
    // The first rule applies to the exact path "/cloud/x"; the second has no "when" and answers
    // whatever is left, here with no match.
    scenario(R"({"detect":[{"when":{"root_path":"/cloud/x"},
                  "reply":{"detection":{"matched":true,"confidence":50,"detection_source":"acme_api","message":"Acme"}}},
                 {"reply":{"detection":{"matched":false}}}]})");
    const auto operating = provider();
    const auto twin = provider(true);
    const StorageProviderDetection first = operating.detect("/cloud/x");
    EXPECT_TRUE(first.matched);
    EXPECT_EQ(first.provider_id, "acme");
    // The plugin answers 50 in both cases. The operating provider reports 70 and its detection
    // twin 50, so the operating one ranks higher for the same folder.
    EXPECT_EQ(first.confidence, 70);
    EXPECT_FALSE(first.detection_only);
    EXPECT_EQ(first.detection_source, "acme_api");
    EXPECT_EQ(first.message, "Acme");
    // The result is not looked at: this second call is there to show that a match is answered from
    // the cache, leaving the request count at one.
    operating.detect("/cloud/x");
    EXPECT_EQ(requests_for("detect").size(), 1u);

    // The twin is a separate object with a cache of its own, so this call reaches the program and
    // makes the second request.
    const StorageProviderDetection twin_detection = twin.detect("/cloud/x");
    EXPECT_EQ(twin_detection.confidence, 50);
    EXPECT_TRUE(twin_detection.detection_only);
    // The twin was built with the id "acme_detector", yet its detection names "acme", the provider
    // that the match stands for.
    EXPECT_EQ(twin_detection.provider_id, "acme");

    EXPECT_FALSE(operating.detect("/cloud/x/").matched) << "another path string is another key";
    EXPECT_FALSE(operating.detect("/cloud/x/").matched);
    // One request from the operating provider's match, one from the twin and two from the repeated
    // miss make four. Caching misses too would give three, and a folder set up later would go
    // unnoticed by this provider.
    EXPECT_EQ(requests_for("detect").size(), 4u) << "misses are asked again";
}

TEST_F(ExternalProviderTest, MatchedGivenAsTextIsNoMatch)
{
    // The text "true" is not turned into a boolean. The whole detection then stays at its
    // defaults, so the confidence of 50 sent beside it is dropped as well.
    scenario(R"({"detect":{"reply":{"detection":{"matched":"true","confidence":50}}}})");
    const StorageProviderDetection detection = provider().detect("/cloud");
    EXPECT_FALSE(detection.matched);
    EXPECT_TRUE(detection.provider_id.empty());
    EXPECT_EQ(detection.confidence, 0);
}

TEST_F(ExternalProviderTest, CapabilitiesAreAskedOnceEvenAfterAFailure)
{
    scenario(R"({"capabilities":{"reply":{"capabilities":{"supports_online_only_files":true}}}})");
    const auto answering = provider();
    StorageProviderCapabilities caps = answering.capabilities();
    EXPECT_TRUE(caps.supports_online_only_files);
    // The two kinds of member default differently: atomic rename is assumed when the reply is
    // silent, the other flags are off.
    EXPECT_TRUE(caps.supports_atomic_rename) << "missing member defaults to true";
    EXPECT_FALSE(caps.should_skip_reparse_points);
    EXPECT_FALSE(caps.should_relax_undo_mtime_validation);

    // Output that is not JSON makes the request itself fail, unlike a valid reply that lacks
    // members.
    scenario(R"({"capabilities":{"raw_stdout":"nonsense"}})");
    // A new provider is needed here, since the first one would answer from what it has already
    // stored.
    const auto failing = provider();
    caps = failing.capabilities();
    EXPECT_FALSE(caps.supports_online_only_files);
    EXPECT_TRUE(caps.supports_atomic_rename);
    // The program now answers properly, but the failing provider has used up its one question and
    // keeps the fallback values for its lifetime.
    scenario(R"({"capabilities":{"reply":{"capabilities":{"supports_online_only_files":true}}}})");
    EXPECT_FALSE(failing.capabilities().supports_online_only_files) << "the fallback is kept";
    // One request per provider: the third capabilities() call did not reach the program.
    EXPECT_EQ(requests_for("capabilities").size(), 2u);
}

TEST_F(ExternalProviderTest, ListingReadsEntriesAndDropsThoseOutsideTheFolder)
{
    // The first three entries are kept: the type is read without regard to case, and a missing
    // type means a file. The rest are dropped: a sibling folder, a path whose ".." leads out to
    // /remote/other/d.txt, "/remote/boxes" which shares only leading characters with
    // "/remote/box", the listed folder itself, a relative path, and a value that is no object.
    scenario(R"({"list_directory":{"reply":{"entries":[
        {"full_path":"/remote/box/a.txt","file_name":"a.txt","type":"File"},
        {"full_path":"/remote/box/Sub","file_name":"Sub","type":"dIrEcToRy"},
        {"full_path":"/remote/box/Sub/b.txt","file_name":"b.txt"},
        {"full_path":"/remote/other/c.txt","file_name":"c.txt","type":"File"},
        {"full_path":"/remote/box/../other/d.txt","file_name":"d.txt","type":"File"},
        {"full_path":"/remote/boxes/e.txt","file_name":"e.txt","type":"File"},
        {"full_path":"/remote/box","file_name":"box","type":"Directory"},
        {"full_path":"relative.txt","file_name":"relative.txt","type":"File"},
        "not an object"]}}})");
    // The folder is given with a trailing slash, which must not upset the test for what lies
    // inside it; the request carries it just as given.
    const auto entries =
        provider().list_directory("/remote/box/", FileScanOptions::Files | FileScanOptions::Directories);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], (FileEntry{"/remote/box/a.txt", "a.txt", FileType::File}));
    EXPECT_EQ(entries[1], (FileEntry{"/remote/box/Sub", "Sub", FileType::Directory}));
    EXPECT_EQ(entries[2], (FileEntry{"/remote/box/Sub/b.txt", "b.txt", FileType::File}));
    const auto sent = requests_for("list_directory");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("directory").toString(), "/remote/box/");
    // The scan options travel as a plain number, Files and Directories together being 3. Changing
    // the enum's values would therefore change what plugins receive.
    EXPECT_EQ(sent[0].value("options").toInt(), 3);
}

TEST_F(ExternalProviderTest, ListingLeavesOutProtectedProjects)
{
    // The project exists on disk while the reply below does not mention Cargo.toml, so the
    // protection must come from looking at the real folder and not from the listed names.
    const fs::path root = env().make_dir("listed");
    write_file(root / "proj" / "Cargo.toml", "[package]\n");
    write_file(root / "proj" / "src" / "a.txt", "a");
    write_file(root / "b.txt", "b");
    const std::string r = root.string();
    // The raw string is closed and reopened around the root path, because the temporary folder's
    // name is known only at run time.
    scenario(R"({"list_directory":{"reply":{"entries":[
        {"full_path":")" + r + R"(/proj","file_name":"proj","type":"Directory"},
        {"full_path":")" + r + R"(/proj/src","file_name":"src","type":"Directory"},
        {"full_path":")" + r + R"(/proj/src/a.txt","file_name":"a.txt","type":"File"},
        {"full_path":")" + r + R"(/b.txt","file_name":"b.txt","type":"File"}]}}})");
    // The project folder goes, and so do the entries beneath it that the plugin listed separately;
    // of four entries one is left.
    const auto entries = provider().list_directory(r, FileScanOptions::Files | FileScanOptions::Directories);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].file_name, "b.txt");

    EXPECT_TRUE(provider().list_directory(r + "/proj", FileScanOptions::Files).empty())
        << "a listed folder that is itself a project gives nothing";
}

TEST_F(ExternalProviderTest, ListingFailuresThrowWithTheFolder)
{
    // "entries" is an object where an array is expected. Reading it as an empty folder would hide
    // the fault, so the listing throws instead.
    scenario(R"({"list_directory":{"reply":{"entries":{}}}})");
    try {
        provider().list_directory("/remote/box", FileScanOptions::Files);
        // Without this a call that returns normally would let the test pass with no check made.
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Could not scan '/remote/box': Storage plugin response is missing an entries array.");
    }
    // When the plugin reports a failure itself, its own error text follows the folder's name in
    // the message.
    scenario(R"({"list_directory":{"reply":{"success":false,"error":"offline"}}})");
    try {
        provider().list_directory("/remote/box", FileScanOptions::Files);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Could not scan '/remote/box': offline");
    }
}

TEST_F(ExternalProviderTest, InspectionReadsTheStatusAndTheComparison)
{
    // Three rules cover well-typed and mistyped members, a null comparison, and any other path.
    // The mistyped values sit beside good ones to show that one bad member does not spoil the rest
    // of the status.
    scenario(R"({"inspect_path":[
        {"when":{"path":"/r/same"},"reply":{"status":{"exists":true,"retry_after_ms":1.5,"stable_identity":"id-1",
                 "revision_token":"rev-1","sync_locked":1},"content_revision_matches":true}},
        {"when":{"path":"/r/null"},"reply":{"status":{"exists":true,"retry_after_ms":"200"},"content_revision_matches":null}},
        {"reply":{"status":{"exists":true,"should_retry":true,"retry_after_ms":2000,"message":"later"}}}]})");
    const auto p = provider();
    const StorageUndoCheck same = p.inspect_for_undo("/r/same", "rev-1");
    EXPECT_TRUE(same.status.exists);
    EXPECT_EQ(same.status.retry_after_ms, 0) << "a fraction is no integer";
    EXPECT_FALSE(same.status.sync_locked) << "a number is no boolean";
    EXPECT_EQ(same.status.stable_identity, "id-1");
    // Stops the test if there is no value, since the next line dereferences the optional.
    ASSERT_TRUE(same.content_revision_matches.has_value());
    EXPECT_TRUE(*same.content_revision_matches);

    const StorageUndoCheck null_check = p.inspect_for_undo("/r/null", "rev-1");
    // Null means that the plugin could not compare, which must stay distinct from false, where the
    // revision is known to differ.
    EXPECT_FALSE(null_check.content_revision_matches.has_value());
    EXPECT_EQ(null_check.status.retry_after_ms, 0);

    // This path fits neither "when", so the last rule answers it.
    const StoragePathStatus status = p.inspect_path("/r/other");
    EXPECT_TRUE(status.should_retry);
    EXPECT_EQ(status.retry_after_ms, 2000);
    EXPECT_EQ(status.message, "later");

    const auto sent = requests_for("inspect_path");
    // The three calls above, in order: two undo checks carrying a token and one plain inspection.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].value("expected_revision_token").toString(), "rev-1");
    EXPECT_FALSE(sent[2].contains("expected_revision_token")) << "a plain inspection sends no token";
}

TEST_F(ExternalProviderTest, MissingProgramReadsAsMissingEntry)
{
    // With the plugin's program gone no process can be started. The inspection does not throw; it
    // gives a default status with no message to explain it.
    fs::remove(plugin_dir() / "fake_plugin");
    const StoragePathStatus status = provider().inspect_path("/r/a");
    EXPECT_FALSE(status.exists);
    EXPECT_TRUE(status.message.empty());
    EXPECT_TRUE(status.stable_identity.empty());
}

TEST_F(ExternalProviderTest, PreflightDefaultsAllowTheMove)
{
    // There is no "allowed" member, and silence counts as permission, even beside a reported
    // conflict. The destination's "exists" is the text "yes", which is no boolean and so reads as
    // false.
    scenario(R"({"preflight_move":{"reply":{"preflight":{"destination_conflict":true,"retry_after_ms":300,
              "source_status":{"exists":true},"destination_status":{"exists":"yes"}}}}})");
    const StorageMovePreflight preflight = provider().preflight_move("/r/a", "/r/b");
    EXPECT_TRUE(preflight.allowed);
    EXPECT_TRUE(preflight.destination_conflict);
    EXPECT_EQ(preflight.retry_after_ms, 300);
    EXPECT_TRUE(preflight.source_status.exists);
    EXPECT_FALSE(preflight.destination_status.exists);
}

TEST_F(ExternalProviderTest, FailedExistenceQueryNeverRecordsAFolderAsCreated)
{
    // A query that fails is answered with "exists". The opposite answer would make folders that
    // were already there look as if the move had created them, and the undo is told which folders
    // were created.
    scenario(R"({"path_exists":{"raw_stdout":"crash"}})");
    const auto p = provider();
    EXPECT_TRUE(p.path_exists("/r/a"));
    EXPECT_TRUE(StorageUndoCleanup::missing_directories_for_target(p, "/r/new/deeper").empty());

    // Here the query succeeds for each path, but the fallback reply has no "exists" member, which
    // reads as missing. So /r is found, and the two folders below it are returned with the outer
    // one first.
    scenario(R"({"path_exists":[{"when":{"path":"/r"},"reply":{"exists":true}},{"reply":{}}]})");
    EXPECT_EQ(StorageUndoCleanup::missing_directories_for_target(p, "/r/new/deeper"),
              (std::vector<std::string>{"/r/new", "/r/new/deeper"}));
}

TEST_F(ExternalProviderTest, EnsureDirectoryNeedsAnExplicitSuccess)
{
    const auto p = provider();
    std::string error;
    scenario(R"({"ensure_directory":{"reply":{"success":true}}})");
    EXPECT_TRUE(p.ensure_directory("/r/new", &error));

    // An empty reply confirms nothing, so the provider asks whether the folder exists; the answer
    // is no, and the call fails with its own message.
    scenario(R"({"ensure_directory":{"reply":{}},"path_exists":{"reply":{"exists":false}}})");
    EXPECT_FALSE(p.ensure_directory("/r/new", &error));
    EXPECT_EQ(error, "Storage plugin process did not confirm that the folder exists.");

    // The existence query fails as well. Although path_exists() answers true on such a failure, it
    // must not count as a confirmation here, and the plugin's own error text is what the caller
    // gets.
    scenario(R"({"ensure_directory":{"reply":{"success":false,"error":"denied"}},"path_exists":{"raw_stdout":""}})");
    EXPECT_FALSE(p.ensure_directory("/r/new", &error));
    EXPECT_EQ(error, "denied");
    // A caller that does not want the error text may pass null.
    EXPECT_FALSE(p.ensure_directory("/r/new", nullptr));

    // The creation is as unconfirmed as before, but this time the follow-up query says the folder
    // is there, and that is enough.
    scenario(R"({"ensure_directory":{"reply":{}},"path_exists":{"reply":{"exists":true}}})");
    EXPECT_TRUE(p.ensure_directory("/r/existing", &error)) << "the plugin confirms the folder is there";
}

TEST_F(ExternalProviderTest, MoveCapturesTheContentRevision)
{
    // A fragment without outer braces, completed in the loop with a differing inspect_path rule.
    // The size is sent as text and the time as a number, and both must be read.
    const char* move = R"("move_entry":{"reply":{"mutation_success":true,"metadata":{"size_bytes":"123",
        "mtime":1700000000,"stable_identity":"id-9","revision_token":"plugin-rev","can_capture_content_revision":true}}})";
    // Pairs the reply to the revision query that follows the move with the token that must end up
    // in the result.
    struct Case {
        const char* capture;
        const char* token;
    } cases[] = {
        {R"({"reply":{"content_revision_token":"sha-abc"}})", "sha-abc"},
        {R"({"reply":{"content_revision_token":""}})", "plugin-rev"},
        {R"({"reply":{"success":false,"error":"gone"}})", "plugin-rev"},
    };
    for (const auto& c : cases) {
        scenario(std::string("{") + move + R"(,"inspect_path":)" + c.capture + "}");
        // After a confirmed move the provider asks for the content revision. A token in the answer
        // replaces "plugin-rev"; an empty one or a failed query leaves it in place and does not
        // turn the move into a failure.
        const StorageMutationResult result = provider().move_entry("/r/a", "/r/x/a");
        EXPECT_TRUE(result.success);
        EXPECT_EQ(result.metadata.size_bytes, 123u);
        EXPECT_EQ(result.metadata.mtime, 1700000000);
        EXPECT_EQ(result.metadata.revision_token, c.token);
    }
    const auto captures = requests_for("inspect_path");
    // One query for each of the three moves, counted across the scenarios.
    ASSERT_EQ(captures.size(), 3u);
    // The query names the destination, because that is where the entry lies after the move, and it
    // repeats the identity and token that the move reported.
    EXPECT_EQ(captures[0].value("path").toString(), "/r/x/a");
    EXPECT_EQ(captures[0].value("expected_stable_identity").toString(), "id-9");
    EXPECT_EQ(captures[0].value("expected_revision_token").toString(), "plugin-rev");
}

TEST_F(ExternalProviderTest, MoveNeedsAnExplicitMutationSuccess)
{
    const auto p = provider();
    // "success" says that the request was handled, "mutation_success" that something was moved.
    // The second one decides, and the skipped flag and message are taken over from the reply.
    scenario(R"({"move_entry":{"reply":{"success":true,"mutation_success":false,"skipped":true,"message":"Locked."}}})");
    StorageMutationResult result = p.move_entry("/r/a", "/r/b");
    EXPECT_FALSE(result.success);
    EXPECT_TRUE(result.skipped);
    EXPECT_EQ(result.message, "Locked.");

    // With an empty reply the outcome is unknown, so the provider looks up both paths and puts
    // what it finds into the message, for the user to see where the file is.
    scenario(R"({"move_entry":{"reply":{}},"path_exists":[{"when":{"path":"/r/a"},"reply":{"exists":true}},
                 {"reply":{"exists":false}}]})");
    result = p.move_entry("/r/a", "/r/b");
    EXPECT_FALSE(result.success);
    EXPECT_FALSE(result.skipped);
    EXPECT_EQ(result.message, "Storage plugin process did not confirm the move. Afterwards the source path exists "
                              "and the destination path is missing.");
}

TEST_F(ExternalProviderTest, FailedMoveReportsTheRealStateOfBothPaths)
{
    // Code and text are joined as "E_IO: write failed". The paths look as though the move had gone
    // through, with the source gone and the destination there, but the result stays a failure and
    // merely reports this.
    scenario(R"({"move_entry":{"reply":{"success":false,"error_code":"E_IO","error":"write failed"}},
                 "path_exists":[{"when":{"path":"/r/b"},"reply":{"exists":true}},{"reply":{"exists":false}}]})");
    StorageMutationResult result = provider().move_entry("/r/a", "/r/b");
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.message,
              "E_IO: write failed Afterwards the source path is missing and the destination path exists.");

    // The existence queries fail too. The message must then say "cannot be checked" and not
    // "exists", which is what path_exists() itself would answer.
    scenario(R"({"undo_move":{"raw_stdout":"?"},"path_exists":{"raw_stdout":"?"}})");
    result = provider().undo_move("/r/a", "/r/b");
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.message, "Storage plugin process returned invalid JSON. Afterwards the source path cannot be "
                              "checked and the destination path cannot be checked.");
}

TEST_F(ExternalProviderTest, UndoSendsTheCreatedDirectories)
{
    scenario(R"({"undo_move":{"reply":{"mutation_success":true}}})");
    const auto p = provider();
    // The call without a folder list still sends the member as an empty array, so a plugin can
    // rely on finding it.
    EXPECT_TRUE(p.undo_move("/r/a", "/r/x/y/a").success);
    EXPECT_TRUE(p.undo_move("/r/a", "/r/x/y/a", {"/r/x", "/r/x/y"}).success);
    const auto sent = requests_for("undo_move");
    ASSERT_EQ(sent.size(), 2u);
    ASSERT_TRUE(sent[0].value("created_directories").isArray());
    EXPECT_TRUE(sent[0].value("created_directories").toArray().isEmpty());
    // The folders arrive in the order given, outer before inner; source and destination keep the
    // roles they had in the original move.
    EXPECT_EQ(sent[1].value("created_directories").toArray(), (QJsonArray{"/r/x", "/r/x/y"}));
    EXPECT_EQ(sent[1].value("source").toString(), "/r/a");
    EXPECT_EQ(sent[1].value("destination").toString(), "/r/x/y/a");

    // An undo needs its confirmation just as a move does, with "the undo" in the wording.
    scenario(R"({"undo_move":{"reply":{}},"path_exists":{"reply":{"exists":true}}})");
    EXPECT_EQ(p.undo_move("/r/a", "/r/b").message, "Storage plugin process did not confirm the undo. Afterwards the "
                                                   "source path exists and the destination path exists.");
}

} // namespace
