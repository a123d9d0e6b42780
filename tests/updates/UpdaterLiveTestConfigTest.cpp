// The updater live test: what "live-test.ini" fills in, and what the start-up
// step exports or refuses.
#include "IsolatedTest.hpp"

#include "config/Utils.hpp"
#include "config/Version.hpp"
#include "updates/UpdaterLiveTestConfig.hpp"

#include <gtest/gtest.h>

#include <fstream>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

// The variables that the start-up step can export. SetUp clears them, and the last test does so
// again between its two halves. A new exported variable belongs here too, or a value from the
// surrounding environment could decide a result.
constexpr const char* kVariables[] = {"TESSARY_UPDATER_TEST_MODE", "TESSARY_UPDATER_TEST_URL",
                                      "TESSARY_UPDATER_TEST_SHA256", "TESSARY_UPDATER_TEST_VERSION",
                                      "TESSARY_UPDATER_TEST_MIN_VERSION"};

class UpdaterLiveTestConfigTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        for (const char* name : kVariables) {
            env().set(name, std::nullopt);
        }
        folder_ = env().make_dir("bin");
        executable_ = folder_ / "tessary";
        std::ofstream(executable_) << "#!";
    }

    // Replaces the whole file, so nothing from an earlier call remains. The temporary stream
    // closes it before the loader reads it.
    void write_ini(const std::string& text) const { std::ofstream(folder_ / "live-test.ini") << text; }

    // Shows an unset variable as "<unset>", which keeps it apart from one that is set to an empty
    // string.
    static std::string variable(const char* name) { return Utils::getenv_utf8(name).value_or("<unset>"); }

    fs::path folder_;
    fs::path executable_;
};

// One ini text with the settings before and after loading. `given` plays the command line, where
// an empty optional means the option was not used.
struct LoaderCase {
    const char* name;
    const char* ini;
    UpdaterLiveTestConfig given;
    UpdaterLiveTestConfig expected;
};

TEST_F(UpdaterLiveTestConfigTest, TheFileFillsOnlyWhatTheCommandLineLeftUnset)
{
    // Builds settings that are switched on, in the order URL, digest, version, minimum version.
    const auto on = [](std::optional<std::string> url, std::optional<std::string> sha,
                       std::optional<std::string> version, std::optional<std::string> min) {
        return UpdaterLiveTestConfig{true, std::move(url), std::move(sha), std::move(version), std::move(min)};
    };
    const std::vector<LoaderCase> cases = {
        {"the command line wins over the file", "[LiveTest]\ndownload_url = https://file\n",
         on("https://cli", std::nullopt, std::nullopt, std::nullopt),
         on("https://cli", std::nullopt, std::nullopt, std::nullopt)},
        {"a blank first key gives way to the next", "[LiveTest]\ndownload_url =   \nurl = https://u\n",
         on(std::nullopt, std::nullopt, std::nullopt, std::nullopt),
         on("https://u", std::nullopt, std::nullopt, std::nullopt)},
        {"keys before the first section count after LiveTest",
         "sha256 = abc\ncurrent_version = 9.9\n[LiveTest]\ninstaller_url = https://i\n",
         on(std::nullopt, std::nullopt, std::nullopt, std::nullopt), on("https://i", "abc", "9.9", std::nullopt)},
        {"values are trimmed; every field has its keys",
         "[LiveTest]\ninstaller_sha256 =\t DEAD \r\nmin_version = 1.0\n",
         on(std::nullopt, std::nullopt, std::nullopt, std::nullopt), on(std::nullopt, "DEAD", std::nullopt, "1.0")},
        {"a blank value set on the command line stays blank", "[LiveTest]\nsha256 = abc\n",
         on(std::nullopt, "", std::nullopt, std::nullopt), on(std::nullopt, "", std::nullopt, std::nullopt)},
        {"off: nothing is read", "[LiveTest]\nurl = https://u\n", UpdaterLiveTestConfig{}, UpdaterLiveTestConfig{}},
    };
    for (const auto& c : cases) {
        write_ini(c.ini);
        // Works on a copy, because the loader writes into the settings it is given and the row's
        // own values are needed for the next check.
        UpdaterLiveTestConfig config = c.given;
        const auto file = load_missing_values_from_live_test_ini(config, executable_);
        // The loader returns the file it read, even if no value was taken from it, as in the first
        // row. It returns nothing only in the row where the live test is off.
        EXPECT_EQ(file.has_value(), c.given.enabled) << c.name;
        EXPECT_EQ(config.url, c.expected.url) << c.name;
        EXPECT_EQ(config.sha256, c.expected.sha256) << c.name;
        EXPECT_EQ(config.current_version, c.expected.current_version) << c.name;
        EXPECT_EQ(config.min_version, c.expected.min_version) << c.name;
    }
}

TEST_F(UpdaterLiveTestConfigTest, TheFileIsFoundBesideTheExecutableOrInAFolder)
{
    EXPECT_FALSE(find_updater_live_test_ini(executable_));
    write_ini("url = x\n");
    EXPECT_EQ(find_updater_live_test_ini(executable_), folder_ / "live-test.ini");
    // The search accepts the folder itself as well as a program inside it, with the same result.
    EXPECT_EQ(find_updater_live_test_ini(folder_), folder_ / "live-test.ini");

    fs::remove(folder_ / "live-test.ini");
    // A folder with the ini file's name exists but cannot be read as a file. That has to stop with
    // an error, not pass as if there were no file, which would silently drop the tester's
    // settings.
    fs::create_directory(folder_ / "live-test.ini");
    UpdaterLiveTestConfig config{true, {}, {}, {}, {}};
    try {
        load_missing_values_from_live_test_ini(config, executable_);
        FAIL() << "an unreadable file was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Failed to load updater live test file: " + Utils::path_to_utf8(folder_ / "live-test.ini"));
    }
}

TEST_F(UpdaterLiveTestConfigTest, TheStartUpStepExportsOrStops)
{
    write_ini("[LiveTest]\nurl = https://file/x.exe\nsha256 = abc\n");
    // The file is complete, but the mode is off: nothing may be exported, or an ordinary start
    // would be turned into a live test by a file lying beside the program.
    apply_updater_live_test(UpdaterLiveTestConfig{}, executable_);
    EXPECT_EQ(variable("TESSARY_UPDATER_TEST_MODE"), "<unset>");
    EXPECT_EQ(variable("TESSARY_UPDATER_TEST_URL"), "<unset>");

    apply_updater_live_test(UpdaterLiveTestConfig{true, {}, {}, {}, {}}, executable_);
    EXPECT_EQ(variable("TESSARY_UPDATER_TEST_MODE"), "1");
    EXPECT_EQ(variable("TESSARY_UPDATER_TEST_URL"), "https://file/x.exe");
    EXPECT_EQ(variable("TESSARY_UPDATER_TEST_SHA256"), "abc");
    // With no version given, the step takes the program's own and adds ".1", so the offer counts
    // as newer: 2.1.2 becomes 2.1.2.1. The next line spells the result out and has to change
    // whenever APP_VERSION does.
    EXPECT_EQ(variable("TESSARY_UPDATER_TEST_VERSION"), APP_VERSION.to_numeric_string() + ".1");
    EXPECT_EQ(variable("TESSARY_UPDATER_TEST_VERSION"), "2.1.2.1");
    // A minimum version that nobody gave is left unset, not exported as an empty string.
    EXPECT_EQ(variable("TESSARY_UPDATER_TEST_MIN_VERSION"), "<unset>");

    // Both other sources must go. The call above left its variables set, and the error text below
    // names TESSARY_UPDATER_TEST_URL as another place the URL may come from.
    fs::remove(folder_ / "live-test.ini");
    for (const char* name : kVariables) {
        Utils::unsetenv_utf8(name);
    }
    try {
        // URL and digest are both missing here and the URL is reported, so it is checked first.
        // The digest message needs the second call, which supplies a URL.
        apply_updater_live_test(UpdaterLiveTestConfig{true, {}, {}, {}, {}}, executable_);
        FAIL() << "a live test without a URL started";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "--updater-live-test requires --updater-live-test-url or TESSARY_UPDATER_TEST_URL.");
    }
    try {
        apply_updater_live_test(UpdaterLiveTestConfig{true, "https://u", {}, {}, {}}, executable_);
        FAIL() << "a live test without a digest started";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "--updater-live-test requires --updater-live-test-sha256 or TESSARY_UPDATER_TEST_SHA256.");
    }
}

} // namespace
