/*
 * Runs the program's built-in self-test suites for real inside an isolated environment and checks
 * how they report: suite names, case names, their order and the overall verdict. A second test
 * makes sure the runs restore the environment and clean up their folders, and the last one pins
 * the large whitelist preset and the sample files written from it.
 */
#include "IsolatedTest.hpp"

#include "app/AppTestRunner.hpp"
#include "categorize/WhitelistTestFixtures.hpp"
#include "config/Utils.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace tessary::test;
namespace fs = std::filesystem;

class AppTestRunnerTest : public IsolatedTest {};

TEST_F(AppTestRunnerTest, SuiteNamesAreNormalisedAndUnknownOnesRefused)
{
    EXPECT_EQ(AppTestRunner::available_suites(), (std::vector<std::string>{"all", "whitelist", "tls"}));

    // The result carries the normalised name, while the error quotes what was typed: "Foo" comes
    // back as suite "foo" and as 'Foo' in the message.
    const auto unknown = AppTestRunner().run({"Foo"});
    EXPECT_EQ(unknown.suite, "foo");
    EXPECT_EQ(unknown.error, "Unknown test suite 'Foo'. Supported suites: all whitelist tls.");
    EXPECT_TRUE(unknown.cases.empty());
    EXPECT_FALSE(unknown.passed());

    const auto tls = AppTestRunner().run({"TLS"});
    EXPECT_EQ(tls.suite, "tls");
    // Fatal on purpose: with a shorter list, the indexing below would read past the end.
    ASSERT_EQ(tls.cases.size(), 1u);
    EXPECT_EQ(tls.cases[0].name, "platform TLS trust");
    EXPECT_TRUE(tls.cases[0].passed) << tls.cases[0].detail;
    // A search from position 0 that must return 0 is a prefix test, so whatever follows "libcurl/"
    // may vary between machines.
    EXPECT_EQ(tls.cases[0].detail.rfind("libcurl/", 0), 0u);
    EXPECT_TRUE(tls.passed());

    // The plural is accepted as an alias, in any case, and reported under the singular name.
    const auto whitelist = AppTestRunner().run({"WHITELISTS"});
    EXPECT_EQ(whitelist.suite, "whitelist");
    ASSERT_EQ(whitelist.cases.size(), 3u);
    EXPECT_EQ(whitelist.cases[0].name, "large whitelist uses compact prompt candidates");
    EXPECT_EQ(whitelist.cases[1].name, "large whitelist preserves permitted model choice");
    EXPECT_EQ(whitelist.cases[2].name, "large whitelist preserves unicode labels");
    for (const auto& check : whitelist.cases) {
        EXPECT_TRUE(check.passed) << check.name << ": " << check.detail;
    }
    EXPECT_EQ(whitelist.cases[0].detail, "Prompt was reduced to relevant candidates.");
    EXPECT_TRUE(whitelist.passed());

    // An empty name selects every suite. The three whitelist cases come first and the TLS case
    // last, which gives four in total with TLS at index 3.
    const auto all = AppTestRunner().run({""});
    EXPECT_EQ(all.suite, "all");
    ASSERT_EQ(all.cases.size(), 4u);
    EXPECT_EQ(all.cases[3].name, "platform TLS trust");

    // A result with neither cases nor an error passes, so the unknown suite above cannot owe its
    // failure to its empty case list.
    EXPECT_TRUE(AppTestRunner::Result{}.passed());
}

// The checks work in throw-away folders under the temporary folder and put
// the configuration variable back as they found it, set or unset.
TEST_F(AppTestRunnerTest, WhitelistChecksLeaveNoTraceBehind)
{
    // TMPDIR points at a fresh, empty folder, so anything found there after a run was left by the
    // checks.
    const fs::path temp = env().make_dir("tmp");
    env().set("TMPDIR", Utils::path_to_utf8(temp));
    const auto leftovers = [&] {
        std::vector<std::string> names;
        for (const auto& item : fs::directory_iterator(temp)) {
            names.push_back(item.path().filename().string());
        }
        return names;
    };

    // This folder is only named, not created. A check that wrote to the user's configuration
    // instead of its own throw-away folder would leave a database here, which is looked for after
    // the run.
    const std::string config_dir = Utils::path_to_utf8(env().root() / "my-config");
    env().set("TESSARY_CONFIG_DIR", config_dir);
    EXPECT_TRUE(AppTestRunner().run({"whitelist"}).passed());
    EXPECT_EQ(Utils::getenv_utf8("TESSARY_CONFIG_DIR"), config_dir);
    EXPECT_TRUE(leftovers().empty());
    EXPECT_FALSE(fs::exists(env().root() / "my-config" / "Tessary" / "categorization_results.db"));

    // The second round starts with the variable unset. It must come back unset rather than set to
    // an empty string, hence the test with has_value().
    env().set("TESSARY_CONFIG_DIR", std::nullopt);
    EXPECT_TRUE(AppTestRunner().run({"whitelist"}).passed());
    EXPECT_FALSE(Utils::getenv_utf8("TESSARY_CONFIG_DIR").has_value());
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(AppTestRunnerTest, LargeWhitelistPresetAndSampleFiles)
{
    const auto preset = WhitelistTestFixtures::large_whitelist_preset();
    EXPECT_EQ(preset.name, "Test - Large Whitelist LLM");
    ASSERT_EQ(preset.categories.size(), 99u);
    // Entries 79 and 80 pin the border between the numbered filler labels and the realistic ones.
    EXPECT_EQ(preset.categories[79], "Archive Bucket 79");
    EXPECT_EQ(preset.categories[80], "Documents");
    EXPECT_EQ(preset.categories[93], "AB Testing \xE2\x98\x81\xEF\xB8\x8F");
    // Size in bytes: 11 for "AB Testing " with its space, 3 for the cloud sign and 3 for the
    // variation selector after it. Losing the selector would give 14.
    EXPECT_EQ(preset.categories[93].size(), 17u);
    EXPECT_TRUE(preset.subcategories.empty());
    ASSERT_EQ(preset.sample_files.size(), 12u);
    EXPECT_EQ(preset.sample_files[9].content, "Photo sample placeholder: family holiday beach image.\n");

    const fs::path folder = env().root() / "samples";
    fs::create_directories(folder);
    // An older, longer file under a sample's name shows that writing truncates; otherwise the tail
    // of the old text would remain. The temporary stream closes at the end of the statement, so
    // the content is on disk before the samples are written.
    std::ofstream(folder / "nikon_camera_manual.pdf") << "old content that is longer than the new one........";
    // A file that is not among the samples must survive the writing.
    std::ofstream(folder / "keep.txt") << "mine";
    WhitelistTestFixtures::write_sample_files(folder, preset);
    std::ifstream in(folder / "nikon_camera_manual.pdf", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), preset.sample_files[0].content);
    EXPECT_TRUE(fs::exists(folder / "keep.txt"));
    EXPECT_TRUE(fs::exists(folder / "contract_vendor_services.pdf"));

    // A regular file stands where a parent folder is needed, so the folder cannot be created
    // whatever rights the test runs with.
    std::ofstream(env().root() / "a-file") << "x";
    EXPECT_THROW(WhitelistTestFixtures::write_sample_files(env().root() / "a-file" / "sub", preset),
                 std::runtime_error);
}
