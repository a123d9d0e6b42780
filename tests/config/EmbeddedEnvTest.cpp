/*
 * Checks how .env text becomes process environment variables. parse_env() is fed literal text to
 * pin down the line rules and what a bad line leaves behind. load_env() is run on a missing
 * resource and on the one compiled into the program, whose raw text is also inspected through
 * extract_env_content(). Results are read back with Utils::getenv_utf8, which tells an unset
 * variable (nullopt) from an empty one.
 */
#include "IsolatedTest.hpp"

#include "config/EmbeddedEnv.hpp"
#include "config/Utils.hpp"

#include <QFile>

#include <stdexcept>

using namespace tessary::test;

namespace {

class EmbeddedEnvTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        // Cleared first, so that a nullopt afterwards means the parser did not set the name.
        // "#TSRY_E" is a real name here, hash included.
        for (const char* name : {"TSRY_A", "TSRY_B", "TSRY_C", "TSRY_D", "#TSRY_E", "TSRY_LAST"}) {
            env().set(name, std::nullopt);
        }
    }
};

} // namespace

TEST_F(EmbeddedEnvTest, ParsesAssignmentsByItsLineRules)
{
    env().set("TSRY_C", "from outside");
    EmbeddedEnv parser(":/unused");
    // Each line splits at its first equals sign and both sides are trimmed, so "TSRY_A = x=y=z "
    // gives x=y=z. A hash makes a comment only in the first column; after blanks it belongs to the
    // name.
    parser.parse_env("TSRY_A = x=y=z \n"
                     "# TSRY_B = skipped\n"
                     "\n"
                     "  #TSRY_E = a name with a hash\n"
                     "TSRY_C=\"quoted\"\r\n"
                     "TSRY_D =\t\n"
                     "TSRY_LAST = no final line feed");
    EXPECT_EQ(Utils::getenv_utf8("TSRY_A"), "x=y=z");
    EXPECT_EQ(Utils::getenv_utf8("TSRY_B"), std::nullopt);
    EXPECT_EQ(Utils::getenv_utf8("#TSRY_E"), "a name with a hash");
    EXPECT_EQ(Utils::getenv_utf8("TSRY_C"), "\"quoted\""); // replaces, keeps quotes
    EXPECT_EQ(Utils::getenv_utf8("TSRY_D"), "");
    EXPECT_EQ(Utils::getenv_utf8("TSRY_LAST"), "no final line feed");
}

TEST_F(EmbeddedEnvTest, AMalformedLineStopsAfterTheEarlierOnes)
{
    EmbeddedEnv parser(":/unused");
    try {
        // The second line is a lone carriage return, which is not empty and has no equals sign, so
        // it throws. Assignments take effect line by line: TSRY_A is already set by then, TSRY_B
        // is never reached.
        parser.parse_env("TSRY_A = 1\n\r\nTSRY_B = 2\n");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Invalid .env line: \r");
    }
    EXPECT_EQ(Utils::getenv_utf8("TSRY_A"), "1");
    EXPECT_EQ(Utils::getenv_utf8("TSRY_B"), std::nullopt);
}

TEST_F(EmbeddedEnvTest, AMissingResourceIsAnError)
{
    try {
        EmbeddedEnv(":/no/such/.env").load_env();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Failed to load embedded .env file from resource: :/no/such/.env");
    }
}

TEST_F(EmbeddedEnvTest, TheCompiledInDefaultsCarryEveryKeyAndNoSecret)
{
    const std::string content = EmbeddedEnv(":/dev/quennet/Tessary/.env").extract_env_content();
    std::size_t lines = 0;
    for (char c : content) {
        lines += c == '\n';
    }
    EXPECT_EQ(lines, 43u);
    EXPECT_EQ(content.find('#'), std::string::npos);
    // The search covers the whole text, names as well as values, and is case-sensitive. A new key
    // such as "X_TOKEN_LIMIT" would fail here too.
    for (const char* forbidden : {"KEY", "TOKEN", "SECRET", "PASSWORD"}) {
        EXPECT_EQ(content.find(forbidden), std::string::npos) << forbidden;
    }

    for (const char* name : {"CATEGORIZATION_CACHE_FILE", "UPDATE_SPEC_FILE_URL", "LOCAL_LLM_3B_DOWNLOAD_URL",
                             "GEMMA3_4B_MODEL_URL", "BENCH_IMAGE_ACCEPTABLE_MAX"}) {
        // Loading must overwrite what the environment already holds; if existing values won, the
        // comparisons below would see this text.
        env().set(name, "stale value from outside");
    }
    EmbeddedEnv(":/dev/quennet/Tessary/.env").load_env();
    EXPECT_EQ(Utils::getenv_utf8("CATEGORIZATION_CACHE_FILE"), "categorization_results.db");
    EXPECT_EQ(Utils::getenv_utf8("LOCAL_LLM_3B_DISPLAY_NAME"), "Gemma 3 4B IT Q4_K_M");
    EXPECT_EQ(Utils::getenv_utf8("LOCAL_LLM_3B_LEGACY_DISPLAY_NAME"), "LLaMa 3b v3.2 Instruct Q8, legacy");
    EXPECT_EQ(Utils::getenv_utf8("BENCH_IMAGE_ACCEPTABLE_MAX"), "30.0");
    EXPECT_EQ(Utils::getenv_utf8("LOCAL_LLM_3B_DOWNLOAD_URL"), Utils::getenv_utf8("GEMMA3_4B_MODEL_URL"));
    EXPECT_EQ(Utils::getenv_utf8("LOCAL_LLM_QWEN35_4B_DOWNLOAD_URL"), Utils::getenv_utf8("QWEN35_4B_MODEL_URL"));
    // The maker's placeholder host: nothing can answer there.
    EXPECT_EQ(Utils::getenv_utf8("UPDATE_SPEC_FILE_URL"),
              "https://updates.tessary.invalid/static/json/tsry_version.json");
    EXPECT_EQ(Utils::getenv_utf8("UPDATE_SPEC_FILE_URL_DEVELOPMENT"),
              "https://updates.tessary.invalid/static/json/tsry_version_dev.json");
    // Every download address ends with the model's file name.
    const std::pair<const char*, const char*> files[] = {
        {"LOCAL_LLM_7B_DOWNLOAD_URL", "/mistral-7b-instruct-v0.2.Q5_K_M.gguf"},
        {"LLAVA_MMPROJ_URL", "/mmproj-model-f16.gguf"},
        {"QWEN35_4B_MMPROJ_URL", "/mmproj-F16.gguf"},
        {"LOCAL_LLM_3B_LEGACY_DOWNLOAD_URL", "/Llama-3.2-3B-Instruct-Q8_0.gguf"},
    };
    for (const auto& [name, suffix] : files) {
        const auto url = Utils::getenv_utf8(name);
        // The value is dereferenced on the next line, so an unset name has to end the test here.
        ASSERT_TRUE(url) << name;
        // Compares only the tail: for "/mmproj-F16.gguf" the last 16 characters of the address.
        EXPECT_EQ(url->substr(url->size() - std::string(suffix).size()), suffix) << name;
    }
}
