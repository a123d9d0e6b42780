/*
 * Checks how a path is recognised as belonging to a cloud folder and what follows from that. The
 * first tests score paths by folder name and by environment variable; the next ones build the
 * runtime and detection bundles and compare the confidence, messages and flags they report for the
 * same path. The registry test adds the bundles one after the other and watches the resolved
 * provider change, and the remaining tests cover the compatibility provider's capabilities,
 * listing and moves on real files.
 */
#include "StorageTestSupport.hpp"
#include "storage/CloudCompatibilityProvider.hpp"
#include "storage/CloudPathDetectorProvider.hpp"
#include "storage/CloudPathMatch.hpp"
#include "storage/LocalFsProvider.hpp"
#include "storage/StorageProviderBundles.hpp"
#include "storage/StorageProviderRegistry.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using namespace storage_test;

struct PathRow {
    const char* path;
    bool matched;
};

class CloudPathMatchTest : public StorageTest, public ::testing::WithParamInterface<PathRow> {};

TEST_P(CloudPathMatchTest, FolderNameMatchesWholeElements)
{
    // The variable list is empty, so a folder name is the one thing that can match here. The name
    // is given in lower case and still has to match "DROPBOX" in the path.
    const CloudPathMatch match = detect_cloud_path_match(GetParam().path, {"dropbox"}, {});
    EXPECT_EQ(match.matched, GetParam().matched);
    EXPECT_EQ(match.score, GetParam().matched ? 70 : 0);
}

// A name counts when it fills a path element or is set off by a space, hyphen, underscore or
// bracket. "MyDropbox" and "Dropboxes" fail because a letter touches the name, and "Dropbox.old"
// fails because a dot is no such boundary. In "/Users/dropboxes/dropbox" the first near miss must
// not end the search, since the last element matches.
INSTANTIATE_TEST_SUITE_P(Table, CloudPathMatchTest,
                         ::testing::Values(PathRow{"/Users/me/Dropbox", true}, PathRow{"/Users/me/Dropbox/Photos/a.jpg", true},
                                           PathRow{"/Users/me/Dropbox (Personal)/x", true},
                                           PathRow{"/Users/me/Dropbox-Team", true}, PathRow{"/Users/me/old_dropbox", true},
                                           PathRow{"/Users/me/[dropbox]", true}, PathRow{"/Users/me/DROPBOX/", true},
                                           PathRow{"/Users/dropboxes/dropbox", true}, PathRow{"/Users/me/MyDropbox", false},
                                           PathRow{"/Users/me/Dropbox.old", false}, PathRow{"/Users/me/Dropboxes", false},
                                           PathRow{"", false}));

TEST_F(StorageTest, RootVariableMatchesWithTheHigherScore)
{
    // The value ends in a slash and has capitals, while the first path checked has neither, so the
    // comparison must ignore both differences.
    env().set("TESSARY_TEST_SYNC_ROOT", "/Volumes/Data/Sync/");
    env().set("TESSARY_TEST_EMPTY_ROOT", "");
    const std::vector<std::string> variables{"TESSARY_TEST_UNSET_ROOT", "TESSARY_TEST_EMPTY_ROOT", "TESSARY_TEST_SYNC_ROOT"};
    EXPECT_EQ(detect_cloud_path_match("/volumes/data/sync", {}, variables).score, 100);
    EXPECT_EQ(detect_cloud_path_match("/Volumes/Data/Sync/docs", {"dropbox"}, variables).score, 100);
    // The name rule would give 70 and the variable rule gives 100. The result is the higher score,
    // not the sum.
    EXPECT_EQ(detect_cloud_path_match("/Volumes/Data/Sync/dropbox", {"dropbox"}, variables).score, 100);
    // "Syncthing" begins with the text of the root "Sync", so a plain prefix test would match it.
    // The root has to end at an element boundary.
    EXPECT_FALSE(detect_cloud_path_match("/Volumes/Data/Syncthing", {}, variables).matched);
    // An empty root would be a prefix of every path if it weren't skipped; even "/" must stay
    // unmatched.
    EXPECT_FALSE(detect_cloud_path_match("/", {}, {"TESSARY_TEST_EMPTY_ROOT"}).matched);
}

TEST_F(StorageTest, CompatibilityProviderAndDetectorReportTheirConfidences)
{
    const auto runtime = make_cloud_runtime_bundle();
    const auto detectors = make_cloud_detection_bundle();
    // The sizes are asserted because the indexing below would run past the end of a shorter
    // bundle.
    ASSERT_EQ(runtime.size(), 2u);
    ASSERT_EQ(detectors.size(), 2u);
    EXPECT_EQ(runtime[0]->id(), "dropbox");
    EXPECT_EQ(runtime[1]->id(), "pcloud");
    EXPECT_EQ(detectors[0]->id(), "dropbox_detector");
    EXPECT_EQ(detectors[1]->id(), "pcloud_detector");

    const StorageProviderDetection operating = runtime[0]->detect("/Users/me/Dropbox/x");
    EXPECT_TRUE(operating.matched);
    EXPECT_EQ(operating.provider_id, "dropbox");
    EXPECT_FALSE(operating.detection_only);
    EXPECT_EQ(operating.confidence, 90);
    EXPECT_EQ(operating.detection_source, "path_heuristic");
    EXPECT_EQ(operating.message, "Detected a Dropbox folder. Compatibility support is active.");

    // The detector goes by its own id, "dropbox_detector", but reports the provider id "dropbox",
    // the same as the runtime provider. The flag, confidence and message are what tell the two
    // answers apart.
    const StorageProviderDetection twin = detectors[0]->detect("/Users/me/Dropbox/x");
    EXPECT_EQ(twin.provider_id, "dropbox");
    EXPECT_TRUE(twin.detection_only);
    EXPECT_EQ(twin.confidence, 70);
    EXPECT_EQ(twin.message, "Detected a Dropbox folder. Dedicated compatibility support is not installed, so the app "
                            "will continue in local filesystem mode.");

    const StorageProviderDetection none = runtime[1]->detect("/Users/me/Dropbox/x");
    EXPECT_FALSE(none.matched);
    EXPECT_TRUE(none.provider_id.empty());
    EXPECT_EQ(detectors[1]->detect("/home/pCloud").confidence, 70);
}

TEST_F(StorageTest, RegistryPrefersTheCompatibilityProvider)
{
    StorageProviderRegistry registry;
    registry.register_builtin(std::make_shared<LocalFsProvider>());
    for (auto& p : make_cloud_detection_bundle()) registry.register_builtin(p);
    const std::string path = "/Users/me/Dropbox/x";

    // With just the detectors and the local provider registered, the folder is recognised, yet a
    // detection-only match must not take over the file operations, so resolve_for still returns
    // "local_fs".
    StorageProviderDetection detection = registry.detect(path);
    EXPECT_TRUE(detection.detection_only);
    EXPECT_EQ(detection.confidence, 70);
    EXPECT_EQ(registry.resolve_for(path)->id(), "local_fs");

    // The runtime providers join the same registry after the detectors. For the unchanged path the
    // confidence rises from 70 to 90, and resolve_for now hands out the matching provider.
    for (auto& p : make_cloud_runtime_bundle()) registry.register_builtin(p);
    detection = registry.detect(path);
    EXPECT_EQ(detection.provider_id, "dropbox");
    EXPECT_FALSE(detection.detection_only);
    EXPECT_EQ(detection.confidence, 90);
    EXPECT_EQ(detection.message, "Detected a Dropbox folder. Compatibility support is active.");
    EXPECT_EQ(registry.resolve_for(path)->id(), "dropbox");
    EXPECT_EQ(registry.resolve_for("/home/me/Documents")->id(), "local_fs");
}

TEST_F(StorageTest, CompatibilityCapabilitiesAreForced)
{
    // The one capability switched on here is the one that must come back false, which shows that
    // the constructor argument doesn't override the forced values.
    StorageProviderCapabilities atomic_only;
    atomic_only.supports_atomic_rename = true;
    const CloudCompatibilityProvider provider("box", "Box", {"box"}, {}, FileScannerBehavior{}, atomic_only);
    const StorageProviderCapabilities caps = provider.capabilities();
    EXPECT_TRUE(caps.supports_online_only_files);
    EXPECT_FALSE(caps.supports_atomic_rename);
    EXPECT_TRUE(caps.should_skip_reparse_points);
    EXPECT_TRUE(caps.should_relax_undo_mtime_validation);
}

TEST_F(StorageTest, CompatibilityListingUsesItsOwnBehaviour)
{
    const fs::path root = env().make_dir("Dropbox");
    write_file(root / "a.txt", "a");
    write_file(root / ".dropbox", "x");
    write_file(root / ".dropbox.cache" / "c", "x");
    write_file(root / "~$draft.docx", "x");
    fs::create_symlink(root / "a.txt", root / "link.txt");
    // Hidden entries and directories are requested, so ".dropbox" and ".dropbox.cache" have to be
    // dropped by the provider's own rules and not by a narrow request.
    const auto options = FileScanOptions::Files | FileScanOptions::Directories | FileScanOptions::Hidden;

    // Directory order is unspecified, so the names are sorted before they are compared with a
    // fixed list.
    const auto names = [](const std::vector<FileEntry>& entries) {
        std::vector<std::string> result;
        for (const auto& e : entries) result.push_back(e.file_name);
        std::sort(result.begin(), result.end());
        return result;
    };
    EXPECT_EQ(names(make_cloud_runtime_bundle()[0]->list_directory(root.string(), options)),
              (std::vector<std::string>{"a.txt"}));
    // The detector's listing keeps the symlink that the compatibility provider leaves out, so the
    // same folder gives different results depending on who lists it.
    const auto detector_names = names(make_cloud_detection_bundle()[0]->list_directory(root.string(), options));
    EXPECT_NE(std::find(detector_names.begin(), detector_names.end(), "link.txt"), detector_names.end());
    // An office lock file is another program's, whoever lists the folder.
    EXPECT_EQ(std::find(detector_names.begin(), detector_names.end(), "~$draft.docx"), detector_names.end());
}

TEST_F(StorageTest, CompatibilityMoveRefusesAnOccupiedDestination)
{
    const fs::path root = env().make_dir("Dropbox");
    write_file(root / "a.txt", "a");
    write_file(root / "Docs" / "a.txt", "other");
    // auto copies the element, so provider doesn't refer into the temporary bundle, which is gone
    // after this line.
    const auto provider = make_cloud_runtime_bundle()[0];
    const StorageMutationResult refused = provider->move_entry((root / "a.txt").string(), (root / "Docs/a.txt").string());
    EXPECT_FALSE(refused.success);
    EXPECT_TRUE(refused.skipped);
    EXPECT_EQ(refused.message, "Destination path already exists.");
    // The same source is moved again, so the refused attempt must have left it in place. "New"
    // doesn't exist yet and has to be created by the move.
    const StorageMutationResult moved = provider->move_entry((root / "a.txt").string(), (root / "New/a.txt").string());
    EXPECT_TRUE(moved.success) << moved.message;
    EXPECT_EQ(read_file(root / "New/a.txt"), "a");
}

} // namespace
