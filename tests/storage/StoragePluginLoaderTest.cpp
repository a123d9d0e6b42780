/*
 * Checks how the loader turns plugin manifests into storage providers, and when it may start an
 * external program. Built-in rows and manifests from a folder merge into one plugin list, and from
 * a list of installed manifests the loader creates the operating providers. Detection providers
 * come from a separate call. The last test runs the same external manifest through a loader
 * without a gate and one whose gate admits everything, and uses the program's request log to tell
 * whether it was started.
 */
#include "PluginTestSupport.hpp"
#include "storage/StoragePluginLoader.hpp"
#include "storage/StorageProviderBundles.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace storage_test;

// Keeps the order of the providers, so the comparisons below check order as well as content.
std::vector<std::string> ids_of(const StoragePluginLoader::Providers& providers)
{
    std::vector<std::string> ids;
    for (const auto& provider : providers) ids.push_back(provider->id());
    return ids;
}

StoragePluginManifest manifest_of(const std::string& json)
{
    std::string error;
    auto manifest = load_storage_plugin_manifest_from_json(json, &error);
    EXPECT_TRUE(manifest) << error;
    // A manifest that fails to parse is reported above, and the test goes on with an empty one.
    return manifest.value_or(StoragePluginManifest{});
}

class LoaderTest : public PluginTest {};

TEST_F(LoaderTest, BuiltinRowsAloneGiveTheThreeDetectors)
{
    const StoragePluginLoader loader(env().root() / "no-manifests");
    // The outer parentheses around the expected vector keep the preprocessor from splitting the
    // macro argument at the commas between the braces.
    EXPECT_EQ(ids_of(loader.create_detection_providers()),
              (std::vector<std::string>{"dropbox_detector", "pcloud_detector", "onedrive_detector"}));
    EXPECT_EQ(loader.available_plugins().size(), builtin_storage_plugin_manifests().size());
    // An empty path is accepted as a manifest folder and leaves the built-in rows.
    EXPECT_EQ(StoragePluginLoader(fs::path()).available_plugins().front().id, "onedrive_storage_support");
    for (const auto& row : builtin_storage_plugin_manifests()) EXPECT_TRUE(loader.supports_plugin(row));
    EXPECT_EQ(ids_of(loader.create_providers_for_installed_plugins(builtin_storage_plugin_manifests())),
              (std::vector<std::string>{"onedrive", "dropbox_native", "dropbox", "pcloud"}));
}

TEST_F(LoaderTest, UnknownBuiltinEntryPointHasNoHandler)
{
    const StoragePluginLoader loader(fs::path{});
    // The manifest is valid and of the built-in kind; only its entry point is unknown. Creating
    // providers from it gives an empty list and no error.
    const auto manifest =
        manifest_of(R"({"id":"z","name":"Z","version":"1","entry_point_kind":"builtin_bundle","entry_point":"other"})");
    std::string error;
    EXPECT_FALSE(loader.supports_plugin(manifest, &error));
    EXPECT_EQ(error, "No registered handler for this plugin entry point.");
    EXPECT_TRUE(loader.create_providers_for_installed_plugins({manifest}).empty());
}

TEST_F(LoaderTest, FolderManifestReplacesTheBuiltinRowInPlace)
{
    const fs::path dir = env().make_dir("manifests");
    write_file(dir / "compat.json", R"({"id":"cloud_storage_compat","name":"Mine","version":"9","provider_ids":["dropbox"]})");
    write_file(dir / "new.json", R"({"id":"zz","name":"Z","version":"1","entry_point_kind":"builtin_bundle",)"
                                 R"("entry_point":"cloud_storage_compat_bundle","provider_ids":["dropbox"]})");
    const StoragePluginLoader loader(dir);
    const auto plugins = loader.available_plugins();
    // Two built-in rows plus "zz" make three: the file with the known id takes over row 1 instead
    // of adding a fourth.
    ASSERT_EQ(plugins.size(), 3u);
    EXPECT_EQ(plugins[1].id, "cloud_storage_compat");
    EXPECT_EQ(plugins[1].name, "Mine");
    EXPECT_EQ(plugins[2].id, "zz");
    // Both rows offer dropbox, and the earlier one answers.
    EXPECT_EQ(loader.find_plugin_for_provider("dropbox")->id, "cloud_storage_compat");
    EXPECT_EQ(loader.find_plugin("zz")->version, "1");
}

TEST_F(LoaderTest, TwoPluginsGivingDropboxTheFirstOneWins)
{
    const StoragePluginLoader loader(fs::path{});
    const auto compat = *find_storage_plugin_manifest("cloud_storage_compat");
    // The second manifest differs only in its id, so it offers dropbox and pcloud again; each
    // still comes out once.
    auto second = compat;
    second.id = "second";
    const auto providers = loader.create_providers_for_installed_plugins({compat, second});
    EXPECT_EQ(ids_of(providers), (std::vector<std::string>{"dropbox", "pcloud"}));
}

TEST_F(LoaderTest, SyncedFolderBundleAddsNativeDropboxOnlyWhenNamed)
{
    StoragePluginManifest manifest;
    manifest.provider_ids = {"onedrive"};
    EXPECT_EQ(ids_of(make_synced_folder_bundle(manifest)), std::vector<std::string>{"onedrive"});
    manifest.provider_ids = {"onedrive", "dropbox_native"};
    EXPECT_EQ(ids_of(make_synced_folder_bundle(manifest)), (std::vector<std::string>{"onedrive", "dropbox_native"}));
}

// An external program runs only when the gate admits its manifest; without
// it the answer comes from the manifest alone and nothing starts.
TEST_F(LoaderTest, ExternalProgramRunsOnlyThroughTheGate)
{
    // The manifest promises two providers but the probe reply names only acme, which makes the
    // check of acme2 below fail.
    scenario(R"({"probe":{"reply":{"provider_ids":["acme"]}}})");
    write_manifest("fake_plugin", R"(["acme","acme2"])");
    const auto external = manifest();
    const fs::path dir = plugin_dir();

    const StoragePluginLoader closed(dir);
    std::string error;
    EXPECT_FALSE(closed.supports_plugin(external, &error));
    EXPECT_EQ(error, "Install this storage plugin from its signed package.");
    // Without a gate the plugin is still supported once it has a download address and a digest of
    // 64 hex digits, because it can then be installed as a package.
    auto packaged = external;
    packaged.package_download_url = "https://example.invalid/p.tsryplugin";
    packaged.package_sha256 = std::string(64, 'a');
    EXPECT_TRUE(closed.supports_plugin(packaged, nullptr));
    EXPECT_TRUE(closed.create_providers_for_installed_plugins({external}).empty());
    EXPECT_EQ(ids_of(closed.create_detection_providers()),
              (std::vector<std::string>{"dropbox_detector", "pcloud_detector", "onedrive_detector"}));
    EXPECT_TRUE(requests().empty());

    const StoragePluginLoader open(dir, [](const StoragePluginManifest&) { return true; });
    // Creating the providers takes their ids from the manifest: acme2 appears although the program
    // does not know it.
    EXPECT_EQ(ids_of(open.create_providers_for_installed_plugins({external})),
              (std::vector<std::string>{"acme", "acme2"}));
    // Listed manifests of the folder never detect, even with the gate open.
    EXPECT_EQ(ids_of(open.create_detection_providers()).size(), 3u);
    EXPECT_FALSE(open.supports_plugin(external, &error));
    EXPECT_EQ(error, "Storage plugin process does not expose provider 'acme2'.");
    // One request in total, the probe made by supports_plugin; creating and listing providers sent
    // none.
    EXPECT_EQ(requests().size(), 1u);
}

} // namespace
