/*
 * Drives the plugin manager through installing, updating, listing and removing storage plugins,
 * and checks what it records and what it lets run. The fixture builds signed packages with its own
 * key and hands the matching public key to each manager, while a download function or a loopback
 * server stands in for the network. Managers share nothing but the config directory, so making a
 * second one shows what survives a restart. The test plugin logs its requests outside its package,
 * and the presence of that log tells whether the program was started. Many tests therefore delete
 * the log after an install, which already probes the program.
 */
#include "PluginPackageBuilder.hpp"
#include "PluginTestSupport.hpp"
#include "ScriptedHttpServer.hpp"
#include "storage/StoragePluginLoader.hpp"
#include "storage/StoragePluginManager.hpp"
#include "storage/StorageProviderRegistry.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace storage_test;
using tessary::test::PluginPackageBuilder;
using tessary::test::TestSigningKey;

// Keeps the order of the list, since several tests depend on which plugin comes first.
std::vector<std::string> ids_of(const std::vector<StoragePluginManifest>& manifests)
{
    std::vector<std::string> ids;
    for (const auto& manifest : manifests) ids.push_back(manifest.id);
    return ids;
}

// The same for created providers, which are held by pointer and asked for their id.
std::vector<std::string> ids_of(const StoragePluginLoader::Providers& providers)
{
    std::vector<std::string> ids;
    for (const auto& provider : providers) ids.push_back(provider->id());
    return ids;
}

class ManagerTest : public PluginTest {
protected:
    std::string config() const { return env().config_dir().string(); }
    // Holds "manifests", "catalog" and "packages", the three folders the tests look into; the
    // state file lies one level above them.
    fs::path storage_dir() const { return env().config_dir() / "plugins" / "storage"; }
    fs::path state_path() const { return env().config_dir() / "plugins" / "storage_plugins.json"; }
    // Where the test plugin writes its requests: outside every package.
    fs::path log_path() const { return env().root() / "plugin-requests.jsonl"; }
    // True from the first logged request until a test deletes the log, so it says nothing about
    // when the program ran.
    bool plugin_ran() const { return fs::exists(log_path()); }

    std::unique_ptr<StoragePluginManager> manager(PluginPackageFetcher::DownloadFunction download = {})
    {
        // Each call gives a new manager on the same directory, which reads the stored state again.
        // The fixture's key is the only one passed, so packages signed with key_ can be verified
        // against it.
        return std::make_unique<StoragePluginManager>(config(), std::move(download),
                                                      std::vector<StoragePluginPackagePublicKey>{key_.public_key()});
    }

    std::string scenario_json() const
    {
        // The path goes into the JSON unescaped, so it must hold no quote or backslash. The
        // default reply is an empty object, enough for tests that only ask whether the program was
        // called.
        return R"({"log_file":")" + log_path().string() + R"(","default":{"reply":{}}})";
    }

    // The test plugin as a signed external package.
    PluginPackageBuilder external_builder(const std::string& version = "1.0.0",
                                          const std::string& entry_point = "bin/provider", unsigned mode = 0755) const
    {
        // The manifest lists "bin" and "share/data.json" as package paths, so an install has both
        // a whole folder and a single file to copy. Version, entry point and program mode can be
        // varied to build the refused and unusual packages.
        PluginPackageBuilder builder;
        builder.add("manifest.json", R"({"id":"acme_plugin","name":"Acme","version":")" + version
                                         + R"(","entry_point_kind":"external_process","entry_point":")" + entry_point
                                         + R"(","package_paths":["bin","share/data.json"],"provider_ids":["acme"]})");
        builder.add_with_mode("bin/provider", read_file(TESSARY_FAKE_STORAGE_PLUGIN), mode);
        builder.add("share/data.json", "{}");
        builder.add("scenario.json", scenario_json());
        return builder;
    }

    // Signs whatever the builder holds, including content the manager must refuse, so that a
    // refusal is not due to a missing signature.
    fs::path archive(const PluginPackageBuilder& builder, const std::string& name)
    {
        const fs::path path = env().make_dir("archives") / name;
        builder.write_archive(path, key_);
        return path;
    }

    fs::path external_archive(const std::string& version = "1.0.0", const std::string& entry_point = "bin/provider",
                              unsigned mode = 0755)
    {
        // The name depends on the version alone: two calls with one version give the same path.
        return archive(external_builder(version, entry_point, mode), "acme-" + version + ".tsryplugin");
    }

    fs::path signed_bundle(const std::string& version)
    {
        // This package carries no program, just a manifest pointing at a bundle built into the
        // application. Its signature is what allows that bundle to be installed.
        PluginPackageBuilder builder;
        builder.add("manifest.json", R"({"id":"onedrive_storage_support","name":"Skelmar","version":")" + version
                                         + R"(","entry_point_kind":"builtin_bundle","entry_point":"onedrive_storage_bundle",)"
                                           R"("provider_ids":["onedrive"]})");
        return archive(builder, "onedrive-" + version + ".tsryplugin");
    }

    QJsonObject state() const
    {
        // Read from disk on every call. A file that does not parse gives an empty object, so the
        // checks on its fields fail instead of crashing.
        return QJsonDocument::fromJson(QByteArray::fromStdString(read_file(state_path()))).object();
    }

    // One key per test object, shared by the builders that sign and the managers that verify.
    TestSigningKey key_{"storage-test-key"};
};

// ---- State file ------------------------------------------------------------

TEST_F(ManagerTest, StateFileRows)
{
    // The first row uses the plain string form of an entry, the others the object form. The two
    // onedrive rows load without an error yet install nothing: that bundle needs its signed
    // package, and writing "signed_builtin":true into the state file does not replace the package
    // itself.
    struct Row {
        const char* state;
        bool reloads;
        const char* error;
        std::vector<std::string> installed;
    } rows[] = {
        {R"({"installed_plugins":["cloud_storage_compat"]})", true, "", {"cloud_storage_compat"}},
        {R"({"installed_plugins":[{"id":"onedrive_storage_support","version":"1.0.0"}]})", true, "", {}},
        {R"({"installed_plugins":[{"id":"onedrive_storage_support","version":"1.0.0","signed_builtin":true}]})", true,
         "", {}},
        {"not JSON", false, "Invalid plugin state file.", {}},
    };
    for (const auto& row : rows) {
        // Removes manifests and packages left by the row before, which could otherwise change what
        // this row restores.
        fs::remove_all(env().config_dir() / "plugins");
        write_file(state_path(), row.state);
        auto plugins = manager();
        std::string error;
        // The state file is already there when the manager is made; the explicit reload is what
        // returns the result and the error text.
        EXPECT_EQ(plugins->reload(&error), row.reloads) << row.state;
        EXPECT_EQ(error, row.error);
        EXPECT_EQ(plugins->installed_plugin_ids(), row.installed) << row.state;
    }
    // The compatibility bundle came back with the built-in version and its
    // manifest file.
    write_file(state_path(), R"({"installed_plugins":["cloud_storage_compat"]})");
    auto plugins = manager();
    EXPECT_TRUE(fs::exists(storage_dir() / "manifests" / "cloud_storage_compat.json"));
    // Saving turns the plain string entry into an object with a version, which the next line reads
    // back from disk.
    ASSERT_TRUE(plugins->save());
    EXPECT_EQ(state()["installed_plugins"].toArray()[0].toObject()["version"].toString(), "1.0.0");
}

TEST_F(ManagerTest, SaveWritesVersionTwoEntriesByIdSignedOnlyWhenSigned)
{
    auto plugins = manager();
    std::string error;
    // Installed in the reverse of the order expected in the file, so the entries can only come out
    // right if they are sorted by id.
    ASSERT_TRUE(plugins->install_from_archive(signed_bundle("1.0.0"), nullptr, &error)) << error;
    ASSERT_TRUE(plugins->install("cloud_storage_compat", &error)) << error;
    const QJsonObject saved = state();
    EXPECT_EQ(saved["version"].toInt(), 2);
    const QJsonArray entries = saved["installed_plugins"].toArray();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].toObject()["id"].toString(), "cloud_storage_compat");
    // For an unsigned plugin the field is left out altogether, not written as false.
    EXPECT_FALSE(entries[0].toObject().contains("signed_builtin"));
    EXPECT_EQ(entries[1].toObject()["id"].toString(), "onedrive_storage_support");
    EXPECT_TRUE(entries[1].toObject()["signed_builtin"].toBool());
    // A UTC time with exactly three digits of milliseconds and a final Z, such as
    // 2000-01-02T03:04:05.006Z.
    const QRegularExpression utc(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$)"));
    for (const auto& entry : entries) {
        EXPECT_TRUE(utc.match(entry.toObject()["installed_at_utc"].toString()).hasMatch());
    }
}

TEST_F(ManagerTest, FreshProfileListsEveryBuiltInPlugin)
{
    auto plugins = manager();
    // The free bundle too, before anything installed it.
    EXPECT_EQ(ids_of(plugins->available_plugins()),
              (std::vector<std::string>{"onedrive_storage_support", "cloud_storage_compat"}));
    // Both bundles are listed, but one of them can be installed only from a package file. The
    // refused install below gives the same answer as an error text.
    EXPECT_FALSE(plugins->installs_without_a_file("onedrive_storage_support"));
    EXPECT_TRUE(plugins->installs_without_a_file("cloud_storage_compat"));
    EXPECT_TRUE(plugins->find_plugin("cloud_storage_compat"));
    std::string error;
    EXPECT_FALSE(plugins->install("onedrive_storage_support", &error));
    EXPECT_EQ(error, "Install this storage plugin from its signed package.");
    EXPECT_FALSE(plugins->install("nothing", &error));
    EXPECT_EQ(error, "Unknown plugin id.");
    // The plugin is known but not installed here, so update reports that. After the install the
    // same call fails for another reason: no newer version is on offer.
    EXPECT_FALSE(plugins->update("cloud_storage_compat", &error));
    EXPECT_EQ(error, "Plugin is not installed.");
    ASSERT_TRUE(plugins->install("cloud_storage_compat", &error)) << error;
    EXPECT_FALSE(plugins->can_update("cloud_storage_compat"));
    EXPECT_FALSE(plugins->update("cloud_storage_compat", &error));
    EXPECT_EQ(error, "Plugin is already up to date.");
    // The suffix is an accepted one, so the error is about the absent file and names its full
    // path.
    EXPECT_FALSE(plugins->install_from_archive(env().root() / "missing.zip", nullptr, &error));
    EXPECT_EQ(error, "Plugin asset is missing: " + (env().root() / "missing.zip").string());
}

TEST(StoragePluginVersionTest, VersionIsNewer)
{
    // Numeric parts compare as numbers, so 1.10 is newer than 1.9, and missing parts count as
    // zero, so 1.2 equals 1.2.0. The rows with a suffix, an empty part or a number too large for
    // 64 bits come out as a plain text comparison would: "2.0-beta" beats "10.0" because '2' sorts
    // after '1', and "1..2" loses to "1.1" because '.' sorts before '1'.
    struct Row {
        const char* candidate;
        const char* installed;
        bool newer;
    } rows[] = {{"1.10", "1.9", true},    {"1.2", "1.2.0", false}, {"2.0-beta", "10.0", true},
                {"1..2", "1.1", false},   {"1.2.", "1.1", true},   {"1.0", "1.0", false},
                {"99999999999999999999", "2", true}};
    for (const auto& row : rows) {
        EXPECT_EQ(StoragePluginManager::version_is_newer(row.candidate, row.installed), row.newer)
            << row.candidate << " / " << row.installed;
    }
}

// ---- The remote catalog on loopback -----------------------------------------

class CatalogTest : public ManagerTest {
protected:
    void serve(std::string catalog, int status = 200)
    {
        // The handler captures catalog and status by value because it answers requests after
        // serve() has returned.
        server_.server().Get("/catalog.json", [catalog, status](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(catalog, "application/json");
        });
        server_.start();
        // The address is taken once the server runs, and the variable has to be set before a test
        // calls refresh_remote_catalog.
        env().set("TESSARY_STORAGE_PLUGIN_CATALOG_URL", server_.base_url() + "/catalog.json");
    }
    fs::path catalog_dir() const { return storage_dir() / "catalog"; }

    // Lives as long as the test, so it still answers when the manager fetches the catalog.
    tessary::test::ScriptedHttpServer server_;
};

TEST_F(CatalogTest, RefreshWritesOneFilePerEntryAndDropsStaleOnes)
{
    // Two entries: a new external plugin with a download address and digest, and a higher version
    // of a built-in row.
    serve(R"([{"id":"box_support","name":"Box","version":"1.0.0","entry_point_kind":"external_process",)"
          R"("entry_point":"bin/box","package_download_url":"https://x.invalid/box.tsryplugin",)"
          R"("package_sha256":")" + std::string(64, 'a') + R"(","provider_ids":["box"]},)"
          R"({"id":"cloud_storage_compat","name":"Brevant","version":"1.1.0"}])");
    // Stands for an entry from an earlier refresh that the served catalog no longer contains.
    write_file(catalog_dir() / "old_plugin.json", "{}");
    auto plugins = manager();
    std::string error;
    ASSERT_TRUE(plugins->refresh_remote_catalog(&error)) << error;
    EXPECT_TRUE(fs::exists(catalog_dir() / "box_support.json"));
    EXPECT_TRUE(fs::exists(catalog_dir() / "cloud_storage_compat.json"));
    EXPECT_FALSE(fs::exists(catalog_dir() / "old_plugin.json"));
    // Built-in rows keep their places and box_support follows them, although the catalog names it
    // first.
    EXPECT_EQ(ids_of(plugins->available_plugins()),
              (std::vector<std::string>{"onedrive_storage_support", "cloud_storage_compat", "box_support"}));
    // The download address and digest are enough to install it without the user choosing a file.
    EXPECT_TRUE(plugins->installs_without_a_file("box_support"));
    EXPECT_TRUE(plugins->supports_plugin("box_support"));
    // A new manager has fetched nothing, so the 1.1.0 it reports comes from the files the refresh
    // wrote.
    EXPECT_EQ(manager()->find_plugin("cloud_storage_compat")->version, "1.1.0");
}

TEST_F(CatalogTest, OtherPlatformsOnly)
{
    serve(R"([{"id":"mac_only","name":"M","version":"1","entry_point_kind":"external_process","entry_point":"m",)"
          R"("platforms":["macos"]}])");
    std::string error;
    // An entry for macOS alone leaves nothing to list, and that counts as a failed refresh. The
    // expected text names linux/x86_64, so this test holds on that platform.
    EXPECT_FALSE(manager()->refresh_remote_catalog(&error));
    EXPECT_EQ(error, "Plugin catalog does not contain any entries for this runtime (linux/x86_64).");
}

TEST_F(CatalogTest, AllFetchesFailingLeaveTheCache)
{
    serve("gone", 404);
    // The refresh that succeeds removes files that are not in the catalog; one that fails must
    // leave them, or a network error would empty the list.
    write_file(catalog_dir() / "kept.json", "{}");
    std::string error;
    EXPECT_FALSE(manager()->refresh_remote_catalog(&error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::exists(catalog_dir() / "kept.json"));
}

// ---- Installing -------------------------------------------------------------

TEST_F(ManagerTest, CompatibilityInstallGivesOperatingDropboxAndPcloud)
{
    auto plugins = manager();
    std::string error;
    ASSERT_TRUE(plugins->install("cloud_storage_compat", error)) << error;
    const StoragePluginLoader loader(StoragePluginManager::manifest_directory_for_config_dir(config()),
                                     plugins->program_gate());
    // The loader gets the manager's program gate and its installed manifests, the same pair the
    // tests with external programs use.
    const auto providers = loader.create_providers_for_installed_plugins(plugins->installed_plugin_manifests());
    EXPECT_EQ(ids_of(providers), (std::vector<std::string>{"dropbox", "pcloud"}));
    EXPECT_TRUE(fs::exists(storage_dir() / "manifests" / "cloud_storage_compat.json"));
    EXPECT_EQ(ids_of(plugins->available_plugins()),
              (std::vector<std::string>{"onedrive_storage_support", "cloud_storage_compat"}));
}

// What the window does with a chosen folder, through the same calls: the
// detectors name the provider, the manager the plugin, and after the
// install the rebuilt registry operates on the folder.
TEST_F(ManagerTest, ADropboxFolderLeadsToTheCompatibilityBundleAndItsProvider)
{
    auto plugins = manager();
    const StoragePluginLoader loader(StoragePluginManager::manifest_directory_for_config_dir(config()),
                                     plugins->program_gate());
    // Clearing first keeps providers from an earlier pass out of the registry. The detectors go in
    // before the installed providers, so after the install both kinds know the folder and the
    // registry has to prefer the one that can operate on it.
    const auto rebuild = [&](StorageProviderRegistry& registry) {
        registry.clear();
        for (auto& provider : loader.create_detection_providers()) registry.register_builtin(provider);
        for (auto& provider : loader.create_providers_for_installed_plugins(plugins->installed_plugin_manifests())) {
            registry.register_builtin(provider);
        }
    };
    const std::string folder = env().make_dir("home/Dropbox/Docs").string();
    StorageProviderRegistry registry;
    rebuild(registry);
    const auto detected = registry.detect(folder);
    ASSERT_TRUE(detected.matched);
    // Before the install the folder is recognised, but only by a detector. The provider id is
    // already "dropbox", which is what leads to the plugin.
    EXPECT_TRUE(detected.detection_only);
    EXPECT_EQ(detected.provider_id, "dropbox");
    const auto plugin = plugins->find_plugin_for_provider(detected.provider_id);
    ASSERT_TRUE(plugin);
    EXPECT_EQ(plugin->id, "cloud_storage_compat");
    EXPECT_EQ(plugin->name, "Brevant");
    EXPECT_TRUE(plugins->supports_plugin(plugin->id));
    EXPECT_FALSE(plugins->is_installed(plugin->id));
    std::string error;
    ASSERT_TRUE(plugins->install(plugin->id, &error)) << error;
    // The registry does not follow the manager by itself; the new provider appears only through
    // this second rebuild.
    rebuild(registry);
    const auto after = registry.detect(folder);
    EXPECT_EQ(after.provider_id, "dropbox");
    // The id is the same as before the install. The difference is that a real provider now
    // answers, so resolve_for can return it.
    EXPECT_FALSE(after.detection_only);
    EXPECT_EQ(registry.resolve_for(folder)->id(), "dropbox");
}

TEST_F(ManagerTest, SignedBundleIsKeptVerifiedAndDroppedAfterOneEditedByte)
{
    std::string error;
    ASSERT_TRUE(manager()->install_from_archive(signed_bundle("1.0.0"), nullptr, &error)) << error;
    // The whole signed package is kept beside the state file, so a later start can verify it again
    // instead of relying on the recorded state.
    const fs::path stored = storage_dir() / "packages" / "onedrive_storage_support" / "1.0.0" / "bundle.tsryplugin";
    ASSERT_TRUE(fs::exists(stored));
    {
        // A new manager in its own scope: the signer's key id it reports must come from checking
        // the stored package.
        auto again = manager();
        EXPECT_TRUE(again->is_installed("onedrive_storage_support"));
        EXPECT_EQ(again->find_plugin("onedrive_storage_support")->verified_signer_key_id, "storage-test-key");
        EXPECT_EQ(ids_of(again->installed_plugin_manifests()), std::vector<std::string>{"onedrive_storage_support"});
    }
    // One byte of the stored manifest's data.
    std::string bytes = read_file(stored);
    // A ZIP local file header starts with these four bytes. The explicit length keeps the search
    // to exactly four.
    const std::size_t header = bytes.find(std::string("PK\x03\x04", 4));
    ASSERT_NE(header, std::string::npos);
    // ZIP stores its numbers low byte first. The casts through unsigned char stop bytes above 0x7f
    // from being sign-extended.
    const auto u16 = [&](std::size_t at) {
        return static_cast<std::size_t>(static_cast<unsigned char>(bytes[at]))
               | static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
    };
    // The fixed part of the header is 30 bytes, with the name length at offset 26 and the extra
    // length at 28; the data follows both fields. With a 13 byte name and no extra field it begins
    // at header + 43.
    const std::size_t data = header + 30 + u16(header + 26) + u16(header + 28);
    // Flipping one bit leaves the file's length and its ZIP structure as they were, so what
    // changes is the content covered by the signature.
    bytes[data + 3] ^= 0x01;
    write_file(stored, bytes);
    EXPECT_FALSE(manager()->is_installed("onedrive_storage_support"));
}

TEST_F(ManagerTest, SignedExternalPackageInstallsRunsAndUninstalls)
{
    auto plugins = manager();
    std::string error;
    std::string id;
    // The program is packed with the set-user-ID bit, 04755, to show below that the installed file
    // gets a plain 0755.
    ASSERT_TRUE(plugins->install_from_archive(external_archive("1.0.0", "bin/provider", 04755), &id, &error)) << error;
    EXPECT_EQ(id, "acme_plugin");
    const fs::path root = storage_dir() / "packages" / "acme_plugin" / "1.0.0";
    // The mask 07777 keeps the special bits in the comparison; with 0777 a remaining set-user-ID
    // bit would go unseen.
    EXPECT_EQ(lstat_of(root / "bin" / "provider").st_mode & 07777, 0755u);
    EXPECT_EQ(lstat_of(root / "share" / "data.json").st_mode & 07777, 0644u);
    EXPECT_TRUE(fs::exists(root / "plugin-signature.json"));
    const auto installed = plugins->installed_plugin_manifests();
    ASSERT_EQ(installed.size(), 1u);
    // The manifest in the package says "bin/provider"; the installed one holds the full path
    // inside the version folder.
    EXPECT_EQ(installed[0].entry_point, (root / "bin" / "provider").generic_string());

    fs::remove(log_path()); // the install's probe of its verified staging copy
    const StoragePluginLoader loader(StoragePluginManager::manifest_directory_for_config_dir(config()),
                                     plugins->program_gate());
    const auto providers = loader.create_providers_for_installed_plugins(installed);
    ASSERT_EQ(ids_of(providers), std::vector<std::string>{"acme"});
    // Any call that needs the program will do; its answer does not matter here, only that a
    // request was logged.
    providers[0]->path_exists("/somewhere");
    EXPECT_TRUE(plugin_ran());
    // The package also survives a restart, where it is loaded from disk by a new manager.
    EXPECT_EQ(ids_of(manager()->installed_plugin_manifests()), std::vector<std::string>{"acme_plugin"});

    // Uninstalling removes the files of every version, the listed manifest and the record, and the
    // new manager below confirms the last on disk.
    ASSERT_TRUE(plugins->uninstall("acme_plugin", &error)) << error;
    EXPECT_FALSE(fs::exists(storage_dir() / "packages" / "acme_plugin"));
    EXPECT_FALSE(fs::exists(storage_dir() / "manifests" / "acme_plugin.json"));
    EXPECT_FALSE(manager()->is_installed("acme_plugin"));
}

TEST_F(ManagerTest, UnsafeEntryPointIsRefusedBeforeAnythingIsRecorded)
{
    // The package is correctly signed, so the refusal comes from the entry point, which would lead
    // out of the package folder.
    auto builder = external_builder("1.0.0", "../provider");
    std::string error;
    auto plugins = manager();
    EXPECT_FALSE(plugins->install_from_archive(archive(builder, "bad.tsryplugin"), nullptr, &error));
    EXPECT_EQ(error, "Plugin archive entry_point must be a relative path inside the archive.");
    EXPECT_FALSE(plugins->is_installed("acme_plugin"));
    // Neither a package folder nor a state file exists afterwards, so the check comes before
    // anything is stored, and the program was not probed either.
    EXPECT_FALSE(fs::exists(storage_dir() / "packages"));
    EXPECT_FALSE(fs::exists(state_path()));
    EXPECT_FALSE(plugin_ran());
    // This file was never created, yet the error is about its type: the suffix is judged before
    // the file is looked for.
    EXPECT_FALSE(plugins->install_from_archive(env().root() / "plugin.tar.gz", nullptr, &error));
    EXPECT_EQ(error, "Only .tsryplugin and .zip plugin packages are supported.");
}

TEST_F(ManagerTest, DownloadedPackageOfAnotherVersionIsRefused)
{
    const fs::path package = external_archive("1.2.0");
    // The digest is the right one for the served file, so the download passes that check and the
    // version decides: 1.2.0 inside against 1.3.0 requested.
    const std::string digest = PluginPackageBuilder::sha256_hex(read_file(package));
    write_file(storage_dir() / "catalog" / "acme_plugin.json",
               R"({"id":"acme_plugin","name":"Acme","version":"1.3.0","entry_point_kind":"external_process",)"
               R"("entry_point":"bin/provider","provider_ids":["acme"],)"
               R"("package_download_url":"https://plugins.tessary.invalid/acme.tsryplugin","package_sha256":")"
                   + digest + R"("})");
    // Takes the place of the network: whatever address is asked for, the prepared package is
    // copied to the destination.
    auto plugins = manager([package](const std::string&, const fs::path& destination, const auto&, const auto&) {
        fs::copy_file(package, destination, fs::copy_options::overwrite_existing);
    });
    std::string error;
    EXPECT_FALSE(plugins->install("acme_plugin", &error));
    EXPECT_EQ(error, "The downloaded plugin archive version does not match the requested plugin version.");
    EXPECT_FALSE(plugins->is_installed("acme_plugin"));
}

// ---- Remote sources ----------------------------------------------------------

// Serves fixed bodies by URL; any other URL fails as a download would.
PluginPackageFetcher::DownloadFunction serve_urls(std::map<std::string, std::string> bodies)
{
    // The map is moved into the returned function, which therefore owns its bodies and can outlive
    // this call.
    return [bodies = std::move(bodies)](const std::string& url, const fs::path& destination, const auto&,
                                        const auto&) {
        const auto found = bodies.find(url);
        // A failed download is signalled by throwing; the manager is expected to turn it into an
        // error result.
        if (found == bodies.end()) throw std::runtime_error("HTTP 404 for " + url);
        write_file(destination, found->second);
    };
}

constexpr const char* kRemoteManifestUrl = "https://plugins.tessary.invalid/acme/manifest.json";
constexpr const char* kPackageUrl = "https://plugins.tessary.invalid/acme/acme-1.1.0.tsryplugin";

std::string acme_entry(const std::string& version, const std::string& extra)
{
    // The extra text is placed right before the closing brace, so it must be empty or begin with a
    // comma, as in ,"platforms":["macos"].
    return R"({"id":"acme_plugin","name":"Acme","version":")" + version
           + R"(","entry_point_kind":"external_process","entry_point":"bin/provider","provider_ids":["acme"])" + extra
           + "}";
}

TEST_F(ManagerTest, RemoteManifestsThatCannotBeInstalledAreRefusedWithTheirReason)
{
    const fs::path package = external_archive("1.1.0");
    const std::string digest = PluginPackageBuilder::sha256_hex(read_file(package));
    // Address and digest both fit the real package, so a case that adds these fields is refused
    // for its platform and not for its download.
    const std::string package_source =
        std::string(R"(,"package_download_url":")") + kPackageUrl + R"(","package_sha256":")" + digest + R"(")";
    struct Case {
        const char* name;
        std::string catalog_entry;
        std::string remote_manifest; // empty: the entry names no remote manifest
        const char* error;
    };
    const std::string remote = std::string(R"(,"remote_manifest_url":")") + kRemoteManifestUrl + R"(")";
    const Case cases[] = {
        {"a remote manifest of another plugin", acme_entry("1.1.0", remote),
         R"({"id":"other_plugin","name":"Other","version":"1.1.0","entry_point_kind":"external_process",)"
         R"("entry_point":"bin/provider","provider_ids":["acme"]})",
         "Downloaded plugin manifest does not match the requested plugin id."},
        {"a package without platforms offered for another platform", acme_entry("1.1.0", remote),
         acme_entry("1.1.0", package_source + R"(,"platforms":["macos"],"architectures":["arm64"])"),
         "Plugin targets a different platform."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case without catalog or packages from the one before.
        fs::remove_all(storage_dir());
        write_file(storage_dir() / "catalog" / "acme_plugin.json", c.catalog_entry);
        // The package can be fetched in every case, so a refusal cannot come from a missing
        // download.
        std::map<std::string, std::string> bodies{{kPackageUrl, read_file(package)}};
        if (!c.remote_manifest.empty()) bodies[kRemoteManifestUrl] = c.remote_manifest;
        auto plugins = manager(serve_urls(bodies));
        std::string error;
        EXPECT_FALSE(plugins->install("acme_plugin", &error));
        EXPECT_EQ(error, c.error);
        EXPECT_FALSE(plugins->is_installed("acme_plugin"));
        // No version folder may be left after a refusal, and the program must not have been
        // probed.
        EXPECT_FALSE(fs::exists(storage_dir() / "packages" / "acme_plugin"));
        EXPECT_FALSE(plugin_ran());
    }
}

TEST_F(ManagerTest, UpdateFromARemoteManifestInstallsItsPackageAndKeepsTheSource)
{
    std::string error;
    // The temporary manager is gone after this statement; the later one finds version 1.0.0
    // through the files it left.
    ASSERT_TRUE(manager()->install_from_archive(external_archive("1.0.0"), nullptr, &error)) << error;
    const fs::path package = external_archive("1.1.0");
    const std::string digest = PluginPackageBuilder::sha256_hex(read_file(package));
    // The catalog offers the version already installed. Only the remote manifest it points to
    // knows 1.1.0, so the update has to fetch that manifest before it can find anything newer.
    write_file(storage_dir() / "catalog" / "acme_plugin.json",
               acme_entry("1.0.0", std::string(R"(,"remote_manifest_url":")") + kRemoteManifestUrl + R"(")"));
    auto plugins = manager(serve_urls(
        {{kRemoteManifestUrl, acme_entry("1.1.0", std::string(R"(,"package_download_url":")") + kPackageUrl
                                                      + R"(","package_sha256":")" + digest + R"(")")},
         {kPackageUrl, read_file(package)}}));
    ASSERT_TRUE(plugins->update("acme_plugin", &error)) << error;
    EXPECT_EQ(plugins->find_plugin("acme_plugin")->version, "1.1.0");
    // The fetched manifest has no remote_manifest_url of its own. It must be carried over from the
    // catalog entry, or the next update would have nowhere to look.
    EXPECT_EQ(plugins->find_plugin("acme_plugin")->remote_manifest_url, kRemoteManifestUrl);
    EXPECT_TRUE(fs::exists(storage_dir() / "packages" / "acme_plugin" / "1.1.0" / "bin" / "provider"));
    const auto installed = manager()->installed_plugin_manifests();
    ASSERT_EQ(installed.size(), 1u);
    EXPECT_EQ(installed[0].version, "1.1.0");
}

TEST_F(ManagerTest, AFailingCatalogStillRefreshesFromAnInstalledPluginsRemoteManifest)
{
    const fs::path package = external_archive("1.0.0");
    const std::string digest = PluginPackageBuilder::sha256_hex(read_file(package));
    const std::string source = std::string(R"(,"remote_manifest_url":")") + kRemoteManifestUrl + R"(")";
    const std::string package_source =
        std::string(R"(,"package_download_url":")") + kPackageUrl + R"(","package_sha256":")" + digest + R"(")";
    write_file(storage_dir() / "catalog" / "acme_plugin.json", acme_entry("1.0.0", source));
    std::string error;
    // The first install goes through catalog entry, remote manifest and package, and it must keep
    // the source address for the refresh below to use.
    ASSERT_TRUE(manager(serve_urls({{kRemoteManifestUrl, acme_entry("1.0.0", package_source)},
                                    {kPackageUrl, read_file(package)}}))
                    ->install("acme_plugin", &error))
        << error;

    env().set("TESSARY_STORAGE_PLUGIN_CATALOG_URL", "https://plugins.tessary.invalid/catalog.json");
    // Only the remote manifest is served now, so fetching the catalog throws while the installed
    // plugin's own source still answers. One working source is enough for the refresh to succeed.
    auto plugins = manager(serve_urls({{kRemoteManifestUrl, acme_entry("1.2.0", package_source)}}));
    ASSERT_TRUE(plugins->refresh_remote_catalog(&error)) << error;
    const auto listed = load_storage_plugin_manifest_from_file(storage_dir() / "catalog" / "acme_plugin.json", &error);
    ASSERT_TRUE(listed) << error;
    EXPECT_EQ(listed->version, "1.2.0");
    // The refreshed file keeps the source too, though the served manifest does not mention it.
    EXPECT_EQ(listed->remote_manifest_url, kRemoteManifestUrl);
    EXPECT_EQ(plugins->find_plugin("acme_plugin")->version, "1.0.0"); // installed stays until updated
}

TEST_F(ManagerTest, UnwritableStateFileRestoresThePreviousRecord)
{
    std::string error;
    {
        auto plugins = manager();
        ASSERT_TRUE(plugins->install_from_archive(signed_bundle("1.0.0"), nullptr, &error)) << error;
    }
    // Made while the state file is still intact, so it holds 1.0.0 in memory before the file is
    // taken away.
    auto plugins = manager();
    fs::remove(state_path());
    // A directory in place of the file makes the final write fail, after the new package has been
    // accepted.
    fs::create_directory(state_path()); // no file can be committed there

    EXPECT_FALSE(plugins->install_from_archive(signed_bundle("1.1.0"), nullptr, &error));
    EXPECT_FALSE(error.empty());
    // The failed save takes the record back to 1.0.0 instead of leaving 1.1.0 known to this
    // manager alone.
    EXPECT_EQ(plugins->find_plugin("onedrive_storage_support")->version, "1.0.0");

    EXPECT_FALSE(plugins->install("cloud_storage_compat", &error));
    EXPECT_FALSE(plugins->is_installed("cloud_storage_compat"));
    // The manifest written for the install is removed as well, so the folder does not list a
    // plugin that is not recorded.
    EXPECT_FALSE(fs::exists(storage_dir() / "manifests" / "cloud_storage_compat.json"));
}

// ---- Hardening: no unsigned program is installed or started -----------------

TEST_F(ManagerTest, UnsignedExternalManifestsAreNeverInstalledOrStarted)
{
    // A complete plugin folder in the manifest folder, one in the catalog,
    // and one behind a remote manifest URL.
    const fs::path manifests = storage_dir() / "manifests";
    fs::create_directories(manifests);
    fs::copy_file(TESSARY_FAKE_STORAGE_PLUGIN, manifests / "fake_plugin");
    write_file(manifests / "scenario.json", scenario_json());
    // Shared by all three sources. Each manifest names an external program but comes without a
    // signed package.
    const std::string body = R"("name":"Loose","version":"1.0.0","entry_point_kind":"external_process",)"
                             R"("entry_point":"fake_plugin","provider_ids":["loose"])";
    write_file(manifests / "loose.json", R"({"id":"loose",)" + body + "}");
    write_file(storage_dir() / "catalog" / "from_catalog.json", R"({"id":"from_catalog",)" + body + "}");
    // Listed as a harmless built-in bundle, while its remote manifest is an external program, so
    // the kind must be judged on the fetched manifest too.
    write_file(storage_dir() / "catalog" / "remote.json",
               R"({"id":"remote","name":"R","version":"1.0.0","entry_point_kind":"builtin_bundle",)"
               R"("entry_point":"cloud_storage_compat_bundle","remote_manifest_url":"https://x.invalid/remote.json"})");
    // The state file claims two of them as installed; loading must drop these claims.
    write_file(state_path(), R"({"installed_plugins":["loose","from_catalog"]})");
    // Returns the external manifest for any address; with body captured by reference, the manager
    // must not outlive this test.
    auto plugins = manager([&](const std::string&, const fs::path& destination, const auto&, const auto&) {
        write_file(destination, R"({"id":"remote",)" + body + "}");
    });

    EXPECT_TRUE(plugins->installed_plugin_ids().empty());
    for (const char* id : {"loose", "from_catalog", "remote"}) {
        std::string error;
        EXPECT_FALSE(plugins->install(id, &error)) << id;
        // All three get the same refusal, whichever way their manifest arrived.
        EXPECT_EQ(error, "Install this storage plugin from its signed package.") << id;
        EXPECT_FALSE(plugins->is_installed(id));
    }
    EXPECT_FALSE(plugins->supports_plugin("loose"));
    EXPECT_FALSE(plugins->supports_plugin("from_catalog"));
    const StoragePluginLoader loader(manifests, plugins->program_gate());
    // The path contains "loose", the provider id, so a detector made from the loose manifest would
    // have reason to ask its program.
    for (const auto& provider : loader.create_detection_providers()) provider->detect("/tmp/loose/Docs");
    // Hands over every listed manifest, installed or not, so that only the gate stands between the
    // loader and the program.
    for (const auto& id : ids_of(loader.create_providers_for_installed_plugins(plugins->merged_available_plugins()))) {
        EXPECT_NE(id, "loose");
        EXPECT_NE(id, "from_catalog");
    }
    EXPECT_TRUE(plugins->installed_plugin_manifests().empty());
    plugins->reload(nullptr);
    // Checked last, after install, detection, provider creation and reload have all had a chance
    // to start it.
    EXPECT_FALSE(plugin_ran());
}

TEST_F(ManagerTest, CatalogEntryWithAnInstalledIdChangesNothingThatRuns)
{
    std::string error;
    ASSERT_TRUE(manager()->install_from_archive(external_archive(), nullptr, &error)) << error;
    // Kept to show at the end that the installed plugin's manifest file was not rewritten from the
    // catalog.
    const std::string listed = read_file(storage_dir() / "manifests" / "acme_plugin.json");
    // Same id and version as the installed plugin, but with another program as entry point.
    write_file(storage_dir() / "catalog" / "acme_plugin.json",
               R"({"id":"acme_plugin","name":"Acme","version":"1.0.0","entry_point_kind":"external_process",)"
               R"("entry_point":"/bin/sh","provider_ids":["acme"]})");
    auto plugins = manager();
    ASSERT_TRUE(plugins->is_installed("acme_plugin"));
    const auto installed = plugins->installed_plugin_manifests();
    ASSERT_EQ(installed.size(), 1u);
    EXPECT_EQ(installed[0].entry_point,
              (storage_dir() / "packages" / "acme_plugin" / "1.0.0" / "bin" / "provider").generic_string());
    // The lookup by id also answers with the installed entry point, not with the one from the
    // catalog.
    EXPECT_EQ(plugins->find_plugin("acme_plugin")->entry_point, installed[0].entry_point);
    EXPECT_EQ(read_file(storage_dir() / "manifests" / "acme_plugin.json"), listed);
}

TEST_F(ManagerTest, EditedProgramIsDroppedUnstarted)
{
    std::string error;
    auto plugins = manager();
    ASSERT_TRUE(plugins->install_from_archive(external_archive(), nullptr, &error)) << error;
    // The install has already probed the program, so the log must go before plugin_ran() can say
    // anything about later calls.
    fs::remove(log_path());
    const fs::path program = storage_dir() / "packages" / "acme_plugin" / "1.0.0" / "bin" / "provider";
    std::string bytes = read_file(program);
    // One bit in the last byte changes the content but not the size, so comparing sizes would not
    // notice it.
    bytes.back() ^= 0x01;
    write_file(program, bytes);
    // The same manager that installed the plugin drops it here, without a reload: the files are
    // checked again when the manifests are asked for.
    EXPECT_TRUE(plugins->installed_plugin_manifests().empty());
    EXPECT_FALSE(plugins->supports_plugin("acme_plugin") && plugin_ran());
    // A new manager comes to the same result from disk, and the program has still not been
    // started.
    EXPECT_FALSE(manager()->is_installed("acme_plugin"));
    EXPECT_FALSE(plugin_ran());
}

TEST_F(ManagerTest, ProgramReplacedUnderALiveProviderIsNeverStarted)
{
    std::string error;
    auto plugins = manager();
    ASSERT_TRUE(plugins->install_from_archive(external_archive(), nullptr, &error)) << error;
    const StoragePluginLoader loader(StoragePluginManager::manifest_directory_for_config_dir(config()),
                                     plugins->program_gate());
    // The provider is created while the program is still the verified one, and it stays in use
    // after the swap.
    const auto providers = loader.create_providers_for_installed_plugins(plugins->installed_plugin_manifests());
    ASSERT_EQ(ids_of(providers), std::vector<std::string>{"acme"});
    fs::remove(log_path());
    const fs::path folder = env().make_dir("synced");
    // Shows first that this provider does start the program, so the silence after the swap means a
    // refusal and not a provider that never worked.
    providers[0]->path_exists((folder / "first").string());
    ASSERT_TRUE(plugin_ran());

    // Another program in the verified one's place, as a new file and as the
    // same file rewritten.
    const fs::path program = storage_dir() / "packages" / "acme_plugin" / "1.0.0" / "bin" / "provider";
    const fs::path marker = env().root() / "replacement-ran";
    // If it were started, the script would leave the marker file. It also prints an empty JSON
    // object, so it could pass for a plugin that answers.
    const std::string replacement = "#!/bin/sh\ntouch '" + marker.string() + "'\necho '{}'\n";
    // The order matters: the first pass puts a new file at the path, and the second then rewrites
    // that file, so both a changed file identity and changed content are covered.
    for (const bool rewrite_in_place : {false, true}) {
        SCOPED_TRACE(rewrite_in_place ? "rewritten in place" : "replaced by a new file");
        fs::remove(log_path());
        if (!rewrite_in_place) {
            const fs::path swapped = program.parent_path() / "swapped";
            write_file(swapped, replacement);
            // Made executable, so that missing permission cannot be the reason why it does not
            // run.
            fs::permissions(swapped, fs::perms::owner_all);
            fs::rename(swapped, program);
        } else {
            // The added line makes the content differ from that of the first pass.
            write_file(program, replacement + "# again\n");
        }
        error.clear();
        // The error must name the change since verification; a failure for another reason would
        // not show that the check works.
        EXPECT_FALSE(providers[0]->ensure_directory((folder / "second").string(), &error));
        EXPECT_NE(error.find("changed after it was verified"), std::string::npos) << error;
        // A second kind of call is refused as well, so the check is not tied to one operation or
        // to the first attempt.
        const auto moved = providers[0]->move_entry((folder / "a").string(), (folder / "b").string());
        EXPECT_FALSE(moved.success);
        EXPECT_FALSE(fs::exists(marker));
        EXPECT_FALSE(plugin_ran());
    }
}

TEST_F(ManagerTest, ReinstallReplacesTheVersionWhole)
{
    std::string error;
    auto plugins = manager();
    ASSERT_TRUE(plugins->install_from_archive(external_archive(), nullptr, &error)) << error;
    // The same version again: the folder "1.0.0" already exists and has to be replaced.
    ASSERT_TRUE(plugins->install_from_archive(external_archive(), nullptr, &error)) << error;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(storage_dir() / "packages" / "acme_plugin")) {
        names.push_back(entry.path().filename().string());
    }
    // Any staging or backup folder left beside the version would appear in this list.
    EXPECT_EQ(names, std::vector<std::string>{"1.0.0"});
    EXPECT_EQ(plugins->installed_plugin_manifests().size(), 1u);
}

TEST_F(ManagerTest, FailedReinstallCopyLeavesTheOldVersionWorking)
{
    std::string error;
    auto plugins = manager();
    ASSERT_TRUE(plugins->install_from_archive(external_archive(), nullptr, &error)) << error;
    const fs::path program = storage_dir() / "packages" / "acme_plugin" / "1.0.0" / "bin" / "provider";
    // The inode number identifies the file itself. A copy put back after the failure would have
    // the same content but normally another number.
    const auto before = lstat_of(program).st_ino;
    // Fails a single file, data.json, as a full disk would, so the install breaks off within the
    // package and not before it.
    StorageTestHooks::set_plugin_file_copy([](const fs::path& from, const fs::path&, std::error_code& code) {
        if (from.filename() == "data.json") code = std::make_error_code(std::errc::no_space_on_device);
    });
    EXPECT_FALSE(plugins->install_from_archive(external_archive(), nullptr, &error));
    EXPECT_EQ(error, std::make_error_code(std::errc::no_space_on_device).message());
    // Reset before the provider is used and a new manager is made, so that the rest runs with
    // ordinary copying.
    StorageTestHooks::reset();
    EXPECT_EQ(lstat_of(program).st_ino, before);
    std::vector<std::string> names;
    // Three steps up from the program: "bin", then "1.0.0", then the plugin's folder, where
    // nothing but the old version may remain.
    for (const auto& entry : fs::directory_iterator(program.parent_path().parent_path().parent_path())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"1.0.0"});
    fs::remove(log_path());
    const StoragePluginLoader loader(StoragePluginManager::manifest_directory_for_config_dir(config()),
                                     plugins->program_gate());
    const auto providers = loader.create_providers_for_installed_plugins(plugins->installed_plugin_manifests());
    ASSERT_EQ(ids_of(providers), std::vector<std::string>{"acme"});
    // The old version is not just still on disk: its program passes the gate and answers.
    providers[0]->path_exists("/somewhere");
    EXPECT_TRUE(plugin_ran());
    EXPECT_TRUE(manager()->is_installed("acme_plugin"));
}

TEST_F(ManagerTest, LookupsDoNotWaitForAPackageDownload)
{
    const fs::path package = external_archive();
    write_file(storage_dir() / "catalog" / "acme_plugin.json",
               R"({"id":"acme_plugin","name":"Acme","version":"1.0.0","entry_point_kind":"external_process",)"
               R"("entry_point":"bin/provider","provider_ids":["acme"],)"
               R"("package_download_url":"https://plugins.tessary.invalid/acme.tsryplugin","package_sha256":")"
                   + PluginPackageBuilder::sha256_hex(read_file(package)) + R"("})");
    // Two signals hold the install in the middle of its download: entered says the download has
    // begun, release lets it finish.
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // The shared future is captured by value, the promise by reference. A promise can be set only
    // once, so a second download in this test would throw at set_value.
    auto plugins = manager([&, released](const std::string&, const fs::path& destination, const auto&, const auto&) {
        entered.set_value();
        released.wait();
        fs::copy_file(package, destination, fs::copy_options::overwrite_existing);
    });
    std::string error;
    std::thread installing([&] { plugins->install("acme_plugin", &error); });
    // Waits until the download is really running; without it the lookups could finish before the
    // install had begun.
    entered.get_future().wait();
    auto lookup = std::async(std::launch::async, [&] {
        return std::make_pair(plugins->is_installed("acme_plugin"), plugins->find_plugin("acme_plugin").has_value());
    });
    // If the lookups waited for a lock held during the download, they could not finish yet, since
    // the download itself waits for release. Two seconds bound that wait.
    const bool answered = lookup.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    // Released and joined before any ASSERT: returning from the test with a joinable thread would
    // end the whole program, and a blocked lookup would hang the destructor of its future.
    release.set_value();
    installing.join();
    ASSERT_TRUE(answered);
    // During the download the plugin is known from the catalog but not yet installed, hence false
    // and true.
    EXPECT_EQ(lookup.get(), std::make_pair(false, true));
    // The thread has been joined, so reading error here does not race with the install.
    EXPECT_TRUE(plugins->is_installed("acme_plugin")) << error;
}

} // namespace
