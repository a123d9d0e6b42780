#include "StorageTestSupport.hpp"
#include "storage/StoragePluginManifest.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

namespace {

using namespace storage_test;

class ManifestTest : public StorageTest {};

TEST_F(ManifestTest, FileManifestKeepsItsSourcePath)
{
    const fs::path file = env().make_dir("p") / "manifest.json";
    write_file(file, R"({"id":"acme","name":"Acme","version":"2","entry_point_kind":"external_process",
        "entry_point":"bin/acme","provider_ids":["acme","",5,"acme"],"platform":"  Linux ",
        "architectures":["AMD64","x64","arm64"],"verified_signer_key_id":" k1 "})");
    std::string error;
    const auto manifest = load_storage_plugin_manifest_from_file(file, &error);
    ASSERT_TRUE(manifest) << error;
    EXPECT_EQ(manifest->source_path, file);
    EXPECT_EQ(manifest->entry_point, "bin/acme");
    EXPECT_EQ(manifest->provider_ids, (std::vector<std::string>{"acme", "acme"}));
    EXPECT_EQ(manifest->platforms, (std::vector<std::string>{"linux"}));
    EXPECT_EQ(manifest->architectures, (std::vector<std::string>{"x86_64", "arm64"}));
    EXPECT_EQ(manifest->verified_signer_key_id, "k1");
}

TEST_F(ManifestTest, MissingFileReportsTheOpenError)
{
    std::string error;
    EXPECT_FALSE(load_storage_plugin_manifest_from_file(env().root() / "none.json", &error));
    EXPECT_FALSE(error.empty());
}

struct ManifestRow {
    const char* name;
    const char* json;
    const char* error;       // empty: accepted
    const char* entry_point; // when accepted
};

class ManifestParseTest : public ManifestTest, public ::testing::WithParamInterface<ManifestRow> {};

TEST_P(ManifestParseTest, ReadsOrRefuses)
{
    std::string error;
    const auto manifest = load_storage_plugin_manifest_from_json(GetParam().json, &error);
    if (*GetParam().error) {
        EXPECT_FALSE(manifest);
        EXPECT_EQ(error, GetParam().error);
    } else {
        ASSERT_TRUE(manifest) << error;
        EXPECT_EQ(manifest->entry_point, GetParam().entry_point);
        EXPECT_TRUE(manifest->source_path.empty());
    }
}

#define BASE R"("id":"x","name":"X","version":"1",)"

INSTANTIATE_TEST_SUITE_P(
    Rows, ManifestParseTest,
    ::testing::Values(
        ManifestRow{"NotAnObject", "[]", "Invalid plugin manifest JSON.", ""},
        ManifestRow{"MissingVersion", R"({"id":"x","name":"X","entry_point_kind":"external_process","entry_point":"p"})",
                    "Manifest is missing required fields.", ""},
        ManifestRow{"BuiltinWithPackagePath",
                    "{" BASE R"("entry_point_kind":"builtin_bundle","entry_point":"b","package_path":"lib.so"})",
                    "Built-in storage bundles must name an app provider without runtime files.", ""},
        ManifestRow{"BuiltinWithEmptyRuntimes",
                    "{" BASE R"("entry_point_kind":"builtin_bundle","entry_point":"b","runtimes":[]})",
                    "Built-in storage bundles must name an app provider without runtime files.", ""},
        ManifestRow{"MostSpecificRuntimeWins",
                    "{" BASE R"("entry_point_kind":"external_process","entry_point":"top","runtimes":[
                        {"platform":"linux","entry_point":"linux-any"},
                        {"platforms":["linux"],"arch":"amd64","entry_point":" linux-x64 "},
                        {"platform":"any","entry_point":"anything"}]})",
                    "", "linux-x64"},
        ManifestRow{"OnlyOtherPlatformsWithoutTopEntry",
                    "{" BASE R"("entry_point_kind":"external_process","runtimes":[{"platform":"win","entry_point":"a.exe"}]})",
                    "Plugin package does not contain an entry point for this runtime.", ""},
        ManifestRow{"OnlyOtherPlatformsKeepTopEntry",
                    "{" BASE R"("entry_point_kind":"external_process","entry_point":"top",
                        "runtimes":[{"platform":"darwin","entry_point":"mac"}]})",
                    "", "top"},
        ManifestRow{"BuiltinById", R"({"id":"cloud_storage_compat","name":"C","version":"1"})", "",
                    "cloud_storage_compat_bundle"},
        ManifestRow{"UnknownIdWithoutEntry", R"({"id":"nope","name":"C","version":"1"})",
                    "Manifest is missing required fields.", ""}),
    [](const auto& info) { return std::string(info.param.name); });

#undef BASE

TEST_F(ManifestTest, BuiltinCatalogHasBothBundles)
{
    const auto& catalog = builtin_storage_plugin_manifests();
    ASSERT_EQ(catalog.size(), 2u);
    EXPECT_EQ(catalog[0].id, "onedrive_storage_support");
    EXPECT_EQ(catalog[0].provider_ids, (std::vector<std::string>{"onedrive", "dropbox_native"}));
    EXPECT_EQ(catalog[1].entry_point, "cloud_storage_compat_bundle");
    EXPECT_EQ(catalog[1].provider_ids, (std::vector<std::string>{"dropbox", "pcloud"}));
}

} // namespace

namespace {

// The list, lookup, runtime, folder and catalog rules, one row each.
struct ManifestRuleRow {
    const char* name;
    std::function<void(const fs::path& dir)> check;
};

class ManifestRuleTest : public ManifestTest, public ::testing::WithParamInterface<ManifestRuleRow> {};

TEST_P(ManifestRuleTest, Holds)
{
    GetParam().check(env().make_dir("rules"));
}

StoragePluginManifest parsed(const std::string& json)
{
    std::string error;
    auto manifest = load_storage_plugin_manifest_from_json(json, &error);
    EXPECT_TRUE(manifest) << error;
    return manifest.value_or(StoragePluginManifest{});
}

#define EXT0 R"("id":"x","name":"X","version":"1","entry_point_kind":"external_process",)"
#define EXT EXT0 R"("entry_point":"p",)"
using Strings = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(
    Rows, ManifestRuleTest,
    ::testing::Values(
        ManifestRuleRow{"CapitalDarwinIsMacos",
                        [](const fs::path&) {
                            const auto m = parsed("{" EXT R"("platform":"DARWIN","architectures":["AMD64","x64","arm64"]})");
                            EXPECT_EQ(m.platforms, Strings{"macos"});
                            EXPECT_EQ(m.architectures, (Strings{"x86_64", "arm64"}));
                        }},
        ManifestRuleRow{"EmptyPluralArrayWins",
                        [](const fs::path&) {
                            const auto m = parsed("{" EXT R"("platforms":[],"platform":"windows"})");
                            EXPECT_TRUE(m.platforms.empty());
                            EXPECT_TRUE(storage_plugin_manifest_matches_current_runtime(m, nullptr));
                        }},
        ManifestRuleRow{"NumberPluralFallsBackToAlias",
                        [](const fs::path&) {
                            EXPECT_EQ(parsed("{" EXT R"("platforms":5,"platform":"win"})").platforms, Strings{"windows"});
                            EXPECT_EQ(parsed("{" EXT R"("arch":"aarch64"})").architectures, Strings{"arm64"});
                            EXPECT_EQ(parsed("{" EXT R"("architecture":"x64","arch":"aarch64"})").architectures,
                                      Strings{"x86_64"});
                        }},
        ManifestRuleRow{"ProviderIdsMustBeAnArray",
                        [](const fs::path&) { EXPECT_TRUE(parsed("{" EXT R"("provider_ids":"onedrive"})").provider_ids.empty()); }},
        ManifestRuleRow{"RuntimeMatchOnThisBuildAndOnOthers",
                        [](const fs::path&) {
                            std::string error;
                            const auto windows = parsed("{" EXT R"("platform":"windows","arch":"arm64"})");
                            EXPECT_FALSE(storage_plugin_manifest_matches_current_runtime(windows, &error));
                            EXPECT_EQ(error, "Plugin targets a different platform.");
                            const auto arm = parsed("{" EXT R"("platform":"linux","arch":"arm64"})");
                            EXPECT_FALSE(storage_plugin_manifest_matches_current_runtime(arm, &error));
                            EXPECT_EQ(error, "Plugin targets a different CPU architecture.");
                            // The same rule for a macOS arm64 build.
                            EXPECT_TRUE(storage_plugin_manifest_matches_runtime(
                                parsed("{" EXT R"("platform":"osx","arch":"aarch64"})"), "macos", "arm64", nullptr));
                            EXPECT_FALSE(storage_plugin_manifest_matches_runtime(arm, "macos", "arm64", nullptr));
                            EXPECT_EQ(storage_plugin_manifest_specificity(arm), 3);
                        }},
        ManifestRuleRow{"BuiltinByIdAlone",
                        [](const fs::path&) {
                            const auto m = parsed(R"({"id":"cloud_storage_compat","name":"C","version":"2"})");
                            EXPECT_EQ(m.entry_point_kind, "builtin_bundle");
                            EXPECT_EQ(m.entry_point, "cloud_storage_compat_bundle");
                            std::string error;
                            EXPECT_FALSE(load_storage_plugin_manifest_from_json(R"({"id":"zz","name":"Z","version":"1"})",
                                                                                &error));
                            EXPECT_EQ(error, "Manifest is missing required fields.");
                        }},
        ManifestRuleRow{"ProviderLookupInBuiltinRows",
                        [](const fs::path&) {
                            EXPECT_EQ(find_storage_plugin_manifest_for_provider("dropbox_native")->id,
                                      "onedrive_storage_support");
                            EXPECT_EQ(find_storage_plugin_manifest_for_provider("dropbox")->id, "cloud_storage_compat");
                            EXPECT_FALSE(find_storage_plugin_manifest_for_provider("box"));
                        }},
        ManifestRuleRow{"CatalogShapes",
                        [](const fs::path&) {
                            std::string error;
                            EXPECT_TRUE(load_storage_plugin_manifests_from_json("[]", &error).empty());
                            EXPECT_TRUE(error.empty());
                            EXPECT_TRUE(load_storage_plugin_manifests_from_json(R"({"plugins":{}})", &error).empty());
                            EXPECT_EQ(error, "Manifest is missing required fields.");
                            error.clear();
                            const auto list = load_storage_plugin_manifests_from_json(
                                R"({"plugins":[5,{)" EXT R"("platform":"linux"},{)" EXT0 R"("entry_point":"q"}]})", &error);
                            ASSERT_EQ(list.size(), 1u);
                            EXPECT_EQ(list[0].entry_point, "p"); // more specific, though earlier
                            EXPECT_EQ(error, "Plugin catalog contains a non-object entry.");
                            error.clear();
                            EXPECT_TRUE(load_storage_plugin_manifests_from_json("[{" EXT R"("platform":"macos"}])", &error)
                                            .empty());
                            EXPECT_EQ(error, "Plugin catalog does not contain any entries for this runtime (linux/x86_64).");
                            EXPECT_TRUE(load_storage_plugin_manifests_from_json("5", &error).empty());
                            EXPECT_EQ(error, "Invalid plugin manifest JSON.");
                        }},
        ManifestRuleRow{"FolderOneManifestPerId",
                        [](const fs::path& dir) {
                            write_file(dir / "a.json", "{" EXT0 R"("entry_point":"first"})");
                            write_file(dir / "b.json", "{" EXT0 R"("entry_point":"second","platforms":["linux"]})");
                            write_file(dir / "c.json", R"({"id":"y","name":"Y","version":"1","entry_point":"e",)"
                                                       R"("entry_point_kind":"external_process"})");
                            write_file(dir / "d.json", "not json");
                            write_file(dir / ".hidden.json", "{" EXT0 R"("entry_point":"hidden","platforms":["linux"],"arch":"x64"})");
                            write_file(dir / "e.txt", "{" EXT0 R"("entry_point":"text","platforms":["linux"],"arch":"x64"})");
                            std::string error;
                            const auto list = load_storage_plugin_manifests_from_directory(dir, &error);
                            ASSERT_EQ(list.size(), 2u);
                            EXPECT_EQ(list[0].entry_point, "second");
                            EXPECT_EQ(list[1].id, "y");
                            EXPECT_EQ(error, "Invalid plugin manifest JSON.");
                            error.clear();
                            EXPECT_TRUE(load_storage_plugin_manifests_from_directory(dir / "none", &error).empty());
                            EXPECT_TRUE(error.empty());
                        }},
        ManifestRuleRow{"WriteThenReadRoundTrip",
                        [](const fs::path& dir) {
                            for (const auto& row : builtin_storage_plugin_manifests()) {
                                const fs::path file = dir / "sub" / (row.id + ".json");
                                std::string error;
                                ASSERT_TRUE(save_storage_plugin_manifest_to_file(row, file, &error)) << error;
                                const std::string text = read_file(file);
                                EXPECT_EQ(text.find("package_paths"), std::string::npos);
                                EXPECT_LT(text.find("\"architectures\""), text.find("\"id\"")); // sorted keys
                                EXPECT_NE(text.find("\n    \"id\""), std::string::npos);   // four spaces
                                const auto back = load_storage_plugin_manifest_from_file(file, &error);
                                ASSERT_TRUE(back) << error;
                                EXPECT_EQ(back->source_path, file);
                                auto expected = row;
                                expected.source_path = file;
                                EXPECT_EQ(std::tie(back->id, back->name, back->description, back->version,
                                                   back->provider_ids, back->platforms, back->architectures,
                                                   back->remote_manifest_url, back->entry_point_kind, back->entry_point,
                                                   back->package_paths, back->verified_signer_key_id),
                                          std::tie(expected.id, expected.name, expected.description, expected.version,
                                                   expected.provider_ids, expected.platforms, expected.architectures,
                                                   expected.remote_manifest_url, expected.entry_point_kind,
                                                   expected.entry_point, expected.package_paths,
                                                   expected.verified_signer_key_id));
                            }
                        }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
