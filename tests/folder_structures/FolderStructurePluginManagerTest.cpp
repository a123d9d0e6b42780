/*
 * Installs, lists, disables, updates and uninstalls signed folder-structure plugin packages in a
 * temporary configuration folder, and checks both the manager's answers and the files left on
 * disk. The fixture builds archives with one test key and gives the manager the public half of
 * that key, so a package is trusted unless a test signs it otherwise. Catalog entries come from a
 * cache file written before the manager is built, or from a local HTTP server that the remote
 * fixture starts. Refusals are judged by their exact message and by comparing folder listings
 * before and after.
 */
#include "folder_structures/FolderStructurePluginManager.hpp"
#include "plugin_packages/FolderStructurePluginPackageVerifier.hpp"
#include "plugin_packages/PluginPublicKeyList.hpp"

#include "IsolatedTest.hpp"
#include "PluginPackageBuilder.hpp"
#include "ScriptedHttpServer.hpp"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <thread>

namespace fs = std::filesystem;
using tessary::test::PluginPackageBuilder;
using tessary::test::TestSigningKey;

namespace {

constexpr const char* kJd = "johnny_decimal_support";

// A file that cannot be opened reads as an empty string, not as a failure. Binary mode keeps the
// bytes exact, which matters where the result is hashed or served as an archive.
std::string read_text(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_text(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Lists files and folders as relative paths with forward slashes. The sort is needed because
// directory iteration has no fixed order, and a missing folder gives an empty list. File contents
// are not part of the result, so equal listings do not prove equal bytes.
std::vector<std::string> names_below(const fs::path& folder)
{
    std::vector<std::string> names;
    if (!fs::exists(folder)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        names.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class FolderStructurePluginManagerTest : public tessary::test::IsolatedTest {
protected:
    std::string config() const { return env().config_dir().string(); }

    // Builds a new manager on each call, so nothing held in memory passes from one to the next.
    // Without an argument it uses the test's own configuration folder.
    std::unique_ptr<FolderStructurePluginManager> manager(const std::string& config_dir = {}) const
    {
        return std::make_unique<FolderStructurePluginManager>(config_dir.empty() ? config() : config_dir,
                                                              std::vector{key_.public_key()});
    }

    // Both id and version go into the file name and into the manifest. Asking twice for the same
    // pair writes the same path again.
    fs::path archive(const std::string& version = "1.0.0", const std::string& id = kJd) const
    {
        const fs::path path = env().make_dir("archives") / (id + "-" + version + ".tsryplugin");
        PluginPackageBuilder::folder_structure_plugin(id, version).write_archive(path, key_);
        return path;
    }

    // A catalog cache the manager reads when it starts.
    void write_catalog(const std::string& config_dir, const std::string& json) const
    {
        write_text(fs::path(config_dir) / "plugins" / "folder-structures" / "downloads" / "catalog"
                       / "folder-structure-plugin-catalog.json",
                   json);
    }

    fs::path packages() const { return env().config_dir() / "plugins" / "folder-structures" / "packages"; }

    // Signs the archives and supplies the manager's trusted key. Both sides must use the same
    // object, or each install would be refused as signed by an untrusted key.
    TestSigningKey key_{"test-key"};
};

TEST_F(FolderStructurePluginManagerTest, StartsEmptyAndCreatesNothing)
{
    const auto plugins = manager();
    EXPECT_TRUE(plugins->installed_plugins().empty());
    EXPECT_TRUE(plugins->installed_profiles().empty());
    EXPECT_TRUE(plugins->available_plugins().empty());
    // Enabled is the default, even for a plugin that is not installed, because the state records
    // the disabled ids. An empty id is the exception.
    EXPECT_TRUE(plugins->is_enabled(kJd));
    EXPECT_FALSE(plugins->is_enabled(""));
    EXPECT_FALSE(plugins->is_installed(kJd));
    // Checked after the queries above, so it shows that neither starting the manager nor asking it
    // questions creates folders.
    EXPECT_FALSE(fs::exists(env().config_dir() / "plugins"));
    EXPECT_EQ(plugins->trusted_keys().size(), 1u);
}

TEST_F(FolderStructurePluginManagerTest, InstallsVerifiesAgainOnEveryListingAndReinstalls)
{
    const auto plugins = manager();
    std::string installed_id;
    std::string error;
    ASSERT_TRUE(plugins->install_from_archive(archive(), &installed_id, &error)) << error;
    EXPECT_EQ(installed_id, kJd);
    const fs::path manifest = env().config_dir() / "plugins/folder-structures/packages/johnny_decimal_support/1.0.0/manifest.json";
    EXPECT_TRUE(fs::is_regular_file(manifest));
    // The staging folder itself stays after an install, but its contents must be gone.
    EXPECT_TRUE(fs::is_directory(plugins->staging_root()));
    EXPECT_TRUE(fs::is_empty(plugins->staging_root()));
    // The whole tree is compared, so a leftover temporary file would fail here as well as a
    // missing one.
    EXPECT_EQ(names_below(packages() / kJd), (std::vector<std::string>{
        "1.0.0", "1.0.0/manifest.json", "1.0.0/plugin-signature.json", "1.0.0/plugin-signature.sig", "1.0.0/profiles",
        "1.0.0/profiles/johnny_decimal.json"}));

    ASSERT_EQ(plugins->installed_plugins().size(), 1u);
    // The key id comes from verifying the signature; the manifest loader by itself leaves it
    // empty.
    EXPECT_EQ(plugins->installed_plugins()[0].signing_key_id, "test-key");
    const auto profiles = plugins->installed_profiles();
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0].structure_kind, "johnny_decimal");
    EXPECT_EQ(profiles[0].prompt_guidance,
              "- Keep every file inside its numbered category.\n- Prefer an existing AC.ID folder.\n");
    EXPECT_TRUE(plugins->is_installed(kJd));

    // One payload byte changed on disk: the package stops guiding at once.
    const fs::path profile_file = manifest.parent_path() / "profiles" / "johnny_decimal.json";
    // Changes one letter from upper to lower case. The file keeps its length and stays valid JSON,
    // so the signature check has to be what notices.
    std::string text = read_text(profile_file);
    text[text.find("Finance")] = 'f';
    write_text(profile_file, text);
    EXPECT_FALSE(plugins->is_installed(kJd));
    EXPECT_TRUE(plugins->installed_profiles().empty());
    EXPECT_TRUE(plugins->installed_plugins().empty());

    // Installing the same version again replaces the damaged files, so the user need not uninstall
    // first.
    ASSERT_TRUE(plugins->install_from_archive(archive(), &installed_id, &error)) << error;
    EXPECT_TRUE(plugins->is_installed(kJd));
    EXPECT_EQ(plugins->installed_profiles().size(), 1u);

    // Another version replaces the folder of the first, in either order.
    ASSERT_TRUE(plugins->install_from_archive(archive("1.1"), &installed_id, &error)) << error;
    // The listing is sorted and "1.0.0" comes before "1.1", so a leftover of the old version would
    // stand first.
    EXPECT_EQ(names_below(packages() / kJd).front(), "1.1");
    EXPECT_FALSE(fs::exists(packages() / kJd / "1.0.0"));
    // Going back to a lower version is allowed when the user supplies the archive.
    ASSERT_TRUE(plugins->install_from_archive(archive("1.0.0"), &installed_id, &error)) << error;
    EXPECT_FALSE(fs::exists(packages() / kJd / "1.1"));
    EXPECT_EQ(plugins->installed_plugins().at(0).version, "1.0.0");
}

// Once a package has settled, listing it again is remembered; an edit that
// keeps the size and puts the modification time back still shows.
TEST_F(FolderStructurePluginManagerTest, RememberedVerificationStillSeesAnEditedByte)
{
    const auto plugins = manager();
    std::string error;
    ASSERT_TRUE(plugins->install_from_archive(archive(), nullptr, &error)) << error;
    // Waits until the freshly written package counts as settled. Without the pause the listings
    // below might verify in full each time, and the remembered result would go untested.
    std::this_thread::sleep_for(std::chrono::milliseconds(3200));
    // Listed twice on purpose: the first call can store the verification and the second can be
    // answered from it.
    ASSERT_EQ(plugins->installed_profiles().size(), 1u);
    ASSERT_EQ(plugins->installed_profiles().size(), 1u);

    const fs::path profile_file = packages() / kJd / "1.0.0" / "profiles" / "johnny_decimal.json";
    // Taken before the edit, so that the old times can be put back afterwards.
    struct stat before {};
    ASSERT_EQ(::stat(profile_file.c_str(), &before), 0);
    std::string text = read_text(profile_file);
    text[text.find("Finance")] = 'f';
    write_text(profile_file, text);
    // The order is access time, then modification time, as utimensat expects. Size and
    // modification time now match the verified file, so a memory keyed on those two alone would
    // miss the edit. The kernel still moves the change time, which this call cannot set back.
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, profile_file.c_str(), times, 0), 0);
    EXPECT_TRUE(plugins->installed_profiles().empty());
    EXPECT_FALSE(plugins->is_installed(kJd));

    // A file added beside the others shows too.
    ASSERT_TRUE(plugins->install_from_archive(archive(), nullptr, &error)) << error;
    std::this_thread::sleep_for(std::chrono::milliseconds(3200));
    ASSERT_TRUE(plugins->is_installed(kJd));
    // The signed files are untouched this time. The package is refused because it holds a file
    // that the signature does not cover.
    write_text(packages() / kJd / "1.0.0" / "extra.txt", "unsigned");
    EXPECT_FALSE(plugins->is_installed(kJd));
}

TEST_F(FolderStructurePluginManagerTest, DisabledListSurvivesReinstallAndLeavesWithUninstall)
{
    const auto plugins = manager();
    std::string error;
    ASSERT_TRUE(plugins->install_from_archive(archive(), nullptr, &error)) << error;
    ASSERT_TRUE(plugins->set_enabled(kJd, false, &error));
    // Disabling twice must leave the id in the list once, as the state compared below shows.
    ASSERT_TRUE(plugins->set_enabled(kJd, false, &error));
    const QJsonDocument state = QJsonDocument::fromJson(QByteArray::fromStdString(read_text(plugins->state_file())));
    // Compares parsed documents, so the spacing of the state file does not matter.
    EXPECT_EQ(state, QJsonDocument::fromJson(R"({"disabled_plugin_ids": ["johnny_decimal_support"]})"));
    EXPECT_FALSE(plugins->is_enabled(kJd));
    // A disabled plugin stops supplying profiles but still counts as installed.
    EXPECT_TRUE(plugins->installed_profiles().empty());
    EXPECT_TRUE(plugins->is_installed(kJd));

    ASSERT_TRUE(plugins->install_from_archive(archive(), nullptr, &error)) << error;
    EXPECT_FALSE(plugins->is_enabled(kJd));

    ASSERT_TRUE(plugins->uninstall(kJd, &error)) << error;
    // Uninstalling also drops the id from the disabled list, so a later install of the same plugin
    // starts out enabled.
    EXPECT_TRUE(plugins->is_enabled(kJd));
    EXPECT_TRUE(plugins->disabled_plugin_ids().empty());
    EXPECT_FALSE(fs::exists(packages() / kJd));
    EXPECT_TRUE(plugins->uninstall(kJd, &error));  // nothing left to remove

    EXPECT_FALSE(plugins->set_enabled("", false, &error));
    EXPECT_EQ(error, "No folder-structure plugin id was provided.");
    // An id that would leave the store removes nothing.
    const fs::path outside = env().config_dir() / "plugins" / "folder-structures" / "keep";
    fs::create_directories(outside);
    EXPECT_FALSE(plugins->uninstall("../keep", &error));
    EXPECT_EQ(error, "The plugin id or version cannot be used as a folder name.");
    EXPECT_TRUE(fs::exists(outside));
}

TEST_F(FolderStructurePluginManagerTest, ListsOnlyPackagesInTheFolderOfTheirOwnManifest)
{
    const auto plugins = manager();
    std::string error;
    // A verified package placed by hand under other folder names.
    PluginPackageBuilder::folder_structure_plugin().write_folder(packages() / "other" / "9.9", key_);
    EXPECT_TRUE(plugins->installed_plugins().empty());
    EXPECT_FALSE(plugins->is_installed(kJd));
    ASSERT_TRUE(plugins->install_from_archive(archive(), nullptr, &error)) << error;
    // One entry, not two: the copy placed by hand is still on disk and is still left out.
    ASSERT_EQ(plugins->installed_plugins().size(), 1u);
    ASSERT_TRUE(plugins->uninstall(kJd, &error));
    // Uninstalling removes the properly placed folder and does not make the misplaced copy show
    // up.
    EXPECT_TRUE(plugins->installed_plugins().empty());
}

TEST_F(FolderStructurePluginManagerTest, RefusedArchivesLeaveTheStoreAsItWas)
{
    const auto plugins = manager();
    std::string error;
    // The content is no archive either, but the message is about the extension, so the name is
    // judged first. The check below shows that this happens before any store folder is created.
    const fs::path tar = env().make_dir("archives") / "plugin.tar";
    write_text(tar, "not a zip");
    EXPECT_FALSE(plugins->install_from_archive(tar, nullptr, &error));
    EXPECT_EQ(error, "Only .tsryplugin and .zip plugin packages are supported.");
    EXPECT_FALSE(fs::exists(env().config_dir() / "plugins"));

    ASSERT_TRUE(plugins->install_from_archive(archive(), nullptr, &error)) << error;
    // A snapshot of the store with one good version, compared again after the refusals below.
    const auto before = names_below(packages());

    // An id that is not a folder name of its own, signed and valid otherwise.
    EXPECT_FALSE(plugins->install_from_archive(archive("1.0", "../escape"), nullptr, &error));
    EXPECT_EQ(error, "Folder-structure plugin manifest has an invalid id or version.");
    EXPECT_FALSE(plugins->install_from_archive(archive("../../1", "jd_escape"), nullptr, &error));
    EXPECT_EQ(error, "Folder-structure plugin manifest has an invalid id or version.");

    // A copy that fails halfway keeps the installed version.
    plugins->set_copy_function_for_testing([](const fs::path&, const fs::path& target, std::string* copy_error) {
        fs::create_directories(target);
        write_text(target / "manifest.json", "{}");
        *copy_error = "Failed to install folder-structure plugin package: No space left on device";
        return false;
    });
    // Starts with a text of its own, so the comparison shows that the failure message replaces it.
    FolderStructurePluginInstallError record{"stale"};
    EXPECT_FALSE(plugins->install_from_archive(archive("2.0"), nullptr, &record));
    EXPECT_EQ(record.message, "Failed to install folder-structure plugin package: No space left on device");
    EXPECT_EQ(names_below(packages()), before);
    ASSERT_EQ(plugins->installed_plugins().size(), 1u);
    // The listing compares names only, so the version is read as well, to show that the old
    // package still verifies.
    EXPECT_EQ(plugins->installed_plugins()[0].version, "1.0.0");
    EXPECT_TRUE(fs::is_empty(plugins->staging_root()));
    EXPECT_FALSE(fs::exists(env().config_dir() / "plugins" / "escape"));
    // Joining "../escape" to the packages folder would end here.
    EXPECT_FALSE(fs::exists(env().config_dir() / "plugins" / "folder-structures" / "escape"));
}

TEST_F(FolderStructurePluginManagerTest, UpdateCheck)
{
    struct Case {
        const char* installed;  // nullptr: not installed
        const char* offered;
        bool with_package;
        bool expected;
    };
    // Versions are compared part by part as numbers: 1.10 is above 1.2, a missing part counts as
    // zero, so 1.2.0 equals 1.2, and leading zeros are dropped, so 0100 equals 100. The very long
    // parts do not fit a signed 64-bit integer and must still rank by size, where a plain text
    // comparison would put the nines first. A suffix such as "-beta" does not make a version
    // older. A newer version is no update without a package to download, nor for a plugin that is
    // not installed.
    const Case cases[] = {
        {"1.2", "1.10", true, true},
        {"1.2.0", "1.2", true, false},
        {"1.2", "1.2.1", true, true},
        {"1.2-beta", "1.2", true, false},
        {"1.2", "1.3", false, false},
        {nullptr, "1.3", true, false},
        {"1.99999999999999999999", "1.100000000000000000000", true, true},
        {"1.0100", "1.100", true, false},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.installed ? c.installed : "-") + " -> " + c.offered);
        // A configuration folder per row keeps the installed package and catalog of one row away
        // from the next.
        const std::string dir = env().make_dir("update-" + std::to_string(index++)).string();
        const std::string package = c.with_package
                                        ? R"(, "package_download_url": "https://x.invalid/p.zip", "package_sha256": "ab")"
                                        : "";
        // Must be written before the manager is built on the next statement, because the cache is
        // read at the start.
        write_catalog(dir, std::string(R"([{"id": "johnny_decimal_support", "name": "JD", "version": ")") + c.offered
                               + "\"" + package + "}]");
        const auto plugins = manager(dir);
        if (c.installed) {
            std::string error;
            ASSERT_TRUE(plugins->install_from_archive(archive(c.installed), nullptr, &error)) << error;
        }
        EXPECT_EQ(plugins->can_update(kJd), c.expected);
    }
}

TEST_F(FolderStructurePluginManagerTest, MergesTheCatalogWithInstalledPlugins)
{
    // Lists "b" before "a" under the same name, so the sorted result shows that the id breaks a
    // tie between equal names.
    write_catalog(config(), R"([
        {"id": "johnny_decimal_support", "name": "JD", "version": "2.0",
         "package_download_url": "https://x.invalid/jd.zip", "package_sha256": "ab"},
        {"id": "b", "name": "Alpha", "version": "1"},
        {"id": "a", "name": "Alpha", "version": "1"}])");
    const auto plugins = manager();
    std::string error;
    ASSERT_TRUE(plugins->install_from_archive(archive("1.0"), nullptr, &error)) << error;
    ASSERT_TRUE(plugins->install_from_archive(archive("3", "zeta_only_installed"), nullptr, &error)) << error;
    const auto merged = plugins->available_plugins();
    std::vector<std::string> ids;
    for (const auto& entry : merged) ids.push_back(entry.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "b", "johnny_decimal_support", "zeta_only_installed"}));
    // For a plugin found on both sides the catalog version wins: 1.0 is installed, and 2.0 is
    // reported together with its download data.
    EXPECT_EQ(merged[2].version, "2.0");
    EXPECT_EQ(merged[2].package_download_url, "https://x.invalid/jd.zip");
    // This plugin is known from its installed package alone, so there is nothing to download for
    // it.
    EXPECT_TRUE(merged[3].package_download_url.empty());
    EXPECT_TRUE(merged[3].package_sha256.empty());
    EXPECT_EQ(plugins->find_plugin(kJd)->version, "2.0");
}

// Adds a local catalog and package server to the manager fixture. Tests set the catalog text,
// refresh the manager and then install; the handlers run on server threads, which is why the
// shared state is locked or atomic.
class FolderStructurePluginManagerRemoteTest : public FolderStructurePluginManagerTest {
protected:
    void SetUp() override
    {
        FolderStructurePluginManagerTest::SetUp();
        auto& http = server_.server();
        // Routes are registered before the server starts. The catalog address goes into the
        // environment after that, and before a test body builds its manager.
        http.Get("/catalog", [this](const httplib::Request&, httplib::Response& response) {
            arrived_ = true;
            // Holds the answer while a test asks for it, but for about five seconds at most (200
            // waits of 25 ms), so a failed test cannot hang for good. The lock is taken after the
            // wait, so the catalog can be changed meanwhile.
            for (int i = 0; i < 200 && hold_.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
            std::lock_guard lock(mutex_);
            response.set_content(catalog_, "application/json");
        });
        http.Get(R"(/packages/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            // Serves whatever archive lies in the folder under the requested name, so an archive
            // must be written before its entry is installed.
            response.set_content(read_text(env().root() / "archives" / request.matches[1].str()), "application/zip");
        });
        server_.start();
        env().set("TESSARY_FOLDER_STRUCTURE_PLUGIN_CATALOG_URL", server_.base_url() + "/catalog");
    }

    void TearDown() override
    {
        // Releases a waiting handler before the server is stopped, which matters when a failed
        // assertion left the test with the hold still on.
        hold_ = false;
        server_.stop();
        FolderStructurePluginManagerTest::TearDown();
    }

    void serve_catalog(const std::string& json)
    {
        std::lock_guard lock(mutex_);
        catalog_ = json;
    }

    // The id is fixed and the version is the caller's claim; neither is read from the archive. The
    // hash is taken from the real bytes, so a wrong id or version passes the checksum and meets
    // the later checks.
    std::string entry_for(const fs::path& archive_file, const std::string& version) const
    {
        return R"({"id": "johnny_decimal_support", "name": "JD", "version": ")" + version
               + R"(", "package_download_url": ")" + server_.base_url() + "/packages/"
               + archive_file.filename().string() + R"(", "package_sha256": ")"
               + PluginPackageBuilder::sha256_hex(read_text(archive_file)) + "\"}";
    }

    // Declared first and therefore destroyed last, after the mutex and text its handlers use. The
    // stop in TearDown is what ends those handlers in time.
    tessary::test::ScriptedHttpServer server_;
    std::mutex mutex_;
    std::string catalog_ = "[]";
    std::atomic<bool> hold_{false};
    std::atomic<bool> arrived_{false};
};

TEST_F(FolderStructurePluginManagerRemoteTest, InstallsFromTheCatalogAndRefusesAMismatch)
{
    const auto plugins = manager();
    EXPECT_TRUE(plugins->remote_catalog_configured());
    std::string error;
    // The catalog has not been fetched yet, so there is no entry to install from.
    EXPECT_FALSE(plugins->install(kJd, &error));
    EXPECT_EQ(error, "This folder-structure plugin is not available from the remote catalog.");

    const fs::path good = archive("1.0.0");
    serve_catalog("[" + entry_for(good, "1.0.0") + "]");
    ASSERT_TRUE(plugins->refresh_remote_catalog(&error)) << error;
    ASSERT_TRUE(plugins->install(kJd, &error)) << error;
    EXPECT_TRUE(plugins->is_installed(kJd));
    const auto before = names_below(packages());

    // A valid, signed package of another plugin, offered under the requested id.
    const fs::path other = archive("1.0.0", "another_plugin");
    serve_catalog("[" + entry_for(other, "1.0.0") + "]");
    ASSERT_TRUE(plugins->refresh_remote_catalog(&error)) << error;
    EXPECT_FALSE(plugins->install(kJd, &error));
    EXPECT_EQ(error, "The downloaded plugin archive does not match the requested plugin id.");
    EXPECT_EQ(names_below(packages()), before);

    const fs::path newer = archive("1.1.0");
    // The archive holds 1.1.0 while the entry promises 1.2.0. The hash fits, so the version
    // comparison is what refuses it.
    serve_catalog("[" + entry_for(newer, "1.2.0") + "]");
    ASSERT_TRUE(plugins->refresh_remote_catalog(&error)) << error;
    EXPECT_FALSE(plugins->install(kJd, &error));
    EXPECT_EQ(error, "The downloaded plugin archive version does not match the catalog entry.");
    EXPECT_EQ(names_below(packages()), before);

    // A catalog that parses to nothing keeps the entries in memory.
    serve_catalog("[]");
    EXPECT_FALSE(plugins->refresh_remote_catalog(&error));
    EXPECT_EQ(error, "Folder-structure plugin catalog did not contain any plugins.");
    // The entry from the last successful refresh is still there, mismatched version included.
    EXPECT_EQ(plugins->remote_catalog_entry(kJd)->version, "1.2.0");
}

// With no trusted key no package could be accepted: the install says what
// the user can do and downloads nothing it would have to refuse.
TEST_F(FolderStructurePluginManagerRemoteTest, WithoutATrustedKeyNothingIsDownloadedOnlyToBeRefused)
{
    // The premise of this test: with a built-in key the situation described above would not be the
    // user's.
    ASSERT_TRUE(PluginPublicKeyList::default_folder_structure_keys().empty()) << "the build trusts a key of its own";
    FolderStructurePluginManager plugins(config(), {});
    serve_catalog("[" + entry_for(archive("1.0.0"), "1.0.0") + "]");
    std::string error;
    ASSERT_TRUE(plugins.refresh_remote_catalog(&error)) << error;
    EXPECT_FALSE(plugins.install(kJd, &error));
    EXPECT_EQ(error, folder_structure_plugin_no_trusted_keys_text());
    // The message must name the place where trusted keys are configured, so the user can act on
    // it.
    EXPECT_NE(error.find("FolderStructurePluginTrustedKeys"), std::string::npos);
    // Only the catalog was fetched.
    for (const std::string& name : names_below(FolderStructurePluginManager::download_directory_for_config_dir(config()))) {
        // Searching backwards from position 0 is a prefix test, so it accepts the catalog folder
        // and everything under it, and fails on a downloaded package.
        EXPECT_EQ(name.rfind("catalog", 0), 0u) << name;
    }
    EXPECT_FALSE(plugins.is_installed(kJd));
}

TEST_F(FolderStructurePluginManagerRemoteTest, QueriesAnswerWhileARefreshWaitsForTheServer)
{
    const auto plugins = manager();
    std::string error;
    ASSERT_TRUE(plugins->install_from_archive(archive(), nullptr, &error)) << error;
    serve_catalog(R"([{"id": "x", "name": "X", "version": "1"}])");
    // Set before the refresh starts, so its request is sure to be held.
    hold_ = true;
    auto refresh = std::async(std::launch::async, [&] {
        std::string refresh_error;
        return plugins->refresh_remote_catalog(&refresh_error);
    });
    while (!arrived_.load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Runs on its own thread so that a query blocked by the refresh shows up as a timeout. The two
    // seconds allowed are shorter than the five the server can hold, so a blocked query cannot
    // pass by waiting.
    auto query = std::async(std::launch::async, [&] { return plugins->available_plugins().size(); });
    ASSERT_EQ(query.wait_for(std::chrono::seconds(2)), std::future_status::ready);
    // Just the installed plugin, as the new catalog has not arrived.
    EXPECT_EQ(query.get(), 1u);
    EXPECT_TRUE(plugins->is_installed(kJd));
    // Shows that the refresh was still waiting when the queries were answered; without this the
    // test could pass after a quick refresh.
    EXPECT_EQ(refresh.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
    hold_ = false;
    EXPECT_TRUE(refresh.get());
    // The installed plugin plus the catalog's "x".
    EXPECT_EQ(plugins->available_plugins().size(), 2u);
}

} // namespace

TEST_F(FolderStructurePluginManagerRemoteTest, ARefusedDownloadIsRemovedAndAGoodOneKept)
{
    const fs::path downloads = env().config_dir() / "plugins" / "folder-structures" / "downloads";
    // Takes the signer as an argument, unlike the fixture's own archive helper, so a package can
    // be signed by a key the manager does not know.
    const auto write_package = [&](const std::string& name, const PluginPackageBuilder& builder,
                                   const TestSigningKey& signer) {
        const fs::path path = env().make_dir("archives") / name;
        builder.write_archive(path, signer);
        return path;
    };
    const TestSigningKey stranger{"someone-else"};
    // Each archive gets an entry with its correct hash, so the download completes and the refusal
    // comes from looking into the package: its signer, a file outside the signed list, or its id.
    const struct {
        const char* name;
        fs::path archive;
        std::string reason;
    } cases[] = {
        {"untrusted", write_package("untrusted.tsryplugin", PluginPackageBuilder::folder_structure_plugin(), stranger),
         "Folder-structure plugin was signed by an untrusted key."},
        {"unsigned file",
         write_package("unsigned.tsryplugin",
                       PluginPackageBuilder::folder_structure_plugin().add_unlisted("docs/readme.txt", "hello"), key_),
         "Folder-structure plugin contains an unsigned payload file."},
        {"another plugin", archive("1.0.0", "another_plugin"),
         "The downloaded plugin archive does not match the requested plugin id."},
    };
    const auto plugins = manager();
    std::string error;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the previous entry, so each round offers one archive under the same id and
        // version.
        serve_catalog("[" + entry_for(c.archive, "1.0.0") + "]");
        ASSERT_TRUE(plugins->refresh_remote_catalog(&error)) << error;
        EXPECT_FALSE(plugins->install(kJd, &error));
        EXPECT_EQ(error, c.reason);
        // Only the catalog's own cache stays.
        EXPECT_EQ(names_below(downloads),
                  (std::vector<std::string>{"catalog", "catalog/folder-structure-plugin-catalog.json"}));
        EXPECT_FALSE(plugins->is_installed(kJd));
    }

    const fs::path good = archive("1.0.0");
    serve_catalog("[" + entry_for(good, "1.0.0") + "]");
    ASSERT_TRUE(plugins->refresh_remote_catalog(&error)) << error;
    ASSERT_TRUE(plugins->install(kJd, &error)) << error;
    // An accepted download stays under its id and version with the file name from the server,
    // unlike the refused ones above.
    EXPECT_TRUE(fs::exists(downloads / kJd / "1.0.0" / good.filename()));
}
