/*
 * Checks the text, path and environment helpers of Utils, mostly by running tables of inputs
 * against exact results. Helpers that depend on environment variables or touch the disk are tested
 * through a fixture on IsolatedTest, whose env() sets variables and gives folders to work in; the
 * others need no setup. The override of the model folder is state that Utils keeps between calls,
 * so the test that sets it also clears it before it looks at the lower-ranking sources. Where a
 * helper throws, the full message is compared, so rewording one breaks a test.
 */
#include "IsolatedTest.hpp"

#include "config/Utils.hpp"

#include <optional>
#include <filesystem>
#include <fstream>

using tessary::test::IsolatedTest;

TEST(UtilsFormatSize, PicksTheUnitByPowersOf1024)
{
    struct Case { std::int64_t bytes; const char* text; };
    // A unit is taken once the size reaches it: 1023 stays in bytes, 1536 / 1024 gives 1.50 KB. GB
    // is the largest unit, so 2^41 / 2^30 shows as 2048.00 GB. Negative sizes are never scaled, so
    // -4096 stays in bytes.
    const Case cases[] = {
        {0, "0.00 B"},
        {1023, "1023.00 B"},
        {1024, "1.00 KB"},
        {1536, "1.50 KB"},
        {1LL << 20, "1.00 MB"},
        {1LL << 30, "1.00 GB"},
        {1LL << 41, "2048.00 GB"},
        {-5, "-5.00 B"},
        {-4096, "-4096.00 B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::format_size(c.bytes), c.text) << c.bytes;
    }
}

TEST(UtilsSanitizePathLabel, MakesOneSafeFolderName)
{
    struct Case { std::string in; std::string out; };
    // Separators turn into spaces and runs of spaces shrink to one, while control characters
    // vanish without a gap. Dots and spaces at the end go, but a leading dot stays. A label made
    // only of forbidden characters comes out empty, which a caller has to expect. The literal
    // "bad\xFF" is split because the escape would otherwise take in the "b" of "byte" as a further
    // hex digit.
    const Case cases[] = {
        {"Tax: 2024/Q1", "Tax 2024 Q1"},
        {"Report. . ..", "Report"},
        {"Re\tport", "Report"},
        {".hidden", ".hidden"},
        {"<>:\"/\\|?*", ""},
        {"  many    inner   blanks  ", "many inner blanks"},
        {"line\nbreak", "linebreak"},
        {"bad\xFF" "byte", "badbyte"},
        {"Cafe\xCC\x81", "Caf\xC3\xA9"}, // decomposed accent composes (NFC)
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::sanitize_path_label(c.in), c.out) << c.in;
    }
}

// Plain ASCII takes a shorter way than other text: every ASCII byte, alone
// and in runs, between letters and at either end, is cleaned as it is when
// a byte that is not UTF-8 (dropped without a trace) sends the label the
// general way.
TEST(UtilsSanitizePathLabel, AsciiIsCleanedAsAnyOtherText)
{
    // The byte FF cannot occur in valid UTF-8, so adding it makes a label non-ASCII without
    // changing the expected result.
    const std::string not_utf8 = "\xFF";
    for (int byte = 0; byte < 0x80; ++byte) {
        // Built with a length, so byte 0 becomes a string of one character and not an empty one.
        const std::string c(1, static_cast<char>(byte));
        for (const std::string& ascii : {c, "a" + c + "b", "a" + c + c + "b", "a" + c, c + "b", c + " ." + c + c}) {
            SCOPED_TRACE(testing::Message() << "byte " << byte << " in '" << ascii << "'");
            // The extra byte is put at the front and then at the back, because trimming works on
            // both ends and must not be stopped by it.
            EXPECT_EQ(Utils::sanitize_path_label(ascii), Utils::sanitize_path_label(not_utf8 + ascii));
            EXPECT_EQ(Utils::sanitize_path_label(ascii), Utils::sanitize_path_label(ascii + not_utf8));
        }
    }
}

TEST(UtilsHexToVector, DecodesPairsAndRefusesBadInput)
{
    EXPECT_EQ(Utils::hex_to_vector("0aFf"), (std::vector<std::uint8_t>{0x0a, 0xff}));
    EXPECT_TRUE(Utils::hex_to_vector("").empty());
    // A try block is used where EXPECT_THROW would not do, as the message is checked too. "abc"
    // has valid digits but an odd count; "zz" has an even count and so gets as far as the check of
    // the digits.
    try {
        Utils::hex_to_vector("abc");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Hex string must have even length");
    }
    try {
        Utils::hex_to_vector("zz");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Hex string contains invalid characters");
    }
}

TEST(UtilsFileNameFromUrl, TakesTheLastSegmentOrThrows)
{
    // The name is everything after the last slash, and a query is not cut off. Nothing after the
    // slash, or no slash at all, is an error.
    EXPECT_EQ(Utils::get_file_name_from_url("https://host/models/model.gguf?download=true"),
              "model.gguf?download=true");
    for (const char* bad : {"https://host/models/", "no-slash-at-all", ""}) {
        try {
            Utils::get_file_name_from_url(bad);
            FAIL() << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Invalid download URL: can't extract filename");
        }
    }
}

TEST(UtilsComparisonKey, ComposesAccentsButKeepsCase)
{
    // The same "é" once as a single code point and once as "e" with a combining accent: both
    // spellings must give one key.
    EXPECT_EQ(Utils::filesystem_comparison_key("/x/Caf\xC3\xA9"), Utils::filesystem_comparison_key("/x/Cafe\xCC\x81"));
    EXPECT_NE(Utils::filesystem_comparison_key("/x/A"), Utils::filesystem_comparison_key("/x/a"));
    // Two names that differ only in bytes that are not UTF-8 stay two keys.
    EXPECT_NE(Utils::filesystem_comparison_key("/x/a\xFF.txt"), Utils::filesystem_comparison_key("/x/a\xFE.txt"));
    // A path that is not valid UTF-8 is its own key, byte for byte. Replacing the bad bytes with a
    // common character would make two different files look like one.
    EXPECT_EQ(Utils::filesystem_comparison_key("/x/a\xFF.txt"), "/x/a\xFF.txt");
}

class UtilsEnvironmentTest : public IsolatedTest {};

TEST_F(UtilsEnvironmentTest, GetenvTellsUnsetFromEmpty)
{
    // In env().set(), std::nullopt removes the variable, while "" leaves it set with an empty
    // value.
    env().set("TESSARY_PROBE", std::nullopt);
    EXPECT_FALSE(Utils::getenv_utf8("TESSARY_PROBE").has_value());
    env().set("TESSARY_PROBE", "");
    ASSERT_TRUE(Utils::getenv_utf8("TESSARY_PROBE").has_value());
    EXPECT_EQ(*Utils::getenv_utf8("TESSARY_PROBE"), "");
}

TEST_F(UtilsEnvironmentTest, ConcurrentReadsAndWritesOfTheEnvironmentAreSafe)
{
    // Without the shared lock glibc may hand a reader a freed environment.
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        for (int i = 0; i < 2000; ++i) {
            // The 2000 writes go round 50 names, so variables are both added and given new values
            // while the other thread reads.
            Utils::setenv_utf8(("TESSARY_CHURN_" + std::to_string(i % 50)).c_str(), std::to_string(i));
        }
        stop = true;
    });
    int reads = 0;
    // At least one read, even when the writer is done before this loop starts.
    do {
        // The writer never touches HOME, so each read has to find it.
        auto value = Utils::getenv_utf8("HOME");
        ASSERT_TRUE(value.has_value());
        ++reads;
    } while (!stop);
    // The writer must be finished before the variables are removed, or it could set one again.
    writer.join();
    for (int i = 0; i < 50; ++i) {
        Utils::unsetenv_utf8(("TESSARY_CHURN_" + std::to_string(i)).c_str());
    }
    EXPECT_GT(reads, 0);
}

TEST_F(UtilsEnvironmentTest, DefaultModelFolderFollowsOverrideThenVariablesThenDataHome)
{
    // Both variables are removed first, so the result can only come from the override. It is
    // stored trimmed, and one made only of blanks counts as none.
    env().set("TESSARY_LLM_STORAGE_DIR", std::nullopt);
    env().set("TESSARY_LLM_DIR", std::nullopt);
    Utils::set_llm_storage_directory_override("  /models/override \n");
    EXPECT_EQ(Utils::get_llm_storage_directory_override(), "/models/override");
    EXPECT_EQ(Utils::get_default_llm_destination(), "/models/override");
    Utils::set_llm_storage_directory_override("   ");
    EXPECT_EQ(Utils::get_llm_storage_directory_override(), "");

    // An empty first variable is passed over and the second is used, trimmed.
    env().set("TESSARY_LLM_STORAGE_DIR", "");
    env().set("TESSARY_LLM_DIR", " /models/second ");
    EXPECT_EQ(Utils::get_default_llm_destination(), "/models/second");

    // Blanks are not the same as empty: the variable wins although nothing is left after trimming,
    // and the second one, still set, is not asked.
    env().set("TESSARY_LLM_STORAGE_DIR", "   "); // taken as read, trims to empty
    EXPECT_EQ(Utils::get_default_llm_destination(), "");

    env().set("TESSARY_LLM_STORAGE_DIR", std::nullopt);
    env().set("TESSARY_LLM_DIR", std::nullopt);
    EXPECT_EQ(Utils::get_default_llm_destination(), Utils::path_to_utf8(env().data_home() / "tessary" / "llms"));
    // The file name from the URL is appended to the same default folder, so a change of that
    // folder moves downloads as well.
    EXPECT_EQ(Utils::make_default_path_to_file_from_download_url("https://h/m/x.gguf"),
              Utils::path_to_utf8(env().data_home() / "tessary" / "llms" / "x.gguf"));

    // An empty XDG_DATA_HOME counts as unset, and the path is built from HOME instead.
    env().set("XDG_DATA_HOME", "");
    env().set("HOME", "/home/a");
    EXPECT_EQ(Utils::get_default_llm_destination(), "/home/a/.local/share/tessary/llms");

    // An empty HOME is no home folder: no relative ".local/share/…".
    env().set("XDG_DATA_HOME", std::nullopt);
    for (const std::optional<std::string>& home : {std::optional<std::string>(), std::optional<std::string>("")}) {
        env().set("HOME", home);
        try {
            Utils::get_default_llm_destination();
            FAIL();
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "HOME not set");
        }
    }
}

TEST_F(UtilsEnvironmentTest, AbbreviateUserPathDropsTheHomeFolder)
{
    env().set("HOME", "/Users/a");
    // Removed so that HOME alone decides what the home folder is.
    env().set("USERPROFILE", std::nullopt);
    struct Case { const char* in; const char* out; };
    // The path is normalised before it is compared, so "/Users/a/../b/x" is outside the home
    // folder. The match is on whole names and on case: "/Users/ab" does not begin with the home
    // "/Users/a". Paths outside it, and the home folder itself, only lose their leading slash.
    const Case cases[] = {
        {"/Users/a/Documents/x.pdf", "Documents/x.pdf"},
        {"/Users/a", "Users/a"},
        {"/Users/ab/x", "Users/ab/x"},
        {"/Users/a/../b/x", "Users/b/x"},
        {"/Users/A/Documents", "Users/A/Documents"},
        {"/Users/a//Documents/./y", "Documents/y"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::abbreviate_user_path(c.in), c.out) << c.in;
    }
}

TEST_F(UtilsEnvironmentTest, DirectoriesAreCheckedAndCreated)
{
    // Three levels that do not exist yet, so the helper has to create the parents too.
    const auto dir = env().root() / "a" / "b" / "c";
    EXPECT_FALSE(Utils::is_valid_directory(dir.c_str()));
    Utils::ensure_directory_exists(Utils::path_to_utf8(dir));
    EXPECT_TRUE(Utils::is_valid_directory(dir.c_str()));
    EXPECT_FALSE(Utils::is_valid_directory(nullptr));
    EXPECT_FALSE(Utils::is_valid_directory(""));

    const auto file = env().root() / "plain.txt";
    std::ofstream(file) << "x";
    // The path exists but is a file, so existing alone is not enough.
    EXPECT_FALSE(Utils::is_valid_directory(file.c_str()));
    EXPECT_NO_THROW(Utils::ensure_directory_exists(Utils::path_to_utf8(file))); // left alone
}

TEST(UtilsPaths, PassBytesThroughUnchanged)
{
    // Linux file names may hold any bytes but the slash and zero. A conversion that repaired the
    // text would name a different file.
    const std::string odd = "/tmp/\xFF\xFEodd name";
    EXPECT_EQ(Utils::path_to_utf8(Utils::utf8_to_path(odd)), odd);
    EXPECT_FALSE(Utils::get_executable_path().empty());
    EXPECT_TRUE(Utils::is_os_linux());
}
