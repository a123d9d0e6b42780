// An installed, signed folder-structure plugin guides the routing prompts of
// a headless job, and stops at once when its package changes or its key is
// no longer trusted.
#include "HeadlessJobSupport.hpp"
#include "PluginPackageBuilder.hpp"

#include "config/IniConfig.hpp"
#include "config/Settings.hpp"
#include "config/Utils.hpp"
#include "folder_structures/FolderStructurePluginManager.hpp"

#include <gtest/gtest.h>

#include <fstream>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

// Gives each test one invoice to sort, an archive of numbered folders as its destination, a
// scripted model and an installed plugin package. Whether the child trusts the package is left
// open: each test calls trust_test_key before its first routing_prompts.
class HeadlessPluginProfilesJobTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        ensure_core_application();
        work_ = env().make_dir("work");
        fs::create_directories(work_ / "in");
        std::ofstream(work_ / "in" / "invoice.txt") << "first quarter invoice";
        for (const char* folder : {"10-19 Administration/11 Finance", "10-19 Administration/12 Taxes",
                                   "20-29 Projects/21 Active", "20-29 Projects/22 Done"}) {
            fs::create_directories(work_ / "archive" / folder);
        }
        std::ofstream(work_ / "overrides.json") << R"({"destinationFolder": ")" << (work_ / "archive").string()
                                                << R"("})";
        choose_custom_endpoint(endpoint_.base_url());
        choose_sorting_mode(SortingMode::ExistingFolderTree);
        Settings settings;
        settings.load();
        config_dir_ = settings.get_config_dir();
        config_path_ = settings.get_config_path();

        // This installer gets the test key through its constructor, so the installation succeeds
        // in every test. The child takes its trusted keys from the settings file instead, which
        // lets a test withdraw trust from a package that is already installed.
        FolderStructurePluginManager installer(config_dir_, {key_.public_key()});
        const fs::path archive = env().make_dir("archives") / "jd.tsryplugin";
        PluginPackageBuilder::folder_structure_plugin().write_archive(archive, key_);
        std::string error;
        ASSERT_TRUE(installer.install_from_archive(archive, nullptr, &error)) << error;
    }

    // Changes the one value in the settings file that SetUp has saved: the key's entry for true,
    // an empty value for false. A job started later reads the result.
    void trust_test_key(bool trusted) const
    {
        IniConfig config;
        config.load(config_path_);
        config.setValue("Settings", "FolderStructurePluginTrustedKeys", trusted ? key_.key_list_entry() : "");
        ASSERT_TRUE(config.save(config_path_));
    }

    // The routing prompts the scripted model received in one review job.
    std::vector<std::string> routing_prompts()
    {
        // The server keeps the requests of earlier jobs, so counting them first lets a second call
        // in the same test return the prompts of its own job alone.
        const std::size_t seen = endpoint_.server().requests().size();
        const auto outcome = run_tessary({"--headless", "--operation", "categorize", "--review-only", "--path",
                                          path_text(work_ / "in"), "--status-file", path_text(work_ / "job.json"),
                                          "--settings-overrides-file", path_text(work_ / "overrides.json")});
        EXPECT_EQ(outcome.exit_code, 0) << outcome.out << outcome.err;
        // The review file of this job is removed so that the next call does not start with an old
        // one beside its status file.
        fs::remove(work_ / "job.review.json");
        std::vector<std::string> prompts;
        const auto requests = endpoint_.server().requests();
        for (std::size_t i = seen; i < requests.size(); ++i) {
            // The heading is used to pick routing prompts out of all requests. It is expected
            // without a plugin as well, since the tests require a non-empty list there too.
            if (requests[i].body.find("Archive guidance:") != std::string::npos) prompts.push_back(requests[i].body);
        }
        return prompts;
    }

    static bool guided(const std::vector<std::string>& prompts)
    {
        return std::any_of(prompts.begin(), prompts.end(), [](const std::string& body) {
            // The body is raw JSON, where a line break is written as a backslash and an n. The
            // doubled backslashes match those two characters, not a real line break.
            return body.find("Archive guidance:\\n- Keep every file inside its numbered category.\\n"
                             "- Prefer an existing AC.ID folder.\\n")
                   != std::string::npos;
        });
    }

    TestSigningKey key_{"headless-test-key"};
    ScriptedModelEndpoint endpoint_{"Finance : Invoices"};
    fs::path work_;
    std::string config_dir_;
    std::string config_path_;
};

} // namespace

TEST_F(HeadlessPluginProfilesJobTest, InstalledProfileGuidesRoutingUntilItsPackageChanges)
{
    trust_test_key(true);
    const auto prompts = routing_prompts();
    ASSERT_FALSE(prompts.empty());
    EXPECT_TRUE(guided(prompts)) << prompts.front();

    const fs::path profile = FolderStructurePluginManager::package_directory_for_config_dir(config_dir_)
                             / "johnny_decimal_support" / "1.0.0" / "profiles" / "johnny_decimal.json";
    std::ifstream in(profile, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), {});
    in.close();
    // One letter changes case and the length stays the same, so the file differs from the
    // installed package in its content and not in its size.
    content[content.find("Finance")] = 'f';
    std::ofstream(profile, std::ios::binary | std::ios::trunc) << content;
    const auto changed = routing_prompts();
    ASSERT_FALSE(changed.empty());
    EXPECT_FALSE(guided(changed)) << changed.front();
}

TEST_F(HeadlessPluginProfilesJobTest, WithoutTheTrustedKeyNoProfileGuides)
{
    trust_test_key(false);
    const auto prompts = routing_prompts();
    ASSERT_FALSE(prompts.empty());
    EXPECT_FALSE(guided(prompts)) << prompts.front();
    // Searches for a fragment of the guidance as well, because guided would also return false for
    // a profile that was only partly included.
    EXPECT_EQ(prompts.front().find("Keep every file"), std::string::npos);
}
