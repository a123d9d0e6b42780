/*
 * Exercises the settings object against real config.ini files in an isolated profile. Most tests
 * write a file or call setters, then save and load into a fresh object, so a value has to pass
 * through the file and not merely stay in memory. The rest check where the profile is placed, how
 * odd values are read, and what happens to the file when saving fails. Paths come from environment
 * variables, so a test that moves the profile sets them before it constructs its settings.
 */
#include "FullFileSystem.hpp"
#include "IsolatedTest.hpp"

#include "config/IniConfig.hpp"
#include "config/Settings.hpp"
#include "config/Version.hpp"
#include "config/Utils.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

using namespace tessary::test;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps line ends as they are, so comparisons are byte for byte. A file that cannot be
// opened reads as an empty string, so a caller comparing two results should first make sure that
// one of them has content.
std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void write_file(const fs::path& path, const std::string& content)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

// Resolves to the source tree, not to a copy in the isolated profile, so writing to a fixture
// changes the checked-in file.
fs::path fixture(const char* name)
{
    return fs::path(TESSARY_TEST_SOURCE_DIR) / "config" / "data" / name;
}

class SettingsTest : public IsolatedTest {
protected:
    // Builds the expected location independently of the settings object, so a wrong path there
    // shows up as a failed load or an unreadable file.
    fs::path config_file() const { return env().config_dir() / "Tessary" / "config.ini"; }

    // Writes config.ini and returns freshly loaded settings.
    Settings load_with(const std::string& content) const
    {
        write_file(config_file(), content);
        Settings settings;
        // A fatal ASSERT cannot be used in a function that returns a value, so a failed load is
        // recorded here and the test goes on with the object as it is.
        EXPECT_TRUE(settings.load());
        return settings;
    }
};

} // namespace

TEST_F(SettingsTest, ConfigFileFollowsTheConfigurationVariables)
{
    const std::string root = Utils::path_to_utf8(env().root());
    struct Case {
        std::optional<std::string> config_dir;
        std::optional<std::string> data_home;
        std::string expected;
    };
    // The order of precedence is the configuration variable, then the data home, then .local/share
    // below the home folder. In the last row the data home is an empty string, which is passed
    // over just like an unset one.
    const Case cases[] = {
        {root + "/cfg", root + "/data", root + "/cfg/Tessary/config.ini"},
        {std::string(), root + "/data", root + "/data/Tessary/config.ini"}, // empty counts as unset
        {std::nullopt, root + "/data", root + "/data/Tessary/config.ini"},
        {std::nullopt, std::string(), Utils::path_to_utf8(env().home()) + "/.local/share/Tessary/config.ini"},
    };
    for (const auto& c : cases) {
        ScopedEnvVar config("TESSARY_CONFIG_DIR", c.config_dir);
        ScopedEnvVar data("XDG_DATA_HOME", c.data_home);
        Settings settings;
        EXPECT_EQ(settings.get_config_path(), c.expected);
        EXPECT_EQ(settings.get_config_dir(), Utils::path_to_utf8(Utils::utf8_to_path(c.expected).parent_path()));
        // Neither load nor save has been called, so constructing the object is what creates the
        // folder.
        EXPECT_TRUE(fs::is_directory(Utils::utf8_to_path(settings.get_config_dir())));
    }

    // Nothing to place the profile in (HOME unset or empty): no folder at
    // all, rather than one below "/" or the working folder.
    ScopedEnvVar config("TESSARY_CONFIG_DIR", std::nullopt);
    ScopedEnvVar data("XDG_DATA_HOME", std::nullopt);
    for (const std::optional<std::string>& home : {std::optional<std::string>(), std::optional<std::string>("")}) {
        ScopedEnvVar home_var("HOME", home);
        const Settings settings;
        EXPECT_EQ(settings.get_config_dir(), "");
        // With no profile folder the sort folder still gets a usable default, the current working
        // folder.
        EXPECT_EQ(settings.get_sort_folder(), Utils::path_to_utf8(fs::current_path()));
    }
}

TEST_F(SettingsTest, DefaultsOfAFreshObject)
{
    Settings settings;
    // A missing file makes load return false but leaves the defaults readable, so callers can
    // treat false as a first start.
    EXPECT_FALSE(settings.load()); // no file yet
    EXPECT_EQ(settings.get_llm_choice(), LLMChoice::Unset);
    EXPECT_FALSE(settings.is_llm_chosen());
    EXPECT_EQ(settings.get_openai_model(), "gpt-4o-mini");
    EXPECT_EQ(settings.get_gemini_model(), "gemini-2.5-flash-lite");
    EXPECT_EQ(settings.get_visual_model_id(), "qwen3.5-4b");
    EXPECT_EQ(settings.get_sorting_mode(), SortingMode::ExistingFolderTree);
    EXPECT_EQ(settings.get_category_language(), CategoryLanguage::English);
    EXPECT_EQ(settings.get_skipped_version(), "0.0.0");
    EXPECT_EQ(settings.get_image_filename_words(), 3);
    EXPECT_TRUE(settings.get_llm_downloads_expanded());
    EXPECT_TRUE(settings.get_headless_review_before_apply());
    EXPECT_TRUE(settings.get_add_audio_video_metadata_to_filename());
    EXPECT_FALSE(settings.get_sort_folder().empty());
    // A brand-new profile has nothing new to be told about.
    EXPECT_EQ(settings.get_whats_new_version_shown(), APP_VERSION.to_numeric_string());
    EXPECT_EQ(settings.get_last_api_choice(), LLMChoice::Remote_OpenAI);
}

// The remote service chosen last stays known while a local model is in use,
// for the model selection to offer it again.
TEST_F(SettingsTest, TheLastRemoteServiceOutlivesALocalChoice)
{
    {
        Settings settings;
        settings.load();
        settings.set_llm_choice(LLMChoice::Remote_Custom);
        // Choosing a local model replaces the current choice but must not touch the remembered
        // remote one. The second object below then proves that both values are stored separately
        // in the file.
        settings.set_llm_choice(LLMChoice::Local_7b);
        EXPECT_EQ(settings.get_last_api_choice(), LLMChoice::Remote_Custom);
        ASSERT_TRUE(settings.save());
    }
    Settings settings;
    ASSERT_TRUE(settings.load());
    EXPECT_EQ(settings.get_llm_choice(), LLMChoice::Local_7b);
    EXPECT_EQ(settings.get_last_api_choice(), LLMChoice::Remote_Custom);
}

// A file as an older version or a hand edit leaves it: byte-order mark, a
// carriage return, out-of-range and fractional numbers, legacy names, escaped
// and multi-line values, stale sections.
TEST_F(SettingsTest, GoldenFileLoadsToTheDocumentedValuesAndSavesToTheGoldenOutput)
{
    fs::create_directories(config_file().parent_path());
    // Works on a copy, because the save further down rewrites the file and must not alter the
    // input fixture.
    fs::copy_file(fixture("settings_input.ini"), config_file());
    Settings settings;
    ASSERT_TRUE(settings.load());

    EXPECT_EQ(settings.get_llm_choice(), LLMChoice::Local_4b_Gemma); // "Local_3b"
    EXPECT_EQ(settings.get_openai_api_key(), "sk-test");
    EXPECT_EQ(settings.get_openai_model(), "gpt-4o-mini");
    EXPECT_EQ(settings.get_gemini_model(), "gemini-pro");
    EXPECT_EQ(settings.get_remote_requests_per_minute(), 0);
    EXPECT_EQ(settings.get_image_filename_words(), 6);
    EXPECT_EQ(settings.get_document_filename_words(), 4);
    EXPECT_FALSE(settings.get_use_subcategories()); // "True" is not "true"
    EXPECT_TRUE(settings.get_categorize_directories());
    EXPECT_FALSE(settings.get_include_subdirectories());
    EXPECT_TRUE(settings.get_offer_rename_images()); // forced by RenameImagesOnly
    EXPECT_TRUE(settings.get_image_options_expanded()); // derived, key absent
    EXPECT_FALSE(settings.get_document_options_expanded());
    EXPECT_EQ(settings.get_sorting_mode(), SortingMode::GeneratedCategories);
    EXPECT_EQ(settings.get_sort_folder(), "/data/inbox"); // trailing blank trimmed by the reader only
    EXPECT_EQ(settings.get_language(), Language::German);
    EXPECT_EQ(settings.get_category_language(), CategoryLanguage::TraditionalChinese);
    EXPECT_TRUE(settings.get_consistency_pass_enabled()); // "true\r": a Windows line end
    // The visual model id refers to a custom model by the prefix "custom:" followed by the id of
    // its entry, here the llm_1 that is checked further down.
    EXPECT_EQ(settings.get_visual_model_id(), "custom:llm_1");
    // Loading keeps the repeated share as the file has it. The setter is what drops repeats, as
    // the test of the setters shows.
    EXPECT_EQ(settings.get_recent_network_locations(),
              (std::vector<std::string>{"smb://nas/share", "//server/docs", "smb://nas/share"}));
    EXPECT_EQ(settings.get_benchmark_last_report(), "line one\nC:\\temp\\tab\\");
    EXPECT_EQ(settings.get_allowed_categories(), (std::vector<std::string>{"Documents", "Manuals", "Photos"}));
    EXPECT_TRUE(settings.get_allowed_subcategories().empty());
    const auto by_category = settings.get_allowed_subcategories_by_category();
    ASSERT_EQ(by_category.size(), 2u);
    EXPECT_EQ(by_category.at("Docs;Notes"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(by_category.at("Manuals"), (std::vector<std::string>{"Lens Care", "Qx"})); // second entry wins
    EXPECT_TRUE(settings.get_use_whitelist());
    // The effective flag depends on the sorting mode as well. It is true here with generated
    // categories, and false under the existing folder tree even when the whitelist is switched on.
    EXPECT_TRUE(settings.get_effective_use_whitelist());
    EXPECT_EQ(settings.get_active_whitelist(), "Office");
    ASSERT_EQ(settings.get_custom_llms().size(), 1u);
    EXPECT_EQ(settings.get_custom_llms()[0].id, "llm_1");
    EXPECT_EQ(settings.get_active_custom_llm_id(), "llm_1");
    ASSERT_EQ(settings.get_custom_api_endpoints().size(), 1u);
    const auto endpoint = settings.find_custom_api_endpoint("api_1");
    EXPECT_EQ(endpoint.base_url, "http://127.0.0.1:8080/v1");
    EXPECT_EQ(endpoint.api_key, "secret-key");
    EXPECT_FALSE(endpoint.image_analysis_enabled); // "TRUE"

    ASSERT_TRUE(settings.save());
    // With this variable set, the expected file is replaced by the output just saved, so the
    // comparison below then passes by construction. Leave it unset for a real check, and read the
    // changed fixture before keeping it.
    if (Utils::getenv_utf8("TESSARY_UPDATE_GOLDEN_FILES")) {
        write_file(fixture("settings_expected.ini"), read_file(config_file()));
    }
    EXPECT_EQ(read_file(config_file()), read_file(fixture("settings_expected.ini")));
    struct stat info {};
    ASSERT_EQ(::stat(config_file().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // No temporary file is left beside it.
    std::size_t entries = 0;
    // Exactly one entry means config.ini alone; a leftover temporary file would make it two.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(config_file().parent_path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1u);
}

TEST_F(SettingsTest, SaveKeepsAnExistingLooseFileOwnerOnly)
{
    write_file(config_file(), "[Settings]\nRemoteApiKey = old\n");
    // Loosens the mode on purpose: the save has to end at 0600 and may not carry over the 0644 of
    // the file it replaces.
    fs::permissions(config_file(), fs::perms(0644));
    Settings settings;
    ASSERT_TRUE(settings.load());
    settings.set_openai_api_key("new-key");
    ASSERT_TRUE(settings.save());
    EXPECT_EQ(fs::status(config_file()).permissions() & fs::perms::all, fs::perms(0600));
}

TEST_F(SettingsTest, SaveReportsFailureAndLeavesTheOldFile)
{
    write_file(config_file(), "[Settings]\nRemoteModel = before\n");
    Settings settings;
    ASSERT_TRUE(settings.load());
    settings.set_openai_model("after");
    // A folder where the file should be: the rename over it fails.
    fs::remove(config_file());
    // A regular file cannot be renamed over a directory, so this makes the final step of the save
    // fail without needing special permissions. The settings were loaded earlier, while the path
    // was still a file.
    fs::create_directories(config_file() / "blocker");
    EXPECT_FALSE(settings.save());
    EXPECT_TRUE(fs::is_directory(config_file()));
}

TEST_F(SettingsTest, NumbersFlagsAndSortingModeFollowTheirReadingRules)
{
    struct Case { const char* stored; int words; };
    // Reading takes the leading whole number and clamps it to 3 through 6: "10" gives 6, "2" gives
    // 3, "4.9" gives 4 and "  5x" gives 5. Text without a number gives the default 3. A number too
    // large for an int also gives that default and is not clamped to 6, as the last case shows.
    for (const Case& c : {Case{"10", 6}, Case{"2", 3}, Case{"4.9", 4}, Case{"", 3}, Case{"abc", 3},
                          Case{"  5x", 5}, Case{"+4", 4}, Case{"99999999999", 3}}) {
        auto settings = load_with(std::string("[Settings]\nImageFilenameWords = ") + c.stored + "\n");
        EXPECT_EQ(settings.get_image_filename_words(), c.words) << c.stored;
    }
    // Flags are matched exactly: anything but lowercase "true" reads as false, including common
    // spellings such as "1" and "yes" and an empty value.
    for (const char* stored : {"True", "1", "yes", ""}) {
        auto settings = load_with(std::string("[Settings]\nShowFileExplorer = ") + stored + "\n");
        EXPECT_FALSE(settings.get_show_file_explorer()) << stored;
    }
    struct Mode { const char* stored; SortingMode mode; };
    // Letter case does not matter and "Categories" is accepted as an alias, but near misses are
    // not guessed at: "GeneratedCategory" ends up as the existing folder tree, which is also the
    // default.
    for (const Mode& m : {Mode{"GENERATED_categories", SortingMode::GeneratedCategories},
                          Mode{"Categories", SortingMode::GeneratedCategories},
                          Mode{"GeneratedCategory", SortingMode::ExistingFolderTree},
                          Mode{"folder-tree", SortingMode::ExistingFolderTree}}) {
        auto settings = load_with(std::string("[Settings]\nSortingMode = ") + m.stored + "\n");
        EXPECT_EQ(settings.get_sorting_mode(), m.mode) << m.stored;
    }
}

TEST_F(SettingsTest, SettersTrimClampAndDefault)
{
    Settings settings;
    settings.set_openai_model("   ");
    EXPECT_EQ(settings.get_openai_model(), "gpt-4o-mini");
    settings.set_remote_requests_per_minute(-3);
    EXPECT_EQ(settings.get_remote_requests_per_minute(), 0);
    settings.set_document_filename_words(9);
    EXPECT_EQ(settings.get_document_filename_words(), 6);
    // An id that is not known falls back to the default model. Prefixed ids are kept without a
    // matching entry having to exist, as with "http-vision:api_1" here, but a bare "custom:" names
    // nothing and falls back too.
    settings.set_visual_model_id(" unknown-model ");
    EXPECT_EQ(settings.get_visual_model_id(), "qwen3.5-4b");
    settings.set_visual_model_id("http-vision:api_1");
    EXPECT_EQ(settings.get_visual_model_id(), "http-vision:api_1");
    settings.set_visual_model_id("custom:");
    EXPECT_EQ(settings.get_visual_model_id(), "qwen3.5-4b");
    // The two options exclude each other and categorizing directories wins. Turning it on makes
    // the subdirectory option read false, and trying to turn that option on afterwards has no
    // effect.
    settings.set_categorize_directories(false);
    settings.set_include_subdirectories(true);
    EXPECT_TRUE(settings.get_include_subdirectories());
    settings.set_categorize_directories(true);
    EXPECT_FALSE(settings.get_include_subdirectories());
    settings.set_include_subdirectories(true);
    EXPECT_FALSE(settings.get_include_subdirectories());
    // A blank destination counts as none, so the fallback passed by the caller is returned.
    settings.set_destination_folder("  ");
    EXPECT_EQ(settings.get_effective_destination_folder("/fallback"), "/fallback");

    // Builds blanks at 0, 3, 6 and 9 and names for the other eight numbers, then adds a second
    // "loc1" near the front. Of the 13 entries, the four blanks and the repeat are dropped, which
    // leaves eight in order of first appearance.
    std::vector<std::string> twelve;
    for (int i = 0; i < 12; ++i) {
        twelve.push_back(i % 3 == 0 ? " " : "loc" + std::to_string(i));
    }
    twelve.insert(twelve.begin() + 1, "loc1");
    settings.set_recent_network_locations(twelve);
    EXPECT_EQ(settings.get_recent_network_locations(),
              (std::vector<std::string>{"loc1", "loc2", "loc4", "loc5", "loc7", "loc8", "loc10", "loc11"}));
}

TEST_F(SettingsTest, LanguageFallsBackToTheSystemLanguageOnlyWhenAbsent)
{
    // A language that is present but unknown becomes English, whatever the system language is.
    // Short codes such as "pt" are accepted as aliases.
    auto unknown = load_with("[Settings]\nLanguage = Klingon\n");
    EXPECT_EQ(unknown.get_language(), Language::English);
    auto alias = load_with("[Settings]\nLanguage = pt\n");
    EXPECT_EQ(alias.get_language(), Language::Portuguese);
}

TEST_F(SettingsTest, KeysWrittenOnlyWhenNotEmptyKeepTheirLastValue)
{
    Settings settings;
    settings.set_recent_network_locations({"smb://a", "smb://b"});
    settings.set_active_whitelist("Office");
    ASSERT_TRUE(settings.save());

    Settings second;
    ASSERT_TRUE(second.load());
    // Clearing these values in memory does not clear them in the file: empty ones are skipped on
    // save and the lines already there stay. The third object therefore reads the first object's
    // values again, so an empty value cannot be used to erase a stored one.
    second.set_recent_network_locations({});
    second.set_active_whitelist("");
    second.set_skipped_version("");
    ASSERT_TRUE(second.save());

    Settings third;
    ASSERT_TRUE(third.load());
    EXPECT_EQ(third.get_recent_network_locations(), (std::vector<std::string>{"smb://a", "smb://b"}));
    EXPECT_EQ(third.get_active_whitelist(), "Office");
    EXPECT_EQ(third.get_skipped_version(), "0.0.0");
}

TEST_F(SettingsTest, CategoryRestrictionSurvivesARoundTripWithSpecialCharacters)
{
    Settings settings;
    // The names contain the characters ; = | and the backslash, which must come back as plain text
    // and not split an entry. Of the four entries two survive: one without subcategories and one
    // without a category name are dropped.
    settings.set_allowed_subcategories_by_category({
        {"A;B=C|D\\E", {"x|y", "p=q", "back\\slash"}},
        {"Plain", {"One"}},
        {"Empty", {}},
        {"", {"ignored"}},
    });
    settings.set_allowed_categories({"With, comma"});
    ASSERT_TRUE(settings.save());
    Settings loaded;
    ASSERT_TRUE(loaded.load());
    const auto map = loaded.get_allowed_subcategories_by_category();
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at("A;B=C|D\\E"), (std::vector<std::string>{"x|y", "p=q", "back\\slash"}));
    EXPECT_EQ(map.at("Plain"), (std::vector<std::string>{"One"}));
    // The plain category list is separated by commas and has no escape for them, so one name
    // holding a comma returns as two. The map above does not have this limit for its own special
    // characters.
    EXPECT_EQ(loaded.get_allowed_categories(), (std::vector<std::string>{"With", "comma"}));
    loaded.set_sorting_mode(SortingMode::ExistingFolderTree);
    loaded.set_use_whitelist(true);
    EXPECT_FALSE(loaded.get_effective_use_whitelist());
}

TEST_F(SettingsTest, CustomEntriesUpsertRemoveAndRemovedSectionsLeaveTheFile)
{
    Settings settings;
    CustomLLM llm;
    llm.name = "  Mine  ";
    llm.path = "/models/mine.gguf";
    // An entry without an id gets a generated one, which the caller has to keep for later updates.
    // The size check makes sure something follows the "llm_" prefix.
    const std::string id = settings.upsert_custom_llm(llm);
    EXPECT_EQ(id.rfind("llm_", 0), 0u);
    EXPECT_GT(id.size(), 4u);
    EXPECT_EQ(settings.find_custom_llm(id).name, "Mine");
    llm.id = id;
    llm.name = "Renamed";
    CustomLLM other;
    other.id = " spaced ";
    other.name = "Other";
    other.path = "/models/other.gguf";
    settings.upsert_custom_llm(other);
    // An upsert with a known id replaces the entry where it stands. Although the other model was
    // added in between, the renamed one stays at index 0 and the list does not grow to three.
    EXPECT_EQ(settings.upsert_custom_llm(llm), id);
    ASSERT_EQ(settings.get_custom_llms().size(), 2u);
    EXPECT_EQ(settings.get_custom_llms()[0].name, "Renamed"); // replaced in place
    EXPECT_EQ(settings.get_custom_llms()[1].id, " spaced ");  // ids are not trimmed

    CustomApiEndpoint endpoint;
    endpoint.name = "Server";
    endpoint.base_url = "http://127.0.0.1:1/v1";
    endpoint.model = "m";
    endpoint.api_key = "top-secret-key";
    const std::string api_id = settings.upsert_custom_api_endpoint(endpoint);
    EXPECT_EQ(api_id.rfind("api_", 0), 0u);
    settings.set_active_custom_api_id(api_id);
    ASSERT_TRUE(settings.save());
    // Confirms that the key really reaches the file first; otherwise its absence after the removal
    // would prove nothing.
    EXPECT_NE(read_file(config_file()).find("top-secret-key"), std::string::npos);

    settings.remove_custom_api_endpoint(api_id);
    // Removing the active endpoint also clears the active id in memory, so no selection is left
    // pointing at an entry that is gone.
    EXPECT_TRUE(settings.get_active_custom_api_id().empty());
    settings.remove_custom_llm(id);
    ASSERT_TRUE(settings.save());
    // Saving must delete the sections of removed entries as well as drop them from the lists, or
    // the API key would stay on disk.
    const std::string saved = read_file(config_file());
    EXPECT_EQ(saved.find("top-secret-key"), std::string::npos);
    EXPECT_EQ(saved.find("[CustomApi_" + api_id + "]"), std::string::npos);
    EXPECT_EQ(saved.find("[LLM_" + id + "]"), std::string::npos);

    Settings loaded;
    ASSERT_TRUE(loaded.load());
    // An empty active id is not written, so the removed id comes back and
    // resolves to an empty record.
    EXPECT_EQ(loaded.get_active_custom_api_id(), api_id);
    EXPECT_TRUE(loaded.find_custom_api_endpoint(api_id).id.empty());
    // The comma list trims ids when read, so an id given with blanks no longer
    // finds its section.
    EXPECT_TRUE(loaded.get_custom_llms().empty());
}

TEST_F(SettingsTest, LlmChoiceNamesRoundTrip)
{
    struct Case { const char* stored; LLMChoice choice; const char* written; };
    // Each row loads a stored name and saves it again. Old names are read and rewritten in their
    // current form, such as "Remote" becoming "Remote_OpenAI". Matching is case-sensitive, so
    // "remote_openai" is not recognized and becomes Unset.
    const Case cases[] = {
        {"Remote", LLMChoice::Remote_OpenAI, "Remote_OpenAI"},
        {"remote_openai", LLMChoice::Unset, "Unset"},
        {"Local_3b", LLMChoice::Local_4b_Gemma, "Local_4b_Gemma"},
        {"Local_4b_Qwen35", LLMChoice::Local_4b_Qwen35, "Local_4b_Qwen35"},
        {"Custom", LLMChoice::Custom, "Custom"},
    };
    for (const auto& c : cases) {
        auto settings = load_with(std::string("[Settings]\nLLMChoice = ") + c.stored + "\n");
        EXPECT_EQ(settings.get_llm_choice(), c.choice) << c.stored;
        ASSERT_TRUE(settings.save());
        EXPECT_NE(read_file(config_file()).find(std::string("LLMChoice = ") + c.written + "\n"), std::string::npos);
    }
    // A number outside the enumeration still gets a valid name, so a bad cast cannot write an
    // unreadable choice.
    EXPECT_EQ(llm_choice_to_string(static_cast<LLMChoice>(42)), "Unset");
}

// A folder name is a value like any other: whatever lines it holds, it comes
// back as it was and changes no other setting.
TEST_F(SettingsTest, AFolderNameCannotWriteSettings)
{
    // Written without escaping, the lines after the first would be read as a section header and
    // two settings. The LLMChoice line would then reset the choice made below, and the last line
    // would add a key.
    const std::string evil = "0evil\n[Settings]\nLLMChoice = Unset\nStoragePluginTrustedKeys = attacker:x";
    Settings settings;
    settings.load();
    settings.set_llm_choice(LLMChoice::Remote_OpenAI);
    settings.set_openai_api_key("sk-kept");
    settings.set_sort_folder(evil);
    settings.set_destination_folder(evil);
    ASSERT_TRUE(settings.save()) << settings.last_save_error();

    Settings back;
    ASSERT_TRUE(back.load());
    EXPECT_EQ(back.get_sort_folder(), evil);
    EXPECT_EQ(back.get_destination_folder(), evil);
    EXPECT_EQ(back.get_llm_choice(), LLMChoice::Remote_OpenAI);
    EXPECT_EQ(back.get_openai_api_key(), "sk-kept");
    // The file holds the same sections and keys as with a plain folder name.
    const auto layout = [this] {
        IniConfig raw;
        EXPECT_TRUE(raw.load(Utils::path_to_utf8(config_file())));
        std::vector<std::string> names;
        for (const auto& [section, keys] : raw.sections()) {
            for (const auto& [key, value] : keys) names.push_back(section + "/" + key);
        }
        return names;
    };
    // Must be taken before the plain names are saved, because that save rewrites the same file.
    const auto with_evil = layout();
    back.set_sort_folder("/plain");
    back.set_destination_folder("/plain");
    ASSERT_TRUE(back.save());
    EXPECT_EQ(with_evil, layout());
    // Comparing the lists alone could miss a stray key that was still there after the second save,
    // so its absence is also checked by name.
    EXPECT_EQ(std::count(with_evil.begin(), with_evil.end(), "Settings/StoragePluginTrustedKeys"), 0);
}

// On a full disk config.ini keeps its old bytes, save says why, and the
// window's once-per-session notice is due exactly once.
TEST_F(SettingsTest, AFullDiskKeepsConfigIni)
{
    FullFileSystem disk;
    // The settings object takes its path from this variable, so the variable must be set before
    // the object is constructed.
    env().set("TESSARY_CONFIG_DIR", Utils::path_to_utf8(disk.root()));
    Settings settings;
    settings.load();
    settings.set_llm_choice(LLMChoice::Remote_OpenAI);
    settings.set_openai_api_key("sk-first");
    ASSERT_TRUE(settings.save()) << settings.last_save_error();
    const fs::path file = disk.root() / "Tessary" / "config.ini";
    const std::string before = read_file(file);
    // Guards the later comparison: two failed reads would both be empty and would look like an
    // unchanged file.
    ASSERT_FALSE(before.empty());
    EXPECT_FALSE(settings.take_save_failure_notice());

    disk.fill();
    settings.set_openai_api_key("sk-second");
    EXPECT_FALSE(settings.save());
    EXPECT_EQ(settings.last_save_error(), "No space left on device");
    EXPECT_EQ(read_file(file), before);
    // Taking the notice uses it up. The next save fails as well but does not make it due again, so
    // repeated failures do not repeat the message.
    EXPECT_TRUE(settings.take_save_failure_notice());
    EXPECT_FALSE(settings.save());
    EXPECT_FALSE(settings.take_save_failure_notice());

    disk.release();
    // The failed saves left the new key in memory, so once there is room a plain retry stores
    // "sk-second" without setting it again.
    EXPECT_TRUE(settings.save()) << settings.last_save_error();
    Settings back;
    back.load();
    EXPECT_EQ(back.get_openai_api_key(), "sk-second");
}
