#include "IsolatedTest.hpp"

#include "headless/HeadlessSettingsOverridesJson.hpp"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <fstream>

using namespace tessary::test;
using Json = HeadlessSettingsOverridesJson;

namespace {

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
    EXPECT_FALSE(o.useWhitelist.has_value());
    EXPECT_FALSE(o.categorizeFiles.has_value());
    EXPECT_EQ(o.respectRenamePreferences, true);
    EXPECT_FALSE(o.addDocumentDateToCategory.has_value());
    EXPECT_EQ(o.processImagesOnly, false);
}

TEST(HeadlessSettingsOverridesTest, SortingModeSynonyms)
{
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
    const std::vector<std::pair<const char*, std::optional<int>>> rows = {
        {R"({"imageFilenameWords":4.0})", 4}, {R"({"imageFilenameWords":4.5})", std::nullopt},
        {R"({"imageFilenameWords":-1})", 3},  {R"({"imageFilenameWords":100})", 6},
        {R"({"imageFilenameWords":2})", 3},   {R"({"imageFilenameWords":"4"})", std::nullopt},
    };
    for (const auto& [json, words] : rows) {
        EXPECT_EQ(Json::from_json(object_of(json)).imageFilenameWords, words) << json;
    }
    EXPECT_EQ(Json::from_json(object_of(R"({"documentFilenameWords":10})")).documentFilenameWords, 6);
}

TEST(HeadlessSettingsOverridesTest, ArraysAndTexts)
{
    const auto o = Json::from_json(object_of(
        R"({"allowedCategories":["  Finance ","",3,"Travel"],"allowedSubcategories":[],)"
        R"("destinationFolder":"  /data/out  ","activeWhitelist":" Work ","language":"de","categoryLanguage":"French"})"));
    EXPECT_EQ(o.allowedCategories, (std::vector<std::string>{"Finance", "Travel"}));
    EXPECT_EQ(o.allowedSubcategories, std::vector<std::string>{});
    EXPECT_EQ(o.destinationFolder, "/data/out");
    EXPECT_EQ(o.activeWhitelist, " Work ");
    EXPECT_EQ(o.language, Language::German);
    EXPECT_EQ(o.categoryLanguage, CategoryLanguage::French);

    const auto plain = Json::from_json(object_of(R"({"allowedCategories":"Finance","language":"Klingon"})"));
    EXPECT_FALSE(plain.allowedCategories.has_value());
    EXPECT_EQ(plain.language, Language::English);
}

TEST(HeadlessSettingsOverridesTest, TheExplorerRule)
{
    const QJsonObject empty;
    EXPECT_EQ(Json::from_json(empty), HeadlessSettingsOverrides{});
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
    overrides.useWhitelist = true;
    std::string error;

    EXPECT_FALSE(Json::read_file(dir / "missing.json", "job", &overrides, &error));
    EXPECT_EQ(error, "Could not open the headless settings overrides file.");
    for (const char* content : {"[1,2]", "not json"}) {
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
