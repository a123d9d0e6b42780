/*
 * Checks how a JSON object of headless overrides becomes a HeadlessSettingsOverrides record, where
 * a value of the wrong JSON type leaves its field unset in the cases tried here. The first tests
 * send JSON text through object_of and from_json and look at single fields; from_json_for_job adds
 * a default sorting mode that depends on the job id. The fixture tests go through read_file with
 * real files and folders, because it also checks the destination folder. A failed read must leave
 * the caller's record as it was, while a successful one replaces it whole.
 */
#include "IsolatedTest.hpp"

#include "headless/HeadlessSettingsOverridesJson.hpp"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace tessary::test;
using Json = HeadlessSettingsOverridesJson;
namespace fs = std::filesystem;

namespace {

// Text that does not parse, or whose top level is not an object, comes back as an empty object
// without a complaint. A typing slip in a test row therefore looks like a missing key, not like a
// parse error.
QJsonObject object_of(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

} // namespace

TEST(HeadlessSettingsOverridesTest, BooleansOnlyFromJsonBooleans)
{
    const auto o = Json::from_json(object_of(
        R"({"useSubcategories":false,"suggestNewFolders":true,"useWhitelist":"true","categorizeFiles":1,)"
        R"("respectRenamePreferences":true,"addDocumentDateToCategory":null,"processImagesOnly":false})"));
    EXPECT_EQ(o.useSubcategories, false);
    EXPECT_EQ(o.suggestNewFolders, true);
    // The string "true", the number 1 and null are not converted: the optional stays empty, which
    // is different from holding false as useSubcategories does.
    EXPECT_FALSE(o.useWhitelist.has_value());
    EXPECT_FALSE(o.categorizeFiles.has_value());
    EXPECT_EQ(o.respectRenamePreferences, true);
    EXPECT_FALSE(o.addDocumentDateToCategory.has_value());
    EXPECT_EQ(o.processImagesOnly, false);
}

TEST(HeadlessSettingsOverridesTest, SortingModeSynonyms)
{
    // Blanks around the name, upper and lower case, and the choice of hyphen or underscore do not
    // matter: "  Folder-Tree " gives ExistingFolderTree. An unknown name, an empty one or a number
    // leaves the mode unset instead of picking a default.
    const std::vector<std::pair<const char*, std::optional<SortingMode>>> rows = {
        {R"({"sortingMode":"  Folder-Tree "})", SortingMode::ExistingFolderTree},
        {R"({"sortingMode":"existing_folder_tree"})", SortingMode::ExistingFolderTree},
        {R"({"sortingMode":"ExistingFolderTree"})", SortingMode::ExistingFolderTree},
        {R"({"sortingMode":"categories"})", SortingMode::GeneratedCategories},
        {R"({"sortingMode":"generated-categories"})", SortingMode::GeneratedCategories},
        {R"({"sortingMode":"tree"})", std::nullopt},
        {R"({"sortingMode":""})", std::nullopt},
        {R"({"sortingMode":1})", std::nullopt},
    };
    for (const auto& [json, mode] : rows) {
        EXPECT_EQ(Json::from_json(object_of(json)).sortingMode, mode) << json;
    }
}

TEST(HeadlessSettingsOverridesTest, WordCountsAreWholeNumbersClamped)
{
    // The type is judged first, then the range 3 to 6 is applied. 4.0 is whole and gives 4, 4.5
    // and "4" are refused, while -1 and 2 rise to 3 and 100 drops to 6.
    const std::vector<std::pair<const char*, std::optional<int>>> rows = {
        {R"({"imageFilenameWords":4.0})", 4}, {R"({"imageFilenameWords":4.5})", std::nullopt},
        {R"({"imageFilenameWords":-1})", 3},  {R"({"imageFilenameWords":100})", 6},
        {R"({"imageFilenameWords":2})", 3},   {R"({"imageFilenameWords":"4"})", std::nullopt},
    };
    for (const auto& [json, words] : rows) {
        EXPECT_EQ(Json::from_json(object_of(json)).imageFilenameWords, words) << json;
    }
    // The document count has the same upper limit, so 10 becomes 6.
    EXPECT_EQ(Json::from_json(object_of(R"({"documentFilenameWords":10})")).documentFilenameWords, 6);
}

TEST(HeadlessSettingsOverridesTest, ArraysAndTexts)
{
    const auto o = Json::from_json(object_of(
        R"({"allowedCategories":["  Finance ","",3,"Travel"],"allowedSubcategories":[],)"
        R"("destinationFolder":"  /data/out  ","activeWhitelist":" Work ","language":"de","categoryLanguage":"French"})"));
    // Elements are trimmed, and those that are blank or not strings are dropped one by one; the 3
    // does not spoil the rest of the list.
    EXPECT_EQ(o.allowedCategories, (std::vector<std::string>{"Finance", "Travel"}));
    // An empty array is a value of its own: the optional holds an empty vector, so it can be told
    // apart from a key that was left out.
    EXPECT_EQ(o.allowedSubcategories, std::vector<std::string>{});
    EXPECT_EQ(o.destinationFolder, "/data/out");
    // Unlike the destination folder above, the whitelist name keeps its outer blanks.
    EXPECT_EQ(o.activeWhitelist, " Work ");
    EXPECT_EQ(o.language, Language::German);
    EXPECT_EQ(o.categoryLanguage, CategoryLanguage::French);

    const auto plain = Json::from_json(object_of(R"({"allowedCategories":"Finance","language":"Klingon"})"));
    EXPECT_FALSE(plain.allowedCategories.has_value());
    // An unknown language name falls back to English here, whereas an unknown sorting mode stays
    // unset.
    EXPECT_EQ(plain.language, Language::English);
}

TEST(HeadlessSettingsOverridesTest, TheExplorerRule)
{
    const QJsonObject empty;
    EXPECT_EQ(Json::from_json(empty), HeadlessSettingsOverrides{});
    // The job id has to begin with "explorer-", hyphen and lower case included; what follows may
    // be empty. "explorer" and "Explorer-42" therefore get no default mode.
    EXPECT_EQ(Json::from_json_for_job(empty, "explorer-").sortingMode, SortingMode::GeneratedCategories);
    EXPECT_EQ(Json::from_json_for_job(empty, "explorer-42").sortingMode, SortingMode::GeneratedCategories);
    EXPECT_FALSE(Json::from_json_for_job(empty, "explorer").sortingMode.has_value());
    EXPECT_FALSE(Json::from_json_for_job(empty, "Explorer-42").sortingMode.has_value());
    // A sorting mode that is present, even unusable, keeps the rule away.
    EXPECT_FALSE(Json::from_json_for_job(object_of(R"({"sortingMode":"tree"})"), "explorer-1").sortingMode);
    EXPECT_EQ(Json::from_json_for_job(object_of(R"({"sortingMode":"folder-tree"})"), "explorer-1").sortingMode,
              SortingMode::ExistingFolderTree);
}

class HeadlessSettingsOverridesFileTest : public IsolatedTest {};

TEST_F(HeadlessSettingsOverridesFileTest, ReadingTheFile)
{
    const auto dir = env().make_dir("overrides");
    HeadlessSettingsOverrides overrides;
    // A mark set beforehand: it must outlive each failed read below and vanish with the first
    // successful one.
    overrides.useWhitelist = true;
    std::string error;

    EXPECT_FALSE(Json::read_file(dir / "missing.json", "job", &overrides, &error));
    EXPECT_EQ(error, "Could not open the headless settings overrides file.");
    for (const char* content : {"[1,2]", "not json"}) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before read_file opens it. Opening it again in the second round cuts off the earlier
        // content.
        std::ofstream(dir / "bad.json") << content;
        EXPECT_FALSE(Json::read_file(dir / "bad.json", "job", &overrides, &error));
        EXPECT_EQ(error, "The headless settings overrides file is not valid JSON.");
    }
    EXPECT_EQ(overrides.useWhitelist, true); // untouched on failure

    std::ofstream(dir / "good.json") << R"({"useSubcategories":false})";
    ASSERT_TRUE(Json::read_file(dir / "good.json", "explorer-9", &overrides, &error));
    EXPECT_FALSE(overrides.useWhitelist.has_value()); // the whole record is replaced
    EXPECT_EQ(overrides.useSubcategories, false);
    EXPECT_EQ(overrides.sortingMode, SortingMode::GeneratedCategories);
}

TEST_F(HeadlessSettingsOverridesFileTest, ADestinationFolderIsCheckedWhenTheFileIsRead)
{
    const auto dir = env().make_dir("destinations");
    std::ofstream(dir / "notes.txt") << "a file";
    fs::create_directories(dir / "locked");
    // Read and execute without write: the folder can be entered and listed, but nothing can be
    // created in it, which the "locked/new" row needs.
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    const std::string base = dir.string();
    const std::string prefix = "The destinationFolder of the headless settings overrides file ";

    struct Row {
        std::string destination;
        std::string error; // empty: accepted
    };
    // Each refused row expects the full text, with the path repeated as it was given. Something
    // below notes.txt fails as "cannot be created" because its parent is a file, while notes.txt
    // itself is "not a folder".
    std::vector<Row> rows = {
        {"sorted/out", prefix + "is not an absolute path: sorted/out"},
        {"./out", prefix + "is not an absolute path: ./out"},
        {base + "/notes.txt", prefix + "is not a folder: " + base + "/notes.txt"},
        {base + "/notes.txt/below", prefix + "cannot be created: " + base + "/notes.txt/below"},
        {base, ""},
        {base + "/new/deeper", ""}, // created by the apply, not by the reader
        {"", ""},                   // keeps the default destination
        {"   ", ""},
    };
    if (::geteuid() != 0) { // permissions do not hold back root
        rows.push_back({base + "/locked/new", prefix + "cannot be created: " + base + "/locked/new"});
    }
    for (const auto& row : rows) {
        SCOPED_TRACE(row.destination);
        QJsonObject object;
        object.insert("destinationFolder", QString::fromStdString(row.destination));
        object.insert("useSubcategories", false);
        {
            std::ofstream out(dir / "overrides.json");
            out << QJsonDocument(object).toJson().toStdString();
        }
        HeadlessSettingsOverrides overrides;
        overrides.useWhitelist = true;
        std::string error;
        const bool read = Json::read_file(dir / "overrides.json", "job", &overrides, &error);
        if (row.error.empty()) {
            EXPECT_TRUE(read) << error;
            EXPECT_EQ(overrides.useSubcategories, false);
        } else {
            EXPECT_FALSE(read);
            EXPECT_EQ(error, row.error);
            EXPECT_EQ(overrides.useWhitelist, true); // untouched on failure
        }
    }
    // Accepting "new/deeper" must not have made it on disk.
    EXPECT_FALSE(fs::exists(dir / "new"));
    // Gives the owner full access back, so the folder does not stay read-only after the test.
    fs::permissions(dir / "locked", fs::perms::owner_all);
}
